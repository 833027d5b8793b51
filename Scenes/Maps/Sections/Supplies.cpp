/*
 * Pickups are set on the track here, either as one box or as a row of loose parts. BoxOf returns a
 * template and not a node, so the builder decides where and when it is built.
 */
#include "Scenes/Maps/Sections/Supplies.h"

#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Templates/Pickups.h"

namespace {

/// At the height of a car's bonnet.
constexpr float Hover = 1.4f;

void Box(TrackBuilder& track, const Site& site, Params& params) { track.Place(site.At(0, Hover), BoxOf(params)); }

/// "count" extra parts of one "bonus", "gap" apart from the site onwards.
void Parts(TrackBuilder& track, const Site& site, Params& params) {
    // The index in this list is what Pickups::Part receives, so the order of the names matters.
    const int kind = params.Choice("bonus", {"armour", "nitro", "rockets", "bullets"});
    const int count = params.Count("count", 1, 9);
    const float gap = params.Size("gap", 4);
    for (int index = 0; index < count; ++index)
        track.Place(site.At(gap * float(index), 1.5f * Hover), Pickups::Part(kind));
}

}  // namespace

Template BoxOf(Params& params) {
    // In the same order as the names below, since the choice is an index into both.
    constexpr int Ids[] = {BoxId::Money, BoxId::Nitro, BoxId::Health, BoxId::Rockets, BoxId::Ammo, BoxId::Random};
    const int choice = params.Choice("holds", {"money", "nitro", "health", "rockets", "ammo", "random"});
    return Pickups::Box(Ids[choice]);
}

void AddSupplies(Catalogue& catalogue) { catalogue.things.insert({{"box", Box}, {"parts", Parts}}); }
