/*
 * Keeps two separate generators, both starting from seed 1, so draws from one never shift the
 * sequence of the other.
 */
#include "Engine/Core/Random.h"

Random& Random::Rules() {
    static Random generator;
    return generator;
}

Random& Random::Looks() {
    static Random generator;
    return generator;
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}
