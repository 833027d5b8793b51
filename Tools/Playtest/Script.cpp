/*
 * Each script line becomes one Command, whose first word picks a handler from a table. The handler
 * then reads its arguments in order from the same word stream and adds what it found to the JSON
 * answer. Anything wrong is thrown, and becomes an answer with "ok" false, so the lines after it
 * still run; only an AssetError ends the script. Nothing but the Driver is carried from one line
 * to the next.
 */
#include "Tools/Playtest/Script.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Core/Assets.h"
#include "Engine/Storage/Store.h"
#include "Tools/Playtest/RaceRun.h"
#include "Tools/Playtest/Sight.h"

using Json = nlohmann::ordered_json;

namespace {

/// One command being carried out.
class Command {
public:
    Driver& driver;
    // A handler only adds fields to this. When it throws, Answer drops the object and builds a
    // failed one instead.
    Json answer{{"ok", true}};

    Command(Driver& driver, const std::string& line) : driver(driver), words(line) {}

    std::string Word() {
        std::string word;
        if (!(words >> word)) throw CommandError("an argument is missing");
        return word;
    }
    /// A control's name may be followed by a pick such as "#2".
    std::string Control() {
        // The reader stops at blanks, so "Menu::LoadGame #2" arrives as two words and is joined to
        // "Menu::LoadGame#2", the form that Sight looks up. A following word without '#' stays
        // unread for the next argument.
        const std::string name = Word();
        return (words >> std::ws).peek() == '#' ? name + Word() : name;
    }
    double Number() {
        double number = 0;
        if (!(words >> number)) throw CommandError("a number is missing");
        return number;
    }
    // A negative duration becomes 0, and a huge one is cut to 1e7.
    float Seconds() { return float(std::clamp(Number(), 0.0, 1e7)); }
    // The braces matter: they fix the order of evaluation from left to right, so x is read before
    // y. Parentheses would leave the order open.
    Vec2 Point() { return Vec2{Number(), Number()}; }
    bool HasMore() { return !(words >> std::ws).eof(); }
    bool IsOn() { return Choose(std::map<std::string, bool>{{"on", true}, {"off", false}}); }
    std::string Rest() {
        std::string rest;
        // Drops the one separator after the last word read. Further blanks belong to the text and
        // are kept.
        words.ignore();
        std::getline(words, rest);
        return rest;
    }
    template <class T>
    T Choose(const std::map<std::string, T>& choices) {
        const std::string word = Word();
        if (!choices.contains(word)) throw CommandError("unknown word: " + word);
        return choices.at(word);
    }
    void NeedGame() const {
        if (!driver.IsRunning()) throw CommandError("the game is not running");
    }

private:
    std::istringstream words;
};

// The value is JSON, so text needs quotes: 12 is stored as an integer, 1.5 as a float and "Accept"
// as a string. It is parsed before the profile is opened, so malformed JSON changes nothing.
void Set(Command& command) {
    if (command.driver.IsRunning()) throw CommandError("the game is running");
    const std::string key = command.Word();
    const Json value = Json::parse(command.Rest());
    command.driver.profile.Open([&] {
        // Integers also count as numbers in this library, so this test has to come before the one
        // for floats.
        if (value.is_number_integer()) return Store::SetInt(key, value.get<int64_t>());
        if (value.is_number()) return Store::SetFloat(key, value.get<float>());
        if (!value.is_string()) throw CommandError("an entry is an integer, a float or a string");
        Store::SetString(key, value.get<std::string>());
    });
}

Json ReadEntry(Command& command) {
    const std::string key = command.Word();
    std::optional<Store::Value> entry;
    const auto read = [&] { entry = Store::Find(key); };
    // A running game has its store open already; otherwise the profile is opened just for this
    // read.
    command.driver.IsRunning() ? read() : command.driver.profile.Open(read);
    // A missing entry gives null, so "expect KEY null" checks that there is none.
    return entry ? std::visit([](const auto& value) { return Json(value); }, *entry) : Json();
}

void Expect(Command& command) {
    const Json value = ReadEntry(command);
    // ReadEntry has taken the key, which leaves just the expected value to parse. Numbers compare
    // by value, so 2 equals 2.0.
    if (value != Json::parse(command.Rest())) throw CommandError("the entry is " + value.dump());
}

void See(Command& command) {
    command.NeedGame();
    const std::string wanted = command.Rest();
    const auto holdsIt = [&](const std::string& text) { return text.find(wanted) != std::string::npos; };
    // Looks once, without waiting, for a part of a single label's text. Upper and lower case
    // differ.
    if (std::ranges::none_of(VisibleTexts(), holdsIt)) throw CommandError("no visible text holds: " + wanted);
}

void Absent(Command& command) {
    command.NeedGame();
    const std::string control = command.Control();
    if (IsReachable(control)) throw CommandError(control + " is reachable");
}

void Await(Command& command) {
    const std::string control = command.Control();
    command.HasMore() ? command.driver.Await(control, command.Seconds()) : command.driver.Await(control);
}

void Drag(Command& command) {
    // Takes four coordinates, start before end, and then the duration.
    const Vec2 from = command.Point(), to = command.Point();
    command.driver.Drag(from, to, command.Seconds());
}

void State(Command& command) {
    command.NeedGame();
    command.answer["scene"] = SceneKind();
    command.answer["texts"] = VisibleTexts();
    command.answer["controls"] = ReachableControls();
    command.answer["urls"] = command.driver.device.openedUrls;
    if (IsInRace()) command.answer["race"] = RaceState();
}

void ChoosePilot(Command& command) {
    const std::map<std::string, std::optional<Skill>> skills{{"off", {}}, {"gas", Skill::Gas}, {"good", Skill::Good}};
    // Read before the pilot is dismissed, so an unknown word leaves the current one at work. "off"
    // gives an empty skill and hires nobody.
    const auto skill = command.Choose(skills);
    command.driver.pilot = {};
    if (skill) Hire(command.driver, *skill);
}

const std::map<std::string, Key> Keys{{"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
                                      {"A", Key::A},           {"S", Key::S},         {"Q", Key::Q}};

// Lambdas without captures turn into plain function pointers, so they can stand beside the named
// handlers. "clock" moves the time by an amount instead of setting it.
const std::map<std::string, void (*)(Command&)> Commands{
    {"set", Set},
    {"get", [](Command& it) { it.answer["value"] = ReadEntry(it); }},
    {"launch", [](Command& it) { it.driver.Launch(); }},
    {"quit", [](Command& it) { it.driver.Quit(); }},
    {"kill", [](Command& it) { it.driver.Kill(); }},
    {"wait", [](Command& it) { it.driver.Wait(it.Seconds()); }},
    {"await", Await},
    {"tap", [](Command& it) { it.driver.Tap(it.Control()); }},
    {"press", [](Command& it) { it.driver.Press(it.Control()); }},
    {"release", [](Command& it) { it.driver.Release(it.Control()); }},
    {"drag", Drag},
    {"key", [](Command& it) { it.driver.HitKey(it.Choose(Keys)); }},
    {"type", [](Command& it) { it.driver.Type(it.Rest()); }},
    {"online", [](Command& it) { it.driver.device.isOnline = it.IsOn(); }},
    {"focus", [](Command& it) { it.driver.SetFocus(it.IsOn()); }},
    {"videos", [](Command& it) { it.driver.device.hasVideos = it.IsOn(); }},
    {"clock", [](Command& it) { it.driver.device.utcSeconds += it.Number(); }},
    {"pilot", ChoosePilot},
    {"state", State},
    {"shot", [](Command& it) { it.driver.Shot(it.Rest()); }},
    {"expect", Expect},
    {"see", See},
    {"absent", Absent},
};

Json Answer(Driver& driver, const std::string& line) {
    try {
        Command command(driver, line);
        command.Choose(Commands)(command);
        // Reached only if neither the lookup nor the handler threw.
        return command.answer;
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", line + ": " + error.what()}};
    }
}

}  // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allSucceeded = true;
    // Skipping white space first drops indentation and blank lines, which therefore get no answer;
    // nor do lines that start with '#'.
    for (std::string line; std::getline(commands >> std::ws, line);) {
        if (line.starts_with('#')) continue;
        const Json answer = Answer(driver, line);
        allSucceeded &= answer["ok"].get<bool>();
        // Text that is not valid UTF-8 is written with replacement characters, where the default
        // would throw. The flush lets a program that sends commands one by one read each answer
        // before it goes on.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}
