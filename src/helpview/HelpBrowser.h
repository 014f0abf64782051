// Everything the help-topics window knows and does, without the window: the language, the
// topic list with its hidden page paths, the page shown, the search and Remove Search. The
// window calls one operation per event and shows what it returns; all paths are relative to
// the program's folder (the working directory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helpview/HelpLinks.h"
#include "helpview/HelpTexts.h"
#include "helpview/TopicFile.h"
#include "base/TextLines.h"

namespace zelmora::helpview {

// A page for the content panel: the path it was read from and its cp1252 bytes. Links and
// pictures of the page are resolved against the program's folder, not the page's folder.
struct HelpPage {
    std::string Path;
    std::string Bytes;
};

// What the window does after a link click: open Address on the desktop, show Page, or nothing.
struct LinkOutcome {
    std::optional<std::string> DesktopAddress;
    std::optional<HelpPage> Page;
};

// What the window shows after a search: always one message box; a new page when one was
// opened. TopicsChanged tells the window to refill its topic list from Topics().
struct SearchOutcome {
    std::string Message;
    std::optional<HelpPage> Page;
    bool TopicsChanged = false;
    bool MarkedPageWritten = true;  // false: help/FindType2.Html could not be written
};

class HelpBrowser {
public:
    HelpBrowser();

    // The window was created (or Remove Search runs it again): reads LC.INI by its language
    // line and applies that language. Returns the first topic's page when it was opened.
    std::optional<HelpPage> FormCreate();

    // Captions, search kinds, messages and topic list for "EN", "ES" or "PT" (other codes leave
    // them as they are); reads help/Topics.INI and opens the first topic's page.
    std::optional<HelpPage> PTraduzir(std::string_view languageCode);

    // Opens a page file: reads it into CurrentPageText and returns it. A file that is missing,
    // unreadable or outside the program's folder opens nothing and changes nothing.
    std::optional<HelpPage> Abrir_HTML_Coneteudo(std::string_view path);

    // ListBox_TopicoSelectionChange: opens the page of the topic with that index.
    std::optional<HelpPage> SelectTopic(std::size_t index);

    // IpHtmlPanel_ConteudoHotClick: a web address for the desktop, or a page opened here.
    LinkOutcome ClickLink(std::string_view target);

    // Button_PesquisarClick with the search edit's text and the search-kind box's text.
    // Does nothing (no message) while the search button is disabled.
    SearchOutcome Pesquisar(std::string_view searchText, std::string_view kindText);

    // Button_RemoverClick: hides Remove Search and runs FormCreate again.
    std::optional<HelpPage> RemoverPesquisa();

    const std::string& LanguageCode() const { return language_; }
    const HelpTexts& Texts() const { return texts_; }
    const std::vector<HelpTopic>& Topics() const { return topics_; }
    std::vector<std::string> TopicTitles() const;
    std::uint16_t TopicCount() const { return topicCount_; }
    const std::optional<base::Lines>& CurrentPageText() const { return currentPageText_; }

    // False after the topic file was found unusable: show both error buttons, disable the
    // topic list and the search button.
    bool TopicFileUsable() const { return topicFileUsable_; }
    bool SearchButtonEnabled() const { return topicFileUsable_; }
    bool RemoveButtonVisible() const { return removeButtonVisible_; }

private:
    int filterTitles(std::string_view searchText, std::optional<HelpPage>& page);
    int markCurrentPage(std::string_view searchText, std::optional<HelpPage>& page, bool& written);

    std::string language_ = "EN";
    HelpTexts texts_;
    std::vector<HelpTopic> topics_;
    std::uint16_t topicCount_ = 0;
    std::optional<base::Lines> currentPageText_;
    bool topicFileUsable_ = true;
    bool removeButtonVisible_ = false;
};

}  // namespace zelmora::helpview
