#pragma once

#include "Engine/Scene/Scene.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Car/CliffZone.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"
#include "Scripts/Game/StageControl.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/AI.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/RaceRun.h"

/// A real race whose cars have been moved to a long, flat and empty road behind the start.
class ProvingGround : public GameTest {
protected:
    static constexpr float RoadStart = -3000, RoadEnd = -100, RideHeight = 1.2f;
    static constexpr const char *Gas = "CarManager::GasDown", *Nitro = "CarManager::GetNitro(true)";

    static CarController& Car() { return *CarController::instance; }
    static AI& Rival(size_t slot = 0) { return *RaceManager::instance->curRivals.at(slot); }

    /// Ends the race before, if there is one, and returns on the new one's grid.
    void Enter(const RacePlan& plan, const std::function<void()>& write = {}) {
        if (game.IsRunning()) game.Kill();
        Given(Store::DeleteAll);
        EnterRace(game, plan, write);
        game.Frame();
    }

    /// Returns after the countdown, with the player's car standing on the flat and the rivals out of its way.
    void Start(const RacePlan& plan = {.level = 2, .upgrades = Upgraded::None},
               const std::function<void()>& write = {}) {
        Enter(plan, write);
        const auto road = [](Ref<Node> node) {
            node->tag = Tag::Ground;
            node->SetLayer(Layer::Track);
            node->Add<Collider>(ChainShape{{{RoadStart, 0}, {RoadEnd, 0}}}, Contact::Solid,
                                StageControl::instance->road);
        };
        Scene::Spawn(road, {});
        Car().node->SetPosition({RoadStart + 100, RideHeight});
        game.Wait(3.1f);
    }

    /// Puts a rival on the flat, so far ahead of the player, with its engine off.
    AI& Park(float ahead, size_t slot = 0) {
        AI& rival = Rival(slot);
        rival.isStartRace = rival.isGasPush = rival.isBoost = false;
        rival.node->SetAngle(0);
        rival.node->SetPosition({Car().Position().x + ahead, RideHeight});
        for (const auto& body : rival.node->Collect<Body>()) {
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
        return rival;
    }

    static void SpawnPit(Vec2 at, Vec2 respawn) {
        const auto pit = [&](Ref<Node> node) {
            node->Add<Collider>(BoxShape{{2, 6}}, Contact::Trigger);
            node->Add<CliffZone>()->respPoint = node->AddChild("Respawn", respawn - at);
        };
        Scene::Spawn(pit, at);
    }

    float MeanSpeed(float seconds) {
        const float from = Car().Position().x;
        game.Wait(seconds);
        return (Car().Position().x - from) / seconds;
    }
};
