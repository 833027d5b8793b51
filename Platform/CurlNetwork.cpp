/*
 * Sends each form on a thread of its own and brings the replies back to whichever thread calls
 * `Poll`. `Post` starts the exchange and keeps its future in a list; `Poll` takes out the finished
 * ones and runs their callbacks. Failures travel as the reply's error text. The threads share the
 * object's settings and its closing flag, so the object has to outlive them.
 */
#include "Platform/CurlNetwork.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace {

constexpr size_t LongestReply = 1 << 20;
// The longest sleep between two looks at the closing flag, and so roughly how long a waiting
// transfer can hold up the destructor.
constexpr int MillisecondsToNoticeClosing = 50;

template <class T, class Release>
auto Owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

std::string PartOf(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    // The temporary owner lives until the returned string has copied the text, and then frees it.
    return curl_url_get(address, part, &text, 0) == CURLUE_OK ? Owned(text, curl_free).get() : "";
}

bool IsLoopback(const std::string& host) {
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string Encoded(const Form& form) {
    const auto escaped = [](const std::string& text) -> std::string {
        return Owned(curl_easy_escape(nullptr, text.c_str(), int(text.size())), curl_free).get();
    };
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
    return body;
}

size_t Receive(char* bytes, size_t, size_t count, void* destination) {
    auto& text = *static_cast<std::string*>(destination);
    // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which
    // `Exchange` reports as a reply that is too long.
    if (text.size() + count > LongestReply) return 0;
    text.append(bytes, count);
    return count;
}

/// `curl_easy_perform`, but quick to give up.
CURLcode Perform(CURL* transfer, const std::atomic<bool>& isAbandoned) {
    const auto driver = Owned(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), transfer);
    int count = 0;
    while (!isAbandoned && curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, MillisecondsToNoticeClosing, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count);
    // A transfer that was abandoned midway has left no message, so it counts as aborted.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

}  // namespace

CurlNetwork::CurlNetwork(std::string caFile, std::chrono::milliseconds timeLimit)
    : caFile(std::move(caFile)), timeLimit(timeLimit) {}

// The flag is set before the members go. `requests` is declared last and so destroyed first, and
// each future from `std::async` waits there for its thread, which still reads the other members.
CurlNetwork::~CurlNetwork() { isClosing = true; }

void CurlNetwork::Post(const std::string& url, const Form& form, std::function<void(HttpReply)> onReply) {
    // `std::async` copies the address and the form, so the caller's may go at once.
    requests.push_back({std::async(std::launch::async, &CurlNetwork::Exchange, this, url, form), std::move(onReply)});
}

void CurlNetwork::Poll() {
    for (auto request = requests.begin(); request != requests.end();) {
        if (request->reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++request;
            continue;
        }
        // Taken off the list before its callback runs, so the callback may call `Post` without
        // disturbing this loop.
        Request finished = std::move(*request);
        request = requests.erase(request);
        finished.onReply(finished.reply.get());
    }
}

HttpReply CurlNetwork::Exchange(const std::string& url, const Form& form) const {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return {.error = curl_easy_strerror(started)};

    // The address that is judged is the very one that is used.
    const auto address = Owned(curl_url(), curl_url_cleanup);
    if (curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {.error = "malformed address"};
    const bool isLocal = IsLoopback(PartOf(address.get(), CURLUPART_HOST));
    const std::string scheme = PartOf(address.get(), CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && isLocal)) return {.error = "the address must use HTTPS"};

    // Curl keeps only pointers to `body` and `text`, so both have to outlive the transfer.
    const std::string body = Encoded(form);
    std::string text;
    const auto transfer = Owned(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_CURLU, address.get());
    set(CURLOPT_POSTFIELDS, body.c_str());
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &text);
    set(CURLOPT_TIMEOUT_MS, long(timeLimit.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs must outlast neither the time limit nor the game.
    set(CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy also overrides one named in the environment, so local requests go straight to
    // this machine.
    if (isLocal) set(CURLOPT_PROXY, "");
    if (!caFile.empty()) {
        set(CURLOPT_CAINFO, caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    const CURLcode result = Perform(transfer.get(), isClosing);
    if (result == CURLE_WRITE_ERROR) return {.error = "the reply is too long"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    return {std::move(text), status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}
