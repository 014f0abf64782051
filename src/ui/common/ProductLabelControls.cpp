/*
 * Builds a set of labels on a window, styles them once, and later fills them with the texts of one
 * language. The constructor makes each label a child of the window and leaves it empty until Show
 * is called. Show changes only the texts, so it can run again after a language change without
 * losing fonts or colours. The free functions at the end combine the build's constants with one
 * shared licence value, so the splash, about and licence texts agree.
 */
#include "ui/common/ProductLabelControls.h"

#include <QLabel>

#include "base/BuildSettings.h"
#include "i18n/ProductLicence.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

namespace {

// A licence name that LicenceKindNamed does not recognise falls back to Mit, so the text builders
// still get a usable kind.
i18n::ProductLicence licenceOfThisBuild() {
    return {i18n::LicenceKindNamed(base::BuildLicence).value_or(i18n::LicenceKind::Mit), base::BuildCopyrightLine};
}

// Plain text is forced because QLabel would otherwise guess the format and could render a text
// that looks like HTML as markup.
QLabel* label(QWidget* window, const char* name) {
    QLabel* control = Named(new QLabel(window), name);
    control->setTextFormat(Qt::PlainText);
    return control;
}

}  // namespace

// The window owns the labels as their Qt parent, so the pointers kept here must not be used after
// it is destroyed.
ProductLabelControls::ProductLabelControls(QWidget* window)
    : Label_Versao(label(window, "Label_Versao")),
      Label_Ano_Software(label(window, "Label_Ano_Software")),
      Label_Idioma1(label(window, "Label_Idioma1")),
      Label_Idioma2(label(window, "Label_Idioma2")),
      Label_Idioma3(label(window, "Label_Idioma3")),
      Label_Software(label(window, "Label_Software")),
      Label_Distribuicao(label(window, "Label_Distribuicao")),
      Label_Convite(label(window, "Label_Convite")),
      Label_Direito(label(window, "Label_Direito")),
      Label_Desenvolvedor(label(window, "Label_Desenvolvedor")),
      Label_Documentacao(label(window, "Label_Documentacao")),
      Label_Pais(label(window, "Label_Pais")),
      Label_Ano(label(window, "Label_Ano")) {
    MakeBold(Label_Software);
    MakeBold(Label_Distribuicao);
    SetTextColour(Label_Distribuicao, QColor(0, 128, 0));
    SetPixelHeight(Label_Distribuicao, 13);
    MakeBold(Label_Convite);
    SetTextColour(Label_Convite, QColor(0, 0, 255));
    SetPixelHeight(Label_Convite, 13);
    // Colour and cursor give this label the look of a link; no click handler is connected here.
    Label_Convite->setAlignment(Qt::AlignCenter);
    Label_Convite->setCursor(Qt::PointingHandCursor);
    for (QLabel* control : {Label_Direito, Label_Desenvolvedor, Label_Documentacao, Label_Pais, Label_Ano}) {
        MakeBold(control);
    }
}

void ProductLabelControls::Show(const i18n::ProductLabels& texts) {
    Label_Versao->setText(QtFromCp1252(texts.Label_Versao));
    Label_Ano_Software->setText(QtFromCp1252(texts.Label_Ano_Software));
    Label_Idioma1->setText(QtFromCp1252(texts.Label_Idioma1));
    Label_Idioma2->setText(QtFromCp1252(texts.Label_Idioma2));
    Label_Idioma3->setText(QtFromCp1252(texts.Label_Idioma3));
    Label_Software->setText(QtFromCp1252(texts.Label_Software));
    Label_Distribuicao->setText(QtFromCp1252(texts.Label_Distribuicao));
    Label_Convite->setText(QtFromCp1252(texts.Label_Convite));
    Label_Direito->setText(QtFromCp1252(texts.Label_Direito));
    Label_Desenvolvedor->setText(QtFromCp1252(texts.Label_Desenvolvedor));
    Label_Documentacao->setText(QtFromCp1252(texts.Label_Documentacao));
    Label_Pais->setText(QtFromCp1252(texts.Label_Pais));
    Label_Ano->setText(QtFromCp1252(texts.Label_Ano));
}

i18n::ProductLabels ProductLabelsOfThisBuild(i18n::Language language) {
    return i18n::SplashTextsOf(language, base::BuildMakerSite, base::BuildDeveloperName, licenceOfThisBuild());
}

i18n::AboutTexts AboutTextsOfThisBuild(i18n::Language language) {
    return i18n::AboutTextsOf(language, base::BuildMakerSite, base::BuildDeveloperName, licenceOfThisBuild());
}

// Takes no language, unlike the two functions above, and returns a std::string that has not passed
// through QtFromCp1252.
std::string LicenseTextOfThisBuild() {
    return i18n::LicenceMemoText(licenceOfThisBuild(), base::BuildMakerSite, base::BuildDeveloperName);
}

}  // namespace zelmora::ui
