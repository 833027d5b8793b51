/*
 * Opens the services of one launch, then drives every frame in a fixed order: a scene change that
 * is due, the clock, input, the fixed steps, the frame callbacks, and last destruction and the
 * store. Later stages rely on earlier ones, so moving a call changes what the behaviours see.
 */
#include "Engine/Runtime.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Dispatcher.h"
#include "Engine/Scene/SceneTree.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/Http.h"
#include "Engine/Storage/Store.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Input.h"

Runtime::Runtime(const Host& host, std::vector<SceneRecipe> recipes) {
    ResetLaunchScoped();
    Device::current = &host.device;
    Random::Rules() = Random(host.seed);
    // The complement always differs from the seed, so the two generators start from different
    // seeds.
    Random::Looks() = Random(~host.seed);
    Store::Open(host.profileFolder);
    Audio::Open(host.speaker);
    Http::Open(host.network);
    SceneTree::SetRecipes(std::move(recipes));
    Scene::Load(0);
}

Runtime::~Runtime() {
    SceneTree::Clear();
    Audio::Close();
    Store::Close();
    ResetLaunchScoped();
}

void Runtime::Frame(float seconds) {
    if (SceneTree::IsLoadDue()) {
        SceneTree::Clear();
        Physics::Reset();
        SceneTree::Build();
        // Before any input, so that no control is pressed on a manager that has not started.
        Dispatcher::Start();
    }
    const int steps = Clock::Advance(seconds);
    Canvas::FitAll();
    Input::Deliver();
    Dispatcher::Start();

    if (steps > 0) Physics::BeginSteps();
    // Behaviours go before the physics, so what they set in a step counts in that same step.
    for (int step = 0; step < steps; ++step) {
        Dispatcher::Step();
        // What a step has woken starts before it can touch anything.
        Dispatcher::Start();
        Physics::Step();
    }
    Physics::Blend(Clock::StepBlend());

    Dispatcher::Frame();
    Dispatcher::Start();
    Http::Poll();
    Scheduler::RunDue();
    Animation::UpdateAll();
    Dispatcher::LateFrame();
    Particles::UpdateAll();
    Audio::Update();

    SceneTree::ApplyDestruction(Physics::ReportEnds);
    Store::CommitIfSaved();
}

void Runtime::SetFocus(bool hasFocus) {
    // Input is let go before the behaviours hear of the loss, and the commit comes last so that it
    // takes in what they store in `OnFocus`.
    if (!hasFocus) Input::ReleaseAll();
    // There may be no scene yet: the constructor only asks for scene 0, and the first `Frame`
    // builds it.
    if (Scene::Root()) Dispatcher::Focus(hasFocus);
    if (!hasFocus) Commit();
}

void Runtime::Commit() { Store::Commit(); }
