#pragma once

#include "Scripts/Menu/Rewards/LootBox.h"

/// The panels that tell what an empty slot's chest would hold.
class LootInfo : public Manager<LootInfo> {
public:
    std::array<Ref<Node>, LootBox::SlotCount> infoPanel;

    void OpenInfo(int i);
    void CloseLocalInfo(int i);
    /// All of them, without a sound.
    void CloseInfo();

private:
    void Show(int i, bool isOpen);
};
