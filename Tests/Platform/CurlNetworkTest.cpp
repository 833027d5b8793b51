/*
 * Sends real requests from CurlNetwork to an HTTP server that runs on a thread of the test itself.
 * Serve sets up the routes and has to be called in each test, since TearDown stops that server.
 * Ask posts one form and polls until the reply comes, so a test can read the outcome as a plain
 * value. An empty error means success.
 */
#include "Platform/CurlNetwork.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "Tests/Support/TemporaryFolder.h"

using namespace std::chrono_literals;

namespace {

class CurlNetworkTest : public testing::Test {
protected:
    void TearDown() override {
        // The "/never" handler spins until this flag is set, so it must be set before the server
        // stops, or its worker would never finish.
        isOver = true;
        server->stop();
    }

    void Serve(std::unique_ptr<httplib::Server> made = std::make_unique<httplib::Server>()) {
        server = std::move(made);
        server->Post("/echo", [](const auto& in, auto& out) { out.body = in.get_param_value("a&b"); });
        server->Post("/bytes/([0-9]+)", [](const auto& in, auto& out) { out.body.resize(std::stoi(in.matches[1])); });
        server->Post("/status/([0-9]+)", [](const auto& in, auto& out) {
            out.status = std::stoi(in.matches[1]);
            out.set_header("Location", "/echo");
        });
        server->Post("/never", [this](const auto&, auto&) {
            while (!isOver) std::this_thread::sleep_for(1ms);
        });
        // Binding comes before the thread starts, so that the port is already known when Url is
        // called. The wait below keeps a test from going on before the server is listening.
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(1ms);
    }
    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}{}", origin, port, path);
    }
    // The reply must come from Poll and not from within Post, even for an address that is refused
    // outright; hence the check between the two. The loop has no time limit of its own and counts
    // on every request being answered in the end.
    static HttpReply Ask(CurlNetwork&& network, const std::string& url, const Form& form = {}) {
        std::optional<HttpReply> reply;
        network.Post(url, form, [&](HttpReply received) { reply = received; });
        EXPECT_FALSE(reply);
        for (; !reply; std::this_thread::sleep_for(1ms)) network.Poll();
        return *reply;
    }

    // Members are destroyed in reverse order: the thread is joined first, while the server it runs
    // and the flag its handlers read still exist. Keep them in this order.
    std::atomic<bool> isOver = false;
    std::unique_ptr<httplib::Server> server;
    std::jthread thread;
    int port = 0;
};

TEST_F(CurlNetworkTest, PostsAFormStraightToLoopbackWhateverTheProxy) {
    // Nothing useful answers at this proxy, and the exception list leaves loopback out, so a
    // request that heeded either variable would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "elsewhere.invalid", 1);
    Serve();
    // Separators, a percent sign, spaces and letters beyond ASCII all have a meaning in an encoded
    // form or need encoding. The name "a&b" would split in two if names were sent as they are.
    const std::string awkward = "Zoë +=&%20 ゾンビ";
    const HttpReply reply = Ask(CurlNetwork(), Url("/echo", "http://localhost"), {{"first", ""}, {"a&b", awkward}});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.text, awkward);
}

TEST_F(CurlNetworkTest, JudgesStatusSizeAndAddress) {
    Serve();
    const std::pair<std::string, std::string> cases[] = {
        {Url("/status/201"), ""},
        {Url("/status/307"), "HTTP status 307"},
        {Url("/status/500"), "HTTP status 500"},
        {Url("/bytes/1048576"), ""},
        {Url("/bytes/1048577"), "the reply is too long"},
        {"http://rating.invalid/", "the address must use HTTPS"},
        {"http://127.0.0.1.invalid/", "the address must use HTTPS"},
        {"http://localhost@rating.invalid/", "the address must use HTTPS"},
        {"file://localhost/dev/null", "the address must use HTTPS"},
        {"", "malformed address"},
    };
    for (const auto& [url, error] : cases) EXPECT_EQ(Ask(CurlNetwork(), url).error, error) << url;
}

TEST_F(CurlNetworkTest, ASilentServerHoldsUpNeitherAFrameNorQuitting) {
    Serve();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(Ask(CurlNetwork({}, 200ms), Url("/never")).error, "");
    {
        // The pause gives the request time to get under way, and the block's end then destroys the
        // network with it still pending. That must neither wait for the server nor call back.
        CurlNetwork network;
        network.Post(Url("/never"), {}, [](HttpReply) { ADD_FAILURE(); });
        std::this_thread::sleep_for(100ms);
        network.Poll();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(CurlNetworkTest, TrustsOnlyAKnownCertificateForTheRightName) {
    const TemporaryFolder folder;
    const std::string certificate = folder.path / "certificate.pem", key = folder.path / "key.pem";
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -out '{}' -keyout '{}'", certificate, key);
    EXPECT_EQ(std::system(make.c_str()), 0);
    Serve(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));

    EXPECT_EQ(Ask(CurlNetwork(certificate), Url("/echo", "https://localhost")).error, "");
    EXPECT_NE(Ask(CurlNetwork(certificate), Url("/echo", "https://127.0.0.1")).error, "");
    EXPECT_NE(Ask(CurlNetwork(), Url("/echo", "https://localhost")).error, "");
}

}  // namespace
