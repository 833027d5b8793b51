#pragma once

#include <string_view>
#include <vector>

/// A part of the tour that has a profile of its own.
struct TourLeg {
    /// The level that a seasoned player has reached; -1 is a new player.
    int level;
    /// Script commands, ended by ';' or a new line, and three more: "go CONTROL" awaits and taps it, "look NAME"
    /// waits a second and takes the picture, and "snap NAME" takes it at once.
    std::string_view steps;
    /// Sections to be raced in place of the level's own.
    std::string_view track = {};
};

const std::vector<TourLeg>& TourRoute();
