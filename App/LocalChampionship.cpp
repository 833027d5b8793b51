/*
 * Supplies a rating server's address when the build settings have none, by running a server and
 * writing its address there. The destructor takes the address back.
 */
#include "App/LocalChampionship.h"

#include "Engine/Core/Log.h"
#include "Scripts/Menu/Championship/Championship.h"
#include "Scripts/System/BuildSettings.h"
#include "Server/Fields.h"
#include "Server/RatingServer.h"

static_assert(Championship::NameLimit == Fields::LongestName);

LocalChampionship::LocalChampionship(const std::string& profileFolder) {
    if (!buildSettings.ratingServerUrl.empty()) return;
    // Without a profile folder the table is held in memory. It is made outside the `try`, so a
    // failure here is not caught like the server's.
    table = std::make_unique<RatingTable>(profileFolder.empty() ? ":memory:" : profileFolder + "/championship.db");
    try {
        server = std::make_unique<RatingServer>(*table, RatingServer::Options{});
        buildSettings.ratingServerUrl = server->Url();
    } catch (const std::exception& error) {
        // The game goes on; its championship will show a connection error.
        Log::Line(error.what());
    }
}

LocalChampionship::~LocalChampionship() {
    // The address is cleared only if a server was made here, so a configured one stays. The
    // members then go in reverse order, the server before the table that it was given.
    if (server) buildSettings.ratingServerUrl.clear();
}
