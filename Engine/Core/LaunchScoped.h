#pragma once

#include <functional>
#include <memory>

void AtEveryLaunch(std::function<void()> reset);
void ResetLaunchScoped();

/// A static that goes back to its first value at each launch, so that one process can launch the game many times:
/// `static inline int& money = LaunchScoped(0);`
template <class T>
T& LaunchScoped(T first) {
    auto value = std::make_shared<T>(first);
    AtEveryLaunch([value, first] { *value = first; });
    return *value;
}

/// The same for a value that starts default-constructed; it need not be copyable.
template <class T>
T& LaunchScoped() {
    auto value = std::make_shared<T>();
    AtEveryLaunch([value] {
        std::destroy_at(value.get());
        std::construct_at(value.get());
    });
    return *value;
}
