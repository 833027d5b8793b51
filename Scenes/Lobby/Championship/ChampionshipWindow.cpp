/*
 * Builds the championship's tile and its window, which has a card on the left and the standings or
 * the flag picker on the right. Two cards share the left side, the form for joining and the
 * player's own figures, and both start hidden. BuildChampionship first links the managers to each
 * other and loads the flags, because the form and the picker read both while they are built. The
 * nodes that change later are stored in Championship and Menu, whose methods the buttons call.
 */
#include "Scenes/Lobby/Championship/ChampionshipWindow.h"

#include "Engine/Core/Data.h"
#include "Scenes/Lobby/Profile/Profile.h"
#include "Scenes/Widgets/ConnectionError.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Achievements.h"

using namespace Kit;

namespace {

// The window's two sides: the player's card, and the table or the flag picker.
constexpr float CardWidth = 520;
// Anchored to the left edge from bottom to top, so a height of 0 means the full height of the
// parent. With its centre at 260, the card of 520 begins at 0.
const Place CardPlace{{{CardWidth, 0}, Anchor::BottomLeft, Anchor::TopLeft}, {CardWidth / 2, 0}};
// Leaves a gap of 16 beside the card.
const Place PanePlace = Fill(CardWidth + 16, 0, 0, 0);

void AddFlagButtons(Ref<Node> view, Ref<Championship> championship) {
    constexpr int Columns = 8;
    constexpr Vec2 Pitch{127, 104};
    const int count = int(championship->collectionFlag.size());
    // Rounds the row count up so that a part-filled last row can still be scrolled to: 17 flags
    // give (17 + 7) / 8 = 3 rows, 312 high.
    const auto content =
        Scroller(view, Axis::Vertical, float((count + Columns - 1) / Columns) * Pitch.y, Fill())->content;
    for (int id = 0; id < count; ++id) {
        // Rows go downwards, so y is negative: flag 10 is in column 2 of row 1, with its corner at
        // (254, -104). Taking 5 off the pitch leaves the gap between seats.
        const Vec2 corner = Vec2(id % Columns, -(id / Columns)) * Pitch;
        const auto seat = Well(content, At(Anchor::TopLeft, corner, Pitch - 5.f));
        Art(seat, championship->collectionFlag[id], At({0, 2}, {96, 72}));
        Tappable(seat, BIND(championship, Championship::SelectFlag, id));
    }
}

Ref<Node> FlagPicker(Ref<Node> parent, Ref<Championship> championship) {
    const auto picker = Card(parent, PanePlace);
    // The picker lies in the same place as the standings, so it takes the pointer itself to keep
    // taps between the flags from reaching the table.
    picker->Get<Image>()->takesPointer = true;
    Heading(picker, Text("championship.flag"), 40, At(Anchor::TopLeft, {34, -22}, {560, 60}), Anchor::Left);
    IconTextButton(picker, Face::Special, "trophy", Text("championship.standings"),
                   At(Anchor::TopRight, {-26, -18}, {380, 74}), BIND(championship->menu, Menu::CreateProfile, false));
    const auto view = Group(picker, "Flags", Fill(30, 104, 22, 18));
    // The flags are made when the view is shown, not along with the window. The lambda holds its
    // own Ref, since it runs after this function's parameter is gone.
    view->BuildWhenShown([championship](Ref<Node> shown) { AddFlagButtons(shown, championship); });
    view->SetActive(true);
    return picker;
}

void AddForm(Ref<Node> body, Ref<Championship> championship) {
    championship->createInfo = Hide(Group(body, "createInfo"));
    const auto card = Card(championship->createInfo, CardPlace);
    Exhibit(card, IconSprite("trophy"), Palette::Blue, Across(Anchor::Top, -20, 220, 22));
    Paragraph(card, Text("championship.invite"), 32, Across(Anchor::Top, -250, 100, 30));
    championship->createName =
        Field(card, Text("championship.nickname"), Championship::NameLimit, Across(Anchor::Top, -362, 88, 22));
    // Confirming the name in the field does the same as the join button below.
    championship->createName->onConfirm = {BIND(championship, Championship::Create)};

    championship->refusal = Line(card, "", 28, Across(Anchor::Top, -452, 44, 26), Anchor::Centre, Palette::Red);
    const auto refusal = championship->refusal->node;
    // The line shakes for 0.3 s, stays readable until 4 s and has faded out by 4.5 s. Both tracks
    // belong to one clip, so playing it again restarts them together.
    Animate(refusal)
        ->Define()
        .X(refusal, {{0, 0}, {0.06f, -14}, {0.14f, 12}, {0.22f, -7}, {0.3f, 0}})
        .Opacity(refusal, {{4, 1}, {4.5f, 0}});

    const PushButton flag = BlankButton(card, Face::Neutral, Across(Anchor::Top, -506, 124, 22),
                                        BIND(championship->menu, Menu::CreateProfile, true));
    // Shows the first flag until another is picked, so the list must be loaded by now and hold at
    // least one.
    championship->curFlag = Art(flag.top, championship->collectionFlag[0], At(Anchor::Left, {16, 0}, {120, 90}));
    Line(flag.top, Text("championship.flag"), 34, Fill(150, 0, 66, 0));
    Icon(flag.top, "right", At(Anchor::Right, {-10, 0}, {50, 50}));
    IconTextButton(card, Face::Buy, "flag", Text("championship.join"), Across(Anchor::Bottom, 24, 112, 22),
                   BIND(championship, Championship::Create));

    championship->menu->profileWin = FlagPicker(championship->createInfo, championship);
}

Ref<Label> AddFigure(Ref<Node> card, float top, std::string_view icon, Phrase title) {
    const auto well = Well(card, Across(Anchor::Top, -top, 112, 22));
    Icon(well, icon, At(Anchor::Left, {18, 2}, {76, 76}));
    // The right inset of 206 keeps the title clear of the figure, which takes up 24 + 176 = 200 on
    // that side.
    Line(well, title, 30, Fill(108, 6, 206, 10), Anchor::Left, Palette::Cream);
    // The dash stands there until a real figure is set.
    return Heading(well, "—", 54, At(Anchor::Right, {-24, 2}, {176, 80}), Anchor::Right);
}

void AddPlayerCard(Ref<Node> body, Ref<Championship> championship) {
    const auto card = championship->playerRatingInfo = Hide(Card(body, CardPlace));
    // Made without a picture, as the player's flag is not known yet.
    championship->playerFlag = Exhibit(card, {}, Palette::Blue, Across(Anchor::Top, -20, 240, 22));
    championship->namePlayer = Line(card, "", 42, Across(Anchor::Top, -272, 84, 24));
    championship->namePlayer->cuts = true;
    championship->placePlayer = AddFigure(card, 370, "trophy", Text("championship.place"));
    championship->ratingPlayer = AddFigure(card, 494, "star", Text("championship.score"));
    Paragraph(card, Text("championship.advice"), 28, Across(Anchor::Bottom, 26, 148, 34));
}

}  // namespace

void BuildChampionship(const Lobby& lobby) {
    const auto championship = lobby.managers.Get<Championship>();
    // Has to come before AddForm, which binds its buttons to championship->menu.
    const auto menu = championship->menu = lobby.managers.Get<Menu>();
    menu->championship = championship;
    championship->achievements = lobby.managers.Get<Achievements>();
    for (const Data& flag : Data::Load("Tuning/Flags.json")["flags"].Items()) {
        championship->collectionFlag.emplace_back(flag.String());
    }

    TileButton(lobby.Slot(BottomSlot::Championship), Face::Special, "trophy", Text("championship.title"), Fill(),
               BIND(menu, Menu::OpenChamp, true));
    const Window window = MakeWindow(lobby.windows, "champWin", Text("championship.title"), {1680, 930});
    menu->champWin = window.node;
    BuildStandings(Group(window.body, "Standings", PanePlace), championship);
    AddPlayerCard(window.body, championship);
    AddForm(window.body, championship);
    CloseButton(window, BIND(menu, Menu::OpenChamp, false));
    championship->errorWin =
        ConnectionError(lobby.popups, BIND(championship, Championship::OpenConnectionErrorWin, false));
}
