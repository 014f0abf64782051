// Calculation > Layout driven through the real window: the choice reaches the worksheets the
// result editor shows, is remembered between runs and keeps the trials option as it is.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "MainWindowTestSupport.h"
#include "base/Cp1252.h"
#include "support/Bytes.h"
#include "ui/common/UserSettings.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;

// Worked for 199² = 39601: the first group is 3, 3 − 1 leaves 2, and bringing down 96 gives 296,
// into which 29 × 9 = 261 fits. The fragment stops there, so it matches only the head of the
// worksheet. \xD7 is the Cp1252 multiplication sign, because the editor text is compared as Cp1252
// bytes.
const std::string BoxOf39601 = "\\/3.96.01 | 199\r\n -1       |-----\r\n  2 96    | 29 \xD7 9 = 261\r\n";
// The last step of the same root: 296 − 261 = 35, bringing down 01 gives 3501, and 389 × 9 = 3501
// leaves 0.
const std::string DivisionOf39601 = "389 |   35 01\r\n    |   35 01\r\n    |   -----\r\n    |       0\r\n";

class LayoutMenu : public MainWindowTest {
protected:
    // Clears the stored settings after the base teardown; otherwise the layout chosen in one test
    // would be the one the next test starts with.
    void TearDown() override {
        MainWindowTest::TearDown();
        OpenUserSettings()->clear();
    }
    // Returns the whole editor text and not just the new block, so callers look for a fragment in
    // it or compare it entire.
    std::string Calculated(const char* radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), QString::fromUtf8(radicand));
        Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
        return EditorText();
    }
    static bool Contains(const std::string& text, const std::string& piece) {
        return text.find(piece) != std::string::npos;
    }
};

TEST_F(LayoutMenu, TheChosenLayoutWritesTheWorksheetAndIsRemembered) {
    EXPECT_TRUE(Find<QAction>("MI_DisposicaoZelmora")->isChecked());
    // Kept until the end of the test, where switching back to this layout must give exactly the
    // same text.
    const std::string plain = Calculated("39601");
    EXPECT_FALSE(Contains(plain, BoxOf39601));

    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    EXPECT_FALSE(Find<QAction>("MI_DisposicaoZelmora")->isChecked());
    const std::string box = Calculated("39601");
    EXPECT_TRUE(Contains(box, BoxOf39601));
    EXPECT_TRUE(Contains(box, "\r\n39601 = 199\xB2 + 0\r\n"));

    // The old window is destroyed before the new one is built. A plain assignment would construct
    // the second while the first still exists, and this step stands for a new run that has only
    // the stored settings to go by.
    window.reset();
    window = std::make_unique<TForm1>(*http);
    window->show();
    Reactivate();
    EXPECT_TRUE(Find<QAction>("MI_DisposicaoCaixa")->isChecked());
    Find<QAction>("MI_DisposicaoDivisao")->trigger();
    EXPECT_TRUE(Contains(Calculated("39601"), DivisionOf39601));
    EXPECT_EQ(OpenUserSettings()->value(QStringLiteral("Calculation/Layout")).toString(), QStringLiteral("division"));

    Find<QAction>("MI_DisposicaoZelmora")->trigger();
    EXPECT_EQ(Calculated("39601"), plain);
}

TEST_F(LayoutMenu, TheTrialsOptionKeepsTheLayout) {
    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    Find<QAction>("MI_MostrarTentativas")->trigger();
    EXPECT_TRUE(Contains(Calculated("39601"), BoxOf39601));
}

TEST_F(LayoutMenu, AnUnknownRememberedLayoutIsTheProgramsOwn) {
    // The value is written behind the window's back, so the window has to be built again to read
    // it. An unrecognised word must fall back to the default layout.
    OpenUserSettings()->setValue(QStringLiteral("Calculation/Layout"), QStringLiteral("spiral"));
    window.reset();
    window = std::make_unique<TForm1>(*http);
    window->show();
    Reactivate();
    EXPECT_TRUE(Find<QAction>("MI_DisposicaoZelmora")->isChecked());
    EXPECT_FALSE(Contains(Calculated("39601"), BoxOf39601));
}

// Expected texts in UTF-8. The two country fields are fragments looked for inside the longer tips,
// not whole captions.
struct LayoutCaptions {
    const char* language;
    const char* menu;
    const char* box;
    const char* boxCountry;
    const char* division;
    const char* divisionCountry;
};

TEST_F(LayoutMenu, CaptionsAndCountriesFollowTheLanguage) {
    const LayoutCaptions rows[] = {
        {"EN", "Layout", "Box", "Brazil", "Division", "India"},
        {"ES", "Disposición", "Caja", "España", "División", "Reino Unido"},
        {"PT", "Disposição", "Chave", "Brasil", "Divisão", "Estados Unidos"},
    };
    for (const LayoutCaptions& row : rows) {
        SCOPED_TRACE(row.language);
        // The same window goes through all three languages, so each row also shows that nothing of
        // the previous language is left.
        window->PTraduzir(row.language);
        EXPECT_EQ(Find<QMenu>("MM_Disposicao")->title(), QString::fromUtf8(row.menu));
        QAction* box = Find<QAction>("MI_DisposicaoCaixa");
        QAction* division = Find<QAction>("MI_DisposicaoDivisao");
        EXPECT_EQ(box->text(), QString::fromUtf8(row.box));
        EXPECT_TRUE(box->toolTip().contains(QString::fromUtf8(row.boxCountry)));
        EXPECT_EQ(box->statusTip(), box->toolTip());
        EXPECT_EQ(division->text(), QString::fromUtf8(row.division));
        EXPECT_TRUE(division->statusTip().contains(QString::fromUtf8(row.divisionCountry)));
        EXPECT_EQ(Find<QAction>("MI_DisposicaoZelmora")->text(), QStringLiteral("Zelmora"));
    }
}

}  // namespace
}  // namespace zelmora::ui
