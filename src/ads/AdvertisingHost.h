// What the advertising panel asks of the main window: its two rotation timers, the splash
// window's progress bar and end, the language dialog, and the HTML panel itself. The window
// implements this and forwards the timer ticks back to Advertising.
#pragma once

#include <string>

namespace zelmora::ads {

class AdvertisingHost {
public:
    virtual ~AdvertisingHost() = default;

    // HTML_Publ_Off_Line_Timer (10 s) and HTML_Publ_On_Line_Timer (15 s). Starting a running
    // timer restarts its period.
    virtual void StartOfflineTimer() = 0;
    virtual void StopOfflineTimer() = 0;
    virtual void StartOnlineTimer() = 0;
    virtual void StopOnlineTimer() = 0;

    // The splash window shown during start-up: grow its progress bar, close and destroy it,
    // or hand its end to Timer_Fim_Apresentacao (900 ms, +10 per tick).
    virtual void AdvanceSplash(int amount) = 0;
    virtual void CloseSplash() = 0;
    virtual void StartSplashEndTimer() = 0;

    // LanguageSetupPending, and the Language command exactly as its menu item runs it.
    virtual bool LanguageSetupPending() const = 0;
    virtual void OpenLanguageDialog() = 0;

    // Replace the panel's page by this one: its file and its HTML bytes (cp1252). Pictures
    // of the page are asked of Advertising::HTML_Publicidade_NovoGetImage.
    virtual void ShowPage(const std::string& file, const std::string& html) = 0;
};

}  // namespace zelmora::ads
