/*
 * Assembles the licence agreement as one cp1252 text with CR LF line ends, holding the English,
 * Spanish and Portuguese versions one after another. The wording lies in three constant tables of
 * UTF-8 lines. LicenseText converts the two build settings and calls appendVersion for each table,
 * which converts each line, has withSettings fill in the placeholders, and adds the ruled lines.
 * Conversion comes before filling in, so line and settings are both cp1252 when they are joined.
 */
#include "i18n/LicenseText.h"

#include <array>

#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

// Each version: introduction, note, title and the 13 clauses. "{site}" and "{developer}" stand for
// the build settings.
using Version = std::array<std::string_view, 16>;

// One entry per line of text, however long: the tables are kept as the texts read.
// clang-format off
constexpr Version EnglishVersion = {
    "(English)",
    "This English version is a translation for the user's convenience and has no legal value; only the Portuguese version below is valid.",
    "END-USER LICENCE AGREEMENT - ZELMORA - SQUARE ROOT 1.0.0.2",
    "1. PARTIES. This agreement is made between the maker of the program, Zelmora ({site}), called the LICENSOR, and you, the person or organisation that installs, copies or uses the program, called the USER. The program was developed by {developer}, called the DEVELOPER.",
    "2. OBJECT. The object of this agreement is the program \"Zelmora - Square Root\", release 1.0.0.2, with its help pages, pictures, settings files and documentation, called the PROGRAM. The PROGRAM extracts square roots by the long-hand digit-pair method and shows every step of the calculation for study.",
    "3. LICENCE. The LICENSOR grants the USER, free of charge, a non-exclusive and non-transferable licence to install the PROGRAM on any number of computers and to use it for personal, educational or professional purposes, for an unlimited time, as long as the terms of this agreement are kept.",
    "4. COPIES AND DISTRIBUTION. The USER may make copies of the PROGRAM and pass them on to others, provided that every copy is complete and unchanged, includes this agreement and is given free of charge. The PROGRAM may not be sold, rented or leased, nor included in a product that is sold, without the written permission of the LICENSOR.",
    "5. RESTRICTIONS. The USER may not modify, translate, decompile or disassemble the PROGRAM, except where the law expressly allows it, nor remove or alter its names, logos, copyright notices or this agreement.",
    "6. ADVERTISING AND INTERNET. The PROGRAM is free because it shows advertising. While it runs it may connect to the LICENSOR's server to download advertising pages and their pictures; for that it sends only the language and the country chosen in the PROGRAM, besides the technical data that every Internet request carries, such as the computer's network address. The PROGRAM collects no personal data and sends no calculation, document or file of the USER. Without an Internet connection it shows the advertising pages supplied with it. The content of each advertisement is the responsibility of its advertiser, and any purchase made through an advertisement is a matter between the USER and the advertiser.",
    "7. FILES. The PROGRAM keeps its settings in the files CONFIG.INI and LC.INI in its folder and keeps temporary advertising files in the folder Publ\\TMP, which it empties when it closes. Documents and exports are written only where the USER chooses.",
    "8. INTELLECTUAL PROPERTY. The PROGRAM, its source code, names, logos, texts and pictures belong to the LICENSOR and are protected by the Brazilian copyright law (Law No. 9,610/98), the Brazilian software law (Law No. 9,609/98) and international treaties. This agreement grants a licence to use the PROGRAM; it transfers no ownership.",
    "9. NO WARRANTY. The PROGRAM is provided \"as is\", without warranty of any kind, express or implied, including any warranty of fitness for a particular purpose. The PROGRAM is a teaching tool: results are shown with the number of decimal places chosen by the USER and may be approximate, and the USER should check any result before relying on it for work that demands precision.",
    "10. LIMITATION OF LIABILITY. As far as the law allows, neither the LICENSOR nor the DEVELOPER is liable for any damage, loss of data, loss of profit or other loss that results from the use of the PROGRAM or from being unable to use it, even if told of the possibility of such damage.",
    "11. TERMINATION. This licence ends automatically if the USER breaks any of its terms. The USER may end it at any time by removing the PROGRAM and all its copies. Clauses 8, 9 and 10 remain in force after the licence ends.",
    "12. LANGUAGE AND LAW. This agreement is written in Portuguese; the English and Spanish versions are translations for the USER's convenience and have no legal value. The agreement is governed by the laws of the Federative Republic of Brazil.",
    "13. ACCEPTANCE. By installing, copying or using the PROGRAM the USER declares to have read this agreement and to accept its terms. A USER who does not accept them must not install or use the PROGRAM and must remove any copy already installed.",
};

// The entries stand in the same order as in the English table, and appendVersion relies on it: it
// finds the title by its position, the third entry. An entry too many does not compile, but a
// missing one does, since the array fills up with empty views that come out as blank lines. The
// clause numbers are part of the text, and clause 11 refers to clauses 8, 9 and 10, so renumbering
// means changing that sentence in all three tables as well.
constexpr Version SpanishVersion = {
    "(Español)",
    "Esta versión en español es una traducción para comodidad del usuario y no tiene valor legal; solo es válida la versión en portugués que sigue.",
    "CONTRATO DE LICENCIA DE USUARIO FINAL - ZELMORA - SQUARE ROOT 1.0.0.2",
    "1. PARTES. Este contrato se celebra entre el fabricante del programa, Zelmora ({site}), en adelante el LICENCIANTE, y usted, la persona u organización que instala, copia o utiliza el programa, en adelante el USUARIO. El programa fue desarrollado por {developer}, en adelante el DESARROLLADOR.",
    "2. OBJETO. El objeto de este contrato es el programa \"Zelmora - Square Root\", versión 1.0.0.2, con sus páginas de ayuda, imágenes, archivos de configuración y documentación, en adelante el PROGRAMA. El PROGRAMA extrae raíces cuadradas por el método manual de pares de dígitos y muestra cada paso del cálculo para su estudio.",
    "3. LICENCIA. El LICENCIANTE concede al USUARIO, de forma gratuita, una licencia no exclusiva e intransferible para instalar el PROGRAMA en cualquier número de ordenadores y utilizarlo con fines personales, educativos o profesionales, por tiempo indefinido, siempre que se respeten los términos de este contrato.",
    "4. COPIAS Y DISTRIBUCIÓN. El USUARIO puede hacer copias del PROGRAMA y entregarlas a terceros, siempre que cada copia esté completa y sin cambios, incluya este contrato y se entregue de forma gratuita. El PROGRAMA no puede venderse, alquilarse ni arrendarse, ni incluirse en un producto que se venda, sin la autorización por escrito del LICENCIANTE.",
    "5. RESTRICCIONES. El USUARIO no puede modificar, traducir, descompilar ni desensamblar el PROGRAMA, salvo cuando la ley lo permita expresamente, ni quitar o alterar sus nombres, logotipos, avisos de derechos de autor o este contrato.",
    "6. PUBLICIDAD E INTERNET. El PROGRAMA es gratuito porque muestra publicidad. Mientras se ejecuta puede conectarse al servidor del LICENCIANTE para descargar páginas de publicidad y sus imágenes; para ello envía solamente el idioma y el país elegidos en el PROGRAMA, además de los datos técnicos que lleva toda petición por Internet, como la dirección de red del ordenador. El PROGRAMA no recoge datos personales ni envía cálculos, documentos o archivos del USUARIO. Sin conexión a Internet muestra las páginas de publicidad que lo acompañan. El contenido de cada anuncio es responsabilidad de su anunciante, y cualquier compra hecha a través de un anuncio es un asunto entre el USUARIO y el anunciante.",
    "7. ARCHIVOS. El PROGRAMA guarda su configuración en los archivos CONFIG.INI y LC.INI de su carpeta y guarda archivos temporales de publicidad en la carpeta Publ\\TMP, que vacía al cerrarse. Los documentos y las exportaciones se escriben solo donde el USUARIO elige.",
    "8. PROPIEDAD INTELECTUAL. El PROGRAMA, su código fuente, nombres, logotipos, textos e imágenes pertenecen al LICENCIANTE y están protegidos por la ley brasileña de derechos de autor (Ley nº 9.610/98), la ley brasileña de programas de ordenador (Ley nº 9.609/98) y los tratados internacionales. Este contrato concede una licencia de uso del PROGRAMA; no transfiere ninguna propiedad.",
    "9. SIN GARANTÍA. El PROGRAMA se entrega \"tal cual\", sin garantía de ningún tipo, expresa o implícita, incluida cualquier garantía de idoneidad para un fin determinado. El PROGRAMA es una herramienta de enseñanza: los resultados se muestran con el número de decimales elegido por el USUARIO y pueden ser aproximados, y el USUARIO debe comprobar cualquier resultado antes de confiar en él para un trabajo que exija precisión.",
    "10. LIMITACIÓN DE RESPONSABILIDAD. En la medida en que la ley lo permita, ni el LICENCIANTE ni el DESARROLLADOR son responsables de ningún daño, pérdida de datos, lucro cesante u otra pérdida que resulte del uso del PROGRAMA o de la imposibilidad de usarlo, aunque se les haya advertido de la posibilidad de tales daños.",
    "11. TERMINACIÓN. Esta licencia termina automáticamente si el USUARIO incumple cualquiera de sus términos. El USUARIO puede terminarla en cualquier momento eliminando el PROGRAMA y todas sus copias. Las cláusulas 8, 9 y 10 siguen vigentes después de terminada la licencia.",
    "12. IDIOMA Y LEY. Este contrato está redactado en portugués; las versiones en inglés y en español son traducciones para comodidad del USUARIO y no tienen valor legal. El contrato se rige por las leyes de la República Federativa del Brasil.",
    "13. ACEPTACIÓN. Al instalar, copiar o utilizar el PROGRAMA, el USUARIO declara haber leído este contrato y aceptar sus términos. El USUARIO que no los acepte no debe instalar ni utilizar el PROGRAMA y debe eliminar cualquier copia ya instalada.",
};

// The notes of the other two versions point to the Portuguese one as the text that follows them,
// so this table has to stay last in LicenseText. A change to a clause here needs the same change
// in both translations. The release number is typed into the title and clause 2 of each version,
// six places in all, and is not filled in from a setting. The placeholders occur only in clause 1,
// but withSettings looks for them in all entries.
constexpr Version PortugueseVersion = {
    "(Português)",
    "Redigido em Português, CONTRATO VÁLIDO.",
    "CONTRATO DE LICENÇA DE USUÁRIO FINAL - ZELMORA - SQUARE ROOT 1.0.0.2",
    "1. PARTES. Este contrato é celebrado entre o fabricante do programa, Zelmora ({site}), doravante denominado LICENCIANTE, e você, a pessoa física ou jurídica que instala, copia ou utiliza o programa, doravante denominada USUÁRIO. O programa foi desenvolvido por {developer}, doravante denominado DESENVOLVEDOR.",
    "2. OBJETO. O objeto deste contrato é o programa \"Zelmora - Square Root\", versão 1.0.0.2, com suas páginas de ajuda, imagens, arquivos de configuração e documentação, doravante denominado PROGRAMA. O PROGRAMA extrai raízes quadradas pelo método manual de pares de dígitos e mostra cada passo do cálculo para estudo.",
    "3. LICENÇA. O LICENCIANTE concede ao USUÁRIO, gratuitamente, uma licença não exclusiva e intransferível para instalar o PROGRAMA em qualquer número de computadores e utilizá-lo para fins pessoais, educacionais ou profissionais, por prazo indeterminado, desde que os termos deste contrato sejam respeitados.",
    "4. CÓPIAS E DISTRIBUIÇÃO. O USUÁRIO pode fazer cópias do PROGRAMA e repassá-las a terceiros, desde que cada cópia esteja completa e sem alterações, inclua este contrato e seja fornecida gratuitamente. O PROGRAMA não pode ser vendido, alugado ou arrendado, nem incluído em produto que seja vendido, sem autorização por escrito do LICENCIANTE.",
    "5. RESTRIÇÕES. O USUÁRIO não pode modificar, traduzir, descompilar ou desmontar o PROGRAMA, exceto quando a lei expressamente o permitir, nem remover ou alterar seus nomes, logotipos, avisos de direitos autorais ou este contrato.",
    "6. PUBLICIDADE E INTERNET. O PROGRAMA é gratuito porque exibe publicidade. Durante a execução ele pode conectar-se ao servidor do LICENCIANTE para baixar páginas de publicidade e suas imagens; para isso envia somente o idioma e o país escolhidos no PROGRAMA, além dos dados técnicos que acompanham toda requisição pela Internet, como o endereço de rede do computador. O PROGRAMA não coleta dados pessoais nem envia cálculos, documentos ou arquivos do USUÁRIO. Sem conexão com a Internet ele exibe as páginas de publicidade que o acompanham. O conteúdo de cada anúncio é de responsabilidade do seu anunciante, e qualquer compra feita por meio de um anúncio é assunto entre o USUÁRIO e o anunciante.",
    "7. ARQUIVOS. O PROGRAMA guarda suas configurações nos arquivos CONFIG.INI e LC.INI da sua pasta e guarda arquivos temporários de publicidade na pasta Publ\\TMP, que esvazia ao ser fechado. Documentos e exportações são gravados somente onde o USUÁRIO escolher.",
    "8. PROPRIEDADE INTELECTUAL. O PROGRAMA, seu código-fonte, nomes, logotipos, textos e imagens pertencem ao LICENCIANTE e são protegidos pela Lei de Direitos Autorais (Lei nº 9.610/98), pela Lei de Software (Lei nº 9.609/98) e pelos tratados internacionais. Este contrato concede uma licença de uso do PROGRAMA; não transfere nenhuma propriedade.",
    "9. AUSÊNCIA DE GARANTIA. O PROGRAMA é fornecido \"no estado em que se encontra\", sem garantia de qualquer tipo, expressa ou implícita, inclusive de adequação a uma finalidade específica. O PROGRAMA é uma ferramenta de ensino: os resultados são exibidos com o número de casas decimais escolhido pelo USUÁRIO e podem ser aproximados, e o USUÁRIO deve conferir qualquer resultado antes de utilizá-lo em trabalho que exija precisão.",
    "10. LIMITAÇÃO DE RESPONSABILIDADE. Na medida permitida pela lei, nem o LICENCIANTE nem o DESENVOLVEDOR respondem por qualquer dano, perda de dados, lucros cessantes ou outro prejuízo decorrente do uso do PROGRAMA ou da impossibilidade de usá-lo, ainda que avisados da possibilidade de tais danos.",
    "11. RESCISÃO. Esta licença termina automaticamente se o USUÁRIO descumprir qualquer de seus termos. O USUÁRIO pode encerrá-la a qualquer momento removendo o PROGRAMA e todas as suas cópias. As cláusulas 8, 9 e 10 permanecem em vigor após o término da licença.",
    "12. IDIOMA E LEI APLICÁVEL. Este contrato é redigido em português e somente esta versão tem validade legal; as versões em inglês e espanhol são traduções para conveniência do USUÁRIO. O contrato é regido pelas leis da República Federativa do Brasil.",
    "13. ACEITAÇÃO. Ao instalar, copiar ou utilizar o PROGRAMA, o USUÁRIO declara ter lido este contrato e aceitar os seus termos. O USUÁRIO que não os aceitar não deve instalar nem utilizar o PROGRAMA e deve remover qualquer cópia já instalada.",
};
// clang-format on

const std::string Rule(69, '-');

// Replaces the placeholders without looking again at what was put in.
std::string withSettings(std::string_view line, const std::string& site, const std::string& developer) {
    // Grows from left to right and is never searched itself. That is what keeps a setting literal:
    // a site value that contained "{developer}" would appear with those very characters. Both
    // settings must arrive in cp1252, because they are appended as they are.
    std::string text;
    // Counts bytes of the line, not of the result, so the two drift apart as soon as a setting's
    // length differs from its placeholder's.
    std::size_t pos = 0;
    // Each branch moves the position forward by at least one byte, so the loop ends. A placeholder
    // matches only when all of it fits in the rest of the line, so the position never passes the
    // end and substr stays within range. An empty line skips the loop and gives an empty string.
    while (pos < line.size()) {
        // Taking the rest of a string_view copies no text, so testing at each byte is cheap. The
        // match is exact: "{Site}" or a lone "{" counts as ordinary text and is copied.
        if (line.substr(pos).starts_with("{site}")) {
            text += site;
            // Steps over the six characters of "{site}" in the line, however long the site is. In
            // "Zelmora ({site}), called" the next byte looked at is the closing bracket. A renamed
            // placeholder needs this number changed with it, or characters would be lost or left
            // over.
            pos += 6;
        } else if (line.substr(pos).starts_with("{developer}")) {
            // An empty setting adds nothing, and the words around the placeholder close up as they
            // stand.
            text += developer;
            // "{developer}" is eleven characters long with its braces; the count must follow the
            // name, as above.
            pos += 11;
        } else {
            // Copies one byte, which in cp1252 is one whole character, and moves on. The
            // placeholders are plain ASCII, so converting the line beforehand does not change
            // them.
            text += line[pos++];
        }
    }
    return text;
}

// Introduction, note, rule, title and clauses, then the two closing rules.
void appendVersion(std::string& out, const Version& version, const std::string& site, const std::string& developer) {
    // Counts entries because the range loop gives only their text, and the ruled line depends on
    // the position.
    std::size_t index = 0;
    // The sixteen entries become sixteen lines. With the rule before the title and the two at the
    // end, a version takes 19 lines, and the whole licence 58 with its blank first line.
    for (const std::string_view line : version) {
        // The counter is compared first and raised afterwards, so entries 0 and 1, the language
        // name and the note, pass without a rule, and entry 2, the title, gets one above it.
        // Adding an entry before the title means changing this 2.
        if (index++ == 2) out += Rule + "\r\n";
        // The converted line is a temporary that lives until the end of this statement, long
        // enough for the view withSettings takes of it, and the result is a string of its own.
        // Converting after the filling in would run the settings through the conversion a second
        // time, as LicenseText has already converted them.
        out += withSettings(base::Cp1252FromUtf8(line), site, developer) + "\r\n";
    }
    // These two rules separate one version from the next and also end the whole text, since they
    // follow the last version too. Each is 69 hyphens plus CR LF.
    out += Rule + "\r\n" + Rule + "\r\n";
}

}  // namespace

// Both arguments are taken as UTF-8. Neither is checked: an empty site address leaves "Zelmora ()"
// in clause 1. Rule is a string built at program start, so this must not be called while another
// source file's static objects are being initialised, when Rule may not exist yet.
std::string LicenseText(std::string_view makerSiteAddress, std::string_view developerName) {
    // Converted once here and not in withSettings, which runs for each of the 48 lines and expects
    // cp1252.
    const std::string site = base::Cp1252FromUtf8(makerSiteAddress);
    const std::string developer = base::Cp1252FromUtf8(developerName);
    // The text opens with a blank line, before the first version's language name.
    std::string text = "\r\n";
    // The list holds pointers so that the tables, sixteen views each, are not copied into it. They
    // are constants that last as long as the program, so the pointers stay valid. The order here
    // is the order of reading, with the Portuguese version after the two notes that refer to it.
    for (const Version* version : {&EnglishVersion, &SpanishVersion, &PortugueseVersion})
        appendVersion(text, *version, site, developer);
    return text;
}

}  // namespace zelmora::i18n
