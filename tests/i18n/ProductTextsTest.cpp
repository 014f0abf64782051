/*
 * Checks the texts that name the product and its maker: splash and about labels, web address and
 * licence. Site and developer name are passed in as arguments, the name as UTF-8, and come out
 * inside CP1252 texts. The about texts must repeat the splash labels for the same arguments. The
 * licence fixture walks through the text by line index, each checkVersion call returning the index
 * where the next version must start.
 */
#include "i18n/ProductTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "I18nTestSupport.h"
#include "i18n/LicenseText.h"

namespace zelmora::i18n {
namespace {

using test::SplitAtCrLf;

// Copies the thirteen labels into one list that tests can loop over and compare. A label added to
// ProductLabels must be added here too, or the checks for empty and equal labels do not see it.
std::vector<std::string> allLabels(const ProductLabels& l) {
    return {l.Label_Versao,   l.Label_Ano_Software, l.Label_Idioma1,       l.Label_Idioma2, l.Label_Idioma3,
            l.Label_Software, l.Label_Distribuicao, l.Label_Convite,       l.Label_Direito, l.Label_Desenvolvedor,
            l.Label_Documentacao, l.Label_Pais,     l.Label_Ano};
}

TEST(SplashTexts, FollowTheLanguageAndCarryTheBuildSettings) {
    const ProductLabels es = SplashTextsOf(Language::Spanish, "www.example.org", "Ana Lúcia");
    EXPECT_EQ(es.Label_Versao, "Liberar 1.0.0.2");
    EXPECT_EQ(es.Label_Ano_Software, "A\xF1o de Desarrollo 2009");
    EXPECT_EQ(es.Label_Idioma1, "Ingl\xE9s");
    EXPECT_EQ(es.Label_Software, "Zelmora - Square Root (Ra\xEDz Cuadrada)");
    EXPECT_EQ(es.Label_Convite, "Visite nuestro sitio web: www.example.org");
    // The ú goes in as UTF-8 and must come out as the one byte FA. The literal is split because c
    // is a hex digit and would be read into the escape.
    EXPECT_EQ(es.Label_Desenvolvedor, "Desarrollador: Ana L\xFA" "cia");

    const ProductLabels pt = SplashTextsOf(Language::Portuguese, "www.example.org", "Ana");
    EXPECT_EQ(pt.Label_Versao, "Vers\xE3o 1.0.0.2");
    EXPECT_EQ(pt.Label_Idioma3, "Portugu\xEAs");
    EXPECT_EQ(pt.Label_Convite, "Visite nosso site: www.example.org");
    EXPECT_EQ(pt.Label_Pais, "Produzido no Brasil");

    const ProductLabels en = SplashTextsOf(Language::English, "www.example.org", "Ana");
    EXPECT_EQ(en.Label_Ano_Software, "Year Development 2009");
    EXPECT_EQ(en.Label_Desenvolvedor, "Developer: Ana");
    EXPECT_EQ(en.Label_Ano, "2009");
}

TEST(SplashTexts, EveryLabelIsFilledInEveryLanguage) {
    for (const Language language : {Language::English, Language::Spanish, Language::Portuguese}) {
        for (const std::string& label : allLabels(SplashTextsOf(language, "site", "dev"))) {
            EXPECT_FALSE(label.empty());
            // Converters commonly put a question mark for a character the code page lacks, so none
            // may appear; the arguments contain none either.
            EXPECT_EQ(label.find('?'), std::string::npos) << label;
        }
    }
}

TEST(AboutTexts, AddTheLicenceCaptionAndCloseButton) {
    const AboutTexts pt = AboutTextsOf(Language::Portuguese, "site", "dev");
    EXPECT_EQ(pt.Label_Licensa, "Licen\xE7" "a de Uso");
    EXPECT_EQ(pt.Button_Fechar, "Fechar");
    EXPECT_EQ(allLabels(pt.labels), allLabels(SplashTextsOf(Language::Portuguese, "site", "dev")));
    EXPECT_EQ(AboutTextsOf(Language::Spanish, "site", "dev").Button_Fechar, "Cerrar");
    EXPECT_EQ(AboutTextsOf(Language::English, "site", "dev").Label_Licensa, "License to Use");
}

TEST(MakerWebAddress, PutsTheWebSchemeBeforeAHostName) {
    EXPECT_EQ(MakerWebAddress("www.zelmora.example"), "https://www.zelmora.example");
    // An address that already has a scheme stays as it is, http and final slash included.
    EXPECT_EQ(MakerWebAddress("http://www.zelmora.example/"), "http://www.zelmora.example/");
}

class LicenseTextShape : public ::testing::Test {
protected:
    const std::string text = LicenseText("www.maker.example", "Jo\xC3\xA3o Dev");  // UTF-8 "João Dev"
    // Members are initialised in the order of their declaration, so text must stay above lines.
    const std::vector<std::string> lines = SplitAtCrLf(text);
    const std::string rule = std::string(69, '-');

    // Checks one version starting at line index `at`; returns the index after it.
    std::size_t checkVersion(std::size_t at, const std::string& introduction) {
        // A version is an introduction, a note on its validity, a rule, a title, numbered clauses
        // and two rules. With at = 1 and ten clauses, the clauses take indexes 5 to 14, the
        // closing rules 15 and 16, and 17 is returned. at() throws past the end, so a missing rule
        // ends the test instead of reading outside the vector.
        EXPECT_EQ(lines.at(at), introduction);
        EXPECT_EQ(lines.at(at + 2), rule);
        EXPECT_FALSE(lines.at(at + 3).empty());  // the title
        std::size_t next = at + 4;
        for (int clause = 1; lines.at(next) != rule; ++clause, ++next)
            EXPECT_EQ(lines.at(next).rfind(std::to_string(clause) + ". ", 0), 0u) << lines.at(next);
        EXPECT_GE(next - (at + 4), 10u) << "too few clauses";
        EXPECT_EQ(lines.at(next + 1), rule);
        std::string version;
        for (std::size_t i = at; i < next; ++i) version += lines[i];
        EXPECT_NE(version.find("www.maker.example"), std::string::npos);
        EXPECT_NE(version.find("Jo\xE3o Dev"), std::string::npos);
        return next + 2;
    }
};

TEST_F(LicenseTextShape, HasThreeVersionsPortugueseLastAndValid) {
    ASSERT_TRUE(text.starts_with("\r\n"));
    ASSERT_TRUE(text.ends_with("\r\n"));
    EXPECT_EQ(lines.front(), "");
    EXPECT_EQ(lines.back(), "");  // what follows the final CR LF
    std::size_t at = checkVersion(1, "(English)");
    EXPECT_NE(lines[2].find("no legal value"), std::string::npos);
    const std::size_t spanish = at;
    at = checkVersion(at, "(Espa\xF1ol)");
    EXPECT_NE(lines[spanish + 1].find("no tiene valor legal"), std::string::npos);
    const std::size_t portuguese = at;
    at = checkVersion(at, "(Portugu\xEAs)");
    EXPECT_EQ(lines[portuguese + 1], "Redigido em Portugu\xEAs, CONTRATO V\xC1LIDO.");
    // The last version must end right before the empty string that follows the final CR LF, so no
    // extra line can stand between or after the versions.
    EXPECT_EQ(at, lines.size() - 1);
}

TEST_F(LicenseTextShape, HoldsOnlyWhatCp1252CanShowAndNoPlaceholders) {
    EXPECT_EQ(text.find('?'), std::string::npos);
    EXPECT_EQ(text.find('{'), std::string::npos);
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

TEST(LicenseText, TakesTheSettingsLiterally) {
    // Each setting looks like a placeholder for the other, and inserted text must not be searched
    // again: filling {site} first and then {developer} in the result would turn "Zelmora
    // ({developer})" into "Zelmora ({site})".
    const std::string text = LicenseText("{developer}", "{site}");
    EXPECT_NE(text.find("Zelmora ({developer})"), std::string::npos);
    EXPECT_NE(text.find("developed by {site}"), std::string::npos);
}

}  // namespace
}  // namespace zelmora::i18n
