/*
 * Breaks a shape into Box2D pieces, with its points placed in the target space first. `PieceMaker`
 * has one overload per kind of shape, and these end in `Disc`, `Hull` or a run of chain. Each
 * piece is a local that lives only during the call to `use`, which has to copy what it keeps. What
 * scaling has flattened becomes a tiny disc, since Box2D could not build the real shape.
 */
#include "Engine/Physics/Shapes.h"

namespace {

/// Box2D cannot make anything thinner or shorter.
constexpr float Finest = 2 * b2_linearSlop;
/// A long chain is laid in runs of this many edges, each seamless with the next.
constexpr int EdgesPerRun = 16;

struct PieceMaker {
    const Transform& placement;
    const std::function<void(const b2Shape&)>& use;

    void operator()(const CircleShape& circle) const { Disc(placement * circle.centre, Placed(circle.radius)); }

    void operator()(const BoxShape& box) const {
        const Rect rect{box.centre - box.size / 2.f, box.centre + box.size / 2.f};
        Hull(Placed({rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})}));
    }

    // Two discs and the rectangle between them. The ends are placed before the outline is built,
    // so the caps stay round under uneven scale. If the ends fall together, one disc is enough.
    void operator()(const CapsuleShape& capsule) const {
        const Vec2 from = placement * capsule.from, to = placement * capsule.to;
        const float radius = Placed(capsule.radius);
        Disc(from, radius);
        if (glm::distance(from, to) < Finest) return;
        Disc(to, radius);
        const Vec2 side = Direction(AngleOf(to - from) + 90) * radius;
        Hull({from - side, to - side, to + side, from + side});
    }

    void operator()(const PolygonShape& polygon) const { Hull(Placed(polygon.corners)); }

    // A chain is solid from one side only. A mirroring placement already swaps the sides, so only
    // an unmirrored chain has its points reversed.
    void operator()(const ChainShape& chain) const {
        std::vector<b2Vec2> points;
        for (const Vec2 point : Placed(chain.points)) {
            // Measured from the last point kept, so tiny steps still add up. With a finest length
            // of 0.01, points at 0, 0.006 and 0.012 leave 0 and 0.012.
            if (points.empty() || b2Distance(points.back(), ToBox(point)) > Finest) points.push_back(ToBox(point));
        }
        if (points.size() < 2) return Disc(FromBox(points.front()), 0);
        // Box2D's open side is on the right.
        if (placement.Determinant() > 0) std::ranges::reverse(points);
        const int last = int(points.size()) - 1;
        // Runs share their border point: 40 points make 39 edges, laid as points 0 to 16, 16 to 32
        // and 32 to 39.
        for (int first = 0; first < last; first += EdgesPerRun) {
            const int end = std::min(first + EdgesPerRun, last);
            // Each run sees its neighbours' points, so that nothing catches where two meet.
            const b2Vec2 before = first > 0 ? points[first - 1] : 2 * points[0] - points[1];
            // Past the chain's own end the last edge is carried straight on: (0, 0) and (1, 0)
            // give (2, 0).
            const b2Vec2 after = end < last ? points[end + 1] : 2 * points[last] - points[last - 1];
            b2ChainShape piece;
            piece.CreateChain(&points[first], end - first + 1, before, after);
            use(piece);
        }
    }

    float Placed(float radius) const {
        // The longer axis decides, as Box2D has no ellipses: at scale (3, 1) a radius of 0.5
        // becomes 1.5 all round.
        return radius * std::max(glm::length(placement.right), glm::length(placement.up));
    }

    std::vector<Vec2> Placed(std::vector<Vec2> points) const {
        for (Vec2& point : points) point = placement * point;
        return points;
    }

    void Disc(Vec2 centre, float radius) const {
        b2CircleShape piece;
        piece.m_p = ToBox(centre);
        piece.m_radius = std::max(radius, Finest);
        use(piece);
    }

    void Hull(const std::vector<Vec2>& corners) const {
        std::vector<b2Vec2> points;
        // `reach` is the longest distance from the first corner and `span` the largest cross
        // product, so their quotient measures thickness. A box of 4 by 0.005 has a span of 0.02,
        // below 4 * 0.01, and becomes a disc.
        float reach = 0, span = 0;
        for (const Vec2 corner : corners) {
            const b2Vec2 spoke = ToBox(corner - corners[0]);
            reach = std::max(reach, spoke.Length());
            for (const Vec2 other : corners) span = std::max(span, b2Cross(spoke, ToBox(other - corners[0])));
            points.push_back(ToBox(corner));
        }
        // Scaled to a sliver or to nothing.
        if (span <= reach * Finest) return Disc(corners[0], 0);
        b2PolygonShape piece;
        // `Set` builds the convex hull itself, so the winding may be either way, but it takes at
        // most `b2_maxPolygonVertices` points.
        piece.Set(points.data(), int(points.size()));
        use(piece);
    }
};

}  // namespace

void ForEachPiece(const Shape& shape, const Transform& placement, const std::function<void(const b2Shape&)>& use) {
    std::visit(PieceMaker{placement, use}, shape);
}
