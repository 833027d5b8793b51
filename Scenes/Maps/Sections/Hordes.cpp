/*
 * Puts zombies on the track, alone or in a row, and picks who they are. A name comes from the
 * track file or else from the map's own list, and is turned into the id of a look before the track
 * is asked to place anything. All variety is drawn from the position along the track instead of a
 * running random state, so neither the order of calls nor a restart changes the outcome.
 */
#include "Engine/Core/Random.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Templates/Zombies/ZombieLook.h"
#include "Scenes/Templates/Zombies/Zombies.h"

namespace {

/// Who walks each map where a track file names nobody.
const std::vector<std::string> Locals[] = {
    {"clerk", "cone-head", "worker", "nurse", "cop", "chef", "granny", "bride", "clown"},
    {"cowboy", "miner", "clerk", "worker", "punk", "cop", "bride", "cone-head", "brute"},
    {"skier", "santa", "granny", "nurse", "chef", "miner", "riot", "cone-head", "car-door"},
    {"diver", "fisherman", "hazmat", "bride", "clown", "chef", "bin-knight", "brute", "car-door"},
    {"worker", "welder", "hazmat", "punk", "cop", "clerk", "riot", "cone-head", "clown", "nurse"},
    {"miner", "brute", "hazmat", "welder", "punk", "cowboy", "santa", "bin-knight", "granny", "diver"},
};

// An unknown name ends in Fail, which must not return: past it, the look is taken to be found.
int KindCalled(const std::string& name, const Params& params) {
    const auto& all = ZombieLook::All();
    const auto look = std::ranges::find(all, name, &ZombieLook::name);
    if (look == all.end()) params.Fail("no zombie is called " + name);
    return look->id;
}

/// The same place gives the same number in every race.
int Scatter(float x) { return Random(uint64_t(std::abs(x) * 16)).Int(0, 999); }

int KindOf(const TrackBuilder& track, const Site& site, Params& params) {
    // Maps count from 1 and the table from 0, so the map must be 1 to 6.
    const auto& locals = Locals[track.Map() - 1];
    // On map 1, with its nine names, a scatter of 57 gives 57 % 9 = 3, the nurse.
    return KindCalled(params.Has("kind") ? params["kind"].String() : locals[Scatter(site.x) % locals.size()], params);
}

void Zombie(TrackBuilder& track, const Site& site, Params& params) {
    track.Place(site.At(), Zombies::Standing({KindOf(track, site, params), site.Angle(), Scatter(site.x)}));
}

void Bystander(TrackBuilder& track, const Site& site, Params& params) {
    track.Place(site.At(), Zombies::Toppling({KindOf(track, site, params), site.Angle(), Scatter(site.x)}));
}

/// "count" zombies about "gap" apart, from the site onwards. They take turns among "kinds".
void Horde(TrackBuilder& track, const Site& site, Params& params) {
    const int count = params.Count("count", 4, 60);
    const float gap = params.Size("gap", 1.5f);
    std::vector<std::string> names = Locals[track.Map() - 1];
    int first = Scatter(site.x);
    if (params.Has("kinds")) {
        names.clear();
        // Names from the file are used in their written order, starting with the first. The map's
        // own list starts at a scattered place instead, so that hordes do not all begin alike.
        first = 0;
        for (const Data& name : params["kinds"].Items()) names.push_back(name.String());
        if (names.empty()) params.Fail("\"kinds\" names nobody");
    }
    for (int index = 0; index < count; ++index) {
        // The scatter adds at most a quarter of the gap. With a gap of 1.5, neighbours stay at
        // least 1.125 apart and never change places.
        const float ahead = gap * (float(index) + float(Scatter(site.x + float(index))) / 4000);
        const int kind = KindCalled(names[size_t(first + index) % names.size()], params);
        track.Place(site.At(ahead), Zombies::Standing({kind, site.Angle(ahead), first + index}));
    }
}

}  // namespace

void AddHordes(Catalogue& catalogue) {
    catalogue.things.insert({{"zombie", Zombie}, {"bystander", Bystander}, {"horde", Horde}});
}
