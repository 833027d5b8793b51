#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

/// The players and their ratings, in one SQLite file. Any thread may use it. A change has reached the file by the time
/// that its call returns; whatever goes wrong with the file is thrown as `std::runtime_error`.
class RatingTable {
public:
    static constexpr int ListedPlayers = 500;

    /// The file is not touched, or made, before `Open` or the first use.
    explicit RatingTable(std::string file) : file(std::move(file)) {}

    void Open();
    /// False when the name is taken.
    bool Create(const std::string& name, int country);
    /// False when nobody has that name.
    bool SaveRating(const std::string& name, int rating);
    /// The best players, highest first and equals by seniority, as a JSON array of strings: name, country, rating, ...
    /// A row that is not text, which only an edit by hand can make, is left out and reported on standard error.
    std::shared_ptr<const std::string> Best();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    /// Takes the table for one operation, opening it if need be.
    std::unique_lock<std::mutex> Take();
    Statement Prepare(const char* sql);
    /// False when there is no further row, and the statement is then ready to run again.
    bool Step(const Statement& statement);
    /// Runs a statement of a name and a number; false when it touched no row.
    bool Change(const Statement& statement, const std::string& name, int number);
    [[noreturn]] void Fail() const;

    const std::string file;
    std::mutex mutex;
    std::unique_ptr<sqlite3, Close> connection;
    Statement insert, update, ratingOf, selectBest;
    /// The last answer of `Best`, kept until a change reaches `lowestListed`, the least rating that can be in it.
    std::shared_ptr<const std::string> best;
    int lowestListed = 0;
    /// The rows left out of the list for what they hold, each reported once.
    std::unordered_set<int64_t> unlisted;
};
