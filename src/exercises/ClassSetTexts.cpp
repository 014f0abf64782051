/*
 * Supplies the wording around a class set in three languages: the labels of the form and marking
 * table, and the messages for a refused list or too few different sets. Each function makes an
 * InLanguage chooser for the language asked for and passes it the variants of each text. The
 * variants go in the order English, Spanish, Portuguese; swapping two would still compile and show
 * the wrong language.
 */
#include "exercises/ClassSetTexts.h"

namespace zelmora::exercises {

ClassSetTexts ClassSetTextsOf(i18n::Language language) {
    const i18n::InLanguage t(language);
    ClassSetTexts texts;
    texts.MarkingHeading = t("Marking table", "Tabla de corrección", "Tabela de correção");
    texts.Pupil = t("Pupil", "Alumno", "Aluno");
    texts.Exercise = t("Exercise", "Ejercicio", "Exercício");
    texts.Root = t("Root", "Raíz", "Raiz");
    texts.Remainder = t("Remainder", "Resto", "Resto");
    texts.Label_ListaTurma = t("Class list (one sheet a pupil):", "Lista de la clase (una hoja por alumno):",
                               "Lista da turma (uma folha por aluno):");
    // Adjacent literals join into one argument, so only the commas separate the languages. A comma
    // lost between two variants would merge them, and a piece without its closing blank would run
    // two words together.
    texts.Tip_ListaTurma =
        t("One name a line. Each pupil gets exercises of their own, of the same difficulty, with the name on "
          "the sheet; the key holds a marking table and every pupil's key. The same list and seed give the same "
          "sheets again.",
          "Un nombre por línea. Cada alumno recibe ejercicios propios, de la misma dificultad, con su nombre en "
          "la hoja; el solucionario lleva una tabla de corrección y el de cada alumno. La misma lista y semilla "
          "dan de nuevo las mismas hojas.",
          "Um nome por linha. Cada aluno recebe exercícios próprios, da mesma dificuldade, com o nome na folha; "
          "o gabarito traz uma tabela de correção e o de cada aluno. A mesma lista e semente dão de novo as "
          "mesmas folhas.");
    texts.Button_GravarTurma =
        t("Save class set as PDF...", "Guardar hojas de la clase en PDF...", "Salvar folhas da turma em PDF...");
    return texts;
}

// The switch names each ClassListProblem without a default, which lets a compiler warn when a new
// one is added; the return after it covers a value outside the enumeration.
std::string ClassListMessage(const ClassList& list, i18n::Language language) {
    const i18n::InLanguage t(language);
    switch (list.problem) {
        case ClassListProblem::None: return {};
        case ClassListProblem::Empty:
            return t("The class list holds no name.", "La lista de la clase no tiene ningún nombre.",
                     "A lista da turma não tem nenhum nome.");
        case ClassListProblem::TooMany:
            // The limit is written out in each variant, so a change to MaxPupils has to be made
            // here too. The same goes for MaxNameLength in the message for a long name.
            return t("A class set takes at most 60 pupils.", "Unas hojas de clase admiten como mucho 60 alumnos.",
                     "As folhas de uma turma comportam no máximo 60 alunos.");
        case ClassListProblem::NameTooLong:
            // culprit is filled only for this problem. The name is quoted as typed, without its
            // outer blanks, and each variant starts with the blank that separates it from the
            // quote.
            return "\"" + list.culprit + "\"" +
                   t(" is too long for a name: at most 60 characters.",
                     " es demasiado largo para un nombre: como mucho 60 caracteres.",
                     " é longo demais para um nome: no máximo 60 caracteres.");
    }
    return {};
}

std::string TooFewSetsMessage(std::size_t pupils, i18n::Language language) {
    const i18n::InLanguage t(language);
    // The sentence is cut in two around the number, which works because it falls at the same point
    // in all three languages. The first half ends with a blank and the second begins with one.
    return t("These choices cannot give each of the ", "Estas opciones no pueden dar a cada uno de los ",
             "Estas opções não podem dar a cada um dos ") +
           std::to_string(pupils) +
           t(" pupils exercises of their own: ask for more exercises or more digit pairs.",
             " alumnos ejercicios propios: pide más ejercicios o más pares de cifras.",
             " alunos exercícios próprios: peça mais exercícios ou mais pares de algarismos.");
}

}  // namespace zelmora::exercises
