#pragma once

#include "Engine/Services/Device.h"
#include "Engine/Services/Http.h"

/// The real network for a simulated device. While a request is under way frames take their real time, so that a reply
/// has as long to arrive as it would have for a player.
class PacedNetwork : public Network {
public:
    PacedNetwork(const Device& device, float frameTime, const std::string& caFile);

    void Post(const std::string& url, const Form& form, std::function<void(HttpReply)> onReply) override;
    void Poll() override;

private:
    const Device& device;
    float frameTime;
    int underWay = 0;
    std::unique_ptr<Network> real;
};
