#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int LanguageCount = 9;

/// One text in every language. Cheap to copy; the default one is empty in all of them.
class Phrase {
public:
    using Table = std::array<std::string, LanguageCount>;

    Phrase();
    explicit Phrase(const Table& table) : table(&table) {}

    const std::string& operator[](int language) const { return table->at(size_t(language)); }
    /// In the selected locale.
    const std::string& Now() const;
    /// The same, with `number` in place of its "{}".
    std::string With(int number) const;

private:
    const Table* table;
};

/// The entry of the text tables, Assets/Text/*.json: `"key": [nine texts]`. An unknown key is an `AssetError`.
Phrase Text(std::string_view key);

/// The language that labels placed in a scene follow: an index into every `Phrase`.
namespace Locale {

void Select(int language);
int Selected();

}  // namespace Locale
