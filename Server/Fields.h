#pragma once

#include <optional>
#include <string_view>

/// What the server takes in a form's fields.
namespace Fields {

/// In characters.
inline constexpr int LongestName = 20;
inline constexpr int HighestCountry = 999, HighestRating = 1'000'000;

/// Well-formed UTF-8, neither empty nor too long, without control characters.
bool IsName(std::string_view text);
/// A decimal number from 0 to `highest`, and nothing else.
std::optional<int> Number(std::string_view text, int highest);

}  // namespace Fields
