/*
 * Fetches one web address per call with a blocking libcurl transfer. GetBefore cuts the client's
 * limits to the time left, hands libcurl a Transfer record and reads the answer from it
 * afterwards. The callbacks fill that record while the transfer runs, and can abort it when the
 * body grows too large or the deadline passes.
 */
#include "ads/CurlHttpClient.h"

#include "ads/LinkPolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>

namespace zelmora::ads {
namespace {

// Lives on GetBefore's stack and is reached by the callbacks through a plain pointer, so it must
// outlast curl_easy_perform.
struct Transfer {
    const Deadline* deadline = nullptr;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    std::string statusLine;
    std::string body;
};

void initialiseCurlOnce() {
    static std::once_flag once;
    // Clients may be constructed more than once, but libcurl's global set-up is done a single
    // time, even with several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a block of 20 is refused because only 10 fit.
    if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.bodyTooLarge = true;
        return 0;  // makes libcurl abort with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Keeps the last status line seen; interim responses (1xx) are followed by the real one.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    // libcurl does not end header data with a NUL, so the length has to come from size and count.
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) transfer.statusLine = std::string(line);
    return size * count;
}

// Called while the transfer runs and waits; a non-zero answer makes libcurl abort it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<const Transfer*>(user);
    return transfer.deadline->Passed() ? 1 : 0;
}

std::string trimLineEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    return std::string(text);
}

// "HTTP/1.1 200 OK": the reason phrase is everything after the code and its single space.
std::string reasonPhraseOf(const std::string& statusLine) {
    // In the example the spaces are at 8 and 12, and the phrase starts at 13. A line without a
    // second space, such as "HTTP/1.1 404", gives an empty phrase.
    const std::string line = trimLineEnd(statusLine);
    const auto afterVersion = line.find(' ');
    if (afterVersion == std::string::npos) return {};
    const auto afterCode = line.find(' ', afterVersion + 1);
    if (afterCode == std::string::npos) return {};
    return line.substr(afterCode + 1);
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void configure(CURL* curl, const std::string& address, const HttpLimits& limits, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 3xx answer is returned with its own status code.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // curl_easy_setopt takes variable arguments and converts nothing, so numbers must be passed as
    // exactly long or curl_off_t.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.wholeRequestTimeout.count()));
    // This stops a body whose announced length is too large; onBody catches one that announces
    // none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Without this libcurl leaves its progress callback uncalled, and the deadline would not be
    // watched during the transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

// The client's limits, cut to the time the deadline leaves (never 0, which libcurl reads as none).
HttpLimits limitsBefore(HttpLimits limits, const Deadline& deadline) {
    // With 1200 ms left, a connect limit of 5000 ms becomes 1200, while one of 800 stays.
    const std::chrono::milliseconds left = std::max(deadline.Left(), std::chrono::milliseconds(1));
    limits.connectTimeout = std::min(limits.connectTimeout, left);
    limits.wholeRequestTimeout = std::min(limits.wholeRequestTimeout, left);
    return limits;
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) { initialiseCurlOnce(); }

HttpResult CurlHttpClient::Get(const std::string& address) {
    const Deadline never;
    return GetBefore(address, never);
}

HttpResult CurlHttpClient::GetBefore(const std::string& address, const Deadline& deadline) {
    HttpResult result;
    // libcurl would guess a scheme for a bare name and look it up as a host.
    if (!IsWebAddress(address) || deadline.Passed()) return result;
    // The handle is released on every return path below.
    CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return result;
    Transfer transfer;
    transfer.deadline = &deadline;
    transfer.maxBodyBytes = limits_.maxBodyBytes;
    configure(curl.get(), address, limitsBefore(limits_, deadline), transfer);
    // A failed transfer returns the untouched result and drops any partial body. An HTTP error
    // such as 404 is still a completed transfer and goes on to report its code.
    if (curl_easy_perform(curl.get()) != CURLE_OK || transfer.bodyTooLarge) return result;
    long code = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code);
    result.transferred = true;
    result.statusCode = static_cast<int>(code);
    result.reasonPhrase = reasonPhraseOf(transfer.statusLine);
    result.body = std::move(transfer.body);
    return result;
}

}  // namespace zelmora::ads
