#include "Server/Deadlines.h"

#include <sys/socket.h>

namespace {

/// How late a cut may come.
constexpr auto Tick = std::chrono::milliseconds(100);

}  // namespace

Deadlines::Deadlines(Clock::duration allowed)
    : allowed(allowed), watcher([this](std::stop_token stop) { Watch(stop); }) {}

void Deadlines::Start(const void* connection, int socket) {
    const std::scoped_lock lock(mutex);
    open.insert_or_assign(connection, Open{socket, Clock::now() + allowed});
}

void Deadlines::End(const void* connection) {
    const std::scoped_lock lock(mutex);
    open.erase(connection);
}

void Deadlines::Watch(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, Tick, [&] { return stop.stop_requested(); })) {
        const auto now = Clock::now();
        for (auto& [connection, entry] : open) {
            if (entry.due > now) continue;
            // The server then reads the end of the stream, and closes the connection as if the client had.
            shutdown(entry.socket, SHUT_RDWR);
            entry.due = Clock::time_point::max();
        }
    }
}
