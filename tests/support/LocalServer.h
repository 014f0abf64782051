// A real HTTP server on 127.0.0.1 for the advertising tests: cpp-httplib on a free port,
// answering from a table of paths. It stops when the test's object goes out of scope;
// a slow answer waits at most a few seconds, and less when the server stops.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelmora::ads::testing {

struct Reply {
    int status = 200;
    std::string body;
    std::string location;          // for redirections
    bool slow = false;             // answers only when the server stops
    std::size_t chunkedBytes = 0;  // when set, sends this many bytes without a length

    static Reply Ok(std::string body) { return WithStatus(200, std::move(body)); }
    static Reply WithStatus(int status, std::string body) {
        Reply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    static Reply Redirect(int status, std::string location) {
        Reply reply = WithStatus(status, "");
        reply.location = std::move(location);
        return reply;
    }
    static Reply Slow(std::string body) {
        Reply reply = Ok(std::move(body));
        reply.slow = true;
        return reply;
    }
    static Reply Chunked(std::size_t bytes) {
        Reply reply;
        reply.chunkedBytes = bytes;
        return reply;
    }
};

class LocalServer {
public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string Url(const std::string& path) const;
    std::string Base() const { return Url("/"); }

    void Serve(const std::string& path, const std::string& body);
    void Answer(const std::string& path, Reply reply);
    // Successive answers for the same path; the last one repeats.
    void AnswerSequence(const std::string& path, std::vector<Reply> replies);

    int Hits(const std::string& path) const;
    // Waits until path has been asked for at least once; false when the time runs out first.
    bool WaitForHit(const std::string& path, std::chrono::milliseconds timeLimit) const;
    std::vector<std::string> RequestedPaths() const;

private:
    void answer(const httplib::Request& request, httplib::Response& response);
    void waitWhileRunning();

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    mutable std::condition_variable hit_;
    bool stopRequested_ = false;
    std::map<std::string, std::vector<Reply>> replies_;
    std::map<std::string, int> hits_;
    std::vector<std::string> requested_;
};

// A server that sends the same raw bytes to every request; for status lines that httplib
// cannot write.
class RawServer {
public:
    explicit RawServer(std::string response);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    void run();

    std::string response_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A port on 127.0.0.1 that takes every connection and never answers: a stalled server.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    int listener_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedLocalPort();

}  // namespace zelmora::ads::testing
