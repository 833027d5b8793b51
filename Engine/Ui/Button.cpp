/*
 * Runs press bindings for the first holder and release bindings for the last, however many
 * overlap.
 */
#include "Engine/Ui/Button.h"

void Button::OnPress(Vec2) {
    if (holders++ == 0) RunAll(onPress);
}

void Button::OnRelease(bool isTap) {
    if (--holders == 0) RunAll(onRelease);
    if (isTap) RunAll(onTap);
}

void Toggle::OnRelease(bool isTap) {
    // Flipped before the base class runs the tap bindings, which therefore read the new state.
    if (isTap) isOn = !isOn;
    if (mark) mark->SetActive(isOn);
    Button::OnRelease(isTap);
}
