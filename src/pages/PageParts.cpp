/*
 * Measures text, rules and the logo for a given device and wraps them as pieces that can be
 * painted later. The functions compute sizes at once in device pixels, and the paint functions
 * they return hold copies of what they draw, so a piece outlives the arguments it was made from. A
 * piece must be painted on a device of the same resolution as the one it was measured for. Text
 * pieces set their own font but rely on the painter's pen for colour.
 */
#include "pages/PageParts.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cstring>

#include "pictures/Logo.h"

namespace zelmora::pages {
namespace {

// The logo is drawn at the size it has on a 96 dpi screen.
constexpr qreal LogoPointsWide = pictures::LogoWidth * 72.0 / 96.0;
constexpr qreal LogoPointsHigh = pictures::LogoHeight * 72.0 / 96.0;

QFont fontOf(const QStringList& families, QFont::StyleHint hint, qreal points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Without kerning a character's advance does not depend on its neighbours, which the fitting
    // by character count in FittedFixedPoints needs.
    font.setKerning(false);
    return font;
}

}  // namespace

qreal Points(const QPaintDevice& device, qreal points) {
    // A point is 1/72 inch: at 600 dpi, 12 points give 100 pixels.
    return points * device.logicalDpiY() / 72.0;
}

QFont FixedFont(qreal points, bool bold) {
    QFont font = fontOf({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("DejaVu Sans Mono")},
                        QFont::TypeWriter, points, bold);
    font.setFixedPitch(true);
    return font;
}

QFont SansFont(qreal points, bool bold) {
    return fontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                  QFont::SansSerif, points, bold);
}

// Scales the largest size by the ratio of the width to the line's width at that size. If 100
// characters take 6000 pixels at 10 points and the width is 4500, the result is 7.5. For 200
// characters the ratio gives 3.75, so the smallest size of 5 is returned and the line is still too
// wide; callers have to measure again.
qreal FittedFixedPoints(const QPaintDevice& device, qreal width, int characters, qreal largest, qreal smallest) {
    const qreal advance = QFontMetricsF(FixedFont(largest), &device).horizontalAdvance(QLatin1Char('0'));
    if (characters <= 0 || advance * characters <= width) return largest;
    return std::max(smallest, largest * width / (advance * characters));
}

qreal LineHeight(const QPaintDevice& device, const QFont& font) {
    return QFontMetricsF(font, &device).lineSpacing();
}

Piece TextLine(const QPaintDevice& device, const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &device);
    const qreal ascent = metrics.ascent();
    return {metrics.lineSpacing(), [font, text, ascent](QPainter& painter, qreal top) {
                painter.setFont(font);
                // drawText takes the baseline, so the ascent is added to put the top of the line
                // at top.
                painter.drawText(QPointF(0, top + ascent), text);
            }};
}

Piece CentredLine(const QPaintDevice& device, const QFont& font, const QString& text, qreal width) {
    const QFontMetricsF metrics(font, &device);
    const qreal ascent = metrics.ascent();
    // A text wider than the width starts at the left edge and runs out on the right only.
    const qreal left = std::max<qreal>(0, (width - metrics.horizontalAdvance(text)) / 2);
    return {metrics.lineSpacing(), [font, text, ascent, left](QPainter& painter, qreal top) {
                painter.setFont(font);
                painter.drawText(QPointF(left, top + ascent), text);
            }};
}

Piece Space(qreal height) {
    return {height, [](QPainter&, qreal) {}};
}

Piece Rule(const QPaintDevice& device, qreal width) {
    const qreal gap = Points(device, 4);
    const qreal pen = Points(device, 0.6);
    return {2 * gap, [width, gap, pen](QPainter& painter, qreal top) {
                painter.setPen(QPen(Qt::darkGray, pen));
                painter.drawLine(QPointF(0, top + gap), QPointF(width, top + gap));
                // Later text pieces set no pen, so they would come out grey without this.
                painter.setPen(QPen(Qt::black));
            }};
}

std::vector<Piece> Paragraph(const QPaintDevice& device, const QFont& font, const QString& text, qreal width) {
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(&device));
    QTextOption option;
    // A single word longer than the width is broken inside rather than left to overrun it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<Piece> pieces;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the line's
        // start and length are read.
        line.setLineWidth(width);
        pieces.push_back(TextLine(device, font, text.mid(line.textStart(), line.textLength()).trimmed()));
    }
    layout.endLayout();
    return pieces;
}

QImage MakerLogoImage() {
    const pictures::Picture& logo = pictures::ZelmoraLogo();
    QImage image(logo.width, logo.height, QImage::Format_RGB888);
    const auto rowBytes = static_cast<std::size_t>(logo.width) * sizeof(pictures::RgbPixel);
    // Copied row by row because QImage aligns each scan line to four bytes: a row of 85 pixels has
    // 255 bytes of colour but takes 256.
    for (int y = 0; y < logo.height; ++y) std::memcpy(image.scanLine(y), &logo.at(0, y), rowBytes);
    return image;
}

Piece TitleRow(const QPaintDevice& device, const QString& title, qreal width) {
    const QRectF logoArea(0, 0, Points(device, LogoPointsWide), Points(device, LogoPointsHigh));
    const QFont font = SansFont(16, true);
    const QFontMetricsF metrics(font, &device);
    const qreal gap = Points(device, 12);
    // Centres the span from ascent to descent on the logo: with a height of 60, an ascent of 40
    // and a descent of 10 the baseline is at 45, and the text reaches from 5 to 55.
    const qreal baseline = (logoArea.height() + metrics.ascent() - metrics.descent()) / 2;
    const QImage logo = MakerLogoImage();
    return {logoArea.height() + gap, [=](QPainter& painter, qreal top) {
                painter.drawImage(logoArea.translated(0, top), logo);
                painter.setFont(font);
                const QRectF titleArea(logoArea.width(), top, width - logoArea.width(), logoArea.height());
                const qreal left = titleArea.left() + (titleArea.width() - metrics.horizontalAdvance(title)) / 2;
                // A title too wide for the space beside the logo starts at the logo's right edge
                // instead of running over it.
                painter.drawText(QPointF(std::max(titleArea.left(), left), top + baseline), title);
            }};
}

}  // namespace zelmora::pages
