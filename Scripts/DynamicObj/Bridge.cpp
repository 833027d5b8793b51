/*
 * Breaks one of the deck's two hooks a delay after the player's car touches it. The index picked
 * for the hook also picks the dust of the break and of the landing.
 */
#include "Scripts/DynamicObj/Bridge.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

void Bridge::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car)) Run(GetFall(fallTimer));
    if (other.HasTag(Tag::Ground) && !std::exchange(isFall, true)) RaiseDust(groundDust[size_t(randHook)]);
}

Sequence Bridge::GetFall(float timer) {
    if (!random) {
        randHook = setHook;
    } else if (!std::exchange(isSetHook, true)) {
        randHook = Random::Rules().Int(0, 1);
    }
    co_await Seconds(timer);
    // A car contact starts a wait of its own even if another is running, so the first to end
    // breaks the hook and the rest stop here.
    if (std::exchange(isFalling, true)) co_return;
    RaiseDust(breakDust[size_t(randHook)]);
    hook[size_t(randHook)]->SetActive(false);
}
