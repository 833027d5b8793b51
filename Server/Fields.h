#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// What the server takes in a form's fields.
namespace Fields {

/// In characters.
inline constexpr int LongestName = 20;
inline constexpr int HighestCountry = 999, HighestRating = 1'000'000;

using Form = std::unordered_map<std::string, std::string>;

/// Well-formed UTF-8.
bool IsText(std::string_view text);
/// Well-formed UTF-8, neither empty nor too long, without control characters, and with something in it that shows.
bool IsName(std::string_view text);
/// A decimal number from 0 to `highest`, and nothing else.
std::optional<int> Number(std::string_view text, int highest);
/// The fields of a form-urlencoded body, the first of each name; nothing when an escape is malformed.
std::optional<Form> Read(std::string_view body);

}  // namespace Fields
