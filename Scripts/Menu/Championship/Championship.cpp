/*
 * Talks to the rating server in a chain of requests: CreateUser registers the player, SaveRating
 * posts the score and, once that succeeds, LoadRating fetches the table. Each request waits for
 * its reply in a Sequence. The name and flag pass between the steps through Stored, so SaveLogin
 * has to run before the score is posted. A transport error while registering or loading opens the
 * error window, but one while posting the score is only logged. Without a ratingPanel the chain
 * ends after the post.
 */
#include "Scripts/Menu/Championship/Championship.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Characters.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Http.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/Profile/Achievements.h"
#include "Scripts/System/BuildSettings.h"

namespace {

/// The one refusal that the server spells out.
constexpr std::string_view NameTaken = "Пользователь с таким именем уже существует";

Http::Request Post(const char* script, const Form& form) {
    return Http::Post(buildSettings.ratingServerUrl + script, form);
}

/// Logs the outcome of a request; false after a transport error.
bool Arrived(const HttpReply& reply) {
    Log::Line(reply.error.empty() ? "Сервер ответил: " + reply.text : "Ошибка: " + reply.error);
    return reply.error.empty();
}

}  // namespace

void Championship::SelectFlag(int id) {
    flagID = id;
    curFlag->sprite = FlagOf(id);
}

Sprite Championship::FlagOf(int country) const {
    // The number may come from the server, so one outside the list falls back to the first flag:
    // with five flags, both -1 and 7 give flag 0. The list must hold at least one.
    return collectionFlag[country >= 0 && country < int(collectionFlag.size()) ? country : 0];
}

void Championship::OpenConnectionErrorWin(bool open) { errorWin->SetActive(open); }

void Championship::Create() {
    // Ignores a press while a request is under way, so the same form is not posted twice.
    if (isCreating) return;
    if (createName->text.empty()) return Refuse(Text("championship.no-name"));
    // The server refuses such a name too, and a table would show it as an empty cell.
    if (!Characters::IsShowable(createName->text)) return Refuse(Text("championship.unseen-name"));
    Run(CreateUser(createName->text, flagID));
}

void Championship::Refuse(Phrase reason) {
    refusal->text = reason;
    refusal->Get<Animation>()->Play();
}

// The name is taken by value because the sequence still needs it after the wait, when the input
// field may hold another text.
Sequence Championship::CreateUser(std::string name, int country) {
    const Form form{{"Name", name}, {"Country", std::to_string(country)}};
    isCreating = true;
    const HttpReply reply = co_await Post("/create.php", form);
    isCreating = false;

    if (!Arrived(reply)) {
        OpenConnectionErrorWin(true);
    } else if (reply.text == NameTaken) {
        Log::Line("error");
        Refuse(Text("championship.name-taken"));
    } else {
        SaveLogin(name, country);
        createInfo->SetActive(false);
        playerRatingInfo->SetActive(true);
        menu->CreateProfile(false);
        ShowPlayerLine();
        // A player without stored achievements starts at 0. Once posted, the score also brings up
        // the table through LoadRating.
        SaveRating(Stored::Achievements.Exists() ? achievements->Score() : 0);
    }
}

void Championship::SaveLogin(const std::string& player, int country) {
    Stored::PlayerName.Set(player);
    Stored::PlayerFlag.Set(country);
    Stored::Profile.Set(Stored::Yes);
    Store::Save();
}

void Championship::SaveRating(int playerRating) { Run(SavePlayerRating(playerRating)); }

Sequence Championship::SavePlayerRating(int playerRating) {
    const Form form{{"Name", Stored::PlayerName.Get()}, {"Rating", std::to_string(playerRating)}};
    const HttpReply reply = co_await Post("/save_rating.php", form);
    if (!Arrived(reply)) co_return;
    if (reply.text == NameTaken) co_return Log::Line("error");
    Log::Line("Рейтинг сохранен");
    LoadRating();
}

void Championship::LoadRating() {
    if (!ratingPanel) return;
    ShowPlayerLine();
    // A table that is already on show stays visible while it is refreshed.
    if (!ratingPanel->IsActive()) loadingPanel->SetActive(true);
    Run(LoadPlayersRating());
}

Sequence Championship::LoadPlayersRating() {
    const Form form{{"Name", Stored::PlayerName.Get()}};
    const HttpReply reply = co_await Post("/load_rating.php", form);
    loadingPanel->SetActive(false);
    const auto standings = Arrived(reply) ? ReadStandings(reply.text) : std::nullopt;
    // Reached after a transport error and after an unreadable reply alike; the rows keep what they
    // had.
    if (!standings) co_return OpenConnectionErrorWin(true);
    ShowPlayerRaiting(*standings);
    ratingPanel->SetActive(true);
}

void Championship::ShowPlayerLine() {
    namePlayer->text = Stored::PlayerName.Get();
    playerFlag->sprite = FlagOf(Stored::PlayerFlag.Get());
}

void Championship::ShowPlayerRaiting(const std::vector<Standing>& standings) {
    const int count = int(standings.size());
    const auto rows = playerSlots->Collect<RatingSlot>();
    // Walks the rows, not the standings: rows beyond the last player are cleared, and players
    // beyond the last row are not shown.
    for (int row = 0; row < int(rows.size()); ++row) {
        if (row < count) {
            rows[row]->AddPlayer(row + 1, standings[row].name, FlagOf(standings[row].country), standings[row].rating);
        } else {
            rows[row]->ClearPlayerSlot();
        }
    }
    // Searches the whole table, so with 10 rows a player at index 11 still reads place 12. For a
    // player who is not found, the texts stay as they were.
    for (int index = 0; index < count; ++index) {
        if (standings[index].name != namePlayer->Shown()) continue;
        placePlayer->text = index + 1;
        ratingPlayer->text = standings[index].rating;
    }
}

void RatingSlot::AddPlayer(int place, const std::string& name, Sprite country, int score) {
    num->text = place;
    nickName->text = name;
    rating->text = score;
    flag->sprite = country;
    ShowImages(true);
}

void RatingSlot::ClearPlayerSlot() {
    num->text = nickName->text = rating->text = "";
    ShowImages(false);
}

void RatingSlot::ShowImages(bool isShown) {
    for (const Ref<Image>& image : {flag, star, cup}) {
        if (image) image->SetEnabled(isShown);
    }
}
