#include "pages/ResultPages.h"

#include <algorithm>

#include "document/CalculationBlock.h"
#include "document/Export.h"
#include "engine/GridDrawing.h"
#include "pages/GridPieces.h"
#include "pages/PageParts.h"
#include "pages/PageText.h"
#include "pages/WorksheetSteps.h"

namespace zelmora::pages {
namespace {

struct Fonts {
    QFont fixed, fixedBold, text, textBold;
};

// The result text in its blocks, each closed by its BlockSeparator; what follows the last
// separator forms a block of its own.
std::vector<base::Lines> resultBlocks(const base::Lines& lines) {
    std::vector<base::Lines> blocks(1);
    for (const std::string& line : lines) {
        blocks.back().push_back(line);
        if (line == document::BlockSeparator) blocks.emplace_back();
    }
    if (blocks.back().empty()) blocks.pop_back();
    return blocks;
}

bool isRuleLine(const std::string& line) {
    return line.size() >= 3 &&
           (line.find_first_not_of('=') == std::string::npos || line.find_first_not_of('-') == std::string::npos);
}

void addTextUnits(std::vector<Unit>& units, const QPaintDevice& device, const base::Lines& lines, const Fonts& fonts) {
    for (const base::Lines& group : StepGroups(lines)) {
        Unit unit;
        for (const std::string& line : group)
            unit.push_back(
                TextLine(device, document::IsExportHeaderLine(line) ? fonts.fixedBold : fonts.fixed, PageString(line)));
        units.push_back(std::move(unit));
    }
}

// A box or division grid among the lines is drawn on squared paper; the rest stays text.
Block calculationBlock(const QPaintDevice& device, const base::Lines& lines, const Fonts& fonts, qreal width) {
    Block block;
    block.units = UnitsWithDrawnGrids(
        device, lines, fonts.fixed, width,
        [&](std::vector<Unit>& units, const base::Lines& text) { addTextUnits(units, device, text, fonts); });
    return block;
}

// Paragraphs are the runs of lines between empty and rule lines, their justifying blanks
// dropped; a paragraph right above a rule is a heading.
Block explanationBlock(const QPaintDevice& device, const base::Lines& lines, const Fonts& fonts, qreal width) {
    Block block;
    block.keepTogether = false;
    QString paragraph;
    auto flush = [&](bool heading) {
        if (paragraph.isEmpty()) return;
        for (Piece& piece : Paragraph(device, heading ? fonts.textBold : fonts.text, paragraph.simplified(), width))
            block.units.push_back({std::move(piece)});
        paragraph.clear();
    };
    for (const std::string& line : lines) {
        if (isRuleLine(line)) {
            flush(true);
            block.units.push_back({Rule(device, width)});
        } else if (line.empty()) {
            flush(false);
            block.units.push_back({Space(LineHeight(device, fonts.text) / 2)});
        } else {
            paragraph += PageString(line) + QLatin1Char(' ');
        }
    }
    flush(false);
    return block;
}

int longestLine(const base::Lines& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

}  // namespace

int PaintResultText(QPagedPaintDevice& device, const base::Lines& lines, const std::string& windowTitle) {
    const qreal width = device.width();
    const qreal fixedPoints = FittedFixedPoints(device, width, longestLine(lines));
    const Fonts fonts{FixedFont(fixedPoints), FixedFont(fixedPoints, true), SansFont(10), SansFont(10, true)};
    std::vector<Block> blocks;
    blocks.push_back({{{TitleRow(device, PageString(windowTitle), width)}}, true});
    for (const base::Lines& block : resultBlocks(lines)) {
        // The explanation is the one closed block without a header; the lines after the last
        // block stay as they are.
        const bool explanation =
            !document::IsExportHeaderLine(block.front()) && block.back() == document::BlockSeparator;
        blocks.push_back(explanation ? explanationBlock(device, block, fonts, width)
                                     : calculationBlock(device, block, fonts, width));
    }
    return PaintBlocks(device, blocks);
}

}  // namespace zelmora::pages
