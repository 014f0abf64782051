// The advertising panel's only use of the network: a synchronous GET that yields the reason
// phrase of the status line and the body. The rotation takes it through this interface so
// tests can put a real local server or a scripted answer behind it.
#pragma once

#include <string>

namespace zelmora::ads {

struct HttpResult {
    bool transferred = false;  // a complete response arrived within the limits
    int statusCode = 0;
    std::string reasonPhrase;  // the status line's text after the code, e.g. "OK"
    std::string body;

    // The server's answer counts only when its status line says exactly "200 OK";
    // any other text, a redirection, a cut transfer or no connection is a failure.
    bool Succeeded() const { return transferred && statusCode == 200 && reasonPhrase == "OK"; }
};

class Deadline;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResult Get(const std::string& address) = 0;

    // The same request, over by the deadline at the latest, even while it runs. A client
    // without timing of its own just asks.
    virtual HttpResult GetBefore(const std::string& address, const Deadline& deadline) {
        static_cast<void>(deadline);
        return Get(address);
    }
};

}  // namespace zelmora::ads
