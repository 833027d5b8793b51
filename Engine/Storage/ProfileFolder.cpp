/*
 * Keeps a profile in a database file with a last good copy beside it, and locks the folder against
 * a second running game. `Load` takes the entries from the database, else from the copy, else
 * starts empty. `Commit` writes only the changes while `database` is open, and otherwise makes the
 * file anew from all entries. `isDamaged` tells that next `Commit` to move the old file aside
 * first.
 */
#include "Engine/Storage/ProfileFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "Engine/Core/Log.h"

namespace fs = std::filesystem;

namespace {

bool HoldsAnything(const std::string& file) {
    std::error_code missing;
    // A failed `file_size` returns the largest number, which passes the first test, so the error
    // code has to be tested after it.
    return fs::file_size(file, missing) > 0 && !missing;
}

}  // namespace

ProfileFolder::ProfileFolder(const std::string& folder)
    : folder(folder), file(fs::path(folder) / "profile.db"), goodCopy(fs::path(folder) / "profile.good.db") {
    std::error_code leftToTheFirstCommit;
    fs::create_directories(folder, leftToTheFirstCommit);
    // A lock on the folder itself needs no right to write, and ends with the process however that ends.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the launch; if the folder cannot be opened or locked for
    // another reason, the game goes on without the lock.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw Store::InUse(fmt::format("The game is already running with the profile in {}", folder));
    }
}

ProfileFolder::~ProfileFolder() {
    // Closed while the lock is still held, so that another launch does not open the file in the
    // middle of this.
    database.reset();
    if (lock >= 0) close(lock);
}

StoreEntries ProfileFolder::Load() {
    if (HoldsAnything(file)) {
        try {
            StoreEntries entries = ReadDatabase();
            // `database` is set only if the file could be opened for writing, and its entries have
            // just passed the full check.
            if (database) TakeGoodCopy();
            return entries;
        } catch (const Database::Error& error) {
            Log::Line(fmt::format("{} cannot be read ({}); going back to its last good copy", file, error.what()));
            // Set whatever the cause, so that a file which could not be read is moved aside and
            // not overwritten.
            isDamaged = true;
        }
    }
    StoreEntries entries = ReadGoodCopy();
    // `database` is empty here, so all entries are written and the empty set of changes does not
    // matter. The entries are returned even if this fails.
    Commit(entries, {});
    return entries;
}

StoreEntries ProfileFolder::ReadDatabase() {
    using enum Database::Access;
    // Damage is thrown on at once, as another kind of access would not mend it; other errors lead
    // to the next, less demanding one.
    for (const auto access : {Write, ReadAlone}) {
        try {
            Database opened(file, access);
            StoreEntries entries = opened.Read();
            if (access == Write) database = std::move(opened);
            return entries;
        } catch (const Database::Error& error) {
            if (error.isDamage) throw;
        }
    }
    return Database(file, ReadFrozen).Read();
}

StoreEntries ProfileFolder::ReadGoodCopy() const {
    if (!HoldsAnything(goodCopy)) return {};
    try {
        return Database(goodCopy, Database::Access::ReadFrozen).Read();
    } catch (const Database::Error& error) {
        Log::Line(fmt::format("{} cannot be read ({}); starting a new profile", goodCopy, error.what()));
        return {};
    }
}

void ProfileFolder::TakeGoodCopy() {
    // Written under another name and then renamed over the old copy, so that a failure on the way
    // leaves the old one whole.
    const std::string fresh = goodCopy + ".new";
    std::error_code ignored;
    fs::remove(fresh, ignored);
    try {
        database->CopyTo(fresh);
        fs::rename(fresh, goodCopy, ignored);
    } catch (const Database::Error&) {
        // The older copy stays. If the disk is at fault, the first commit will say so.
        fs::remove(fresh, ignored);
    }
}

bool ProfileFolder::Commit(const StoreEntries& entries, const StoreKeys& changed) {
    try {
        if (database) {
            database->Write(entries, changed);
        } else {
            fs::create_directories(folder);
            if (isDamaged) MoveAside();
            database.emplace(file, Database::Access::Write).Replace(entries);
        }
        hasComplained = false;
        return true;
    } catch (const std::runtime_error& error) {
        // An error from the file system leaves the flag as it was, so a move that failed is tried
        // again.
        if (const auto* cause = dynamic_cast<const Database::Error*>(&error)) isDamaged = cause->isDamage;
        // The next commit then writes all entries, and with them the changes that failed now.
        database.reset();
        if (!hasComplained) Log::Line(fmt::format("Progress cannot be saved to {} for now: {}", file, error.what()));
        hasComplained = true;
        return false;
    }
}

bool ProfileFolder::IsSound() {
    if (!database) return !isDamaged;
    try {
        Database(file, Database::Access::ReadBeside).Read();
        return true;
    } catch (const Database::Error& error) {
        // Trouble other than damage says nothing about what the file holds, so it still counts as
        // sound.
        if (!error.isDamage) return true;
        Log::Line(fmt::format("{} was damaged while the game ran ({}); writing the profile anew", file, error.what()));
    }
    // Closing folds the log into the damaged file, which goes aside with it.
    database.reset();
    isDamaged = true;
    return false;
}

void ProfileFolder::MoveAside() {
    std::string aside;
    // Takes the first free number: with "profile.damaged-1.db" there, the next is
    // "profile.damaged-2.db".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fs::path(folder) / fmt::format("profile.damaged-{}.db", number);
    }
    // The log goes first, so that it is never played into the database that follows.
    for (const char* ending : {"-wal", "-shm", ""}) {
        if (fs::exists(file + ending)) fs::rename(file + ending, aside + ending);
    }
    // Reached only when each rename has worked.
    isDamaged = false;
}
