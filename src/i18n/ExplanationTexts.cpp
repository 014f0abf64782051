/*
 * Supplies the long explanation texts from constant tables and literals written in UTF-8. The
 * steps and the sample are stored as arrays of lines, which joinedWithCrLf converts to cp1252 and
 * glues into one string; the definition and the example are picked directly from three literals.
 * The sample exists as a single English table, and ExtractionSampleWith swaps its phrases after
 * the joining, so the arithmetic is kept in one place. Nothing is cached or shared between calls:
 * each call builds a new string that belongs to the caller.
 */
#include "i18n/ExplanationTexts.h"

#include <array>
#include <string_view>

#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

// The numbered steps of the long-hand method, one entry per line. In the trial lines full
// stops stand where blanks would align the columns; the blanks at line ends are part of the text.
using StepLines = std::array<std::string_view, 62>;

// One entry per line of text, however long: the tables are kept as the texts read.
// clang-format off
constexpr StepLines EnglishSteps = {
    "Step 1 -> Check if the number is positive. If the number is negative, the calculation can not be continued.",
    "",
    "Step 2 -> Arrange the numbers in blocks of two digits. For example, the number 39.601 would be clustered so 03.96.01.",
    "",
    "Step 3 -> Start the calculation from left to right, each step performed in a block at a time.",
    "",
    "Step 4 -> Separate and identify the first block and identify  which the root integer that has radicand equal or nearest it. For example, the first block is equal to 03, and radicand the nearest it is 1, that has as the root 1.",
    "",
    "Step 5 -> Separate root identified in the last step, because it is the first number of the root in the process of extraction. And separately the rest obtained from the calculation, first block less radicand identified. In our previous example, root is equal to 1 and the first block is equal to 03, then 3 - 1 = 2.",
    "",
    "Step 6 -> concatenate the rest of step 5 with the next block. For example, the rest is equal to 2 and the value of the next block is 96, the result will be 296.",
    "",
    "Step 7 -> Multiply by two the root of the step 4. For example, the root and equal to 1, then his double is equal to 2.",
    "",
    "Step 8 -> For the next digit of the root in the process of extraction, concatenate the value from step 7 with a number and multiply by the same number concatenated. Check if the result is equal or close to the value of step 6. If the number concatenated to the value of step 7 and the next digit of the root, if not then repeat the process with the next larger number. For example, the value of step 7 is 2 and the value of step 6 is 296, then: ",
    ".....For.1,....21.x.1.=.21;..(Less than 296.)",
    ".....For.2,....22.x.2.=.44;..(Less than 296.)",
    ".....For.3,....23.x.3.=.69;..(Less than 296.)",
    ".....For.4,....24.x.4.=.96;..(Less than 296.)",
    ".....For.5,....25.x.5.=.125;.(Less than 296.)",
    ".....For.6,....26.x.6.=.156;.(Less than 296.)",
    ".....For.7,....27.x.7.=.189;.(Less than 296.)",
    ".....For.8,....28.x.8.=.224;.(Less than 296.)",
    ".....For.9,....29.x.9.=.261;.(Less than 296, but the closest.)",
    ".....For.10,..210.x.10.=.2100;.(Greater than 296.)",
    "So the next digit of the root is 9.",
    "",
    "Step 9 -> Concatenate the digit identified in step 5, identified in step 8, this is the first part of the root in the process of extraction. For example, in step 5 the digit 1 was identified and in step 8 the digit 9 was identified. Then, as the first part of the root in the process of extraction, we have 19.",
    "",
    "Step 10 -> Subtract the value obtained in step 6 by the value obtained in step 8. For example, the value of step 6 is equal to 296 and in step 8 is equal to 261, then 296 - 261 = 35.",
    "",
    "Step 11 -> Concatenate the value from step 10 with the next block. For example, the value of step 10 equals 35 and the value of the next block is equal to 01, the result will be 3501.",
    "",
    "Step 12 -> Multiply by two the value of the step 9. For example, the value of step 9 is equal to 19, and then his double is equal to 38.",
    "",
    "Step 13 -> For the next digit of the root in the process of extraction, concatenate the value from step 12 with a number and multiply by the same number concatenated. Check if the result is equal or close to the value of step 11. If the number concatenated to the value of step 12 and the next digit of the root, if not then repeat the process with the next larger number. For example, the value of step 12 is 38 and the value of step 11 is 3501, then: ",
    ".....For.1,...381.x.1.=.381;...(Less than 3501.)",
    ".....For.2,...382.x.2.=.764;...(Less than 3501.)",
    ".....For.3,...383.x.3.=.1149;..(Less than 3501.)",
    ".....For.4,...384.x.4.=.1536;..(Less than 3501.)",
    ".....For.5,...385.x.5.=.1925;..(Less than 3501.)",
    ".....For.6,...386.x.6.=.2316;..(Less than 3501.)",
    ".....For.7,...387.x.7.=.2709;..(Less than 3501.)",
    ".....For.8,...388.x.8.=.3104;..(Less than 3501.)",
    ".....For.9,...389.x.9.=.3501;..(Equal to 3501.)",
    "So the next digit of the root is 9.",
    "",
    "Step 14 -> Concatenate the digits identified in step 9 with the identified in step 13, this is the next part of the root in the process of extraction. For example, in step 9 is equal to 19 and in step 13 is equal to 9. Then, as the next part of the root in the process of extraction, we have 199.",
    "",
    "Step 15 -> Subtract the value obtained in step 11 by the value of step 13. For example, the value of step 11 is 3501, and in step 13 is 3501, then 3501 - 3501 = 0.",
    "",
    "Step 16 -> If the value of step 15 is equal to 0 (zero) and no more blocks not calculated, consider the process of extraction of the root has been completed, and the value of step 14 is the root of the radicand. For example, the value of step 15 is equal to 0, then the root of the radicand 39.601, is equal to the value of step 14, which is equal to 199. Therefore 199² = 199 x 199 = 39601.",
    "",
    "Step 17 -> If still, there are blocks that have not been calculated. Repeat steps from 11 to 16, with the changes in values, until no more blocks to continue the calculation.",
    "",
    "Step 18 -> If the value of step 15 is other than 0 (zero) and no more blocks not calculated, perform additional steps.",
    "",
    "Step 18.1-> Concatenate a decimal separator (comma, point, or other) at the end of the root in the process of extraction. ",
    "",
    "Step 18.2-> Insert a new block on the right with two zeros and rerun the steps from 11 to 16. Recalling that at this stage the digits obtained, refer to the decimal part. ",
    "",
    "Step 18.3-> If after step 18.2, the step 15 is still different from 0, repeat step 18.2.",
};

// Entry for entry this follows the English table: the first trial run fills entries 16 to 25 and
// the second entries 37 to 45. StepLines fixes the count at 62. One entry too many fails to
// compile, but one too few compiles and leaves an empty line at the end, so the joined text would
// then finish with CR LF. The dots in the trial lines are counted for this language, since "Para"
// is a letter longer than "For"; a row copied from another table needs its dots counted again.
constexpr StepLines SpanishSteps = {
    "Paso 1 -> Compruebe si el número es positivo. Si el número es negativo, el cálculo no puede ser continuado.",
    "",
    "Paso 2 -> Ordenar los números en bloques de dos dígitos. Por ejemplo, el número 39.601 se agruparían de manera 03.96.01.",
    "",
    "Paso 3 -> Iniciar el cálculo de izquierda a derecha, cada uno de los pasos realizados en un bloque a la vez.",
    "",
    "Paso 4 -> Separa y identifica el primer bloque, cuál la raíz que tiene el radicando igual o cerrarla. Por ejemplo, el primer bloque es igual a 03 y tiene el radicando más cerrarla 1, cuando la raíz es el 1.",
    "",
    "Paso 5 -> Separa la raíz identificadas en el último paso, porque es el primer número de la raíz en el proceso de extracción. Y aparte el resto de lo cálculo obtenido, primer bloque menos radicando identificado. En nuestro ejemplo anterior, la raíz es igual a 1 y lo primer bloque es igual a 03, entonces 3 - 1 = 2.",
    "",
    "Paso 6 -> Concatenar el resto de lo paso 5 con el siguiente bloque. Por ejemplo, el resto es igual a 2 y el valor del siguiente bloque es de 96, el resultado será 296.",
    "",
    "Paso 7 -> Multiplicar por dos la raíz del paso 4. Por ejemplo, la raíz y de igual a 1 y, su doble es igual a 2.",
    "",
    "Paso 8 -> Para el próximo dígito de la raíz en el proceso de extracción, concatenar el valor del paso 7 con un número y se multiplican por el mismo número concatenado. Compruebe si el resultado es igual o muy cercano al valor de lo paso 6. Si, el número concatenado con el valor del passo 7 y el siguiente dígito de la raíz, si no a continuación, repita el proceso con el siguiente número mayor. Por ejemplo, el valor del paso 7 es el 2 y el valor del paso 6 es 296, entonces: ",
    ".....Para.1,....21.x.1.=.21;....(menos de 296.)",
    ".....Para.2,....22.x.2.=.44;....(menos de 296.)",
    ".....Para.3,....23.x.3.=.69;....(menos de 296.)",
    ".....Para.4,....24.x.4.=.96;....(menos de 296.)",
    ".....Para.5,....25.x.5.=.125;...(menos de 296.)",
    ".....Para.6,....26.x.6.=.156;...(menos de 296.)",
    ".....Para.7,....27.x.7.=.189;...(menos de 296.)",
    ".....Para.8,....28.x.8.=.224;...(menos de 296.)",
    ".....Para.9,....29.x.9.=.261;...(menos de 296, pero el más cercano.) ",
    ".....Para.10,..210.x.10.=.2100;.(más de 296 )",
    "Así, el siguiente dígito de la raíz es de 9.",
    "",
    "Paso 9 -> Concatenar el dígito, identificó en el paso 5 a la identificó en el paso 8, esta es la primera parte de la raíz en el proceso de extracción. Por ejemplo, en el paso 5 el dígito 1 se ha identificado y en el paso 8 el dígito 9 se identificó. Entonces, como la primera parte de la raíz en el proceso de extracción tenemos 19.",
    "",
    "Paso 10 -> Restar el valor obtenido en el paso 6 por el valor obtenido en el paso 8. Por ejemplo, el valor de el paso 6 es igual a 296 y en el paso 8 es igual a 261, luego 296 - 261 = 35.",
    "",
    "Paso 11 -> Concatenar el valor del paso 10 con el siguiente bloque. Por ejemplo, el valor del paso 10 es igual a 35 y el valor del siguiente bloque es igual a 01, el resultado será 3501.",
    "",
    "Paso 12 -> Multiplicar por dos el valor del paso 9. Por ejemplo, el valor de la etapa 9 es igual a 19, entonces, su doble es igual a 38.",
    "",
    "Paso 13 -> Para el próximo dígito de la raíz en el proceso de extracción, concatenar el valor del paso 12 con un número y se multiplican por el mismo número concatenado. Compruebe si el resultado es igual o muy cercano al valor de lo paso 11. Si, el número concatenado con el valor del paso 12 y el siguiente dígito de la raíz, si no a continuación, repita el proceso con el siguiente número mayor. Por ejemplo, el valor del paso 12 es el 38 y el valor del paso 11 es 3501, entonces: ",
    ".....Para.1,..381.x.1.=.381;..(menos de 3501.)",
    ".....Para.2,..382.x.2.=.764;..(menos de 3501.)",
    ".....Para.3,..383.x.3.=.1149;.(menos de 3501.)",
    ".....Para.4,..384.x.4.=.1536;.(menos de 3501.)",
    ".....Para.5,..385.x.5.=.1925;.(menos de 3501.)",
    ".....Para.6,..386.x.6.=.2316;.(menos de 3501.)",
    ".....Para.7,..387.x.7.=.2709;.(menos de 3501.)",
    ".....Para.8,..388.x.8.=.3104;.(menos de 3501.)",
    ".....Para.9,..389.x.9.=.3501;.(Igual a 3501.)",
    "Así, el siguiente dígito de la raíz es de 9.",
    "",
    "Paso 14 -> Concatenar los dígitos identificó en el paso 9 con el identificado en el paso 13, esto es la siguiente parte de la raíz en el proceso de extracción. Por ejemplo, en el paso 9 es igual a 19 y en el paso 13 es igual a 9. Entonces, como la siguiente parte de la raíz en el proceso de extracción, tenemos 199.",
    "",
    "Paso 15 -> Restar el valor obtenido en el paso 11 por el valor del paso 13. Por ejemplo, el valor del paso 11 es 3501 y en el paso 13 es 3501, luego 3501 - 3501 = 0.",
    "",
    "Paso 16 -> Si el valor del paso 15 es igual a 0 (cero) y no más bloques para el cálculo, considerar el proceso de extracción de la raíz se ha completado, y el valor del paso 14 es la raíz del radicando. Por ejemplo, el valor del paso 15 es igual a 0, entonces la raíz del radicando 39.601, es igual al valor del paso 14, que es igual a 199. Por tanto 199² = 199 x 199 = 39601.",
    "",
    "Paso 17 -> Si aún así, hay bloques que no se han calculado. Repita los pasos del 11 al 16, con los cambios de valores, hasta que no haya más bloques para continuar el cálculo",
    "",
    "Paso 18 -> Si el valor del paso 15 es distinto de 0 (cero) y no más bloques no calcularon, realizar pasos adicionales.",
    "",
    "Paso 18.1-> Concatenar un separador decimal (coma, punto, o de otro tipo) al final de la raíz en el proceso de extracción. ",
    "",
    "Paso 18.2-> Insertar un nuevo bloque de la derecha con dos ceros y vuelva a ejecutar los pasos del 11 al 16. Recordando que en este momento las cifras obtenidas se refieren a la parte decimal. ",
    "",
    "Paso 18.3->  Si después del paso 18.2 el paso 15 es todavía diferente de 0, repita el paso 18.2.",
};

// The steps refer to each other by number, as step 11 does to step 10 and step 17 to steps 11 to
// 16, so adding or removing a step means renumbering those references in all three tables and
// changing the size in StepLines. Both trial runs look for the largest digit whose product does
// not exceed the current rest: doubling 1 gives 2, and 29 x 9 = 261 fits into 296; doubling 19
// gives 38, and 389 x 9 = 3501 uses up 3501 exactly, leaving 0.
constexpr StepLines PortugueseSteps = {
    "Passo 1 -> Verifique, se o número é positivo. Caso o número seja negativo, o cálculo não pode ser continuado. ",
    "",
    "Passo 2 -> Agrupe os números em blocos de dois dígitos. Por exemplo, o número 39.601 agrupado desse modo ficaria 03.96.01.",
    "",
    "Passo 3 -> Inicie o cálculo da esquerda para direita, realizado cada passo em um bloco por vez.",
    "",
    "Passo 4 -> Separe o primeiro bloco e identifique, qual raiz inteira possui o radicando igual ou mais próximo dele. Por exemplo, o primeiro bloco é igual a 03 e tem como radicando mais próximo 1, cujo à raiz é 1.",
    "",
    "Passo 5 -> Separe a raiz identificada no último passo, pois ela é o primeiro número da raiz em extração. E separe o resto obtido do cálculo, primeiro bloco menos radicando identificado. No nosso exemplo anterior raiz é igual a 1 e o primeiro bloco é igual a 03, então 3 – 1 = 2.",
    "",
    "Passo 6 -> Concatene o resto do passo 5 com o próximo bloco. Por exemplo, o resto é igual a 2 e o valor do próximo bloco é 96, o resultado será 296.",
    "",
    "Passo 7-> Multiplique por dois a raiz do passo 4. Por exemplo, a raiz e igual a 1, então o seu dobro é igual a 2.",
    "",
    "Passo 8-> Para obter o próximo dígito da raiz em extração, concatene o valor do passo 7 com um número e multiplique pelo mesmo número concatenado ao valor do passo 7. Verifique se o resultado é igual ou o mais próximo do valor do passo 6. Caso seja, o número concatenado ao valor do passo 7 e o próximo dígito da raiz, senão então repita o processo com um número maior. Por exemplo, o valor do passo 7 é 2 e o valor do passo 6 é 296, então: ",
    "....Por.1,...21.x.1.=.21;....(Menor do que 296.)",
    "....Por.2,...22.x.2.=.44;....(Menor do que 296.)",
    "....Por.3,...23.x.3.=.69;....(Menor do que 296.)",
    "....Por.4,...24.x.4.=.96;....(Menor do que 296.)",
    "....Por.5,...25.x.5.=.125;...(Menor do que 296.)",
    "....Por.6,...26.x.6.=.156;...(Menor do que 296.)",
    "....Por.7,...27.x.7.=.189;...(Menor do que 296.)",
    "....Por.8,...28.x.8.=.224;...(Menor do que 296.)",
    "....Por.9,...29.x.9.=.261;...(Menor do que 296, más o mais próximo.)",
    "....Por.10,.210.x.10.=.2100;.(Maior do que 296.)",
    "Portanto o próximo dígito da raiz é 9. ",
    "",
    "Passo 9-> Concatene o dígito identificado no passo 5 com o identificado no passo 8, essa é a primeira parte da raiz em extração. Por exemplo, no passo 5 o dígito identificado foi o 1 e no passo 8 o dígito identificado foi o 9. Então, como primeira parte da raiz em extração temos 19.",
    "",
    "Passo 10-> Subtraia o valor obtido do passo 6 pelo valor obtido do passo 8. Por exemplo, o valor do passo 6 é 296 e o do passo 8 é 261, então 296 - 261 = 35.",
    "",
    "Passo 11-> Concatene o valor do passo 10 com o próximo bloco. Por exemplo, o valor do passo 10 é 35 e o valor do próximo bloco é 01, o resultado será 3501.",
    "",
    "Passo 12-> Multiplique por dois o valor do passo 9. Por exemplo, o valor do passo 9 é igual a 19, então o seu dobro é igual a 38.",
    "",
    "Passo 13-> Para obter o próximo dígito da raiz em extração, concatene o valor do passo 12 com um número e multiplique pelo mesmo número concatenado ao valor do passo 12. Verifique se o resultado é igual ou o mais próximo do valor do passo 11. Caso seja, o número concatenado ao valor do passo 12 e o próximo dígito da raiz, senão então repita o processo com um número maior. Por exemplo, o valor do passo 12 é 38 e o valor do passo 11 é 3501, então: ",
    "....Por.1,..381.x.1.=.381;..(Menor do que 3501.)",
    "....Por.2,..382.x.2.=.764;..(Menor do que 3501.)",
    "....Por.3,..383.x.3.=.1149;.(Menor do que 3501.)",
    "....Por.4,..384.x.4.=.1536;.(Menor do que 3501.)",
    "....Por.5,..385.x.5.=.1925;.(Menor do que 3501.)",
    "....Por.6,..386.x.6.=.2316;.(Menor do que 3501.)",
    "....Por.7,..387.x.7.=.2709;.(Menor do que 3501.)",
    "....Por.8,..388.x.8.=.3104;.(Menor do que 3501.)",
    "....Por.9,..389.x.9.=.3501;.(Igual a 3501.)",
    "Portanto o próximo dígito da raiz é 9.",
    "",
    "Passo 14-> Concatene os dígitos identificados no passo 9 com o identificado no passo 13, essa é a próxima parte da raiz em extração. Por exemplo, no passo 9 os dígitos identificados foram 19 e no passo 13 o dígito identificado foi o 9. Então, como próxima parte da raiz em extração temos 199. ",
    "",
    "Passo 15-> Subtraia o valor obtido do passo 11 pelo valor obtido do passo 13. Por exemplo, o valor do passo 11 é 3501 e o do passo 13 é 3501, então 3501 - 3501 = 0.",
    "",
    "Passo 16-> Se o valor do passo 15 for igual a 0 (zero) e não existirem mais blocos não calculados, então a extração da raiz está completa e o valor do passo 14 é a raiz do radicando. Por exemplo, o valor do passo 15 é igual a 0, então a raiz do radicando 39601, é igual ao valor do passo 14 de 199. Portando 199² = 199 x 199 = 39601.",
    "",
    "Passo 17-> Se ainda existirem blocos não calculados, então repita os passos de 11 até 16 com as respectivas alterações de valores, até não existirem mais blocos para continuar o cálculo.",
    "",
    "Passo 18-> Se o valor do passo 15 for diferente de 0 (zero) e não existirem mais blocos não calculados, então execute os passos adicionais.",
    "",
    "Passo 18.1-> Concatene um separador decimal (vírgula ou outro) no final da raiz extraída.",
    "",
    "Passo 18.2-> Insira um novo bloco na direita com dois zeros e execute novamente os passos de 11 até 16. Lembrando que nesse estágio os dígitos obtidos são referentes à parte decimal. ",
    "",
    "Passo 18.3-> Se após o passo 18.2 o passo 15 ainda for diferente de 0, então repita o passo 18.2.",
};

// The worked example 39601 laid out like a worksheet. The other languages reuse it with their
// own worksheet phrases; its numbers keep the comma and the point in every language.
constexpr std::array<std::string_view, 34> EnglishSample = {
    " 03.96.01,00.00 | 199,00",
    "————————————————|———————",
    " 03.............| To get the digit of the position 1 (Integer)",
    "- 1.............| 1² = 1",
    "———.............|",
    "  2.............|",
    "----------------|---------------------",
    "...296..........| To get the digit of the position 2 (Integer)",
    "................| 1 × 2 = 2",
    "..-261..........| 29 × 9 = 261",
    "..————..........|",
    "....35..........|",
    "----------------|---------------------",
    ".....3501.......| To get the digit of the position 3 (Integer)",
    "................| 19 × 2 = 38",
    "....-3501.......| 389 × 9 = 3501",
    "....—————.......|",
    "........0.......|",
    "----------------|---------------------",
    ".........000....| To get the digit of the position 4 (Decimal)",
    "................| 199 × 2 = 398",
    "..........-0....| 3980 × 0 = 0",
    "..........——....|",
    "...........0....|",
    "----------------|---------------------",
    "............000.| To get the digit of the position 5 (Decimal)",
    "................| 1990 × 2 = 3980",
    ".............-0.| 39800 × 0 = 0",
    ".............——.|",
    "..............0.|",
    "",
    "Calculation evidential:",
    "",
    "199,00² = 199,00 × 199,00 = 39.601,00",
};
// clang-format on

template <std::size_t N>
std::string joinedWithCrLf(const std::array<std::string_view, N>& lines) {
    // N is deduced from the table, so one template serves both the 62 lines of steps and the 34
    // lines of the sample. The views in those tables point at string literals, which live as long
    // as the program, and the result is a separate string that keeps no reference to them.
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        // The separator goes before every line but the first, so N lines get N - 1 separators: 61
        // for the steps and 33 for the sample. That is what keeps the text from ending with CR LF.
        // An empty entry adds no characters of its own, so it shows as two separators in a row,
        // which is the blank line between two steps.
        if (i > 0) text += "\r\n";
        // The literals hold characters that take several bytes in UTF-8 but one in cp1252: the
        // long dash of the sample's rules takes three bytes before and one after, and "²" and "×"
        // take two and one. After the conversion a byte is a column, so the rule of 16 dashes is
        // as wide as the 16 characters before the bar in the other rows. The separator is plain
        // ASCII, the same in both encodings, and needs no conversion.
        text += base::Cp1252FromUtf8(lines[i]);
    }
    return text;
}

// Works on the caller's string in place and replaces each match from left to right; a text without
// a match is left as it was. The comparison is byte by byte, so both phrases must be in the
// encoding of the text, which here is cp1252. The phrase looked for must not be empty: find
// matches an empty string at every position, and the loop would never end. An empty replacement is
// fine and simply deletes the matches.
void replaceEverywhere(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, not inside it. Without that step, a replacement
    // containing the phrase it replaces would be found again and again, for example "(Integer)"
    // becoming "(Integer) part". Adding the length of the new phrase, rather than of the old one,
    // also keeps the position right when the two differ in length, so no later match is skipped.
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace

// clang-format off
std::string DefinitionTextOf(Language language) {
    // The order of the arguments is English, Spanish, Portuguese, the same as in ExampleTextOf,
    // and nothing but the position ties a text to its language. Each version is a single paragraph
    // without CR LF, so breaking it into lines is left to whatever displays it.
    return InLanguage(language)(
        "Square root of a number is the nonnegative real number (R) and that when multiplied by itself, result in that number. This is number called radicand, and by definition is a number of the group real (R) and positive.",
        "Raíz cuadrada de un número es el número real (R) no negativa y que, al multiplicarse por sí mismo, lo resultado es ese número. Esto número se llama radicando, y por definición es un número real (R) y positivos.",
        "Raiz quadrada de um número é o número real (R) e não negativo que quando multiplicado por ele mesmo, resulta nesse número. Esse número é denominado radicando, e por definição é um número do conjunto real (R) e positivo.");
}

std::string ExampleTextOf(Language language) {
    // "V¯" draws the root sign with two characters because cp1252 has no "√"; "²" and "×" do exist
    // there and are written as they are. Unlike the tables, these literals carry their own CR LF:
    // one, between the formula and the sentence that explains it. The formula line is the same in
    // all three versions, so a change to the example number 81 and its root 9 has to be made in
    // each of them, in both lines.
    return InLanguage(language)(
        "V¯81 = 9 :. 9² = 9 x 9 = 81\r\nThe square root of the radicand 81 is 9, because 9 × 9 = 81, so V¯81 = 9.",
        "V¯81 = 9 :. 9² = 9 x 9 = 81\r\nLa raíz cuadrada del radicando 81 es 9, porque 9 × 9 = 81, por lo que V¯81 = 9.",
        "V¯81 = 9 :. 9² = 9 x 9 = 81\r\nA raiz quadrada do radicando 81 é 9, pois 9 × 9 = 81, portando V¯81 = 9.");
}
// clang-format on

std::string ExtractionStepsOf(Language language) {
    // The switch has no default on purpose of its cases: a compiler that checks enum switches can
    // then point here when a language is added to the enum. The lines are joined afresh on every
    // call, so a caller that needs the text often may prefer to keep the string.
    switch (language) {
        case Language::Spanish: return joinedWithCrLf(SpanishSteps);
        case Language::Portuguese: return joinedWithCrLf(PortugueseSteps);
        // English leaves the switch instead of returning, so that it shares the return below with
        // any value the cases do not name.
        case Language::English: break;
    }
    // Doubles as the fallback: the function returns a complete text even for a value outside the
    // three named languages, rather than running off its end without a result.
    return joinedWithCrLf(EnglishSteps);
}

// The four phrases are inserted exactly as given, with no conversion, so they must already be in
// cp1252 like the rest of the sample. They should also hold no line breaks, since each one stands
// inside a single row. In the rows of the worksheet they stand to the right of the bar, so a
// phrase longer or shorter than the English one moves no figure in the columns on the left.
// Passing the four English phrases gives back the sample unchanged.
std::string ExtractionSampleWith(std::string_view digitOfPosition, std::string_view integerKind,
                                 std::string_view decimalKind, std::string_view proof) {
    // Joining comes first, which means the replacements run on cp1252 text. The four phrases
    // searched for are plain ASCII and so have the same bytes before and after the conversion.
    // Each must match the wording in EnglishSample to the letter: if the table is reworded and the
    // phrase here is not, nothing is found and the English words stay in the result without any
    // error.
    std::string sample = joinedWithCrLf(EnglishSample);
    // Found five times, once for each position from 1 to 5. The blank at the end belongs to the
    // phrase searched for and is removed with it, so the replacement has to end with its own
    // blank; otherwise the position number would be stuck to the last word. The number itself is
    // not touched and still stands between this phrase and the kind of digit.
    replaceEverywhere(sample, "To get the digit of the position ", digitOfPosition);
    // Matches at positions 1 to 3, the digits of 199. The parentheses are part of the match, so
    // the new phrase must bring its own if they are to appear. Each replacement works on the
    // result of the one before: had digitOfPosition contained "(Integer)", it would be changed
    // here as well.
    replaceEverywhere(sample, "(Integer)", integerKind);
    // Matches at positions 4 and 5, the two zeros after the comma in 199,00.
    replaceEverywhere(sample, "(Decimal)", decimalKind);
    // Matches once, in the heading above the closing check 199,00² = 39.601,00. The colon is part
    // of the match, so the replacement has to supply it. Coming last, this step also sees all the
    // text inserted by the three before it.
    replaceEverywhere(sample, "Calculation evidential:", proof);
    return sample;
}

}  // namespace zelmora::i18n
