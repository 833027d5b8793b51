#pragma once

#include "Engine/Scene/Behaviour.h"

class Image;

/// Takes the player from scene to scene, and shows what is seen meanwhile.
class LoadScene : public Manager<LoadScene> {
public:
    /// The cover over a race that is left or restarted.
    Ref<Node> transaction;
    Ref<Node> lobbyStartFade, lobbyRaceFade;
    Ref<Node> splashScreenRace;
    /// The start scene's cover and privacy notice.
    Ref<Node> blackPanel, pp;
    Ref<Image> loadingBar;
    /// The first is the very first race's tip.
    std::array<Ref<Node>, 4> advices;

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void AcceptBut();
    void OpenPrivatePolicy();
    Sequence LoadRace();
    /// Leaves the race for the lobby; `place` only tells the controls apart.
    void GarageLoad(std::string_view place);
    /// Restarts the race.
    void NewStartLoad(bool resBonus);
    /// The race is being left or restarted: further requests are ignored, and nothing can hold time still.
    bool IsLeaving() const { return isLeaving; }

private:
    void OpenLobby();
    Sequence LoadLobby();
    void CoverRace();
    Sequence LeaveRace();
    Sequence RestartRace();

    bool isLoadingLobby = false, isLeaving = false;
};
