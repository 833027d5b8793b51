/*
 * Checks the campaign's real tracks in two ways: by racing them and by counting what they hold.
 * The counting tests read the track files or wake a level's whole stage and collect its
 * components. Their results are compared with the catalogue and with the achievements' targets, so
 * a change to a track or to the tuning can make either side fall short.
 */
#include <set>

#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/TrackFile.h"
#include "Scenes/Templates/Zombies/ZombieLook.h"
#include "Scripts/DynamicObj/FallBlockChain.h"
#include "Scripts/DynamicObj/Ragdoll.h"
#include "Scripts/Effects/BoostBox.h"
#include "Scripts/Effects/ExtraPart.h"
#include "Scripts/Game/Progress.h"
#include "Scripts/Map/BarrelDestroy.h"
#include "Scripts/Map/DestroyObj.h"
#include "Tests/Support/ProvingGround.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class EveryLevel : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, CanBeRacedToItsEnd) {
    const RacePlan plan{.level = GetParam()};
    EnterRace(game, plan);
    // Any outcome other than getting stuck will do, so this proves that a level can be passed, not
    // that it is won.
    EXPECT_NE(DriveRace(game, plan).result, "stuck");
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::Range(0, Campaign::LevelCount));

class CampaignTest : public ProvingGround {
protected:
    /// The level's stage, with all that would be streamed in along the way awake.
    Ref<Node> WholeStage(int level) {
        Enter({.level = level});
        // StageOf counts from one and Child from zero. The stage has to be woken before anything
        // is collected from it.
        const Ref<Node> stage = StageControl::instance->stages->Child(Campaign::StageOf(level) - 1);
        Wake(stage);
        return stage;
    }
    static void Wake(Ref<Node> node) {
        node->SetActive(true);
        for (int child = 0; child < node->ChildCount(); ++child) Wake(node->Child(child));
    }
    // The enum value is the position in the JSON list, so the two must stay in the same order. The
    // last target is taken as the highest.
    static size_t TopTarget(Achiev id) {
        return size_t(Data::Load("Tuning/Achievements.json")[int(id)]["targets"].Items().back().Int());
    }
};

TEST_F(CampaignTest, TheTracksUseEverySectionAndThing) {
    // A copy is crossed off as the tracks are read. A section laid twice is no trouble, since
    // erasing what is already gone does nothing.
    Catalogue unused = Catalogue::Get();
    for (int level = 0; level < Campaign::LevelCount; ++level) {
        for (const Data& section : TrackFile(level).Items()) {
            unused.sections.erase(section["lay"].String());
            if (!section.Has("with")) continue;
            for (const Data& thing : section["with"].Items()) unused.things.erase(thing["put"].String());
        }
    }
    EXPECT_THAT(unused.sections, IsEmpty());
    EXPECT_THAT(unused.things, IsEmpty());
}

// What adds up over many races needs only some of each; what must be done in one race needs a track that holds it.
TEST_F(CampaignTest, TheTracksHoldEveryKindAndWhatTheAchievementsAndTasksNeed) {
    // The sets gather kinds over the whole campaign, while the "most" values keep the best single
    // level, because races cannot be added together for those.
    std::set<int> zombieKinds, boxKinds, chainPatterns;
    size_t mostZombies = 0, mostCrates = 0, mostBarrels = 0;
    bool hasEveryBonusInOneRace = false;
    for (int level = 0; level < Campaign::LevelCount; ++level) {
        const Ref<Node> stage = WholeStage(level);
        for (const auto& zombie : stage->Collect<Ragdoll>()) zombieKinds.insert(zombie->id);
        for (const auto& box : stage->Collect<BoostBox>()) boxKinds.insert(box->id);
        for (const auto& chain : stage->Collect<FallBlockChain>()) chainPatterns.insert(chain->setFall);
        mostZombies = std::max(mostZombies, stage->Collect<Ragdoll>().size());
        // Planks are collected as DestroyObj too and do not count as crates. The subtraction is
        // unsigned, so it relies on every DestroyPlank also being a DestroyObj.
        mostCrates = std::max(mostCrates, stage->Collect<DestroyObj>().size() - stage->Collect<DestroyPlank>().size());
        mostBarrels = std::max(mostBarrels, stage->Collect<BarrelDestroy>().size());
        // One count for each of four bonuses; at() throws if a part has an id beyond them. The
        // smallest count decides: {3, 3, 4, 3} is enough, {9, 9, 9, 2} is not, and another level
        // cannot fill the gap.
        std::array<int, 4> parts{};
        for (const auto& part : stage->Collect<ExtraPart>()) ++parts.at(size_t(part->id));
        hasEveryBonusInOneRace |= std::ranges::min(parts) >= 3;
    }
    EXPECT_THAT(zombieKinds, SizeIs(ZombieLook::All().size()));
    EXPECT_THAT(boxKinds, SizeIs(6));
    EXPECT_THAT(chainPatterns, SizeIs(5));
    EXPECT_GE(mostZombies, TopTarget(Achiev::ZombiesInOneRace));
    EXPECT_GE(mostCrates, TopTarget(Achiev::ObjectsInOneRace));
    EXPECT_GE(mostBarrels, 7u);
    EXPECT_TRUE(hasEveryBonusInOneRace);
}

TEST_F(CampaignTest, AFullGunEarnsTheCleanRaceAndTheMostShots) {
    // Races one level with full upgrades and the Gas skill, then reads the counter that the race
    // has left in Progress.
    const auto counterAfter = [&](int level, Achiev id) {
        const RacePlan plan{.level = level, .upgrades = Upgraded::Max, .skill = Skill::Gas};
        Enter(plan);
        DriveRace(game, plan);
        return size_t(Progress::Counter(id));
    };
    EXPECT_EQ(counterAfter(0, Achiev::CleanRace), 1u);
    EXPECT_GE(counterAfter(1, Achiev::ShotsInOneRace), TopTarget(Achiev::ShotsInOneRace));
}

}  // namespace
