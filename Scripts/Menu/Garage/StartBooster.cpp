#include "Scripts/Menu/Garage/StartBooster.h"

#include "Scripts/AdNetwork/NetAdapter.h"

namespace {

constexpr Colour Taken{0, 1, 0, 1};

void Tint(Ref<Label> label, Colour colour) {
    if (label) label->colour = colour;
}

}  // namespace

void StartBooster::OnStart() {
    isPower = isDef = false;
    Tint(powerText, White);
    Tint(defText, White);
}

void StartBooster::GetPower() {
    if (isPower) return;
    isGetPower = true;
    NetAdapter::instance->ShowRewarded();
}

void StartBooster::GetDefence() {
    if (isDef) return;
    isGetDefence = true;
    NetAdapter::instance->ShowRewarded();
}

void StartBooster::ShownPower() {
    isPower = true;
    isGetPower = false;
    Tint(powerText, Taken);
}

void StartBooster::ShownDefence() {
    isDef = true;
    isGetDefence = false;
    Tint(defText, Taken);
}
