#pragma once

#include "Engine/Storage/Database.h"

/// The files of one profile, held against other copies of the game: the database, its last good copy, and any
/// damaged ones that have been moved aside. No trouble with the disk ever leaves this class as an error.
class ProfileFolder {
public:
    /// Throws `Store::InUse`.
    explicit ProfileFolder(const std::string& folder);
    ProfileFolder(const ProfileFolder&) = delete;
    ~ProfileFolder();

    StoreEntries Load();
    /// False when the disk would not take it.
    bool Commit(const StoreEntries& entries, const StoreKeys& changed);
    /// Whether the file, as the last commit left it, can still be read. Another program may damage it while the
    /// game runs; then it is let go, and the next commit moves it aside and writes everything anew.
    bool IsSound();

private:
    StoreEntries ReadDatabase();
    StoreEntries ReadGoodCopy() const;
    void TakeGoodCopy();
    void MoveAside();

    std::string folder, file, goodCopy;
    int lock;
    /// While there is one, the file holds the last commit; without one, the next commit writes everything.
    std::optional<Database> database;
    bool isDamaged = false, hasComplained = false;
};
