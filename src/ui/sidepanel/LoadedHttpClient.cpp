#include "ui/sidepanel/LoadedHttpClient.h"

#include <QCoreApplication>
#include <QLibrary>

#include <unistd.h>

#include "ads/CurlHttpModule.h"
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

// The module stays loaded until the program ends: unloading libcurl and its TLS libraries
// while the process runs on is not safe.
LoadedHttpClient::~LoadedHttpClient() = default;

ads::HttpResult LoadedHttpClient::Get(const std::string& address) {
    ads::HttpClient* loaded = client();
    return loaded != nullptr ? loaded->Get(address) : ads::HttpResult{};
}

ads::HttpResult LoadedHttpClient::GetBefore(const std::string& address, const ads::Deadline& deadline) {
    ads::HttpClient* loaded = client();
    return loaded != nullptr ? loaded->GetBefore(address, deadline) : ads::HttpResult{};
}

// Requests come from the advertising worker thread; the first one loads the module. It is loaded
// by its real path, the one that was checked, so that QLibrary tries no other name or folder.
ads::HttpClient* LoadedHttpClient::client() {
    std::call_once(loading_, [this] {
        const auto trusted = ads::TrustedModuleFile(moduleFile_.toStdString(), geteuid());
        if (!trusted) return;
        QLibrary module(QString::fromStdString(trusted->string()));
        const auto make = reinterpret_cast<ads::MakeHttpClient>(module.resolve(ads::MakeHttpClientSymbol));
        if (make != nullptr) client_.reset(make());
    });
    return client_.get();
}

}  // namespace zelmora::ui
