#include "cli/ExactDocumentCommand.h"

#include <ostream>
#include <string>

#include "cli/Commands.h"
#include "cli/ExerciseCommand.h"
#include "cli/PictureOption.h"
#include "cli/PrintedText.h"
#include "document/CalculationBlock.h"
#include "engine/ExactWorksheet.h"
#include "i18n/Catalogue.h"

namespace zelmora::cli {

bool PrintsExactDocumentAsItGoes(const Options& options) {
    return options.rootPlaces && !options.openPath && !options.savePath && !options.htmlPath && !options.rtfPath &&
           !options.pdfPath && !options.explanation && !PicturesAsked(options) && !AsksForSheet(options.exercises);
}

// Each block as CalculationBlockText writes it: its header and an empty line, the worksheet,
// an empty line (two after a worksheet that ends with a line break) and the separator.
void PrintExactDocument(const Options& options, std::ostream& out) {
    PrintedTextWriter writer(out, options);
    const engine::WorksheetOptions worksheetOptions = WorksheetOptionsOf(options);
    const std::string& title = i18n::CatalogueInForce().Txt_Extraction;
    int number = 0;
    for (const std::string& radicand : options.radicands) {
        writer.Write(document::BlockHeaderPattern(std::to_string(++number)) + ' ' + title + "\r\n\r\n");
        engine::WriteExactWorksheet(ProgramText(radicand, options.encoding), *options.rootPlaces, worksheetOptions,
                                    [&](std::string_view piece) {
                                        writer.Write(piece);
                                        return static_cast<bool>(out);
                                    });
        writer.Write("\r\n\r\n" + document::BlockSeparator + "\r\n");
        out.flush();
        if (!out) return;
    }
    writer.Write("\r\n");
}

}  // namespace zelmora::cli
