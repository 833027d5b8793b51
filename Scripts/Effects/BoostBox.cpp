/*
 * Hands the player what a box holds, once. Money is paid out directly, a fixed box uses its own
 * effect, and a random box leaves the draw, the timing and the cancelling to `RoadEffect`. The box
 * then plays its pickup feedback and is destroyed after a short delay.
 */
#include "Scripts/Effects/BoostBox.h"

#include "Engine/Core/Random.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CarManager.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Game/Tags.h"

namespace {

// 100 stands here twice, which doubles its chance in the draw.
constexpr std::array Purses{50, 100, 100, 150, 200};
constexpr float MoneyTextSize = 90, VanishTime = 0.2f;

}  // namespace

void BoostBox::OnStart() {
    if (id == BoxId::Money) randMoney = Random::Rules().Pick(Purses);
}

void BoostBox::OnTriggerBegin(const Collider& other) {
    // The node lives on for `VanishTime` after the pickup, and the latch keeps a second touch in
    // that time from paying again.
    if (!other.HasTag(Tag::Car) || std::exchange(isBuff, true)) return;
    if (id == BoxId::Money) {
        PayMoney();
    } else {
        // The id serves as an index here, which is why money, with its 9, has to be kept out of
        // this branch.
        CarController::instance->Effect(CarController::BoxPickups, id)->Play();
        if (id == BoxId::Random) {
            StartRandomEffect();
        } else {
            boxEffect->Use();
        }
        node->Parent()->Get<Animation>()->Play(Clips::TakeEffect);
    }
    GameManager::instance->gameSounds[GameSound::BoxPickup]->PlayOnce(id == BoxId::Money ? clip2 : clip);
    Scene::Destroy(node, VanishTime);
    if (id == BoxId::Rockets) CarManager::instance->pushBut[PushBut::NoRockets]->SetEnabled(false);
}

void BoostBox::PayMoney() {
    Scene::Spawn(moneyEffect, Position());
    const Ref<Label> caseMoney = GameManager::instance->caseMoney;
    caseMoney->colour = White;
    caseMoney->size = MoneyTextSize;
    caseMoney->text = "+" + std::to_string(randMoney);
    caseMoney->Get<Animation>()->Play();
    Resources::instance->ChangeMoney(randMoney);
}

void BoostBox::StartRandomEffect() {
    const Ref<RoadEffect> road = RoadEffect::instance;
    road->ShowBoxNotice(boxEffects);
    // `ShowBoxNotice` writes the line and the colours but leaves the title's text to its caller.
    road->title->text = titleRandom;
    ++RoadEffect::countRandom;
    CheckAchiev();
}

// The count is a running total that `RoadEffect::OnStart` loads from the same counter, so it is
// set and not added: a stored 12 becomes 13.
void BoostBox::CheckAchiev() { Progress::Set(Achiev::RandomBoxes, RoadEffect::countRandom); }
