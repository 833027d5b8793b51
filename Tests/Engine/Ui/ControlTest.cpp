/*
 * Drives the interface controls with made-up pointer, key and text input on a canvas and checks
 * what they report. The fixture launches a scene with one canvas, and the tests hang their
 * controls on it. Callbacks made by Note append to a shared story, which Told hands over after
 * running a frame, so one expectation covers what happened since the one before. Positions are in
 * canvas units from the centre and pass through OnScreen on their way to Input.
 */
#include <gmock/gmock.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollPanel.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Tests/Support/SceneTest.h"

using testing::ElementsAre;

namespace {

class ControlTest : public SceneTest {
protected:
    void SetUp() override {
        Launch([&](Ref<Node> scene) { canvas = scene->Add<Canvas>()->node; });
    }
    // The Image is what stops a pointer: the cover test switches one off and the button beneath it
    // answers again.
    Ref<Node> Box(Ref<Node> parent, Vec2 position, Vec2 size = Vec2(200)) {
        const auto node = parent->AddChild("box", position);
        node->layout = Layout{size};
        node->Add<Image>();
        return node;
    }
    // The text is captured by copy because the binding outlives this call. The fixture itself is
    // held by pointer, so a binding may run only while the test lives.
    Binding Note(std::string text) {
        return {text, [=, this] { story.push_back(text); }};
    }
    Ref<Button> Pedal(Ref<Node> parent, const std::string& name, Vec2 position) {
        const auto button = Box(parent, position)->Add<Button>();
        button->onPress = {Note(name + " down")};
        button->onRelease = {Note(name + " up")};
        button->onTap = {Note(name + " tap")};
        return button;
    }
    // Turns canvas units around the centre into fractions of the screen: {0, 0} becomes {0.5,
    // 0.5}, and the right edge has an x of 1.
    static Vec2 OnScreen(Vec2 point) { return point / Canvas::Size() + 0.5f; }
    // Input is acted on during a frame, so one has to pass before the story is read. The exchange
    // leaves it empty for the next expectation.
    std::vector<std::string> Told() {
        NextFrame();
        return std::exchange(story, {});
    }

    Ref<Node> canvas;
    std::vector<std::string> story;
};

TEST_F(ControlTest, ThreePointersHoldThreeControlsUntilLiftedHiddenOrUnfocused) {
    Pedal(canvas, "gas", {600, 0});
    const auto nitro = Pedal(canvas, "nitro", {300, 0});
    Pedal(canvas, "tilt", {-600, 0});
    Input::PointerDown(0, OnScreen({600, 0}));
    Input::PointerDown(1, OnScreen({300, 0}));
    Input::PointerDown(2, OnScreen({-600, 0}));
    EXPECT_THAT(Told(), ElementsAre("gas down", "nitro down", "tilt down"));
    Input::PointerUp(2, OnScreen({-600, 0}));
    EXPECT_THAT(Told(), ElementsAre("tilt up", "tilt tap"));
    // A control that is hidden or loses focus while held lets go with "up" but no "tap". The
    // finger that lifts afterwards adds nothing to the story.
    nitro->node->SetActive(false);
    EXPECT_THAT(Told(), ElementsAre("nitro up"));
    runtime->SetFocus(false);
    Input::PointerUp(0, OnScreen({600, 0}));
    EXPECT_THAT(Told(), ElementsAre("gas up"));
}

TEST_F(ControlTest, AKeyAndAFingerShareAControlAndACoverBlocksBoth) {
    Pedal(canvas, "gas", {0, 0})->keys = {Key::Up};
    const auto cover = Box(canvas, {0, 0}, Vec2(4000))->Get<Image>();
    Input::PointerDown(0, OnScreen({0, 0}));
    Input::KeyDown(Key::Up);
    Input::KeyUp(Key::Up);
    EXPECT_THAT(Told(), ElementsAre());

    cover->SetEnabled(false);
    // The key now holds the button first, so the finger's press brings no second "down". Its
    // lifting at 900, far outside the 200 wide box, brings no "up" while the key still holds. The
    // story ends when the key goes up.
    Input::KeyDown(Key::Up);
    Input::PointerDown(0, OnScreen({0, 0}));
    Input::PointerUp(0, OnScreen({900, 0}));
    EXPECT_THAT(Told(), ElementsAre("gas down"));
    Input::KeyUp(Key::Up);
    EXPECT_THAT(Told(), ElementsAre("gas up", "gas tap"));
}

TEST_F(ControlTest, AScrollPanelTakesADragOverFromAButtonGlidesAndStopsAtItsEnd) {
    const auto view = Box(canvas, {0, 0}, {600, 400});
    view->Add<Mask>();
    const auto panel = view->Add<ScrollPanel>();
    // The content is 1000 tall in a view of 400. At y -300 its top edge is at 200, level with the
    // view's top; at y 300 its bottom edge is at -200, level with the view's bottom. The glide
    // must stop there.
    panel->content = Box(view, {0, -300}, {600, 1000});
    panel->onDragBegin = {Note("begin")};
    panel->onDragEnd = {Note("end")};
    Pedal(panel->content, "first", {0, 300});
    const auto last = Pedal(panel->content, "last", {0, -200});
    EXPECT_FALSE(last->ReachablePoint());

    Input::PointerDown(0, OnScreen({0, 0}));
    for (const float y : {50, 100, 150}) {
        Input::PointerMove(0, OnScreen({0, y}));
        NextFrame();
    }
    // The content has moved by the pointer's full 150, from -300 to -150. The button let go
    // without a tap when the panel took the drag over.
    EXPECT_NEAR(panel->content->LocalPosition().y, -150, 0.1f);
    Input::PointerUp(0, OnScreen({0, 150}));
    EXPECT_THAT(Told(), ElementsAre("first down", "first up", "begin", "end"));
    Wait(3);
    EXPECT_NEAR(panel->content->LocalPosition().y, 300, 0.1f);
    EXPECT_TRUE(last->ReachablePoint());
}

TEST_F(ControlTest, ASliderFollowsItsPointerAndAFieldEditsWholeCharacters) {
    const auto slider = Box(canvas, {0, 300}, {400, 50})->Add<Slider>();
    slider->onChange = {Note("moved")};
    Input::PointerDown(0, OnScreen({-100, 300}));
    EXPECT_THAT(Told(), ElementsAre("moved"));
    // The slider spans -200 to 200, so -100 is a quarter of the way along. The later move to 900,
    // off the slider in both directions, must still count and stop at 1.
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    Input::PointerMove(0, OnScreen({900, 0}));

    const auto field = Box(canvas, {0, 0})->Add<TextInput>();
    field->label = field->node->Add<Label>();
    field->limit = 3;
    // The line break is dropped and the limit counts characters, not bytes, so "b" is the one cut
    // off. Both presses of Backspace fall within one frame, and each takes a whole character,
    // though 車 is three bytes long in UTF-8.
    Input::Type("Я\n車ab");
    NextFrame();
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(field->text, "Я車a");
    for (int press = 0; press < 2; ++press) {
        Input::KeyDown(Key::Backspace);
        Input::KeyUp(Key::Backspace);
    }
    NextFrame();
    EXPECT_EQ(field->text, "Я");
}

TEST_F(ControlTest, AnchorsFollowTheScreensShape) {
    const auto corner = Box(canvas, {-100, -100});
    corner->layout->anchorMin = corner->layout->anchorMax = Anchor::TopRight;
    // Adding the offset of 100 back puts the corner at (960, 720) and (1260, 540). Those are
    // halves of canvases of 1920x1440 and 2520x1080, which have the 4:3 and 7:3 shapes of the two
    // screens.
    const std::pair<Vec2, Vec2> cases[] = {{{1024, 768}, {860, 620}}, {{1680, 720}, {1160, 440}}};
    for (const auto& [screen, expected] : cases) {
        device.screenSize = screen;
        NextFrame();
        EXPECT_LT(glm::distance(corner->Position(), expected), 0.01f);
    }
}

}  // namespace
