/*
 * Feeds a script to the playtest driver and compares the complete text of its answers.
 */
#include "Tools/Playtest/Script.h"

#include <sstream>

#include "Tests/Support/GameTest.h"

namespace {

TEST_F(GameTest, AScriptAnswersEachCommandWithOneLineAndGoesOnAfterAFailure) {
    std::istringstream commands(R"(# a comment
set Money 5000000000
set Sound 0.5
set PlayerName "Я \"x\""
get Money
get Sound
get PlayerName
get Gems

tap Menu::LoadGame
launch
set Money 1
await Menu::Nothing 0.1
fly
kill
)");
    std::ostringstream answers;
    EXPECT_FALSE(RunScript(game, commands, answers));
    // Thirteen commands give thirteen answers; the comment and the empty line give none. Failures
    // do not stop the script, but they make RunScript return false even though the final kill
    // succeeds.
    EXPECT_EQ(answers.str(), R"({"ok":true}
{"ok":true}
{"ok":true}
{"ok":true,"value":5000000000}
{"ok":true,"value":0.5}
{"ok":true,"value":"Я \"x\""}
{"ok":true,"value":null}
{"ok":false,"error":"tap Menu::LoadGame: the game is not running"}
{"ok":true}
{"ok":false,"error":"set Money 1: the game is running"}
{"ok":false,"error":"await Menu::Nothing 0.1: Menu::Nothing did not come in reach"}
{"ok":false,"error":"fly: unknown word: fly"}
{"ok":true}
)");
}

}  // namespace
