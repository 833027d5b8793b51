/*
 * Posts forms through the opened network and lets a sequence await the reply. The callback and the
 * waiting sequence share one optional, and the wait is over once it is filled, which happens at
 * once without a network.
 */
#include "Engine/Services/Http.h"

#include "Engine/Core/LaunchScoped.h"

namespace {

Network*& network = LaunchScoped<Network*>(nullptr);

}  // namespace

void Http::Request::await_suspend(Sequence::Handle sequence) {
    sequence.promise().isWaitOver = [awaited = reply] { return awaited->has_value(); };
}

HttpReply Http::Request::await_resume() const { return **reply; }

Http::Request Http::Post(const std::string& url, const Form& form) {
    Request request;
    if (network) {
        // The callback owns a share, so a late reply still has a place to go.
        network->Post(url, form, [awaited = request.reply](HttpReply reply) { *awaited = std::move(reply); });
    } else {
        *request.reply = HttpReply{.error = "there is no network"};
    }
    return request;
}

void Http::Open(Network* opened) { network = opened; }

void Http::Poll() {
    if (network) network->Poll();
}
