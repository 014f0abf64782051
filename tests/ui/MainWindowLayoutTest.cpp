// The main window as it opens: title, sizes, controls at their bounds, captions, menus and
// shortcuts, focus and Tab order, resizing, timers, the logo link and a screenshot to look at.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "i18n/LanguageSetting.h"
#include "base/BuildSettings.h"
#include "base/TextLines.h"
#include "MainWindowTestSupport.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnNextModal;

class MainWindowLayout : public MainWindowTest {
protected:
    // The area below the menu bar. Sizes are checked on it because the height of the menu bar
    // varies with style and font.
    QWidget* Client() const { return Find<QWidget>("ClientArea"); }
};

TEST_F(MainWindowLayout, OpensWithItsTitleSizesAndTheEditorFocused) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelmora - Square Root"));
    EXPECT_EQ(Client()->size(), QSize(780, 480));
    EXPECT_EQ(window->minimumSizeHint().width(), 780);
    EXPECT_EQ(Client()->minimumSize(), QSize(780, 480));
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    EXPECT_FALSE(window->windowIcon().isNull());
    // The number format has a decimal comma even while the captions are English.
    EXPECT_EQ(Find<QLineEdit>("Edit_Valor01")->text(), QStringLiteral("0,00"));
    const auto* list = Find<QComboBox>("ComboBox_Calculo");
    // A new document already holds calculation 1, listed after the placeholder entry.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("(---------)"));
    EXPECT_EQ(list->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Find<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
}

struct BoundsRow {
    const char* control;
    // As x, y, width and height, relative to the parent widget, which is how geometry() reports
    // it.
    QRect bounds;
};

class ControlBounds : public MainWindowLayout, public testing::WithParamInterface<BoundsRow> {};

TEST_P(ControlBounds, AtItsPlaceAfterTheFirstShow) {
    EXPECT_EQ(Find<QWidget>(GetParam().control)->geometry(), GetParam().bounds);
}

// The rectangles fit the 780 by 480 client area: the editor ends at 3 + 650 = 653, just before the
// advertising column at 656, and both end at height 477 (96 + 381 and 17 + 460), leaving 3 pixels
// below.
INSTANTIATE_TEST_SUITE_P(MainWindow, ControlBounds,
                         testing::Values(BoundsRow{"Image_logo", QRect(3, 3, 136, 40)},
                                         BoundsRow{"ComboBox_Calculo", QRect(232, 8, 64, 21)},
                                         BoundsRow{"Button_Calculo_Ir", QRect(304, 8, 96, 21)},
                                         BoundsRow{"Button_Calculo_Novo", QRect(408, 8, 96, 21)},
                                         BoundsRow{"Panel_Divisoria", QRect(144, 35, 504, 3)},
                                         BoundsRow{"Edit_Valor01", QRect(78, 48, 120, 23)},
                                         BoundsRow{"Button_Calcular", QRect(208, 48, 112, 23)},
                                         BoundsRow{"Button_Explicacao", QRect(328, 48, 112, 23)},
                                         BoundsRow{"SynEdit_Resultado", QRect(3, 96, 650, 381)},
                                         BoundsRow{"Label_Publicidade", QRect(656, 3, 120, 16)},
                                         BoundsRow{"IpHtmlPanel_Publicidade", QRect(656, 17, 120, 460)}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(MainWindowLayout, EnlargedBy220And200TheAnchoredControlsFollow) {
    // Resizes the whole window, but the menu bar keeps its height, so the client area gets the
    // full difference: 780 + 220 = 1000 and 480 + 200 = 680.
    window->resize(window->width() + 220, window->height() + 200);
    QApplication::processEvents();
    EXPECT_EQ(Client()->size(), QSize(1000, 680));
    // Anchored right, top and bottom: x moves from 656 to 876, the width stays 120 and the height
    // grows from 16 to 216.
    EXPECT_EQ(Find<QWidget>("Label_Publicidade")->geometry(), QRect(876, 3, 120, 216));
    EXPECT_EQ(Find<QWidget>("IpHtmlPanel_Publicidade")->geometry(), QRect(876, 17, 120, 660));
    // Anchored on all four sides, so the position stays and the size grows: 650 + 220 = 870 and
    // 381 + 200 = 581.
    EXPECT_EQ(Find<QWidget>("SynEdit_Resultado")->geometry(), QRect(3, 96, 870, 581));
    EXPECT_EQ(Find<QWidget>("Panel_Divisoria")->geometry(), QRect(144, 35, 724, 3));
    // QRect::right() is left + width - 1. The label ends at the same pixel as the divider line,
    // 144 + 504 - 1 = 647, and moves with it. Its left edge depends on the text and is not
    // checked.
    EXPECT_EQ(Find<QWidget>("Label_CalculoAtual")->geometry().right(), 647 + 220);
    // A control without a right or bottom anchor keeps its bounds.
    EXPECT_EQ(Find<QWidget>("Button_Calcular")->geometry(), QRect(208, 48, 112, 23));
}

TEST_F(MainWindowLayout, TabGoesFromTheRadicandToCalculateToTheExplanation) {
    auto* field = Find<QLineEdit>("Edit_Valor01");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("Button_Calcular"));
    // Sent to whatever has the focus now, so a wrong first step is not hidden by the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("Button_Explicacao"));
    // The list is left out of the Tab order through its focus policy.
    EXPECT_EQ(Find<QComboBox>("ComboBox_Calculo")->focusPolicy() & Qt::TabFocus, 0);
}

struct MenuRow {
    const char* item;
    const char* caption;
    // An empty sequence means that the item must have no shortcut.
    QKeySequence shortcut;
};

class MenuItems : public MainWindowLayout, public testing::WithParamInterface<MenuRow> {};

TEST_P(MenuItems, CaptionAndShortcut) {
    const auto* item = Find<QAction>(GetParam().item);
    EXPECT_EQ(item->text(), QtFromCp1252(GetParam().caption));
    EXPECT_EQ(item->shortcut(), GetParam().shortcut);
}

// Ctrl+A belongs to Open, so Select All is on Ctrl+T. F6 and F7 each occur twice, for the menu bar
// item and the popup item, whose captions differ. The object names double as test names, so each
// may occur once.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, MenuItems,
    testing::Values(MenuRow{"MI_Novo", "New", QKeySequence(Qt::CTRL | Qt::Key_N)},
                    MenuRow{"MI_Abrir", "Open", QKeySequence(Qt::CTRL | Qt::Key_A)},
                    MenuRow{"MI_Salvar", "Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
                    MenuRow{"MI_SalvarComo", "Save As", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
                    MenuRow{"MI_Explicacao", "Brief explanation", QKeySequence(Qt::Key_F3)},
                    MenuRow{"MI_Calculadora", "Calculator", QKeySequence(Qt::Key_F4)},
                    MenuRow{"MI_Calculo", "Calculate", QKeySequence(Qt::Key_F5)},
                    MenuRow{"MI_ConverterRTF", "Convert to RTF (Word compatible)", QKeySequence(Qt::Key_F6)},
                    MenuRow{"MI_ConverterHTML", "Convert to HTML (Web format)", QKeySequence(Qt::Key_F7)},
                    MenuRow{"MI_Idioma", "Language Options", QKeySequence()},
                    MenuRow{"MI_Config", "Settings", QKeySequence()},
                    MenuRow{"MI_Topicos", "Topics for Help", QKeySequence(Qt::Key_F1)},
                    MenuRow{"MI_sobre", "About the Program", QKeySequence(Qt::CTRL | Qt::Key_F1)},
                    MenuRow{"MM_fechar", "Close", QKeySequence()},
                    MenuRow{"MenuItem_Selecionar", "Select All", QKeySequence(Qt::CTRL | Qt::Key_T)},
                    MenuRow{"MenuItem_Copiar", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
                    MenuRow{"MenuItem_ConverterRTF", "Convert to RTF", QKeySequence(Qt::Key_F6)},
                    MenuRow{"MenuItem_ConverterHTML", "Convert to HTML", QKeySequence(Qt::Key_F7)}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(MainWindowLayout, MenuBarInItsOrderWithCloseAsAnItemOfItsOwn) {
    QStringList titles;
    for (QAction* entry : window->menuBar()->actions()) titles << entry->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("File"), QStringLiteral("Calculation"), QStringLiteral("View"),
                                   QStringLiteral("Options"),
                                   QStringLiteral("Help"), QStringLiteral("Close")}));
    // Close sits in the bar as a plain action; the entry has no submenu to open.
    EXPECT_EQ(window->menuBar()->actions().last()->menu(), nullptr);
}

TEST_F(MainWindowLayout, PortugueseCaptionsAndBackToEnglish) {
    window->PTraduzir("PT");
    EXPECT_EQ(Find<QMenu>("MM_Opcao")->title(), QStringLiteral(u"Op\u00E7\u00F5es"));
    EXPECT_EQ(Find<QPushButton>("Button_Calculo_Novo")->text(), QStringLiteral("Adicionar novo"));
    // The language code is accepted in lower case too: the captions stay Portuguese and do not
    // fall back to English.
    window->PTraduzir("pt");
    EXPECT_EQ(Find<QPushButton>("Button_Calculo_Novo")->text(), QStringLiteral("Adicionar novo"));
    window->PTraduzir("EN");
    EXPECT_EQ(Find<QPushButton>("Button_Calculo_Novo")->text(), QStringLiteral("Add new"));
    // The title is the same after both changes of language.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelmora - Square Root"));
}

TEST_F(MainWindowLayout, PopupMenuSelectsAllAndCopies) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    Find<QAction>("MenuItem_Selecionar")->trigger();
    // A pair that starts at 0 and reaches the full length of the text in bytes.
    EXPECT_EQ(Editor()->SelectedRange(), std::make_pair(std::size_t{0}, EditorText().size()));
    Find<QAction>("MenuItem_Copiar")->trigger();
    // The clipboard holds Unicode, so its text is converted back to code page 1252 before it is
    // compared with the editor's bytes.
    EXPECT_EQ(Cp1252FromQt(QApplication::clipboard()->text()), EditorText());
}

TEST_F(MainWindowLayout, TimersStoppedExceptTheAdvertisingStartUp) {
    // Whether this timer is still running depends on how long the window has been up, so its
    // settings are checked and not its state.
    EXPECT_EQ(Find<QTimer>("Timer_Ini_Publ")->interval(), 100);
    EXPECT_TRUE(Find<QTimer>("Timer_Ini_Publ")->isSingleShot());
    // These are started later by the window's own actions, so none may run right after opening.
    for (const char* name : {"Timer_Fim_Apresentacao", "Timer_Fechar_Form3", "Timer_Fechar_Form4", "Timer_Fechar_Form6",
                             "HTML_Publ_Off_Line_Timer", "HTML_Publ_On_Line_Timer"}) {
        EXPECT_FALSE(Find<QTimer>(name)->isActive()) << name;
    }
    EXPECT_EQ(Find<QTimer>("Timer_Fim_Apresentacao")->interval(), 900);
    EXPECT_EQ(Find<QTimer>("HTML_Publ_Off_Line_Timer")->interval(), 10000);
    EXPECT_EQ(Find<QTimer>("HTML_Publ_On_Line_Timer")->interval(), 15000);
}

// QDesktopServices calls its handler by slot name, which needs a QObject with a slot taking a
// QUrl. Q_OBJECT in a source file is also why the moc output is included at the end.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(MainWindowLayout, ClickingTheLogoOpensTheMakersSite) {
    UrlCatcher catcher;
    // Both schemes are caught, so no browser starts whichever of them the link uses.
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")}) {
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }
    QTest::mouseClick(Find<QWidget>("Image_logo"), Qt::LeftButton);
    // Removed before the checks: a failing ASSERT returns at once, and the handler would then
    // point to a catcher that no longer exists.
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")}) QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front().host(), QString::fromUtf8(base::BuildMakerSite));
}

class MainWindowLanguageFile : public MainWindowTest {
protected:
    // The setting has to be on disk before the base class creates and shows the window, because
    // the first show reads it.
    void SetUp() override {
        ASSERT_TRUE(folder.exists());
        i18n::WriteLanguageSetting({"ES", "BR"}, QDir(folder.path()).filePath(QStringLiteral("LC.INI")).toStdString());
        MainWindowTest::SetUp();
    }
};

// Language and country are used separately: ES chooses the captions and BR the advertising tag
// "-br".
TEST_F(MainWindowLanguageFile, FirstShowAppliesTheLanguageOfLcIni) {
    EXPECT_EQ(Find<QPushButton>("Button_Calcular")->text(), QStringLiteral("Calcular"));
    EXPECT_FALSE(window->LanguageSetupPending());
    EXPECT_EQ(window->AdLocaleTag(), "-br");
}

// The counterpart of the test above: with no setting file, the captions are English and the choice
// of language remains to be made.
TEST_F(MainWindowLayout, WithoutLcIniEnglishAndTheLanguageSetupIsPending) {
    EXPECT_EQ(Find<QPushButton>("Button_Calcular")->text(), QStringLiteral("Calculate"));
    EXPECT_TRUE(window->LanguageSetupPending());
}

TEST_F(MainWindowLayout, ScreenshotAfterACalculation) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("39601"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    Editor()->setFocus();
    QApplication::processEvents();
    // The picture is for a person to look at and is not compared with anything; the test fails
    // only if it cannot be written.
    ASSERT_TRUE(window->grab().save(QStringLiteral(ZELMORA_SCREENSHOT_DIR "/main-window.png")));
    // The same block chosen with Go to...: selected from its header, scrolled to the top.
    Click("Button_Calculo_Ir");
    // Lets the selection and the scrolling take effect before the second picture is taken.
    QApplication::processEvents();
    ASSERT_TRUE(window->grab().save(QStringLiteral(ZELMORA_SCREENSHOT_DIR "/main-window-goto.png")));
}

}  // namespace
}  // namespace zelmora::ui

#include "MainWindowLayoutTest.moc"
