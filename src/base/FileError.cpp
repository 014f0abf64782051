#include "base/FileError.h"

namespace zelmora::base {
namespace {

// The reasons a user can act on get their own wording; any other keeps the system's text.
std::string englishReason(const FileProblem& problem) {
    switch (problem.reason) {
        case FileProblem::Reason::NoFileName: return "no file name";
        case FileProblem::Reason::IsAFolder: return "it is a folder";
        case FileProblem::Reason::None: return {};
        case FileProblem::Reason::NoTemporary:
            return "no new file can be made in its folder to take its place safely (" + problem.systemText +
                   "), so it is left as it was";
        case FileProblem::Reason::NoReader: return "it is a pipe that no program is reading";
        case FileProblem::Reason::System: break;
    }
    return problem.systemText;
}

std::string wholeText(const FileProblem& problem) {
    const FileProblemWording wording = EnglishWording(problem);
    return wording.Before + problem.path + wording.After;
}

}  // namespace

// The base class is initialised before problem_, so wholeText reads the problem before std::move
// takes its strings.
FileError::FileError(FileProblem problem) : std::runtime_error(wholeText(problem)), problem_(std::move(problem)) {}

FileProblemWording EnglishWording(const FileProblem& problem) {
    const std::string& title = problem.documentTitle;
    switch (problem.kind) {
        case FileProblem::Kind::CannotRead: return {"Cannot read \"", "\"."};
        case FileProblem::Kind::CannotWrite: return {"Cannot write \"", "\": " + englishReason(problem)};
        case FileProblem::Kind::EmptyDocument: return {"\"", "\" is not a " + title + " document: the file is empty."};
        case FileProblem::Kind::IncompleteDocument:
            return {"\"", "\" is not a complete " + title + " document: its first line announces " + problem.announced +
                              " calculations, but it holds " + std::to_string(problem.held) + "."};
        case FileProblem::Kind::MisnumberedDocument:
            return {"\"", "\" is not a complete " + title + " document: its calculation " +
                              std::to_string(problem.misnumbered) + " is numbered \"" + problem.numbered + "\"."};
        case FileProblem::Kind::HugeDocument:
            return {"\"", "\" is not a " + title + " document: it is larger than " +
                              std::to_string(problem.limitMegabytes) + " MB, which no document reaches."};
        case FileProblem::Kind::WrittenButNotClosed:
            return {"\"", "\" has been written, but the system reported an error on closing it: " + problem.systemText +
                              ". Check that the file holds what it should."};
    }
    return {};
}

}  // namespace zelmora::base
