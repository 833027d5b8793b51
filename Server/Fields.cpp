#include "Server/Fields.h"

#include <array>
#include <bit>
#include <charconv>

namespace {

/// Takes the first character off the text; nothing when that is not well-formed UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 5> LeastByLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t ones = std::countl_one(lead), length = ones == 0 ? 1 : ones;
    if (ones == 1 || ones > 4 || length > text.size()) return {};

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

}  // namespace

bool Fields::IsName(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) {
        const auto code = TakeCharacter(text);
        if (!code || *code < ' ' || *code == 0x7f) return false;
    }
    return length >= 1 && length <= LongestName;
}

std::optional<int> Fields::Number(std::string_view text, int highest) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number > unsigned(highest)) return {};
    return int(number);
}
