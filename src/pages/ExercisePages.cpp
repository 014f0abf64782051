#include "pages/ExercisePages.h"

#include <QFontMetricsF>

#include <algorithm>

#include "document/CalculationDocument.h"
#include "pages/PageParts.h"
#include "pages/PageText.h"
#include "pages/WorksheetSteps.h"

namespace zelmora::pages {
namespace {

constexpr qreal WorkingLinePoints = 15;
// Ruled lines per step of the answer (the trial, the subtraction, the remainder), and two more
// for the root and the proof.
constexpr int WorkingLinesPerStep = 3;
constexpr int WorkingLinesBesides = 2;
constexpr qreal RadicandPoints = 13;

std::vector<Block> heading(const QPaintDevice& device, const exercises::ExerciseSheet& sheet,
                           const std::string& title, std::vector<QString> notes) {
    const qreal width = device.width();
    Unit unit{TitleRow(device, PageString(document::DocumentDialogTitle), width),
              TextLine(device, SansFont(14, true), PageString(title))};
    if (!sheet.title.empty()) unit.push_back(TextLine(device, SansFont(11), PageString(sheet.title)));
    for (const QString& note : notes) unit.push_back(TextLine(device, SansFont(10), note));
    unit.push_back(Rule(device, width));
    return {Block{{std::move(unit)}, true}};
}

QString rootPlacesNote(const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts) {
    return PageString(texts.RootPlacesLine) + QStringLiteral(" %1").arg(sheet.rootPlaces);
}

// "3.   √ 03.96.01,00.00": the number in bold, the radicand in the worksheet's fixed pitch.
Piece exerciseHeading(const QPaintDevice& device, const exercises::SheetEntry& entry, const QFont& radicandFont) {
    const QFont numberFont = SansFont(11, true);
    const QString number = QStringLiteral("%1.").arg(entry.number);
    const QString radicand = QStringLiteral("\u221A ") + PageString(entry.radicand);
    const QFontMetricsF metrics(radicandFont, &device);
    const qreal indent = Points(device, 28);
    const qreal ascent = metrics.ascent();
    return {metrics.lineSpacing() + Points(device, 4), [=](QPainter& painter, qreal top) {
                painter.setFont(numberFont);
                painter.drawText(QPointF(0, top + ascent), number);
                painter.setFont(radicandFont);
                painter.drawText(QPointF(indent, top + ascent), radicand);
            }};
}

int longestWorksheetLine(const exercises::ExerciseSheet& sheet) {
    std::size_t longest = 0;
    for (const exercises::SheetEntry& entry : sheet.entries)
        for (const std::string& line : entry.worksheet) longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

}  // namespace

int PaintStudentSheet(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts) {
    const qreal width = device.width();
    const QString nameLine = PageString(texts.NameLine) + QStringLiteral(" ") + QString(60, QLatin1Char('_'));
    std::vector<Block> blocks =
        heading(device, sheet, texts.SheetHeading, {nameLine, PageString(texts.Instruction), rootPlacesNote(sheet, texts)});
    const QFont radicandFont = FixedFont(RadicandPoints);
    const qreal spacing = Points(device, WorkingLinePoints);
    for (const exercises::SheetEntry& entry : sheet.entries) {
        Unit unit{exerciseHeading(device, entry, radicandFont)};
        const int steps = static_cast<int>(StepGroups(entry.worksheet).size());
        for (Piece& line : RuledLines(device, WorkingLinesPerStep * steps + WorkingLinesBesides, spacing, width))
            unit.push_back(std::move(line));
        unit.push_back(Space(Points(device, 14)));
        blocks.push_back({{std::move(unit)}, true});
    }
    return PaintBlocks(device, blocks);
}

int PaintAnswerKey(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts) {
    const qreal width = device.width();
    const QString seedNote = PageString(texts.SeedLine) + QStringLiteral(" %1").arg(sheet.seed);
    std::vector<Block> blocks = heading(device, sheet, texts.KeyHeading, {rootPlacesNote(sheet, texts), seedNote});
    const QFont fixed = FixedFont(FittedFixedPoints(device, width, longestWorksheetLine(sheet)));
    const QFont radicandFont = FixedFont(RadicandPoints);
    for (const exercises::SheetEntry& entry : sheet.entries) {
        Block block;
        for (const base::Lines& group : StepGroups(entry.worksheet)) {
            Unit unit;
            if (block.units.empty()) unit.push_back(exerciseHeading(device, entry, radicandFont));
            for (const std::string& line : group) unit.push_back(TextLine(device, fixed, PageString(line)));
            block.units.push_back(std::move(unit));
        }
        block.units.back().push_back(Space(Points(device, 14)));
        blocks.push_back(std::move(block));
    }
    return PaintBlocks(device, blocks);
}

}  // namespace zelmora::pages
