/*
 * Shows and hides a node's first child by the car's distance along x, through states that only
 * move forward, so what has been passed does not come back. Apart from that, it draws the node to
 * `target` with a growing pull once a magnet has it.
 */
#include "Scripts/DynamicObj/DistanceObj.h"

#include "Scripts/Game/GameManager.h"

namespace {

constexpr float ZombieFront = 28, ZombieBack = 85, OtherFront = 43, OtherBack = 50;
constexpr float CarDelay = 0.2f, PullGrowth = 30, PullRate = 3;

}  // namespace

void DistanceObj::OnStart() {
    frontDis = isZombie ? ZombieFront : OtherFront;
    backDis = isZombie ? ZombieBack : OtherBack;
    Run(InitCar(CarDelay));
}

Sequence DistanceObj::InitCar(float val) {
    // Until this wait ends `carPosition` is empty, and `OnFrame` skips the streaming.
    co_await Seconds(val);
    carPosition = GameManager::instance->carPos;
}

void DistanceObj::OnFrame() {
    if (carPosition && stateShow != State::Passed) Stream();
    if (isMagnet && target) {
        // After one second of pull `accel` is 30, which makes the easing rate 30 * 3 = 90.
        accel += Clock::FrameTime() * PullGrowth;
        node->SetPosition(EaseTowards(Position(), target->Position(), Clock::FrameTime() * PullRate * accel));
    }
}

void DistanceObj::Stream() {
    // Positive while the node is still ahead. A zombie at x = 100 shows once the car is past 72
    // and hides once it is past 185.
    const float ahead = Position().x - carPosition->Position().x;
    const Ref<Node> shown = node->Child(0);
    if (stateShow == State::Ahead && ahead < frontDis) {
        stateShow = State::Shown;
        if (shown) shown->SetActive(true);
    }
    if (stateShow == State::Shown && ahead < -backDis) {
        stateShow = State::Passed;
        if (shown) shown->SetActive(false);
    }
}
