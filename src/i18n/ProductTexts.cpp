/*
 * Fills the labels of the splash and about windows in the requested language and forms the maker's
 * web address. The about texts are built on the splash texts, so both windows show the same
 * labels. Build settings arrive as UTF-8 and are converted before they are joined to a label.
 */
#include "i18n/ProductTexts.h"

#include "base/Cp1252.h"

namespace zelmora::i18n {

namespace {

// The splash's two lines that name the licence, for a build under the MIT License.
void showMitLicence(ProductLabels& l, const InLanguage& t, std::string_view copyrightLine) {
    l.Label_Distribuicao =
        t("Free software: MIT License", "Software libre: licencia MIT", "Software livre: licença MIT");
    std::string copyright = base::Cp1252FromUtf8(copyrightLine);
    if (const auto mark = copyright.find("(c)"); mark != std::string::npos) copyright.replace(mark, 3, "\xA9");
    l.Label_Direito = copyright;
}

}  // namespace

ProductLabels SplashTextsOf(Language language, std::string_view makerSiteAddress, std::string_view developerName,
                            const ProductLicence& licence) {
    const InLanguage t(language);
    const std::string site = base::Cp1252FromUtf8(makerSiteAddress);
    const std::string developer = base::Cp1252FromUtf8(developerName);
    ProductLabels l;
    l.Label_Versao = t("Release 1.0.0.2", "Liberar 1.0.0.2", "Versão 1.0.0.2");
    l.Label_Ano_Software = t("Year Development 2009", "Año de Desarrollo 2009", "Ano de Desenvolvimento 2009");
    l.Label_Idioma1 = t("English", "Inglés", "Inglês");
    l.Label_Idioma2 = t("Spanish", "Español", "Espanhol");
    l.Label_Idioma3 = t("Portuguese", "Portugués", "Português");
    l.Label_Software =
        t("Zelmora - Square Root", "Zelmora - Square Root (Raíz Cuadrada)", "Zelmora - Square Root (Raiz Quadrada)");
    l.Label_Distribuicao = t("Freeware: free to use and to share", "Freeware: uso y distribución gratuitos",
                             "Freeware: uso e distribuição gratuitos");
    // The label ends in a space because the site is appended directly.
    l.Label_Convite = t("Visit our website: ", "Visite nuestro sitio web: ", "Visite nosso site: ") + site;
    l.Label_Direito =
        t("Copyright © 2009 Zelmora. All rights reserved.", "Copyright © 2009 Zelmora. Todos los derechos reservados.",
          "Copyright © 2009 Zelmora. Todos os direitos reservados.");
    l.Label_Desenvolvedor = t("Developer: ", "Desarrollador: ", "Desenvolvedor: ") + developer;
    l.Label_Documentacao = t("Documentation: Help menu, Topics for Help", "Documentación: menú Ayuda, Temas de Ayuda",
                             "Documentação: menu Ajuda, Tópicos de Ajuda");
    l.Label_Pais = t("Produced in Brazil", "Producido en Brasil", "Produzido no Brasil");
    l.Label_Ano = t("2009", "2009", "2009");
    // Has to come after the assignments above, since it overwrites Label_Distribuicao and
    // Label_Direito, which were filled with the end-user agreement's wording.
    if (licence.kind == LicenceKind::Mit) showMitLicence(l, t, licence.copyrightLine);
    return l;
}

AboutTexts AboutTextsOf(Language language, std::string_view makerSiteAddress, std::string_view developerName,
                        const ProductLicence& licence) {
    const InLanguage t(language);
    AboutTexts about;
    about.labels = SplashTextsOf(language, makerSiteAddress, developerName, licence);
    about.Label_Licensa = t("License to Use", "Licencia de Uso", "Licença de Uso");
    about.Button_Fechar = t("Close", "Cerrar", "Fechar");
    return about;
}

std::string MakerWebAddress(std::string_view makerSiteAddress) {
    std::string site = base::Cp1252FromUtf8(makerSiteAddress);
    if (site.find("://") != std::string::npos) return site;
    return "https://" + site;
}

}  // namespace zelmora::i18n
