/*
 * Holds the tour as script text, one piece per leg, which Tour.cpp splits at ';' and line ends.
 * Steps run strictly in order on one profile, so each window has to be closed, or the game
 * restarted, before steps that need what lies behind it. "set" comes before "launch" because it is
 * refused while the game runs. A change to a control's bound operation has to be repeated here, or
 * its step fails.
 */
#include "Tools/Playtest/TourRoute.h"

namespace {

// Runs on a profile without seasoned entries, so the lessons appear. The gas control is pressed at
// its lesson and stays held through the rocket, nitro and tilt lessons; it is released just before
// the pilot takes over. The wait for the end of the race names its own limit of 120 seconds, since
// a whole race has to fit in.
constexpr std::string_view FirstRun = R"(
launch; look privacy; go LoadScene::AcceptBut; look loading
await Menu::LoadGame; look lesson-race; go Menu::LoadGame; look first-tip
await CarManager::LearnGas; look lesson-gas; press CarManager::LearnGas
await CarManager::LearnRocket; look lesson-rocket; go CarManager::LearnRocket
await CarManager::LearnNitro; look lesson-nitro; go CarManager::LearnNitro
await CarManager::LearnRotate; look lesson-tilt; go CarManager::LearnRotate
release CarManager::LearnGas; pilot good; look race
await LoadScene::GarageLoad(END_RACE) 120; wait 3; look victory
go LoadScene::GarageLoad(END_RACE); wait 2.7; look new-box
await Upgrade::OpenUpgradeWin(7); wait 1; look lesson-upgrade; go Upgrade::OpenUpgradeWin(7); look lesson-buy
)";

// The backslashes reach the JSON parser as they stand, because this is a raw string; the parser
// turns the value into one string entry that itself holds JSON. "SlotDetail::Equip" carries no
// arguments and so takes the first such control in reach.
constexpr std::string_view Garage = R"(
set Money 12450; set Gems 386; set CarColor0 2
set DataDetails "{\"mods\":[true,true,true,false,true,false,true]}"
launch; await Menu::LoadGame; look garage
go Upgrade::OpenUpgradeWin(0); look upgrade-0; go Upgrade::CloseAplyUpgrade
go Upgrade::OpenUpgradeWin(1); look upgrade-1; go Upgrade::CloseAplyUpgrade
go Upgrade::OpenUpgradeWin(2); look upgrade-2; go Upgrade::CloseAplyUpgrade
go Upgrade::OpenUpgradeWin(3); look upgrade-3; go Upgrade::CloseAplyUpgrade
go Upgrade::OpenUpgradeWin(4); look upgrade-4; go Upgrade::CloseAplyUpgrade
go Upgrade::OpenUpgradeWin(5); look upgrade-5; go Upgrade::CloseAplyUpgrade
go Upgrade::OpenUpgradeWin(6); look upgrade-6; go Upgrade::CloseAplyUpgrade
go Upgrade::OpenUpgradeWin(7); look upgrade-7; go Upgrade::CloseAplyUpgrade
go Menu::OpenPaint(true); look paint; go Menu::OpenPaint(false)
go Menu::OpenDetails(true); go SlotDetail::Equip; look parts; go Menu::OpenDetails(false)
go SnapScrolling::SwipeLeft; look locked-car
)";

// The seasoned profile stores 1 for RateMe; setting 0 here comes later and replaces it before the
// rating window is awaited. The bare "Menu::GetStar" matches any of its stars. The test menu needs
// a long hold, so its control is pressed and released 5.2 seconds later, not tapped.
constexpr std::string_view Menus = R"(
set RateMe 0; launch; await Menu::GetStar; look rate; go Menu::GetStar(5); look rate-stars
go Menu::GetStar(2); go Menu::OpenMarket; look rate-thanks; go Menu::CloseThanksOrder
go Map::OpenMap(true); look map-6; go Map::SelectMap(1); look map-1; go Map::SelectMap(2); look map-2
go Map::SelectMap(3); look map-3; go Map::SelectMap(4); look map-4; go Map::SelectMap(5); look map-5
go Map::OpenMap(false); wait 1; key Escape; look exit; go Menu::CloseExitBackWin(false)
go Resources::ShowX2Reward; wait 1; look video; go Video::Close
go Menu::OpenSettings(true); look settings
go Settings::OpenLanguage(true); look language; go Settings::OpenLanguage(false)
go Settings::OpenCredits(true); look credits; go Settings::OpenCredits(false)
go Settings::OpenAttributions(true); look attributions; go Settings::OpenAttributions(false)
await Cheat::GetCheat; press Cheat::GetCheat; wait 5.2; release Cheat::GetCheat; look test-menu
)";

// The shut chest is taken with "snap" 0.6 seconds after the tap, as the extra second of "look"
// would come too late. After "kill" the same driver launches again offline, on the profile as the
// first part left it, to show the windows for a missing connection.
constexpr std::string_view Rewards = R"(
set Gems 2000; set Loot2 1; set TimeBox1 1800000000; set Loot4 2; set Achievements 450; launch
go LootBox::ShowBDW(true); look boxes; go LootInfo::OpenInfo(2); look box-info; go LootInfo::CloseLocalInfo
go LootBox::OpenLootBox(3); wait 0.6; snap chest-shut; await LootBox::LootDone; look chest; go LootBox::LootDone
go LootBox::ShowBDW(false); go Menu::OpenShop(true); look shop
go Shop::OpenBuyChest; look shop-buy-chest; go Shop::CloseBuySlots
go Shop::OpenBuyCoins; look shop-buy-coins; go Shop::CloseBuySlots
go Shop::MoveSlots(5); look shop-end; go Shop::CloseShopMenu
go SubMenu::OpenProfileWin(true); look tasks; go SubMenu::OpenSubMenu(1); look achievements
go Achievements::OpenParts; look achievement-tiers; go Achievements::OpenDescription; look achievement
go SubMenu::OpenSubMenu(2); look progress; go SubMenu::OpenSubMenu(3); look free-rewards
go SubMenu::CloseProfileWin; go Menu::OpenChamp(true); look championship-form
type Tourist; go Championship::Create; wait 1; look championship
kill; online off; launch
go Menu::OpenChamp(true); look offline; go Championship::OpenConnectionErrorWin(false)
go SubMenu::OpenProfileWin(true); go SubMenu::OpenSubMenu(0); look profile-offline; go SubMenu::CloseErrorWin
go SubMenu::CloseProfileWin; go Menu::OpenShop(true); look shop-offline; go Shop::CloseShopMenu
go LootBox::ShowBDW(true); look boxes-offline
)";

// Needs its substitute track: 60 of flat road and then a gap of 70, which brings about the rescue
// and the defeat that the steps await.
constexpr std::string_view Wreck = R"(
launch; go Menu::LoadGame; look tip; await CarManager::GasDown; wait 0.7; look countdown
go Tutorial::BoostLearn(true); look lesson-boosters; go Tutorial::BoostLearn(false)
go GameManager::OpenMenu(true); look pause; go Settings::ContinueGame
pilot gas; await CarManager::RecCarCryst; look rescue
await LoadScene::GarageLoad(END_RACE); wait 3; look defeat
)";

// "snap" adds no waiting, so the pictures fall 33 and 38 seconds after the pilot is hired. A
// different track length or car would shift what they show.
constexpr std::string_view Ending = R"(
set Car 12; launch; go Menu::LoadGame; pilot good; wait 33; snap ending; wait 5; snap credits-page
)";

}  // namespace

const std::vector<TourLeg>& TourRoute() {
    // Built once, on the first call. The views stay valid because they point at string literals.
    // Level -1 skips the seasoned entries, and a leg without a third value races the level's own
    // track.
    static const std::vector<TourLeg> route{
        {-1, FirstRun},
        {2, Garage},
        {30, Menus},
        {10, Rewards},
        {2, Wreck, R"({"lay": "flat", "length": 60}, {"lay": "gap", "width": 70})"},
        {35, Ending, R"({"lay": "flat", "length": 200})"},
    };
    return route;
}
