// The advertising start-up asks the server from the window's thread. This client runs each
// request of another one on a thread of its own and keeps handling the window's events while it
// waits, so a slow or silent server never freezes the window.
#pragma once

#include "ads/HttpClient.h"

namespace zelmora::ui {

class ResponsiveHttpClient : public ads::HttpClient {
public:
    explicit ResponsiveHttpClient(ads::HttpClient& inner) : inner_(inner) {}

    ads::HttpResult Get(const std::string& address) override;
    ads::HttpResult GetBefore(const std::string& address, const ads::Deadline& deadline) override;

private:
    template <typename Request>
    ads::HttpResult whileHandlingEvents(Request request);

    ads::HttpClient& inner_;
};

}  // namespace zelmora::ui
