/*
 * Checks how the text of a track file becomes ground, things and pits. Mistakes must be reported
 * by file and key, sound sections must be passable for the plainest driver, and each pit must have
 * a fit place to go on from. LayTrack does the work for the mistakes and the pits, while the
 * ground is tried out in a real race.
 */
#include "Scenes/Maps/TrackFile.h"

#include "Engine/Core/Assets.h"
#include "Tests/Support/ProvingGround.h"

using TrackFileTest = ProvingGround;

TEST_F(TrackFileTest, AMistakeNamesTheFileAndTheKey) {
    // Each section has one mistake, next to the word that the message must contain. They cover an
    // unknown section, a misspelt key, a value out of range or of the wrong type, and a missing
    // key. In the last, each number is fine by itself, but crates at 25 lie beyond a section of
    // 20, so "with" is blamed.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"lay": "loop"})", "lay"},
        {R"({"lay": "hill", "hieght": 3})", "hieght"},
        {R"({"lay": "hill", "length": -3})", "length"},
        {R"({"lay": "gap", "width": "wide"})", "width"},
        {R"({"lay": "steps"})", "rise"},
        {R"({"lay": "flat", "with": [{"put": "box", "holds": "cake"}]})", "holds"},
        {R"({"lay": "flat", "with": [{"put": "crates", "rows": 0}]})", "rows"},
        {R"({"lay": "flat", "length": 20, "with": [{"put": "crates", "at": 25}]})", "with"},
    };
    for (const auto& [section, key] : mistakes) {
        const std::string text = std::string(R"([{"lay": "start"}, )") + section + R"(, {"lay": "finish"}])";
        // Parsing happens inside the lambda too, so an error thrown there would be held to the
        // same message.
        const auto lay = [&] { LayTrack(Data::Parse("Tracks/36-bad.json", text), 1); };
        EXPECT_THAT(lay, testing::ThrowsMessage<AssetError>(
                             testing::AllOf(testing::HasSubstr("Tracks/36-bad.json"), testing::HasSubstr(key))));
    }
}

TEST_F(TrackFileTest, TheFirstCarGetsOverEveryKindOfGroundOnGasAlone) {
    const SubstituteTrack track(R"({"lay": "climb"}, {"lay": "descent"}, {"lay": "hill"}, {"lay": "valley"},
        {"lay": "rollers"}, {"lay": "whoops"}, {"lay": "steps", "rise": 6}, {"lay": "kicker"}, {"lay": "tabletop"},
        {"lay": "pond"}, {"lay": "flat"}, {"lay": "gap"}, {"lay": "overpass", "spans": 2})");
    const RacePlan plan{.level = 0, .skill = Skill::Gas};
    Enter(plan);
    const RaceReport report = DriveRace(game, plan);
    // Neither kind of setback is allowed, so the sum must be zero. Coming within 5 of the track's
    // length counts as getting over it.
    EXPECT_EQ(report.wrecks + report.resets, 0);
    EXPECT_GT(report.reached, report.length - 5);
}

TEST_F(TrackFileTest, WhoeverFallsIntoAPitGoesOnFromLevelGroundPastIt) {
    // The first landing is 2 long, with another gap straight after it. A respawn must lie more
    // than 3 past its pit, so that strip cannot serve for the first one.
    const SubstituteTrack sections(R"({"lay": "gap", "landing": 2}, {"lay": "gap"})");
    const Track track = LayTrack(TrackFile(0), 1);
    for (const Pit& pit : track.pits) {
        const Vec2 respawn = track.RespawnPoint(pit);
        EXPECT_GT(respawn.x, pit.right.x + 3);
        EXPECT_NEAR(track.ground.AngleAt(respawn.x, 2), 0, 5);
        // The car is set down between 1 and 2 above the ground, not in it and not high up.
        EXPECT_NEAR(respawn.y - track.ground.HeightAt(respawn.x), 1.5f, 0.5f);
    }
}
