#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

/// Cuts off each connection that is still open once its time is up, however busy it keeps. A time-out that counts only
/// silence lets a client that sends a byte now and then keep its connection for ever.
class Deadlines {
public:
    using Clock = std::chrono::steady_clock;

    explicit Deadlines(Clock::duration allowed);

    /// `connection` names it until `End`, and `socket` stays open until then.
    void Start(const void* connection, int socket);
    void End(const void* connection);

private:
    struct Open {
        int socket;
        Clock::time_point due;
    };

    void Watch(std::stop_token stop);

    const Clock::duration allowed;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unordered_map<const void*, Open> open;
    std::jthread watcher;
};
