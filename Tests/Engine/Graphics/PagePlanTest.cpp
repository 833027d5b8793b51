/*
 * Asks a page for a thousand small rectangles of random size and marks each pixel handed out, so
 * an overlap or a step over the edge fails at once. The generator has its default seed, so each
 * run asks for the same sizes.
 */
#include "Engine/Graphics/PagePlan.h"

#include <gtest/gtest.h>

#include <random>

TEST(PagePlanTest, FillsMostOfThePageAndGivesNoPixelTwice) {
    constexpr int Side = 256;
    PagePlan plan(Side);
    std::vector<bool> isTaken(Side * Side);
    std::minstd_rand random;
    int area = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int columns = int(1 + random() % 30), rows = int(1 + random() % 30);
        const auto corner = plan.Take(columns, rows);
        // A refusal does not end the run, since a smaller rectangle may still fit.
        if (!corner) continue;
        ASSERT_LE(corner->x + columns, Side);
        ASSERT_LE(corner->y + rows, Side);
        for (int pixel = 0; pixel < columns * rows; ++pixel, ++area) {
            const int index = (corner->y + pixel / columns) * Side + corner->x + pixel % columns;
            ASSERT_FALSE(isTaken[index]);
            isTaken[index] = true;
        }
    }
    EXPECT_GT(area, Side * Side * 2 / 3);
}
