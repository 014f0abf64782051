/*
 * Drives a HelpBrowser through the steps of a help window: open, choose a topic, follow a link,
 * search, and undo the search. The fixture first writes a topic file and a page per topic and
 * language; FormCreate then reads the language and topics, so a test that changes those files does
 * so before calling it. The browser carries its topic list, count and current page from call to
 * call. A title search narrows the list left by the one before, and a page search marks the page
 * shown last and also writes the result to FindType2FileName. RemoverPesquisa brings the full list
 * back, and SelectTopic reads a page afresh.
 */
#include "helpview/HelpBrowser.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "WorkingFolder.h"
#include "helpview/HelpSearch.h"
#include "i18n/LanguageSetting.h"

namespace zelmora::helpview {
namespace {

using testing::InFreshWorkingFolder;

// The first line counts the lines that follow: 3 topics of 4 lines, a page name and the titles in
// English, Spanish and Portuguese. Page name, language code and ".Html" make up the path, so
// "Root" with "ES" is help/RootES.Html. A new topic needs all four lines and a count raised by 4.
const std::string ThreeTopics =
    "12\r\n"
    "Start\r\nGetting started\r\nPrimeros pasos\r\nPrimeiros passos\r\n"
    "Root\r\nSquare Root\r\nRa\xEDz cuadrada\r\nRaiz quadrada\r\n"
    "Fraction\r\nRoot of a fraction\r\nRa\xEDz de una fracci\xF3n\r\nRaiz de uma fra\xE7\xE3o\r\n";

// The body stands on the second line, which is why the tests look at index 1 of CurrentPageText.
std::string page(const std::string& body) {
    return "<html><body>\r\n<p>" + body + "</p>\r\n</body></html>\r\n";
}

class HelpWindowModel : public InFreshWorkingFolder {
protected:
    // The base set-up has to run first, because the relative names written below must land in its
    // folder. No language file is written, so a test that adds none runs in English.
    void SetUp() override {
        InFreshWorkingFolder::SetUp();
        WriteFile(TopicsFileName, ThreeTopics);
        for (const std::string language : {"EN", "ES", "PT"}) {
            WriteFile("help/Start" + language + ".Html", page("Start page " + language));
            WriteFile("help/Root" + language + ".Html", page("The root of a root " + language));
            WriteFile("help/Fraction" + language + ".Html", page("Fractions " + language));
        }
    }
    std::vector<std::string> titles() const { return browser_.TopicTitles(); }
    // Constructed together with the fixture, before SetUp writes the files; what they hold counts
    // from the call of FormCreate.
    HelpBrowser browser_;
};

TEST_F(HelpWindowModel, OpeningListsTheTopicsAndShowsTheFirstPage) {
    const auto shown = browser_.FormCreate();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Path, "help/StartEN.Html");
    EXPECT_EQ(shown->Bytes, page("Start page EN"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Getting started", "Square Root", "Root of a fraction"}));
    EXPECT_EQ(browser_.Topics()[2].PagePath, "help/FractionEN.Html");
    EXPECT_EQ(browser_.TopicCount(), 3);
    EXPECT_TRUE(browser_.TopicFileUsable());
    EXPECT_FALSE(browser_.RemoveButtonVisible());
    // Reading an empty optional is undefined behaviour, so the test has to stop here if there is
    // no page.
    ASSERT_TRUE(browser_.CurrentPageText().has_value());
    EXPECT_EQ(browser_.CurrentPageText()->at(1), "<p>Start page EN</p>");
}

// An empty optional in `lcIni` means that no language file exists, which is a different case from
// a file with no content.
struct LanguageRow {
    std::string name;
    std::optional<std::string> lcIni;
    std::string language;
    std::string firstTitle;
};

class HelpLanguageFile : public HelpWindowModel, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(HelpLanguageFile, OnlyTheLanguageLineCounts) {
    if (GetParam().lcIni) WriteFile(i18n::LcIniPath, *GetParam().lcIni);
    const auto shown = browser_.FormCreate();
    EXPECT_EQ(browser_.LanguageCode(), GetParam().language);
    EXPECT_EQ(titles().front(), GetParam().firstTitle);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Path, "help/Start" + GetParam().language + ".Html");
}

// The code is matched exactly: "pt" and "PT " both fall back to EN. The country does not matter,
// as "ES" with the unknown "XX" is still Spanish, and a line of the form "Language=PT" is accepted
// like a bare "PT".
INSTANTIATE_TEST_SUITE_P(
    LcIni, HelpLanguageFile,
    ::testing::ValuesIn(std::vector<LanguageRow>{
        {"Missing", std::nullopt, "EN", "Getting started"},
        {"Empty", "", "EN", "Getting started"},
        {"Portuguese", "PT\r\nBR\r\n", "PT", "Primeiros passos"},
        {"SpanishWithUnknownCountry", "ES\r\nXX\r\n", "ES", "Primeros pasos"},
        {"LowerCaseIsInvalid", "pt\r\nBR\r\n", "EN", "Getting started"},
        {"TrailingBlankIsInvalid", "PT \r\nBR\r\n", "EN", "Getting started"},
        {"NameEqualsValue", "Language=PT\r\nCountry=BR\r\n", "PT", "Primeiros passos"},
    }),
    [](const auto& info) { return info.param.name; });

// The expected texts are Latin-1 bytes, 0xF3 being the accented o.
TEST_F(HelpWindowModel, LanguageGivesTheWindowTexts) {
    WriteFile(i18n::LcIniPath, "PT\r\nBR\r\n");
    browser_.FormCreate();
    EXPECT_EQ(browser_.Texts().Label_Topico, "T\xF3picos:");
    EXPECT_EQ(browser_.Texts().SearchKindInThisTopic, "2. Nesse T\xF3pico");
}

// "many" stands where the line count belongs, so the topics cannot be read. The language is still
// taken from its own file, which lets the error text appear in Spanish. A search in this state
// returns an empty message instead of reporting no occurrences.
TEST_F(HelpWindowModel, UnusableTopicFileEmptiesTheListsAndDisablesSearch) {
    WriteFile(TopicsFileName, "many\r\n");
    WriteFile(i18n::LcIniPath, "ES\r\n");
    EXPECT_FALSE(browser_.FormCreate().has_value());
    EXPECT_FALSE(browser_.TopicFileUsable());
    EXPECT_FALSE(browser_.SearchButtonEnabled());
    EXPECT_TRUE(browser_.Topics().empty());
    EXPECT_EQ(browser_.TopicCount(), 0);
    EXPECT_FALSE(browser_.CurrentPageText().has_value());
    EXPECT_EQ(browser_.Texts().Button_Erro_Topics2, "Vuelva a instalar el programa para corregir el error.");
    EXPECT_TRUE(browser_.Pesquisar("root", "1. All Topics").Message.empty());
}

TEST_F(HelpWindowModel, MissingTopicFileIsUnusable) {
    std::filesystem::remove(TopicsFileName);
    EXPECT_FALSE(browser_.FormCreate().has_value());
    EXPECT_FALSE(browser_.TopicFileUsable());
}

// The page is deleted after FormCreate, so the topic is still in the list and the failure comes
// from reading the file. Topics count from 0: index 2 is the last of three, and index 3 gives no
// page.
TEST_F(HelpWindowModel, SelectingATopicWithoutPageKeepsThePreviousPage) {
    browser_.FormCreate();
    std::filesystem::remove("help/RootEN.Html");
    EXPECT_FALSE(browser_.SelectTopic(1).has_value());
    EXPECT_EQ(browser_.CurrentPageText()->at(1), "<p>Start page EN</p>");
    const auto shown = browser_.SelectTopic(2);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Path, "help/FractionEN.Html");
    EXPECT_FALSE(browser_.SelectTopic(3).has_value());
}

// An outcome carries a page, an address for the desktop, or neither. The web link leaves the
// current page alone, so the text checked after it is still that of the page opened by the first
// link. A reference that climbs with ".." gives neither.
TEST_F(HelpWindowModel, LinksOpenPagesHereAndWebAddressesOnTheDesktop) {
    browser_.FormCreate();
    const LinkOutcome toPage = browser_.ClickLink("help\\RootEN.Html");
    EXPECT_FALSE(toPage.DesktopAddress.has_value());
    ASSERT_TRUE(toPage.Page.has_value());
    EXPECT_EQ(toPage.Page->Path, "help/RootEN.Html");

    const LinkOutcome toWeb = browser_.ClickLink("www.example.com");
    EXPECT_EQ(toWeb.DesktopAddress, "http://www.example.com");
    EXPECT_FALSE(toWeb.Page.has_value());
    EXPECT_EQ(browser_.CurrentPageText()->at(1), "<p>The root of a root EN</p>");

    const LinkOutcome outside = browser_.ClickLink("../help/RootEN.Html");
    EXPECT_FALSE(outside.DesktopAddress.has_value());
    EXPECT_FALSE(outside.Page.has_value());
}

// "root" occurs in two of the three titles. Topics() then indexes the narrowed list: entry 1 is
// the fraction topic, which was entry 2 before, and the page shown is that of the new first entry.
TEST_F(HelpWindowModel, TitleFilterKeepsTwoOfThreeAndShowsTheFirst) {
    browser_.FormCreate();
    const SearchOutcome outcome = browser_.Pesquisar("root", "1. All Topics");
    EXPECT_EQ(outcome.Message, "2 occurrences were located.");
    EXPECT_TRUE(outcome.TopicsChanged);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Square Root", "Root of a fraction"}));
    EXPECT_EQ(browser_.Topics()[1].PagePath, "help/FractionEN.Html");
    EXPECT_EQ(browser_.TopicCount(), 2);
    ASSERT_TRUE(outcome.Page.has_value());
    EXPECT_EQ(outcome.Page->Path, "help/RootEN.Html");
    EXPECT_TRUE(browser_.RemoveButtonVisible());
}

// The second search works on the two titles left by the first and finds one, hence the message for
// a single hit. With one title left the filter no longer runs: "fraction" would match, yet the
// message reports nothing, the title stays listed and the count is 0. The loop shows that
// repeating the search does not change this.
TEST_F(HelpWindowModel, FilterNarrowsStepByStepUntilOneTopicIsLeft) {
    browser_.FormCreate();
    browser_.Pesquisar("root", "1. All Topics");
    EXPECT_EQ(browser_.Pesquisar("fraction", "1").Message, "It was a localized incident.");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Root of a fraction"}));
    for (int again = 0; again < 2; ++again) {
        const SearchOutcome outcome = browser_.Pesquisar("fraction", "1. All Topics");
        EXPECT_EQ(outcome.Message, "No occurrence was located.");
        EXPECT_FALSE(outcome.Page.has_value());
        EXPECT_EQ(titles(), (std::vector<std::string>{"Root of a fraction"}));
        EXPECT_EQ(browser_.TopicCount(), 0);
    }
}

// Unlike a search with one title left, the filter runs here and empties the list. The remove
// button has to be visible, because it is the way back to the topics, and the page on display
// stays.
TEST_F(HelpWindowModel, FilterWithoutMatchEmptiesTheListAndKeepsThePage) {
    browser_.FormCreate();
    const SearchOutcome outcome = browser_.Pesquisar("cube", "1. All Topics");
    EXPECT_EQ(outcome.Message, "No occurrence was located.");
    EXPECT_FALSE(outcome.Page.has_value());
    EXPECT_TRUE(browser_.Topics().empty());
    EXPECT_TRUE(browser_.RemoveButtonVisible());
    EXPECT_EQ(browser_.CurrentPageText()->at(1), "<p>Start page EN</p>");
}

// The topics come back and the first page is shown again, even though the filtered list had
// started with the fraction topic.
TEST_F(HelpWindowModel, RemoveSearchRestoresEveryTopicAndTheFirstPage) {
    browser_.FormCreate();
    browser_.Pesquisar("fraction", "1. All Topics");
    const auto shown = browser_.RemoverPesquisa();
    EXPECT_FALSE(browser_.RemoveButtonVisible());
    EXPECT_EQ(titles().size(), 3u);
    EXPECT_EQ(browser_.TopicCount(), 3);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Path, "help/StartEN.Html");
}

// Both the empty text and a kind that does not begin with 1 or 2 are turned down before any work
// is done: the list stays whole, the remove button stays hidden and no marked page is written.
TEST_F(HelpWindowModel, WrongParametersChangeNothing) {
    WriteFile(i18n::LcIniPath, "ES\r\n");
    browser_.FormCreate();
    const SearchOutcome noText = browser_.Pesquisar("", "1. Todos los Temas");
    EXPECT_EQ(noText.Message, browser_.Texts().Msg_SearchTextMissing);
    const SearchOutcome badKind = browser_.Pesquisar("root", "Todos");
    EXPECT_EQ(badKind.Message,
              "No se puede realizar la Investigaci\xF3n, par\xE1metros incorrectos.\r\n"
              "Elige uno \"Tipo de B\xFAsqueda:\" v\xE1lido.");
    EXPECT_FALSE(browser_.RemoveButtonVisible());
    EXPECT_EQ(titles().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(FindType2FileName));
}

// The page reads "The root of a root PT", so two marks are expected. The search text is in
// capitals, but the marks enclose the word as the page spells it. The same bytes must turn up in
// the file, in the outcome and, once its lines are joined, in the current page.
TEST_F(HelpWindowModel, PageMarkingWritesAndShowsTheMarkedPage) {
    WriteFile(i18n::LcIniPath, "PT\r\n");
    browser_.FormCreate();
    browser_.SelectTopic(1);
    const SearchOutcome outcome = browser_.Pesquisar("ROOT", "2. Nesse T\xF3pico");
    EXPECT_EQ(outcome.Message, "2 ocorr\xEAncias foram localizadas.");
    const std::string expected = "<html><body>\r\n<p>The " + std::string(OpeningMarker) + "root" +
                                 std::string(ClosingMarker) + " of a " + std::string(OpeningMarker) + "root" +
                                 std::string(ClosingMarker) + " PT</p>\r\n</body></html>\r\n";
    EXPECT_EQ(ReadFile(FindType2FileName), expected);
    ASSERT_TRUE(outcome.Page.has_value());
    EXPECT_EQ(outcome.Page->Path, FindType2FileName);
    EXPECT_EQ(outcome.Page->Bytes, expected);
    EXPECT_TRUE(outcome.MarkedPageWritten);
    EXPECT_EQ(base::JoinLines(*browser_.CurrentPageText()), expected);
}

// "page" occurs once, and its opening marker brings the word "Color" into the text. The second
// search can find that word because it works on the marked text; the page file itself does not
// contain it.
TEST_F(HelpWindowModel, SecondMarkingSearchesTheMarkedText) {
    browser_.FormCreate();
    browser_.Pesquisar("page", "2. In this Topic");
    EXPECT_EQ(browser_.Pesquisar("color", "2. In this Topic").Message, "It was a localized incident.");
    EXPECT_NE(ReadFile(FindType2FileName).find("<Font " + std::string(OpeningMarker) + "Color"), std::string::npos);
}

// Two characters are too few for a mark, but the file is still written, with the page unchanged.
TEST_F(HelpWindowModel, ShortSearchTextStillRewritesTheMarkedPage) {
    browser_.FormCreate();
    const SearchOutcome outcome = browser_.Pesquisar("EN", "2. In this Topic");
    EXPECT_EQ(outcome.Message, "No occurrence was located.");
    EXPECT_EQ(ReadFile(FindType2FileName), page("Start page EN"));
}

// The first page is removed before opening, so nothing is on display. The search then leaves an
// empty text as the current page: CurrentPageText has a value that holds no lines, whereas after a
// failed opening it has none.
TEST_F(HelpWindowModel, MarkingBeforeAnyPageWorksOnAnEmptyPage) {
    std::filesystem::remove("help/StartEN.Html");
    EXPECT_FALSE(browser_.FormCreate().has_value());
    const SearchOutcome outcome = browser_.Pesquisar("start", "2. In this Topic");
    EXPECT_EQ(outcome.Message, "No occurrence was located.");
    EXPECT_EQ(ReadFile(FindType2FileName), "");
    ASSERT_TRUE(browser_.CurrentPageText().has_value());
    EXPECT_TRUE(browser_.CurrentPageText()->empty());
}

// The directory occupies the file's name, so writing fails. The marked text must still reach the
// reader, so the outcome carries it from memory and MarkedPageWritten tells that no file stands
// behind it. The directory is left in place.
TEST_F(HelpWindowModel, UnwritableMarkedPageIsShownFromMemory) {
    browser_.FormCreate();
    browser_.SelectTopic(1);
    std::filesystem::create_directory(FindType2FileName);  // a folder where the file should go
    const SearchOutcome outcome = browser_.Pesquisar("root", "2. In this Topic");
    EXPECT_EQ(outcome.Message, "2 occurrences were located.");
    EXPECT_FALSE(outcome.MarkedPageWritten);
    ASSERT_TRUE(outcome.Page.has_value());
    EXPECT_NE(outcome.Page->Bytes.find(std::string(OpeningMarker) + "root"), std::string::npos);
    EXPECT_EQ(base::JoinLines(*browser_.CurrentPageText()), outcome.Page->Bytes);
    EXPECT_TRUE(std::filesystem::is_directory(FindType2FileName));
}

// Marking writes to FindType2FileName and leaves the topic's own file alone, so selecting the
// topic again reads the page without marks.
TEST_F(HelpWindowModel, SelectingATopicAfterMarkingShowsItsUnmarkedPage) {
    browser_.FormCreate();
    browser_.SelectTopic(1);
    browser_.Pesquisar("root", "2. In this Topic");
    const auto shown = browser_.SelectTopic(1);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Bytes, page("The root of a root EN"));
}

}  // namespace
}  // namespace zelmora::helpview
