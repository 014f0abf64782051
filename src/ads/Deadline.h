// The time by which the requests of one advertising start-up must be over. A transfer running
// on another thread reads it while it waits, so moving it to now (at shut-down) ends that
// transfer within moments.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "ads/HttpClient.h"

namespace zelmora::ads {

class Deadline {
public:
    using Clock = std::chrono::steady_clock;
    // Where "now" comes from: the steady clock, or a clock a test moves by hand.
    using Now = std::function<Clock::time_point()>;

    // Never passes until set.
    Deadline() = default;
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    // Before the deadline is set: a transfer on another thread may read the clock at any time.
    void SetClock(Now now) { now_ = std::move(now); }

    void SetFromNow(std::chrono::milliseconds timeLimit);
    void ExpireNow();

    bool Passed() const { return Left() == std::chrono::milliseconds::zero(); }
    // Whole milliseconds left, rounded up; zero once passed.
    std::chrono::milliseconds Left() const;

private:
    Now now_ = &Clock::now;
    std::atomic<Clock::rep> end_{Clock::time_point::max().time_since_epoch().count()};
};

// Passes each request on with the deadline, and fails at once any request asked after it.
class DeadlineBoundClient : public HttpClient {
public:
    DeadlineBoundClient(HttpClient& inner, const Deadline& deadline) : inner_(inner), deadline_(deadline) {}
    HttpResult Get(const std::string& address) override;

private:
    HttpClient& inner_;
    const Deadline& deadline_;
};

}  // namespace zelmora::ads
