#pragma once

#include "Engine/Scene/Behaviour.h"

/// Keeps the behaviours' delayed calls and timed sequences.
class Scheduler {
public:
    using Method = Behaviour::Method;

    /// An `interval` of 0 calls once.
    static void Add(Behaviour& owner, Method method, float delay, float interval);
    static void Remove(const Behaviour& owner, Method method);
    static void Start(Behaviour& owner, Sequence sequence);

    static void RunDue();

private:
    static void RunDueCalls();
    static void ContinueSequences();
};
