/*
 * Builds the settings window with its pages for the main buttons, the languages, the credits and
 * the test menu, and a second window for the attributions. The pages share one window body, and
 * the managers switch between them through the nodes stored here. The main page has to be built
 * before the test menu, which hangs its hidden control on it. The build settings decide whether
 * there are buttons for social pages, and with them how high the window is.
 */
#include "Scenes/Lobby/Frame.h"
#include "Scenes/Shell/Shell.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/System/BuildSettings.h"
#include "Scripts/System/Cheat.h"

using namespace Kit;

namespace {

constexpr Vec2 WideButton{500, 108};

struct Language {
    const char *flag, *name;
};

// A button passes its position in this list to Settings::ChangeLanguage, so the order must match
// the language numbers used there. Each of the LanguageCount places needs an entry: one left out
// would hold null pointers, which the language page would make strings from.
constexpr std::array<Language, LanguageCount> Languages{{{"gb", "English"},
                                                         {"fr", "Français"},
                                                         {"de", "Deutsch"},
                                                         {"it", "Italiano"},
                                                         {"jp", "日本語"},
                                                         {"pl", "Polski"},
                                                         {"pt", "Português"},
                                                         {"ru", "Русский"},
                                                         {"es", "Español"}}};

struct Attribution {
    const char *heading, *names;
};

// The first entry gets the tallest card in AddAttributions, so the longest list belongs there.
constexpr std::array Attributions{
    Attribution{"attributions.libraries",
                "SDL2, SDL2_image, SDL2_ttf, Box2D, OpenAL Soft, libsndfile, SQLite, libcurl, libmicrohttpd, "
                "JSON for Modern C++, GLM, {fmt}, CLI11, Zstandard"},
    Attribution{"attributions.fonts", "Play (Jonas Hecksher), M PLUS 1 (The M+ FONTS Project)"},
    Attribution{"attributions.sound", "TimGM6mb (Tim Brechbill), FluidSynth, abcMIDI, SoX, eSpeak NG"},
    Attribution{"attributions.pictures", "iso-flags, librsvg, libxml2"},
};

/// One of the window's pages, which take turns.
Ref<Node> Page(const Window& window, std::string name) { return Hide(Group(window.body, std::move(name))); }

/// Where the window's close button is: the way back from a page.
Ref<Node> BackButton(Ref<Node> page, Binding action) {
    return IconButton(page, Face::Select, "left", At(Anchor::TopRight, {56, 114}, {92, 92}), std::move(action)).node;
}

// Two columns, filled from left to right and then downwards. With a top of -246, index 3 is in the
// right column of the second row, at (258, -364). The buttons are 500 by 108, which leaves 16
// between columns and 10 between rows.
Place GridCell(int index, float top) {
    return At(Anchor::Top, {index % 2 ? 258 : -258, top - 118 * float(index / 2)}, WideButton);
}

void AddMainPage(const Lobby& lobby, const Window& window) {
    const auto settings = lobby.managers.Get<Settings>();
    const auto menu = lobby.managers.Get<Menu>();
    // The close button is put on this group and not on the window, so it goes away with the main
    // page and leaves its corner to a back button.
    const auto page = settings->setButtons = Group(window.body, "Main");
    IconButton(page, Face::Race, "close", At(Anchor::TopRight, {56, 114}, {92, 92}),
               BIND(menu, Menu::OpenSettings, false));
    Shell::AddVolumeRows(page, Across(Anchor::Top, -6, Shell::VolumeRowsSize.y, 4), lobby.managers,
                         Shell::Where::Lobby);

    // The cell moves on with each button added, so the order of the calls is the order on screen.
    // The four fixed buttons take cells 0 to 3. If only the second social address is set, its
    // button takes cell 4 and leaves no gap.
    int cell = 0;
    const auto add = [&](Face face, std::string_view icon, const char* text, Binding action) {
        IconTextButton(page, face, icon, Text(text), GridCell(cell++, -246), std::move(action)).label->size = 36;
    };
    add(Face::Special, "language", "settings.language", BIND(settings, Settings::OpenLanguage, true));
    add(Face::Neutral, "credits", "settings.credits", BIND(settings, Settings::OpenCredits, true));
    add(Face::Neutral, "info", "settings.attributions", BIND(settings, Settings::OpenAttributions, true));
    add(Face::Race, "exit", "exit.title", BIND(menu, Menu::OpenExitWin, true));
    if (!buildSettings.socialUrls[0].empty()) add(Face::Special, "thumb", "settings.follow", BIND(menu, Menu::OpenFB));
    if (!buildSettings.socialUrls[1].empty())
        add(Face::Special, "chat", "settings.community", BIND(menu, Menu::OpenVK));
}

void AddLanguagePage(const Window& window, Ref<Settings> settings) {
    const auto page = settings->languagePanel = Page(window, "Languages");
    // The back button hangs on the window body, not on the page, so hiding the page does not hide
    // it. It is kept in a field of its own to be switched along with the page.
    settings->closeLanguage = Hide(BackButton(window.body, BIND(settings, Settings::OpenLanguage, false)));
    for (int index = 0; index < LanguageCount; ++index) {
        // Three columns and three rows around the middle: index 0 is at (-342, 150) and index 5 at
        // (342, -4). Nine languages fill the grid, and a tenth would start a fourth row at -312.
        const Vec2 place(float(index % 3 - 1) * 342, float(1 - index / 3) * 154 - 4);
        const auto button =
            BlankButton(page, Face::Neutral, At(place, {330, 142}), BIND(settings, Settings::ChangeLanguage, index));
        const auto border = Art(button.top, {}, At(Anchor::Left, {10, 0}, {102, 78}), Palette::Outline)->node;
        // The border leaves an opening of 96 by 72, and stretching makes flags of other
        // proportions fill it.
        Art(border, std::string("Flags/") + Languages[index].flag, Fill(3))->fit = Image::Fit::Stretch;
        Line(button.top, Languages[index].name, 36, Fill(120, 0, 6, 0));
    }
}

void AddCreditsPage(const Window& window, Ref<Settings> settings) {
    const auto page = settings->creditPanel = Page(window, "Credits");
    settings->closeCredit = Hide(BackButton(window.body, BIND(settings, Settings::OpenCredits, false)));
    // The page reads names 0, 1 and 2, so the build settings must supply at least three.
    const auto& names = buildSettings.creditNames;
    Art(page, "Start/logo", At(Anchor::Top, {0, 0}, {530, 230}));
    Heading(page, Text("credits.madeBy"), 32, Across(Anchor::Top, -240, 42));
    Line(page, names[0], 42, Across(Anchor::Top, -282, 56));
    Heading(page, Text("credits.thanksTo"), 32, Across(Anchor::Top, -360, 42));
    Line(page, names[1] + ", " + names[2], 42, Across(Anchor::Top, -402, 56));
}

// This is a window of its own, 1300 wide, where the settings window has only 1100. It therefore
// gets the layer as its parent and not the settings window's body.
void AddAttributions(Ref<Node> layer, Ref<Settings> settings) {
    const Window window = MakeWindow(layer, "Attributions", Text("settings.attributions"), {1300, 820});
    settings->attributions = window.node;
    CloseButton(window, BIND(settings, Settings::OpenAttributions, false));
    float top = -4;
    for (const Attribution& entry : Attributions) {
        // Comparing addresses picks out the first entry. Its card is 206 high and the others 150,
        // with 8 between them, so the tops are at -4, -218, -376 and -534, and the last card ends
        // at -684. Another entry would need a higher window.
        const float height = &entry == Attributions.data() ? 206 : 150;
        const auto card = Card(window.body, Across(Anchor::Top, top, height, 4));
        Heading(card, Text(entry.heading), 34, Across(Anchor::Top, -14, 46, 28), Anchor::Left);
        Paragraph(card, entry.names, 34, Fill(28, 60, 28, 18), Anchor::Left);
        top -= height + 8;
    }
}

void AddTestMenu(const Lobby& lobby, const Window& window) {
    const auto cheat = lobby.managers.Get<Cheat>();
    const auto menu = lobby.managers.Get<Menu>();
    // This reads the group that AddMainPage stored, so that must have run first. As a child of the
    // group, the hidden control can be held only while the main page is shown.
    cheat->settingButtuns = lobby.managers.Get<Settings>()->setButtons;
    // The hidden control lies over the window's title.
    Holdable(Group(cheat->settingButtuns, "Hidden", At(Anchor::Top, {0, 104}, {400, 90})), BIND(cheat, Cheat::GetCheat),
             BIND(cheat, Cheat::CancelCheat));

    const auto page = cheat->cheatPanel = Page(window, "TestMenu");
    // Here the back button is a child of the page and comes and goes with it, so it needs no
    // field.
    BackButton(page, BIND(cheat, Cheat::CloseCheat));
    cheat->enterCode = Field(page, Text("test.code"), 16, GridCell(0, -4));
    // Confirming the text in the field does the same as the OK button.
    cheat->enterCode->onConfirm = {BIND(cheat, Cheat::OpenCheatMenu)};
    TextButton(page, Face::Buy, "OK", GridCell(1, -4), BIND(cheat, Cheat::OpenCheatMenu));

    const auto buttons = cheat->cheatButtons = Hide(Group(page, "Switches"));
    // The code field and the OK button have cells 0 and 1, so the switches start in the second
    // row, at -122. They sit in a group of their own that stays hidden at first, while the field
    // can already be used.
    int cell = 2;
    const auto add = [&](Face face, std::string_view icon, const char* text, Binding action) {
        IconTextButton(buttons, face, icon, Text(text), GridCell(cell++, -4), std::move(action)).label->size = 32;
    };
    add(Face::Special, "map", "test.levels", BIND(cheat, Cheat::CheatActive, int{Cheat::AllLevels}));
    add(Face::Special, "wheel", "test.cars", BIND(cheat, Cheat::CheatActive, int{Cheat::AllCars}));
    add(Face::Special, "coin", "test.wallet", BIND(cheat, Cheat::CheatActive, int{Cheat::TestWallet}));
    add(Face::Special, "loot", "test.box", BIND(cheat, Cheat::CheatActive, int{Cheat::BoxButton}));
    add(Face::Select, "flag", "test.nextLevel", BIND(menu, Menu::TestRaceDone));
    add(Face::Race, "skull", "test.clear", BIND(menu, Menu::ClearProgress));
}

}  // namespace

void AddSettingsWindow(const Lobby& lobby) {
    const auto menu = lobby.managers.Get<Menu>();
    const auto settings = lobby.managers.Get<Settings>();
    // The two social buttons share one row, so either address is enough to need it. The window
    // then grows from 612 to 730, by the 118 that GridCell puts between rows. This test must agree
    // with the conditions in AddMainPage.
    const bool hasSocialRow = !buildSettings.socialUrls[0].empty() || !buildSettings.socialUrls[1].empty();
    menu->lockButtons = Hide(Cover(lobby.windows, "SettingsLock")->node);
    const Window window =
        MakeWindow(lobby.windows, "SettingsWin", Text("settings.title"), {1100, hasSocialRow ? 730 : 612});
    menu->settingsWin = window.node;
    AddMainPage(lobby, window);
    AddLanguagePage(window, settings);
    AddCreditsPage(window, settings);
    AddTestMenu(lobby, window);
    AddAttributions(lobby.windows, settings);
}
