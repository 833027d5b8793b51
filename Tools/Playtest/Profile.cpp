/*
 * Finds or creates the folder of a profile, removes it if it was temporary, and opens its store
 * for one action at a time.
 */
#include "Tools/Playtest/Profile.h"

#include <filesystem>

#include "Engine/Storage/Store.h"

Profile::Profile(std::string chosen) : folder(std::move(chosen)), isTemporary(folder.empty()) {
    if (!isTemporary) return;
    folder = std::filesystem::temp_directory_path() / "gravel-playtest-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), folder);
}

Profile::~Profile() {
    std::error_code ignored;
    if (isTemporary) std::filesystem::remove_all(folder, ignored);
}

void Profile::Open(const std::function<void()>& action) const {
    struct Closer {
        ~Closer() { Store::Close(); }
    };
    Store::Open(folder);
    // Closes the store even if `action` throws, in which case nothing is saved or committed here.
    const Closer closer;
    action();
    Store::Save();
    Store::CommitIfSaved();
}
