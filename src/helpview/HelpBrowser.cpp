/*
 * Turns the help window's events into state changes and returns the page to show. Pages named by a
 * topic or a link go through Abrir_HTML_Coneteudo, which keeps their lines in currentPageText_,
 * the text that the in-topic search marks. PTraduzir fills topics_ and topicCount_, and a title
 * search narrows both in place, so RemoverPesquisa has to load them again. The constructor leaves
 * the topic list empty until FormCreate or PTraduzir runs.
 */
#include "helpview/HelpBrowser.h"

#include "base/ProgramFolders.h"
#include "i18n/LanguageSetting.h"
#include "helpview/HelpSearch.h"

namespace zelmora::helpview {

HelpBrowser::HelpBrowser() : texts_(*HelpTextsFor("EN")) {}

std::optional<HelpPage> HelpBrowser::FormCreate() {
    return PTraduzir(i18n::ReadLanguageByRuleA());
}

std::optional<HelpPage> HelpBrowser::PTraduzir(std::string_view languageCode) {
    const auto entries = LoadTopicFile();
    topicFileUsable_ = entries.has_value();
    // The texts change even when the topic file is unusable, so the error buttons appear in the
    // new language.
    if (auto texts = HelpTextsFor(languageCode)) {
        language_ = std::string(languageCode);
        texts_ = std::move(*texts);
        if (entries) topics_ = TopicsInLanguage(*entries, languageCode);
    }
    if (!entries) {
        topics_.clear();
        topicCount_ = 0;
        return std::nullopt;
    }
    topicCount_ = static_cast<std::uint16_t>(entries->size());
    if (topics_.empty()) return std::nullopt;
    return Abrir_HTML_Coneteudo(topics_.front().PagePath);
}

std::optional<HelpPage> HelpBrowser::Abrir_HTML_Coneteudo(std::string_view path) {
    auto file = base::FoldersInForce().FindFile(path);
    if (!file) return std::nullopt;
    auto bytes = base::ReadFileBytes(*file);
    if (!bytes) return std::nullopt;
    // Reached only after both checks, so a failed open keeps the previous page's text; the split
    // must come before bytes is moved out.
    currentPageText_ = base::SplitLines(*bytes);
    return HelpPage{std::move(*file), std::move(*bytes)};
}

std::optional<HelpPage> HelpBrowser::SelectTopic(std::size_t index) {
    // The index counts within the list as filtered, not within the topic file.
    if (index >= topics_.size()) return std::nullopt;
    return Abrir_HTML_Coneteudo(topics_[index].PagePath);
}

LinkOutcome HelpBrowser::ClickLink(std::string_view target) {
    LinkAction action = ResolveLinkTarget(target);
    LinkOutcome outcome;
    if (action.Kind == LinkKind::Desktop)
        outcome.DesktopAddress = std::move(action.Address);
    else if (action.Kind == LinkKind::Page)
        outcome.Page = Abrir_HTML_Coneteudo(action.Address);
    return outcome;
}

SearchOutcome HelpBrowser::Pesquisar(std::string_view searchText, std::string_view kindText) {
    SearchOutcome outcome;
    if (!SearchButtonEnabled()) return outcome;
    if (searchText.empty()) {
        outcome.Message = texts_.Msg_SearchTextMissing;
        return outcome;
    }
    const auto kind = SearchKindOf(kindText);
    if (!kind) {
        outcome.Message = texts_.Msg_SearchKindInvalid;
        return outcome;
    }
    int hits = 0;
    if (*kind == SearchKind::AllTopics) {
        removeButtonVisible_ = true;
        // Read before filterTitles runs, because that call overwrites topicCount_.
        outcome.TopicsChanged = topicCount_ > 1;
        hits = filterTitles(searchText, outcome.Page);
    } else {
        hits = markCurrentPage(searchText, outcome.Page, outcome.MarkedPageWritten);
    }
    outcome.Message = HitsMessage(texts_, hits);
    return outcome;
}

std::optional<HelpPage> HelpBrowser::RemoverPesquisa() {
    removeButtonVisible_ = false;
    return FormCreate();
}

std::vector<std::string> HelpBrowser::TopicTitles() const {
    std::vector<std::string> titles;
    titles.reserve(topics_.size());
    for (const auto& topic : topics_) titles.push_back(topic.Title);
    return titles;
}

// With one topic listed, or none, the filter leaves the list alone and finds nothing.
int HelpBrowser::filterTitles(std::string_view searchText, std::optional<HelpPage>& page) {
    std::size_t found = 0;
    if (topicCount_ > 1) {
        const TitleFilter filter = FilterTitles(TopicTitles(), searchText);
        if (filter.Ran) {
            std::vector<HelpTopic> kept;
            kept.reserve(filter.Kept.size());
            // Kept holds ascending indexes without repeats, so no topic is moved from twice.
            for (const std::size_t i : filter.Kept) kept.push_back(std::move(topics_[i]));
            topics_ = std::move(kept);
            found = topics_.size();
        }
    }
    // With 5 topics and 2 matches the count becomes 2. With no match the list is empty and the
    // count 0, so later title searches find nothing until the topics are loaded again.
    topicCount_ = static_cast<std::uint16_t>(found);
    if (found > 0) page = Abrir_HTML_Coneteudo(topics_.front().PagePath);
    return static_cast<int>(found);
}

// A help folder that cannot be written must not cost the user the search: the marked page is
// then shown from memory.
int HelpBrowser::markCurrentPage(std::string_view searchText, std::optional<HelpPage>& page, bool& written) {
    // Before any page has been opened the text is empty, which gives 0 hits. After a marking,
    // currentPageText_ holds the marked text, so the next search runs over that.
    const std::string pageText = currentPageText_ ? base::JoinLines(*currentPageText_) : std::string();
    const MarkedPage marked = MarkOccurrences(pageText, searchText);
    base::Lines lines = base::SplitLines(marked.Text);
    try {
        base::WriteLinesFile(base::FoldersInForce().WrittenFile(FindType2FileName), lines);
        page = Abrir_HTML_Coneteudo(FindType2FileName);
    } catch (const base::FileError&) {
        page.reset();
    }
    // Also false when the file was written but could not be opened again.
    written = page.has_value();
    if (!page) {
        // Joined first, since the next line moves lines away.
        std::string bytes = base::JoinLines(lines);
        currentPageText_ = std::move(lines);
        page = HelpPage{FindType2FileName, std::move(bytes)};
    }
    return marked.Hits;
}

}  // namespace zelmora::helpview
