#include "i18n/MitLicenseText.h"

#include <array>

#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

// Introduction, note, title and the licence's three paragraphs; the copyright line goes
// between the title and the paragraphs.
using Version = std::array<std::string_view, 6>;

// One entry per paragraph, however long: the English one is LICENSE's text word for word.
// clang-format off
constexpr Version EnglishVersion = {
    "(English)",
    "This English text is the licence of the program; the Spanish and Portuguese versions below are translations for the user's convenience and have no legal value.",
    "MIT LICENSE",
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated documentation files (the \"Software\"), to deal in the Software without restriction, including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the following conditions:",
    "The above copyright notice and this permission notice shall be included in all copies or substantial portions of the Software.",
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.",
};

// The order of the six entries is a contract with appendVersion, which picks them by index. The
// array type would accept fewer than six: the slots left out become empty views and show up as
// blank lines, with no compile error.
constexpr Version SpanishVersion = {
    "(Español)",
    "Esta versión en español es una traducción para comodidad del usuario y no tiene valor legal; solo es válido el texto en inglés de arriba.",
    "LICENCIA MIT",
    "Por la presente se concede permiso, de forma gratuita, a cualquier persona que obtenga una copia de este software y de los archivos de documentación asociados (el \"Software\"), para tratar el Software sin restricción, incluidos sin limitación los derechos de usar, copiar, modificar, fusionar, publicar, distribuir, sublicenciar y/o vender copias del Software, y para permitir hacerlo a las personas a quienes se proporcione el Software, con sujeción a las condiciones siguientes:",
    "El aviso de copyright anterior y este aviso de permiso se incluirán en todas las copias o partes sustanciales del Software.",
    "EL SOFTWARE SE PROPORCIONA \"TAL CUAL\", SIN GARANTÍA DE NINGÚN TIPO, EXPRESA O IMPLÍCITA, INCLUIDAS, ENTRE OTRAS, LAS GARANTÍAS DE COMERCIABILIDAD, IDONEIDAD PARA UN FIN DETERMINADO Y NO INFRACCIÓN. EN NINGÚN CASO LOS AUTORES O TITULARES DEL COPYRIGHT SERÁN RESPONSABLES DE NINGUNA RECLAMACIÓN, DAÑO U OTRA RESPONSABILIDAD, YA SEA EN UNA ACCIÓN CONTRACTUAL, EXTRACONTRACTUAL O DE OTRO TIPO, QUE SURJA DEL SOFTWARE, DE SU USO O DE OTROS TRATOS CON EL SOFTWARE, O EN RELACIÓN CON ELLOS.",
};

// The note says that the valid English text is above, as the Spanish one does, so both
// translations have to stay after the English version in the output.
constexpr Version PortugueseVersion = {
    "(Português)",
    "Esta versão em português é uma tradução para comodidade do usuário e não tem valor legal; só é válido o texto em inglês acima.",
    "LICENÇA MIT",
    "É concedida permissão, gratuitamente, a qualquer pessoa que obtenha uma cópia deste software e dos arquivos de documentação associados (o \"Software\"), para lidar com o Software sem restrição, incluindo, sem limitação, os direitos de usar, copiar, modificar, mesclar, publicar, distribuir, sublicenciar e/ou vender cópias do Software, e de permitir que o façam as pessoas a quem o Software for fornecido, nas seguintes condições:",
    "O aviso de copyright acima e este aviso de permissão devem ser incluídos em todas as cópias ou partes substanciais do Software.",
    "O SOFTWARE É FORNECIDO \"NO ESTADO EM QUE SE ENCONTRA\", SEM GARANTIA DE QUALQUER TIPO, EXPRESSA OU IMPLÍCITA, INCLUINDO, SEM LIMITAÇÃO, AS GARANTIAS DE COMERCIALIZAÇÃO, ADEQUAÇÃO A UM FIM ESPECÍFICO E NÃO VIOLAÇÃO. EM NENHUM CASO OS AUTORES OU TITULARES DOS DIREITOS AUTORAIS SERÃO RESPONSÁVEIS POR QUALQUER RECLAMAÇÃO, DANO OU OUTRA RESPONSABILIDADE, SEJA EM AÇÃO CONTRATUAL, EXTRACONTRATUAL OU DE OUTRA NATUREZA, DECORRENTE DO SOFTWARE, DO SEU USO OU DE OUTRAS NEGOCIAÇÕES COM O SOFTWARE, OU RELACIONADA A ELES.",
};
// clang-format on

const std::string Rule(69, '-');

void appendVersion(std::string& out, const Version& version, const std::string& copyrightLine) {
    out += base::Cp1252FromUtf8(version[0]) + "\r\n";
    out += base::Cp1252FromUtf8(version[1]) + "\r\n";
    // The rule is 69 plain ASCII hyphens, the same bytes in UTF-8 and cp1252, so it needs no
    // conversion.
    out += Rule + "\r\n";
    out += base::Cp1252FromUtf8(version[2]) + "\r\n";
    out += copyrightLine + "\r\n";
    // Starts at 3 because slots 0 to 2 were written above; slots 3, 4 and 5 are the permission,
    // the condition and the disclaimer.
    for (std::size_t paragraph = 3; paragraph < version.size(); ++paragraph)
        out += base::Cp1252FromUtf8(version[paragraph]) + "\r\n";
    // The double rule also closes the last version, so the memo ends with two rules and a line
    // break.
    out += Rule + "\r\n" + Rule + "\r\n";
}

}  // namespace

std::string MitLicenseText(std::string_view copyrightLine) {
    // Converted here, once, since the same line goes untranslated into all three versions.
    const std::string copyright = base::Cp1252FromUtf8(copyrightLine);
    // The empty first line that LicenceMemoText promises comes from here; with three versions of
    // ten lines the memo has 31 lines.
    std::string text = "\r\n";
    // The list holds pointers, so the arrays are not copied.
    for (const Version* version : {&EnglishVersion, &SpanishVersion, &PortugueseVersion})
        appendVersion(text, *version, copyright);
    return text;
}

}  // namespace zelmora::i18n
