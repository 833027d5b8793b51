#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Ref.h"

/// An operation that a control runs. It knows its own name, so that a script can find the control.
struct Binding {
    /// "Menu::OpenSettings(true)". What is only for show, such as a click, has none.
    std::string name;
    std::function<void()> run;
};

inline std::string ArgumentText(bool value) { return value ? "true" : "false"; }
inline std::string ArgumentText(int value) { return std::to_string(value); }
inline std::string ArgumentText(const char* value) { return value; }

template <class T, class Method, class... Arguments>
Binding Bind(Ref<T> target, Method method, std::string name, Arguments... arguments) {
    std::string list;
    ((list += (list.empty() ? "" : ",") + ArgumentText(arguments)), ...);
    if (!list.empty()) name += "(" + list + ")";
    return {std::move(name), [=] { std::invoke(method, *target, arguments...); }};
}

/// `BIND(menu, Menu::OpenSettings, true)`
#define BIND(target, method, ...) Bind(target, &method, #method __VA_OPT__(, ) __VA_ARGS__)
