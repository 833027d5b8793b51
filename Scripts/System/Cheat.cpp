/*
 * Opens the testers' panel after a five-second hold, and shows its switches once the typed code
 * matches the build's. GetCheat and CancelCheat begin and end the hold, which OnFrame times.
 */
#include "Scripts/System/Cheat.h"

#include "Engine/Core/Log.h"
#include "Engine/Ui/TextInput.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/System/BuildSettings.h"

namespace {

constexpr float HoldTime = 5;

void Flip(bool& value) { value = !value; }

}  // namespace

void Cheat::OnFrame() {
    if (!isCheat) return;
    cheatTime += Clock::FrameTime();
    if (cheatTime < HoldTime) return;
    // Ends the hold before the panel opens, so that a control still pressed does not open it again
    // on the next frame.
    CancelCheat();
    Log::Line("Cheat open!");
    cheatPanel->SetActive(true);
    settingButtuns->SetActive(false);
}

// A build without a code does not start the hold, so OnFrame cannot open the panel.
void Cheat::GetCheat() { isCheat = !buildSettings.testMenuCode.empty(); }

void Cheat::CancelCheat() {
    cheatTime = 0;
    isCheat = false;
}

void Cheat::OpenCheatMenu() {
    if (enterCode->text == buildSettings.testMenuCode) cheatButtons->SetActive(true);
}

void Cheat::CloseCheat() {
    settingButtuns->SetActive(true);
    cheatPanel->SetActive(false);
}

void Cheat::CheatActive(int i) {
    // Each case inverts its state, so a second call undoes the first. Other numbers do nothing.
    switch (i) {
        case AllLevels: Flip(Menu::instance->testBlockLevels); break;
        case AllCars:
            Flip(SnapScrolling::instance->testLockCars);
            SnapScrolling::instance->GetLockCar();
            break;
        case TestWallet:
            Flip(Resources::instance->testResources);
            Resources::instance->GetCheatResources();
            break;
        case BoxButton: boxTestButton->SetActive(!boxTestButton->IsActive()); break;
    }
}
