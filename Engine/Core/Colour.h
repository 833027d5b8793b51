/*
 * A colour with arithmetic on each channel, alpha included, which is what `Sample` needs to blend
 * keyframes of it. Results are not clamped.
 */
#pragma once

/// Straight (not premultiplied) red, green, blue and alpha, 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Colour Hex(unsigned rgb, float alpha = 1) {
        // 0xffc22e gives 255, 194 and 46, so about 1, 0.76 and 0.18.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Colour Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Colour operator+(Colour other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    // Channels may go negative here: `Black - White` is -1, -1, -1, 0, and half of it added to
    // `White` is an opaque mid grey.
    constexpr Colour operator-(Colour other) const { return *this + other * -1.f; }
    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour White{1, 1, 1, 1};
inline constexpr Colour Black{0, 0, 0, 1};
// White rather than black, so a blend between this and `White` changes the alpha alone.
inline constexpr Colour Clear{1, 1, 1, 0};
