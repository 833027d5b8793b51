/*
 * Turns a level's list of sections into a finished Track. TrackFile finds the data, and LayTrack
 * runs each section's catalogue function on one TrackBuilder, so that every section starts where
 * the last one left the pen. The things that sections carry are put in a second pass. A live
 * SubstituteTrack overrides the files of all levels.
 */
#include "Scenes/Maps/TrackFile.h"

#include <fmt/core.h>

#include "Engine/Core/Assets.h"
#include "Scenes/Maps/Catalogue.h"

namespace {

// One slot for the whole program, so substitutes do not nest: the end of any one empties it.
std::optional<Data> substitute;

auto Lookup(const auto& table, const Data& name) {
    const auto found = table.find(name.String());
    // Fail has to throw, since the next line reads through the iterator.
    if (found == table.end()) name.Fail(fmt::format("names \"{}\", which is not in the catalogue", name.String()));
    return found->second;
}

void PutThing(TrackBuilder& track, const Data& entry, Span section) {
    Params params(entry);
    const Catalogue::Thing put = Lookup(Catalogue::Get().things, params["put"]);
    // Without "at" a thing lands in the middle: in a section from 20 to 50 that is x 35, and three
    // of them at the default spacing stand at 35, 38 and 41. Each x is checked, not just the
    // first.
    const float first = section.from + params.Float("at", section.Length() / 2);
    const int times = params.Count("times", 1);
    const float every = params.Size("every", 3), lift = params.Float("lift", 0);
    const bool isBelowDeck = params.Bool("below", false);
    for (int index = 0; index < times; ++index) {
        const float x = first + every * float(index);
        if (!section.Contains(x)) params.Fail(fmt::format("lies beyond its section's {} units", section.Length()));
        put(track, {isBelowDeck ? track.Ground() : track.Laid().SurfaceAt(x), x, lift}, params);
    }
    // Comes after the calls above, because the catalogue's function reads keys of its own from
    // params.
    params.FailOnUnknownKeys();
}

}  // namespace

Data TrackFile(int level) {
    if (substitute) return *substitute;
    // Level 4 looks for "Tracks/05-".
    const std::string beginning = fmt::format("Tracks/{:02}-", level + 1);
    for (const std::string& file : Assets::List("Tracks", ".json")) {
        if (file.starts_with(beginning)) return Data::Load(file);
    }
    throw AssetError(beginning + "*.json", "is missing");
}

Track LayTrack(const Data& sections, int map, std::shared_ptr<PhysicsMaterial> road) {
    const std::vector<Data> entries = sections.Items();
    if (const Data first = sections[0]["lay"]; first.String() != "start") first.Fail("must be \"start\"");
    if (const Data last = entries.back()["lay"]; last.String() != "finish") last.Fail("must be \"finish\"");

    TrackBuilder track(map, std::move(road));
    // Held back until all ground and decks are laid, so that SurfaceAt sees the whole track.
    std::vector<std::pair<Data, Span>> things;
    for (const Data& entry : entries) {
        Params params(entry);
        const float from = track.Pen().x;
        Lookup(Catalogue::Get().sections, params["lay"])(track, params);
        if (params.Has("with")) {
            for (const Data& thing : params["with"].Items()) things.emplace_back(thing, Span{from, track.Pen().x});
        }
        params.FailOnUnknownKeys();
    }
    for (const auto& [thing, section] : things) PutThing(track, thing, section);
    return track.Laid();
}

SubstituteTrack::SubstituteTrack(std::string_view sections) {
    // Doubled braces are fmt's escape for single ones. The added ends satisfy the checks in
    // LayTrack.
    substitute = Data::Parse("substitute track", fmt::format(R"([{{"lay":"start"}},{},{{"lay":"finish"}}])", sections));
}

SubstituteTrack::~SubstituteTrack() { substitute.reset(); }
