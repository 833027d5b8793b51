#pragma once

#include "Scripts/Game/Records.h"
#include "Scripts/Game/Resources.h"
#include "Scripts/Menu/Garage/SnapScrolling.h"
#include "Tests/Support/GameTest.h"

/// The real lobby, with the few moves that every test of the garage makes.
class GarageTest : public GameTest {
protected:
    static constexpr const char *NextCar = "SnapScrolling::SwipeLeft", *LastCar = "SnapScrolling::SwipeRight";

    /// Taps, and waits until windows and cars stand still.
    void Tap(const std::string& control) {
        game.Tap(control);
        game.Wait(1);
    }
    void Watch(const std::string& control) {
        game.Tap(control);
        game.Wait(7);
    }
    void Relaunch() {
        game.Kill();
        LaunchIntoLobby(game);
    }
    static bool Shows(const std::string& text) { return std::ranges::count(VisibleTexts(), text) > 0; }
    template <class T>
    static T StoredRecord() {
        T record;
        Record::Read(record);
        return record;
    }
};
