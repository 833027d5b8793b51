#pragma once

#include <memory>
#include <string>

#include "Server/Deadlines.h"
#include "Server/RatingTable.h"

struct MHD_Daemon;

/// Answers the three scripts of the championship from threads of its own, for as long as it lives. It stands in the
/// open by itself: each connection has a deadline, and each address a share of the connections.
class RatingServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0 takes any free one.
        int port = 0;
        /// With these files it speaks HTTPS.
        std::string certificate, key;
        /// So many requests can be under way at once.
        int threads = 2;
    };

    /// Throws `std::runtime_error` when it cannot listen.
    RatingServer(RatingTable& table, const Options& options);
    /// Cuts off the connections that are open.
    ~RatingServer();

    /// "http://127.0.0.1:40123"
    const std::string& Url() const { return url; }

private:
    struct Stop {
        void operator()(MHD_Daemon* daemon) const;
    };

    RatingTable& table;
    Deadlines deadlines;
    std::string url;
    std::unique_ptr<MHD_Daemon, Stop> daemon;
};
