// The desktop program's HTTP client: the libcurl module is loaded on the first request, from the
// first of the given files that loads, so that the program starts without libcurl and the many
// libraries it brings. Without a module every request fails as an unreachable server does.
#pragma once

#include <QStringList>

#include <memory>
#include <mutex>

#include "ads/HttpClient.h"

namespace zelmora::ui {

class LoadedHttpClient : public ads::HttpClient {
public:
    // The module beside the program (a build's runtime folder), then where it is installed.
    LoadedHttpClient();
    explicit LoadedHttpClient(QStringList moduleFiles);
    ~LoadedHttpClient() override;

    ads::HttpResult Get(const std::string& address) override;
    ads::HttpResult GetBefore(const std::string& address, const ads::Deadline& deadline) override;

private:
    ads::HttpClient* client();

    QStringList moduleFiles_;
    std::once_flag loading_;
    std::unique_ptr<ads::HttpClient> client_;
};

}  // namespace zelmora::ui
