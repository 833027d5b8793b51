/*
 * Reads JSON through small handles. `Load` and `Parse` keep the parsed documents in static
 * containers, and a `Data` points into one of them, together with its file's name and its path
 * from the root. Indexing gives a handle one step further down with a longer path. The typed
 * readers check the type before they convert, and every mismatch they find goes to `Fail`, which
 * throws with that path.
 */
#include "Engine/Core/Data.h"

#include <fmt/core.h>

#include <charconv>
#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Core/Assets.h"

namespace {

nlohmann::json ParseJson(std::string_view file, std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // The parser's own exception does not know the file, so it is replaced by one that names
        // it.
        throw AssetError(file, error.what());
    }
}

}  // namespace

Data::Data(const nlohmann::json& value, std::string_view file, std::string path)
    : value(&value), file(file), path(std::move(path)) {}

Data Data::Load(std::string_view file) {
    // Each file is read and parsed once. Map entries stay where they are, so earlier handles
    // survive later loads.
    static std::map<std::string, nlohmann::json, std::less<>> parsed;
    auto found = parsed.find(file);
    if (found == parsed.end()) found = parsed.emplace(file, ParseJson(file, Assets::Read(file))).first;
    return {found->second, found->first, ""};
}

Data Data::Parse(std::string_view name, std::string_view text) {
    // A list, because a vector would move earlier documents as it grows and leave their handles
    // dangling. Each call adds a document, even under a name used before.
    static std::list<nlohmann::json> parsed;
    return {parsed.emplace_back(ParseJson(name, text)), name, ""};
}

Data Data::operator[](std::string_view key) const {
    // Starts out with the parent's value, just so that `Fail` can report the full path: key
    // `speed` under `units[2]` reads `units[2].speed`.
    Data member(*value, file, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
    // `contains` is false for anything but an object, so this covers a parent of the wrong type
    // too.
    if (!Has(key)) member.Fail("is missing");
    member.value = &value->at(key);
    return member;
}

Data Data::operator[](int index) const {
    Data item(*value, file, fmt::format("{}[{}]", path, index));
    // A negative index becomes a huge `size_t` and fails here as well.
    if (!value->is_array() || size_t(index) >= value->size()) item.Fail("is missing");
    item.value = &value->at(size_t(index));
    return item;
}

bool Data::Has(std::string_view key) const { return value->contains(key); }

std::vector<std::string> Data::Keys() const {
    if (!value->is_object()) Fail("must be an object");
    std::vector<std::string> keys;
    // The library keeps an object's members sorted by key, so this is not the order in the file.
    for (const auto& member : value->items()) keys.push_back(member.key());
    return keys;
}

std::vector<Data> Data::Items(int count) const {
    if (!value->is_array()) Fail("must be an array");
    // A negative count accepts any length.
    if (count >= 0 && value->size() != size_t(count)) Fail(fmt::format("must have {} entries", count));
    std::vector<Data> items;
    for (int index = 0; index < int(value->size()); ++index) items.push_back((*this)[index]);
    return items;
}

bool Data::Bool() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

int Data::Int() const {
    // A number written as 3.0 is refused, since the parser stores it as floating point. `Float`
    // takes both kinds.
    if (!value->is_number_integer()) Fail("must be a whole number");
    return value->get<int>();
}

float Data::Float() const {
    if (!value->is_number()) Fail("must be a number");
    return value->get<float>();
}

std::string Data::String() const {
    if (!value->is_string()) Fail("must be a text");
    return value->get<std::string>();
}

Vec2 Data::Point() const {
    const auto items = Items(2);
    return {items[0].Float(), items[1].Float()};
}

Colour Data::Tint() const {
    const std::string text = String();
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // The length is tested first, so `text[0]` exists. Parsing must also reach the end: `#ffc2zz`
    // stops at the first z and fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        Fail("must be a colour such as #ffc22e");
    }
    return Colour::Hex(rgb);
}

// The readers rely on this not returning: they convert straight after their check.
void Data::Fail(std::string_view problem) const { throw AssetError(file, fmt::format("\"{}\" {}", path, problem)); }
