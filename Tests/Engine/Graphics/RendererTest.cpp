#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>

#include "Engine/Core/Assets.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Landscape.h"
#include "Engine/Graphics/OffscreenTarget.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/SpriteTable.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Tests/Support/SceneTest.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr unsigned Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, Background = 0x1b1320;

/// A unit is half a pixel, in the world and on the canvas alike.
class RendererTest : public SceneTest {
protected:
    void SetUp() override {
        device.screenSize = Screen;
        Launch([this](Ref<Node> scene) {
            world = scene;
            camera = scene->AddChild("camera")->Add<Camera>();
            camera->size = Screen.y;
            canvas = scene->AddChild("canvas")->Add<Canvas>()->node;
        });
    }
    static Ref<Image> Box(Ref<Node> parent, unsigned colour, Vec2 size = {200, 200}, Vec2 position = {}) {
        const Ref<Node> node = parent->AddChild("box", position);
        node->layout = Layout{size};
        return node->Add<Image>(Sprite(), Colour::Hex(colour));
    }
    /// The screen as drawn last, as a file's bytes.
    std::string Shot(const std::string& name) {
        const std::string file = testing::TempDir() + name;
        renderer.SaveShot(file);
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator(stream), {});
    }
    /// Every fourth pixel of a part of the screen, drawn anew.
    std::vector<unsigned> Sampled(const Rect& part = {{}, Screen}) {
        renderer.Draw();
        std::vector<unsigned> pixels;
        for (int y = int(part.min.y) + 1; y < int(part.max.y); y += 4) {
            for (int x = int(part.min.x) + 2; x < int(part.max.x); x += 4) pixels.push_back(renderer.PixelAt(x, y));
        }
        return pixels;
    }
    /// How many colour levels of the two differ by more than `levels`.
    static int Unlike(const std::vector<unsigned>& these, const std::vector<unsigned>& those, int levels) {
        int unlike = 0;
        for (size_t index = 0; index < these.size(); ++index) {
            for (const int shift : {0, 8, 16}) {
                unlike += std::abs(int(these[index] >> shift & 0xff) - int(those[index] >> shift & 0xff)) > levels;
            }
        }
        return unlike;
    }
    unsigned ColourAt(Vec2 point = {}) {
        renderer.Draw();
        return renderer.PixelAt(int(Screen.x + point.x) / 2, int(Screen.y - point.y) / 2);
    }

    static constexpr Vec2 Screen{960, 540};
#ifdef __SANITIZE_ADDRESS__
    /// The OpenGL driver never frees what it allocates as it starts.
    __lsan::ScopedDisabler driverLeaks;
#endif
    OffscreenTarget target{Screen};
    Renderer renderer{target.Target()};
    Ref<Node> world, canvas;
    Ref<Camera> camera;
};

TEST_F(RendererTest, TheWorldIsSortedByOrderThenDepthThenTree) {
    Box(world, Red);
    const auto green = Box(world->AddChild("group"), Green);
    EXPECT_EQ(ColourAt(), Green);
    green->node->Parent()->z = 1;
    EXPECT_EQ(ColourAt(), Red);
    green->order = 1;
    EXPECT_EQ(ColourAt(), Green);
    green->SetEnabled(false);
    EXPECT_EQ(ColourAt(), Red);
    camera->node->SetPosition({500, 0});
    EXPECT_EQ(ColourAt({-500, 0}), Red);
    camera->SetEnabled(false);
    EXPECT_EQ(ColourAt({-500, 0}), Background);
}

TEST_F(RendererTest, CanvasesLieOverTheWorldAndFollowTheTreeAlone) {
    Box(world, Red)->order = 100;
    Box(canvas, Green)->order = 50;
    const auto blue = Box(canvas, Blue);
    EXPECT_EQ(ColourAt(), Blue);
    blue->glows = true;
    EXPECT_EQ(ColourAt(), Green | Blue);
    blue->node->SetActive(false);
    canvas->opacity = 0.5f;
    EXPECT_EQ(ColourAt(), 0x7f8000u);
}

TEST_F(RendererTest, ACurtainHidesAllThatIsDrawnBeforeItAndNothingAfter) {
    Box(world, Red, Screen * 2.f);
    Box(canvas, Green, {100, 100}, {-300, 0});
    const auto curtain = Box(canvas, Blue)->node;
    Box(curtain, Green, {50, 50});
    Box(canvas, Red, {100, 100}, {300, 0});
    EXPECT_EQ(ColourAt({-300, 0}), Green);
    Scene::DropCurtain(curtain);
    EXPECT_EQ(ColourAt({-300, 0}), Background);
    EXPECT_EQ(ColourAt({0, 400}), Background);
    EXPECT_EQ(ColourAt({0, 80}), Blue);
    EXPECT_EQ(ColourAt(), Green);
    EXPECT_EQ(ColourAt({300, 0}), Red);
}

TEST_F(RendererTest, MasksClipWhatIsBelowThemAndNothingElse) {
    Box(canvas, Blue, {1000, 1000});
    const auto outer = Box(canvas, Green, {400, 400})->node, inner = Box(outer, Green, {400, 400}, {200, 0})->node;
    outer->Add<Mask>();
    inner->Add<Mask>();
    Box(inner, Red, {3000, 3000});
    Box(canvas, Green, {50, 50}, {-400, 0});
    EXPECT_EQ(ColourAt({100, 0}), Red);
    EXPECT_EQ(ColourAt({-100, 0}), Green);
    EXPECT_EQ(ColourAt({300, 0}), Blue);
    EXPECT_EQ(ColourAt({100, 300}), Blue);
    EXPECT_EQ(ColourAt({-400, 0}), Green);
}

TEST_F(RendererTest, AFilledPanelIsCutAndNotSqueezed) {
    const auto panel = Box(canvas, 0xffffff, {800, 400});
    panel->sprite = "Ui/Kit/panel";
    const unsigned middle = ColourAt({-8, 0});
    panel->fill = 0.5f;
    EXPECT_EQ(ColourAt({-8, 0}), middle);
    EXPECT_EQ(ColourAt({8, 0}), Background);
    panel->fillFrom = Image::FillFrom::Bottom;
    EXPECT_NE(ColourAt({8, -8}), Background);
    EXPECT_EQ(ColourAt({8, 8}), Background);
}

TEST_F(RendererTest, ASlicedImageIsOnePieceAcrossWhereItsMiddleIsNotStretched) {
    const Sprite sprite("Ui/Kit/panel");
    const Vec2 size = sprite.Size();
    // Within one of the strips that large rectangles are cut into.
    constexpr Vec2 Place{192, 0};
    const auto panelOf = [&](Vec2 box) {
        const auto panel = Box(canvas, 0xffffff, box, Place);
        panel->sprite = sprite;
        return panel;
    };
    const auto quadsAt = [&](Vec2 box) {
        const auto panel = panelOf(box);
        renderer.Draw();
        panel->node->opacity = 0;
        return renderer.Quads();
    };
    EXPECT_EQ(quadsAt(size), 1);
    EXPECT_EQ(quadsAt({size.x, size.y * 1.5f}), 3);
    EXPECT_EQ(quadsAt({size.x * 1.5f, size.y}), 3);
    EXPECT_EQ(quadsAt(size * 1.5f), 9);

    // In one piece it is the sprite as it is.
    const auto panel = panelOf(size);
    const std::vector<unsigned> sliced = Sampled();
    panel->node->opacity = 0;
    canvas->AddChild("stamp", Place)->Add<Picture>(sprite)->node->SetLocalScale(PixelsPerUnit);
    EXPECT_EQ(Unlike(Sampled(), sliced, 2), 0);
}

TEST_F(RendererTest, TheSkyShowsAboveASlopeAndThroughAPit) {
    Box(world, Blue, Screen * 2.f);
    using Ribs = std::vector<Ribbon::Rib>;
    for (const Ribs& ribs : {Ribs{{{-2000, -500}, {-2000, -900}}, {{0, 300}, {0, -900}}},
                             Ribs{{{20, 300}, {20, -900}}, {{2000, 300}, {2000, -900}}}}) {
        world->AddChild("ground")->Add<Ribbon>(Sprite(), ribs, 1)->colour = Colour::Hex(Red);
    }
    for (float x = -900; x < 0; x += 110) {
        EXPECT_EQ(ColourAt({x, 304 + x * 0.4f}), Blue);
        EXPECT_EQ(ColourAt({x, 296 + x * 0.4f}), Red);
    }
    EXPECT_EQ(ColourAt({10, -500}), Blue);
}

TEST_F(RendererTest, ALevelStretchOfSoilIsOnePieceAndLooksAsInMany) {
    // A rib every 20 pixels: level over the left half of the screen, rising over the right.
    std::vector<Ribbon::Rib> ribs;
    for (float x = -960; x <= 960; x += 40) {
        const float y = -100 + std::max(x, 0.f) / 4;
        ribs.push_back({{x, y}, {x, y - 400}, (x + 960) / 600});
    }
    const auto soil = world->AddChild("soil")->Add<Ribbon>(Sprite("Maps/Highway/soil"), ribs, 1);
    EXPECT_EQ(soil->ribs.size(), ribs.size() - 23);
    // Where the sprite does not run evenly, the ribs around that place stay.
    std::vector<Ribbon::Rib> uneven = ribs;
    uneven[5].u += 0.1f;
    EXPECT_EQ(Ribbon(soil->sprite, uneven, 1).ribs.size(), ribs.size() - 20);
    const std::vector<unsigned> inOne = Sampled();
    soil->ribs = ribs;
    renderer.Redraw();
    EXPECT_EQ(Unlike(Sampled(), inOne, 2), 0);
}

TEST_F(RendererTest, TheUprightMiddleOfASlopeIsDrawnFirstAndStillLiesUnderWhatFollowsIt) {
    Box(world, Blue, Screen * 2.f);
    // The slope is cut into a rectangle between two triangles, and the band over its upper triangle comes after it
    // in the same draw call, so it may not go first.
    const auto ground = world->AddChild("ground")->Add<Ribbon>(
        Sprite(), std::vector<Ribbon::Rib>{{{-400, -200}, {-400, -900}}, {{400, 200}, {400, -500}}}, 1);
    ground->colour = Colour::Hex(Red);
    const auto band = world->AddChild("band")->Add<Ribbon>(
        Sprite(), std::vector<Ribbon::Rib>{{{-900, 0}, {-900, -150}}, {{900, 0}, {900, -150}}}, 2);
    band->colour = Colour::Hex(Green);
    for (const float x : {-250.f, 0.f, 150.f, 250.f}) {
        EXPECT_EQ(ColourAt({x, -50}), Green) << x;
        EXPECT_EQ(ColourAt({x, -350}), Red) << x;
        EXPECT_EQ(ColourAt({x, 240}), Blue) << x;
    }
}

TEST_F(RendererTest, ASkyPutBackFromACopyOfItShowsTheSamePixelsAsDrawnItself) {
    const auto sky = world->AddChild("sky")->Add<Sky>(Sprite("Maps/Canyon/sky"), 1);
    const auto box = Box(world, Red, {300, 200}, {-300, -200});
    box->order = 2;
    const auto pixels = [&] {
        std::vector<unsigned> all;
        for (float x = -940; x < 960; x += 97) {
            for (float y = -530; y < 540; y += 61) all.push_back(ColourAt({x, y}));
        }
        return all;
    };
    const auto expectNear = [](const std::vector<unsigned>& one, const std::vector<unsigned>& other) {
        ASSERT_EQ(one.size(), other.size());
        for (size_t index = 0; index < one.size(); ++index) {
            for (const int shift : {0, 8, 16}) {
                EXPECT_NEAR(int(one[index] >> shift & 0xff), int(other[index] >> shift & 0xff), 2) << index;
            }
        }
    };
    EXPECT_EQ(ColourAt({-300, -200}), Red);
    // The copy is taken once the sky is drawn alike twice in a row, and used from the frame after.
    const auto settle = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            renderer.Redraw();
            renderer.Draw();
        }
    };
    settle();
    // It holds the sky alone, also where a small change alone is drawn, and a sky that changes is copied again.
    const unsigned under = ColourAt({300, 200});
    box->node->SetPosition({300, 200});
    EXPECT_EQ(ColourAt({300, 200}), Red);
    box->node->SetPosition({5000, 0});
    EXPECT_EQ(ColourAt({300, 200}), under);
    const std::vector<unsigned> fromCopy = pixels();
    sky->colour = Colour::Hex(0x808080);
    settle();
    const std::vector<unsigned> tintedFromCopy = pixels();

    // Something behind the sky leaves it the first thing drawn no more, so it is drawn itself. Software OpenGL
    // rounds a level apart in strips and whole.
    Box(world, Green, Screen * 2.f)->order = 0;
    expectNear(pixels(), tintedFromCopy);
    sky->colour = Colour::Hex(0xffffff);
    expectNear(pixels(), fromCopy);
}

TEST_F(RendererTest, SpritesLettersAndFillsShareOneDrawCall) {
    for (int copy = 0; copy < 20; ++copy) {
        Box(canvas, Red);
        Box(canvas, Red)->sprite = "Ui/Icons/coin";
        canvas->AddChild("glow")->Add<Picture>("Effects/glow")->glows = true;
        canvas->AddChild("label")->Add<Label>("Go! Вперёд! 行け");
    }
    renderer.Draw();
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, AWhitePictureDrawnFromItsTexelsAloneLooksAsATintedOne) {
    Box(canvas, Blue, {700, 500});
    const Ref<Node> window = canvas->AddChild("window", {-61, 97});
    window->layout = Layout{{300, 300}};
    window->Add<Mask>();
    const Ref<Image> coin = Box(window, 0xffffff, {420, 420}, {37, -21});
    coin->sprite = "Ui/Icons/coin";
    const Ref<Image> glow = Box(canvas, 0xffffff, {260, 260}, {150, 40});
    glow->sprite = "Effects/glow";
    const auto white = Sampled();
    // A tint takes the texels a level or two down, and so does blending after it. A picture moved by half a pixel,
    // or clipped elsewhere, differs by far more at its edges.
    for (const auto& image : {coin, glow}) image->colour = Colour::Hex(0xfefefe);
    EXPECT_EQ(Unlike(white, Sampled(), 4), 0);
    coin->node->SetActive(false);
    EXPECT_GT(Unlike(white, Sampled(), 4), 1000);
}

TEST_F(RendererTest, OnlyWhatChangedIsDrawnAndItComesOutAsInAWholeFrame) {
    Box(world, Blue, Screen * 2.f);
    Box(canvas, Green, {100, 100}, {-600, 200});
    canvas->AddChild("label")->Add<Label>("Go! Вперёд! 行け");
    const auto moving = Box(canvas, Red, {100, 100}, {300, 200})->node;
    EXPECT_EQ(renderer.Draw(), Rect({}, Screen));
    EXPECT_TRUE(renderer.Draw().IsEmpty());
    EXPECT_EQ(ColourAt({300, 200}), Red);

    // The first small change is drawn whole, to keep a copy of the screen; each one after it puts the copy back.
    moving->SetPosition({340, 200});
    EXPECT_EQ(renderer.Draw(), Rect({}, Screen));
    for (const float x : {380.f, 420.f}) {
        moving->SetPosition({x, 200});
        const Rect drawn = renderer.Draw();
        EXPECT_TRUE(drawn.Contains({(Screen.x + x) / 2, (Screen.y - 200) / 2}));
        EXPECT_LT(drawn.Size().x * drawn.Size().y, Screen.x * Screen.y / 4) << x;
    }
    EXPECT_EQ(ColourAt({300, 200}), Blue);
    EXPECT_EQ(ColourAt({420, 200}), Red);
    EXPECT_EQ(ColourAt({-600, 200}), Green);
    const std::string inParts = Shot("parts.png");
    renderer.Redraw();
    EXPECT_EQ(renderer.Draw(), Rect({}, Screen));
    EXPECT_TRUE(Shot("whole.png") == inParts);

    // A change along a tile that the screen's edge cuts, or over much of the screen, has it drawn whole.
    moving->SetPosition({420, -500});
    EXPECT_EQ(renderer.Draw(), Rect({}, Screen));
    moving->SetPosition({420, 200});
    moving->SetLocalScale(5);
    EXPECT_EQ(renderer.Draw(), Rect({}, Screen));
}

TEST_F(RendererTest, ALargeRunOfRectanglesHasAPassOfItsOwnOnlyWhereMuchOfItIsDrawn) {
    // A picture over more than half the screen, but not all of it, which would make it the backdrop.
    const auto large = Box(world, 0xffffff, Screen * 1.5f);
    large->sprite = "Maps/Canyon/sky";
    large->fit = Image::Fit::Stretch;
    // Turned, it is no rectangle and goes in the pass after the run.
    const auto moving = Box(canvas, Red, {40, 40}, {300, 200})->node;
    moving->SetLocalAngle(30);
    renderer.Draw();
    EXPECT_EQ(renderer.Passes(), 2);

    // The first small change is drawn whole; the next ones fill a few tiles of the large run, in one pass.
    for (const float x : {320.f, 340.f, 360.f}) {
        moving->SetPosition({x, 200});
        const Rect drawn = renderer.Draw();
        if (x == 320) continue;
        EXPECT_LT(drawn.Size().x * drawn.Size().y, Screen.x * Screen.y / 8) << x;
        EXPECT_EQ(renderer.Passes(), 1) << x;
    }
    EXPECT_EQ(ColourAt({360, 200}), Red);
    EXPECT_NE(ColourAt({300, 200}), Red);
}

TEST_F(RendererTest, TheBackgroundAloneStandsInForAFrameAndTheFrameAfterItIsDrawnWhole) {
    Box(world, Blue, Screen * 2.f);
    const auto moving = Box(canvas, Red, {100, 100})->node;
    const auto red = [&] { return renderer.PixelAt(int(Screen.x) / 2, int(Screen.y) / 2) == Red; };
    renderer.DrawBackground();
    EXPECT_EQ(renderer.PixelAt(10, 10), Background);
    EXPECT_FALSE(renderer.Draw().IsEmpty());
    EXPECT_TRUE(red());
    // With a copy of the screen kept for small changes, and after a frame in which nothing changed.
    for (const float x : {40.f, 0.f}) {
        moving->SetPosition({x, 0});
        renderer.Draw();
    }
    EXPECT_TRUE(renderer.Draw().IsEmpty());
    renderer.DrawBackground();
    EXPECT_EQ(renderer.PixelAt(10, 10), Background);
    EXPECT_FALSE(renderer.Draw().IsEmpty());
    EXPECT_TRUE(red());
    EXPECT_EQ(renderer.PixelAt(10, 10), Blue);
}

TEST_F(RendererTest, ALargePictureIsDrawnWithoutItsClearMiddleAndLooksAsWhole) {
    Box(canvas, Blue, Screen * 2.f);
    // A stretched image of the whole screen is drawn around its clear middle; the same sprite stamped is drawn whole.
    const auto rim = Box(canvas, Red, Screen * 2.f);
    rim->sprite = "Ui/Gauges/edges";
    rim->fit = Image::Fit::Stretch;
    const std::vector<unsigned> cut = Sampled();
    EXPECT_EQ(ColourAt(), Blue);
    EXPECT_NE(ColourAt(Screen * 0.9f), Blue);

    rim->node->opacity = 0;
    const auto stamp = canvas->AddChild("stamp")->Add<Picture>("Ui/Gauges/edges");
    stamp->colour = Colour::Hex(Red);
    stamp->node->SetLocalScale(Screen.x * 2 / rim->sprite.Size().x * PixelsPerUnit);
    const std::vector<unsigned> whole = Sampled();
    // The two ways round the same texels differ by a level or two.
    EXPECT_EQ(Unlike(cut, whole, 2), 0);
}

TEST_F(RendererTest, ALayerDrawnInStretchesLooksAsItsTilesStampedWhole) {
    // The stretches end where the skyline and the solid foot change, and each solid foot is drawn unblended.
    const Sprite tile("Maps/Highway/near");
    const Ref<Node> holder = world->AddChild("holder", {-900, -420});
    holder->SetLocalScale(35);
    const auto layer = holder->Add<Panorama>(tile, 1);
    const std::vector<unsigned> stretches = Sampled();
    const auto isBackground = [](unsigned pixel) { return pixel == Background; };
    EXPECT_GT(std::ranges::count_if(stretches, std::not_fn(isBackground)), std::ssize(stretches) / 10);

    layer->SetEnabled(false);
    for (int copy = -1; copy <= 2; ++copy) {
        holder->AddChild("copy", {float(copy) * tile.Size().x / PixelsPerUnit, 0})->Add<Picture>(tile, 1);
    }
    // Each piece's corners are placed to a 32nd of a pixel, which moves sharp edges in its picture by a few levels.
    EXPECT_EQ(Unlike(stretches, Sampled(), 8), 0);
}

TEST_F(RendererTest, AForeseenPictureIsMadeABandAFrameWhileCatchingUpAndOnlyOnce) {
    Atlas atlas(target.Target());
    atlas.Clear(1024);
    const Sprite splash("Start/splash");
    const auto isMade = [&] {
        atlas.isForeseeing = true;
        const bool found = atlas.Find(splash, 0.5f).texture;
        atlas.isForeseeing = false;
        return found;
    };
    EXPECT_FALSE(isMade());
    EXPECT_EQ(atlas.PixelCount(), 0u);

    // A budget of a microsecond leaves room for one band at a time.
    int frames = 0;
    for (; frames < 100'000 && !isMade(); ++frames) atlas.CatchUp(1e-6);
    EXPECT_GT(frames, 8);
    EXPECT_LT(frames, 100'000);
    const size_t made = atlas.PixelCount();
    EXPECT_NE(atlas.Find(splash, 0.5f).texture, nullptr);
    EXPECT_EQ(atlas.PixelCount(), made);
}

TEST_F(RendererTest, AFirstPageThatGrowsKeepsItsPicturesWhereTheyShow) {
    // The screen's first page begins short, and the crane, made after the coin and the letters, needs more rows.
    Atlas atlas(target.Target());
    atlas.Clear(3072);
    atlas.Find(Sprite("Ui/Icons/coin"), 0.5f);
    EXPECT_EQ(atlas.Lengthenings(), 0);
    atlas.Find(Sprite("Track/Cranes/crane"), 1);
    EXPECT_EQ(atlas.Lengthenings(), 1);

    Box(world, Blue, Screen * 2.f);
    Box(canvas, Red, {300, 300}, {-300, 0})->sprite = "Ui/Icons/coin";
    canvas->AddChild("label", {200, 0})->Add<Label>("Go! Вперёд! 行け");
    while (!renderer.Draw().IsEmpty()) {
    }
    const Rect coinAndLabel{{250, 190}, {720, 350}};
    const std::vector<unsigned> first = Sampled(), firstCoinAndLabel = Sampled(coinAndLabel);
    // In the frame where the page grows, what was gathered before is gathered again from where it lies now. Only the
    // crane's corner shows, far from the coin and the letters.
    const auto crane = Box(canvas, Green, {1632, 1594}, {1500, -1200});
    crane->sprite = "Track/Cranes/crane";
    crane->fit = Image::Fit::Stretch;
    renderer.Draw();
    // Their texture coordinates are shares of other numbers of rows now, which round differently by a level or so.
    EXPECT_EQ(Unlike(Sampled(coinAndLabel), firstCoinAndLabel, 3), 0);
    crane->node->opacity = 0;
    EXPECT_EQ(Unlike(Sampled(), first, 3), 0);
}

TEST_F(RendererTest, ALargeClearPictureTakesSpareRoomOnAPageButALargeSolidOneATextureOfItsOwn) {
    // A ninth of the side is a large share of these pages.
    Atlas atlas(target.Target());
    atlas.Clear(512);
    EXPECT_FALSE(atlas.Find(Sprite("Start/logo"), 0.15f).isAlone);
    EXPECT_TRUE(atlas.Find(Sprite("Start/splash"), 0.05f).isAlone);

    // Once small letters need a further page, a large clear picture gets a texture of its own.
    atlas.Clear(256);
    const SDL_Texture* page = atlas.Find(U'.', 20, false).region.texture;
    const SDL_Texture* further = page;
    for (char32_t code = U'A'; code <= U'я' && further == page; ++code)
        further = atlas.Find(code, 20, false).region.texture;
    ASSERT_NE(further, page);
    const Region& coin = atlas.Find(Sprite("Ui/Icons/coin"), 0.5f);
    EXPECT_TRUE(coin.isAlone);
    EXPECT_NE(coin.texture, further);
}

TEST(SpriteTest, KeepsItsUntrimmedSizeAndRefusesUnknownNames) {
    EXPECT_EQ(Sprite("Ui/Icons/coin").Size(), Vec2(100, 100));
    EXPECT_NE(Sprite::Painted("Cars/scrapper", 0), Sprite::Painted("Cars/scrapper", 9));
    for (const char* name : {"", "Ui/Icons", "Ui/Icons/coi", "Cars/scrapper@10", "~"}) {
        EXPECT_THROW(Sprite{name}, AssetError) << name;
    }
}

TEST(SpriteTest, EachStretchOfALayerHoldsAllItsInkAndIsSolidBelowItsFoot) {
    float solidRows = 0;
    for (const char* map : {"Canyon", "Factory", "Highway", "Snow", "Swamp", "Volcano"}) {
        for (const char* layer : {"far", "mid", "low", "near"}) {
            const Sprite sprite(fmt::format("Maps/{}/{}", map, layer));
            const PackEntry& entry = SpriteTable::Entry(sprite);
            const Bitmap pixels = SpriteTable::Decode(sprite);
            ASSERT_TRUE(entry.isTile);
            ASSERT_FLOAT_EQ(entry.stepEnd[SkylineSteps - 1], entry.width) << map << "/" << layer;
            const auto column = [&](float x) { return int(std::lround(x * float(pixels.columns) / entry.width)); };
            const auto rowsOf = [&](float height) { return int(height * float(pixels.rows) / entry.height); };
            for (int step = 0, left = 0; step < SkylineSteps; left = column(entry.stepEnd[step]), ++step) {
                const int right = column(entry.stepEnd[step]), ink = rowsOf(entry.skyline[step]);
                const int solid = rowsOf(std::min(entry.solidBelow[step], entry.skyline[step]));
                ASSERT_LT(left, right) << map << "/" << layer << " " << step;
                solidRows += float(solid);
                for (int y = 0; y < pixels.rows; ++y) {
                    for (int x = left; x < right; ++x) {
                        const uint32_t pixel = pixels.pixels[size_t(y * pixels.columns + x)];
                        if (y < pixels.rows - ink - 1) {
                            ASSERT_EQ(pixel, 0u) << map << "/" << layer << " " << x << ", " << y;
                        }
                        if (y >= pixels.rows - solid) {
                            ASSERT_EQ(pixel >> 24, 255u) << map << "/" << layer << " " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(solidRows, 0);
}

TEST(SpriteTest, TheClearStretchOfEachBandOfAPictureIsClear) {
    // With room to spare for halving it, and with less for drawing it at its full size.
    std::array<float, 2> clearShares{};
    for (const bool isWhole : {false, true}) {
        for (const char* name : {"Ui/Gauges/edges", "Ui/Icons/coin", "Start/logo"}) {
            const Sprite sprite(name);
            const PackEntry& entry = SpriteTable::Entry(sprite);
            const Bitmap pixels = SpriteTable::Decode(sprite);
            const float pixelsPerWidth = float(pixels.columns) / (entry.right - entry.left);
            for (int band = 0; band < ClearBands; ++band) {
                const float clearFrom = (isWhole ? entry.wholeClearFrom : entry.clearFrom)[band],
                            clearTo = (isWhole ? entry.wholeClearTo : entry.clearTo)[band];
                const int from = int(std::floor((clearFrom - entry.left) * pixelsPerWidth)),
                          to = int(std::ceil((clearTo - entry.left) * pixelsPerWidth));
                if (from >= to) continue;
                clearShares[isWhole] += float(to - from) / float(pixels.columns * ClearBands);
                for (int y = pixels.rows - (band + 1) * pixels.rows / ClearBands;
                     y < pixels.rows - band * pixels.rows / ClearBands; ++y) {
                    for (int x = std::max(from, 0); x < std::min(to, pixels.columns); ++x) {
                        ASSERT_EQ(pixels.pixels[size_t(y * pixels.columns + x)], 0u) << name << " " << x << ", " << y;
                    }
                }
            }
        }
    }
    // The rim that flashes when the car is hit is clear in a third of its middle, and in more at its full size.
    EXPECT_GT(clearShares[false], 0.3f);
    EXPECT_GT(clearShares[true], clearShares[false] + 0.1f);
}

TEST(SpriteTest, ReadsInBandsTheSamePixelsAsWhole) {
    const Sprite splash("Start/splash");
    const Bitmap whole = SpriteTable::Decode(splash);
    std::vector<uint32_t> bands;
    SpriteReader reader(splash, 37);
    for (Bitmap band; reader.Next(band);) {
        EXPECT_EQ(band.columns, whole.columns);
        EXPECT_EQ(band.rows, std::min(37, whole.rows - int(bands.size()) / whole.columns));
        bands.insert(bands.end(), band.pixels.begin(), band.pixels.end());
    }
    EXPECT_TRUE(bands == whole.pixels);
}

}  // namespace
