/*
 * Runs a rotation of advertising pages: a start-up asks the server for an index, stores its pages
 * in buffer files and lets the online timer show them in turn, or falls back to the pages in the
 * local folder. After the last local page the start-up runs again. Both rotations act through the
 * host's timers, so each tick handler only moves a position kept here. Start-up can be re-entered
 * or shut down while it runs; flags record this and Ativar_HTML_Publicidade settles it at the end.
 */
#include "ads/Advertising.h"

#include "ads/AdAddresses.h"
#include "ads/OfflineUpdate.h"
#include "ads/PictureLocalisation.h"
#include "base/LinkRuleRead.h"

namespace zelmora::ads {
namespace {

// The result becomes part of the index file's name, so only these exact codes pass; "en" or an
// empty file gives none, and no offline rotation starts.
std::optional<std::string> offlineLanguageOf(const std::optional<Lines>& lcIniLines) {
    if (!lcIniLines || lcIniLines->empty()) return std::nullopt;
    const std::string& code = lcIniLines->front();
    if (code != "EN" && code != "ES" && code != "PT") return std::nullopt;
    return code;
}

}  // namespace

std::string PageBufferName(int page) { return "Publ/TMP/Buffer(" + std::to_string(page) + ").Html"; }

Advertising::Advertising(AdvertisingHost& host, HttpClient& http, PublFolder folder)
    : host_(host), http_(http, startupDeadline_), folder_(std::move(folder)) {}

void Advertising::Ativar_HTML_Publicidade(const std::string& base, const std::string& path, const std::string& tag) {
    base_ = base;
    path_ = path;
    tag_ = tag;
    // A call arriving during a start-up does not nest: it leaves its address in the fields, and
    // the running loop makes another round with the latest values.
    if (startupRunning_) {
        startupAskedAgain_ = true;
        return;
    }
    startupRunning_ = true;
    do {
        startupAskedAgain_ = false;
        splashShownDuringStartup_ = false;
        // Each round gets the full time limit anew; http_ was built on this same deadline object.
        startupDeadline_.SetFromNow(startupTimeLimit_);
        runStartup(OnlineIndexAddress(base_, path_, tag_));
        // A splash shown meanwhile (a new language) is the next start-up's to end.
        splashShowing_ = splashShownDuringStartup_;
    } while (startupAskedAgain_ && !shutDownDuringStartup_);
    startupRunning_ = false;
    if (shutDownDuringStartup_) {
        shutDownDuringStartup_ = false;
        // The interrupted start-up may have started timers or written buffers after the first
        // ShutDown, so the clean-up runs again.
        ShutDown();
    }
}

// The first request only asks whether the server is there; the online start-up then fetches
// the index again and uses that answer.
void Advertising::runStartup(const std::string& indexAddress) {
    for (int pass = 1;; ++pass) {
        host_.StopOfflineTimer();
        host_.StopOnlineTimer();
        if (!http_.Get(indexAddress).Succeeded()) {
            // This exit skips the language dialog below, which therefore opens only after the
            // index has answered once.
            fallBackToOffline();
            break;
        }
        if (HTML_Publ_On_Line_Indice(indexAddress) == OnlineOutcome::RepeatStartup) {
            if (pass < kMaxStartupPasses) continue;
            fallBackToOffline();
        }
        if (host_.LanguageSetupPending() && !shutDownDuringStartup_) host_.OpenLanguageDialog();
        break;
    }
}

// In the index, entry 1 goes to the offline update and page n's address is entry n + 1.
Advertising::OnlineOutcome Advertising::HTML_Publ_On_Line_Indice(const std::string& indexAddress) {
    const HttpResult index = http_.Get(indexAddress);
    if (!index.Succeeded()) return OnlineOutcome::RepeatStartup;
    onlineIndex_ = base::SplitLines(index.body);
    const auto count = OnlinePageCount(onlineIndex_);
    onlineCount_ = count.value_or(0);
    onlinePageReady_.fill(false);
    if (!count) {
        fallBackToOffline();
        return OnlineOutcome::FellBack;
    }
    for (int page = 1; page <= onlineCount_; ++page) {
        onlinePageReady_[page] = downloadPage(page);
        advanceSplashFor(page);
    }
    // Comes before the fallbacks below, so an offline rotation started there reads the folder as
    // this call left it.
    updateList_ = Substituir_Publ_Off_Line(LineOrEmpty(onlineIndex_, 1), Downloads{http_, folder_, buffers_});
    // Past the deadline even pages already downloaded are not rotated.
    if (startupDeadline_.Passed()) {
        fallBackToOffline();
        return OnlineOutcome::FellBack;
    }
    for (int page = 1; page <= onlineCount_; ++page) {
        if (!onlinePageReady_[page]) continue;
        // Starts at the first usable page: if page 1 failed and page 2 is ready, the first tick
        // shows page 2.
        onlinePosition_ = page;
        host_.StartOnlineTimer();
        if (splashShowing_) host_.CloseSplash();
        return OnlineOutcome::Rotating;
    }
    fallBackToOffline();
    return OnlineOutcome::FellBack;
}

// A page that cannot be fetched or kept in its buffer file is left out of the rotation.
bool Advertising::downloadPage(int page) {
    const std::string address = LineOrEmpty(onlineIndex_, page + 1);
    if (address.empty()) return false;
    const HttpResult answer = http_.Get(address);
    if (!answer.Succeeded()) return false;
    const std::string text = base::JoinLines(base::SplitLines(answer.body));
    const std::string local = Alterar_HtmlOnLine_HtmlOffLine(text, page, Downloads{http_, folder_, buffers_});
    const std::string bufferName = PageBufferName(page);
    if (!folder_.WriteTemporary(bufferName, local)) return false;
    // Recorded only once the file is written.
    buffers_.BufferIncluir(bufferName);
    return true;
}

// The bar reaches exactly 100 with the last page: each page adds 100 div n, the last one
// also the remainder.
void Advertising::advanceSplashFor(int page) {
    if (!splashShowing_) return;
    // With 7 pages, six add 14 and the last adds 14 + 2, making 100; failed pages count too.
    int amount = 100 / onlineCount_;
    if (page == onlineCount_) amount += 100 % onlineCount_;
    host_.AdvanceSplash(amount);
}

void Advertising::fallBackToOffline() {
    HTML_Publ_Off_Line_Indice();
    if (splashShowing_ && !shutDownDuringStartup_) host_.StartSplashEndTimer();
}

void Advertising::HTML_Publ_Off_Line_Indice() {
    // Zeroed first, so that every early return below leaves no offline pages.
    offlineCount_ = 0;
    lcIniLines_ = base::ReadLinesFileByLinkRule(folder_.SettingsFile("LC.INI").string());
    const auto language = offlineLanguageOf(lcIniLines_);
    if (!language) return;
    const auto indexFile = folder_.ExistingFile("Publ/Index" + *language + ".INI");
    if (!indexFile) return;
    const auto index = base::ReadLinesFile(indexFile->string());
    if (!index) return;
    offlineIndex_ = *index;
    const auto count = OfflinePageCount(offlineIndex_);
    if (!count) return;
    offlineCount_ = *count;
    offlinePosition_ = 1;
    // With no pages, the first tick would find position 1 past the count and go straight back to
    // the server.
    if (offlineCount_ != 0) host_.StartOfflineTimer();
}

// After the last local page the server is tried again.
void Advertising::HTML_Publ_Off_Line_TimerTimer() {
    if (offlinePosition_ > offlineCount_) {
        host_.StopOfflineTimer();
        Ativar_HTML_Publicidade(base_, path_, tag_);
        // Returns without advancing, since the start-up may just have set the position to 1 again.
        return;
    }
    HTML_Publicidade_Abrir(LineOrEmpty(offlineIndex_, offlinePosition_));
    ++offlinePosition_;
}

// The tick after the last page only starts over, so the last page stays for two periods.
void Advertising::HTML_Publ_On_Line_TimerTimer() {
    if (onlinePosition_ > onlineCount_) {
        onlinePosition_ = 1;
        return;
    }
    // A page that is not ready still uses up its tick, so the previous one stays longer.
    if (OnlinePageReady(onlinePosition_)) HTML_Publicidade_Abrir(PageBufferName(onlinePosition_));
    ++onlinePosition_;
}

void Advertising::HTML_Publicidade_Abrir(const std::string& path) {
    const auto file = folder_.ExistingFile(path);
    if (!file) return;
    const auto html = base::ReadFileBytes(file->string());
    if (!html) return;
    host_.ShowPage(file->string(), *html);
}

std::optional<std::filesystem::path> Advertising::HTML_Publicidade_NovoGetImage(const std::string& address) const {
    return folder_.ExistingFile(address);
}

bool Advertising::OnlinePageReady(int page) const {
    return page >= 1 && page <= kMaxOnlinePages && onlinePageReady_[page];
}

void Advertising::ShutDown() {
    if (startupRunning_) {
        shutDownDuringStartup_ = true;
        // Makes the running start-up take its deadline exit instead of beginning an online
        // rotation.
        startupDeadline_.ExpireNow();
    }
    host_.StopOfflineTimer();
    host_.StopOnlineTimer();
    BufferExcluir();
}

}  // namespace zelmora::ads
