#pragma once

#include <memory>
#include <string>

class RatingServer;
class RatingTable;

/// While it lives, a game that was built without a rating server's address has a server of its own, on loopback, with
/// its table beside the profile. With an address it does nothing.
class LocalChampionship {
public:
    explicit LocalChampionship(const std::string& profileFolder);
    ~LocalChampionship();

private:
    std::unique_ptr<RatingTable> table;
    std::unique_ptr<RatingServer> server;
};
