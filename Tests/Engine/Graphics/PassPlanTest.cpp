#include "Engine/Graphics/PassPlan.h"

#include <gtest/gtest.h>

namespace {

using Piece = PassPlan::Piece;

constexpr Vec2 Screen{1280, 720};

Piece Upright(Rect box) { return {box, true}; }

/// A backdrop of layers: upright rectangles over the whole screen, three deep.
std::vector<Piece> Layers() { return std::vector<Piece>(3, Upright({{}, Screen})); }

Piece Turned(Rect box) { return {box, false}; }

}  // namespace

TEST(PassPlanTest, TheFirstStretchBeginsAPass) {
    PassPlan plan;
    plan.Reset(Screen);
    EXPECT_TRUE(plan.Begins(Layers()));
    plan.Reset(Screen);
    EXPECT_TRUE(plan.Begins(std::vector{Turned({{10, 10}, {20, 20}})}));
}

TEST(PassPlanTest, AStretchBeginsAPassWhereJoiningWouldSlowTooManyRectanglePixels) {
    struct Case {
        const char* what;
        std::vector<Piece> before, stretch;
        bool begins;
    };
    const Rect bottom{{0, 448}, {1280, 720}}, road{{0, 384}, {1280, 448}};
    const std::vector<Case> cases{
        // Each turned piece would slow three layers in its 64-pixel tile, or in four where it straddles them.
        {"a turned piece over the layers", Layers(), {Turned({{10, 10}, {20, 20}})}, false},
        {"turned pieces all over the layers", Layers(), {Turned({{}, Screen})}, true},
        {"a row of turned pieces across the layers", Layers(), {Turned(road)}, true},
        // Rectangles that join turned pieces are slowed only in the tiles that they share.
        {"rectangles below the turned pieces", {Turned(road)}, {Upright(bottom)}, false},
        {"rectangles under the turned pieces",
         {Turned({{0, 320}, {1280, 448}})},
         {Upright({{0, 300}, {1280, 720}})},
         true},
        {"rectangles after rectangles", Layers(), Layers(), false},
        {"nothing on screen", Layers(), {Turned({{-200, -200}, {-10, -10}})}, false},
    };
    for (const auto& [what, before, stretch, begins] : cases) {
        PassPlan plan;
        plan.Reset(Screen);
        plan.Begins(before);
        EXPECT_EQ(plan.Begins(stretch), begins) << what;
    }
}

TEST(PassPlanTest, AStretchThatJoinsAPassAddsToWhatTheNextOneWouldSlow) {
    PassPlan plan;
    plan.Reset(Screen);
    plan.Begins(std::vector{Upright({{0, 0}, {1280, 64}})});
    // Either row of rectangles alone would have 81 920 pixels slowed, which is less than a pass costs; both have more.
    EXPECT_FALSE(plan.Begins(std::vector{Upright({{0, 64}, {1280, 128}})}));
    EXPECT_TRUE(plan.Begins(std::vector{Turned({{0, 0}, {1280, 128}})}));
}
