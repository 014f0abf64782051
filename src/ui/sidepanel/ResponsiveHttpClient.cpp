#include "ui/sidepanel/ResponsiveHttpClient.h"

#include <QEventLoop>

#include <atomic>
#include <thread>

namespace zelmora::ui {

// The loop also ends when the program quits; the request is then awaited without events, which
// is short, since shutting the advertising down moves its deadline to now.
template <typename Request>
ads::HttpResult ResponsiveHttpClient::whileHandlingEvents(Request request) {
    QEventLoop loop;
    std::atomic<bool> done{false};
    ads::HttpResult result;
    std::thread transfer([&] {
        result = request();
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    if (!done) loop.exec();
    transfer.join();
    return result;
}

ads::HttpResult ResponsiveHttpClient::Get(const std::string& address) {
    return whileHandlingEvents([&] { return inner_.Get(address); });
}

ads::HttpResult ResponsiveHttpClient::GetBefore(const std::string& address, const ads::Deadline& deadline) {
    return whileHandlingEvents([&] { return inner_.GetBefore(address, deadline); });
}

}  // namespace zelmora::ui
