#pragma once

#include "Engine/Scene/Behaviour.h"

class TextInput;

/// The testers' menu, hidden in the settings window behind a long hold and a code. Nothing of it is stored.
class Cheat : public Manager<Cheat> {
public:
    enum Switch { AllLevels, AllCars, TestWallet, BoxButton };

    Ref<Node> settingButtuns, cheatPanel, cheatButtons, boxTestButton;
    Ref<TextInput> enterCode;

    void OnFrame() override;

    /// The hidden control's press and release.
    void GetCheat();
    void CancelCheat();
    void OpenCheatMenu();
    void CloseCheat();
    void CheatActive(int i);

private:
    float cheatTime = 0;
    bool isCheat = false;
};
