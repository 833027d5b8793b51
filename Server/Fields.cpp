/*
 * Checks and decodes the text that clients send: UTF-8, names, numbers and form bodies. IsText and
 * IsName take one character after another off the front until the text is empty or proves
 * malformed. Read splits a body into fields and unescapes them, but leaves their UTF-8 to be
 * checked by IsName. Bad input comes back as false or an empty optional.
 */
#include "Server/Fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace {

/// Takes the first character off the text; nothing when that is not well-formed UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // The lowest code that needs each length. It refuses overlong forms: C0 AF decodes to 0x2f,
    // which is below 0x80 and belongs in one byte.
    constexpr std::array<char32_t, 5> LeastByLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t ones = std::countl_one(lead), length = ones == 0 ? 1 : ones;
    // One leading 1 bit marks a continuation byte, which cannot begin a character, and UTF-8 has
    // no sequence longer than four bytes.
    if (ones == 1 || ones > 4 || length > text.size()) return {};

    // The mask drops the length bits of the lead. For C3 A9 that leaves 3, and 3 << 6 | 0x29 gives
    // 0xe9.
    char32_t code = lead & (0x7f >> ones);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return {};
        code = code << 6 | (next & 0x3f);
    }
    text.remove_prefix(length);
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < LeastByLength[length] || code > 0x10ffff || isSurrogate) return {};
    return code;
}

/// Both sets of control characters, and delete.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7f && code <= 0x9f); }

/// Spaces, and the marks that only steer how other characters are shown: a name of these alone shows as nothing.
bool IsBlank(char32_t code) {
    constexpr std::pair<char32_t, char32_t> Ranges[]{
        {0x20, 0x20},     {0xa0, 0xa0},       {0xad, 0xad},       {0x34f, 0x34f},    {0x61c, 0x61c},   {0x115f, 0x1160},
        {0x1680, 0x1680}, {0x17b4, 0x17b5},   {0x180b, 0x180f},   {0x2000, 0x200f},  {0x2028, 0x202f}, {0x205f, 0x206f},
        {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xfe00, 0xfe0f},  {0xfeff, 0xfeff}, {0xffa0, 0xffa0},
        {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff}};
    return std::ranges::any_of(Ranges, [&](auto range) { return code >= range.first && code <= range.second; });
}

/// Undoes the escapes of one name or value: "+" is a space and "%XX" a byte.
std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        unsigned byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must be there and be used up: "%41" gives "A", while "%4" at the end and
        // "%4G" are refused.
        if (at + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return {};
        plain += char(byte);
        at += 2;
    }
    return plain;
}

}  // namespace

bool Fields::IsText(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCharacter(text)) return false;
    }
    return true;
}

bool Fields::IsName(std::string_view text) {
    int length = 0;
    bool shows = false;
    for (; !text.empty(); ++length) {
        const auto code = TakeCharacter(text);
        if (!code || IsControl(*code)) return false;
        shows = shows || !IsBlank(*code);
    }
    // Counts characters and not bytes, so 20 Cyrillic letters pass with their 40 bytes.
    return shows && length <= LongestName;
}

std::optional<int> Fields::Number(std::string_view text, int highest) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text, a sign and overflow all give an error, and the end test refuses "12a". `highest`
    // must not be negative, or the cast would make it huge.
    if (error != std::errc() || end != text.data() + text.size() || number > unsigned(highest)) return {};
    return int(number);
}

std::optional<Fields::Form> Fields::Read(std::string_view body) {
    Form form;
    while (!body.empty()) {
        // In "Name=Ann&Country=7" end is 8 and equals is 4, so the value is the 3 characters from
        // 5. A field without "=" has equals at its end, and gets an empty value.
        const size_t end = std::min(body.find('&'), body.size()), equals = std::min(body.find('='), end);
        const auto name = Unescape(body.substr(0, equals));
        const auto value = Unescape(body.substr(std::min(equals + 1, end), end - std::min(equals + 1, end)));
        if (!name || !value) return {};
        form.emplace(*name, *value);
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return form;
}
