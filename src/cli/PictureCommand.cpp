// Writing the pictures the command line asks for; apart from the options, so that reading the
// command line needs nothing of the drawing.
#include <charconv>
#include <stdexcept>

#include "cli/PictureOption.h"
#include "cli/StandardStreams.h"
#include "document/BlockWorksheet.h"

namespace zelmora::cli {
namespace {

double scaleValue(const std::string& text) {
    double value = 1.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

pictures::PictureOptions pictureOptionsOf(const PictureRequest& r) {
    pictures::PictureOptions o;
    if (r.scale) o.scale = scaleValue(*r.scale);
    o.theme = r.dark ? pictures::PictureTheme::Dark : pictures::PictureTheme::Light;
    o.transparent = r.transparent;
    return o;
}

// "007" names calculation 7, as the window's list does.
std::string calculationNumber(const PictureRequest& r) {
    if (!r.calculation) return "1";
    return r.calculation->substr(r.calculation->find_first_not_of('0'));
}

}  // namespace

void WritePictures(const document::CalculationDocument& doc, const Options& options) {
    if (!PicturesAsked(options)) return;
    const PictureRequest& r = options.picture;
    const std::string number = calculationNumber(r);
    const std::optional<base::Lines> worksheet = document::BlockWorksheet(doc, number);
    if (!worksheet) throw std::runtime_error("the document has no calculation " + number);
    const pictures::PictureOptions pictureOptions = pictureOptionsOf(r);
    if (r.svgPath)
        base::WriteFileAtomically(OutputTarget(*r.svgPath), pictures::WorksheetSvg(*worksheet, pictureOptions));
    if (r.pngPath) WritePicturePng(OutputTarget(*r.pngPath), *worksheet, pictureOptions);
}

}  // namespace zelmora::cli
