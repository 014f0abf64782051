// The pieces the printed documents are made of, measured for the device they are painted on:
// the fonts, lines of fixed-pitch or flowing text, rules, space and the title row
// with the maker's logo and the product title, as the HTML and RTF exports open.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

#include "pages/PageFlow.h"

namespace zelmora::pages {

// Pixels of the device for a length in points.
qreal Points(const QPaintDevice& device, qreal points);

QFont FixedFont(qreal points, bool bold = false);
QFont SansFont(qreal points, bool bold = false);

// The fixed-pitch size (at most largest points, at least smallest) at which a line of the given
// number of characters fits the width.
qreal FittedFixedPoints(const QPaintDevice& device, qreal width, int characters, qreal largest = 10,
                        qreal smallest = 5);

qreal LineHeight(const QPaintDevice& device, const QFont& font);

// One line of text; an empty text gives an empty line of the font's height.
Piece TextLine(const QPaintDevice& device, const QFont& font, const QString& text);
Piece CentredLine(const QPaintDevice& device, const QFont& font, const QString& text, qreal width);
Piece Space(qreal height);
Piece Rule(const QPaintDevice& device, qreal width);

// Wrapped to the width at blanks; one piece per line, so the text flows over pages.
std::vector<Piece> Paragraph(const QPaintDevice& device, const QFont& font, const QString& text, qreal width);

QImage MakerLogoImage();
Piece TitleRow(const QPaintDevice& device, const QString& title, qreal width);

}  // namespace zelmora::pages
