#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "Engine/Storage/Store.h"

struct sqlite3;

using StoreEntries = std::map<std::string, Store::Value, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

/// One connection to an SQLite file of entries. Whatever fails throws `Database::Error`.
class Database {
public:
    class Error : public std::runtime_error {
    public:
        explicit Error(sqlite3* connection);
        explicit Error(const std::string& damage) : runtime_error(damage), isDamage(true) {}

        /// The fault is in what the file holds, not in the disk under it.
        bool isDamage;
    };

    enum class Access {
        Write,
        /// Needs no room on the disk, and shuts other readers out.
        ReadAlone,
        /// Needs no right to write at all, and does not see a write-ahead log.
        ReadFrozen,
        /// Beside a connection that writes: sees its log, and neither makes the file nor changes its mode.
        ReadBeside,
    };

    Database(const std::string& file, Access access);

    /// Checks the whole file first.
    StoreEntries Read();
    /// In one transaction. A key that `entries` lacks is deleted. After a failure the connection is of no more use.
    void Write(const StoreEntries& entries, const StoreKeys& keys);
    /// The same, leaving exactly `entries` in the file.
    void Replace(const StoreEntries& entries);
    void CopyTo(const std::string& newFile);

private:
    void Run(const char* sql);
    void Put(const std::string& key, const Store::Value& value);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
