#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextInput.h"
#include "Scripts/Menu/Championship/Standings.h"

class Achievements;
class Menu;

/// One row of the championship's table.
class RatingSlot : public Component {
public:
    Ref<Label> num, nickName, rating;
    Ref<Image> flag, star;
    /// The first three rows have one.
    Ref<Image> cup;

    void AddPlayer(int place, const std::string& name, Sprite country, int score);
    void ClearPlayerSlot();

private:
    void ShowImages(bool isShown);
};

/// The rating server's client: registers the player, posts the score and, in the lobby, shows the table.
class Championship : public Manager<Championship> {
public:
    /// The most characters that the server takes in a name.
    static constexpr int NameLimit = 20;

    // The race's client has none of these.
    Ref<Menu> menu;
    Ref<Achievements> achievements;
    /// A country's number is its index here.
    std::vector<Sprite> collectionFlag;
    Ref<Node> errorWin;

    /// The profile form, and its line that says why a name will not do.
    Ref<Node> createInfo;
    Ref<TextInput> createName;
    Ref<Image> curFlag;
    Ref<Label> refusal;

    /// The player's own line.
    Ref<Node> playerRatingInfo;
    Ref<Label> namePlayer, placePlayer, ratingPlayer;
    Ref<Image> playerFlag;

    /// The table, the parent of its rows, and what shows until it has been loaded.
    Ref<Node> ratingPanel, playerSlots, loadingPanel;

    void SelectFlag(int id);
    void Create();
    void SaveRating(int playerRating);
    void LoadRating();
    void OpenConnectionErrorWin(bool open);

private:
    Sequence CreateUser(std::string name, int country);
    Sequence SavePlayerRating(int playerRating);
    Sequence LoadPlayersRating();
    void SaveLogin(const std::string& player, int country);
    void Refuse(Phrase reason);
    void ShowPlayerLine();
    void ShowPlayerRaiting(const std::vector<Standing>& standings);
    Sprite FlagOf(int country) const;

    int flagID = 0;
    bool isCreating = false;
};
