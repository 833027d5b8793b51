#include "Scripts/Menu/Rewards/TimerManager.h"

#include "Scripts/Game/Progress.h"
#include "Scripts/Game/Records.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Profile/Tasks.h"
#include "Scripts/Menu/Rewards/LootBox.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Tests/Scripts/Menu/Rewards/RewardsTest.h"

namespace {

using TimerManagerTest = RewardsTest;

TEST_F(TimerManagerTest, AClockThatRanAYearAheadHoldsNoWaitUpOnceItIsPutRight) {
    constexpr double Year = 365 * 24 * 60 * 60;
    game.device.utcSeconds += Year;
    StartInLobby(0, [] {
        Stored::TasksExist.Set(Stored::Yes);
        Record::Write(Record::SaveTasks{{0, 1, 2}});
        Stored::Task(int(TaskKind::Objects)).Set(60);
    });

    // Every wait is begun while the clock is ahead.
    LootBox::instance->GetLootBox();
    const auto& slots = LootBox::instance->lootsCount;
    const int box = int(std::ranges::find(slots, BoxSlotState::Waiting) - slots.begin());
    TapAndWait("SubMenu::OpenProfileWin(true)");
    TapAndWait("Tasks::GetReward(0)", 3);
    TapAndWait("LootBox::LootDone");
    TapAndWait("Tasks::ChangeTask(1)");
    TapAndWait("SubMenu::CloseProfileWin");
    TapAndWait("Menu::OpenShop(true)");
    Watch("Shop::ShowFreeCoinReward");
    TapAndWait("Shop::CloseShopMenu");
    TapAndWait("SnapScrolling::SwipeLeft");
    Watch("SnapScrolling::TryCarActivate");
    ASSERT_EQ(Stored::Loot(box).Get(), int(BoxSlotState::Waiting));
    ASSERT_EQ(Tasks::instance->rand[0], Tasks::EmptySlot);
    ASSERT_GT(TimerManager::instance->GetChangeTime(), 0);
    ASSERT_GT(TimerManager::instance->UpdateFreeCarCoolDown(), 0);

    game.device.utcSeconds -= Year;
    Relaunch();
    game.Wait(2);
    EXPECT_EQ(Stored::Loot(box).Get(), int(BoxSlotState::Ready));
    EXPECT_NE(Tasks::instance->rand[0], Tasks::EmptySlot);
    TapAndWait("SubMenu::OpenProfileWin(true)");
    EXPECT_TRUE(IsReachable("Tasks::ChangeTask"));
    TapAndWait("SubMenu::CloseProfileWin");
    TapAndWait("Menu::OpenShop(true)");
    EXPECT_TRUE(Shop::instance->freeCoin.IsAvailable());
    EXPECT_EQ(TimerManager::instance->UpdateFreeCarCoolDown(), 0);
}

}  // namespace
