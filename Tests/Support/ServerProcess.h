#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

/// The real `gravel-and-graves-server` program, on a free port of this machine.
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

    pid_t Id() const { return id; }

    std::string url;

private:
    FILE* output;
    pid_t id = 0;
};

/// A new certificate for 127.0.0.1 and its key, in the folder: "--cert FILE --key FILE".
inline std::string MakeCertificate(const std::filesystem::path& folder) {
    const std::string certificate = folder / "cert.pem", key = folder / "key.pem";
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test -addext "
        "subjectAltName=IP:127.0.0.1 -out " +
        certificate + " -keyout " + key + " 2>/dev/null";
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    return " --cert " + certificate + " --key " + key;
}
