/*
 * Turns the records into JSON text and back. `FormOf` ties each record type to its stored entry
 * and its list of arrays, and both `Write` and `Read` walk that list, so the two cannot disagree
 * about names or order. `Read` fills a fresh record and hands it over only when all of the text
 * was acceptable. Text of the wrong shape is moved to another entry, while a number out of range
 * costs only that one element.
 */
#include "Scripts/Game/Records.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Scripts/Game/Stored.h"

namespace Record {
namespace {

/// One array of a record. An element outside 0 to `highest` reads as it does in an empty record.
template <class T, class Array>
struct Member {
    const char* name;
    Array T::*array;
    // Inclusive, and applied to numbers only; a flag is checked for its type alone.
    double highest = 1;
};

template <class T, class Array>
Member(const char*, Array T::*, double = 1) -> Member<T, Array>;

template <class... Members>
struct Form {
    // Held by reference, so the entry must outlive the form.
    const StringEntry& entry;
    std::tuple<Members...> members;

    explicit Form(const StringEntry& entry, Members... members) : entry(entry), members(members...) {}
};

// The argument only selects the overload; its contents are not used. A stored `upSpeed` of 701 is
// over the limit and reads as 0, while the other cars keep their values.
auto FormOf(const SaveData&) {
    // The fractions are sums of float steps, so their limits leave a little room.
    return Form(Stored::Data, Member{"upSpeed", &SaveData::upSpeed, 700}, Member{"upSusp", &SaveData::upSusp, 3.01},
                Member{"upTire", &SaveData::upTire, 0.41}, Member{"upBoost", &SaveData::upBoost, 0.31},
                Member{"upTank", &SaveData::upTank, 8}, Member{"upRecovery", &SaveData::upRecovery, 3},
                Member{"upDefence", &SaveData::upDefence, 2}, Member{"upWeapon", &SaveData::upWeapon, 21});
}
auto FormOf(const SaveStage&) { return Form(Stored::DataStage, Member{"road", &SaveStage::road}); }
auto FormOf(const SaveAchievs&) {
    // With a limit of 0, `achKey` reads as all zeros whatever was stored.
    return Form(Stored::DataAchievs, Member{"achKey", &SaveAchievs::achKey, 0},
                Member{"achVal", &SaveAchievs::achVal, 3});
}
// `EmptySlot` is 99 and thus over the limit, but the skipped element keeps the 99 of a fresh
// record, so an empty slot still reads as empty.
auto FormOf(const SaveTasks&) { return Form(Stored::DataTasks, Member{"taskKey", &SaveTasks::taskKey, 5}); }
auto FormOf(const SaveColor&) { return Form(Stored::DataColors, Member{"colorKey", &SaveColor::colorKey}); }
auto FormOf(const SaveDetails&) {
    return Form(Stored::DataDetails, Member{"mods", &SaveDetails::mods},
                Member{"bilds", &SaveDetails::bilds, PartCount});
}
auto FormOf(const SaveModProgress&) {
    return Form(Stored::DataModProgress, Member{"lvl", &SaveModProgress::lvl, 9},
                Member{"prog", &SaveModProgress::prog, IntEntry::Largest});
}

template <class Element, size_t Length>
std::string MemberText(const char* name, const std::array<Element, Length>& array) {
    // The `#` keeps the decimal point in a whole float. Flags come out as true and false, the JSON
    // booleans that `ReadMember` asks for.
    constexpr auto pattern = std::is_floating_point_v<Element> ? "\"{}\":[{:#}]" : "\"{}\":[{}]";
    return fmt::format(pattern, name, fmt::join(array, ","));
}

/// False when the member is there but is no array of such elements. A short one leaves the rest of `array` alone.
template <class Element, size_t Length>
bool ReadMember(const nlohmann::json& object, const char* name, std::array<Element, Length>& array, double highest) {
    const auto member = object.find(name);
    // A missing member is no damage: its array keeps the values of an empty record.
    if (member == object.end()) return true;
    if (!member->is_array()) return false;
    // Stored elements beyond the array's length are ignored.
    for (size_t index = 0; index < std::min(Length, member->size()); ++index) {
        const nlohmann::json& element = (*member)[index];
        if constexpr (std::is_same_v<Element, bool>) {
            if (!element.is_boolean()) return false;
            array[index] = element.get<bool>();
        } else {
            // An int array rejects 3.0 and with it the whole record, while a float array accepts a
            // plain 3.
            if (std::is_integral_v<Element> ? !element.is_number_integer() : !element.is_number()) return false;
            const auto value = element.get<double>();
            // Compared as a double before the conversion, so a number too large for an int is
            // skipped and never converted.
            if (value >= 0 && value <= highest) array[index] = Element(value);
        }
    }
    return true;
}

/// Keeps the text, which the next save would overwrite, for whoever may want to rescue it.
void SetAside(const StringEntry& entry) {
    const StringEntry kept(entry.Key() + "Damaged");
    // The copy is made before the entry is deleted, and one save covers both. A second damaged
    // text of the same record replaces the first one kept.
    kept.Set(entry.Get());
    entry.Delete();
    Store::Save();
    Log::Line(fmt::format("The record {} cannot be read; its text is kept as {}", entry.Key(), kept.Key()));
}

}  // namespace

template <class T>
void Write(const T& record) {
    const auto form = FormOf(record);
    const auto texts = std::apply(
        [&](auto... members) { return std::array{MemberText(members.name, record.*members.array)...}; }, form.members);
    // The doubled braces are literal ones, giving text such as {"lvl":[0,2],"prog":[5,0]} with the
    // arrays at full length.
    form.entry.Set(fmt::format("{{{}}}", fmt::join(texts, ",")));
    Store::Save();
}

template <class T>
bool Read(T& record) {
    const auto form = FormOf(record);
    const std::string text = form.entry.Get();
    // An empty entry means that nothing is stored, so there is nothing to set aside.
    if (text.empty()) return false;

    // Without exceptions, malformed text yields a discarded value, which is no object and so fails
    // the check below.
    const auto object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    T parsed;
    const auto readAll = [&](auto... members) {
        // Stops at the first member that fails, when `parsed` may be half filled; this is why
        // `record` is not read into directly.
        return (ReadMember(object, members.name, parsed.*members.array, members.highest) && ...);
    };
    // The object test must come first: in a bare number or an array, `find` meets no member, and
    // `ReadMember` would count each one as read.
    if (!object.is_object() || !std::apply(readAll, form.members)) {
        SetAside(form.entry);
        return false;
    }
    record = parsed;
    return true;
}

// The templates are defined in this source file, so a new record type needs a line here as well as
// a `FormOf`, or its callers will not link.
#define RECORD(T)                  \
    template void Write(const T&); \
    template bool Read(T&)
RECORD(SaveData);
RECORD(SaveStage);
RECORD(SaveAchievs);
RECORD(SaveTasks);
RECORD(SaveColor);
RECORD(SaveDetails);
RECORD(SaveModProgress);

}  // namespace Record
