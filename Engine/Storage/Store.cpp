/*
 * Keeps the profile's entries in memory and notes the key of each one that changes, so that a
 * commit can tell the profile folder what to write. Getters read only the map, while setters and
 * deletes alter the map and `changed` together. `Save` merely starts a countdown; `CommitIfSaved`,
 * run at the frame's end, does the writing once that has run out.
 */
#include "Engine/Storage/Store.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Engine/Storage/ProfileFolder.h"

namespace {

constexpr int FramesBetweenRetries = 120;

struct State {
    StoreEntries entries;
    StoreKeys changed;
    // Null while the entries live in memory only; a commit then just drops the marks.
    std::unique_ptr<ProfileFolder> profile;
    /// Empty while no commit is wanted.
    std::optional<int> framesToCommit;
};
State state;

template <class T>
const T* FindAs(std::string_view key) {
    const auto entry = state.entries.find(key);
    return entry == state.entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

// Setting an equal value marks nothing, so it causes no write. Values of different types never
// compare equal: an integer 1 set over a float 1 replaces it.
void Set(std::string_view key, Store::Value value) {
    const auto entry = state.entries.find(key);
    if (entry != state.entries.end() && entry->second == value) return;
    state.entries.insert_or_assign(std::string(key), std::move(value));
    state.changed.emplace(key);
}

}  // namespace

bool Store::Has(std::string_view key) { return state.entries.contains(key); }

std::optional<Store::Value> Store::Find(std::string_view key) {
    const auto entry = state.entries.find(key);
    return entry == state.entries.end() ? std::nullopt : std::optional(entry->second);
}

int Store::GetInt(std::string_view key, int absent) {
    return int(std::clamp<int64_t>(GetLong(key, absent), INT_MIN, INT_MAX));
}

int64_t Store::GetLong(std::string_view key, int64_t absent) {
    const auto* value = FindAs<int64_t>(key);
    return value ? *value : absent;
}

float Store::GetFloat(std::string_view key, float absent) {
    const auto* value = FindAs<float>(key);
    return value ? *value : absent;
}

std::string Store::GetString(std::string_view key, std::string_view absent) {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(absent);
}

void Store::SetInt(std::string_view key, int64_t value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Store::Delete(std::string_view key) {
    const auto entry = state.entries.find(key);
    if (entry == state.entries.end()) return;
    // Marked before the erase, because `key` may be a view of the entry's own string. A marked key
    // without an entry stands for a deletion.
    state.changed.emplace(key);
    state.entries.erase(entry);
}

void Store::DeleteAll() {
    for (const auto& entry : std::exchange(state.entries, {})) state.changed.insert(entry.first);
}

void Store::Save() { state.framesToCommit = 0; }

void Store::Open(const std::string& folder) {
    // The old profile must be let go first, or opening the same folder again would meet its own
    // lock.
    Close();
    if (folder.empty()) return;
    state.profile = std::make_unique<ProfileFolder>(folder);
    state.entries = state.profile->Load();
}

void Store::CommitIfSaved() {
    // `Save` sets 0, which drops to -1 and commits in this very call; after a failure, 120 takes
    // as many calls to run out.
    if (!state.framesToCommit || --*state.framesToCommit > 0) return;
    if (state.profile && !state.changed.empty() && !state.profile->Commit(state.entries, state.changed)) {
        // The marks stay, so the retry also carries whatever changes until then. Another `Save`
        // brings it forward.
        state.framesToCommit = FramesBetweenRetries;
        return;
    }
    state.changed.clear();
    state.framesToCommit.reset();
}

void Store::Commit() {
    Save();
    CommitIfSaved();
    if (!state.profile || state.profile->IsSound()) return;
    // Into a new file, whole.
    for (const auto& entry : state.entries) state.changed.insert(entry.first);
    // Without the marks just made, `CommitIfSaved` would find nothing changed and skip the write.
    Save();
    CommitIfSaved();
}

void Store::Close() { state = {}; }
