/*
 * Runs small loopback servers that give HTTP clients prepared answers, or none. LocalServer works
 * away from the test's thread: a request is looked up in a table that the test fills, and mutex_
 * guards that table together with the hit counts. Two condition variables carry the news, one of a
 * hit and one of the shutdown. RawServer and SilentServer work directly on sockets from
 * boundLoopbackSocket, whose port the kernel picks and portOf reads back.
 */
#include "support/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace zelmora::ads::testing {
namespace {

constexpr auto kSlowAnswerLimit = std::chrono::seconds(5);
constexpr int kPollMilliseconds = 50;

int boundLoopbackSocket() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("bind");
    }
    return fd;
}

int portOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A timeout and a poll error both give false. A hang-up gives true, so the recv that follows is
// what reports it.
bool readable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}

// Collects input until the blank line that ends the request head, the peer's close, or two
// seconds. The search runs over the whole head because its four end bytes may arrive split between
// two reads. Closing a socket with unread input can reset the connection and lose the response.
void readRequestHead(int connection) {
    std::string head;
    char buffer[1024];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (!readable(connection, kPollMilliseconds)) continue;
        const auto received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) return;
        head.append(buffer, static_cast<std::size_t>(received));
    }
}

}  // namespace

LocalServer::LocalServer() {
    server_.set_read_timeout(2, 0);
    server_.set_write_timeout(2, 0);
    server_.set_keep_alive_max_count(1);
    server_.Get(".*",
                [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
    // Binding here, before the thread starts, makes port_ known to Url as soon as the object
    // exists; only the accept loop runs on thread_.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server cannot bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() has no effect before the accept loop runs, so the destructor could wait forever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag is set under the mutex so that a waiter cannot miss it between testing its condition
// and going to sleep. Waking the slow answers first keeps the join from lasting until their time
// limit, and the join must end before the members used by the handler are destroyed.
LocalServer::~LocalServer() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    stopping_.notify_all();
    server_.stop();
    thread_.join();
}

std::string LocalServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalServer::Serve(const std::string& path, const std::string& body) { Answer(path, Reply::Ok(body)); }

void LocalServer::Answer(const std::string& path, Reply reply) { AnswerSequence(path, {std::move(reply)}); }

// Replaces the list but not the hit count: after two requests for the path, a new list of three
// starts with its third reply.
void LocalServer::AnswerSequence(const std::string& path, std::vector<Reply> replies) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(replies);
}

int LocalServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Looking up with find adds no entry; a zero count left behind would pass for a hit in
    // WaitForHit.
    const auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
}

bool LocalServer::WaitForHit(const std::string& path, std::chrono::milliseconds timeLimit) const {
    std::unique_lock lock(mutex_);
    return hit_.wait_for(lock, timeLimit, [&] { return hits_.count(path) != 0; });
}

std::vector<std::string> LocalServer::RequestedPaths() const {
    std::lock_guard lock(mutex_);
    return requested_;
}

void LocalServer::answer(const httplib::Request& request, httplib::Response& response) {
    Reply reply = Reply::WithStatus(404, "not here");
    {
        std::lock_guard lock(mutex_);
        requested_.push_back(request.path);
        // The count before this request is the index of its reply, held at the last one. With two
        // replies, requests one to four get indexes 0, 1, 1, 1. A path without replies is counted
        // too and gets the 404.
        const int hit = hits_[request.path]++;
        const auto found = replies_.find(request.path);
        if (found != replies_.end() && !found->second.empty())
            reply = found->second[std::min<std::size_t>(hit, found->second.size() - 1)];
    }
    // The hit is announced before any slow wait, so a test can act while the answer is still held
    // back. The reply is a copy, so the lock is not needed from here on.
    hit_.notify_all();
    if (reply.slow) waitWhileRunning();
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.chunkedBytes == 0) {
        response.set_content(reply.body, "application/octet-stream");
        return;
    }
    const std::size_t total = reply.chunkedBytes;
    // The provider is called repeatedly and keeps its progress in sent. For 150000 bytes it writes
    // 65536, 65536 and 18928, then done() ends the body; a failed write returns false and gives
    // up.
    response.set_chunked_content_provider(
        "application/octet-stream", [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
            const std::string chunk(std::min<std::size_t>(64 * 1024, total - sent), 'x');
            sent += chunk.size();
            if (!sink.write(chunk.data(), chunk.size())) return false;
            if (sent >= total) sink.done();
            return true;
        });
}

void LocalServer::waitWhileRunning() {
    // Waiting releases the mutex, so other requests and the test's queries go on meanwhile.
    std::unique_lock lock(mutex_);
    stopping_.wait_for(lock, kSlowAnswerLimit, [this] { return stopRequested_; });
}

RawServer::RawServer(std::string response) : response_(std::move(response)) {
    listener_ = boundLoopbackSocket();
    port_ = portOf(listener_);
    ::listen(listener_, 8);
    thread_ = std::thread([this] { run(); });
}

// The thread is joined before the listener closes, so run() never polls a closed descriptor.
RawServer::~RawServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

std::string RawServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

// Serves one connection at a time and looks at stop_ again after each poll, so an idle server ends
// within about 50 milliseconds. MSG_NOSIGNAL keeps a client that has already hung up from ending
// the test process with SIGPIPE.
void RawServer::run() {
    while (!stop_) {
        if (!readable(listener_, kPollMilliseconds)) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        readRequestHead(connection);
        ::send(connection, response_.data(), response_.size(), MSG_NOSIGNAL);
        ::shutdown(connection, SHUT_WR);
        ::close(connection);
    }
}

// The kernel completes the connections in the listen queue; nobody ever reads the requests.
SilentServer::SilentServer() : listener_(boundLoopbackSocket()), port_(portOf(listener_)) { ::listen(listener_, 64); }

SilentServer::~SilentServer() { ::close(listener_); }

std::string SilentServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int ClosedLocalPort() {
    const int fd = boundLoopbackSocket();
    const int port = portOf(fd);
    ::close(fd);
    return port;
}

}  // namespace zelmora::ads::testing
