/*
 * Stands in for an HTTP client that lives in a separately loaded module. Each request goes through
 * client(), which tries the loading once and keeps the outcome for all later requests.
 */
#include "ui/sidepanel/LoadedHttpClient.h"

#include <QCoreApplication>

#include <unistd.h>

#include "ads/HttpModulePlace.h"

namespace zelmora::ui {

namespace {

QString programModuleFile() {
    const std::filesystem::path executable(QCoreApplication::applicationFilePath().toStdString());
    return QString::fromStdString(ads::HttpModuleOf(executable).string());
}

}  // namespace

LoadedHttpClient::LoadedHttpClient() : LoadedHttpClient(programModuleFile()) {}

LoadedHttpClient::LoadedHttpClient(QString moduleFile) : moduleFile_(std::move(moduleFile)) {}

LoadedHttpClient::~LoadedHttpClient() = default;

ads::HttpResult LoadedHttpClient::Get(const std::string& address) {
    ads::HttpClient* loaded = client();
    // Without a module the caller gets a default HttpResult instead of an exception.
    return loaded != nullptr ? loaded->Get(address) : ads::HttpResult{};
}

ads::HttpResult LoadedHttpClient::GetBefore(const std::string& address, const ads::Deadline& deadline) {
    ads::HttpClient* loaded = client();
    return loaded != nullptr ? loaded->GetBefore(address, deadline) : ads::HttpResult{};
}

// Requests come from the advertising worker thread; the first one loads the module.
ads::HttpClient* LoadedHttpClient::client() {
    // A null factory still completes the call, so the module is not tried again while this object
    // lives. Only an exception thrown inside would let the next request retry. Simultaneous first
    // requests wait here until client_ is set.
    std::call_once(loading_, [this] {
        const ads::MakeHttpClient make = ads::LoadHttpModule(moduleFile_.toStdString(), geteuid());
        if (make != nullptr) client_.reset(make());
    });
    return client_.get();
}

}  // namespace zelmora::ui
