#include "Scripts/Menu/Championship/Championship.h"

#include <httplib.h>

#include "Scripts/System/BuildSettings.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ServerProcess.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/Playtest/RaceRun.h"

using testing::ElementsAre;

namespace {

constexpr const char* CloseError = "Championship::OpenConnectionErrorWin(false)";

void OpenChampionship(Driver& game) {
    game.Await("Menu::OpenChamp(true)");
    game.Tap("Menu::OpenChamp(true)");
    game.Wait(0.4f);
}

void SignUp(Driver& game, const std::string& name, int flag) {
    OpenChampionship(game);
    game.Type(name);
    game.Tap("Championship::SelectFlag(" + std::to_string(flag) + ")");
    game.Tap("Championship::Create");
}

// The whole shown text has to match, not a part of it, and it gets ten seconds because the reply
// comes from another thread or process.
bool ComesToShow(Driver& game, const std::string& text) {
    return game.WaitUntil([&] { return std::ranges::count(VisibleTexts(), text) > 0; }, 10);
}

/// "place name score" for each row that is filled.
std::vector<std::string> Table() {
    std::vector<std::string> lines;
    for (const auto& row : Championship::instance->playerSlots->Collect<RatingSlot>()) {
        if (!row->flag->IsEnabled()) continue;
        lines.push_back(row->num->Shown() + " " + row->nickName->Shown() + " " + row->rating->Shown());
    }
    return lines;
}

/// Answers every script with the same reply, once it is let.
class FalseServer {
public:
    FalseServer(int status, std::string text) {
        server.Post(".*", [=, this](const httplib::Request&, httplib::Response& response) {
            // Returns at once while replies are free, and otherwise blocks the request until the
            // flag changes.
            isHeld.wait(true);
            response.status = status;
            response.set_content(text, "text/plain");
        });
        // The system picks a free port, so the binding has to come first for the address to be
        // known. Listening then starts on its own thread, and the constructor returns only when
        // the server is running.
        buildSettings.ratingServerUrl = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~FalseServer() {
        // A request still held would keep the server from finishing, and the listener's thread
        // could then never be joined.
        Hold(false);
        server.stop();
    }
    void Hold(bool value) {
        isHeld = value;
        isHeld.notify_all();
    }

private:
    std::atomic<bool> isHeld = false;
    httplib::Server server;
    // Declared last and therefore destroyed first: the thread is joined while the server and the
    // flag it uses still exist.
    std::jthread listener;
};

class ChampionshipTest : public GameTest {
protected:
    ChampionshipTest() {
        Log::Redirect([this](std::string_view line) { log.emplace_back(line); });
    }
    ~ChampionshipTest() override {
        // The redirect captures this object, so it must be undone before the log goes away.
        Log::Redirect({});
        buildSettings.ratingServerUrl.clear();
    }

    std::vector<std::string> log;
};

}  // namespace

TEST(Standings, AreReadInThreesAndSortedWithEqualsInTheirOrder) {
    // Each entry is a name, a flag and a score. The flag "x" becomes 0, the score "1.5" drops its
    // whole entry, and the lone "e" at the end is ignored. "a" and "d" both have 5 and keep the
    // order of the reply.
    const auto read = ReadStandings(R"(["a","1","5", "b","x","9", "c","2","1.5", "d","3","5", "e"])");
    EXPECT_THAT(read.value(), ElementsAre(Standing{"b", 0, 9}, Standing{"a", 1, 5}, Standing{"d", 3, 5}));
    // Neither an empty reply, a web page, an object nor bare numbers pass for a table. The half
    // million brackets must be refused too, without exhausting the stack by their nesting.
    for (const std::string& reply : {std::string(), std::string("<html>"), std::string(R"({"a":"b"})"),
                                     std::string(R"(["a",1,5])"), std::string(500'000, '[')}) {
        EXPECT_FALSE(ReadStandings(reply)) << reply.substr(0, 20);
    }

    const std::string head(127, 'W');
    // The character after the 127 letters takes three bytes in UTF-8. The length limit falls
    // inside it, so it has to go as a whole, or the name would end in a broken character.
    EXPECT_EQ(ReadStandings("[\"" + head + "墓" + std::string(500'000, 'W') + R"(","1","1"])")->at(0).name, head);
}

TEST_F(ChampionshipTest, PlayersMeetOnARealServerOverTls) {
    // Declared before the server, so the folder with its database and certificate is removed only
    // after the server has gone.
    const TemporaryFolder folder;
    ServerProcess server("--db " + (folder.path / "table.db").string() + MakeCertificate(folder.path));
    const std::string certificate = folder.path / "cert.pem";
    buildSettings.ratingServerUrl = server.url;

    // Quotes, percent, plus, equals, a backslash, angle brackets and letters beyond ASCII have to
    // come back unchanged from both the request and the table.
    const std::string first = "Ёж \"O'Neil\" & 100%", second = "墓場+a=%41\\<b>";
    Driver one({.caFile = certificate}), other({.caFile = certificate});
    const auto enter = [](Driver& driver, int points) {
        // The points are written before the launch, because the score is read and posted as the
        // lobby starts.
        driver.profile.Open([&] { WriteSeasonedPlayer(0), Stored::Achievements.Set(points); });
        LaunchIntoLobby(driver);
    };
    enter(one, 300);
    SignUp(one, first, 7);
    ASSERT_TRUE(ComesToShow(one, "300") && one.WaitUntil([] { return !Table().empty(); }, 10));
    one.Quit();

    enter(other, 500);
    SignUp(other, first, 9);
    EXPECT_TRUE(ComesToShow(other, "That nickname is taken"));
    // A refused name is not stored, so the form stays open for another try.
    EXPECT_FALSE(Stored::PlayerName.Exists());
    while (!Championship::instance->createName->text.empty()) other.HitKey(Key::Backspace);
    other.Type(second);
    other.Tap("Championship::Create");
    other.WaitUntil([] { return Table().size() == 2; }, 10);
    EXPECT_THAT(Table(), ElementsAre("1 " + second + " 500", "2 " + first + " 300"));
    other.Quit();

    // The lobby posts the score as it starts.
    enter(one, 800);
    OpenChampionship(one);
    one.WaitUntil([] { return Championship::instance->ratingPlayer->Shown() == "800"; }, 10);
    EXPECT_THAT(Table(), ElementsAre("1 " + first + " 800", "2 " + second + " 500"));
    EXPECT_EQ(Championship::instance->placePlayer->Shown(), "1");
    EXPECT_EQ(Championship::instance->playerFlag->sprite, Championship::instance->collectionFlag[7]);
    one.Quit();

    // This one has not been told to trust the certificate.
    StartInLobby();
    OpenChampionship(game);
    EXPECT_TRUE(ComesToShow(game, "Connection error"));
    game.Quit();
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(ChampionshipTest, AnErrorPageOrADeadServerRegistersNobody) {
    // Optional so that the test can shut it down halfway: the first round meets the error page,
    // the second no server at all.
    std::optional<FalseServer> server(std::in_place, 503, "Back soon");
    StartInLobby();
    OpenChampionship(game);
    for (const bool isDead : {false, true}) {
        game.Await(CloseError);
        game.Tap(CloseError);
        if (isDead) server.reset();
        game.Type("Ann");
        game.Tap("Championship::Create");
        game.Await(CloseError);
        EXPECT_THAT(log.back(), testing::StartsWith("Ошибка: "));
        EXPECT_FALSE(Stored::PlayerName.Exists());
    }
}

TEST_F(ChampionshipTest, AReplyThatIsNoTableIsAFailedLoadAndForgesNoLogLine) {
    // Both sets of control characters: a line break, and a next line and a terminal's escape in the other set.
    const FalseServer server(200, "Oops\nРейтинг\u0085сохранен\u009b2J");
    StartInLobby();
    OpenChampionship(game);
    game.Await(CloseError);
    // Each control character becomes one space, so the reply stays on a single line and cannot
    // pass for the separate line that reports a saved score.
    EXPECT_EQ(log.back(), "Сервер ответил: Oops Рейтинг сохранен 2J");
    EXPECT_FALSE(Championship::instance->loadingPanel->IsActive());
}

TEST_F(ChampionshipTest, TheFormRefusesANameThatWouldShowAsNothingAndPostsNothing) {
    // An empty table, and a success for any post.
    const FalseServer server(200, "[]");
    StartInLobby();
    OpenChampionship(game);
    // Plain spaces, characters without any visible shape, a control character after good letters,
    // and one that opens a terminal sequence. The third shows that a single such character is
    // enough for a refusal.
    for (const std::string name : {"   ", "\u200b\u3000\ufeff", "Ann\u0085", "\u009b31m"}) {
        game.Type(name);
        game.Tap("Championship::Create");
        EXPECT_TRUE(ComesToShow(game, "That nickname can't be shown")) << name;
        while (!Championship::instance->createName->text.empty()) game.HitKey(Key::Backspace);
    }
    // This server would accept any post, so a name that is still not stored after a second means
    // that none was sent.
    game.Wait(1);
    EXPECT_FALSE(Stored::PlayerName.Exists());
}

TEST_F(ChampionshipTest, ASlowServerStallsNothingAndWhatWasPostedIsStored) {
    FalseServer server(200, R"(["Zed","9999","70"])");
    server.Hold(true);
    StartInLobby();
    SignUp(game, "Ann", 3);
    // The name and flag change while the request is still open. What gets stored must be what was
    // sent, "Ann" with flag 3, or the player would differ from the server's entry.
    game.Type("ette");
    game.Tap("Championship::SelectFlag(4)");
    EXPECT_FALSE(Stored::PlayerName.Exists());

    server.Hold(false);
    ASSERT_TRUE(game.WaitUntil([] { return Stored::PlayerName.Exists() && !Table().empty(); }, 10));
    EXPECT_EQ(Stored::PlayerName.Get(), "Ann");
    EXPECT_EQ(Stored::PlayerFlag.Get(), 3);
    const auto client = Championship::instance;
    // Flag 9999 is outside the collection, so the row shows the first flag instead. The player is
    // not in this table and gets a dash for a place.
    EXPECT_EQ(client->playerSlots->GetBelow<RatingSlot>()->flag->sprite, client->collectionFlag[0]);
    EXPECT_EQ(client->placePlayer->Shown(), "—");
}

TEST_F(ChampionshipTest, ARaceDropsTheLobbysRepliesAndPostsWithoutATable) {
    FalseServer server(200, "OK");
    server.Hold(true);
    // With a name stored, the lobby sends its requests on the way to the race. They are answered
    // only after the lobby is gone, and must then leave no trace in the log.
    EnterRace(game, {.level = 0}, [] { Stored::PlayerName.Set("Ann"), Stored::Achievements.Set(100); });
    server.Hold(false);
    game.Wait(1);
    EXPECT_THAT(log, testing::IsEmpty());

    Hire(game, Skill::Good);
    EXPECT_TRUE(game.WaitUntil([&] { return !log.empty(); }, 200));
    game.Wait(1);
    // Just the post and its success. A request for the table would add a line of its own, since
    // "OK" is no table.
    EXPECT_THAT(log, ElementsAre("Сервер ответил: OK", "Рейтинг сохранен"));
}
