/*
 * Builds the texts of the three languages once and keeps track of which language is in force. The
 * first request for any text fills a table with one LanguageTexts per language, and the table then
 * stays unchanged until the program ends. The state holds a language code and a pointer into that
 * table, so PTraduzir switches language by moving the pointer and copies no texts. The functions
 * at the end read that state, except IsLanguageCode and TextsOf, which depend on their argument
 * alone.
 */
#include "i18n/Catalogue.h"

#include <array>

#include "i18n/ExplanationTexts.h"
#include "i18n/Language.h"

namespace zelmora::i18n {
namespace {

// The three arguments of t stand in the order English, Spanish, Portuguese. Swapped arguments
// still compile, and a caption added to the struct but not set here stays an empty string without
// any error.
Captions captionsOf(Language language) {
    const InLanguage t(language);
    Captions c;
    // Main menu and the result editor's pop-up menu.
    c.MM_Arquivo = t("File", "Archivo", "Arquivo");
    c.MI_Novo = t("New", "Nuevo", "Novo");
    c.MI_Abrir = t("Open", "Abrir", "Abrir");
    c.MI_Salvar = t("Save", "Guardar", "Salvar");
    c.MI_SalvarComo = t("Save As", "Guardar como", "Salvar como");
    c.MM_Calculo = t("Calculation", "Cálculo", "Calculo");
    c.MI_Explicacao = t("Brief explanation", "Breve explicación", "Breve explicação");
    c.MI_Calculadora = t("Calculator", "Calculadora", "Calculadora");
    c.MI_Calculo = t("Calculate", "Calcular", "Calcular");
    c.MI_ConverterRTF = t("Convert to RTF (Word compatible)", "Convertir a RTF (Compatible con Word)", "Converter em RTF (Compatível com Word)");
    c.MI_ConverterHTML = t("Convert to HTML (Web format)", "Convertir a HTML (Formato Web)", "Converter em HTML (Formato Web)");
    c.MM_Opcao = t("Options", "Opciones", "Opções");
    c.MI_Idioma = t("Language Options", "Opciones de idioma", "Opções de Idioma");
    c.MI_Config = t("Settings", "Configuración", "Configurações");
    c.MM_ajuda = t("Help", "Ayuda", "Ajuda");
    c.MI_Topicos = t("Topics for Help", "Temas de Ayuda", "Tópicos de Ajuda");
    c.MI_sobre = t("About the Program", "Sobre el programa", "Sobre o Programa");
    c.MM_fechar = t("Close", "Cerrar", "Fechar");
    c.MenuItem_Selecionar = t("Select All", "Seleccionar todo", "Selecionar tudo");
    c.MenuItem_Copiar = t("Copy", "Copiar", "Copiar");
    c.MenuItem_ConverterRTF = t("Convert to RTF", "Convertir a formato RTF", "Converter em RTF");
    c.MenuItem_ConverterHTML = t("Convert to HTML", "Convertir a HTML", "Converter em HTML");
    // Controls of the main window.
    c.Label_Calculo = t("Nº. calculation:", "Nº. cálculo:", "Calculo Nº.:");
    c.Button_Calculo_Ir = t("Go to...", "Ir a...", "Ir para...");
    c.Button_Calculo_Novo = t("Add new", "Agregar nuevo", "Adicionar novo");
    c.Label_Publicidade = t("Advertising:", "Publicidad:", "Publicidade:");
    c.Label_Valor01 = t("Radicand:", "Radicando:", "Radicando:");
    c.Button_Calcular = t("Calculate", "Calcular", "Calcular");
    c.Button_Explicacao = t("Brief explanation", "Breve explicación", "Breve explicação");
    c.Label_Resultado = t("Results", "Resultados", "Resultados");
    return c;
}

// The phrases the worksheet writes; the blanks at their ends are part of them.
void setWorksheetPhrases(Catalogue& k, Language language) {
    const InLanguage t(language);
    k.Txt_NegativeRadicand = t("The radicand can not be negative.", "Lo radicando no puede ser negativo.", "O radicando não pode ser negativo.");
    k.Txt_DigitOfPosition = t("To get the digit of the position ", "Obtener el número de posición ", "Obtendo o algarismo da posição ");
    // This phrase has no blank of its own in front. The worked example supplies one between the
    // position number and the bracket, as in "position 1 (Integer)".
    k.Txt_Integer = t("(Integer)", "(Entero)", "(Inteiro)");
    k.Txt_Decimal = t("(Decimal)", "(Decimales)", "(Decimal)");
    k.Txt_Proof = t("Calculation evidential:", "Cálculo probatorio:", "Cálculo comprobatório:");
    k.Txt_Result = t("Result:", "Resultados:", "Resultado:");
    k.Txt_ThereforeRoot = t("Therefore, the square root of ", "Por lo tanto, la raíz cuadrada de ", "Portanto, a raiz quadrada de ");
    k.Txt_Is = t(" is ", " es ", " é ");
    k.Txt_ThereforeApproxRoot = t("Therefore, the approximate square root of ", "Por lo tanto, la aproximación de la raíz cuadrada de ", "Portanto, a raiz quadrada aproximada de ");
}

void setShortTexts(Catalogue& k, Language language) {
    const InLanguage t(language);
    k.Txt_Format = t("Format", "Formato", "Formato");
    k.Txt_ConvertedOk = t("Converted successfully.", "Convertidos con éxito.", "Convertido com sucesso.");
    // These are lower-case, unlike the codes "EN", "ES" and "PT" that LanguageFromCode accepts, so
    // the two cannot stand in for each other.
    k.Txt_HtmlLanguage = t("en", "es", "pt");
    k.Txt_InfoCaption = t("Information System", "Información del Sistema", "Informação de Sistema");
    k.Txt_AskSaveBeforeNew = t("Want to save the current file, before creating a new one?", "¿Desea guardar el archivo actual, antes de crear uno nuevo?", "Deseja salvar o arquivo atual, antes de criar um novo?");
    // The text ends with an open bracket; what follows it, the closing bracket included, is not
    // part of the catalogue.
    k.Txt_CurrentCalculation = t("Current calculation [", "Cálculo actual [", "Calculo atual [");
    k.Txt_Extraction = t("Extraction of square root", "Extracción de raíz cuadrada", "Extração da raiz quadrada");
    k.Txt_SquareRoot = t("Square Root", "Raíz Cuadrada", "Raiz Quadrada");
    k.Txt_Definition = t("Definition:", "Definición:", "Definição:");
    k.Txt_Example = t("Example:", "Ejemplo:", "Exemplo:");
}

// The worksheet phrases of k must be set before this runs, because the sample is put together from
// four of them.
void setExplanationTexts(Catalogue& k, Language language) {
    k.Txt_DefinitionText = DefinitionTextOf(language);
    k.Txt_ExampleText = ExampleTextOf(language);
    k.Txt_ExtractionSteps = ExtractionStepsOf(language);
    // Taking the phrases from k keeps the example in the same words as the worksheet: a phrase
    // changed in setWorksheetPhrases changes here too.
    k.Txt_ExtractionSample =
        ExtractionSampleWith(k.Txt_DigitOfPosition, k.Txt_Integer, k.Txt_Decimal, k.Txt_Proof);
}

LanguageTexts textsFor(Language language) {
    LanguageTexts texts;
    texts.captions = captionsOf(language);
    setShortTexts(texts.texts, language);
    setWorksheetPhrases(texts.texts, language);
    // This must come after setWorksheetPhrases. Called earlier, it would find the phrases still
    // empty and the sample would lose its wording. The other steps do not depend on each other.
    setExplanationTexts(texts.texts, language);
    return texts;
}

const LanguageTexts& tableOf(Language language) {
    // A local static is built at the first call, and the language rules let one thread build it
    // while others wait. All three languages are built together, so later switches cost nothing
    // and references to the texts stay valid.
    static const std::array<LanguageTexts, 3> tables = {
        textsFor(Language::English), textsFor(Language::Spanish), textsFor(Language::Portuguese)};
    // The enumerator's value is the index, so the tables must stand in the order of the values in
    // Language.
    return tables[static_cast<std::size_t>(language)];
}

// Both fields describe the same language and must change together. The defaults put English in
// force before any call of PTraduzir.
struct State {
    std::string code = "EN";
    const LanguageTexts* texts = &tableOf(Language::English);
};

State& state() {
    // The state is created on first use, so code that runs during static initialisation can ask
    // for texts too. Its creation calls tableOf, so the tables exist before it and are destroyed
    // after it.
    static State inForce;
    return inForce;
}

}  // namespace

bool IsLanguageCode(std::string_view code) { return LanguageFromCode(code).has_value(); }

const LanguageTexts& TextsOf(std::string_view code) {
    // An unknown code gets the English texts here, whereas PTraduzir refuses it.
    return tableOf(LanguageFromCode(code).value_or(Language::English));
}

bool PTraduzir(std::string_view code) {
    const auto language = LanguageFromCode(code);
    // Leaving before either field is written keeps the old language fully in force after a refused
    // code.
    if (!language) return false;
    state().code = std::string(CodeOf(*language));
    state().texts = &tableOf(*language);
    return true;
}

// The reference is to the state itself, so its content changes with the next successful PTraduzir.
// References from CaptionsInForce and CatalogueInForce behave differently: they stay with the
// language that was in force when they were taken, so they must be fetched again after a switch.
const std::string& LanguageInForce() { return state().code; }
// The language is worked out from the stored code instead of being kept in a third field that
// would have to be updated too.
Language LanguageOfTextsInForce() { return LanguageFromCode(state().code).value_or(Language::English); }
const Captions& CaptionsInForce() { return state().texts->captions; }
const Catalogue& CatalogueInForce() { return state().texts->texts; }

}  // namespace zelmora::i18n
