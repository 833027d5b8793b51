#pragma once

#include <array>

#include "Engine/Core/LaunchScoped.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Sequence.h"

class Collider;

/// A component that holds rules of the game.
class Behaviour : public Component {
public:
    /// When its node first becomes live, inside the call that shows or spawns it; also while it is disabled.
    virtual void OnCreate() {}
    /// Before its first frame or step.
    virtual void OnStart() {}
    virtual void OnStep() { isIdle[int(Phase::Step)] = true; }
    virtual void OnFrame() { isIdle[int(Phase::Frame)] = true; }
    /// After every `OnFrame`, the due calls and the animations.
    virtual void OnLateFrame() { isIdle[int(Phase::LateFrame)] = true; }
    virtual void OnFocus(bool /*hasFocus*/) {}

    // Once for each pair of colliders, after the step. Triggers reach disabled behaviours too.
    virtual void OnContactBegin(const Collider& /*other*/) {}
    virtual void OnContactEnd(const Collider& /*other*/) {}
    virtual void OnTriggerBegin(const Collider& /*other*/) {}
    virtual void OnTriggerEnd(const Collider& /*other*/) {}

    /// Runs the sequence up to its first wait. It ends with this behaviour, or when the node is hidden.
    void Run(Sequence sequence);
    void StopSequences() { ++sequenceEra; }

    /// Calls go on while the node is hidden. A delay of 0 means later in this frame, after every start.
    template <class T>
    void CallAfter(void (T::*method)(), float delay) {
        CallEvery(method, delay, 0);
    }
    template <class T>
    void CallEvery(void (T::*method)(), float firstDelay, float interval) {
        Schedule(static_cast<Method>(method), firstDelay, interval);
    }
    /// Drops every pending and repeated call of that method.
    template <class T>
    void Cancel(void (T::*method)()) {
        Unschedule(static_cast<Method>(method));
    }

protected:
    void OnResume() override;
    void OnWake() override;
    void OnSleep() override { StopSequences(); }

private:
    friend class Dispatcher;
    friend class Scheduler;

    using Method = void (Behaviour::*)();
    enum class Phase { Start, Step, Frame, LateFrame, Count };

    void Schedule(Method method, float delay, float interval);
    void Unschedule(Method method);

    /// By phase: it has nothing (more) to do there, so the dispatcher drops it from that list.
    std::array<bool, int(Phase::Count)> isIdle{}, isListed{};
    int sequenceEra = 0;
    bool isCreated = false;
};

/// A behaviour that others reach through `instance`. One destroyed with an earlier scene counts as absent.
template <class T>
class Manager : public Behaviour {
public:
    static inline Ref<T> instance;

protected:
    /// Registers as soon as it is created, unless a live one is registered.
    void OnResume() override {
        if (!instance) instance = static_cast<T*>(this);
        Behaviour::OnResume();
    }
};
