/*
 * Runs the rating server from the command line until SIGTERM or SIGINT arrives. The options are
 * parsed and checked first; then the table is opened, the server started on it and the main thread
 * put to wait. Bad usage, a failure while serving and a normal stop each have their own exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <thread>

#include "Server/Fields.h"
#include "Server/RatingServer.h"

namespace {

constexpr int BadUsage = 2, HighestPort = 65535;

void ParseAddress(const std::string& address, RatingServer::Options& options) {
    const size_t colon = address.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is tried as a port; the npos test
    // below still refuses it.
    const auto port = Fields::Number(address.substr(colon + 1), HighestPort);
    if (colon == 0 || colon == std::string::npos || !port) throw CLI::ValidationError("--listen", "must be HOST:PORT");
    const bool isBracketed = address.front() == '[' && address[colon - 1] == ']';
    // Brackets are taken off: in "[HOST]:80" the colon is at 6, so 4 characters from 1 remain.
    options.host = isBracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    options.port = *port;
}

void ServeUntilStopped(const std::string& file, const RatingServer::Options& options) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Declared before the server, which refers to it, and so destroyed after it.
    RatingTable table(file);
    table.Open();
    const RatingServer server(table, options);
    // Url holds the port really bound, which matters when port 0 was asked for.
    std::cout << "Listening on " << server.Url() << std::endl;
    int received = 0;
    // Takes the signal as a plain return, so the server and the table are destroyed in the usual
    // way.
    sigwait(&stops, &received);
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App app("Keeps a championship table for everyone who connects.");
    // The threads only wait for the table, which takes one at a time, and for the processor.
    RatingServer::Options options{.threads = int(std::max(2u, std::thread::hardware_concurrency()))};
    std::string file;
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& address) { ParseAddress(address, options); }, "Port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->required();
    app.add_option("--db", file, "The table; made if it is missing")->type_name("FILE")->required();
    const auto certificate = app.add_option("--cert", options.certificate, "The certificate chain for HTTPS, in PEM");
    const auto key = app.add_option("--key", options.key, "Its private key");
    // Each of the two options demands the other, so the server gets both or neither.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);

    try {
        app.parse(count, arguments);
        ServeUntilStopped(file, options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0; every other code
        // becomes BadUsage.
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
