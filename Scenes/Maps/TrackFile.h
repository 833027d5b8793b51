#pragma once

#include "Engine/Core/Data.h"
#include "Scenes/Maps/Track.h"

/// The list of sections of a level, 0 to 34: Assets/Tracks/NN-name.json, whose numbers count from 1.
Data TrackFile(int level);

/// Lays the sections in their order, then puts their things. A mistake is an `AssetError` that names file and key.
Track LayTrack(const Data& sections, int map, std::shared_ptr<PhysicsMaterial> road = {});

/// While it lives, every level is raced on these sections instead of its file's.
class SubstituteTrack {
public:
    /// What would stand between a file's "start" and its "finish": `{"lay": "flat"}, {"lay": "gap", "width": 8}`.
    explicit SubstituteTrack(std::string_view sections);
    SubstituteTrack(const SubstituteTrack&) = delete;
    ~SubstituteTrack();
};
