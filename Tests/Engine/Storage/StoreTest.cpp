/*
 * Checks that the store keeps its entries through reopening, kills, damaged files, a full disk and
 * a read-only folder. Values are set in memory, marked by Save and written by CommitIfSaved;
 * reopening then shows what reached the disk. Some tests drive the store directly, others through
 * a launched runtime, which commits by itself at the end of a frame or on losing focus. The log is
 * redirected to a counter, so tests can also demand that a fault is reported once and a normal run
 * stays silent.
 */
#include "Engine/Storage/Store.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <fstream>

#include "Engine/Core/Random.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

class StoreTest : public SceneTest {
protected:
    StoreTest() {
        Log::Redirect([this](std::string_view) { ++linesLogged; });
        Reopen();
    }
    ~StoreTest() override {
        // Closing comes first so that anything it logs is still counted; after the redirect is
        // lifted, the log no longer refers to this object.
        Store::Close();
        Log::Redirect({});
    }

    void Reopen() { Store::Open(folder); }
    static void Commit() {
        Store::Save();
        Store::CommitIfSaved();
    }
    static void CommitMoney(int money) {
        Store::SetInt("money", money);
        Commit();
    }
    static std::string Bytes(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator(stream), {}};
    }

    // The order matters: the folder is built from home, and the file from the folder.
    TemporaryFolder home;
    // In a URI '?', '#' and '%20' have a special meaning, so the name would lead astray if it were
    // put into one unescaped.
    const fs::path folder = home.path / "odd ?#%20 näme", file = folder / "profile.db";
    int linesLogged = 0;
};

/// While it lives, no file can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero; keeping the hard one lets the destructor raise it
        // again without privileges.
        const rlimit none{0, before.rlim_max};
        // By default this signal ends the process. Ignored, it leaves the write to fail with an
        // error the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

TEST_F(StoreTest, EntriesComeBackWithTheirTypes) {
    // The explicit length of 6 bytes keeps what follows the zero byte; the Cyrillic letter takes
    // two.
    const std::string text("12\0я'", 6);
    Store::SetInt("ticks", INT64_MAX);
    Store::SetFloat("whole", 3);
    Store::SetFloat("tenth", 0.1f);
    Store::SetString("text", text);
    Store::SetString("digits", "7");
    Store::SetString("empty", "");
    Store::SetInt("deleted", 1);
    Commit();
    Store::Delete("deleted");
    Commit();
    Reopen();

    EXPECT_EQ(Store::GetLong("ticks"), INT64_MAX);
    // A number too large for an int is clamped, not cut to its low bits.
    EXPECT_EQ(Store::GetInt("ticks"), INT_MAX);
    EXPECT_EQ(Store::Find("whole"), Store::Value(3.f));
    EXPECT_EQ(Store::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Store::GetString("text"), text);
    EXPECT_EQ(Store::GetString("empty", "absent"), "");
    // Text made of digits is not converted, so the fallback comes back.
    EXPECT_EQ(Store::GetInt("digits", -1), -1);
    EXPECT_FALSE(Store::Has("deleted"));

    Store::DeleteAll();
    Commit();
    Reopen();
    EXPECT_FALSE(Store::Has("ticks"));
    EXPECT_EQ(linesLogged, 0);
}

TEST_F(StoreTest, CommitsAtTheEndOfASavedFrameAndOnLosingFocus) {
    host.profileFolder = folder;
    const auto relaunch = [this] { Launch([](Ref<Node>) {}); };
    relaunch();
    // The mark covers the whole frame: an entry set after it is written too, while one set in the
    // next frame, without a new mark, is not.
    Store::Save();
    Store::SetInt("after the mark", 1);
    NextFrame();
    Store::SetInt("unsaved", 1);
    NextFrame();
    relaunch();
    EXPECT_TRUE(Store::Has("after the mark"));
    EXPECT_FALSE(Store::Has("unsaved"));

    Store::SetInt("unsaved", 1);
    runtime->SetFocus(false);
    relaunch();
    EXPECT_TRUE(Store::Has("unsaved"));
}

TEST_F(StoreTest, AKillLeavesOneWholeCommit) {
    constexpr int KeyCount = 40;
    const auto filler = [](int round) { return std::string(700, char('a' + round % 26)); };
    // Shared memory outlives the killed child and tells the parent which round was last known to
    // be committed.
    auto* committed = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    Random random;

    // The kills fall on launches and checkpoints as well as on commits.
    for (int kills = 0; kills < 40 || *committed < 200; ++kills) {
        // The store is closed before the fork so that the child opens its own and shares no open
        // file with the parent.
        Store::Close();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            Reopen();
            for (int round = Store::GetInt("money") + 1;; ++round) {
                for (int key = 0; key < KeyCount; ++key) Store::SetString(std::to_string(key), filler(round));
                CommitMoney(round);
                *committed = round;
            }
        }
        // The longest possible delay grows from 10 ms by 1 ms a kill, so later children get
        // further before they die.
        usleep(random.Int(0, 10'000 + kills * 1000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Reopen();
        const int round = Store::GetInt("money");
        // A kill may fall between the commit and the note of it, so with 7 noted the store may
        // hold 8. All 40 entries must then be of round 8, filled with 'i'; a mix would mean a torn
        // commit.
        ASSERT_TRUE(round == *committed || round == *committed + 1) << round << " after " << *committed;
        for (int key = 0; key < KeyCount && round > 0; ++key) {
            ASSERT_EQ(Store::GetString(std::to_string(key)), filler(round));
        }
        *committed = round;
    }
    EXPECT_EQ(linesLogged, 0);
}

TEST_F(StoreTest, ADamagedDatabaseIsKeptAndTheLastGoodCopyTakesItsPlace) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "not a database at all"; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 100, 100, '\xff'); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        CommitMoney(++number);
        // This opening leaves a good copy holding the current number. The 100 committed next is
        // not in that copy, and so is lost with the damaged file.
        Reopen();
        CommitMoney(100);
        Store::Close();
        std::string bytes = Bytes(file);
        damage(bytes);
        std::ofstream(file, std::ios::binary) << bytes;

        Reopen();
        EXPECT_EQ(Store::GetInt("money"), number);
        // The damaged file is set aside byte for byte, under a number that rises with each case.
        EXPECT_EQ(Bytes(folder / fmt::format("profile.damaged-{}.db", number)), bytes);
        Reopen();
        EXPECT_EQ(Store::GetInt("money"), number);
        EXPECT_EQ(linesLogged, number);
    }

    Store::Close();
    // With the copy spoilt as well, the store starts empty but must still be able to save.
    for (const char* name : {"profile.db", "profile.good.db"}) std::ofstream(folder / name) << "both are gone";
    Reopen();
    EXPECT_FALSE(Store::Has("money"));
    CommitMoney(5);
    Reopen();
    EXPECT_EQ(Store::GetInt("money"), 5);
}

TEST_F(StoreTest, AProfileDamagedWhileTheGameRunsIsWrittenAnewOnQuittingOrLosingFocus) {
    constexpr int KeyCount = 40;
    const std::string filler(700, 'x');
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "not a database at all"; },
        [](std::string& bytes) { bytes.replace(0, 100, 100, '\0'); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
    };
    host.profileFolder = folder;
    const auto relaunch = [this] { Launch([](Ref<Node>) {}); };
    int number = 0;
    for (const bool isQuit : {true, false}) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(fmt::format("damage {} of 3, {}", number % 3 + 1, isQuit ? "quit" : "focus lost"));
            // Of a profile of several pages, one launch of the game changes only a few.
            relaunch();
            for (int key = 0; key < KeyCount; ++key) Store::SetString(std::to_string(key), filler);
            CommitMoney(1);
            relaunch();
            CommitMoney(5000);
            std::string bytes = Bytes(file);
            damage(bytes);
            // The file is overwritten while the store has it open, so the damage has to be noticed
            // by the running game.
            std::ofstream(file, std::ios::binary) << bytes;
            CommitMoney(5001);
            if (isQuit) {
                runtime->Commit();
            } else {
                runtime->SetFocus(false);
                // After the rewrite on losing focus, the game goes on, and this later commit must
                // last too.
                CommitMoney(5002);
            }
            // Taking the count here separates the one line expected from the damaged run from the
            // relaunch, which must log nothing.
            const int logged = std::exchange(linesLogged, 0);
            runtime.reset();

            relaunch();
            EXPECT_EQ(Store::GetInt("money"), isQuit ? 5001 : 5002);
            for (int key = 0; key < KeyCount; ++key) EXPECT_EQ(Store::GetString(std::to_string(key)), filler);
            EXPECT_TRUE(fs::exists(folder / fmt::format("profile.damaged-{}.db", ++number)));
            EXPECT_EQ(logged, 1);
            EXPECT_EQ(linesLogged, 0);
        }
    }
}

TEST_F(StoreTest, AFullDiskIsLoggedOnceAndTriedAgain) {
    for (const bool isFullAtLaunch : {false, true}) {
        CommitMoney(1);
        linesLogged = 0;
        if (isFullAtLaunch) Store::Close();
        {
            const FullDisk full;
            if (isFullAtLaunch) Reopen();
            // Each purchase builds on the last although none can be written, so the money goes 2,
            // 3, 4 in memory.
            for (int purchase = 0; purchase < 3; ++purchase) CommitMoney(Store::GetInt("money") + 1);
        }
        EXPECT_EQ(linesLogged, 1);
        // The disk has room again, and these calls alone must bring the retry, without another
        // Save.
        for (int frame = 0; frame < 600; ++frame) Store::CommitIfSaved();
        Reopen();
        EXPECT_EQ(Store::GetInt("money"), 4);
        // A failed write must not be taken for a damaged profile.
        EXPECT_FALSE(fs::exists(folder / "profile.damaged-1.db"));
    }
}

TEST_F(StoreTest, AReadOnlyProfileIsPlayedOn) {
    CommitMoney(7);
    Store::Close();
    // Another user can reach the files only if the home folder lets them pass through.
    fs::permissions(home.path, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    fs::permissions(file, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    // Root may write anywhere.
    const uid_t user = geteuid();
    // When run as root, the test takes on an ordinary user's id, since the permissions would
    // otherwise have no effect.
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    Reopen();
    for (int purchase = 0; purchase < 3; ++purchase) CommitMoney(Store::GetInt("money") + 1);
    // The former user has to return before the permissions do, because the files belong to that
    // user.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(linesLogged, 1);

    // The three purchases lived on in memory, so one commit now writes 7 + 3 = 10.
    Commit();
    Reopen();
    EXPECT_EQ(Store::GetInt("money"), 10);
}

}  // namespace
