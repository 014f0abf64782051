/*
 * Turns the advertising core's requests into operations on the window's timers, splash, language
 * dialog and panel. Calls run both ways: the core reaches the window through these overrides, and
 * the panel asks the core for its pictures through the resolver set in the constructor.
 */
#include "ui/sidepanel/AdvertisingHostAdapter.h"

#include <QTimer>

#include "ui/sidepanel/AdvertisingPanel.h"

namespace zelmora::ui {

// The core keeps only a reference to its host, so handing it *this before the body runs is safe.
AdvertisingHostAdapter::AdvertisingHostAdapter(AdvertisingWindowParts parts, ads::HttpClient& http,
                                               ads::PublFolder folder)
    : parts_(std::move(parts)), http_(http), ads_(*this, http_, std::move(folder)) {
    // The panel keeps this function and with it a pointer to the adapter, so pages may load
    // pictures only while the adapter lives.
    parts_.IpHtmlPanel_Publicidade.SetPictureResolver(
        [this](const std::string& address) { return ads_.HTML_Publicidade_NovoGetImage(address); });
}

// Starting a QTimer that is already running restarts its interval.
void AdvertisingHostAdapter::StartOfflineTimer() { parts_.HTML_Publ_Off_Line_Timer.start(); }
void AdvertisingHostAdapter::StopOfflineTimer() { parts_.HTML_Publ_Off_Line_Timer.stop(); }
void AdvertisingHostAdapter::StartOnlineTimer() { parts_.HTML_Publ_On_Line_Timer.start(); }
void AdvertisingHostAdapter::StopOnlineTimer() { parts_.HTML_Publ_On_Line_Timer.stop(); }

void AdvertisingHostAdapter::AdvanceSplash(int amount) {
    // Calling an empty std::function throws, so an operation the window did not supply is skipped.
    if (parts_.advanceSplashBar) parts_.advanceSplashBar(amount);
}

void AdvertisingHostAdapter::CloseSplash() {
    if (parts_.closeSplash) parts_.closeSplash();
}

void AdvertisingHostAdapter::StartSplashEndTimer() { parts_.Timer_Fim_Apresentacao.start(); }

bool AdvertisingHostAdapter::LanguageSetupPending() const {
    // Without a function to ask, no language setup counts as pending.
    return parts_.languageSetupPending && parts_.languageSetupPending();
}

void AdvertisingHostAdapter::OpenLanguageDialog() {
    if (parts_.openLanguageDialog) parts_.openLanguageDialog();
}

void AdvertisingHostAdapter::ShowPage(const std::string& file, const std::string& html) {
    parts_.IpHtmlPanel_Publicidade.ShowPage(file, html);
}

}  // namespace zelmora::ui
