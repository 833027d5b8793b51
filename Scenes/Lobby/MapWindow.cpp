/*
 * Builds the map window: for each map a tab, a page with a winding road of level buttons, and a
 * side panel that shows the boss. What has to change later is stored in the arrays of Map, while
 * taps go back to it through OpenMap, SelectMap and SelectStage. Maps are numbered from 1, so
 * arrays kept per map use number - 1; levels are counted from 0 through the campaign, so their
 * names and taps use level + 1. Pages and side panels are built hidden.
 */
#include "Scenes/Lobby/Frame.h"
#include "Scenes/Shell/CarPicture.h"
#include "Scenes/Templates/Cars/CarLook.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Map.h"

using namespace Kit;

namespace {

// `picture` serves the tab, the page and Map::mapImgs alike; `boss` is the name under which
// CarLook::Load finds the car for the side panel.
struct MapLook {
    const char *picture, *boss;
};

// The row is the map's number minus 1. The order must follow the campaign's numbering, since the
// texts and levels are looked up by number and would otherwise stand beside another map's picture.
constexpr Map::ByMap<MapLook> Looks{{{"Maps/Highway/picture", "repo-king"},
                                     {"Maps/Canyon/picture", "sandworm"},
                                     {"Maps/Snow/picture", "avalanche"},
                                     {"Maps/Swamp/picture", "dredger"},
                                     {"Maps/Factory/picture", "smelter"},
                                     {"Maps/Volcano/picture", "pyre-lord"}}};

// PageTop comes to 128: the tab's height and a gap of 16. The page and the side panel both start
// there.
constexpr float TabHeight = 112, TabPitch = 295, PageTop = TabHeight + 16, SideWidth = 416, InfoHeight = 104;
constexpr Vec2 RoadSize{1320, 552};

// `what` brings its own dot: map 3 has its name under "map.3" and its description under
// "map.3.about".
Phrase MapText(int map, const char* what) { return Text("map." + std::to_string(map) + what); }

/// The middle of the road in "Lobby/map-road", `x` from its centre.
Vec2 OnRoad(float x) { return {x, -92 + 72 * std::sin(x / 112)}; }

/// A picture cropped to a dark frame; returns the part inside the frame.
Ref<Node> FramedPicture(Ref<Node> frame, Sprite picture, Colour tint = White) {
    const auto view = Group(frame, "View", Fill(9, 8, 9, 12));
    // Image::Fit::Cover lets a picture spill over its box, and the mask cuts it at the frame's
    // inner edge. It also cuts whatever callers put into the returned node, such as the tab's name
    // strip or the road.
    view->Add<Mask>();
    Art(view, picture, Fill(), tint)->fit = Image::Fit::Cover;
    return view;
}

Place TabPlace(int number) {
    // 3.5 is the middle of the numbers 1 to 6, so the row is centred for six maps: tab 1 lies at
    // -2.5 * 295 = -737.5 and tab 6 at 737.5. Another number of maps needs another middle.
    return At(Anchor::Top, {(float(number) - 3.5f) * TabPitch, -4}, {TabPitch - 6, TabHeight});
}

void AddTab(Ref<Node> body, Ref<Map> map, int number) {
    const auto tab = Well(body, TabPlace(number));
    Tappable(tab, BIND(map, Map::SelectMap, number), Click::Silent);
    const auto view = FramedPicture(tab, Looks[number - 1].picture);
    // The dimming plane is itself the lock that Map switches, and the lock's icon is its child, so
    // both go together. The name strip is added after it and so stays bright on a locked map.
    const auto lock = map->lockMap[number - 1] = Art(view, {}, Fill(), Palette::Dim)->node;
    const auto strip = Art(view, {}, Across(Anchor::Bottom, 0, 36), Palette::Dim)->node;
    Line(strip, MapText(number, ""), 27, Fill(6, 0, 6, 0));
    Icon(lock, "lock", At(Anchor::Top, {0, -3}, {52, 52}));
}

// `level` is the index in the whole campaign, not in the map, which lets all the maps share the
// arrays markLevel, levelNum, levelLock, starLevel and levelName.
void AddLevelButton(Ref<Node> road, Ref<Map> map, int level, Vec2 at) {
    const bool isBoss = Campaign::IsBossLevel(level);
    const float size = isBoss ? 156 : 128;
    // Made before the button, so that the glow and the ring lie behind it. It is a sibling and not
    // a child, hence it repeats the button's place and size.
    const auto mark = map->markLevel[level] = Hide(Group(road, "Mark", At(at, Vec2(size))));
    Art(mark, "Ui/Kit/glow", Fill(-70), Palette::Gold);
    Throb(Art(mark, "Ui/Kit/ring", Fill(-14), Palette::Gold)->node);
    // Over a boss level the pointer sits 66 higher, which is just how far the boss icon juts out
    // above the button.
    Bob(Art(mark, "Ui/Kit/pointer", At(Anchor::Top, {0, isBoss ? 170 : 104}, {72, 90}))->node, {0, 16});

    const auto button = Art(road, isBoss ? "Ui/Kit/round-race" : "Ui/Kit/round-special", At(at, Vec2(size)))->node;
    Tappable(button, BIND(map, Map::SelectStage, level + 1), Click::Silent);
    map->levelNum[level] = Line(button, level + 1, 0.44f * size, Fill(16, 14, 16, 18));
    // The button is built in its locked look: number off, lock picture on, star unlit. Opening a
    // level means changing these parts through the arrays.
    map->levelNum[level]->SetEnabled(false);
    map->levelLock[level] = Art(button, "Lobby/level-lock", Fill());
    if (isBoss) Icon(button, "boss", At(Anchor::Top, {0, 66}, {100, 100}));
    map->starLevel[level] = Icon(button, "star-white", At(Anchor::Bottom, {0, -34}, {62, 62}));
    map->starLevel[level]->colour = Palette::Unlit;
    map->levelName[level] = Text("level." + std::to_string(level + 1));
}

void AddRecordLines(Ref<Node> page, Ref<Map> map, int index) {
    const auto info = Card(page, Across(Anchor::Bottom, 0, InfoHeight));
    Icon(info, "flag", At(Anchor::Left, {20, 2}, {72, 72}));
    map->curLevelStage[index] = Heading(info, "", 46, At(Anchor::Left, {104, 2}, {480, 70}), Anchor::Left);
    // The star counter beside it takes 176 and a margin of 20 from the right edge, so the offset
    // of 232 leaves a gap of 36 between the two.
    map->timeRace[index] = Counter(info, "clock", At(Anchor::Right, {-232, 0}, {480, 64}));
    map->timeRace[index]->size = 30;
    map->achTime[index] = Counter(info, "star", At(Anchor::Right, {-20, 0}, {176, 64}));
}

void AddPage(Ref<Node> body, Ref<Map> map, int number) {
    const auto stage = map->stages[number - 1] = Hide(Group(body, "Stage"));
    // The gold frame repeats the tab's place but belongs to the hidden stage, so showing a stage
    // also marks its tab and no separate switch is needed.
    Art(Group(stage, "Chosen", TabPlace(number)), "Ui/Kit/frame", Fill(-4, -5, -4, -1), Palette::Gold);
    const auto page = Group(stage, "Page", Fill(0, PageTop, SideWidth + 12, 0));
    const auto view = FramedPicture(Well(page, Fill(0, 0, 0, InfoHeight + 4)), Looks[number - 1].picture);
    Art(view, "Ui/Kit/vignette", Fill(), White.WithAlpha(0.7f))->fit = Image::Fit::Stretch;
    // The road is centred in the view and the buttons are its children, so the points from OnRoad,
    // measured from the centre, fall on the drawn road.
    const auto road = Art(view, "Lobby/map-road", At({}, RoadSize + Vec2(40, 0)))->node;

    const int count = Campaign::StageCount(number);
    // The row gets wider with more levels: 10 stages give a reach of 600.
    const float reach = 420 + 18 * float(count);
    for (int step = 0; step < count; ++step) {
        // Spreads the steps evenly from -reach to reach. With 10 stages, step 0 is at -600, step 9
        // at 600, and neighbours are about 133 apart. The division by count - 1 requires at least
        // two stages on a map.
        const float x = reach * (2 * float(step) / float(count - 1) - 1);
        AddLevelButton(road, map, Campaign::FirstLevel(number) + step, OnRoad(x));
    }
    AddRecordLines(page, map, number - 1);
}

/// What awaits the player on the map: its dangers and its boss.
void AddSidePanel(Ref<Node> body, Ref<Map> map, int number) {
    // The anchors span the body's right edge from bottom to top, so the size is 416 wide and 128
    // less than the body's height. The position is that of the middle: 208 in from the edge and 64
    // down, which puts the panel's top at PageTop and its foot at the body's foot.
    const Place place{{{SideWidth, -PageTop}, Anchor::BottomRight, Anchor::TopRight}, Vec2(-SideWidth, -PageTop) / 2.f};
    const auto panel = map->bonusPanel[number - 1] = Hide(Card(body, place));
    Heading(panel, MapText(number, ""), 44, Across(Anchor::Top, -18, 60, 20));
    Paragraph(panel, MapText(number, ".about"), 30, Across(Anchor::Top, -84, 236, 24));

    const auto stand = Art(panel, "Ui/Kit/tile", Across(Anchor::Bottom, 18, 330, 14))->node;
    Icon(stand, "boss", At(Anchor::TopLeft, {16, -14}, {64, 64}));
    Line(stand, Text("map.boss"), 36, Fill(90, 18, 16, 256), Anchor::Left);
    // A glow stretched flat and tinted black serves as the car's shadow. It is added before the
    // car, so that the car stands on it.
    Art(stand, "Ui/Kit/glow", At(Anchor::Bottom, {0, 6}, {400, 60}), Black)->fit = Image::Fit::Stretch;
    const CarLook look = CarLook::Load(Looks[number - 1].boss);
    const CarPicture boss(stand, look, look.body);
    boss.node->SetLocalPosition({0, -128});
    boss.node->SetLocalScale(57);
}

}  // namespace

void AddMapWindow(const Lobby& lobby) {
    const auto map = lobby.managers.Get<Map>();
    map->saveLoadManager = lobby.managers.Get<SaveLoadManager>();
    map->audioSource = map->node->Add<AudioSource>("Sound/level-select");
    map->bestTime = Text("map.bestTime");
    map->levelText = Text("map.level");

    const Window window = MakeWindow(lobby.windows, "MapWin", Text("map.title"), {1840, 944});
    map->mapWin = window.node;
    CloseButton(window, BIND(map, Map::OpenMap, false));
    for (int number = 1; number <= Campaign::MapCount; ++number) {
        map->mapImgs[number - 1] = Looks[number - 1].picture;
        // Until another level is picked, a map's choice is its first level, counted from 0 like
        // the level arrays.
        map->curSelectLevel[number - 1] = Campaign::FirstLevel(number);
        AddTab(window.body, map, number);
        AddPage(window.body, map, number);
        AddSidePanel(window.body, map, number);
    }
}
