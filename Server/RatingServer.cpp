#include "Server/RatingServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "Server/Fields.h"

namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

enum Status { Ok = 200, BadRequest = 400, NotFound = 404, LengthRequired = 411, Broken = 500 };

constexpr const char* NameTaken = "Пользователь с таким именем уже существует";
constexpr size_t LongestBody = 1024;
/// How long a silent client may hold a thread.
constexpr int PatienceSeconds = 2;

void Answer(Response& response, Status status, const char* text) {
    response.status = status;
    response.set_content(text, "text/plain; charset=utf-8");
}

/// The library holds only a plain body of a declared length to `LongestBody`, so no other kind may be read.
Handled ScreenBody(const Request& request, Response& response) {
    // It would also send the answer once for each of the thousands of ranges that one header can ask for.
    const_cast<Request&>(request).ranges.clear();
    if (request.method != "POST") {
        Answer(response, NotFound, "No such script");
    } else if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding") ||
               request.has_header("Content-Encoding")) {
        Answer(response, LengthRequired, "The form must be sent as it is, with its length");
    } else {
        return Handled::Unhandled;
    }
    return Handled::Handled;
}

void AddScripts(httplib::Server& server, RatingTable& table) {
    server.Post(R"(/create\.php)", [&table](const Request& request, Response& response) {
        const std::string name = request.get_param_value("Name");
        const auto country = Fields::Number(request.get_param_value("Country"), Fields::HighestCountry);
        if (!Fields::IsName(name) || !country) return Answer(response, BadRequest, "Bad name or country");
        Answer(response, Ok, table.Create(name, *country) ? "OK" : NameTaken);
    });
    server.Post(R"(/save_rating\.php)", [&table](const Request& request, Response& response) {
        const std::string name = request.get_param_value("Name");
        const auto rating = Fields::Number(request.get_param_value("Rating"), Fields::HighestRating);
        if (!Fields::IsName(name) || !rating) return Answer(response, BadRequest, "Bad name or rating");
        if (!table.SaveRating(name, *rating)) return Answer(response, NotFound, "No such player");
        Answer(response, Ok, "OK");
    });
    server.Post(R"(/load_rating\.php)", [&table](const Request& request, Response& response) {
        // A player without a profile may look too.
        const std::string name = request.get_param_value("Name");
        if (!name.empty() && !Fields::IsName(name)) return Answer(response, BadRequest, "Bad name");
        response.set_content(*table.Best(), "application/json");
    });
}

void ReportFailure(const Request&, Response& response, std::exception_ptr failure) try {
    std::rethrow_exception(failure);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    Answer(response, Broken, "The table is not available");
}

std::unique_ptr<httplib::Server> MakeServer(const RatingServer::Options& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!server->is_valid()) throw std::runtime_error("cannot use " + options.certificate + " with " + options.key);
    return server;
}

/// Returns the port.
int Bind(httplib::Server& server, const RatingServer::Options& options) {
    // The library's own options would let a second server share the port unnoticed.
    const auto listening = std::make_shared<int>(-1);
    server.set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(*listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int port = options.port != 0 ? options.port : server.bind_to_any_port(options.host);
    if (port < 0 || (options.port != 0 && !server.bind_to_port(options.host, port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    }
    // Its queue of five connections overflows in any burst, which costs the callers a second each.
    listen(*listening, SOMAXCONN);
    return port;
}

}  // namespace

RatingServer::RatingServer(RatingTable& table, const Options& options) : server(MakeServer(options)) {
    server->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    // The game connects anew for each post, and an idle connection would only hold a thread.
    server->set_keep_alive_max_count(1).set_keep_alive_timeout(PatienceSeconds);
    server->set_read_timeout(PatienceSeconds).set_write_timeout(PatienceSeconds).set_tcp_nodelay(true);
    server->set_payload_max_length(LongestBody)
        .set_pre_routing_handler(ScreenBody)
        .set_exception_handler(ReportFailure);
    AddScripts(*server, table);

    const bool isIpv6 = options.host.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                      isIpv6 ? "[" + options.host + "]" : options.host, Bind(*server, options));
    listener = std::thread([this] {
        server->listen_after_bind();
        hasEnded = true;
    });
}

RatingServer::~RatingServer() {
    // A server that has not begun to run yet would miss the request to stop.
    while (!server->is_running() && !hasEnded) std::this_thread::yield();
    server->stop();
    listener.join();
}
