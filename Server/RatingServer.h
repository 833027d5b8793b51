#pragma once

#include <atomic>
#include <thread>

#include "Server/RatingTable.h"

namespace httplib {
class Server;
}

/// Answers the three scripts of the championship from threads of its own, for as long as it lives.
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
    /// Finishes the requests that are under way.
    ~RatingServer();

    /// "http://127.0.0.1:40123"
    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::atomic<bool> hasEnded = false;
    std::thread listener;
};
