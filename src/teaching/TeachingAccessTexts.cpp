/*
 * Gives the teaching windows their accessible names and the question asked before leaving a
 * practice. Each function looks up the language when called, so a text already handed out does not
 * change with a later switch of language.
 */
#include "teaching/TeachingAccessTexts.h"

#include "i18n/Catalogue.h"
#include "i18n/Language.h"

namespace zelmora::teaching {
namespace {

// The object returned picks one of three texts by position: English, Spanish, Portuguese. A new
// text must keep that order, as nothing in the types would reveal a swap.
i18n::InLanguage inForce() { return i18n::InLanguage(i18n::LanguageOfTextsInForce()); }

}  // namespace

std::string StepRuleName() { return inForce()("Rule of the stage", "Regla de la etapa", "Regra da etapa"); }

std::string StepWorksheetName() {
    return inForce()("Worksheet so far", "Hoja de cálculo hasta aquí", "Folha de cálculo até aqui");
}

std::string StepHeadLineName() {
    return inForce()("Radicand and root so far", "Radicando y raíz hasta aquí", "Radicando e raiz até aqui");
}

std::string PracticeHistoryName() { return inForce()("Answers so far", "Respuestas hasta aquí", "Respostas até aqui"); }

std::string PracticeWorksheetName() {
    return inForce()("The whole worksheet", "La hoja de cálculo completa", "A folha de cálculo completa");
}

std::string PracticeFeedbackName() {
    return inForce()("Answer check", "Comprobación de la respuesta", "Verificação da resposta");
}

std::string LeavePracticeQuestion() {
    return inForce()("Leave the practice? The answers given so far will be lost.",
                     "¿Salir de la práctica? Se perderán las respuestas dadas hasta aquí.",
                     "Sair da prática? As respostas dadas até aqui serão perdidas.");
}

}  // namespace zelmora::teaching
