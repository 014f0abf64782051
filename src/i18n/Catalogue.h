// The main window's texts in English, Spanish and Portuguese: the 30 captions of its menus,
// buttons and labels and the 23 named catalogue texts that messages, dialogs, exports, the
// brief explanation and the worksheet are built from. All texts are cp1252 bytes.
//
// One language is in force for the whole program; PTraduzir puts another into effect.
#pragma once

#include <string>
#include <string_view>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct Captions {
    // Main menu, in menu order, then the result editor's pop-up menu.
    std::string MM_Arquivo, MI_Novo, MI_Abrir, MI_Salvar, MI_SalvarComo;
    std::string MM_Calculo, MI_Explicacao, MI_Calculadora, MI_Calculo, MI_ConverterRTF, MI_ConverterHTML;
    std::string MM_Opcao, MI_Idioma, MI_Config;
    std::string MM_ajuda, MI_Topicos, MI_sobre;
    std::string MM_fechar;
    std::string MenuItem_Selecionar, MenuItem_Copiar, MenuItem_ConverterRTF, MenuItem_ConverterHTML;
    // Controls of the main window.
    std::string Label_Calculo, Button_Calculo_Ir, Button_Calculo_Novo, Label_Publicidade;
    std::string Label_Valor01, Button_Calcular, Button_Explicacao, Label_Resultado;
};

struct Catalogue {
    std::string Txt_Format, Txt_ConvertedOk, Txt_HtmlLanguage, Txt_InfoCaption, Txt_AskSaveBeforeNew;
    std::string Txt_CurrentCalculation, Txt_Extraction;
    // The brief explanation.
    std::string Txt_SquareRoot, Txt_Definition, Txt_DefinitionText, Txt_Example, Txt_ExampleText;
    std::string Txt_ExtractionSteps, Txt_ExtractionSample;
    // The worksheet of one calculation.
    std::string Txt_NegativeRadicand, Txt_DigitOfPosition, Txt_Integer, Txt_Decimal, Txt_Proof;
    std::string Txt_Result, Txt_ThereforeRoot, Txt_Is, Txt_ThereforeApproxRoot;
};

struct LanguageTexts {
    Captions captions;
    Catalogue texts;
};

// True for exactly "EN", "ES" and "PT".
bool IsLanguageCode(std::string_view code);

// The texts of one language; code must satisfy IsLanguageCode.
const LanguageTexts& TextsOf(std::string_view code);

// Puts a language into effect for the whole program. Any code other than "EN", "ES" or "PT"
// changes nothing and returns false. English is in force until the first successful call.
bool PTraduzir(std::string_view code);

const std::string& LanguageInForce();
// The same as a Language.
Language LanguageOfTextsInForce();
const Captions& CaptionsInForce();
const Catalogue& CatalogueInForce();

}  // namespace zelmora::i18n
