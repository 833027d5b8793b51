/*
 * Counts the rival ram colliders inside the car's sensor and settles each new contact as a blow.
 * Entering raises countTrigger and sets Boost's isCollis; TradeBlows then hurts one side, unless
 * nitro is on. When the count is back at zero, DeCollis makes the cars solid to each other again
 * after a short delay.
 */
#include "Scripts/Car/RivalCollis.h"

#include "Scripts/Car/Boost.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"

namespace {

bool Counts(const Collider& other) { return other.Layer() == Layer::Ram && !GameManager::instance->isResult; }

}  // namespace

float RivalCollis::SpeedDamage(float rammerSpeed, float victimSpeed) {
    constexpr float GreatestRatio = 6;
    if (rammerSpeed == 0 && victimSpeed == 0) return 0;
    // A victim at rest makes the ratio unbounded.
    const float ratio = victimSpeed == 0 ? GreatestRatio : std::abs(rammerSpeed / victimSpeed);
    // Ratios below 2 count as 1, and the rest are halved: 15 against 10 gives 1, 40 against 10
    // gives 2, and 6 or more gives 3.
    return ratio < 2 ? 1 : std::min(ratio, GreatestRatio) * 0.5f;
}

void RivalCollis::OnStart() { taranCar->volume = Settings::EffectsVolume(); }

void RivalCollis::OnTriggerBegin(const Collider& other) {
    if (!Counts(other)) return;
    ++countTrigger;
    // Without this, the timer of an earlier exit could cut short the delay of the next one.
    Cancel(&RivalCollis::DeCollis);
    Boost::instance->isCollis = true;

    AI& rival = *other.GetAbove<AI>();
    if (rival.isDestr || Boost::instance->isBoost) IgnoreRivals(true);
    if (Boost::instance->isBoost) return;

    TradeBlows(rival, other.Position().x);
    if (!rival.isDestr) ShowBlow(other.Position());
}

void RivalCollis::TradeBlows(AI& rival, float rivalX) {
    CarController& car = *GetAbove<CarController>();
    const float ownSpeed = car.rb->Velocity().x, rivalSpeed = rival.rb->Velocity().x;
    // The player strikes when a single ram collider is inside and it lies ahead or less than one
    // unit behind; otherwise the player takes the damage.
    if (rivalX > Position().x - 1 && countTrigger <= 1) {
        const float part = car.details[PartType::Ram];
        // Part 1.5 at 30 against 10: the square 2.25 is cut to 2 and the factor 1.5 to 1, so the
        // blow is 60.
        rival.TakeDamage(std::trunc(part * part) * 30 * std::trunc(SpeedDamage(ownSpeed, rivalSpeed)));
    } else {
        car.TakeDamage(15 * std::trunc(4 * SpeedDamage(rivalSpeed, ownSpeed)) * rival.damCor);
    }
}

void RivalCollis::ShowBlow(Vec2 rivalPosition) {
    Settings::Play(taranCar);
    sparks->SetPosition((Position() + rivalPosition) / 2.f);
    for (const auto& particles : sparks->Collect<Particles>()) particles->Play();
}

void RivalCollis::OnTriggerEnd(const Collider& other) {
    if (!Counts(other) || --countTrigger != 0) return;
    CallAfter(&RivalCollis::DeCollis, 0.1f);
    if (!Boost::instance->isCollis) IgnoreRivals(false);
}

void RivalCollis::DeCollis() {
    if (countTrigger != 0 || GameManager::instance->isResult) return;
    Boost::instance->isCollis = false;
    IgnoreRivals(false);
}
