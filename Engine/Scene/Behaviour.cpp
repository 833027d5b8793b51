/*
 * Passes a behaviour's starts, sequences and delayed calls on to the dispatcher and the scheduler.
 */
#include "Engine/Scene/Behaviour.h"

#include "Engine/Scene/Dispatcher.h"
#include "Engine/Scene/Guard.h"
#include "Engine/Scene/Scheduler.h"

void Behaviour::OnResume() { Dispatcher::Enlist(*this); }

void Behaviour::OnWake() {
    // The flag is set before the call, so a throwing `OnCreate` is not run again.
    if (!std::exchange(isCreated, true)) Guarded(*this, [&] { OnCreate(); });
}

void Behaviour::Run(Sequence sequence) { Scheduler::Start(*this, std::move(sequence)); }

void Behaviour::Schedule(Method method, float delay, float interval) { Scheduler::Add(*this, method, delay, interval); }

void Behaviour::Unschedule(Method method) { Scheduler::Remove(*this, method); }
