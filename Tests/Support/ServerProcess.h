#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

/// The real `rating-server` program, on a free port of this machine.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& options) {
        const std::string command = "echo $$; exec '" RATING_SERVER "' --listen 127.0.0.1:0 " + options;
        output = popen(command.c_str(), "r");
        char address[100];
        if (std::fscanf(output, "%d Listening on %99s", &id, address) != 2) {
            pclose(output);
            throw std::runtime_error("the server did not start");
        }
        url = address;
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (output) Stop(SIGKILL);
    }

    /// Returns its wait status: 0 after a clean end.
    int Stop(int signal) {
        kill(id, signal);
        return pclose(std::exchange(output, nullptr));
    }

    std::string url;

private:
    FILE* output;
    pid_t id = 0;
};
