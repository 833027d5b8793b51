#pragma once

#include <map>

#include "Scenes/Maps/Params.h"
#include "Scenes/Maps/TrackBuilder.h"

/// Where a track file puts a thing: on the ground, or on the deck above it.
struct Site {
    const Surface& surface;
    float x;
    /// The file's "lift".
    float lift = 0;

    /// The point `ahead` of the site and `above` the surface.
    Vec2 At(float ahead = 0, float above = 0) const { return surface.PointAt(x + ahead) + Vec2(0, lift + above); }
    float Angle(float ahead = 0) const { return surface.AngleAt(x + ahead); }
};

/// The names that a track file may use.
struct Catalogue {
    /// "lay": moves the pen on.
    using Section = void (*)(TrackBuilder& track, Params& params);
    /// "put": stands on a section. Things are put once all the ground is laid.
    using Thing = void (*)(TrackBuilder& track, const Site& site, Params& params);

    std::map<std::string_view, Section> sections;
    std::map<std::string_view, Thing> things;

    static const Catalogue& Get();
};

// The families, each in a file of its own under Sections/.
void AddGantries(Catalogue& catalogue);
void AddHills(Catalogue& catalogue);
void AddJumps(Catalogue& catalogue);
void AddOverpass(Catalogue& catalogue);
void AddPond(Catalogue& catalogue);
void AddBridges(Catalogue& catalogue);
void AddCollapses(Catalogue& catalogue);
void AddRockfalls(Catalogue& catalogue);
void AddCranes(Catalogue& catalogue);
void AddLauncher(Catalogue& catalogue);
void AddPools(Catalogue& catalogue);
void AddTraps(Catalogue& catalogue);
void AddDestructibles(Catalogue& catalogue);
void AddHordes(Catalogue& catalogue);
void AddSupplies(Catalogue& catalogue);
