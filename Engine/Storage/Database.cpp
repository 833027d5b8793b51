/*
 * Reads and writes the store's entries over one SQLite connection and turns SQLite's failures into
 * `Database::Error`. Statements with values go through `Statement`, fixed scripts through `Run`.
 * `Write` and `Replace` each work in one transaction; a failure throws before the COMMIT, and
 * closing the connection then rolls the changes back, so the owner has to drop the connection.
 */
#include "Engine/Storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <limits>

namespace {

/// One SQL statement. What is bound to it must outlive it.
class Statement {
public:
    // If this throws, the destructor does not run, but SQLite has then left `statement` null and
    // there is nothing to finalize.
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    // Parameters are filled from left to right, counted from 1.
    Statement& Bind(int64_t value) { return Check(sqlite3_bind_int64(statement, ++bound, value)); }
    Statement& Bind(float value) { return Check(sqlite3_bind_double(statement, ++bound, value)); }
    Statement& Bind(const std::string& value) {
        return Check(sqlite3_bind_text(statement, ++bound, value.data(), int(value.size()), SQLITE_STATIC));
    }

    /// Whether it has given a row.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw Database::Error(connection);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, so it counts the same UTF-8 bytes, and text with
        // a zero byte in it comes out whole.
        return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
    }

    // Goes by the type of the kept value. The `value` column declares none, so a float 2.0 comes
    // back as a float and not as the integer 2.
    Store::Value Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return int64_t(sqlite3_column_int64(statement, column));
            case SQLITE_FLOAT: return float(sqlite3_column_double(statement, column));
            // SQLite keeps a NaN as NULL.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    Statement& Check(int result) {
        if (result != SQLITE_OK) throw Database::Error(connection);
        return *this;
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

// Escapes all but letters and digits, so that a `?`, `#` or `%` in a path is not read as part of
// the URI's syntax: "a b.db" becomes "file:a%20b%2Edb".
std::string UriOf(const std::string& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file) {
        uri += std::isalnum(byte) ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return uri;
}

// SQLITE_ERROR counts too, since a query gives it when the file has no `entries` table.
bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

}  // namespace

Database::Error::Error(sqlite3* connection)
    : runtime_error(sqlite3_errmsg(connection)), isDamage(IsDamage(sqlite3_errcode(connection))) {}

Database::Database(const std::string& file, Access access) : connection(nullptr, sqlite3_close) {
    const std::string uri = UriOf(file) + (access == Access::ReadFrozen ? "?immutable=1" : "");
    // Only `Write` may create the file; with the others a missing file is an error. On a
    // write-protected file SQLite falls back from READWRITE to reading.
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (access == Access::Write ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is tested.
    connection.reset(opened);
    if (result != SQLITE_OK) throw Error(opened);

    // Set before the first read, this lets SQLite read a write-ahead log without a shared-memory
    // file.
    if (access == Access::ReadAlone) Run("PRAGMA locking_mode = EXCLUSIVE");
    // With a write-ahead log, NORMAL keeps every commit whole without making the frame wait for the disk.
    if (access == Access::Write) Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

StoreEntries Database::Read() {
    // A whole file gives the single row "ok"; otherwise the row describes the first fault and
    // becomes the error's message.
    if (Statement check(connection.get(), "PRAGMA quick_check(1)"); !check.Step() || check.Text(0) != "ok") {
        throw Error(check.Text(0));
    }
    StoreEntries entries;
    Statement rows(connection.get(), "SELECT key, value FROM entries");
    while (rows.Step()) entries.emplace(rows.Text(0), rows.Value(1));
    return entries;
}

void Database::Write(const StoreEntries& entries, const StoreKeys& keys) {
    // Takes the write lock at once, so that a busy file fails here and not halfway through the
    // keys.
    Run("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        if (const auto entry = entries.find(key); entry != entries.end()) {
            Put(key, entry->second);
        } else {
            Statement(connection.get(), "DELETE FROM entries WHERE key = ?").Bind(key).Step();
        }
    }
    Run("COMMIT");
}

void Database::Replace(const StoreEntries& entries) {
    // Making the table belongs to the transaction too, so a new file gets the table and its
    // entries together or not at all.
    Run("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "DELETE FROM entries");
    for (const auto& [key, value] : entries) Put(key, value);
    Run("COMMIT");
}

void Database::CopyTo(const std::string& newFile) {
    const std::string uri = UriOf(newFile);
    // SQLite refuses a target that already holds something, so the caller has to remove it first.
    Statement(connection.get(), "VACUUM INTO ?").Bind(uri).Step();
}

void Database::Run(const char* sql) {
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw Error(connection.get());
}

void Database::Put(const std::string& key, const Store::Value& value) {
    Statement put(connection.get(), "REPLACE INTO entries VALUES (?, ?)");
    std::visit([&](const auto& typed) { put.Bind(key).Bind(typed).Step(); }, value);
}
