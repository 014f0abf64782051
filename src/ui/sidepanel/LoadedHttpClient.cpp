#include "ui/sidepanel/LoadedHttpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "ads/CurlHttpModule.h"
#include "base/BuildSettings.h"

namespace zelmora::ui {

namespace {

QStringList programModuleFiles() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString file = QString::fromLatin1(ads::HttpModuleFileName);
    return {programFolder.filePath(file),
            QDir::cleanPath(
                programFolder.filePath(QString::fromUtf8(base::BuildHttpModuleFromProgram) + QLatin1Char('/') + file))};
}

}  // namespace

LoadedHttpClient::LoadedHttpClient() : LoadedHttpClient(programModuleFiles()) {}

LoadedHttpClient::LoadedHttpClient(QStringList moduleFiles) : moduleFiles_(std::move(moduleFiles)) {}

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

// Requests come from the advertising worker thread; the first one loads the module.
ads::HttpClient* LoadedHttpClient::client() {
    std::call_once(loading_, [this] {
        for (const QString& file : moduleFiles_) {
            // QLibrary would go on to try other names and folders for a file that is not there.
            if (!QFileInfo::exists(file)) continue;
            QLibrary module(file);
            const auto make = reinterpret_cast<ads::MakeHttpClient>(module.resolve(ads::MakeHttpClientSymbol));
            if (make == nullptr) continue;
            client_.reset(make());
            return;
        }
    });
    return client_.get();
}

}  // namespace zelmora::ui
