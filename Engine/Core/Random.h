#pragma once

#include <cstdint>
#include <iterator>

/// Uniform draws that are the same on every machine for the same seed.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}

    /// For whatever decides the game.
    static Random& Rules();
    /// For particles, shakes and the like, so that looks never change a result.
    static Random& Looks();

    /// Both ends included.
    int Int(int lowest, int highest) { return lowest + int(Next() % uint64_t(int64_t(highest) - lowest + 1)); }
    float Float(float lowest, float highest) { return lowest + (highest - lowest) * (float(Next() >> 40) / 0x1p24f); }
    bool Chance(float probability) { return Float(0, 1) < probability; }
    const auto& Pick(const auto& items) { return items[size_t(Int(0, int(std::size(items)) - 1))]; }

private:
    uint64_t Next();

    uint64_t state;
};
