/*
 * Lists the files an export would write and asks base::FirstFileClash whether one of them is the
 * document.
 */
#include "document/ExportClash.h"

#include "base/SameFile.h"
#include "document/ExportHtml.h"

namespace zelmora::document {

bool ExportReplacesDocument(const std::string& exportPath, ExportKind kind, const std::string& documentPath) {
    if (documentPath.empty()) return false;
    std::vector<base::NamedFile> outputs{{"export", exportPath}};
    // A page at "root.html" also writes "root.bmp".
    if (kind == ExportKind::Html) outputs.push_back({"logo", HtmlLogoPath(exportPath)});
    return base::FirstFileClash(outputs, base::NamedFile{"document", documentPath}).has_value();
}

}  // namespace zelmora::document
