#pragma once

#include <optional>
#include <vector>

/// Finds room for rectangles on a square page. Each goes as near to the first row as those before it allow.
class PagePlan {
public:
    struct Corner {
        int x, y;
    };

    explicit PagePlan(int side) : side(side), ledges{{0, 0}} {}

    int Side() const { return side; }
    std::optional<Corner> Take(int columns, int rows);

private:
    int side;
    /// From the left: where each stretch of equal height begins, and its first free row.
    std::vector<Corner> ledges;
};
