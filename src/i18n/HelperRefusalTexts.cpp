/*
 * Explains to the user why the helper that makes PDF and PNG files was not started.
 * HelperRefusalWordingOf builds three pieces, between which the caller puts the helper's path and,
 * for a folder refusal, the folder's path. reasonOf and afterFolderOf each write one side of the
 * folder's name, so their folder cases have to be changed together.
 */
#include "i18n/HelperRefusalTexts.h"

namespace zelmora::i18n {
namespace {

using base::CodeRefusal;

std::string reasonOf(CodeRefusal refusal, const InLanguage& t) {
    switch (refusal) {
        // None shares the wording of Missing, so even a call without a refusal yields a complete
        // sentence.
        case CodeRefusal::None:
        case CodeRefusal::Missing:
            return t("it is missing or cannot be opened.", "no existe o no se puede abrir.",
                     "ele não existe ou não pode ser aberto.");
        case CodeRefusal::Link:
            return t("a link stands at its name, and only the file itself is started.",
                     "en su nombre hay un enlace, y solo se inicia el archivo mismo.",
                     "no seu nome há um link, e só o próprio arquivo é iniciado.");
        case CodeRefusal::NotAFile:
            return t("it is not a regular file.", "no es un archivo normal.", "não é um arquivo comum.");
        case CodeRefusal::FileOfAnotherUser:
            return t("it belongs to another user, who could have put any program there.",
                     "pertenece a otro usuario, que podría haber puesto allí cualquier programa.",
                     "pertence a outro usuário, que poderia ter colocado ali qualquer programa.");
        case CodeRefusal::FileOthersMayWrite:
            return t("users other than its owner may change it.",
                     "otros usuarios además de su propietario pueden modificarlo.",
                     "outros usuários além do proprietário podem modificá-lo.");
        // Both folder cases stop right after an opening quote. The caller adds the folder's path
        // there, and afterFolderOf supplies the closing quote and the rest of the sentence.
        case CodeRefusal::FolderOfAnotherUser: return t("the folder \"", "la carpeta \"", "a pasta \"");
        case CodeRefusal::FolderOthersMayWrite:
            return t("users other than its owner may write in the folder \"",
                     "otros usuarios además de su propietario pueden escribir en la carpeta \"",
                     "outros usuários além do proprietário podem gravar na pasta \"");
    }
    return {};
}

// Empty for the refusals about the helper itself, whose sentence reasonOf has already finished.
std::string afterFolderOf(CodeRefusal refusal, const InLanguage& t) {
    if (refusal == CodeRefusal::FolderOfAnotherUser)
        return t("\" on its path belongs to another user.", "\" de su ruta pertenece a otro usuario.",
                 "\" do seu caminho pertence a outro usuário.");
    if (refusal == CodeRefusal::FolderOthersMayWrite)
        return t("\" on its path, so anyone could have put a program there.",
                 "\" de su ruta, así que cualquiera podría haber puesto allí un programa.",
                 "\" do seu caminho, então qualquer um poderia ter colocado ali um programa.");
    return {};
}

}  // namespace

// For NotAFile in English the pieces give: Cannot start "helper", which makes PDF and PNG files:
// it is not a regular file. For FolderOfAnotherUser the second piece ends in: the folder ", and
// the third goes on: " on its path belongs to another user.
HelperRefusalWording HelperRefusalWordingOf(CodeRefusal refusal, Language language) {
    const InLanguage t(language);
    return {t("Cannot start \"", "No se puede iniciar \"", "Não é possível iniciar \""),
            t("\", which makes PDF and PNG files: ", "\", que crea los archivos PDF y PNG: ",
              "\", que cria os arquivos PDF e PNG: ") +
                reasonOf(refusal, t),
            afterFolderOf(refusal, t)};
}

}  // namespace zelmora::i18n
