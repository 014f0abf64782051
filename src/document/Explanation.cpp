/*
 * Composes the explanation as one string, from the top down: a ruled title, then two sections,
 * each with an underlined heading, a definition wrapped by QuebraLinha and an example. The private
 * helpers append to that string and supply the CR LF, so the order of the calls is the layout of
 * the text.
 */
#include "document/Explanation.h"

#include "document/CalculationBlock.h"
#include "document/QuebraLinha.h"

namespace zelmora::document {
namespace {

const std::string DoubleRule(29, '=');
const std::string SingleRule(29, '-');

void addLine(std::string& block, std::string_view line) {
    block += line;
    block += "\r\n";
}

void addEmptyLines(std::string& block, int count) {
    for (int i = 0; i < count; ++i) block += "\r\n";
}

}  // namespace

std::string ExplanationBlock(std::string_view title, const i18n::Catalogue& texts) {
    std::string block;
    addLine(block, DoubleRule);
    addLine(block, title);
    addLine(block, DoubleRule);
    addEmptyLines(block, 1);

    addLine(block, texts.Txt_SquareRoot);
    addLine(block, SingleRule);
    addEmptyLines(block, 2);
    addLine(block, texts.Txt_Definition);
    addEmptyLines(block, 1);
    // QuebraLinha already ends its lines with CR LF, so its result is appended directly; addLine
    // would leave a second empty line before the example heading.
    block += QuebraLinha(texts.Txt_DefinitionText, ExplanationWidth);
    addEmptyLines(block, 1);
    addLine(block, texts.Txt_Example);
    addEmptyLines(block, 1);
    addLine(block, texts.Txt_ExampleText);
    addEmptyLines(block, 2);

    addLine(block, texts.Txt_Extraction);
    addLine(block, SingleRule);
    addEmptyLines(block, 2);
    addLine(block, texts.Txt_Definition);
    addEmptyLines(block, 1);
    block += QuebraLinha(texts.Txt_ExtractionSteps, ExplanationWidth);
    addEmptyLines(block, 1);
    addLine(block, texts.Txt_Example);
    addEmptyLines(block, 1);
    addLine(block, texts.Txt_ExtractionSample);
    addEmptyLines(block, 1);
    addLine(block, BlockSeparator);
    addEmptyLines(block, 1);
    return block;
}

std::string ExplanationBlockInForce() {
    return ExplanationBlock(i18n::CaptionsInForce().Button_Explicacao, i18n::CatalogueInForce());
}

}  // namespace zelmora::document
