#pragma once

#include <functional>
#include <string>

/// The folder of the profile that the driver plays on.
class Profile {
public:
    /// Without a folder, a fresh temporary one that is removed again.
    explicit Profile(std::string folder);
    Profile(const Profile&) = delete;
    ~Profile();

    const std::string& Folder() const { return folder; }
    /// While the game is not running: opens the store for `action` and commits what that has written.
    void Open(const std::function<void()>& action) const;

private:
    std::string folder;
    bool isTemporary;
};
