/*
 * Shapes plain ground from a track file's parameters: level, sloping, waved or stepped. Single
 * slopes go straight to the track, while waves are given as a height over the share of the length,
 * from 0 to 1, counted from where the pen stands. Each section leaves the pen at its far end, so
 * sections can follow one another in any order.
 */
#include "Scenes/Maps/Catalogue.h"

namespace {

/// Waves of `height` (dips, when negative) on ground that changes by "rise" over the whole length.
void LayWaves(TrackBuilder& track, Params& params, float length, float height, int count) {
    // The share is multiplied by the count, so the whole length is split evenly: 5 waves over 36
    // units are 7.2 long each. The rise is eased once over the full length, beneath the waves.
    const float rise = params.Float("rise", 0);
    track.Lay(length, [=](float share) { return height * Hump(share * float(count)) + rise * SmoothStep(share); });
}

void Flat(TrackBuilder& track, Params& params) { track.Flat(params.Size("length", 30)); }

void Climb(TrackBuilder& track, Params& params) { track.Slope(params.Size("length", 40), params.Size("height", 6)); }

// The height is given as a positive number, as for a climb, and negated here.
void Descent(TrackBuilder& track, Params& params) { track.Slope(params.Size("length", 40), -params.Size("height", 6)); }

void Hill(TrackBuilder& track, Params& params) {
    LayWaves(track, params, params.Size("length", 50), params.Size("height", 4), 1);
}

void Valley(TrackBuilder& track, Params& params) {
    LayWaves(track, params, params.Size("length", 50), -params.Size("depth", 4), 1);
}

/// Uneven waves, each long enough to be driven.
void Rollers(TrackBuilder& track, Params& params) {
    const float length = params.Size("length", 80), height = params.Size("height", 1.6f);
    // The phase comes from the pen's place, so two such sections differ within one track, yet each
    // looks the same every time. The swell stays between 0.7 and 1.3, so a height of 1.6 gives
    // waves of 1.12 to 2.08.
    const float count = float(params.Count("count", 3)), rise = params.Float("rise", 0), phase = track.Pen().x;
    track.Lay(length, [=](float share) {
        const float swell = 1 + 0.3f * std::sin(phase + 2.2f * share * count);
        return height * swell * Hump(share * count) + rise * SmoothStep(share);
    });
}

/// Short bumps that rattle the suspension.
void Whoops(TrackBuilder& track, Params& params) {
    LayWaves(track, params, params.Size("length", 36), params.Size("height", 0.3f), params.Count("count", 5));
}

/// Terraces, up or down by "rise" in all. Each ends in a level tread.
void Steps(TrackBuilder& track, Params& params) {
    constexpr float Tread = 0.45f;
    const int count = params.Count("count", 3);
    // Both values are shares of the whole: a length of 75 and a rise of 6 in 3 steps give 25 and 2
    // for each, of which 13.75 climbs and 11.25 is level. Unlike in the other sections, "rise" is
    // read without a default.
    const float length = params.Size("length", 75) / float(count), rise = params["rise"].Float() / float(count);
    for (int step = 0; step < count; ++step) {
        track.Slope(length * (1 - Tread), rise);
        track.Flat(length * Tread);
    }
}

}  // namespace

void AddHills(Catalogue& catalogue) {
    catalogue.sections.insert({{"flat", Flat},
                               {"climb", Climb},
                               {"descent", Descent},
                               {"hill", Hill},
                               {"valley", Valley},
                               {"rollers", Rollers},
                               {"whoops", Whoops},
                               {"steps", Steps}});
}
