// Opens an exported RTF document in LibreOffice, which has its own RTF reader, and checks
// that the text it reads is the result text: proof that the document is well formed beyond
// what comparing our own bytes can show.
#include "document/Export.h"
#include "document/ExportRtf.h"
#include "base/Cp1252.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "test_export_support.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::document {
namespace {

using support::ScratchFolder;

std::optional<std::filesystem::path> findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / program;
        std::error_code ec;
        if (!candidate.parent_path().empty() && std::filesystem::is_regular_file(candidate, ec)) return candidate;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return std::nullopt;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Converts the document to plain text (UTF-8) with a profile of its own, so that runs in
// parallel do not share LibreOffice's user folder; gives up after three minutes.
base::Lines convertToText(const std::filesystem::path& soffice, const ScratchFolder& folder, const std::string& rtf) {
    const std::string command = "timeout 180 '" + soffice.string() + "' -env:UserInstallation=file://" +
                                folder.PathOf("profile") + " --headless --convert-to txt:Text --outdir '" +
                                folder.PathOf("out") + "' '" + rtf + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string text = support::BytesOf(folder.PathOf("out/result.txt"));
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return base::SplitLines(text);
}

TEST(RtfInWordProcessor, LibreOfficeReadsEveryResultLine) {
    const auto soffice = findOnPath("soffice");
    if (!soffice) GTEST_SKIP() << "soffice is not installed";
    ScratchFolder folder;
    std::string text = test::threeBlockResult();
    text += std::string("Braces {kept} and a back\\slash, ") + base::EmDash + " \xE7\xE3o N" + base::Ordinal + "1\r\n";
    const base::Lines result = ExportLinesOf(text);
    const std::string rtf = folder.PathOf("result.rtf");
    ExportRtf(rtf, result, "Zelmora - Square Root");

    const base::Lines read = convertToText(*soffice, folder, rtf);
    ASSERT_EQ(read.size(), result.size() + 1) << "the title row, then one paragraph per result line";
    EXPECT_EQ(trimmed(read[0]), "Zelmora - Square Root");
    for (std::size_t i = 0; i < result.size(); ++i)
        EXPECT_EQ(trimmed(read[i + 1]), trimmed(base::Utf8FromCp1252(result[i]))) << "result line " << i;
}

}  // namespace
}  // namespace zelmora::document
