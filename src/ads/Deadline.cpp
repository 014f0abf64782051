/*
 * Holds the end as one atomic tick count, so one thread can move it while another works out the
 * time left.
 */
#include "ads/Deadline.h"

namespace zelmora::ads {

void Deadline::SetFromNow(std::chrono::milliseconds timeLimit) {
    end_ = (now_() + timeLimit).time_since_epoch().count();
}

void Deadline::ExpireNow() { end_ = now_().time_since_epoch().count(); }

std::chrono::milliseconds Deadline::Left() const {
    const Clock::time_point end{Clock::duration{end_.load()}};
    const Clock::time_point now = now_();
    if (end <= now) return std::chrono::milliseconds::zero();
    // With 0.4 ms left this gives 1 ms, so zero comes only once the end is reached.
    return std::chrono::ceil<std::chrono::milliseconds>(end - now);
}

HttpResult DeadlineBoundClient::Get(const std::string& address) {
    if (deadline_.Passed()) return {};
    return inner_.GetBefore(address, deadline_);
}

}  // namespace zelmora::ads
