#pragma once

#include <coroutine>
#include <functional>
#include <utility>

/// A timed sequence: a coroutine that `Behaviour::Run` starts and owns. Take its parameters by value.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        std::function<bool()> isWaitOver;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Sequence() {
        if (handle) handle.destroy();
    }

    bool IsDone() const { return handle.done(); }
    /// Goes on to the next wait, if the present one is over.
    void Continue() {
        const auto& isWaitOver = handle.promise().isWaitOver;
        if (!isWaitOver || isWaitOver()) handle.resume();
    }

private:
    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

/// `co_await Until(condition)`: the condition is tested once a frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle sequence) { sequence.promise().isWaitOver = std::move(condition); }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// `co_await Seconds(1.5f)`, in scaled time.
Until Seconds(float duration);
