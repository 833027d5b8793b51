/*
 * Picks the surface at a given x, and the place where a car returns after a fall.
 */
#include "Scenes/Maps/Track.h"

const Surface& Track::SurfaceAt(float x) const {
    // The first deck over x wins; the ground is used only where there is none.
    const auto deck = std::ranges::find_if(decks, [x](const Surface& each) { return each.Extent().Contains(x); });
    return deck == decks.end() ? ground : *deck;
}

Vec2 Track::RespawnPoint(const Pit& pit) const {
    constexpr float PastLip = 6, HalfCar = 3.5f, Unevenness = 0.7f, Lift = 1.8f;
    const auto isLevel = [&](float x) {
        const Span under{x - HalfCar, x + HalfCar};
        return ground.Part(under).Bounds().Size().y < Unevenness &&
               std::ranges::none_of(pits, [&](const Pit& other) { return other.Extent().Meets(under); }) &&
               std::ranges::none_of(decks, [&](const Surface& deck) { return deck.Extent().Meets(under); });
    };
    // It starts 6 past the lip and moves on by 1 until 7 units of ground vary by less than 0.7,
    // clear of pits and decks. Beyond its end the ground counts as level, which lets the search
    // finish.
    float x = pit.right.x + PastLip;
    while (!isLevel(x)) ++x;
    return ground.PointAt(x) + Vec2(0, Lift);
}
