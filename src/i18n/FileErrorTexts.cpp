#include "i18n/FileErrorTexts.h"

#include <cerrno>

namespace zelmora::i18n {
namespace {

// The reasons a user can act on get their own wording; any other keeps the system's text.
std::string reasonText(const FileProblem& problem, const InLanguage& t) {
    switch (problem.reason) {
        case FileProblem::Reason::NoFileName: return t("no file name", "falta el nombre del archivo", "falta o nome do arquivo");
        case FileProblem::Reason::IsAFolder: return t("it is a folder", "es una carpeta", "é uma pasta");
        case FileProblem::Reason::None: return {};
        case FileProblem::Reason::System: break;
    }
    switch (problem.systemError) {
        case EACCES:
        case EPERM: return t(problem.systemText, "permiso denegado", "permissão negada");
        case ENOENT: return t(problem.systemText, "la carpeta no existe", "a pasta não existe");
        case ENOSPC: return t(problem.systemText, "no queda espacio en el disco", "não há espaço no disco");
        case EROFS: return t(problem.systemText, "el disco es de solo lectura", "o disco é somente leitura");
        default: return problem.systemText;
    }
}

}  // namespace

FileProblemWording WordingOf(const FileProblem& problem, Language language) {
    const InLanguage t(language);
    const std::string title = problem.documentTitle;
    switch (problem.kind) {
        case FileProblem::Kind::CannotRead:
            return {t("Cannot read \"", "No se puede leer \"", "Não é possível ler \""), "\"."};
        case FileProblem::Kind::CannotWrite:
            return {t("Cannot write \"", "No se puede escribir \"", "Não é possível gravar \""),
                    "\": " + reasonText(problem, t)};
        case FileProblem::Kind::EmptyDocument:
            return {"\"", t("\" is not a ", "\" no es un documento de ", "\" não é um documento do ") + title +
                              t(" document: the file is empty.", ": el archivo está vacío.", ": o arquivo está vazio.")};
        case FileProblem::Kind::IncompleteDocument:
            return {"\"", t("\" is not a complete ", "\" no es un documento completo de ", "\" não é um documento completo do ") +
                              title + t(" document: its first line announces ", ": su primera línea anuncia ",
                                        ": sua primeira linha anuncia ") +
                              problem.announced + t(" calculations, but it holds ", " cálculos, pero contiene ",
                                                    " cálculos, mas contém ") +
                              std::to_string(problem.held) + "."};
    }
    return {};
}

std::string FileProblemText(const FileProblem& problem, Language language) {
    const FileProblemWording wording = WordingOf(problem, language);
    return wording.Before + problem.path + wording.After;
}

std::string UnexpectedErrorText(Language language) {
    return InLanguage(language)("Unexpected error.", "Error inesperado.", "Erro inesperado.");
}

}  // namespace zelmora::i18n
