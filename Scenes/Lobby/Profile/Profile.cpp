/*
 * Builds the profile's button in the bottom row and its window with four tabs, and links SubMenu
 * to the managers it works with. The table Tabs gives a tab's icon, title and builder; AddTab
 * makes the tab and its hidden page, then lets the builder fill the page's panel. All pages are
 * thus built once with the scene, and opening a tab is left to SubMenu::OpenSubMenu. The layout
 * helpers at the end are shared with the tabs' builders.
 */
#include "Scenes/Lobby/Profile/Profile.h"

#include "Scenes/Lobby/Rewards/Showpieces.h"
#include "Scenes/Shell/Reports.h"
#include "Scenes/Widgets/ConnectionError.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/Menu/Profile/SubMenu.h"
#include "Scripts/Menu/Rewards/Shop.h"
#include "Scripts/Menu/Rewards/TimerManager.h"

using namespace Kit;

namespace {

struct TabPlan {
    const char *icon, *title;
    void (*build)(const Lobby&, Ref<Node>);
};

// The row is the tab's index in OpenSubMenu, subTitle, subBut and subMenu. Keep as many rows as
// TabCount: with fewer the table still compiles, but the last `build` is null and AddTab would
// call it. AddTab also lays the tabs out in four columns.
constexpr std::array<TabPlan, SubMenu::TabCount> Tabs{{{"tasks", "profile.tasks", BuildTasksTab},
                                                       {"medal", "profile.achievements", BuildAchievementsTab},
                                                       {"chart", "profile.progress", BuildProgressTab},
                                                       {"gift", "profile.free", BuildFreeTab}}};
constexpr float TabHeight = 92;

void AddTab(const Lobby& lobby, Ref<Node> body, int tab) {
    const auto profile = lobby.managers.Get<SubMenu>();
    const auto seat = Group(Group(body, "Tabs", Across(Anchor::Top, 0, TabHeight)), "Tab", ProfileColumn(tab, 4));
    const auto face = Card(seat, Fill());
    Tappable(face, BIND(profile, SubMenu::OpenSubMenu, tab), Click::Silent);
    Icon(face, Tabs[tab].icon, At(Anchor::Left, {18, 2}, {66, 66}));
    profile->subTitle[tab] = Line(face, Text(Tabs[tab].title), 32, Fill(92, 8, 18, 12));
    // The pulse is put on the seat, the parent of the card, so the card, icon and title move as
    // one.
    profile->subBut[tab] = Pulse(seat, 1.06f);

    // The tab's highlight belongs to its page, so the two show together.
    const auto page = Hide(Group(body, "Page"));
    // Repeats the tab's own place within the page, so the frame fits exactly around the tab.
    const auto mark = Group(Group(page, "Marks", Across(Anchor::Top, 0, TabHeight)), "Mark", ProfileColumn(tab, 4));
    Art(mark, "Ui/Kit/frame", Fill(-3), Palette::Amber);
    profile->subMenu[tab] = page;
    // The panel gets its place before the builder runs, because some builders measure boxes inside
    // it to work out their layout.
    Tabs[tab].build(lobby, Group(page, "Panel", Fill(0, TabHeight + 16, 0, 0)));
}

}  // namespace

void BuildProfile(const Lobby& lobby) {
    // Above the chest that opens as a task's reward earns an achievement.
    Shell::AddReports(lobby.covers, lobby.managers);
    const auto profile = lobby.managers.Get<SubMenu>();
    profile->dtc = lobby.managers.Get<TimerManager>();
    profile->slm = lobby.managers.Get<SaveLoadManager>();
    profile->achievements = lobby.managers.Get<Achievements>();
    profile->shop = lobby.managers.Get<Shop>();
    profile->click = "Sound/tab";

    const PushButton button = TileButton(lobby.Slot(BottomSlot::Profile), Face::Neutral, "profile",
                                         Text("profile.title"), Fill(), BIND(profile, SubMenu::OpenProfileWin, true));
    // The badge sits on the bottom row's button, so it can be seen while the window is closed;
    // Menu switches it through `notify`.
    lobby.managers.Get<Menu>()->notify[Menu::TaskBadge] = Hide(Badge(button.node));

    const Window window = MakeWindow(lobby.windows, "subMenuWin", Text("profile.title"), {1680, 930});
    CloseButton(window, BIND(profile, SubMenu::CloseProfileWin));
    profile->subMenuWin = window.node;
    for (int tab = 0; tab < SubMenu::TabCount; ++tab) AddTab(lobby, window.body, tab);
    // Goes to the popups' layer, which is above the windows, so that the error is seen over the
    // open profile.
    profile->errorWin = ConnectionError(lobby.popups, BIND(profile, SubMenu::CloseErrorWin));
}

// Splits the width by anchors and takes the gaps out of all the columns equally. For 4 columns in
// a width of 1000, each is 250 - 10.5 = 239.5 wide; the shift runs from -5.25 for the first to
// 5.25 for the last, so the outer columns touch the parent's edges and 14 is left between
// neighbours. `count` must be at least 1.
Place ProfileColumn(int index, int count) {
    constexpr float Gap = 14;
    const float share = 1 / float(count);
    const float shift = Gap * ((float(index) + 0.5f) * share - 0.5f);
    return {{{Gap * (share - 1), 0}, {float(index) * share, 0}, {float(index + 1) * share, 1}}, {shift, 0}};
}

Ref<Image> Exhibit(Ref<Node> parent, Sprite picture, Colour light, Place place) {
    const auto inside = Showcase(parent, light, place);
    // Larger than this, an icon would blur.
    constexpr float LargestSide = 260;
    // The square is 0.8 of the showcase's inner height up to the limit: 300 gives 240, while 400
    // would give 320 and is held at 260. The box is measured here and now, so the parent must
    // already have its final size.
    return Art(inside, picture, At({}, Vec2(std::min(0.8f * inside->Box().Size().y, LargestSide))));
}

Ref<Image> IconTile(Ref<Node> parent, std::string_view icon, Place place) {
    // The margin is 0.13 of the height in `place`, about 17 for a tile of 132. That needs a place
    // of fixed size, since a stretched one does not hold its real height there.
    return Icon(Art(parent, "Ui/Kit/tile", place)->node, icon, Fill(0.13f * place.layout.size.y));
}
