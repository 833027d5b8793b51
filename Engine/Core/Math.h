#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

/// x runs right and y up, in the world and on a canvas alike. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

constexpr float Radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float Degrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Covers `share` of the way that is left, and never overshoots.
template <class T>
T EaseTowards(T value, T target, float share) {
    return value + (target - value) * Clamp01(share);
}

inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

inline Vec2 Rotated(Vec2 point, float degrees) {
    const Vec2 turn = Direction(degrees);
    return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
}

/// The same angle in [0, 360).
inline float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 && wrapped > 0 ? wrapped : 0;
}

/// The same angle in [-180, 180).
inline float SignedAngle(float degrees) {
    const float wrapped = WrapAngle(degrees);
    return wrapped >= 180 ? wrapped - 360 : wrapped;
}

/// One step of at most `distance`, landing on the target when it is nearer.
inline Vec2 MoveTowards(Vec2 point, Vec2 target, float distance) {
    const float left = glm::distance(point, target);
    return left <= distance ? target : point + (target - point) * (distance / left);
}

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right one.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 Centre() const { return At(Vec2(0.5f)); }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    /// What the two have in common; it may be empty.
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// In fractions of `whole`, as `At` takes them.
    Rect ShareOf(const Rect& whole) const {
        return {(min - whole.min) / whole.Size(), (max - whole.min) / whole.Size()};
    }
    bool operator==(const Rect&) const = default;
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// Takes points from one space to another. `a * b` applies b first.
struct Transform {
    Vec2 right{1, 0}, up{0, 1}, origin{0};

    static Transform Of(Vec2 position, float angle, Vec2 scale) {
        const Vec2 turn = angle == 0 ? Vec2(1, 0) : Direction(angle);
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }
    Vec2 Vector(Vec2 vector) const { return right * vector.x + up * vector.y; }
    Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
    Transform operator*(const Transform& inner) const {
        return {Vector(inner.right), Vector(inner.up), *this * inner.origin};
    }
    float Determinant() const { return right.x * up.y - right.y * up.x; }
    /// A transform that is scaled to nothing has no inverse; it gives the identity.
    Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        Transform inverse{Vec2(up.y, -right.y) / determinant, Vec2(-up.x, right.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};
