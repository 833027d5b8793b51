/*
 * Each booster follows the same path: a Get method marks its request and asks for a rewarded
 * video, and the matching Shown method grants the booster and swaps its button for a coloured
 * label.
 */
#include "Scripts/Menu/Garage/StartBooster.h"

#include "Scripts/AdNetwork/NetAdapter.h"

namespace {

constexpr Colour Taken{0, 1, 0, 1};

void Show(Ref<Label> label, Ref<Node> button, bool isTaken) {
    label->colour = isTaken ? Taken : White;
    button->SetActive(!isTaken);
}

}  // namespace

void StartBooster::OnStart() {
    // Both are static and outlive this object, so they need an explicit reset.
    isPower = isDef = false;
    Show(powerText, powerBut, false);
    Show(defText, defBut, false);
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
    Show(powerText, powerBut, true);
}

void StartBooster::ShownDefence() {
    isDef = true;
    isGetDefence = false;
    Show(defText, defBut, true);
}
