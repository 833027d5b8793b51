/*
 * Checks how a web request made in a sequence resumes it, with the fixture standing in as the
 * network. Post stores the callbacks, and the test calls them by hand, so it decides when each
 * reply arrives.
 */
#include "Engine/Services/Http.h"

#include "Tests/Support/SceneTest.h"

namespace {

class Asker : public Behaviour {
public:
    explicit Asker(std::vector<HttpReply>* replies) : replies(replies) {}
    void OnStart() override { Run(Ask()); }

private:
    Sequence Ask() {
        const Form form{{"name", "Ada"}};
        const HttpReply reply = co_await Http::Post("https://rating.invalid", form);
        replies->push_back(reply);
    }

    std::vector<HttpReply>* replies;
};

class HttpTest : public SceneTest, public Network {
protected:
    void Post(const std::string&, const Form&, std::function<void(HttpReply)> onReply) override {
        pending.push_back(std::move(onReply));
    }
    void Poll() override {}
    void LaunchAskers() {
        Launch([this](Ref<Node> root) {
            for (const char* name : {"Gone", "Staying"}) root->AddChild(name)->Add<Asker>(&replies);
        });
    }

    std::vector<std::function<void(HttpReply)>> pending;
    std::vector<HttpReply> replies;
};

TEST_F(HttpTest, AReplyReachesItsSequenceUnlessTheOwnerIsGone) {
    host.network = this;
    LaunchAskers();
    // The askers were added in this order, so pending 0 belongs to the destroyed one. Calling it
    // must be harmless and leave no reply.
    Scene::Destroy(Scene::FindNamed("Gone"));
    Wait(1);
    pending.at(0)({"too late"});
    pending.at(1)({"in time"});
    NextFrame();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].text, "in time");
}

TEST_F(HttpTest, WithoutANetworkARequestFails) {
    LaunchAskers();
    // With no network set, the sequence must still resume, with an error in its reply.
    NextFrame();
    EXPECT_NE(replies.at(0).error, "");
}

}  // namespace
