/*
 * Checks how a quad is cut into the pieces worth drawing: upright rectangles where possible,
 * without what lies off the screen or behind solid ground. The helpers build a sloping quad, cut
 * it against an empty cover and work out independently where its picture belongs, so that the
 * tests can compare area, corners and texture coordinates of the pieces with the whole.
 */
#include "Engine/Graphics/Cover.h"

#include <gtest/gtest.h>

namespace {

constexpr Vec2 Screen{1280, 720};
constexpr std::array<uint8_t, 4> White{255, 255, 255, 255};

/// A piece of ground on a slope: upright sides, the upper and lower edges rising alike to the right.
Quad Slope(float rise, Vec2 uvSkew = {}) {
    return {Vertex{{100, 600}, White, {0.1f, 0.9f}}, Vertex{{500, 600 - rise}, White, {0.5f, 0.9f}},
            Vertex{{500, 300 - rise}, White, Vec2(0.5f, 0.6f) + uvSkew}, Vertex{{100, 300}, White, {0.1f, 0.6f}}};
}

/// Where the quad's first triangle puts the picture at `point`.
Vec2 PictureAt(const Quad& quad, Vec2 point) {
    // Writes the point as corner 0 plus `s` of one edge and `t` of the other, by cross products.
    // For `Slope(40)` and the point (300, 580), `p` is (200, -20), so `s` is 0.5, `t` is 0 and the
    // picture is at (0.3, 0.9). Points outside the triangle are carried on evenly, which fits a
    // quad whose picture does not bend. The triangle must have an area, as `across` divides.
    const Vec2 a = quad[1].position - quad[0].position, b = quad[2].position - quad[0].position,
               p = point - quad[0].position;
    const float across = a.x * b.y - a.y * b.x;
    const float s = (p.x * b.y - p.y * b.x) / across, t = (a.x * p.y - a.y * p.x) / across;
    return quad[0].uv + s * (quad[1].uv - quad[0].uv) + t * (quad[2].uv - quad[0].uv);
}

// Sums the cross products of neighbouring corners, the last one paired with the first; the sign
// depends only on which way round they run, so it is dropped.
float Area(const Quad& quad) {
    float twice = 0;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec2 one = quad[corner].position, next = quad[(corner + 1) % quad.size()].position;
        twice += one.x * next.y - next.x * one.y;
    }
    return std::abs(twice) / 2;
}

std::vector<Quad> Visible(const Quad& quad) {
    Cover cover;
    cover.Reset(Screen);
    std::vector<Quad> visible;
    cover.AppendVisible(quad, visible);
    return visible;
}

TEST(CoverTest, ASlopeIsCutIntoAnUprightRectangleBetweenTrianglesThatShowTheSamePicture) {
    // Rows that run from side to side are left in each case: at a rise of 40 those from 300 to
    // 560, at 250 only those from 300 to 350.
    for (const float rise : {40.f, -40.f, 250.f}) {
        const Quad slope = Slope(rise);
        const std::vector<Quad> pieces = Visible(slope);
        // The rectangle comes in strips, as every large one does.
        ASSERT_GE(pieces.size(), 3u) << rise;
        float area = 0;
        for (const Quad& piece : pieces) {
            area += Area(piece);
            // The triangles come first and last, with nothing but upright pieces between them.
            EXPECT_EQ(IsUprightRectangle(piece), &piece != &pieces.front() && &piece != &pieces.back()) << rise;
            for (const Vertex& corner : piece) {
                EXPECT_NEAR(glm::distance(corner.uv, PictureAt(slope, corner.position)), 0, 1e-6f)
                    << rise << " at " << corner.position.x << ", " << corner.position.y;
                EXPECT_EQ(corner.colour, White);
            }
        }
        // The pieces together must cover as much as the slope, so a lost or doubled strip would
        // show here.
        EXPECT_NEAR(area, Area(slope), 0.5f) << rise;
    }
}

TEST(CoverTest, AWideQuadIsCutOnlyWhereTheFootThatIsHiddenChanges) {
    const Quad wide{Vertex{{0, 500}, White, {0, 1}}, Vertex{{1000, 500}, White, {1, 1}},
                    Vertex{{1000, 100}, White, {1, 0}}, Vertex{{0, 100}, White, {0, 0}}};
    Cover cover;
    cover.Reset(Screen);
    std::vector<Quad> pieces;
    cover.AppendVisible(wide, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], wide);

    // Solid ground over the right of it, from the edge of a strip, hides its foot there.
    cover.Add({Vertex{{512, 720}, White, {}}, Vertex{{1280, 720}, White, {}}, Vertex{{1280, 300}, White, {}},
               Vertex{{512, 300}, White, {}}});
    // `AppendVisible` adds to what the vector holds.
    pieces.clear();
    cover.AppendVisible(wide, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0][1].position, Vec2(512, 500));
    // The ground's top is at 300, so the right piece reaches one row under it, while the left one
    // keeps its foot at 500.
    EXPECT_EQ(pieces[1][0].position, Vec2(512, 301));
    EXPECT_EQ(pieces[1][1].position, Vec2(1000, 301));
    for (const Quad& piece : pieces) {
        for (const Vertex& corner : piece)
            EXPECT_NEAR(glm::distance(corner.uv, PictureAt(wide, corner.position)), 0, 1e-6f);
    }
}

TEST(CoverTest, NoPieceThatLiesWhollyOffTheScreenIsKept) {
    Quad low = Slope(40), gone = Slope(40);
    for (Vertex& corner : low) corner.position.y += 300;
    for (Vertex& corner : gone) corner.position.x -= 600;
    // The slope's lower end lies below the screen, and its upright middle runs on to the screen's foot.
    const std::vector<Quad> pieces = Visible(low);
    // Moved down, the slope has its full rows from 600 to 860. The triangle above them and the
    // rows down to 720 remain, and the triangle below 860 is dropped.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(IsUprightRectangle(pieces[0]));
    EXPECT_EQ(pieces[1][0].position.y, Screen.y);
    EXPECT_TRUE(Visible(gone).empty());
}

TEST(CoverTest, AQuadThatCannotBeCutAlikeIsLeftWhole) {
    // At a rise of 400 the right side's foot, at 200, is above the left side's top, at 300, so no
    // rectangle fits between them.
    Quad twoColours = Slope(40), narrow = Slope(40), steep = Slope(400);
    twoColours[2].colour = {0, 0, 0, 255};
    narrow[1].position.x = narrow[2].position.x = 104;
    struct Case {
        const char* name;
        Quad quad;
    };
    for (const auto& [name, quad] :
         {Case{"its picture bends along the diagonal", Slope(40, {0.1f, 0})}, Case{"two colours", twoColours},
          Case{"too narrow to be worth it", narrow}, Case{"no row runs from side to side", steep}}) {
        const std::vector<Quad> pieces = Visible(quad);
        ASSERT_EQ(pieces.size(), 1u) << name;
        EXPECT_EQ(pieces[0], quad) << name;
    }
}

}  // namespace
