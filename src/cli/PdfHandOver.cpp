// The PDF side of the tool as zelmora-sqrt-cli has it: no Qt, only the hand-over to the sibling.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "cli/CommandLine.h"
#include "cli/PdfCommand.h"

namespace zelmora::cli {
namespace {

constexpr const char* SiblingName = "zelmora-sqrt-cli-pdf";

[[noreturn]] void notHandedOver() {
    throw std::logic_error("a PDF command reached the tool without Qt");
}

}  // namespace

std::string HandOverPdfCommand(const Options& options, char** argv) {
    if (!options.pdfPath && !options.exercises.count && !options.picture.pngPath) return {};
    std::error_code ignored;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
    const std::string sibling = (self.parent_path() / SiblingName).string();
    ::execv(sibling.c_str(), argv);
    return sibling + ": " + std::strerror(errno);
}

void WriteResultPdf(const std::string&, const base::Lines&, const std::string&) { notHandedOver(); }

void WriteExercisePdfs(const std::string&, const std::string&, const exercises::ExerciseSheet&, const i18n::PrintTexts&) {
    notHandedOver();
}

}  // namespace zelmora::cli
