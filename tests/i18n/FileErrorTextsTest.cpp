/*
 * Pins the wording of file errors in English, Spanish and Portuguese, character for character. A
 * table row pairs a problem with its three expected texts, and one parameterised test words the
 * problem in each language, converts the cp1252 result to UTF-8 and compares. The same test builds
 * a base::FileError from the problem, so its what() and the English wording cannot drift apart. A
 * separate test provokes a real failed write, to see that the thrown error carries the parts of
 * the problem as well as a finished sentence. The two fixed messages that take no problem are
 * compared directly.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "i18n/FileErrorTexts.h"
#include "support/ScratchFolder.h"

namespace zelmora::i18n {
namespace {

using Kind = FileProblem::Kind;
using Reason = FileProblem::Reason;

// Rows are filled by position, and the three texts share a type, so two languages swapped in a row
// still compile and show only as failed comparisons. The bare pointers are fine because string
// literals live for the whole run.
struct WordingRow {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores; GoogleTest rejects blanks and punctuation there.
    const char* name;
    // Designated initializers must name the members in the order FileProblem declares them; a
    // member left out takes its default. The counts come in mixed types: misnumbered is a number
    // and numbered a text, so 326 and "25" give: calculation 326 is numbered "25".
    FileProblem problem;
    const char* english;  // UTF-8, the path written P
    const char* spanish;
    const char* portuguese;
};

// GoogleTest finds this operator because it stands in the same namespace as WordingRow. Without it
// a failing row would be reported as a dump of its bytes instead of by name.
std::ostream& operator<<(std::ostream& out, const WordingRow& row) { return out << row.name; }

// Needs no set-up of its own; it ties the suite name used by TEST_P and INSTANTIATE_TEST_SUITE_P
// to the type of the parameter.
class FileProblemWordings : public ::testing::TestWithParam<WordingRow> {};

// Runs once per row. The checks are EXPECT, not ASSERT, so a wrong text in one language does not
// hide a wrong text in the next.
TEST_P(FileProblemWordings, ExistInEveryLanguageAroundThePath) {
    // A reference is enough, as GoogleTest keeps the parameter alive for the whole test body.
    const FileProblem& problem = GetParam().problem;
    // The result is converted, not the expectation: the rows can then be written as readable
    // UTF-8, and a failure prints both sides in that encoding.
    EXPECT_EQ(base::Utf8FromCp1252(FileProblemText(problem, Language::English)), GetParam().english);
    EXPECT_EQ(base::Utf8FromCp1252(FileProblemText(problem, Language::Spanish)), GetParam().spanish);
    EXPECT_EQ(base::Utf8FromCp1252(FileProblemText(problem, Language::Portuguese)), GetParam().portuguese);
    // The error's own text is the English wording, as the command-line tool prints it.
    EXPECT_EQ(base::Utf8FromCp1252(base::FileError(problem).what()), GetParam().english);
}

// System reasons are worded one by one. For ENOSPC English keeps "No space left on device", while
// Spanish ends in "no queda espacio en el disco". EBUSY shows the fallback: all three languages
// repeat "Device or resource busy" as given. NoReader is different again, since its ENXIO text
// appears in no language. The rows spell out systemText themselves, so the result does not depend
// on how the C library words an error. Nothing walks the enumerations: a new Kind or Reason is
// tested only once it has a row here.
INSTANTIATE_TEST_SUITE_P(
    Problems, FileProblemWordings,
    ::testing::Values(
        WordingRow{"CannotRead",
                   {.kind = Kind::CannotRead, .path = "P"},
                   "Cannot read \"P\".",
                   "No se puede leer \"P\".",
                   "Não é possível ler \"P\"."},
        WordingRow{"Folder",
                   {.kind = Kind::CannotWrite, .path = "P", .reason = Reason::IsAFolder},
                   "Cannot write \"P\": it is a folder",
                   "No se puede escribir \"P\": es una carpeta",
                   "Não é possível gravar \"P\": é uma pasta"},
        WordingRow{"NoName",
                   {.kind = Kind::CannotWrite, .path = "P", .reason = Reason::NoFileName},
                   "Cannot write \"P\": no file name",
                   "No se puede escribir \"P\": falta el nombre del archivo",
                   "Não é possível gravar \"P\": falta o nome do arquivo"},
        WordingRow{"Permission",
                   {.kind = Kind::CannotWrite,
                    .path = "P",
                    .reason = Reason::System,
                    .systemError = EACCES,
                    .systemText = "Permission denied"},
                   "Cannot write \"P\": Permission denied",
                   "No se puede escribir \"P\": permiso denegado",
                   "Não é possível gravar \"P\": permissão negada"},
        WordingRow{"OtherSystemReasonKeepsTheSystemsText",
                   {.kind = Kind::CannotWrite,
                    .path = "P",
                    .reason = Reason::System,
                    .systemError = EBUSY,
                    .systemText = "Device or resource busy"},
                   "Cannot write \"P\": Device or resource busy",
                   "No se puede escribir \"P\": Device or resource busy",
                   "Não é possível gravar \"P\": Device or resource busy"},
        WordingRow{"FailedSync",
                   {.kind = Kind::CannotWrite,
                    .path = "P",
                    .reason = Reason::System,
                    .systemError = EIO,
                    .systemText = "Input/output error"},
                   "Cannot write \"P\": Input/output error",
                   "No se puede escribir \"P\": error de entrada/salida",
                   "Não é possível gravar \"P\": erro de entrada/saída"},
        WordingRow{"FileSizeLimit",
                   {.kind = Kind::CannotWrite,
                    .path = "P",
                    .reason = Reason::System,
                    .systemError = EFBIG,
                    .systemText = "File too large"},
                   "Cannot write \"P\": File too large",
                   "No se puede escribir \"P\": el archivo superaría el tamaño máximo permitido",
                   "Não é possível gravar \"P\": o arquivo excederia o tamanho máximo permitido"},
        WordingRow{"DiskFull",
                   {.kind = Kind::CannotWrite,
                    .path = "P",
                    .reason = Reason::System,
                    .systemError = ENOSPC,
                    .systemText = "No space left on device"},
                   "Cannot write \"P\": No space left on device",
                   "No se puede escribir \"P\": no queda espacio en el disco",
                   "Não é possível gravar \"P\": não há espaço no disco"},
        WordingRow{"PipeWithoutReader",
                   {.kind = Kind::CannotWrite,
                    .path = "P",
                    .reason = Reason::NoReader,
                    .systemError = ENXIO,
                    .systemText = "No such device or address"},
                   "Cannot write \"P\": it is a pipe that no program is reading",
                   "No se puede escribir \"P\": es una tubería que ningún programa está leyendo",
                   "Não é possível gravar \"P\": é um pipe que nenhum programa está lendo"},
        WordingRow{
            "WrittenButNotClosed",
            {.kind = Kind::WrittenButNotClosed, .path = "P", .systemError = EIO, .systemText = "Input/output error"},
            "\"P\" has been written, but the system reported an error on closing it: Input/output error. "
            "Check that the file holds what it should.",
            "\"P\" se ha escrito, pero el sistema informó de un error al cerrarlo: error de entrada/salida. "
            "Compruebe que el archivo contiene lo que debe.",
            "\"P\" foi gravado, mas o sistema informou um erro ao fechá-lo: erro de entrada/saída. Verifique "
            "se o arquivo contém o que deveria."},
        WordingRow{"Empty",
                   {.kind = Kind::EmptyDocument, .path = "P", .documentTitle = "Zelmora - Square Root"},
                   "\"P\" is not a Zelmora - Square Root document: the file is empty.",
                   "\"P\" no es un documento de Zelmora - Square Root: el archivo está vacío.",
                   "\"P\" não é um documento do Zelmora - Square Root: o arquivo está vazio."},
        WordingRow{"Incomplete",
                   {.kind = Kind::IncompleteDocument,
                    .path = "P",
                    .documentTitle = "Zelmora - Square Root",
                    .announced = "3",
                    .held = 1},
                   "\"P\" is not a complete Zelmora - Square Root document: its first line announces 3 calculations, "
                   "but it holds 1.",
                   "\"P\" no es un documento completo de Zelmora - Square Root: su primera línea anuncia 3 cálculos, "
                   "pero contiene 1.",
                   "\"P\" não é um documento completo do Zelmora - Square Root: sua primeira linha anuncia 3 cálculos, "
                   "mas contém 1."},
        WordingRow{"NoTemporaryLeavesTheFileAsItWas",
                   {.kind = Kind::CannotWrite,
                    .path = "P",
                    .reason = Reason::NoTemporary,
                    .systemError = EACCES,
                    .systemText = "Permission denied"},
                   "Cannot write \"P\": no new file can be made in its folder to take its place safely (Permission "
                   "denied), so it is left as it was",
                   "No se puede escribir \"P\": no se puede crear un archivo nuevo en su carpeta para reemplazarlo con "
                   "seguridad (permiso denegado), así que queda como estaba",
                   "Não é possível gravar \"P\": não é possível criar um arquivo novo na pasta dele para substituí-lo "
                   "com segurança (permissão negada), por isso ele fica como estava"},
        WordingRow{"Misnumbered",
                   {.kind = Kind::MisnumberedDocument,
                    .path = "P",
                    .documentTitle = "Zelmora - Square Root",
                    .misnumbered = 326,
                    .numbered = "25"},
                   "\"P\" is not a complete Zelmora - Square Root document: its calculation 326 is numbered \"25\".",
                   "\"P\" no es un documento completo de Zelmora - Square Root: su cálculo 326 está numerado \"25\".",
                   "\"P\" não é um documento completo do Zelmora - Square Root: seu cálculo 326 está numerado \"25\"."},
        WordingRow{
            "Huge",
            {.kind = Kind::HugeDocument, .path = "P", .documentTitle = "Zelmora - Square Root", .limitMegabytes = 256},
            "\"P\" is not a Zelmora - Square Root document: it is larger than 256 MB, which no document "
            "reaches.",
            "\"P\" no es un documento de Zelmora - Square Root: es mayor que 256 MB, tamaño que ningún "
            "documento alcanza.",
            "\"P\" não é um documento do Zelmora - Square Root: é maior que 256 MB, tamanho que nenhum "
            "documento alcança."}),
    [](const auto& info) { return std::string(info.param.name); });

// The parts matter as much as the sentence: what() is already fixed in English, so another
// language can only be worded from the kind, reason and path that the error carries along.
TEST(FileErrorOfAWrite, KeepsTheProblemBesideTheEnglishText) {
    // A named object rather than a temporary, so that it outlives both the write and the checks in
    // the handler.
    const support::ScratchFolder scratch;
    // The scratch folder itself is the target of the write. It exists and is a folder, which
    // brings about IsAFolder without relying on file permissions, which an administrator's account
    // could bypass.
    const std::string folder = scratch.Path().string();
    try {
        base::WriteFileAtomically(folder, "x");
        // Reached only when nothing was thrown. Without this line a write that wrongly succeeded
        // would skip the handler, and the test would pass without a single check. An exception of
        // another type leaves the body, and GoogleTest reports that as a failure by itself.
        ADD_FAILURE() << "a folder was written over";
    } catch (const base::FileError& error) {
        // ASSERT, because the lines below dereference Problem(); an empty one has to end the test
        // here.
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->kind, Kind::CannotWrite);
        EXPECT_EQ(error.Problem()->reason, Reason::IsAFolder);
        // The path must come back exactly as the caller gave it, neither shortened nor normalised,
        // since it is what the wording shows to the user.
        EXPECT_EQ(error.Problem()->path, folder);
        // The same sentence as in the table's "Folder" row, here with a real path in place of P,
        // so the thrown error and the table agree on one wording.
        EXPECT_EQ(std::string(error.what()), "Cannot write \"" + folder + "\": it is a folder");
    }
}

// These texts are plain ASCII in all three languages, the same bytes in cp1252 and UTF-8, so they
// need no conversion before the comparison.
TEST(UnexpectedError, ExistsInEveryLanguage) {
    EXPECT_EQ(UnexpectedErrorText(Language::English), "Unexpected error.");
    EXPECT_EQ(UnexpectedErrorText(Language::Spanish), "Error inesperado.");
    EXPECT_EQ(UnexpectedErrorText(Language::Portuguese), "Erro inesperado.");
}

TEST(OutOfMemory, ExistsInEveryLanguage) {
    EXPECT_EQ(OutOfMemoryText(Language::English), "There is not enough memory to finish this command.");
    EXPECT_EQ(OutOfMemoryText(Language::Spanish), "No hay memoria suficiente para terminar esta orden.");
    // Compared without conversion, so the accented letters are written as cp1252 bytes: E3, E1 and
    // F3 for ã, á and ó. A hex escape runs on through every hex digit that follows; here o, a
    // blank and r end the escapes, so the literal needs no splitting.
    EXPECT_EQ(OutOfMemoryText(Language::Portuguese), "N\xE3o h\xE1 mem\xF3ria suficiente para terminar este comando.");
}

}  // namespace
}  // namespace zelmora::i18n
