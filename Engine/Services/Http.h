#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Sequence.h"

using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    std::string text;
    /// Empty when the request succeeded.
    std::string error;
};

/// Carries requests without ever blocking a frame.
class Network {
public:
    virtual ~Network() = default;

    /// `onReply` is called exactly once, from `Poll`.
    virtual void Post(const std::string& url, const Form& form, std::function<void(HttpReply)> onReply) = 0;
    virtual void Poll() = 0;
};

namespace Http {

/// A request under way. Its reply is dropped when the sequence that waits for it has ended.
class Request {
public:
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle sequence);
    HttpReply await_resume() const;

private:
    friend Request Post(const std::string& url, const Form& form);

    std::shared_ptr<std::optional<HttpReply>> reply = std::make_shared<std::optional<HttpReply>>();
};

/// `const HttpReply reply = co_await Http::Post(url, form);`
Request Post(const std::string& url, const Form& form);

// The runtime's side.

/// Without a network every request fails.
void Open(Network* network);
void Poll();

}  // namespace Http
