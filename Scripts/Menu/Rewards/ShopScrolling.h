#pragma once

#include "Scripts/Menu/Rewards/Shop.h"

class ScrollPanel;

/// Glides the shop's strip to a category, and selects the category to which the strip has been dragged.
class ShopScrolling : public Behaviour {
public:
    Ref<Shop> shop;
    Ref<ScrollPanel> shopScroll;
    /// The strip's x at each category; it falls from one to the next.
    std::array<float, Shop::CategoryCount> catPos{};

    void OnStart() override;
    void OnStep() override;

    void GlideTo(int category);
    /// Back to the strip's beginning, at once.
    void Rewind();

private:
    float StripX() const;
    /// Where the strip's end meets the panel's.
    float EndX() const;
    void SetStripX(float x);
    void Glide();
    void ShiftSelect();
    void CancelScroll();

    int slotNum = 0;
    /// The glide that runs: towards a smaller x, or a larger one.
    bool isRight = false, isLeft = false;
};
