#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Game/Campaign.h"

class SaveLoadManager;

/// The paints that each car owns and wears, and the paint window. Colour slots count `car * PaintCount + colour`.
class CarColors : public Manager<CarColors> {
public:
    static constexpr int SlotCount = CarCount * PaintCount;
    static constexpr int NoColor = 1000;

    /// Owned, by colour slot.
    static inline auto& colorsCar = LaunchScoped<std::array<bool, SlotCount>>();
    /// Each car's colours in the window's order, the owned ones first. The stored choice is a position in this.
    static inline auto& setCols = LaunchScoped<std::array<int, SlotCount>>();
    /// The free colour's video has been asked for.
    static inline bool& isFreeSkin = LaunchScoped(false);

    /// The colour that the car wears.
    static int AppliedColor(int car);

    /// One button of the window.
    struct ColorSlot {
        Ref<Image> colBut;
        Ref<Node> selectBut, adIcon;
        bool acceptColor = false;
    };

    std::array<ColorSlot, PaintCount> colorSlot;
    /// By colour.
    std::array<Sprite, PaintCount> colorButtons;
    Ref<AudioSource> click;
    Ref<SaveLoadManager> saveLoadManager;

    void InitColors();
    /// When the window opens: fills the buttons and marks the applied colour.
    void LoadColors();
    void ShowSelected();
    void SelectColor(int position);
    void AplyColor();
    /// Every preview shows its applied colour again: the window has closed.
    void PaintCars();

    void GetFreeSkin();
    /// A chest's colour: the colour slot that is now owned, or `NoColor`.
    int GetNewColor(int rarID, int carID);

private:
    void SetColors();
    void Own(int slot);
    void ShowRewardSkin();
    void Mark(int position);
    void HideAdIcons();
    void BackPanelsShow();

    std::array<int, PaintCount> curColors{};
    int rewIndex = 0, aplCol = 0;
    bool setRewSkin = false, getFreeSkin = false;
};
