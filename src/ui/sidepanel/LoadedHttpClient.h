// The desktop program's HTTP client: the libcurl module is loaded on the first request, so that
// the program starts without libcurl and the many libraries it brings. The module comes from one
// place only and is loaded only when no other user could have put it there; without a module
// every request fails as an unreachable server does.
#pragma once

#include <QString>

#include <memory>
#include <mutex>

#include "ads/HttpClient.h"

namespace zelmora::ui {

class LoadedHttpClient : public ads::HttpClient {
public:
    // The module of this program's place (ads/HttpModulePlace.h).
    LoadedHttpClient();
    explicit LoadedHttpClient(QString moduleFile);
    ~LoadedHttpClient() override;

    ads::HttpResult Get(const std::string& address) override;
    ads::HttpResult GetBefore(const std::string& address, const ads::Deadline& deadline) override;

private:
    ads::HttpClient* client();

    QString moduleFile_;
    std::once_flag loading_;
    std::unique_ptr<ads::HttpClient> client_;
};

}  // namespace zelmora::ui
