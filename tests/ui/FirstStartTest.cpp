// The first start on a desktop whose locale names the user's country: the language dialog that
// opens by itself preselects the locale's language and country and, while no number format has
// been saved, offers the country's way of writing numbers and its schools' layout as boxes to
// tick. Only what is ticked is saved and put in force at the poll; a saved format is never
// offered again.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>
#include <optional>
#include <string>

#include "MainWindowTestSupport.h"
#include "WindowTestSupport.h"
#include "base/Cp1252.h"
#include "ui/Unit04Idioma.h"
#include "ui/common/UserSettings.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnlyShown;

struct FirstStartRow {
    const char* name;
    const char* lang;  // the desktop's LANG
    const char* languageBox;
    const char* country;
    const char* formatText;
    const char* layoutText;
    const char* lcIni;
    const char* formatCode;
    const char* layoutItem;  // the Layout menu's item in force once confirmed
    const char* typed;       // a radicand typed the country's way...
    const char* shown;       // ...and the field once left
};

// clang-format off
const FirstStartRow firstStartRows[] = {
    {"BritishTeacher", "en_GB.UTF-8", "English", "United Kingdom", "Write numbers as 1,234,567.89",
     "Its schools' layout: Division", "EN\r\nRN\r\n", ".2N,10", "MI_DisposicaoDivisao", "1234567.5", "1,234,567.50"},
    {"IndianTeacher", "en_IN", "English", "India", "Write numbers as 12,34,567.89",
     "Its schools' layout: Division", "EN\r\nIN\r\n", ".2N,30", "MI_DisposicaoDivisao", "1234567.5", "12,34,567.50"},
    {"SpanishTeacher", "es_ES.UTF-8", "Español", "España", "Escribir números así: 1.234.567,89",
     "Disposición de sus escuelas: Caja", "ES\r\nES\r\n", ",2N.10", "MI_DisposicaoCaixa", "1234567,5", "1.234.567,50"},
    {"BrazilianTeacher", "pt_BR.UTF-8", "Português", "Brasil", "Escrever números assim: 1.234.567,89",
     "Disposição das suas escolas: Chave", "PT\r\nBR\r\n", ",2N.10", "MI_DisposicaoCaixa", "1234567,5", "1.234.567,50"},
};
// clang-format on

QString utf8(const char* text) { return QString::fromUtf8(text); }

class FirstStart : public MainWindowTest {
protected:
    // The desktop's locale is the test's own from before the window is created.
    void UseLocale(const char* lang) { setenv("LANG", lang, 1); }
    void TearDown() override {
        MainWindowTest::TearDown();
        setenv("LANG", "C", 1);
        OpenUserSettings()->clear();
    }
    // The start-up runs to its end with no server: the dialog opens by itself.
    TForm4* DialogAfterTheSplash() {
        FireTimer("Timer_Ini_Publ");
        for (int tick = 0; tick < 50 && TimerActive("Timer_Fim_Apresentacao"); ++tick)
            FireTimer("Timer_Fim_Apresentacao");
        return OnlyShown<TForm4>("Form4");
    }
    static std::string Text(QWidget* dialog, const char* box) {
        return Cp1252FromQt(testing::Find<QComboBox>(dialog, box)->currentText());
    }
    static QCheckBox* Box(QWidget* dialog, const char* name) { return testing::Find<QCheckBox>(dialog, name); }
    static void Save(QWidget* dialog) {
        QTest::mouseClick(testing::Find<QPushButton>(dialog, "Button_Salvar"), Qt::LeftButton);
    }
    std::string Config() const { return engine::ConfigLines().empty() ? std::string() : engine::ConfigLines().front(); }
};

class FirstStartInACountry : public FirstStart, public ::testing::WithParamInterface<FirstStartRow> {
protected:
    void BeforeWindow() override { UseLocale(GetParam().lang); }
};

TEST_P(FirstStartInACountry, PreselectsTheLocaleAndAppliesWhatIsConfirmed) {
    const FirstStartRow& row = GetParam();
    QPointer<TForm4> dialog = DialogAfterTheSplash();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(Text(dialog, "ComboBox_Idioma"), base::Cp1252FromUtf8(row.languageBox));
    EXPECT_EQ(Text(dialog, "ComboBox_Pais"), base::Cp1252FromUtf8(row.country));
    QCheckBox* format = Box(dialog, "CheckBox_Formato");
    QCheckBox* layout = Box(dialog, "CheckBox_Disposicao");
    ASSERT_NE(format, nullptr);
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(format->isVisible());
    EXPECT_TRUE(layout->isVisible());
    EXPECT_EQ(format->text(), utf8(row.formatText));
    EXPECT_EQ(layout->text(), utf8(row.layoutText));
    EXPECT_FALSE(format->isChecked()) << "a proposal is never applied unasked";
    EXPECT_FALSE(layout->isChecked());
    EXPECT_LE(format->sizeHint().width(), format->width());
    EXPECT_LE(layout->sizeHint().width(), layout->width());

    QTest::mouseClick(format, Qt::LeftButton);
    QTest::mouseClick(layout, Qt::LeftButton);
    Save(dialog);
    EXPECT_EQ(testing::ReadBytes("LC.INI"), std::optional<std::string>(row.lcIni));
    EXPECT_EQ(testing::ReadBytes("CONFIG.INI"), std::optional<std::string>(std::string(row.formatCode) + "\r\n"));
    EXPECT_EQ(Config(), ",2N.10") << "nothing is in force before the poll";

    FireTimer("Timer_Fechar_Form4");
    EXPECT_TRUE(testing::WaitUntil([&] { return dialog.isNull(); }));
    EXPECT_EQ(Config(), row.formatCode);
    EXPECT_TRUE(Find<QAction>(row.layoutItem)->isChecked());
    Reactivate();
    auto* field = Find<QLineEdit>("Edit_Valor01");
    TypeInto(field, utf8(row.typed));
    Press(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), utf8(row.shown));
}

INSTANTIATE_TEST_SUITE_P(Desktops, FirstStartInACountry, ::testing::ValuesIn(firstStartRows),
                         [](const auto& info) { return std::string(info.param.name); });

class FirstStartInIndia : public FirstStart {
protected:
    void BeforeWindow() override { UseLocale("en_IN"); }
};

TEST_F(FirstStartInIndia, UntickedProposalsWriteNothingButTheLanguage) {
    QPointer<TForm4> dialog = DialogAfterTheSplash();
    ASSERT_FALSE(dialog.isNull());
    Save(dialog);
    EXPECT_EQ(testing::ReadBytes("LC.INI"), std::optional<std::string>("EN\r\nIN\r\n"));
    FireTimer("Timer_Fechar_Form4");
    EXPECT_TRUE(testing::WaitUntil([&] { return dialog.isNull(); }));
    EXPECT_FALSE(testing::ReadBytes("CONFIG.INI").has_value());
    EXPECT_EQ(Config(), ",2N.10");
    EXPECT_TRUE(Find<QAction>("MI_DisposicaoZelmora")->isChecked());
    EXPECT_FALSE(OpenUserSettings()->contains(QStringLiteral("Calculation/Layout")));
}

// The boxes follow the country shown and come unticked for a new one; a country without a
// school grid offers only its numbers, one written in another script offers nothing.
TEST_F(FirstStartInIndia, TheProposalsFollowTheCountryChosen) {
    QPointer<TForm4> dialog = DialogAfterTheSplash();
    ASSERT_FALSE(dialog.isNull());
    QCheckBox* format = Box(dialog, "CheckBox_Formato");
    QCheckBox* layout = Box(dialog, "CheckBox_Disposicao");
    format->setChecked(true);
    layout->setChecked(true);
    auto* country = testing::Find<QComboBox>(dialog, "ComboBox_Pais");
    country->setCurrentIndex(country->findText(QStringLiteral("Germany")));
    EXPECT_TRUE(format->isVisible());
    EXPECT_FALSE(format->isChecked());
    EXPECT_EQ(format->text(), QStringLiteral("Write numbers as 1.234.567,89"));
    EXPECT_FALSE(layout->isVisible());
    EXPECT_EQ(dialog->height(), TForm4::DesignHeight + format->height());
    country->setCurrentIndex(country->findText(QStringLiteral("Egypt")));
    EXPECT_FALSE(format->isVisible());
    EXPECT_EQ(dialog->size(), QSize(TForm4::DesignWidth, TForm4::DesignHeight));
    layout->setChecked(true);  // hidden, so it is not the user's
    Save(dialog);
    FireTimer("Timer_Fechar_Form4");
    EXPECT_TRUE(testing::WaitUntil([&] { return dialog.isNull(); }));
    EXPECT_EQ(testing::ReadBytes("LC.INI"), std::optional<std::string>("EN\r\nEG\r\n"));
    EXPECT_FALSE(testing::ReadBytes("CONFIG.INI").has_value());
    EXPECT_FALSE(OpenUserSettings()->contains(QStringLiteral("Calculation/Layout")));
}

class StartWithASavedFormat : public FirstStart {
protected:
    void BeforeWindow() override {
        UseLocale("en_GB.UTF-8");
        testing::WriteBytes("CONFIG.INI", ",2N.10\r\n");
    }
};

// The dialog still starts from the locale, but a saved format is the user's: nothing is offered
// and the dialog keeps its own size.
TEST_F(StartWithASavedFormat, NothingIsProposedAgain) {
    QPointer<TForm4> dialog = DialogAfterTheSplash();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(Text(dialog, "ComboBox_Pais"), "United Kingdom");
    EXPECT_EQ(dialog->findChild<QCheckBox*>(), nullptr);
    EXPECT_EQ(testing::Find<QPushButton>(dialog, "Button_Salvar")->y(), 88);
    EXPECT_EQ(dialog->size(), QSize(TForm4::DesignWidth, TForm4::DesignHeight));
    Save(dialog);
    EXPECT_EQ(testing::ReadBytes("CONFIG.INI"), std::optional<std::string>(",2N.10\r\n"));
}

}  // namespace
}  // namespace zelmora::ui
