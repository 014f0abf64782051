// The PDF side of the tool as zelmora-sqrt-cli has it: no Qt, only the hand-over to the sibling.
#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "base/Cp1252.h"
#include "base/TrustedCode.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/PdfCommand.h"
#include "i18n/HelperRefusalTexts.h"

namespace zelmora::cli {
namespace {

constexpr const char* SiblingName = "zelmora-sqrt-cli-pdf";

// The real path of this program: /proc tells it, and where there is no /proc (a container, a
// chroot) the path the program was started by, when that path was absolute. A relative one
// would be read against a working folder that may hold anything.
std::optional<std::filesystem::path> ownExecutable() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self;
    const char* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    if (started == nullptr || started[0] != '/') return std::nullopt;
    char* real = realpath(started, nullptr);
    if (real == nullptr) return std::nullopt;
    std::filesystem::path path(real);
    std::free(real);
    return path;
}

// The helper lies beside the tool in a build's runtime folder; installed, the tool is in bin
// and the helper in libexec/zelmora-sqrt beside it.
std::optional<std::filesystem::path> pdfHelperPath() {
    const std::optional<std::filesystem::path> self = ownExecutable();
    if (!self) return std::nullopt;
    std::error_code ignored;
    const std::filesystem::path installed = self->parent_path().parent_path() / "libexec/zelmora-sqrt" / SiblingName;
    if (self->parent_path().filename() == "bin" && std::filesystem::exists(installed, ignored)) return installed;
    return self->parent_path() / SiblingName;
}

std::string refusalText(const base::CodeFile& helper, const std::filesystem::path& path, const Options& options) {
    const i18n::Language language = i18n::LanguageFromCode(LanguageCodeOf(options)).value_or(i18n::Language::English);
    const i18n::HelperRefusalWording wording = i18n::HelperRefusalWordingOf(helper.Refusal(), language);
    const auto shown = [&options](const std::string& cp1252) {
        return options.encoding == Encoding::Utf8 ? base::Utf8FromCp1252(cp1252) : cp1252;
    };
    std::string text = shown(wording.Before) + path.string() + shown(wording.AfterHelper);
    if (!wording.AfterFolder.empty()) text += helper.RefusedFolder().string() + shown(wording.AfterFolder);
    return text;
}

[[noreturn]] void notHandedOver() { throw std::logic_error("a PDF command reached the tool without Qt"); }

}  // namespace

std::string HandOverPdfCommand(const Options& options, char** argv) {
    if (!options.pdfPath && !AsksForSheet(options.exercises) && !options.picture.pngPath) return {};
    const std::optional<std::filesystem::path> helper = pdfHelperPath();
    if (!helper) {
        return std::string("cannot tell the folder this program lies in, so ") + SiblingName +
               " is not started (start the tool by its full path, or mount /proc)";
    }
    // A helper another user could have put there would run with this user's rights.
    const base::CodeFile checked(*helper, geteuid());
    if (!checked.Trusted()) return refusalText(checked, *helper, options);
    return helper->string() + ": " + std::strerror(checked.Run(argv));
}

void WriteResultPdf(const std::string&, const base::Lines&, const std::string&, base::Paper) { notHandedOver(); }

void WriteExercisePdfs(const std::string&, const std::string&, const exercises::ExerciseSheet&, const i18n::PrintTexts&,
                       base::Paper) {
    notHandedOver();
}

void WriteClassSetPdfs(const std::string&, const std::string&, const std::vector<exercises::ExerciseSheet>&,
                       const std::vector<exercises::MarkingRow>&, const i18n::PrintTexts&, base::Paper) {
    notHandedOver();
}

}  // namespace zelmora::cli
