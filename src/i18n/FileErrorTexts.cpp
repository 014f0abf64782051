/*
 * Builds the messages a user reads when a file cannot be read, written or accepted as a document.
 * WordingOf hands English to base::EnglishWording; for Spanish and Portuguese it picks a sentence
 * by the problem's kind and, where that sentence gives a cause, takes it from reasonText or
 * systemText. FileProblemText then sets the path between the two halves. The two general messages
 * at the end depend on the language alone.
 */
#include "i18n/FileErrorTexts.h"

#include <cerrno>

#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

// Spanish or Portuguese; English is the wording of the error itself (base/FileError.h).
class Translated {
public:
    explicit Translated(Language language) : language_(language) {}
    // Anything but Portuguese gets the Spanish text, English included, so a caller must deal with
    // English before it builds a Translated, as WordingOf does.
    std::string operator()(std::string_view es, std::string_view pt) const {
        return base::Cp1252FromUtf8(language_ == Language::Portuguese ? pt : es);
    }

private:
    Language language_;
};

// The errors a user can act on get their own wording; any other keeps the system's text.
std::string systemText(const FileProblem& problem, const Translated& t) {
    // The system's error number picks the text, and two numbers may share one: EACCES and EPERM
    // both read "permiso denegado" in Spanish.
    switch (problem.systemError) {
        case EACCES:
        case EPERM: return t("permiso denegado", "permissão negada");
        case ENOENT: return t("la carpeta no existe", "a pasta não existe");
        case ENOSPC: return t("no queda espacio en el disco", "não há espaço no disco");
        case EROFS: return t("el disco es de solo lectura", "o disco é somente leitura");
        case EFBIG:
            return t("el archivo superaría el tamaño máximo permitido",
                     "o arquivo excederia o tamanho máximo permitido");
        case EDQUOT: return t("se ha superado la cuota de disco", "a cota de disco foi excedida");
        case EIO: return t("error de entrada/salida", "erro de entrada/saída");
        // The stored text goes out as it stands, neither translated nor converted here, so a
        // Spanish sentence can end in another language.
        default: return problem.systemText;
    }
}

std::string reasonText(const FileProblem& problem, const Translated& t) {
    switch (problem.reason) {
        case FileProblem::Reason::NoFileName: return t("falta el nombre del archivo", "falta o nome do arquivo");
        case FileProblem::Reason::IsAFolder: return t("es una carpeta", "é uma pasta");
        // With no reason given the result is empty, and a CannotWrite message then stops after its
        // colon and space.
        case FileProblem::Reason::None: return {};
        case FileProblem::Reason::NoTemporary:
            return t("no se puede crear un archivo nuevo en su carpeta para reemplazarlo con seguridad (",
                     "não é possível criar um arquivo novo na pasta dele para substituí-lo com segurança (") +
                   systemText(problem, t) + t("), así que queda como estaba", "), por isso ele fica como estava");
        case FileProblem::Reason::NoReader:
            return t("es una tubería que ningún programa está leyendo", "é um pipe que nenhum programa está lendo");
        // Leaves the switch for systemText below, where the error number decides the wording.
        case FileProblem::Reason::System: break;
    }
    return systemText(problem, t);
}

}  // namespace

FileProblemWording WordingOf(const FileProblem& problem, Language language) {
    // This has to come before the Translated is built, since that class has no English and would
    // answer in Spanish.
    if (language == Language::English) return base::EnglishWording(problem);
    const Translated t(language);
    const std::string& title = problem.documentTitle;
    switch (problem.kind) {
        // A read failure names the file and gives no cause; the second half is just the closing
        // quote and the full stop.
        case FileProblem::Kind::CannotRead: return {t("No se puede leer \"", "Não é possível ler \""), "\"."};
        case FileProblem::Kind::CannotWrite:
            return {t("No se puede escribir \"", "Não é possível gravar \""), "\": " + reasonText(problem, t)};
        case FileProblem::Kind::EmptyDocument:
            return {"\"", t("\" no es un documento de ", "\" não é um documento do ") + title +
                              t(": el archivo está vacío.", ": o arquivo está vazio.")};
        // The announced count is joined as it was stored, while the held count is a number that
        // needs std::to_string. With "5" announced and 3 held, the Spanish text ends "anuncia 5
        // cálculos, pero contiene 3."
        case FileProblem::Kind::IncompleteDocument:
            return {"\"", t("\" no es un documento completo de ", "\" não é um documento completo do ") + title +
                              t(": su primera línea anuncia ", ": sua primeira linha anuncia ") + problem.announced +
                              t(" cálculos, pero contiene ", " cálculos, mas contém ") + std::to_string(problem.held) +
                              "."};
        // Two values meet here: the calculation's position and the number written on it. Position
        // 3 carrying "7" reads "su cálculo 3 está numerado "7"." in Spanish.
        case FileProblem::Kind::MisnumberedDocument:
            return {"\"", t("\" no es un documento completo de ", "\" não é um documento completo do ") + title +
                              t(": su cálculo ", ": seu cálculo ") + std::to_string(problem.misnumbered) +
                              t(" está numerado \"", " está numerado \"") + problem.numbered + "\"."};
        case FileProblem::Kind::HugeDocument:
            return {"\"",
                    t("\" no es un documento de ", "\" não é um documento do ") + title +
                        t(": es mayor que ", ": é maior que ") + std::to_string(problem.limitMegabytes) +
                        t(" MB, tamaño que ningún documento alcanza.", " MB, tamanho que nenhum documento alcança.")};
        // Calls systemText directly, so the problem's reason plays no part in this message, unlike
        // in CannotWrite.
        case FileProblem::Kind::WrittenButNotClosed:
            return {"\"", t("\" se ha escrito, pero el sistema informó de un error al cerrarlo: ",
                            "\" foi gravado, mas o sistema informou um erro ao fechá-lo: ") +
                              systemText(problem, t) +
                              t(". Compruebe que el archivo contiene lo que debe.",
                                ". Verifique se o arquivo contém o que deveria.")};
    }
    // Reached only by a kind that none of the cases names; both halves are empty, and
    // FileProblemText then returns the bare path.
    return {};
}

// The path's bytes are joined unconverted, so the result can hold two encodings at once. A caller
// that must convert the path for display should take the halves from WordingOf instead.
std::string FileProblemText(const FileProblem& problem, Language language) {
    const FileProblemWording wording = WordingOf(problem, language);
    return wording.Before + problem.path + wording.After;
}

// Has its English here too, so it goes through InLanguage, which takes all three wordings, and not
// through Translated.
std::string OutOfMemoryText(Language language) {
    return InLanguage(language)("There is not enough memory to finish this command.",
                                "No hay memoria suficiente para terminar esta orden.",
                                "Não há memória suficiente para terminar este comando.");
}

std::string UnexpectedErrorText(Language language) {
    return InLanguage(language)("Unexpected error.", "Error inesperado.", "Erro inesperado.");
}

}  // namespace zelmora::i18n
