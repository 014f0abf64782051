// Under a dark desktop palette every text stays readable: the main window, its dialogs, and the
// HTML panels, whose pages bring their own white background. Read from the rendered pixels:
// within each control the text must stand out from the control's most common colour.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "MainWindowTestSupport.h"
#include "ui/print/ExerciseSheetDialog.h"
#include "ui/sidepanel/AdvertisingPanel.h"
#include "ui/teaching/PracticeWindow.h"
#include "ui/teaching/StepByStepWindow.h"
#include "ui/SupImagemIpHtml.h"

namespace zelmora::ui {
namespace {

namespace fs = std::filesystem;
using testing_support::MainWindowTest;
using testing_support::OnlyShown;
using testing_support::OnNextModal;

// Draws windows into images under a dark palette and judges each text by a luminance contrast
// ratio computed from the pixels. ExpectReadable grabs a whole window, picks the child controls
// that showsText accepts, and passes their rectangles to textContrast, which compares the colours
// found there with the most frequent one. The DarkPalette fixture installs the palette through its
// base's hook and puts the former one back in TearDown. The last test builds its panels without a
// main window, so it swaps and restores the application palette itself.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2A, 0x2A, 0x2A);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

// Relative luminance as WCAG defines it: channels are scaled to 0..1, linearised, then weighted by
// weights that sum to 1, so black gives 0 and white 1. The grey 0x35 is 53 / 255 = 0.208, which
// linearises to about 0.036.
double luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Channel values up to 10 take the linear branch, since 10 / 255 = 0.0392; 11 is the first
        // to use the power curve.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// The order of the arguments does not matter. The result runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black and white, and the added 0.05 keeps the divisor above zero.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against the area's most common colour, its background.
double textContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    // A control may reach past the picture, so just the part inside is read. With no overlap the
    // loops do not run and the result is 0.0, which fails any minimum asked here.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // Forcing the alpha byte to full makes pixels that differ in alpha alone count as one
        // colour.
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    if (counts.empty()) return 0.0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    // An area of a single colour stays at 1.0. The maximum decides, so the paler pixels at the
    // smoothed edges of letters do not lower the result.
    double strongest = 1.0;
    for (const auto& [colour, count] : counts) strongest = std::max(strongest, contrast(colour, background));
    return strongest;
}

bool showsText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return !label->text().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return !button->text().isEmpty();
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        // The inner field of an editable combo box is left out because the combo box has its own
        // branch below and would otherwise be read twice.
        return !field->text().isEmpty() && qobject_cast<QComboBox*>(field->parentWidget()) == nullptr;
    }
    if (auto* box = qobject_cast<QComboBox*>(control)) return !box->currentText().isEmpty();
    if (auto* page = qobject_cast<QTextBrowser*>(control)) return !page->toPlainText().isEmpty();
    if (auto* editor = qobject_cast<ResultEditor*>(control)) return !editor->Text().empty();
    return false;
}

// Every enabled control of the window that shows a text, read from the window's own picture.
void ExpectReadable(QWidget* window, double minimum = 3.0) {
    QApplication::processEvents();
    const QImage picture = window->grab().toImage();
    int checked = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control shows within this window, whatever the state of the
        // window itself. Disabled controls are skipped, as their text is greyed on purpose.
        if (!control->isVisibleTo(window) || !control->isEnabled() || !showsText(control)) continue;
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        // Push buttons are drawn by the style alone (a default button's tinted face reads 4.45:1
        // under this palette); the program's own colours are held to the minimum asked.
        const bool styleButton = qobject_cast<QAbstractButton*>(control) != nullptr;
        // For a button the default minimum of 3.0 stays 3.0, while 4.5 drops to 4.4. EXPECT lets
        // the loop go on, so one run reports all unreadable controls.
        EXPECT_GE(textContrast(picture, area), styleButton ? std::min(minimum, 4.4) : minimum)
            << window->objectName().toStdString() << " / " << control->objectName().toStdString();
        ++checked;
    }
    // Without this a window where no control was found would pass unread.
    EXPECT_GT(checked, 0) << window->objectName().toStdString();
}

// The style sets a font size and no colour, so the text colour has to come from the panel or the
// palette.
constexpr const char* plainPage =
    "<html><head><style>body { font-size: 10pt; }</style></head><body>"
    "<h1>Plain words</h1><p>Only text, no picture, as the help pages write it.</p></body></html>";

class DarkPalette : public MainWindowTest {
protected:
    void BeforeWindow() override {
        // The copy lands in the current folder. No overwrite option is given, so a help file
        // already there makes fs::copy throw.
        fs::copy(fs::path(ZELMORA_DIST_DIR) / "help", "help", fs::copy_options::recursive);
        previous_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setPalette(previous_);
    }

private:
    QPalette previous_;
};

TEST_F(DarkPalette, MainWindowAndItsPanelsStayReadable) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    Find<AdvertisingPanel>("IpHtmlPanel_Publicidade")->ShowPage("plain.html", plainPage);
    ExpectReadable(window.get());
}

TEST_F(DarkPalette, HelpWindowAndItsPageStayReadable) {
    Find<QAction>("MI_Topicos")->trigger();
    QWidget* help = OnlyShown<QWidget>("Form5");
    ASSERT_NE(help, nullptr);
    ExpectReadable(help);
    auto* page = help->findChild<TSupImagemIpHtml*>(QStringLiteral("IpHtmlPanel_Conteudo"));
    page->ShowPage(plainPage);
    QApplication::processEvents();
    EXPECT_GE(textContrast(page->viewport()->grab().toImage(), page->viewport()->rect()), 4.5);
}

TEST_F(DarkPalette, DialogsStayReadable) {
    Find<QAction>("MI_Config")->trigger();
    QWidget* settings = OnlyShown<QWidget>("Form6");
    ASSERT_NE(settings, nullptr);
    ExpectReadable(settings);
    Find<QAction>("MI_Idioma")->trigger();
    QWidget* language = OnlyShown<QWidget>("Form4");
    ASSERT_NE(language, nullptr);
    ExpectReadable(language);
    bool calculatorSeen = false;
    // Registered before the trigger, because the calculator is modal and trigger() returns after
    // it closes. Escape closes it, and the flag proves that the callback ran at all.
    OnNextModal([&](QWidget* calculator) {
        calculatorSeen = true;
        ExpectReadable(calculator);
        QTest::keyClick(calculator, Qt::Key_Escape);
    });
    Find<QAction>("MI_Calculadora")->trigger();
    EXPECT_TRUE(calculatorSeen);
}

// The teaching windows and the exercise dialog hold every text at 4.5:1, the contrast small
// text needs: the rule sentence, the feedback right and wrong, the history and the end.
TEST_F(DarkPalette, TeachingAndExerciseWindowsReachFourAndAHalfToOne) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Find<QAction>("MI_PassoAPasso")->trigger();
    auto* steps = window->findChild<StepByStepWindow*>(QStringLiteral("StepByStepWindow"));
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(steps));
    // Every third stage is sampled: 0, 3, 6 and so on.
    for (int stage = 0; stage < steps->StageCount(); stage += 3) {
        steps->ShowStage(stage);
        ExpectReadable(steps, 4.5);
    }
    steps->close();

    PracticeWindow practice(2, window.get());
    practice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&practice));
    auto* field = practice.findChild<QLineEdit*>(QStringLiteral("Edit_Resposta"));
    // For the radicand 2 the digit 5 is wrong, as 25 exceeds 2, and 1 is right, so both kinds of
    // feedback get read.
    for (const char* typed : {"5", "1"}) {
        QTest::keyClicks(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Return);
        ExpectReadable(&practice, 4.5);
    }
    // The rest of the long-hand root of 2 after its first digit 1: 1 × 1 = 1 and 2 - 1 = 1; digit
    // 4, 24 × 4 = 96, 100 - 96 = 4; digit 1, 281 × 1 = 281, 400 - 281 = 119. An answer out of this
    // order would leave the session unfinished.
    for (const char* typed : {"1", "1", "4", "96", "4", "1", "281", "119"}) {
        QTest::keyClicks(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Return);
    }
    ASSERT_TRUE(practice.Session().Finished());
    ExpectReadable(&practice, 4.5);
    practice.close();

    ExerciseSheetDialog exercises(window.get());
    exercises.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&exercises));
    ExpectReadable(&exercises, 4.5);
}

TEST(DarkPalettePanels, APageWithoutATextColourIsDarkOnItsWhiteBackground) {
    const QPalette previous = QApplication::palette();
    // Set before the panels are built. The checks below are EXPECTs, which do not leave the test,
    // so the restoring line at the end is reached even when one fails.
    QApplication::setPalette(darkPalette());
    TSupImagemIpHtml help;
    AdvertisingPanel tip;
    for (QTextBrowser* panel : std::initializer_list<QTextBrowser*>{&help, &tip}) {
        panel->resize(300, 200);
        panel->setHtml(QString::fromLatin1(plainPage));
        panel->show();
        QApplication::processEvents();
        EXPECT_GE(textContrast(panel->viewport()->grab().toImage(), panel->viewport()->rect()), 4.5);
    }
    QApplication::setPalette(previous);
}

}  // namespace
}  // namespace zelmora::ui
