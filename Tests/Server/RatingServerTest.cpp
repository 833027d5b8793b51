/*
 * Drives the rating server over HTTP and checks its answers together with the rows left in the
 * table. Two tests serve the fixture's table from within the test process, so they can read it
 * directly; one asks the table alone, and one serves a table whose path cannot be opened. The last
 * runs the server as a separate program, kills it under load and starts it again on the same file.
 */
#include "Server/RatingServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "Tests/Support/ServerProcess.h"
#include "Tests/Support/TemporaryFolder.h"

using Strings = std::vector<std::string>;
using testing::ElementsAre;

namespace {

constexpr const char* FormType = "application/x-www-form-urlencoded";

/// 0 when there was no answer.
int StatusOf(const std::string& url, const std::string& script, const std::string& body) {
    const auto result = httplib::Client(url).Post(script, body, FormType);
    return result ? result->status : 0;
}

// The list is one flat array of strings, three to a player: name, country, rating.
Strings Listed(const std::string& json) { return nlohmann::json::parse(json); }

class RatingServerTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the table goes before the folder that holds its
    // file is deleted.
    TemporaryFolder folder;
    std::string file = folder.path / "table.db";
    RatingTable table{file};
};

}  // namespace

TEST_F(RatingServerTest, RefusesBadRequestsAndChangesNothing) {
    const RatingServer server(table, {});
    ASSERT_EQ(StatusOf(server.Url(), "/create.php", "Name=Ann&Country=7"), 200);
    ASSERT_EQ(StatusOf(server.Url(), "/save_rating.php", "Name=Ann&Rating=50"), 200);

    const auto expectRefused = [&](const char* script, const std::string& body) {
        // Integer division accepts 400 to 499, while 0 for no answer and 500 both fail.
        EXPECT_EQ(StatusOf(server.Url(), script, body) / 100, 4) << script << " " << body.substr(0, 60);
    };
    // Empty, too long; cut short, over-long, a surrogate, beyond Unicode, a stray byte; control characters of both
    // sets; nothing that shows: spaces, a zero-width space, an ideographic space, a byte-order mark, a tag.
    for (const std::string name : {"", "123456789012345678901", "%D0", "%C0%AF", "%ED%A0%80", "%F4%90%80%80", "a%80",
                                   "a%0Ab", "Ann%00", "Ann%7F", "Ann%C2%85", "%C2%9B31m", "%20", "+++", "%E2%80%8B",
                                   "%20%E3%80%80%EF%BB%BF", "%F3%A0%80%A0%C2%A0"}) {
        expectRefused("/create.php", "Name=" + name + "&Country=1");
    }
    for (const std::string number : {"", "x", "-1", "1.5", "1e3", "%201", "1000001", "99999999999999999999"}) {
        expectRefused("/create.php", "Name=Bob&Country=" + number);
        expectRefused("/save_rating.php", "Name=Ann&Rating=" + number);
    }
    expectRefused("/save_rating.php", "Name=Bob&Rating=1");
    // Decoded, the name is x' OR '1'='1. Pasted into an SQL condition it would match every row and
    // turn Ann's 50 into 1, which the last check would show.
    expectRefused("/save_rating.php", "Name=x'%20OR%20'1'%3D'1&Rating=1");
    expectRefused("/create.php", "Name=Bob&Country=1&Padding=" + std::string(100'000, 'x'));
    // httplib reads route patterns as regular expressions, in which an unescaped dot would match
    // this X too.
    expectRefused("/createXphp", "Name=Bob&Country=1");

    httplib::Client packer(server.Url());
    packer.set_compress(true);
    const auto packed = packer.Post("/create.php", "Name=Bob&Country=1", FormType);
    EXPECT_EQ(packed ? packed->status : 0, 411);

    EXPECT_THAT(Listed(*table.Best()), ElementsAre("Ann", "7", "50"));
}

TEST_F(RatingServerTest, AnswersOnceHoweverManyRangesAreAskedFor) {
    const RatingServer server(table, {});
    const auto reply =
        httplib::Client(server.Url()).Post("/load_rating.php", {{"Range", "bytes=0-,0-,0-"}}, "Name=", FormType);
    EXPECT_EQ(reply ? reply->body : "", "[]");
}

TEST_F(RatingServerTest, ListsTheBestFiveHundredAsTheyRiseAndFall) {
    // One player more than the list holds: names 0 to 500, where player n has rating 1000 - n. The
    // last is left out, so place 500 goes to 499.
    for (int player = 0; player <= RatingTable::ListedPlayers; ++player) {
        table.Create(std::to_string(player), 1);
        table.SaveRating(std::to_string(player), 1000 - player);
    }
    const auto nameAt = [&](size_t place) { return Listed(*table.Best()).at(3 * (place - 1)); };
    EXPECT_EQ(Listed(*table.Best()).size(), 1500);
    EXPECT_EQ(nameAt(500), "499");

    table.SaveRating("0", 5);
    EXPECT_EQ(nameAt(1), "1");
    EXPECT_EQ(nameAt(500), "500");
    // Of two equals the senior one comes first.
    table.SaveRating("0", 500);
    EXPECT_EQ(nameAt(500), "0");
    EXPECT_FALSE(table.Create("0", 2));
}

TEST_F(RatingServerTest, ATableThatCannotBeOpenedIsAnErrorAndNotASuccess) {
    RatingTable missing(folder.path / "no-such-folder/table.db");
    const RatingServer server(missing, {});
    EXPECT_EQ(StatusOf(server.Url(), "/create.php", "Name=Ann&Country=7"), 500);
}

TEST_F(RatingServerTest, LosesNoAcknowledgedWriteToAKill) {
    constexpr int Writers = 4;
    std::array<std::atomic<int>, Writers> acknowledged{};
    {
        ServerProcess server("--db " + file);
        // Declared after the server, so the threads are joined first and the counts are final once
        // the block ends.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < Writers; ++writer) {
            writers.emplace_back([&, writer] {
                const std::string name = "Name=" + std::to_string(writer);
                StatusOf(server.url, "/create.php", name + "&Country=1");
                const auto post = [&](int rating) {
                    return StatusOf(server.url, "/save_rating.php", name + "&Rating=" + std::to_string(rating));
                };
                while (post(acknowledged[writer] + 1) == 200) ++acknowledged[writer];
            });
        }
        // Writing to a connection that the killed server has closed raises SIGPIPE, which would
        // end the whole test program.
        std::signal(SIGPIPE, SIG_IGN);
        for (int wait = 0; wait < 3000 && acknowledged[0] < 300; ++wait) usleep(10'000);
        server.Stop(SIGKILL);
    }

    ServerProcess again("--db " + file);
    const Strings listed = Listed(httplib::Client(again.url).Post("/load_rating.php", "Name=", FormType)->body);
    ASSERT_EQ(listed.size(), 3 * Writers);
    for (size_t first = 0; first < listed.size(); first += 3) {
        // A write may be stored without its answer arriving, so the rating may exceed the count
        // but not fall short of it. The player's name is its writer's index.
        EXPECT_GE(std::stoi(listed[first + 2]), std::max(1, acknowledged[std::stoi(listed[first])].load()));
    }
    EXPECT_EQ(again.Stop(SIGTERM), 0);
}
