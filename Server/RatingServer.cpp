/*
 * Serves the rating table over HTTP or HTTPS through libmicrohttpd, with one function for each
 * script path. For a request the library calls Handle repeatedly: Screen judges the headers, the
 * pieces of the body are gathered in an Exchange, and Run reads the form and calls the script.
 * Forget frees the Exchange, and Watch reports connections to the deadlines. These callbacks run
 * on the library's threads and share the table and the deadlines. The constructor binds the socket
 * itself and hands it to the daemon.
 */
#include "Server/RatingServer.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "Server/Fields.h"

namespace {

enum Status { Ok = 200, BadRequest = 400, NotFound = 404, LengthRequired = 411, TooLarge = 413, Broken = 500 };

// Says in Russian that a user of this name already exists. It goes out with status 200, so a
// client tells it from success by the text.
constexpr const char* NameTaken = "Пользователь с таким именем уже существует";
constexpr const char* TextType = "text/plain; charset=utf-8";
constexpr std::string_view FormType = "application/x-www-form-urlencoded";
constexpr int LongestBody = 1024;
/// How long a silent client may hold a connection.
constexpr unsigned PatienceSeconds = 2;
/// How long any client may take from connecting to the last byte of its answer, however busy it keeps.
constexpr auto Allowed = std::chrono::seconds(5);
/// A connection's buffers and all its header lines: a request whose headers do not fit gets 431.
constexpr size_t ConnectionMemory = 16 * 1024;
/// One address cannot take all the places, and all the places together stay within a few megabytes.
constexpr unsigned Connections = 512, ConnectionsPerAddress = 16;

struct Reply {
    Status status;
    // Shared, so that Send can keep the text alive until the library is done with it.
    std::shared_ptr<const std::string> text;
    const char* type = TextType;
};

Reply Text(Status status, const char* text) { return {status, std::make_shared<const std::string>(text)}; }

// A missing field reads as an empty one. Create and SaveRating then refuse the name, while
// LoadRating accepts it.
std::string FieldOf(const Fields::Form& form, const std::string& name) {
    const auto field = form.find(name);
    return field == form.end() ? "" : field->second;
}

Reply Create(RatingTable& table, const Fields::Form& form) {
    const std::string name = FieldOf(form, "Name");
    const auto country = Fields::Number(FieldOf(form, "Country"), Fields::HighestCountry);
    if (!Fields::IsName(name) || !country) return Text(BadRequest, "Bad name or country");
    return Text(Ok, table.Create(name, *country) ? "OK" : NameTaken);
}

Reply SaveRating(RatingTable& table, const Fields::Form& form) {
    const std::string name = FieldOf(form, "Name");
    const auto rating = Fields::Number(FieldOf(form, "Rating"), Fields::HighestRating);
    if (!Fields::IsName(name) || !rating) return Text(BadRequest, "Bad name or rating");
    if (!table.SaveRating(name, *rating)) return Text(NotFound, "No such player");
    return Text(Ok, "OK");
}

Reply LoadRating(RatingTable& table, const Fields::Form& form) {
    // A player without a profile may look too.
    const std::string name = FieldOf(form, "Name");
    if (!name.empty() && !Fields::IsName(name)) return Text(BadRequest, "Bad name");
    // The name has no effect on the answer: everyone gets the same table.
    return {Ok, table.Best(), "application/json"};
}

using Script = Reply (*)(RatingTable&, const Fields::Form&);

Script ScriptAt(std::string_view path) {
    constexpr std::pair<std::string_view, Script> Scripts[]{
        {"/create.php", Create}, {"/save_rating.php", SaveRating}, {"/load_rating.php", LoadRating}};
    const auto found = std::ranges::find(Scripts, path, &std::pair<std::string_view, Script>::first);
    // Screen turns the null into a 404.
    return found == std::end(Scripts) ? nullptr : found->second;
}

/// One request, from its headers to its answer.
struct Exchange {
    // Made by the first call of Handle and owned by the request's state until Forget deletes it.
    // Screen has limited the declared length by then, so the body stays within LongestBody.
    Script script;
    std::string body;
};

// What the header lines say about the body, collected over all of them. `length` points into the
// library's memory and is used while the request lasts.
struct Framing {
    int lengths = 0;
    const char* length = "";
    bool isCoded = false;
};

MHD_Result NoteFraming(void* framing, MHD_ValueKind, const char* name, const char* value) {
    auto& seen = *static_cast<Framing*>(framing);
    // Header names may come in any case, hence the comparison without it.
    if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
        ++seen.lengths;
        seen.length = value;
    }
    seen.isCoded = seen.isCoded || strcasecmp(name, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0 ||
                   strcasecmp(name, MHD_HTTP_HEADER_CONTENT_ENCODING) == 0;
    // Asks the library for the next header; MHD_NO would end the walk and could hide a second
    // length.
    return MHD_YES;
}

/// What is wrong with a request that its headers already show. Only a plain body of one declared length is read.
std::optional<Reply> Screen(MHD_Connection* connection, std::string_view method, Script script) {
    // A wrong method on a known path gets the same 404 as an unknown path.
    if (method != MHD_HTTP_METHOD_POST || !script) return Text(NotFound, "No such script");
    Framing framing;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, NoteFraming, &framing);
    // Of two lengths, a proxy in front could take one and this server the other, and so read a second request in a
    // body, or a body as a second request.
    if (framing.lengths > 1) return Text(BadRequest, "A request has one length");
    // With a coding, the length would not be that of the form itself, so such a request is refused
    // even if it declares one.
    if (framing.lengths == 0 || framing.isCoded) {
        return Text(LengthRequired, "The form must be sent as it is, with its length");
    }
    // Lengths from 1025 to INT_MAX get 413. A larger one counts as no number here, and gets 400.
    const auto length = Fields::Number(framing.length, INT_MAX);
    if (!length) return Text(BadRequest, "The length is not a number");
    if (*length > LongestBody) return Text(TooLarge, "The form is too long");
    // Nothing wrong: Handle goes on to take the body.
    return {};
}

// Catches what the table or the form throws, since an exception must not pass through the C
// library that calls Handle. The details go to stderr, and the client gets a general text.
Reply Run(RatingTable& table, MHD_Connection* connection, const Exchange& exchange) try {
    const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
    // Compares the beginning only, because a charset may follow the type.
    const bool isForm = type && std::string_view(type).starts_with(FormType);
    // Another type counts as a form without fields and not as a bad form, so LoadRating still
    // answers it.
    const auto form = isForm ? Fields::Read(exchange.body) : Fields::Form();
    if (!form) return Text(BadRequest, "Bad form");
    return exchange.script(table, *form);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return Text(Broken, "The table is not available");
}

MHD_Result Send(MHD_Connection* connection, Reply reply) {
    // The library takes a bare buffer and may send it after this function has returned. A shared
    // pointer on the heap holds the text until the callback deletes it along with the response.
    auto* kept = new std::shared_ptr<const std::string>(std::move(reply.text));
    auto* response = MHD_create_response_from_buffer_with_free_callback_cls(
        (*kept)->size(), const_cast<char*>((*kept)->data()),
        [](void* text) { delete static_cast<std::shared_ptr<const std::string>*>(text); }, kept);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type);
    // The game connects anew for each post, and an idle connection would only hold a place.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
    // Gives up this function's own hold. A queued response lives on until it is sent; one that
    // could not be queued is freed here, with its text.
    MHD_destroy_response(response);
    return queued;
}

/// Called once the headers are in, once for each piece of the body, and once at its end.
MHD_Result Handle(void* table, MHD_Connection* connection, const char* path, const char* method, const char*,
                  const char* piece, size_t* pieceSize, void** state) {
    // Null on the first call for a request, which is how the three stages are told apart.
    auto*& exchange = reinterpret_cast<Exchange*&>(*state);
    if (!exchange) {
        const Script script = ScriptAt(path);
        // Refuses before any of the body is stored. The state stays null, which Forget can delete
        // without harm.
        if (auto refusal = Screen(connection, method, script)) return Send(connection, std::move(*refusal));
        exchange = new Exchange{script};
    } else if (*pieceSize != 0) {
        // The library hands over the body in pieces of its own choosing. Setting the size to 0
        // tells it that the whole piece was taken; otherwise it would offer the rest again.
        exchange->body.append(piece, *pieceSize);
        *pieceSize = 0;
    } else {
        // An empty body comes straight here on the second call, and gives a form without fields.
        return Send(connection, Run(*static_cast<RatingTable*>(table), connection, *exchange));
    }
    return MHD_YES;
}

// Runs however the request ended, also when the client left or was cut off halfway, so the
// Exchange is freed in those cases too.
void Forget(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(std::exchange(*state, nullptr));
}

void Watch(void* deadlines, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode change) {
    auto& watched = *static_cast<Deadlines*>(deadlines);
    if (change == MHD_CONNECTION_NOTIFY_STARTED) {
        // The connection's address is the key that End uses later, and the socket is what a cut
        // shuts down.
        watched.Start(connection, MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
    } else {
        // The library tells of the end before it closes the socket, so no cut can reach a number used again.
        watched.End(connection);
    }
}

struct Listening {
    int socket = -1, port = 0;
    bool isIpv6 = false;
};

// Tries the addresses that the host resolves to, in their order, and keeps the first that can be
// bound and listened on. The caller gets an open socket with its real port, or an exception when
// none worked.
Listening Listen(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    Listening listening;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        for (const addrinfo* address = found; address && listening.socket < 0; address = address->ai_next) {
            const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
            const int yes = 1;
            // Without it a restart must wait for the last connections to time out; it does not share the port.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            // A socket that could not be made is -1; bind then fails as well, and the loop moves
            // on to the next address.
            if (bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0) {
                listening = {socket, 0, address->ai_family == AF_INET6};
            } else if (socket >= 0) {
                // Closed before the next try, or each failed address would leak a descriptor.
                close(socket);
            }
        }
        freeaddrinfo(found);
    }
    if (listening.socket < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));

    // Asks the system for the port, because a requested 0 lets it choose one. The storage type has
    // room for either address family.
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(listening.socket, reinterpret_cast<sockaddr*>(&bound), &size);
    // The two families keep the port in different structures, both in network byte order.
    listening.port = ntohs(listening.isIpv6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                            : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    return listening;
}

std::string Contents(const std::string& file) {
    std::ostringstream contents;
    // A file that cannot be opened gives an empty text and no exception.
    contents << std::ifstream(file).rdbuf();
    return contents.str();
}

}  // namespace

void RatingServer::Stop::operator()(MHD_Daemon* daemon) const { MHD_stop_daemon(daemon); }

RatingServer::RatingServer(RatingTable& table, const Options& options) : table(table), deadlines(Allowed) {
    const Listening listening = Listen(options.host, options.port);
    const bool isSecure = !options.certificate.empty();
    // The settings below merely point into these strings, so they have to live until the daemon
    // has started.
    const std::string certificate = isSecure ? Contents(options.certificate) : "",
                      key = isSecure ? Contents(options.key) : "";

    // An item has room for a number and a pointer: a callback travels as the number, and its first
    // argument as the pointer.
    std::vector<MHD_OptionItem> settings{
        {MHD_OPTION_LISTEN_SOCKET, listening.socket, nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, options.threads, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, Connections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, ConnectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionMemory, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, PatienceSeconds, nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(Watch), &deadlines},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(Forget), nullptr},
    };
    if (isSecure) {
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(certificate.c_str())});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(key.c_str())});
    }
    // Marks the end of the array, so it must come after the optional HTTPS entries.
    settings.push_back({MHD_OPTION_END, 0, nullptr});
    // The thread pool needs the internal polling mode, and the IPv6 flag has to match the family
    // of the socket handed over.
    const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | (listening.isIpv6 ? MHD_USE_IPv6 : 0) |
                           (isSecure ? MHD_USE_TLS : 0);
    // The port is 0 because the daemon takes the socket from the settings. The table goes to
    // Handle as its first argument.
    daemon.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, Handle, &table, MHD_OPTION_ARRAY, settings.data(),
                                  MHD_OPTION_END));
    if (!daemon && isSecure) throw std::runtime_error("cannot use " + options.certificate + " with " + options.key);
    if (!daemon) throw std::runtime_error(fmt::format("cannot serve on {}:{}", options.host, options.port));

    // A colon in the host means a bare IPv6 address, which needs brackets in a URL to set it apart
    // from the port.
    const bool isBracketed = options.host.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", isSecure ? "https" : "http", isBracketed ? "[" + options.host + "]" : options.host,
                      listening.port);
}

RatingServer::~RatingServer() = default;
