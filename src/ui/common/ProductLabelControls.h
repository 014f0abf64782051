// The 13 labels of product information that the splash and the about window both show. Each
// window places them itself; these only create them with their names and fill in the texts of
// one language, with the maker's site and the developer's name the build was given.
#pragma once

#include "i18n/Language.h"
#include "i18n/ProductTexts.h"

class QLabel;
class QWidget;

namespace zelmora::ui {

struct ProductLabelControls {
    explicit ProductLabelControls(QWidget* window);

    void Show(const i18n::ProductLabels& texts);

    QLabel* Label_Versao;
    QLabel* Label_Ano_Software;
    QLabel* Label_Idioma1;
    QLabel* Label_Idioma2;
    QLabel* Label_Idioma3;
    QLabel* Label_Software;
    QLabel* Label_Distribuicao;
    QLabel* Label_Convite;
    QLabel* Label_Direito;
    QLabel* Label_Desenvolvedor;
    QLabel* Label_Documentacao;
    QLabel* Label_Pais;
    QLabel* Label_Ano;
};

// The texts with this build's maker site, developer name and licence.
i18n::ProductLabels ProductLabelsOfThisBuild(i18n::Language language);
i18n::AboutTexts AboutTextsOfThisBuild(i18n::Language language);
std::string LicenseTextOfThisBuild();

}  // namespace zelmora::ui
