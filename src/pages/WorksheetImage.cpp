#include "pages/WorksheetImage.h"

#include <algorithm>

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "base/FileError.h"
#include "pages/PageText.h"

namespace zelmora::pages {
namespace {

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
    font.setLetterSpacing(QFont::AbsoluteSpacing, g.charWidth - advance);
    return font;
}

bool opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (!std::all_of(row, row + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

}  // namespace

QImage WorksheetImage(const base::Lines& lines, const pictures::PictureOptions& options) {
    pictures::PictureOptions fitted = options;
    fitted.scale = pictures::FittedScale(lines, options.scale, MaxImageSide, MaxImagePixels);
    const pictures::PictureGeometry g = pictures::GeometryOf(lines, fitted.scale);
    const pictures::PictureColours colours = pictures::ColoursOf(options.theme);
    QImage image(std::max(1, g.width), std::max(1, g.height), QImage::Format_ARGB32_Premultiplied);
    image.fill(options.transparent ? QColor(Qt::transparent) : colourOf(colours.background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(gridFont(g));
    painter.setPen(colourOf(colours.text));
    for (int row = 0; row < g.rows; ++row) {
        painter.drawText(QPointF(g.margin, pictures::BaselineOf(g, row)),
                         PageString(lines[static_cast<std::size_t>(row)]));
    }
    painter.end();
    return image;
}

void WritePng(const std::string& path, const QImage& image, const std::string& title) {
    QImage written = opaque(image) && image.allGray() ? image.convertToFormat(QImage::Format_Grayscale8) : image;
    written.setText(QStringLiteral("Title"), PageString(title));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!written.save(&buffer, "PNG")) throw base::FileError("Cannot draw the picture as PNG: " + path);
    base::WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zelmora::pages
