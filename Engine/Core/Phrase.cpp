/*
 * Merges the text tables into one map at the first lookup and hands out phrases that point into
 * it. The map stays unchanged after that, which keeps those pointers valid. The selected language
 * is read at each `Now`, so a switch also reaches phrases handed out before.
 */
#include "Engine/Core/Phrase.h"

#include <fmt/core.h>

#include <map>

#include "Engine/Core/Assets.h"
#include "Engine/Core/Data.h"
#include "Engine/Core/LaunchScoped.h"

namespace {

int& selected = LaunchScoped(0);

auto LoadTables() {
    std::map<std::string, Phrase::Table, std::less<>> tables;
    for (const std::string& file : Assets::List("Text", ".json")) {
        const Data entries = Data::Load(file);
        for (const std::string& key : entries.Keys()) {
            if (tables.contains(key)) entries[key].Fail("is in another table too");
            // `Items` fails unless there are exactly `LanguageCount` texts, so the copy cannot run
            // past the table.
            std::ranges::transform(entries[key].Items(LanguageCount), tables[key].begin(),
                                   [](const Data& text) { return text.String(); });
        }
    }
    return tables;
}

}  // namespace

Phrase::Phrase() {
    // Static, because the phrase keeps only a pointer to it.
    static const Table empty;
    table = &empty;
}

const std::string& Phrase::Now() const { return (*this)[selected]; }

std::string Phrase::With(int number) const { return fmt::format(fmt::runtime(Now()), number); }

Phrase Text(std::string_view key) {
    static const auto tables = LoadTables();
    const auto found = tables.find(key);
    if (found == tables.end()) throw AssetError("Text/*.json", fmt::format("\"{}\" is missing", key));
    return Phrase(found->second);
}

void Locale::Select(int language) { selected = language; }

int Locale::Selected() { return selected; }
