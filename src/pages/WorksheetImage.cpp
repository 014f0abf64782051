/*
 * Renders worksheet lines into a QImage and encodes an image as a titled PNG. Marks laid out by
 * pictures::MarksOf, at a scale first fitted to the bitmap limits, are painted in the order
 * background, squared paper, grid strokes, dots, text, so that later marks cover earlier ones. The
 * font is adjusted to the layout's cell width; the layout never follows the font.
 */
#include "pages/WorksheetImage.h"

#include <algorithm>

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "base/FileError.h"
#include "pages/PageText.h"
#include "pictures/PictureMarks.h"

namespace zelmora::pages {
namespace {

// The theme colours leave the alpha byte zero. fromRgb ignores that byte and gives an opaque
// colour; fromRgba would give an invisible one.
QColor colourOf(unsigned rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// A fixed-pitch font whose advance is stretched or narrowed to the grid's cell, so that the
// columns stand where the SVG puts them whatever font the system gives.
QFont gridFont(const pictures::PictureGeometry& g) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(std::max(1, static_cast<int>(g.fontSize + 0.5)));
    font.setKerning(false);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    // Measured before the spacing is set, because the metrics include it. At font size 14.4 the
    // font has 14 pixels and a cell is 8.64 wide, so an advance of 8.4 gets 0.24 added after each
    // character.
    font.setLetterSpacing(QFont::AbsoluteSpacing, g.charWidth - advance);
    return font;
}

// The format alone does not decide: WorksheetImage returns one with an alpha channel even for a
// filled background, so the pixels are scanned row by row until one is not fully opaque.
bool opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (!std::all_of(row, row + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

// The squared paper, the grid's strokes over it, then its points.
void drawStrokes(QPainter& painter, const pictures::PictureMarks& marks, const pictures::PictureColours& colours) {
    QPen stroke(colourOf(colours.text), marks.strokeWidth);
    stroke.setCapStyle(Qt::RoundCap);
    const QPen paper(colourOf(colours.paper), marks.paperWidth);
    // Two passes, because with several grids marks.lines holds one grid's paper after another's
    // strokes.
    for (const bool onPaper : {true, false}) {
        painter.setPen(onPaper ? paper : stroke);
        for (const pictures::PictureLine& line : marks.lines)
            if (line.paper == onPaper) painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(colours.text));
    for (const pictures::PictureDot& dot : marks.dots)
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

QImage WorksheetImage(const base::Lines& lines, const pictures::PictureOptions& options) {
    const double scale = pictures::FittedScale(lines, options.scale, MaxImageSide, MaxImagePixels);
    const pictures::PictureMarks marks = pictures::MarksOf(lines, scale);
    const pictures::PictureGeometry& g = marks.geometry;
    const pictures::PictureColours colours = pictures::ColoursOf(options.theme);
    QImage image(std::max(1, g.width), std::max(1, g.height), QImage::Format_ARGB32_Premultiplied);
    image.fill(options.transparent ? QColor(Qt::transparent) : colourOf(colours.background));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    drawStrokes(painter, marks, colours);
    const QFont lineFont = gridFont(g);
    QFont cellFont = lineFont;
    // A centred character is placed by its own advance; the spacing of the line font would count
    // as part of it and push the character off the centre of its cell.
    cellFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF cellMetrics(cellFont);
    painter.setPen(colourOf(colours.text));
    for (const pictures::PictureLabel& label : marks.labels) {
        const QString text = PageString(label.text);
        painter.setFont(label.centred ? cellFont : lineFont);
        const qreal left = label.centred ? label.x - cellMetrics.horizontalAdvance(text) / 2 : label.x;
        painter.drawText(QPointF(left, label.y), text);
    }
    painter.end();
    return image;
}

void WritePng(const std::string& path, const QImage& image, const std::string& title) {
    // Grayscale8 has no alpha, so an all-grey picture with transparent pixels must keep its
    // format.
    QImage written = opaque(image) && image.allGray() ? image.convertToFormat(QImage::Format_Grayscale8) : image;
    written.setText(QStringLiteral("Title"), PageString(title));
    // Encoding goes to memory first: a failure throws before the file at path is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!written.save(&buffer, "PNG")) throw base::FileError("Cannot draw the picture as PNG: " + path);
    base::WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zelmora::pages
