/*
 * Turns the rating server's reply into a sorted list, checking the shape of the whole first and
 * then the numbers of each player.
 */
#include "Scripts/Menu/Championship/Standings.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace {

std::optional<int> WholeNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12a" parses as 12 but stops before the end, while an empty or
    // overflowing text reports an error.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

/// Laying out a name of a megabyte would stall the game, and no cell shows more than this.
std::string Shortened(const std::string& name) {
    constexpr size_t MostBytes = 128;
    // Stepping back over UTF-8 continuation bytes keeps the cut from splitting a character. For a
    // short name the byte at end is the terminating zero, which stops the loop at once.
    size_t end = std::min(name.size(), MostBytes);
    while ((name[end] & 0xc0) == 0x80) --end;
    return name.substr(0, end);
}

}  // namespace

std::optional<std::vector<Standing>> ReadStandings(const std::string& reply) {
    const auto strings = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    if (!strings.is_array() || !std::ranges::all_of(strings, &nlohmann::json::is_string)) return {};

    std::vector<Standing> standings;
    // Leftover strings are dropped: 7 strings make two players.
    for (size_t first = 0; first + 3 <= strings.size(); first += 3) {
        if (const auto rating = WholeNumber(strings[first + 2])) {
            standings.push_back({Shortened(strings[first]), WholeNumber(strings[first + 1]).value_or(0), *rating});
        }
    }
    // Stable, so players with equal ratings keep the server's order.
    std::ranges::stable_sort(standings, std::greater(), &Standing::rating);
    return standings;
}
