/*
 * Keeps players in an SQLite table behind one mutex and serves the best of them as ready-made JSON
 * text. Each public call begins with `Take`, whose lock it holds to its end, so the shared
 * connection, statements and cached list are used by one thread at a time. Writes go through
 * `Change` and then drop the cached list if they could alter it; `Best` builds it anew when it is
 * next asked for. A statement that gave a row must be reset before it is bound again, which `Step`
 * does only once the rows run out.
 */
#include "Server/RatingTable.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "Server/Fields.h"

namespace {

// A commit to the write-ahead log outlives the process without waiting for the disk. The index holds all that the list
// needs, in its order.
constexpr const char* Schema = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        country INTEGER NOT NULL,
        rating INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS standings ON players (rating DESC, id, name, country);
)";

// SQLITE_TRANSIENT has SQLite copy the bytes, so the binding does not depend on how long `name`
// lives.
void BindName(sqlite3_stmt* statement, const std::string& name) {
    sqlite3_bind_text(statement, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Closing waits for statements still prepared on the connection, as when an opening that failed
// halfway is tried again.
void RatingTable::Close::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

void RatingTable::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void RatingTable::Open() { Take(); }

std::unique_lock<std::mutex> RatingTable::Take() {
    std::unique_lock lock(mutex);
    // `selectBest` is prepared last and so marks a finished opening: after a failure it is still
    // null, and the next call starts over.
    if (selectBest) return lock;

    sqlite3* opened = nullptr;
    const int outcome = sqlite3_open(file.c_str(), &opened);
    // Owned before the outcome is checked, since `Fail` reads its message from the connection.
    connection.reset(opened);
    if (outcome != SQLITE_OK || sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
    insert = Prepare("INSERT INTO players (name, country) VALUES (?1, ?2) ON CONFLICT (name) DO NOTHING");
    update = Prepare("UPDATE players SET rating = ?2 WHERE name = ?1");
    ratingOf = Prepare("SELECT rating FROM players WHERE name = ?1");
    selectBest = Prepare("SELECT name, country, rating, id FROM players ORDER BY rating DESC, id LIMIT ?1");
    sqlite3_bind_int(selectBest.get(), 1, ListedPlayers);
    return lock;
}

RatingTable::Statement RatingTable::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return Statement(statement);
}

bool RatingTable::Step(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    // Resetting returns the error of the failed step, so this one check tells the end of the rows
    // from a failure.
    if (sqlite3_reset(statement.get()) != SQLITE_OK) Fail();
    return false;
}

bool RatingTable::Change(const Statement& statement, const std::string& name, int number) {
    BindName(statement.get(), name);
    sqlite3_bind_int(statement.get(), 2, number);
    Step(statement);
    // A name already there makes the insert do nothing, which counts as 0 changed rows.
    return sqlite3_changes(connection.get()) > 0;
}

void RatingTable::Fail() const { throw std::runtime_error(file + ": " + sqlite3_errmsg(connection.get())); }

bool RatingTable::Create(const std::string& name, int country) {
    const auto lock = Take();
    if (!Change(insert, name, country)) return false;
    // A new player starts at rating 0, so a full list whose least rating is above 0 stays as it
    // is.
    if (lowestListed <= 0) best.reset();
    return true;
}

bool RatingTable::SaveRating(const std::string& name, int rating) {
    const auto lock = Take();
    BindName(ratingOf.get(), name);
    if (!Step(ratingOf)) return false;
    const int before = sqlite3_column_int(ratingOf.get(), 0);
    // The row was found, so `Step` has not reset the statement.
    sqlite3_reset(ratingOf.get());

    // Most posts repeat the rating that is there.
    if (rating == before) return true;
    Change(update, name, rating);
    // The higher of the two ratings tells whether the player was in the list or enters it. With a
    // least rating of 1200, going from 900 to 1100 keeps the list, while 1300 to 1000 drops it.
    if (std::max(before, rating) >= lowestListed) best.reset();
    return true;
}

std::shared_ptr<const std::string> RatingTable::Best() {
    constexpr int Columns = 3, Id = Columns;
    const auto lock = Take();
    if (best) return best;

    auto strings = nlohmann::json::array();
    int lastRating = 0;
    while (Step(selectBest)) {
        lastRating = sqlite3_column_int(selectBest.get(), 2);
        std::array<const char*, Columns> row{};
        for (int column = 0; column < Columns; ++column) {
            // These pointers last only until the next step, and the strings are copied into the
            // array before that.
            row[column] = reinterpret_cast<const char*>(sqlite3_column_text(selectBest.get(), column));
        }
        if (std::ranges::all_of(row, [](const char* text) { return text && Fields::IsText(text); })) {
            for (const char* text : row) strings.emplace_back(text);
        } else if (const auto id = sqlite3_column_int64(selectBest.get(), Id); unlisted.insert(id).second) {
            // Such a row was written by hand: it cannot be sent as text, and the rest of the list can.
            fmt::print(stderr, "{}: player {} is not text, so it is left out of the list\n", file, id);
        }
    }
    // Only a full list, 500 players of 3 strings each, has a least rating to reach; a shorter one
    // has room, so 0 is kept.
    lowestListed = strings.size() == Columns * ListedPlayers ? lastRating : 0;
    return best = std::make_shared<const std::string>(strings.dump());
}
