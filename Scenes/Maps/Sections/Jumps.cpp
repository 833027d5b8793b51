#include "Scenes/Maps/Sections/Jumps.h"

#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Templates/DrawOrder.h"
#include "Scripts/Rivals/AccelRival.h"

namespace {

constexpr float RunUp = 10, RampLength = 10, StripLength = 6;

/// From the lip down to level ground, without a kink at the foot.
void LayLanding(TrackBuilder& track, float length, float drop) {
    track.Lay(length, [drop](float share) { return -drop * (share * (2 - share) + SmoothStep(share)) / 2; });
}

/// A ramp whose back falls away under the car, to "rise" above where it began.
void Kicker(TrackBuilder& track, Params& params) {
    const float start = track.Pen().y;
    track.Ramp(RampLength, params.Size("angle", 18));
    LayLanding(track, params.Size("landing", 26), track.Pen().y - start - params.Float("rise", 0));
}

/// A kicker with a level top, which a slow car drives over and a fast one clears.
void Tabletop(TrackBuilder& track, Params& params) {
    const float start = track.Pen().y;
    track.Ramp(RampLength + 2, params.Size("angle", 20));
    track.Flat(params.Size("top", 14));
    track.Slope(params.Size("landing", 22), start + params.Float("rise", 0) - track.Pen().y);
}

/// A jump over a pit, whose far lip lies "drop" below the near one.
void Gap(TrackBuilder& track, Params& params) {
    PlaceSign(track, track.Pen().x, "Track/Signs/jump");
    LayTakeOff(track, params.Size("angle", 16));
    track.Dig(params.Size("width", 8), -params.Float("drop", 1.5f), params.Size("depth", 4));
    track.Flat(params.Size("landing", 24));
}

void Accelerator(TrackBuilder& track, const Site& site, Params&) { PlaceAccelerator(track, site.surface, site.x); }

}  // namespace

void PlaceSign(TrackBuilder& track, float x, const char* sprite) {
    track.KeepClear({x - 1.5f, x + 1.5f});
    track.Place(track.Ground().PointAt(x),
                [sprite](Ref<Node> sign) { sign->Add<Picture>(sprite, DrawOrder::Structures); });
}

void PlaceAccelerator(TrackBuilder& track, const Surface& surface, float x) {
    const Surface line = surface.Part({x, x + StripLength});
    const Vec2 middle = surface.PointAt(x + StripLength / 2);
    track.PlacePermanent({}, [=](Ref<Node> strip) {
        AddBand(strip, "Track/Tiles/chevrons", line, 0.02f, DrawOrder::Ground + 3);
        strip->Add<Collider>(BoxShape{{StripLength, 6}, middle + Vec2(0, 3.3f)}, Contact::Trigger);
        strip->Add<AccelRival>();
    });
}

void LayTakeOff(TrackBuilder& track, float angle) {
    const float start = track.Pen().x;
    track.Flat(RunUp);
    track.Ramp(RampLength, angle);
    PlaceAccelerator(track, track.Ground(), start + RunUp - StripLength / 2);
}

void AddJumps(Catalogue& catalogue) {
    catalogue.sections.insert({{"kicker", Kicker}, {"tabletop", Tabletop}, {"gap", Gap}});
    catalogue.things.insert({"accelerator", Accelerator});
}
