#include "pages/ResultPages.h"

#include <QFontMetricsF>

#include <algorithm>

#include "document/CalculationBlock.h"
#include "document/Export.h"
#include "engine/GridDrawing.h"
#include "pages/GridPieces.h"
#include "pages/PageParts.h"
#include "pages/PageText.h"
#include "pages/PrintLimitTexts.h"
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

// Below these the printed digits cannot be read: the smallest fixed-pitch size the text is set
// in, and the smallest square of a drawn grid.
constexpr qreal SmallestReadablePoints = 5;
constexpr qreal SmallestCellPoints = 4.5;
constexpr qreal FittingSlack = 1.01;

// A worksheet's columns stand on either side of its bar; other lines are sentences.
bool isLayoutLine(const std::string& line) { return line.find('|') != std::string::npos; }

// What a calculation's lines print as: its lines and grids as far as the paper can show them
// readably; a sentence wider than the page wraps, and worksheet columns or a grid too wide
// for it give way to one note saying so.
class CalculationUnits {
public:
    CalculationUnits(const QPaintDevice& device, const Fonts& fonts, qreal width)
        : device_(device), fonts_(fonts), width_(width) {}

    void addText(const base::Lines& lines) {
        for (const base::Lines& group : StepGroups(lines)) {
            Unit unit;
            for (const std::string& line : group) addLine(unit, line);
            if (!unit.empty()) units_.push_back(std::move(unit));
        }
    }

    void addGrid(const engine::GridDrawing& grid) {
        if (GridCellSide(device_, grid, fonts_.fixed, width_) < Points(device_, SmallestCellPoints)) {
            Unit note;
            noteTooWide(note, grid.columns, static_cast<int>(width_ / Points(device_, SmallestCellPoints)));
            if (!note.empty()) units_.push_back(std::move(note));
            return;
        }
        for (Unit& unit : DrawnGridUnits(device_, grid, fonts_.fixed, width_)) units_.push_back(std::move(unit));
    }

    std::vector<Unit> take() { return std::move(units_); }

private:
    void addLine(Unit& unit, const std::string& line) {
        const QFont& font = document::IsExportHeaderLine(line) ? fonts_.fixedBold : fonts_.fixed;
        const QString text = PageString(line);
        // The font is fitted to the longest line, which must not wrap for a rounding.
        if (QFontMetricsF(font, &device_).horizontalAdvance(text) <= width_ * FittingSlack) {
            unit.push_back(TextLine(device_, font, text));
        } else if (isLayoutLine(line)) {
            const QFontMetricsF smallest(FixedFont(SmallestReadablePoints), &device_);
            noteTooWide(unit, static_cast<int>(line.size()),
                        static_cast<int>(width_ / smallest.horizontalAdvance(QLatin1Char('0'))));
        } else {
            for (Piece& piece : Paragraph(device_, font, text, width_)) unit.push_back(std::move(piece));
        }
    }

    void noteTooWide(Unit& unit, int columns, int most) {
        if (noted_) return;
        noted_ = true;
        for (Piece& piece : Paragraph(device_, fonts_.text, PageString(TooWideToPrint(columns, most)), width_))
            unit.push_back(std::move(piece));
    }

    const QPaintDevice& device_;
    const Fonts& fonts_;
    qreal width_;
    bool noted_ = false;
    std::vector<Unit> units_;
};

// A box or division grid among the lines is drawn on squared paper; the rest stays text.
Block calculationBlock(const QPaintDevice& device, const base::Lines& lines, const Fonts& fonts, qreal width) {
    CalculationUnits units(device, fonts, width);
    const engine::LinesAndGrids split = engine::SplitAtDrawnGrids(lines);
    for (std::size_t i = 0; i < split.grids.size(); ++i) {
        units.addText(split.texts[i]);
        units.addGrid(split.grids[i]);
    }
    units.addText(split.texts.back());
    Block block;
    block.units = units.take();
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
