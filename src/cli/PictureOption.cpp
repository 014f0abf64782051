/*
 * Defines the picture options and judges them in two stages. DefinePictureOptions only stores what
 * was typed, with the calculation number and the scale still as text. PictureProblem checks them
 * afterwards, when the other options are known too, and can quote the typed text in its sentence.
 * It has to pass before the pictures are written, since the writing code converts both texts
 * without checking them again.
 */
#include "cli/PictureOption.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include "cli/Options.h"

namespace zelmora::cli {
namespace {

// Gives the scale only when the whole text is a number in range: "1.5" passes, while "1.5x" stops
// before its end and is refused.
std::optional<double> scaleOf(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Written as a negated range test so that "nan", which from_chars accepts, is refused too, as
    // every comparison with it is false. Both limits themselves pass.
    if (!(value >= pictures::MinPictureScale && value <= pictures::MaxPictureScale)) return std::nullopt;
    return value;
}

// Takes one to nine digits, at least one of them not zero: "007" passes, "000" does not. The
// writing code strips the leading zeros and relies on a digit being left.
bool isCalculationNumber(const std::string& text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos &&
           text.find_first_not_of('0') != std::string::npos;
}

}  // namespace

void DefinePictureOptions(CLI::App& app, PictureRequest& r) {
    app.add_option("--svg", r.svgPath, "write one calculation's worksheet as an SVG picture (text kept as text)")
        ->type_name("FILE");
    app.add_option("--png", r.pngPath, "write one calculation's worksheet as a PNG picture")->type_name("FILE");
    app.add_option("--calculation", r.calculation, "the calculation the pictures show (default: 1)")->type_name("N");
    app.add_option("--picture-scale", r.scale, "the pictures' size, 0.25 to 8 (default: 1, 16-pixel characters)")
        ->type_name("S");
    app.add_flag("--picture-dark", r.dark, "light text on a dark background in the pictures");
    app.add_flag("--picture-transparent", r.transparent, "no background behind the pictures' text");
}

bool PicturesAsked(const Options& options) { return options.picture.svgPath || options.picture.pngPath; }

std::string PictureProblem(const Options& options) {
    const PictureRequest& r = options.picture;
    const bool tuned = r.calculation || r.scale || r.dark || r.transparent;
    // Options that merely tune a picture are refused when no picture is asked for, instead of
    // being ignored.
    if (!PicturesAsked(options)) return tuned ? "--calculation and the --picture options need --svg or --png" : "";
    if (options.worksheet || options.practice || options.exercises.count)
        return "--svg and --png cannot be combined with --worksheet, --practice or --exercises";
    if (r.calculation && !isCalculationNumber(*r.calculation))
        return "--calculation takes a calculation number from 1, not \"" + *r.calculation + "\"";
    if (r.scale && !scaleOf(*r.scale)) return "--picture-scale takes a number from 0.25 to 8, not \"" + *r.scale + "\"";
    return {};
}

}  // namespace zelmora::cli
