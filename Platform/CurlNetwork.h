#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <list>

#include "Engine/Services/Http.h"

/// Posts forms with libcurl. Each request has a thread, since even loading the certificates would stall a frame.
/// Certificates are verified, plain HTTP goes to this machine only, and no redirect is followed.
class CurlNetwork : public Network {
public:
    /// With a `caFile`, its certificates are trusted in place of the system's.
    explicit CurlNetwork(std::string caFile = {}, std::chrono::milliseconds timeLimit = std::chrono::seconds(10));
    /// Abandons the requests under way.
    ~CurlNetwork() override;

    void Post(const std::string& url, const Form& form, std::function<void(HttpReply)> onReply) override;
    void Poll() override;

private:
    struct Request {
        std::future<HttpReply> reply;
        std::function<void(HttpReply)> onReply;
    };

    HttpReply Exchange(const std::string& url, const Form& form) const;

    std::string caFile;
    std::chrono::milliseconds timeLimit;
    std::atomic<bool> isClosing = false;
    std::list<Request> requests;
};
