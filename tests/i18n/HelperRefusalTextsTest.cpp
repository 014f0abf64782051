// Why the tool does not start its PDF helper, worded around the helper's path (H) and, when a
// folder is to blame, the folder's (F), in every language.
#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "i18n/HelperRefusalTexts.h"

namespace zelmora::i18n {
namespace {

using base::CodeRefusal;

// As the three texts have one type, their order in a row is guarded by nothing but the
// comparisons: English, Spanish, Portuguese.
struct RefusalRow {
    const char* name;
    // The row does not say whether a folder is to blame. That shows in the wording the refusal
    // yields, and the expected texts contain a quoted F just where it should.
    CodeRefusal refusal;
    const char* english;  // UTF-8
    const char* spanish;
    const char* portuguese;
};

// Lets GoogleTest name the row in a failure report instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const RefusalRow& row) { return out << row.name; }

// Joins the pieces of a wording as one sentence. For FolderOfAnotherUser in English, Before gives:
// Cannot start ", then H, then AfterHelper up to the quote that opens the folder's name, then F,
// and AfterFolder closes with: " on its path belongs to another user. A quote or blank missing at
// a joint therefore fails the comparison.
std::string worded(CodeRefusal refusal, Language language) {
    const HelperRefusalWording wording = HelperRefusalWordingOf(refusal, language);
    std::string text = wording.Before + "H" + wording.AfterHelper;
    // An empty AfterFolder means that the sentence names no folder and ends with AfterHelper. The
    // sign is unambiguous, because a sentence with a folder has at least the closing quote after
    // it. A folder wording that lost this piece would also lose its F here, and the test would
    // fail.
    if (!wording.AfterFolder.empty()) text += "F" + wording.AfterFolder;
    // Converting once, after joining, is enough: H and F are ASCII and have the same byte in
    // cp1252 and UTF-8.
    return base::Utf8FromCp1252(text);
}

// Carries the row type only; the cases share no state, so they can run in any order or alone.
class HelperRefusalWordings : public ::testing::TestWithParam<RefusalRow> {};

// One run per refusal. A language that fails does not stop the other two from being checked.
TEST_P(HelperRefusalWordings, ExistInEveryLanguageAroundThePaths) {
    EXPECT_EQ(worded(GetParam().refusal, Language::English), GetParam().english);
    EXPECT_EQ(worded(GetParam().refusal, Language::Spanish), GetParam().spanish);
    EXPECT_EQ(worded(GetParam().refusal, Language::Portuguese), GetParam().portuguese);
}

// Two of the seven rows, FolderOfAnotherUser and FolderOthersMayWrite, have an F in their texts
// and so take the longer path through worded(); the other five end after AfterHelper. The list is
// written by hand, so a refusal added to CodeRefusal goes untested until it gets a row here.
INSTANTIATE_TEST_SUITE_P(
    Refusals, HelperRefusalWordings,
    ::testing::Values(
        RefusalRow{"Missing", CodeRefusal::Missing,
                   "Cannot start \"H\", which makes PDF and PNG files: it is missing or cannot be opened.",
                   "No se puede iniciar \"H\", que crea los archivos PDF y PNG: no existe o no se puede abrir.",
                   "Não é possível iniciar \"H\", que cria os arquivos PDF e PNG: ele não existe ou não pode ser "
                   "aberto."},
        RefusalRow{"Link", CodeRefusal::Link,
                   "Cannot start \"H\", which makes PDF and PNG files: a link stands at its name, and only the file "
                   "itself is started.",
                   "No se puede iniciar \"H\", que crea los archivos PDF y PNG: en su nombre hay un enlace, y solo se "
                   "inicia el archivo mismo.",
                   "Não é possível iniciar \"H\", que cria os arquivos PDF e PNG: no seu nome há um link, e só o "
                   "próprio arquivo é iniciado."},
        RefusalRow{"NotAFile", CodeRefusal::NotAFile,
                   "Cannot start \"H\", which makes PDF and PNG files: it is not a regular file.",
                   "No se puede iniciar \"H\", que crea los archivos PDF y PNG: no es un archivo normal.",
                   "Não é possível iniciar \"H\", que cria os arquivos PDF e PNG: não é um arquivo comum."},
        RefusalRow{"FileOfAnotherUser", CodeRefusal::FileOfAnotherUser,
                   "Cannot start \"H\", which makes PDF and PNG files: it belongs to another user, who could have put "
                   "any program there.",
                   "No se puede iniciar \"H\", que crea los archivos PDF y PNG: pertenece a otro usuario, que podría "
                   "haber puesto allí cualquier programa.",
                   "Não é possível iniciar \"H\", que cria os arquivos PDF e PNG: pertence a outro usuário, que "
                   "poderia ter colocado ali qualquer programa."},
        RefusalRow{"FileOthersMayWrite", CodeRefusal::FileOthersMayWrite,
                   "Cannot start \"H\", which makes PDF and PNG files: users other than its owner may change it.",
                   "No se puede iniciar \"H\", que crea los archivos PDF y PNG: otros usuarios además de su "
                   "propietario pueden modificarlo.",
                   "Não é possível iniciar \"H\", que cria os arquivos PDF e PNG: outros usuários além do proprietário "
                   "podem modificá-lo."},
        RefusalRow{"FolderOfAnotherUser", CodeRefusal::FolderOfAnotherUser,
                   "Cannot start \"H\", which makes PDF and PNG files: the folder \"F\" on its path belongs to another "
                   "user.",
                   "No se puede iniciar \"H\", que crea los archivos PDF y PNG: la carpeta \"F\" de su ruta pertenece "
                   "a otro usuario.",
                   "Não é possível iniciar \"H\", que cria os arquivos PDF e PNG: a pasta \"F\" do seu caminho "
                   "pertence a outro usuário."},
        RefusalRow{"FolderOthersMayWrite", CodeRefusal::FolderOthersMayWrite,
                   "Cannot start \"H\", which makes PDF and PNG files: users other than its owner may write in the "
                   "folder \"F\" on its path, so anyone could have put a program there.",
                   "No se puede iniciar \"H\", que crea los archivos PDF y PNG: otros usuarios además de su "
                   "propietario pueden escribir en la carpeta \"F\" de su ruta, así que cualquiera podría haber "
                   "puesto allí un programa.",
                   "Não é possível iniciar \"H\", que cria os arquivos PDF e PNG: outros usuários além do proprietário "
                   "podem gravar na pasta \"F\" do seu caminho, então qualquer um poderia ter colocado ali um "
                   "programa."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::i18n
