/*
 * Settles the language's number as a scene opens, then has the locale follow it.
 */
#include "Localization/Localization.h"

#include "Engine/Core/Phrase.h"
#include "Engine/Services/Device.h"
#include "Scripts/Game/Stored.h"

namespace {

constexpr std::array<std::string_view, LanguageCount> Codes{"en", "fr", "de", "it", "ja", "pl", "pt", "ru", "es"};

int DeviceLanguage() {
    std::string code = Device::Current().Language();
    if (code == "uk" || code == "be") code = "ru";
    // A language's number is its place in this table: "ja" gives 4, and an unlisted code gives 0,
    // English.
    const auto found = std::ranges::find(Codes, code);
    return found == Codes.end() ? 0 : int(found - Codes.begin());
}

}  // namespace

void Localization::OnCreate() {
    const int chosen = Stored::Language.Get();
    // A negative stored number means that no language was chosen.
    currentLanguage = chosen >= 0 ? chosen : DeviceLanguage();
    ChangeLanguage();
}

void Localization::ChangeLanguage() { Locale::Select(currentLanguage); }
