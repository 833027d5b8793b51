/*
 * Reads typed values from one entry and fails on that key's own entry when a value is out of
 * range. Each lookup goes through Asked, so FailOnUnknownKeys belongs after the last of them.
 */
#include "Scenes/Maps/Params.h"

#include <fmt/format.h>

float Params::Size(std::string_view key, float absent) {
    const float size = Float(key, absent);
    if (size <= 0) entry[key].Fail("must be above 0");
    return size;
}

int Params::Count(std::string_view key, int absent, int most) {
    const int count = Int(key, absent);
    if (count < 1 || count > most) entry[key].Fail(fmt::format("must be from 1 to {}", most));
    return count;
}

// Has notes the key even when it is absent, so the unknown-key message can still offer it.
int Params::Choice(std::string_view key, const std::vector<std::string_view>& names) {
    if (!Has(key)) return 0;
    const auto found = std::ranges::find(names, entry[key].String());
    if (found == names.end()) entry[key].Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

void Params::FailOnUnknownKeys() const {
    for (const std::string& key : entry.Keys()) {
        if (!asked.contains(key)) entry[key].Fail(fmt::format("is not one of {}", fmt::join(asked, ", ")));
    }
}

const Data& Params::Asked(std::string_view key) {
    asked.emplace(key);
    return entry;
}
