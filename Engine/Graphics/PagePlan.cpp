/*
 * Packs rectangles under a skyline: `Take` tries the left end of each ledge, rests the rectangle
 * on the highest ledge beneath it, and keeps the lowest place, the leftmost among equals.
 */
#include "Engine/Graphics/PagePlan.h"

#include <algorithm>

std::optional<PagePlan::Corner> PagePlan::Take(int columns, int rows) {
    std::optional<Corner> best;
    auto first = ledges.begin(), last = first;
    for (auto from = ledges.begin(); from != ledges.end() && from->x + columns <= side; ++from) {
        int y = 0;
        auto to = from;
        for (; to != ledges.end() && to->x < from->x + columns; ++to) y = std::max(y, to->y);
        if (y + rows > side || (best && best->y <= y)) continue;
        best = Corner{from->x, y};
        first = from;
        last = to;
    }
    if (!best) return {};

    // Read before the erase below invalidates `last`. On a fresh page, taking 30 by 20 leaves
    // ledges {0, 20} and {30, 0}.
    const Corner rest{best->x + columns, last[-1].y};
    const bool leavesRest = rest.x < (last == ledges.end() ? side : last->x);
    const auto added = ledges.insert(ledges.erase(first, last), {best->x, best->y + rows});
    if (leavesRest) ledges.insert(added + 1, rest);
    return best;
}
