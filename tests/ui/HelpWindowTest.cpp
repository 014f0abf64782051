// The help-topics window: opening in the language of LC.INI with its controls in place, the
// topic list and the pages, links followed inside the window or handed to the desktop, the
// picture hook with its default picture, an unusable topic file, both searches with their
// messages and Remove Search, resizing, and closing. Each test works in a fresh folder that
// holds a copy of the shipped help.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "helpview/HelpSearch.h"
#include "helpview/HelpTexts.h"
#include "helpview/TopicFile.h"
#include "base/TextLines.h"
#include "ui/SupImagemIpHtml.h"
#include "ui/Unit05Ajuda.h"

namespace zelmora::ui {
namespace {

using testing::Find;
using testing::FreshWorkingDirectory;
using testing::MessageBoxCloser;
using testing::ReadBytes;
using testing::WriteBytes;

namespace fs = std::filesystem;

// Runs the help window TForm5 on a folder of real files and compares its widgets with what the
// helpview functions and the page files give. SetUp copies the shipped help and registers the
// default picture; a test then changes files as it needs and calls open or openShown, which builds
// the window and finds its controls. Files that the window reads at its start, LC.INI and
// help/Topics.INI, must be in place before that call. Addresses sent to the desktop and closings
// are recorded by handlers, so no browser starts. Parameterised fixtures derive from HelpWindow
// and add their table rows.
constexpr const char* shippedDefaultPicture = "ErroOpenImagem.xpm";

// A small help folder of its own for links and pictures: two topics, one page full of links.
constexpr const char* linkTopics = "8\r\nLinks\r\nLinks\r\nEnlaces\r\nLigacoes\r\nOther\r\nOther page\r\nOtra\r\nOutra\r\n";
// One link for each way of writing an address that the tests follow. clickLink takes the first
// place where a link's visible text occurs, so these texts must stay distinct.
constexpr const char* linksPage =
    "<html><head><title>Links page</title></head><body>\r\n"
    "<p><a href=\"help/OtherEN.Html\">other page</a></p>\r\n"
    "<p><a href=\"help\\OtherEN.Html\">backslash page</a></p>\r\n"
    "<p><a href=\"http://example.com/help\">web site</a></p>\r\n"
    "<p><a href=\"HTTP://example.com/caps\">capital web</a></p>\r\n"
    "<p><a href=\"www.example.com\">www site</a></p>\r\n"
    "<p><a href=\"help/MissingEN.Html\">missing page</a></p>\r\n"
    "<p><a href=\"#top\">page anchor</a></p>\r\n"
    "<p><img src=\"help/img/missing.png\"></p>\r\n"
    "</body></html>\r\n";
// Its text differs from that of the links page, so the text shown tells whether a link was
// followed.
constexpr const char* otherPage = "<html><head><title>Other page</title></head><body><p>Reached.</p></body></html>\r\n";

// Sends the expected page through the same Cp1252 decoding and HTML parsing as a shown page, so
// that the comparison is between plain texts and does not depend on markup or line ends.
std::string plainTextOfPageBytes(const std::string& bytes) {
    QTextDocument page;
    page.setHtml(QtFromCp1252(bytes));
    return Cp1252FromQt(page.toPlainText());
}

// A file that cannot be read counts as an empty page.
std::string plainTextOfPage(const std::string& path) { return plainTextOfPageBytes(ReadBytes(path).value_or("")); }

std::vector<std::string> itemsOf(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(Cp1252FromQt(list->item(i)->text()));
    return items;
}

// Reads the topic file in the working folder at the moment of the call. value() throws when the
// file is unusable, so this is for tests that leave it whole.
std::vector<helpview::HelpTopic> shippedTopics(const std::string& language) {
    return helpview::TopicsInLanguage(helpview::LoadTopicFile().value(), language);
}

class HelpWindow : public ::testing::Test {
protected:
    // folder_ is already constructed when SetUp runs, so the relative paths lead into the fresh
    // folder. The default picture has to be copied before it is registered.
    void SetUp() override {
        const fs::path dist(ZELMORA_DIST_DIR);
        fs::copy(dist / "help", "help", fs::copy_options::recursive);
        fs::copy(dist / shippedDefaultPicture, shippedDefaultPicture);
        RegisterDefaultPicture();
    }

    void open(const std::optional<std::string>& lcIni = std::nullopt) {
        // Without a value no LC.INI is written, which is the case of a first start.
        if (lcIni) WriteBytes("LC.INI", *lcIni);
        window_.emplace();
        // Both handlers write into the fixture, which owns the window and so outlives it.
        window_->SetDesktopOpener([this](const std::string& address) { desktopAddresses_.push_back(address); });
        window_->SetFormCloseHandler([this] { ++closings_; });
        topics_ = Find<QListWidget>(&*window_, "ListBox_Topico");
        paths_ = Find<QListWidget>(&*window_, "ListBox_Endereco");
        panel_ = Find<TSupImagemIpHtml>(&*window_, "IpHtmlPanel_Conteudo");
        search_ = Find<QLineEdit>(&*window_, "Edit_Pesquisar");
        kind_ = Find<QComboBox>(&*window_, "ComboBox_Tipo");
        searchButton_ = Find<QPushButton>(&*window_, "Button_Pesquisar");
        removeButton_ = Find<QPushButton>(&*window_, "Button_Remover");
        for (QWidget* control : std::initializer_list<QWidget*>{topics_, paths_, panel_, search_, kind_,
                                                                searchButton_, removeButton_}) {
            // A failed ASSERT returns from open() alone; the calling test goes on.
            ASSERT_NE(control, nullptr);
        }
    }

    // For tests that need real focus, mouse clicks or scroll ranges. Where isVisibleTo and the
    // widgets' contents are enough, open() does without showing the window.
    void openShown(const std::optional<std::string>& lcIni = std::nullopt) {
        open(lcIni);
        ASSERT_TRUE(testing::ShowActive(&*window_));
    }

    // Replaces the shipped topic file, so it must run before open(). The 8 at the start of the
    // topic list counts the lines after it, four for each of two topics: the page's base name and
    // its three titles. Just the English pages are written, so the window has to open in English.
    void writeLinkHelp() {
        WriteBytes("help/Topics.INI", linkTopics);
        WriteBytes("help/LinksEN.Html", linksPage);
        WriteBytes("help/OtherEN.Html", otherPage);
    }

    std::string shownText() const { return Cp1252FromQt(panel_->toPlainText()); }
    std::string text(const char* control) const {
        // The name is tried as a label first and otherwise taken for a push button.
        if (auto* label = Find<QLabel>(&*window_, control)) return Cp1252FromQt(label->text());
        return Cp1252FromQt(Find<QPushButton>(&*window_, control)->text());
    }

    void selectTopic(int row) {
        // visualItemRect is in viewport coordinates, which is why the click goes to the viewport
        // and not to the list.
        const QRect item = topics_->visualItemRect(topics_->item(row));
        QTest::mouseClick(topics_->viewport(), Qt::LeftButton, {}, item.center());
    }

    // Clicks the link whose visible text is `linkText` as a person would, in the panel's view.
    void clickLink(const char* linkText) {
        const QTextCursor found = panel_->document()->find(QtFromCp1252(linkText));
        ASSERT_FALSE(found.isNull()) << linkText;
        QTextCursor inside(panel_->document());
        // One character into the link, so that the caret stands between its first and second
        // letters.
        inside.setPosition(found.selectionStart() + 1);
        panel_->setTextCursor(inside);
        // Scrolls to the panel's own cursor, so that cursor is set first, and the rectangle is
        // read after the scrolling. A rectangle taken earlier would give the place before the
        // scroll.
        panel_->ensureCursorVisible();
        const QRect caret = panel_->cursorRect(inside);
        // Two pixels right of the caret falls on the link's second letter, at the middle of the
        // line's height.
        QTest::mouseClick(panel_->viewport(), Qt::LeftButton, {}, QPoint(caret.x() + 2, caret.center().y()));
    }

    // Index 0 searches the titles of all topics, 1 the page shown. A completed search ends in a
    // message box, so a MessageBoxCloser has to exist before this is called.
    void runSearch(const std::string& searchText, int kindIndex) {
        search_->setText(QtFromCp1252(searchText));
        kind_->setCurrentIndex(kindIndex);
        QTest::mouseClick(searchButton_, Qt::LeftButton);
    }

    // A variant that holds no image turns into a null QImage.
    static QImage picture(const QVariant& resource) { return resource.value<QImage>(); }

    // Declared before window_, so it is destroyed after it: the window is gone before its folder.
    FreshWorkingDirectory folder_;
    std::optional<TForm5> window_;
    std::vector<std::string> desktopAddresses_;
    int closings_ = 0;
    QListWidget* topics_ = nullptr;
    QListWidget* paths_ = nullptr;
    TSupImagemIpHtml* panel_ = nullptr;
    QLineEdit* search_ = nullptr;
    QComboBox* kind_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
};

// ---- Opening in the language of LC.INI -------------------------------------------------------

struct LanguageRow {
    const char* name;
    // The file's whole content; no value means that the file is absent.
    std::optional<std::string> lcIni;
    const char* language;
};

class HelpWindowLanguage : public HelpWindow, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(HelpWindowLanguage, OpensWithTextsTopicsAndFirstPageOfTheLanguage) {
    open(GetParam().lcIni);
    const std::string language = GetParam().language;
    const helpview::HelpTexts texts = *helpview::HelpTextsFor(language);
    EXPECT_EQ(text("Label_Topico"), texts.Label_Topico);
    EXPECT_EQ(text("Label_Conteudo"), texts.Label_Conteudo);
    EXPECT_EQ(text("Label_Pesquisar"), texts.Label_Pesquisar);
    EXPECT_EQ(text("Label_Tipo"), texts.Label_Tipo);
    EXPECT_EQ(text("Button_Pesquisar"), texts.Button_Pesquisar);
    EXPECT_EQ(text("Button_Remover"), texts.Button_Remover);
    ASSERT_EQ(kind_->count(), 2);
    EXPECT_EQ(Cp1252FromQt(kind_->itemText(0)), texts.SearchKindAllTopics);
    EXPECT_EQ(Cp1252FromQt(kind_->itemText(1)), texts.SearchKindInThisTopic);
    EXPECT_EQ(Cp1252FromQt(kind_->currentText()), texts.SearchKindAllTopics);

    // The expectation is read from the shipped topic file, so topics may be added or renamed
    // without a change here.
    const auto expected = shippedTopics(language);
    std::vector<std::string> titles, pagePaths;
    for (const auto& topic : expected) {
        titles.push_back(topic.Title);
        pagePaths.push_back(topic.PagePath);
    }
    EXPECT_EQ(itemsOf(topics_), titles);
    EXPECT_EQ(itemsOf(paths_), pagePaths);
    EXPECT_TRUE(topics_->selectedItems().isEmpty()) << "the first page is shown without selecting its topic";
    EXPECT_EQ(shownText(), plainTextOfPage(expected.front().PagePath));
    // The window is not shown in this test, so isVisible() would be false for every control;
    // isVisibleTo tells the hidden ones apart.
    EXPECT_FALSE(removeButton_->isVisibleTo(&*window_));
    EXPECT_FALSE(Find<QPushButton>(&*window_, "Button_Erro_Topics")->isVisibleTo(&*window_));
    EXPECT_FALSE(paths_->isVisibleTo(&*window_));
}

// The code is matched exactly, so lower-case es falls back to English. The second line does not
// choose the language: XX with BR is English too. The first three rows cover the three languages,
// and the first-page tests below take just those, so their order matters.
const LanguageRow languageRows[] = {
    {"NoSettingsFileIsEnglish", std::nullopt, "EN"},
    {"Spanish", "ES\r\nAR\r\n", "ES"},
    {"PortugueseWithoutCountry", "PT", "PT"},
    {"UnknownCodeIsEnglish", "XX\r\nBR\r\n", "EN"},
    {"LowerCaseCodeIsEnglish", "es\r\nAR\r\n", "EN"},
};
INSTANTIATE_TEST_SUITE_P(LcIni, HelpWindowLanguage, ::testing::ValuesIn(languageRows),
                         [](const auto& info) { return std::string(info.param.name); });

class HelpWindowFirstPage : public HelpWindow, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(HelpWindowFirstPage, OpensAtTheTopOfTheFirstPageWithWholeTitlesAsTooltips) {
    openShown(GetParam().lcIni);
    // Lets the layout finish, since the scroll range below depends on it.
    QApplication::processEvents();
    const QScrollBar* bar = panel_->verticalScrollBar();
    // With nothing to scroll the bar would stand at 0 in any case, and the next check would prove
    // nothing.
    ASSERT_GT(bar->maximum(), 0) << "the first page is longer than the panel";
    EXPECT_EQ(bar->value(), 0);
    ASSERT_GT(topics_->count(), 0);
    for (int row = 0; row < topics_->count(); ++row) {
        EXPECT_EQ(topics_->item(row)->toolTip(), topics_->item(row)->text());
    }
    // Long titles are cut in the middle, so the tooltip is where they can be read whole.
    EXPECT_EQ(topics_->textElideMode(), Qt::ElideMiddle);
    // The language code in the file name keeps the pictures of the three rows apart.
    EXPECT_TRUE(window_->grab().save(QStringLiteral(ZELMORA_SCREENSHOT_DIR "/HelpWindowFirstPage") +
                                     QString::fromLatin1(GetParam().language) + QStringLiteral(".png")));
}

INSTANTIATE_TEST_SUITE_P(LcIni, HelpWindowFirstPage, ::testing::ValuesIn(languageRows, languageRows + 3),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Layout ----------------------------------------------------------------------------------

struct BoundsRow {
    const char* control;
    // Both rectangles are x, y, width, height within the parent.
    QRect designBounds;
    QRect grownBounds;  // after the window grew by 100 x 60
};

class HelpWindowLayout : public HelpWindow, public ::testing::WithParamInterface<BoundsRow> {};

// The content panel follows the search edit's width plus 192 and the topic list's height.
TEST_P(HelpWindowLayout, ControlKeepsItsPlaceAndFollowsTheWindow) {
    open();
    // Qt holds back resize events while a widget is hidden, so without show() the resize below
    // would not move the controls yet.
    window_->show();
    const auto* control = Find<QWidget>(&*window_, GetParam().control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().designBounds);
    window_->resize(TForm5::DesignWidth + 100, TForm5::DesignHeight + 60);
    EXPECT_EQ(control->geometry(), GetParam().grownBounds);
}

// With the edit 272 wide the panel is 272 + 192 = 464; 100 more makes 372 and 564. The search
// button moves with the edit's right end, from 248 + 272 = 520 to 620. The topic list keeps its
// width of 134 and grows from 340 to 400 in height.
const BoundsRow boundsRows[] = {
    {"Image_logo", {3, 3, 136, 40}, {3, 3, 136, 40}},
    {"Label_Pesquisar", {146, 7, 102, 16}, {146, 7, 102, 16}},
    {"Edit_Pesquisar", {248, 3, 272, 19}, {248, 3, 372, 19}},
    {"Button_Pesquisar", {520, 3, 96, 20}, {620, 3, 96, 20}},
    {"Label_Tipo", {146, 30, 102, 16}, {146, 30, 102, 16}},
    {"ComboBox_Tipo", {248, 27, 135, 21}, {248, 27, 135, 21}},
    {"Button_Remover", {384, 27, 135, 22}, {384, 27, 135, 22}},
    {"Label_Topico", {8, 53, 131, 14}, {8, 53, 131, 14}},
    {"Label_Conteudo", {146, 53, 232, 14}, {146, 53, 232, 14}},
    {"ListBox_Topico", {5, 70, 134, 340}, {5, 70, 134, 400}},
    {"IpHtmlPanel_Conteudo", {144, 70, 464, 340}, {144, 70, 564, 400}},
    {"Button_Erro_Topics", {5, 138, 611, 30}, {5, 138, 711, 30}},
    {"Button_Erro_Topics2", {5, 240, 611, 30}, {5, 240, 711, 30}},
};
INSTANTIATE_TEST_SUITE_P(Bounds, HelpWindowLayout, ::testing::ValuesIn(boundsRows),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(HelpWindow, OpensAtItsMinimumSizeWithTheTopicListFocusedAndTabsInOrder) {
    openShown();
    EXPECT_EQ(window_->size(), QSize(TForm5::DesignWidth, TForm5::DesignHeight));
    EXPECT_EQ(window_->minimumSize(), QSize(TForm5::DesignWidth, TForm5::DesignHeight));
    EXPECT_EQ(QApplication::focusWidget(), topics_);
    // The order that Tab must follow when it starts from the topic list.
    const std::vector<QWidget*> chain{search_, searchButton_, kind_};
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // Focus may rest on a part of a control, such as the line edit inside an editable combo
        // box, so a widget that has the control as its focus proxy or parent counts as well.
        EXPECT_TRUE(focused == next || focused->focusProxy() == next || focused->parentWidget() == next)
            << Cp1252FromQt(focused->objectName());
    }
}

// ---- Topics, pages and links -----------------------------------------------------------------

TEST_F(HelpWindow, SelectingATopicShowsItsPageAndAMissingPageKeepsTheShownOne) {
    openShown();
    const auto expected = shippedTopics("EN");
    selectTopic(2);
    EXPECT_EQ(shownText(), plainTextOfPage(expected[2].PagePath));
    // Removed after the window has read its topics, so the title is still listed while its page is
    // gone. The later click on topic 5 shows that the window goes on working.
    fs::remove(expected[4].PagePath);
    selectTopic(4);
    EXPECT_EQ(shownText(), plainTextOfPage(expected[2].PagePath));
    selectTopic(5);
    EXPECT_EQ(shownText(), plainTextOfPage(expected[5].PagePath));
}

TEST_F(HelpWindow, ClickedLinkOfAShippedPageOpensTheLinkedPage) {
    openShown();
    const auto expected = shippedTopics("EN");
    // Found by its path, so the topic's place in the list may change.
    const auto usingHelp = std::find_if(expected.begin(), expected.end(),
                                        [](const auto& topic) { return topic.PagePath == "help/UsingHelpEN.Html"; });
    ASSERT_NE(usingHelp, expected.end());
    selectTopic(static_cast<int>(usingHelp - expected.begin()));
    clickLink("Keyboard shortcuts");
    EXPECT_EQ(shownText(), plainTextOfPage("help/ShortcutsEN.Html"));
    EXPECT_TRUE(desktopAddresses_.empty());
}

struct LinkRow {
    const char* name;
    const char* linkText;
    // No value means that nothing may reach the desktop.
    std::optional<std::string> desktopAddress;
    // The bytes of the page expected after the click, not its path.
    const char* pageShown;
};

class HelpWindowLink : public HelpWindow, public ::testing::WithParamInterface<LinkRow> {};

TEST_P(HelpWindowLink, ClickOpensAPageOrHandsTheAddressToTheDesktop) {
    writeLinkHelp();
    openShown();
    clickLink(GetParam().linkText);
    std::vector<std::string> expectedAddresses;
    // The whole list is compared, so an address handed over twice or by mistake fails too.
    if (GetParam().desktopAddress) expectedAddresses.push_back(*GetParam().desktopAddress);
    EXPECT_EQ(desktopAddresses_, expectedAddresses);
    EXPECT_EQ(shownText(), plainTextOfPageBytes(GetParam().pageShown));
}

const LinkRow linkRows[] = {
    {"PageOfTheHelpFolder", "other page", std::nullopt, otherPage},
    {"PageWrittenWithBackslashes", "backslash page", std::nullopt, otherPage},
    {"WebAddressGoesToTheDesktop", "web site", "http://example.com/help", linksPage},
    {"WwwAddressGoesToTheDesktopAsHttp", "www site", "http://www.example.com", linksPage},
    {"CapitalSchemeDoesNothing", "capital web", std::nullopt, linksPage},
    {"MissingPageDoesNothing", "missing page", std::nullopt, linksPage},
    {"AnchorInsideThePageDoesNothing", "page anchor", std::nullopt, linksPage},
};
INSTANTIATE_TEST_SUITE_P(Links, HelpWindowLink, ::testing::ValuesIn(linkRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A link reached with the keyboard is the panel's selection; Return follows it as written.
TEST_F(HelpWindow, LinkActivatedByKeyFollowsTheTargetAsWritten) {
    writeLinkHelp();
    openShown();
    const auto activate = [this](const char* linkText) {
        const QTextCursor found = panel_->document()->find(QtFromCp1252(linkText));
        ASSERT_FALSE(found.isNull()) << linkText;
        panel_->setFocus(Qt::TabFocusReason);
        // The found text becomes the selection, as it is when Tab has moved to a link.
        panel_->setTextCursor(found);
        QTest::keyClick(panel_, Qt::Key_Return);
    };
    activate("capital web");
    EXPECT_TRUE(desktopAddresses_.empty());
    activate("web site");
    // The list gathers over the whole test, so one entry here also shows that the link in capitals
    // added nothing.
    EXPECT_EQ(desktopAddresses_, std::vector<std::string>{"http://example.com/help"});
    // Comes last because it replaces the page, and the other links could not be found any more.
    activate("backslash page");
    EXPECT_EQ(shownText(), plainTextOfPageBytes(otherPage));
}

TEST_F(HelpWindow, LinkReportedByThePanelWithoutAClickIsResolvedFromItsAddress) {
    writeLinkHelp();
    open();
    // Emits the signal itself, so there is no clicked link text to look at and the address is all
    // the window has to go by.
    emit panel_->anchorClicked(QUrl(QStringLiteral("help\\OtherEN.Html")));
    EXPECT_EQ(shownText(), plainTextOfPageBytes(otherPage));
    emit panel_->anchorClicked(QUrl(QStringLiteral("ftp")));
    EXPECT_EQ(desktopAddresses_, std::vector<std::string>{"ftp://ftp"});
}

// ---- Pictures --------------------------------------------------------------------------------

TEST_F(HelpWindow, PictureComesFromItsFileAndAMissingOrBrokenOneIsTheDefaultPicture) {
    // A file that exists but cannot be decoded as a picture, apart from the case of no file at
    // all.
    WriteBytes("help/img/broken.png", "not a picture");
    open();
    const QSize defaultSize = QImage(QtFromCp1252(shippedDefaultPicture)).size();
    ASSERT_FALSE(defaultSize.isEmpty());
    const QSize ownSize = QImage(QStringLiteral("help/img/DigitPairs.png")).size();
    ASSERT_FALSE(ownSize.isEmpty());
    // The checks tell the two pictures apart by size alone, so equal sizes would make them
    // worthless.
    ASSERT_NE(ownSize, defaultSize);

    const auto load = [this](const char* reference) {
        return picture(panel_->loadResource(QTextDocument::ImageResource, QUrl(QtFromCp1252(reference))));
    };
    EXPECT_EQ(load("help/img/DigitPairs.png").size(), ownSize);
    EXPECT_EQ(load("help\\img\\DigitPairs.png").size(), ownSize);
    EXPECT_EQ(load("help/img/missing.png").size(), defaultSize);
    EXPECT_EQ(load("help/img/broken.png").size(), defaultSize);
    // A path that climbs out of the folder gives the default picture, and so does a web address.
    EXPECT_EQ(load("../outside.png").size(), defaultSize);
    EXPECT_EQ(load("http://example.com/picture.png").size(), defaultSize);
}

TEST_F(HelpWindow, PageAsksForItsPicturesRelativeToTheProgramFolder) {
    writeLinkHelp();
    WriteBytes("help/PictureEN.Html", "<html><body><p><img src=\"help/img/TrialDigits.png\"></p></body></html>\r\n");
    open();
    const QSize defaultSize = QImage(QtFromCp1252(shippedDefaultPicture)).size();
    const auto resource = [this](const char* reference) {
        // Asks the document instead of calling the panel's loadResource, so the request takes the
        // way that a page's own img tags take.
        return picture(panel_->document()->resource(QTextDocument::ImageResource, QUrl(QtFromCp1252(reference))));
    };
    EXPECT_EQ(resource("help/img/missing.png").size(), defaultSize);
    emit panel_->anchorClicked(QUrl(QStringLiteral("help/PictureEN.Html")));
    EXPECT_EQ(resource("help/img/TrialDigits.png").size(), QImage(QStringLiteral("help/img/TrialDigits.png")).size());
}

TEST_F(HelpWindow, WithoutTheDefaultPictureAMissingPictureStaysEmpty) {
    fs::remove(shippedDefaultPicture);
    // SetUp registered the picture while its file was there, so it has to be registered anew after
    // the removal.
    RegisterDefaultPicture();
    open();
    // With no default to fall back on, the answer is an invalid variant; a picture that has its
    // own file still loads below.
    EXPECT_FALSE(panel_->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("help/img/missing.png")))
                     .isValid());
    EXPECT_FALSE(picture(panel_->loadResource(QTextDocument::ImageResource,
                                              QUrl(QStringLiteral("help/img/GroupingPatterns.png"))))
                     .isNull());
}

// ---- Unusable topic file ---------------------------------------------------------------------

struct UnusableRow {
    const char* name;
    std::optional<std::string> topicsIni;
    const char* language;
};

class HelpWindowUnusableTopics : public HelpWindow, public ::testing::WithParamInterface<UnusableRow> {};

TEST_P(HelpWindowUnusableTopics, ShowsTheErrorButtonsAndDisablesTheListAndTheSearch) {
    fs::remove("help/Topics.INI");
    if (GetParam().topicsIni) WriteBytes("help/Topics.INI", *GetParam().topicsIni);
    // Made before the window, so that a message box at its opening would be closed and recorded
    // instead of blocking the test.
    MessageBoxCloser closer;
    open(std::string(GetParam().language) + "\r\nBR\r\n");
    const helpview::HelpTexts texts = *helpview::HelpTextsFor(GetParam().language);
    const auto* error = Find<QPushButton>(&*window_, "Button_Erro_Topics");
    const auto* error2 = Find<QPushButton>(&*window_, "Button_Erro_Topics2");
    EXPECT_TRUE(error->isVisibleTo(&*window_));
    EXPECT_TRUE(error2->isVisibleTo(&*window_));
    EXPECT_EQ(Cp1252FromQt(error->text()), texts.Button_Erro_Topics);
    EXPECT_EQ(Cp1252FromQt(error2->text()), texts.Button_Erro_Topics2);
    EXPECT_EQ(topics_->count(), 0);
    EXPECT_EQ(paths_->count(), 0);
    EXPECT_FALSE(topics_->isEnabled());
    EXPECT_FALSE(searchButton_->isEnabled());
    EXPECT_TRUE(shownText().empty());
    // The search button is disabled, so the click must start no search and bring up no box.
    runSearch("root", 0);
    QApplication::processEvents();
    EXPECT_TRUE(closer.Texts().empty());
}

// One topic needs a count of at least 4 with as many lines after it. A count of 3 is less than one
// topic, and 12 promises more than the four lines present.
const UnusableRow unusableRows[] = {
    {"Missing", std::nullopt, "EN"},
    {"Empty", "", "ES"},
    {"CountNotANumber", "abc\r\nGettingStarted\r\nA\r\nB\r\nC\r\n", "PT"},
    {"CountBelowOneTopic", "3\r\nGettingStarted\r\nA\r\nB\r\n", "EN"},
    {"CountBeyondTheLines", "12\r\nGettingStarted\r\nA\r\nB\r\nC\r\n", "EN"},
};
INSTANTIATE_TEST_SUITE_P(TopicsIni, HelpWindowUnusableTopics, ::testing::ValuesIn(unusableRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Searches --------------------------------------------------------------------------------

TEST_F(HelpWindow, TitleSearchKeepsTheMatchingTopicsAndRemoveSearchRestoresThemAll) {
    openShown();
    const auto all = shippedTopics("EN");
    std::vector<std::string> allTitles;
    for (const auto& topic : all) allTitles.push_back(topic.Title);
    const helpview::TitleFilter filter = helpview::FilterTitles(allTitles, "THE");
    // Two matches are needed because the test later clicks the second row of the filtered list.
    ASSERT_GE(filter.Kept.size(), 2u);
    std::vector<std::string> keptTitles;
    for (const std::size_t i : filter.Kept) keptTitles.push_back(allTitles[i]);

    MessageBoxCloser closer;
    selectTopic(0);
    runSearch("THE", 0);
    ASSERT_FALSE(closer.Texts().empty()) << "the search ends with a message box";
    const helpview::HelpTexts texts = *helpview::HelpTextsFor("EN");
    EXPECT_EQ(closer.Texts(), std::vector<std::string>{helpview::HitsMessage(texts, static_cast<int>(keptTitles.size()))});
    EXPECT_EQ(itemsOf(topics_), keptTitles);
    EXPECT_EQ(paths_->count(), topics_->count());
    // The list of paths is filtered along with the titles, so equal rows still belong together.
    EXPECT_EQ(Cp1252FromQt(paths_->item(0)->text()), all[filter.Kept.front()].PagePath);
    EXPECT_EQ(shownText(), plainTextOfPage(all[filter.Kept.front()].PagePath));
    EXPECT_TRUE(removeButton_->isVisible());
    EXPECT_TRUE(search_->isEnabled());

    // Moves away from the first row, so that the return to the first page after Remove Search is a
    // real change.
    selectTopic(1);
    QTest::mouseClick(removeButton_, Qt::LeftButton);
    EXPECT_EQ(itemsOf(topics_), allTitles);
    EXPECT_EQ(paths_->count(), static_cast<int>(all.size()));
    EXPECT_FALSE(removeButton_->isVisible());
    EXPECT_EQ(shownText(), plainTextOfPage(all.front().PagePath));
    // Removing the search brings back the topics but leaves the typed text and the kind as they
    // were.
    EXPECT_EQ(Cp1252FromQt(search_->text()), "THE");
    EXPECT_EQ(kind_->currentIndex(), 0);
}

TEST_F(HelpWindow, TitleSearchWithoutAMatchEmptiesTheListAndKeepsThePage) {
    openShown();
    MessageBoxCloser closer;
    runSearch("no such title", 0);
    ASSERT_FALSE(closer.Texts().empty()) << "the search ends with a message box";
    EXPECT_EQ(closer.Texts(), std::vector<std::string>{helpview::HelpTextsFor("EN")->Msg_NoHit});
    EXPECT_EQ(topics_->count(), 0);
    EXPECT_TRUE(removeButton_->isVisible());
    EXPECT_EQ(shownText(), plainTextOfPage(shippedTopics("EN").front().PagePath));
}

TEST_F(HelpWindow, InPageSearchWritesTheMarkedPageAndShowsIt) {
    openShown(std::string("PT\r\nBR\r\n"));
    const std::string pagePath = shippedTopics("PT")[2].PagePath;
    selectTopic(2);
    // Splitting and joining gives the text the line ends that JoinLines writes, and the expected
    // marks are then set in that text.
    const std::string original = base::JoinLines(base::SplitLines(*ReadBytes(pagePath)));
    const helpview::MarkedPage marked = helpview::MarkOccurrences(original, "raiz");
    ASSERT_GT(marked.Hits, 1);

    MessageBoxCloser closer;
    runSearch("raiz", 1);
    ASSERT_FALSE(closer.Texts().empty()) << "the search ends with a message box";
    EXPECT_EQ(closer.Texts(), std::vector<std::string>{helpview::HitsMessage(*helpview::HelpTextsFor("PT"), marked.Hits)});
    EXPECT_EQ(ReadBytes("help/FindType2.Html"), base::JoinLines(base::SplitLines(marked.Text)));
    EXPECT_EQ(shownText(), plainTextOfPage("help/FindType2.Html"));
    // The marks are red. The last check of this test shows that the page has no such red of its
    // own.
    EXPECT_TRUE(panel_->toHtml().contains(QStringLiteral("#ff0000"), Qt::CaseInsensitive));
    EXPECT_EQ(topics_->count(), static_cast<int>(shippedTopics("PT").size()));
    // A search within a page leaves the topic list whole, so there is nothing to remove.
    EXPECT_FALSE(removeButton_->isVisible());

    // Topic 2 is still the selected row, so another one is clicked first. Going back must show the
    // shipped page again and not the marked file.
    selectTopic(3);
    selectTopic(2);
    EXPECT_EQ(shownText(), plainTextOfPage(pagePath));
    EXPECT_FALSE(panel_->toHtml().contains(QStringLiteral("#ff0000"), Qt::CaseInsensitive));
}

// A help folder nobody may write to costs the marked file, not the search.
TEST_F(HelpWindow, InPageSearchInAReadOnlyHelpFolderStillShowsTheMarkedPage) {
    openShown();
    // No topic is selected here: the search works on the first page, which the window shows at its
    // start.
    const std::string original = base::JoinLines(base::SplitLines(*ReadBytes(shippedTopics("EN").front().PagePath)));
    const helpview::MarkedPage marked = helpview::MarkOccurrences(original, "root");
    ASSERT_GT(marked.Hits, 0);
    MessageBoxCloser closer;
    {
        // The inner block limits the read-only state to the search itself, so the folder is
        // writable again before the test's folder is removed.
        testing::ReadOnlyFolder readOnly(QStringLiteral("help"));
        runSearch("root", 1);
    }
    ASSERT_FALSE(closer.Texts().empty()) << "the search ends with a message box";
    EXPECT_EQ(closer.Texts(), std::vector<std::string>{helpview::HitsMessage(*helpview::HelpTextsFor("EN"), marked.Hits)});
    EXPECT_FALSE(fs::exists("help/FindType2.Html"));
    // Compared with the marked text itself, since there is no file to read it from.
    EXPECT_EQ(shownText(), plainTextOfPageBytes(marked.Text));
    EXPECT_TRUE(search_->isEnabled());
    EXPECT_TRUE(searchButton_->isEnabled());
}

struct RefusedSearchRow {
    const char* name;
    const char* searchText;
    // Typed into the combo box's edit field, so it need not be one of the entries.
    const char* kindText;
    // A pointer to a member of HelpTexts: the row names which message is due, and the test takes
    // its wording from the Spanish texts.
    std::string helpview::HelpTexts::*message;
};

class HelpWindowRefusedSearch : public HelpWindow, public ::testing::WithParamInterface<RefusedSearchRow> {};

TEST_P(HelpWindowRefusedSearch, ShowsItsMessageAndChangesNothing) {
    openShown(std::string("ES\r\nAR\r\n"));
    const auto before = itemsOf(topics_);
    const std::string pageBefore = shownText();
    MessageBoxCloser closer;
    search_->setText(QtFromCp1252(GetParam().searchText));
    // runSearch is of no use here, because it picks a kind by index while these rows need free
    // text.
    kind_->setEditText(QtFromCp1252(GetParam().kindText));
    QTest::mouseClick(searchButton_, Qt::LeftButton);
    ASSERT_FALSE(closer.Texts().empty()) << "the search ends with a message box";
    const helpview::HelpTexts texts = *helpview::HelpTextsFor("ES");
    EXPECT_EQ(closer.Texts(), std::vector<std::string>{texts.*GetParam().message});
    EXPECT_EQ(itemsOf(topics_), before);
    EXPECT_EQ(shownText(), pageBefore);
    EXPECT_FALSE(removeButton_->isVisible());
    EXPECT_TRUE(search_->isEnabled());
    EXPECT_FALSE(fs::exists("help/FindType2.Html"));
}

const RefusedSearchRow refusedSearchRows[] = {
    {"EmptySearchText", "", "1. Todos los Temas", &helpview::HelpTexts::Msg_SearchTextMissing},
    {"KindTypedOver", "ra\xEDz", "Todos", &helpview::HelpTexts::Msg_SearchKindInvalid},
    {"KindWithoutText", "ra\xEDz", "", &helpview::HelpTexts::Msg_SearchKindInvalid},
};
INSTANTIATE_TEST_SUITE_P(Refused, HelpWindowRefusedSearch, ::testing::ValuesIn(refusedSearchRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Closing and focus -----------------------------------------------------------------------

TEST_F(HelpWindow, ClosingRunsTheCloseHandlerOnceAndAnOpenWindowCanTakeTheFocusBack) {
    openShown();
    QWidget other;
    // Another window takes the activation first; otherwise the help window would be active already
    // and ReceiveFocus would prove nothing.
    ASSERT_TRUE(testing::ShowActive(&other));
    window_->ReceiveFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*window_, 2000));
    window_->close();
    EXPECT_EQ(closings_, 1);
}

// ---- Pictures of the window for the help pages -----------------------------------------------

struct ScreenshotRow {
    const char* language;
    const char* searchText;  // a word of the page's text that no tag of the page holds
};

class HelpWindowScreenshot : public HelpWindow, public ::testing::WithParamInterface<ScreenshotRow> {
protected:
    // Scrolls the panel so that the character at `position` shows `above` pixels below the top.
    void scrollTo(int position, int above) {
        QTextCursor at(panel_->document());
        at.setPosition(position);
        QScrollBar* bar = panel_->verticalScrollBar();
        // cursorRect is relative to the view, so the bar's value is added to get a place in the
        // page. With the bar at 200, the character at 350 and 120 wanted above it, the bar goes to
        // 430 and the character to 120. The bar limits the value near the ends of the page.
        bar->setValue(bar->value() + panel_->cursorRect(at).top() - above);
    }

    // In a QTextDocument a picture is a character with an image format, so its fragment gives a
    // position to scroll to. The result is -1 when the page has none.
    int firstPicturePosition() const {
        for (QTextBlock block = panel_->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().isImageFormat()) return fragment.fragment().position();
            }
        }
        return -1;
    }

    void save(const char* name) {
        const QString folder = QStringLiteral(ZELMORA_SCREENSHOT_DIR);
        const QString file = folder + QChar(u'/') + QtFromCp1252(name) + QtFromCp1252(GetParam().language) +
                             QStringLiteral(".png");
        // A false result from save, as with a folder that does not exist, fails the test.
        EXPECT_TRUE(window_->grab().save(file));
    }
};

// Leaves the window's pictures beside the test program for the help pages' authors: the
// long-hand topic at its first picture, and the same topic after an in-page search.
TEST_P(HelpWindowScreenshot, PageWithAPictureAndInPageSearch) {
    openShown(std::string(GetParam().language) + "\r\nBR\r\n");
    selectTopic(2);
    const int picture = firstPicturePosition();
    // Stops here at -1, which is no position that scrollTo could use.
    ASSERT_GE(picture, 0);
    scrollTo(picture, 120);
    save("HelpWindow");

    MessageBoxCloser closer;
    runSearch(GetParam().searchText, 1);
    ASSERT_FALSE(closer.Texts().empty()) << "the search ends with a message box";
    // Some message always closes the search, so this tells a search with hits from one without.
    EXPECT_NE(closer.Texts().front(), helpview::HelpTextsFor(GetParam().language)->Msg_NoHit);
    const QTextCursor firstHit = panel_->document()->find(QtFromCp1252(GetParam().searchText));
    ASSERT_FALSE(firstHit.isNull());
    // From the heading above the first mark, so that the picture starts at a section.
    const QTextBlock hitBlock = firstHit.block();
    // The first block of a page has no predecessor, and then the hit's own block is used.
    scrollTo((hitBlock.previous().isValid() ? hitBlock.previous() : hitBlock).position(), 4);
    save("HelpSearch");
}

// One row for each language the help is shipped in; the code also ends the names of the saved
// pictures.
const ScreenshotRow screenshotRows[] = {
    {"EN", "remainder"},
    {"ES", "resto"},
    {"PT", "resto"},
};
INSTANTIATE_TEST_SUITE_P(Pictures, HelpWindowScreenshot, ::testing::ValuesIn(screenshotRows),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace zelmora::ui
