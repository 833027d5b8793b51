/*
 * Builds the row of cars in the middle of the garage, with the platform under it and the controls
 * that move it. One SnapScrolling component joins them: the drag panel, the arrows and the try
 * button all call it, and it holds the previews that fill the row. It must exist before the arrows
 * and the button are bound to it. Tuning values come from the garage's data file.
 */
#include "Engine/Core/Data.h"
#include "Scenes/Lobby/Garage/Pieces.h"
#include "Scripts/Game/Clips.h"
#include "Scripts/Game/SaveLoadManager.h"
#include "Scripts/Menu/Garage/CarColors.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"

using namespace Kit;

namespace {

/// Where the tyres stand, from the screen's centre.
constexpr float FloorY = -116;

// The arrow's face and icon join the menu's list, so both can be handled with the other arrow's.
// The click is silent because the carousel has a swipe sound of its own.
Ref<Node> AddArrow(const Lobby& lobby, std::string_view icon, float x, Binding swipe) {
    const auto arrow = IconButton(lobby.garage, Face::Select, icon, At({x, 84}, {76, 116}), swipe, Click::Silent);
    arrow.icon->node->layout->size = Vec2(18);
    const auto menu = lobby.managers.Get<Menu>();
    menu->arrowUI.insert(menu->arrowUI.end(), {arrow.face, arrow.icon});
    return arrow.node;
}

/// Takes the place of the map and race buttons while the car is locked.
void AddTryButton(const Lobby& lobby, Ref<SnapScrolling> carousel) {
    // The video icon and the cool-down clock share one place, so they are meant to be seen one at
    // a time. That place ends at 14 + 150 = 164, and the two lines of text start beyond it, at
    // 176.
    const auto button =
        BlankButton(lobby.raceButton->Parent(), Face::Special, At(Anchor::BottomRight, {-24, 16}, {620, 156}),
                    BIND(carousel, SnapScrolling::TryCarActivate));
    carousel->tryBut = Hide(button.node);
    const Place left = At(Anchor::Left, {14, 0}, {150, 116});
    carousel->rewIcon = Icon(button.top, "video", left)->node;
    carousel->timerBut = Group(button.top, "CoolDown", left);
    Icon(carousel->timerBut, "clock", Fill(0, 0, 0, 46));
    carousel->timeRemCarText = Line(carousel->timerBut, "", 42, Across(Anchor::Bottom, 0, 48));
    Line(button.top, Text("garage.try"), 62, Fill(176, 12, 24, 52))->isSlanted = true;
    Line(button.top, Text("garage.tryNote"), 32, Fill(176, 84, 24, 12), Anchor::Centre, Palette::Cream);
}

}  // namespace

void AddCarousel(const Lobby& lobby) {
    const Data tuning = Data::Load("Tuning/Garage.json");
    // Added before the cars' view, so the cars are drawn over the platform.
    const auto platform = Art(lobby.garage, "Lobby/platform", At({0, FloorY - 14}, {1000, 160}))->node;

    const auto view = Cover(lobby.garage, "Carousel")->node;
    const auto panel = view->Add<ScrollPanel>();
    panel->axis = Axis::Horizontal;
    panel->isClamped = false;
    // The outer group fixes the height of the floor, and the inner one is what the panel drags.
    // The cars' own position can therefore start from zero.
    panel->content = Group(Group(view, "Floor", At({0, FloorY}, {})), "Cars", At({}, {}));

    const auto carousel = panel->content->Add<SnapScrolling>();
    panel->onDragBegin = {BIND(carousel, SnapScrolling::Scrolling, true)};
    panel->onDragEnd = {BIND(carousel, SnapScrolling::Scrolling, false)};
    // Stores a template for each car, with the car's id as the index.
    for (int car = 0; car < CarCount; ++car) carousel->previews[car] = CarPreview(lobby, car);
    carousel->carOffset = tuning["carOffset"].Int();
    carousel->snapSpeed = tuning["snapSpeed"].Float();
    carousel->carTimer = tuning["carTimer"].Int();
    carousel->acMove = {Clips::CarSettleBack, Clips::CarSettle};
    carousel->swipeSound = SoundOn(view, "Sound/swipe");
    carousel->carColors = lobby.managers.Get<CarColors>();
    carousel->saveLoadManager = lobby.managers.Get<SaveLoadManager>();
    carousel->mainButs = {lobby.raceButton, lobby.mapButton};

    // The lamps catch the platform under every other car.
    const auto sheen = Art(platform, "Ui/Kit/glow", At({0, 14}, {900, 120}), Palette::Gold.WithAlpha(0.2f));
    sheen->fit = Image::Fit::Stretch;
    carousel->acceptPanel = sheen->node;

    // The left arrow swipes right, as a finger would to bring in the car on the left.
    carousel->leftBut = AddArrow(lobby, "left", -448, BIND(carousel, SnapScrolling::SwipeRight));
    carousel->rightBut = AddArrow(lobby, "right", 448, BIND(carousel, SnapScrolling::SwipeLeft));
    AddTryButton(lobby, carousel);
}
