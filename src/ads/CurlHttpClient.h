// HttpClient on libcurl. Each GET runs to completion on the calling thread, so the limits below
// (and a deadline, when given) keep a dead or hostile server from holding it for long or filling
// memory.
#pragma once

#include <chrono>
#include <cstddef>

#include "ads/Deadline.h"
#include "ads/HttpClient.h"

namespace zelmora::ads {

struct HttpLimits {
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds wholeRequestTimeout{10000};
    std::size_t maxBodyBytes = std::size_t{4} << 20;
};

// Plain HTTP/1.1 (so the reason phrase exists), http and https only, redirects not followed.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    HttpResult Get(const std::string& address) override;
    HttpResult GetBefore(const std::string& address, const Deadline& deadline) override;

private:
    HttpLimits limits_;
};

}  // namespace zelmora::ads
