#include "Tools/Playtest/PacedNetwork.h"

#include <thread>

#include "Platform/CurlNetwork.h"

PacedNetwork::PacedNetwork(const Device& device, float frameTime, const std::string& caFile)
    : device(device), frameTime(frameTime), real(std::make_unique<CurlNetwork>(caFile)) {}

void PacedNetwork::Post(const std::string& url, const Form& form, std::function<void(HttpReply)> onReply) {
    ++underWay;
    // An address of no kind at all fails as a dead network does: in a later poll.
    real->Post(device.IsOnline() ? url : "offline:", form, [this, onReply = std::move(onReply)](HttpReply reply) {
        --underWay;
        onReply(std::move(reply));
    });
}

void PacedNetwork::Poll() {
    if (underWay > 0) std::this_thread::sleep_for(std::chrono::duration<float>(frameTime));
    real->Poll();
}
