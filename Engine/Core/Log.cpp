#include "Engine/Core/Log.h"

#include <algorithm>
#include <string>

namespace {

std::function<void(std::string_view)> redirect;
int faultCount = 0;

}  // namespace

void Log::Line(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' ' || byte == 127; }, ' ');
    if (redirect) return redirect(line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::Fault(std::string_view text) {
    ++faultCount;
    Line(fmt::format("Fault: {}", text));
}

int Log::FaultCount() { return faultCount; }

void Log::Redirect(std::function<void(std::string_view)> listener) { redirect = std::move(listener); }
