/*
 * Decodes UTF-8 and judges whether a text has anything to show. `Take` reads one character and
 * shortens the view; `IsShowable` calls it until the view is empty and sorts each result with the
 * range tests.
 */
#include "Engine/Core/Characters.h"

#include <algorithm>
#include <utility>

namespace {

using Range = std::pair<char32_t, char32_t>;

// Both ends of a range belong to it.
bool IsIn(char32_t code, std::initializer_list<Range> ranges) {
    return std::ranges::any_of(ranges, [&](Range range) { return code >= range.first && code <= range.second; });
}

/// What shows nothing and takes room, if any: the spaces, and the fillers that stand for a space.
bool IsBlank(char32_t code) {
    return IsIn(code, {{0x20, 0x20},     {0xa0, 0xa0},     {0xad, 0xad},       {0x34f, 0x34f},     {0x61c, 0x61c},
                       {0x115f, 0x1160}, {0x1680, 0x1680}, {0x17b4, 0x17b5},   {0x180b, 0x180f},   {0x2000, 0x200a},
                       {0x202f, 0x202f}, {0x205f, 0x206f}, {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},
                       {0xffa0, 0xffa0}, {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff}});
}

}  // namespace

char32_t Characters::Take(std::string_view& bytes) {
    // `bytes` must not be empty.
    const auto lead = uint8_t(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Such a byte cannot begin a character: it is a follower, or would start an overlong form or a
    // code beyond 0x10ffff. Only this byte is used up.
    if (lead < 0xc2 || lead > 0xf4) return Invalid;
    const int followers = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // The shift binds first and leaves the lead's payload bits. For e2 82 ac there are two
    // followers: 0xe2 & 0x0f is 2, then 0x82, then 0x20ac.
    char32_t code = lead & 0x3f >> followers;
    for (int count = 0; count < followers; ++count) {
        // The offending byte is left in place, so the next call starts with it.
        if (bytes.empty() || (bytes.front() & 0xc0) != 0x80) return Invalid;
        code = code << 6 | (bytes.front() & 0x3f);
        bytes.remove_prefix(1);
    }
    return code;
}

bool Characters::IsControl(char32_t code) { return code < 0x20 || (code >= 0x7f && code <= 0x9f); }

bool Characters::IsInvisible(char32_t code) {
    return IsControl(code) || IsIn(code, {{0x200b, 0x200f}, {0x2028, 0x202e}, {0xfe00, 0xfe0f}, {0xfeff, 0xfeff}});
}

bool Characters::IsShowable(std::string_view text) {
    bool shows = false;
    while (!text.empty()) {
        const char32_t code = Take(text);
        if (IsControl(code)) return false;
        // The loop goes on after the first visible character, because a control character further
        // on still refuses the text. An empty text shows nothing.
        shows = shows || !(IsInvisible(code) || IsBlank(code));
    }
    return shows;
}
