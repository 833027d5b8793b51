/*
 * Lays one track with many kinds of things on it and drives it on the first level of every map, to
 * show that the names in a track file turn into things the car meets. A second test checks that an
 * unknown name stops the laying.
 */
#include "Engine/Core/Assets.h"
#include "Scenes/Maps/TrackFile.h"
#include "Scripts/Game/Progress.h"
#include "Tests/Support/Graveyard.h"

using HordesTest = Graveyard;

TEST_F(HordesTest, WhatATrackFileNamesIsMetOnTheWayOnEveryMap) {
    const SubstituteTrack track(R"({"lay": "rollers", "length": 300, "count": 4, "height": 0.5, "with": [
        {"put": "bystander", "at": 10}, {"put": "parts", "bonus": "armour", "count": 3, "at": 40},
        {"put": "horde", "at": 80, "count": 10}, {"put": "horde", "at": 120, "count": 2, "kinds": ["brute", "riot"]},
        {"put": "zombie", "kind": "jogger", "at": 160}, {"put": "box", "holds": "random", "at": 190}]})");
    for (int map = 1; map <= Campaign::MapCount; ++map) {
        Enter({.level = Campaign::FirstLevel(map), .upgrades = Upgraded::None});
        game.Wait(3.1f);
        Car().damage = 0;
        game.Press(Gas);
        // The box is the last thing on the track, so once it is counted the car has passed all the
        // others.
        ASSERT_TRUE(game.WaitUntil([] { return Progress::Counter(Achiev::RandomBoxes) == 1; }, 40)) << map;
        // One bystander, hordes of ten and two, and the single jogger make 14.
        EXPECT_EQ(Ragdoll::raceKillCount, 14) << map;
        EXPECT_TRUE(RoadEffect::instance->extraCount[ExtraBonusKind::Armour]) << map;
    }
}

TEST_F(HordesTest, AnUnknownKindIsAMistakeInTheFile) {
    const SubstituteTrack track(R"({"lay": "flat", "with": [{"put": "zombie", "kind": "vampire"}]})");
    // The kind is looked up while the track is laid, so the mistake shows before any race starts.
    EXPECT_THROW(LayTrack(TrackFile(0), 1), AssetError);
}
