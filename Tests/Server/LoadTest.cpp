#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <future>
#include <random>

#include "Server/RatingTable.h"
#include "Tests/Support/ServerProcess.h"
#include "Tests/Support/TemporaryFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Players = 100'000, HighestRating = 50'000, Clients = 8, RunSeconds = 3;

void FillTable(const std::string& file) {
    RatingTable(file).Open();
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    const std::string fill = "WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(Players) + ") INSERT INTO players SELECT i, 'Driver' || i, i % 200, " +
                             "abs(random()) % " + std::to_string(HighestRating) + " FROM n";
    EXPECT_EQ(sqlite3_exec(connection, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
}

/// Posts a new score and loads the table, over and over, as games do; returns each request's milliseconds.
std::vector<double> Play(const std::string& url, int seed) {
    std::minstd_rand random(seed);
    std::vector<double> times;
    for (const auto end = Clock::now() + std::chrono::seconds(RunSeconds); Clock::now() < end;) {
        const httplib::Params form{{"Name", "Driver" + std::to_string(random() % Players + 1)},
                                   {"Rating", std::to_string(random() % HighestRating)}};
        const auto start = Clock::now();
        const auto result = httplib::Client(url).Post(times.size() % 2 ? "/load_rating.php" : "/save_rating.php", form);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        EXPECT_TRUE(result && result->status == 200);
    }
    return times;
}

}  // namespace

// A measurement, which wants a quiet machine: see Docs/Server.md.
TEST(RatingServerLoad, DISABLED_WithAHundredThousandPlayers) {
    const TemporaryFolder folder;
    const std::string file = folder.path / "table.db";
    FillTable(file);
    const ServerProcess server("--db " + file);

    std::vector<std::future<std::vector<double>>> clients;
    for (int seed = 1; seed <= Clients; ++seed)
        clients.push_back(std::async(std::launch::async, Play, server.url, seed));
    std::vector<double> times;
    for (auto& client : clients) std::ranges::copy(client.get(), std::back_inserter(times));
    std::ranges::sort(times);
    std::printf("%zu requests per second, median %.2f ms, p99 %.2f ms\n", times.size() / RunSeconds,
                times[times.size() / 2], times[times.size() * 99 / 100]);
}
