// The product information of the splash and about windows: their 13 label texts, the about
// window's licence caption and close button, and the maker's web address. The maker's site and
// the developer's name are build settings, passed in as the build writes them (UTF-8); every
// text returned is cp1252.
#pragma once

#include <string>
#include <string_view>

#include "i18n/Language.h"
#include "i18n/ProductLicence.h"

namespace zelmora::i18n {

struct ProductLabels {
    std::string Label_Versao, Label_Ano_Software, Label_Idioma1, Label_Idioma2, Label_Idioma3;
    std::string Label_Software, Label_Distribuicao, Label_Convite, Label_Direito, Label_Desenvolvedor;
    std::string Label_Documentacao, Label_Pais, Label_Ano;
};

// The 13 labels both windows share. The licence line and the copyright line are the end-user
// agreement's unless the licence says otherwise.
ProductLabels SplashTextsOf(Language language, std::string_view makerSiteAddress, std::string_view developerName,
                            const ProductLicence& licence = {});

struct AboutTexts {
    ProductLabels labels;
    std::string Label_Licensa, Button_Fechar;
};

AboutTexts AboutTextsOf(Language language, std::string_view makerSiteAddress, std::string_view developerName,
                        const ProductLicence& licence = {});

// The address the logo and the invitation open: the site with the web scheme in front,
// or the setting as it stands when it already names a scheme.
std::string MakerWebAddress(std::string_view makerSiteAddress);

}  // namespace zelmora::i18n
