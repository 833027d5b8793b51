#pragma once

#include <optional>
#include <string>
#include <vector>

/// One player in the championship's table.
struct Standing {
    std::string name;
    int country = 0, rating = 0;

    bool operator==(const Standing&) const = default;
};

/// Reads the server's table, a JSON array of strings in threes, and sorts it with the best first. A player whose score
/// is no whole number is left out, and such a country reads as 0. Nothing when the reply is not such an array.
std::optional<std::vector<Standing>> ReadStandings(const std::string& reply);
