#include "Scripts/Menu/Rewards/ShopScrolling.h"

#include "Engine/Services/Device.h"
#include "Engine/Ui/ScrollPanel.h"

namespace {

constexpr float GlideRate = 18, ArrivalDistance = 1, GlideTimeLimit = 0.8f;
/// A category counts as reached this far before its position.
constexpr float BandMargin = 5;
/// How far inside the strip's end the last category is put, once it has proved to be out of reach.
constexpr float EndMargin = 150;

/// A narrower screen shows less of the strip, which has to go further to show its end.
float GetScreen(float screenCor) {
    if (screenCor <= 1) return 400;
    if (screenCor > 1.65f && screenCor < 1.78f) return 300;
    return screenCor >= 1.78f && screenCor <= 2.02f ? 150 : 0;
}

}  // namespace

void ShopScrolling::OnStart() {
    const Vec2 screen = Device::Current().ScreenSize();
    // The strip is as long on every screen, so no correction may take the last category beyond its end.
    catPos.back() = std::max(catPos.back() - GetScreen(screen.x / screen.y), EndX());
}

float ShopScrolling::StripX() const { return shopScroll->content->LocalPosition().x; }

float ShopScrolling::EndX() const {
    const Node& content = *shopScroll->content;
    return StripX() + (shopScroll->node->Box().max - content.ToParent() * content.Box().max).x;
}

void ShopScrolling::SetStripX(float x) {
    shopScroll->Halt();
    shopScroll->content->SetLocalPosition({x, 0});
}

void ShopScrolling::GlideTo(int category) {
    slotNum = category;
    isRight = StripX() >= catPos[slotNum];
    isLeft = !isRight;
    Cancel(&ShopScrolling::CancelScroll);
    CallAfter(&ShopScrolling::CancelScroll, GlideTimeLimit);
}

void ShopScrolling::Rewind() {
    isRight = isLeft = false;
    SetStripX(0);
}

void ShopScrolling::OnStep() {
    if (isRight || isLeft) Glide();
    if (!isRight && !isLeft) ShiftSelect();
}

void ShopScrolling::Glide() {
    const float targetSlot = catPos[slotNum];
    const float x = EaseTowards(StripX(), targetSlot, glm::smoothstep(0.f, 1.f, GlideRate * Clock::StepTime));
    SetStripX(x);
    if (isRight ? x <= targetSlot + ArrivalDistance : x >= targetSlot - ArrivalDistance) isRight = isLeft = false;
}

void ShopScrolling::ShiftSelect() {
    int band = 0;
    while (band + 1 < Shop::CategoryCount && StripX() <= catPos[band + 1] + BandMargin) ++band;
    if (band != Shop::Fuel) shop->Select(band);
}

void ShopScrolling::CancelScroll() {
    // A finger can hold up a glide to any category, and that says nothing about where the strip ends.
    if (isRight && slotNum == Shop::Coins) catPos.back() = StripX() + EndMargin;
    isRight = isLeft = false;
}
