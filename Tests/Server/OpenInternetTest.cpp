// What a server facing everyone must withstand. Every client here is on this machine's loopback, and every loop is
// bounded in count and time.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>

#include "Server/RatingServer.h"
#include "Tests/Support/ServerProcess.h"
#include "Tests/Support/TemporaryFolder.h"

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr const char* Honest = "127.0.0.1";
/// Loopback too, so that the server tells it apart from the honest client.
constexpr const char* Stranger = "127.0.0.2";

/// A bare TCP connection, which sends whatever it is given.
class Connection {
public:
    Connection(const std::string& url, const char* from) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
        inet_pton(AF_INET, Honest, &address.sin_addr);
        connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    Connection(Connection&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    ~Connection() {
        if (socket >= 0) close(socket);
    }

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) { return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }
    /// Whatever arrives within the time, up to the end of the stream.
    std::string Receive(std::chrono::milliseconds patience = 2s) {
        std::string received;
        char buffer[4096];
        for (const auto end = Clock::now() + patience; Clock::now() < end;) {
            pollfd polled{socket, POLLIN, 0};
            if (poll(&polled, 1, 50) <= 0) continue;
            const auto count = recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            received.append(buffer, count);
        }
        return received;
    }
    /// Whether the server has closed it, without waiting.
    bool IsClosed() {
        char byte;
        pollfd polled{socket, POLLIN, 0};
        return poll(&polled, 1, 0) > 0 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int socket;
};

int StatusOf(const std::string& reply) { return reply.starts_with("HTTP/1.1 ") ? std::stoi(reply.substr(9, 3)) : 0; }

/// In KiB: the most the process has held, and what it holds now.
std::pair<long, long> MemoryOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    long peak = 0, now = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
        if (line.starts_with("VmRSS:")) now = std::stol(line.substr(6));
    }
    return {peak, now};
}

class OpenInternetTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string file = folder.path / "table.db";
};

}  // namespace

TEST_F(OpenInternetTest, ABodyOfTwoPossibleLengthsIsRefused) {
    RatingTable table(file);
    const RatingServer server(table, {});
    const std::string head =
        "POST /create.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const std::string form = "Name=Eve&Country=1", second = "Name=Mal&Country=2";
    for (const std::string framing :
         {"Content-Length: 18\r\nContent-Length: 18\r\n", "Content-Length: 18\r\nContent-Length: 37\r\n",
          "Content-Length: 37\r\ncontent-length: 18\r\n", "Content-Length: 18, 18\r\n", "Content-Length: +18\r\n",
          "Content-Length: 0x12\r\n", "Content-Length: 18\r\nTransfer-Encoding: chunked\r\n",
          "Transfer-Encoding: chunked\r\n", "Content-Length: 18\r\nTransfer-Encoding: identity\r\n"}) {
        Connection connection(server.Url(), Honest);
        connection.Send(head + framing + "\r\n" + form + "&" + second);
        const int status = StatusOf(connection.Receive());
        EXPECT_TRUE(status == 400 || status == 411) << framing << " got " << status;
    }
    EXPECT_EQ(*table.Best(), "[]");
}

TEST_F(OpenInternetTest, AFloodOfHeaderLinesIsCutShortAndCostsLittle) {
    constexpr int Floods = 16;
    constexpr size_t MostSent = 4 << 20;
    ServerProcess server("--db " + file);
    const long before = MemoryOf(server.Id()).second;

    std::vector<Connection> floods;
    for (int flood = 0; flood < Floods; ++flood) {
        floods.emplace_back(server.url, Stranger);
        floods.back().Send("POST /create.php HTTP/1.1\r\nHost: x\r\n");
    }
    std::string lines;
    for (int line = 0; line < 1000; ++line) lines += "X-Flood: " + std::to_string(line) + "\r\n";
    for (auto& flood : floods) {
        for (size_t sent = 0; sent < MostSent && flood.Send(lines);) sent += lines.size();
        const std::string reply = flood.Receive(100ms);
        EXPECT_TRUE(reply.empty() || StatusOf(reply) == 431) << reply.substr(0, 40);
    }
    EXPECT_LT(MemoryOf(server.Id()).first - before, 10 << 10);
    EXPECT_EQ(httplib::Client(server.url).Post("/load_rating.php", "Name=", "application/x-www-form-urlencoded")->body,
              "[]");
}

class SlowClientsTest : public OpenInternetTest, public testing::WithParamInterface<bool> {};

// A thousand slow connections from one address, each of which sends a byte now and then, as a client on a bad line
// might, or sends nothing at all.
TEST_P(SlowClientsTest, NeitherShutOthersOutNorStay) {
    constexpr int Slow = 1000;
    const bool isSecure = GetParam();
    ServerProcess server("--db " + file + (isSecure ? MakeCertificate(folder.path) : ""));
    const auto start = Clock::now();
    std::vector<Connection> slow;
    for (int connection = 0; connection < Slow; ++connection) slow.emplace_back(server.url, Stranger);
    // The first bytes of a TLS hello, or of a request.
    const std::string drip = isSecure ? std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)
                                      : "POST /create.php HTTP/1.1\r\nHost: x\r\nX-Slow: 1";
    for (auto& connection : slow) connection.Send(drip.substr(0, 1));

    httplib::Client honest(server.url);
    honest.enable_server_certificate_verification(false);
    honest.set_connection_timeout(1s);
    honest.set_read_timeout(1s);
    const auto reply = honest.Post("/load_rating.php", "Name=", "application/x-www-form-urlencoded");
    EXPECT_EQ(reply ? reply->status : 0, 200);

    // A time-out that counts only silence would let these stay for as long as they drip.
    size_t open = slow.size();
    for (size_t byte = 1; open > 0 && Clock::now() - start < 9s; ++byte) {
        open = std::ranges::count_if(slow, [&](Connection& connection) {
            return !connection.IsClosed() && connection.Send(drip.substr(byte % drip.size(), 1));
        });
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_EQ(open, 0);
}

INSTANTIATE_TEST_SUITE_P(PlainAndSecure, SlowClientsTest, testing::Bool());

TEST_F(OpenInternetTest, ARowThatIsNotTextIsLeftOutAndReportedOnce) {
    {
        RatingTable table(file);
        for (const char* name : {"Ann", "Bob", "Cy"}) table.Create(name, 1);
    }
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // As a hand at the file could, past the server's checks.
    ASSERT_EQ(sqlite3_exec(connection, "UPDATE players SET name = CAST(x'42c3' AS TEXT) WHERE name = 'Bob'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);

    // The server inherits the standard error that is captured.
    testing::internal::CaptureStderr();
    std::vector<std::string> replies;
    {
        ServerProcess server("--db " + file);
        httplib::Client client(server.url);
        for (const std::string form : {"Name=", "Name=Cy&Rating=5", "Name="}) {
            const auto reply = client.Post(form.size() > 5 ? "/save_rating.php" : "/load_rating.php", form,
                                           "application/x-www-form-urlencoded");
            replies.push_back(reply ? std::to_string(reply->status) + " " + reply->body : "none");
        }
        server.Stop(SIGTERM);
    }
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_THAT(replies, testing::ElementsAre(R"(200 ["Ann","1","0","Cy","1","0"])", "200 OK",
                                              R"(200 ["Cy","1","5","Ann","1","0"])"));
    EXPECT_EQ(std::ranges::count(reported, '\n'), 1) << reported;
}
