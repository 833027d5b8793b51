#include "Scripts/System/Cheat.h"

#include "Engine/Ui/TextInput.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/System/BuildSettings.h"
#include "Tests/Support/GameTest.h"

namespace {

class CheatTest : public GameTest {
protected:
    ~CheatTest() override { buildSettings = built; }

    void OpenSettings(const char* code) {
        buildSettings.testMenuCode = code;
        StartInLobby(4);
        game.Tap("Menu::OpenSettings(true)");
        game.Wait(0.5f);
    }
    bool OpensAfterHolding(float seconds) {
        game.Press("Cheat::GetCheat");
        game.Wait(seconds);
        game.Release("Cheat::GetCheat");
        return IsReachable("Cheat::OpenCheatMenu");
    }
    bool Accepts(const char* code) {
        Cheat::instance->enterCode->text.clear();
        game.Type(code);
        game.Tap("Cheat::OpenCheatMenu");
        return IsReachable("Cheat::CheatActive");
    }

private:
    BuildSettings built = buildSettings;
};

TEST_F(CheatTest, WithoutACodeItStaysShut) {
    OpenSettings("");
    EXPECT_FALSE(OpensAfterHolding(6));
}

TEST_F(CheatTest, ALongHoldAndTheCodeGiveTheSwitches) {
    OpenSettings("135790");
    EXPECT_FALSE(OpensAfterHolding(4.9f));
    EXPECT_FALSE(OpensAfterHolding(4.9f));
    ASSERT_TRUE(OpensAfterHolding(5.1f));
    for (const char* wrong : {" 135790", "135790 ", "135709"}) EXPECT_FALSE(Accepts(wrong)) << wrong;
    ASSERT_TRUE(Accepts("135790"));

    game.Tap("Cheat::CheatActive(2)");
    EXPECT_EQ(Resources::money, 358010);
    game.Tap("Cheat::CheatActive(2)");
    EXPECT_EQ(Resources::money, 0);
    game.Tap("Menu::TestRaceDone");
    EXPECT_THAT(Stored::DataStage.Get(), testing::StartsWith(R"({"road":[true,true,true,true,true,true,false,)"));

    for (const char* control : {"Cheat::CheatActive(0)", "Cheat::CheatActive(1)", "Cheat::CheatActive(3)",
                                "Cheat::CloseCheat", "Menu::OpenSettings(false)", "Map::OpenMap(true)",
                                "Map::SelectMap(6)", "Map::SelectStage(35)", "Map::OpenMap(false)"}) {
        game.Tap(control);
        game.Wait(0.5f);
    }
    EXPECT_EQ(Stored::CurrentLevel.Get(), 34);
    EXPECT_TRUE(SnapScrolling::instance->testLockCars);
    EXPECT_TRUE(IsReachable("LootBox::GetLootBox"));
}

TEST_F(CheatTest, TheLootBoxTestButtonIsBuiltOnceAndItIsTheOneTheSwitchShows) {
    StartInLobby(4);
    std::vector<Ref<Node>> built;
    for (const auto& control : Scene::Root()->Collect<Control>(Hidden::Include)) {
        if (std::ranges::count(control->Names(), "LootBox::GetLootBox") > 0) built.push_back(control->node);
    }
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built[0], Cheat::instance->boxTestButton);
}

}  // namespace
