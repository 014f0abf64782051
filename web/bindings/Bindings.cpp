// The module the page loads: the GUI-free rooms behind a few JavaScript functions and classes.
// Every call takes the page's options object (WebOptions) and puts it into force first; texts
// go out as Unicode for showing and as cp1252 bytes where files or byte-exact checks need them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <variant>

#include "base/Cp1252.h"
#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "engine/GridDrawing.h"
#include "engine/NumberFormat.h"
#include "engine/RaizQuadrada.h"
#include "exercises/ExerciseGenerator.h"
#include "exercises/ExerciseSheet.h"
#include "exercises/SheetFrames.h"
#include "i18n/Catalogue.h"
#include "i18n/ExactDigitsTexts.h"
#include "i18n/LayoutTexts.h"
#include "i18n/PrintTexts.h"
#include "settings/SettingsDialogRules.h"
#include "settings/SettingsDialogTexts.h"
#include "teaching/PracticeSession.h"
#include "teaching/StepReveal.h"
#include "teaching/TeachingTexts.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebCalculations.h"
#include "web/bindings/WebOptions.h"
#include "web/bindings/WebTexts.h"

namespace zelmora::web {
namespace {

using emscripten::val;

// Settings are shared by the whole module: functions such as engine::PCFormatNum take no format
// argument and go by what was last put into force. So this must run before a text is parsed or
// formatted, or the call would use the settings of whichever call came before it. The copy it
// returns serves the few options that are handed on as arguments, such as trials, layout and
// exactRootPlaces.
WebOptions inForce(const val& options) {
    const WebOptions read = ReadWebOptions(options);
    PutInForce(read);
    return read;
}

// With exact digits every typed digit counts, so the text goes to the engine as typed.
std::string worksheetText(const std::string& typed, const WebOptions& options) {
    const std::string text = TypedText(typed);
    // The test is whether places are given at all, not how many, so exact digits with 0 places
    // still take this way. The other way turns the text into a number first, and a double keeps
    // only some fifteen to seventeen significant digits of a long radicand.
    if (options.exactRootPlaces)
        return engine::ExactWorksheet(text, *options.exactRootPlaces, WorksheetOptionsOf(options));
    return engine::RaizQuadrada(engine::PCFormatNum(text), WorksheetOptionsOf(options));
}

// The worksheet of a radicand typed in the number format, as the page shows it.
val worksheet(const std::string& typed, const val& options) {
    const WebOptions read = inForce(options);
    return ShownText(worksheetText(typed, read));
}

// The worksheet's own bytes, for checks against the desktop program's.
val worksheetBytes(const std::string& typed, const val& options) {
    // Goes through the same worksheetText as the shown worksheet, so the two can differ only in
    // how the text leaves the module: ShownText there, BytesOut here.
    const WebOptions read = inForce(options);
    return BytesOut(worksheetText(typed, read));
}

// Returns digitSteps and the list of stages, each with its rule, its worksheet and a caption, so
// the page can step forwards and back without calling again. The radicand is always read through
// PCFormatNum here, and exactRootPlaces plays no part.
val reveal(const std::string& typed, const val& options) {
    const WebOptions read = inForce(options);
    const teaching::Reveal stages = teaching::RevealCalculation(engine::PCFormatNum(TypedText(typed)), read.trials);
    val shown = val::object();
    shown.set("digitSteps", stages.digitSteps);
    val list = val::array();
    for (std::size_t i = 0; i < stages.stages.size(); ++i) {
        val stage = val::object();
        stage.set("rule", ShownText(stages.stages[i].rule));
        stage.set("worksheet", ShownText(stages.stages[i].worksheet));
        // Stages are counted from one for the reader: with 4 stages, i = 0 gives StageOf(1, 4) and
        // i = 3 gives StageOf(4, 4).
        stage.set("caption",
                  ShownText(teaching::StageOf(static_cast<int>(i) + 1, static_cast<int>(stages.stages.size()))));
        list.call<void>("push", stage);
    }
    shown.set("stages", list);
    return shown;
}

// The page tells the outcomes apart by these words, so they must change on both sides together.
// The switch has no default, which lets a compiler warn when a new verdict is not handled; the
// return after it covers a value outside the enumeration.
const char* verdictName(teaching::Verdict verdict) {
    switch (verdict) {
        case teaching::Verdict::Right: return "right";
        case teaching::Verdict::Wrong: return "wrong";
        case teaching::Verdict::StepShown: return "shown";
        case teaching::Verdict::NotANumber: return "nan";
    }
    return "nan";
}

// A practice as the practice window runs it; a negative radicand gives no session, only its message.
class WebPractice {
public:
    // The member initialiser puts the options into force before the body runs, so the radicand
    // below is already read in the page's number format.
    WebPractice(const std::string& typed, const val& options) : options_(inForce(options)) {
        const double radicand = engine::PCFormatNum(TypedText(typed));
        // With -4 the constructor stops here: refusal_ holds the message, while session_ and
        // title_ stay empty. Zero is not below zero, so it does get a session.
        if (radicand < 0) {
            refusal_ = teaching::PracticeNegative();
            return;
        }
        session_.emplace(radicand);
        // The title is made from the parsed number and not from the typed text, so it shows the
        // radicand as the number format writes it.
        title_ = teaching::PracticeOf(engine::PFormatNum(radicand));
    }

    // The refusal and the title are always there; without a session the object ends with them, and
    // question, score and the rest read as undefined in JavaScript. The page therefore has to look
    // at the refusal first. Although const, the call does change the settings in force for the
    // module.
    val State() const {
        // Other calls may have put different options into force since the last one, so the
        // practice restores its own before any text is made.
        PutInForce(options_);
        val state = val::object();
        state.set("refusal", ShownText(refusal_));
        state.set("title", ShownText(title_));
        if (!session_) return state;
        state.set("question", ShownText(session_->Question()));
        state.set("finished", session_->Finished());
        state.set("score", ShownText(session_->ScoreText()));
        state.set("step", session_->CurrentStep());
        state.set("steps", session_->StepCount());
        state.set("worksheet", ShownText(session_->Worksheet()));
        return state;
    }

    // Gives only the verdict and its message; the question, score and step after the answer come
    // from calling State again. Without a session the object is empty and nothing is judged.
    val Answer(const std::string& typed) {
        PutInForce(options_);
        val feedback = val::object();
        if (!session_) return feedback;
        const teaching::Feedback given = session_->Answer(TypedText(typed));
        feedback.set("verdict", std::string(verdictName(given.verdict)));
        feedback.set("message", ShownText(given.message));
        return feedback;
    }

private:
    // Copied at construction and never replaced, so a practice under way keeps its language and
    // number format even when the page's options change. A new choice needs a new practice.
    WebOptions options_;
    // Empty exactly when the constructor met a negative radicand; State and Answer test it before
    // every use.
    std::optional<teaching::PracticeSession> session_;
    std::string refusal_, title_;
};

// The number goes out written in the format of the given options, so it can be passed as the typed
// text of a new practice under the same options. A std::string crosses to JavaScript as UTF-8,
// hence the conversion from cp1252. The result of inForce is dropped because only its effect on
// PFormatNum matters.
std::string practiceRadicand(unsigned seed, const val& options) {
    inForce(options);
    return base::Utf8FromCp1252(engine::PFormatNum(teaching::RandomPracticeRadicand(seed)));
}

// A missing field reads as undefined, which is not a number, so the fallback is returned. The same
// happens with a number sent as text: "5" does not count as 5.
int intField(const val& object, const char* name, int fallback) {
    const val field = object[name];
    return field.isNumber() ? field.as<int>() : fallback;
}

// Each field the page leaves out keeps the default that ExerciseOptions gives it. Callers receive
// what Reduced makes of the choices, which need not be the values the page sent. The layout is not
// read here; exerciseSheet sets it.
exercises::ExerciseOptions exerciseOptionsOf(const val& choices) {
    exercises::ExerciseOptions options;
    options.count = intField(choices, "count", options.count);
    options.minPairs = intField(choices, "minPairs", options.minPairs);
    options.maxPairs = intField(choices, "maxPairs", options.maxPairs);
    options.radicandPlaces = intField(choices, "radicandPlaces", options.radicandPlaces);
    options.rootPlaces = intField(choices, "rootPlaces", options.rootPlaces);
    // 2 means all and 1 means some; every other value, a missing field included, means none.
    const int perfect = intField(choices, "perfect", 0);
    options.perfect = perfect == 2   ? exercises::PerfectSquares::All
                      : perfect == 1 ? exercises::PerfectSquares::Some
                                     : exercises::PerfectSquares::None;
    if (choices["title"].isString()) options.title = TypedText(choices["title"].as<std::string>());
    // The seed comes as digits, since a JavaScript number holds only 53 bits of it.
    if (choices["seed"].isString()) {
        const std::string digits = choices["seed"].as<std::string>();
        std::uint64_t seed = 0;
        // Characters other than digits are skipped, so "4 07" builds 4, 40, 407, and a text with
        // no digit gives 0. The arithmetic is unsigned and wraps at 64 bits instead of failing:
        // 18446744073709551616, which is 2 to the 64th, comes out as 0.
        for (const char c : digits)
            if (c >= '0' && c <= '9') seed = seed * 10 + static_cast<std::uint64_t>(c - '0');
        options.seed = seed;
    }
    return exercises::Reduced(options);
}

// These words are what the page chooses its line style by, so renaming one needs the same change
// there. A value outside the enumeration is drawn as a plain rule.
const char* strokeName(engine::GridStroke stroke) {
    switch (stroke) {
        case engine::GridStroke::Bar: return "bar";
        case engine::GridStroke::Radical: return "radical";
        case engine::GridStroke::Box: return "box";
        case engine::GridStroke::Rule: return "rule";
        case engine::GridStroke::GroupMark: return "group";
        case engine::GridStroke::DecimalMark: return "decimal";
    }
    return "rule";
}

// A grid as paper draws it, in cell units: the characters and the strokes.
val drawingOut(const engine::GridDrawing& drawing) {
    val out = val::object();
    out.set("rows", drawing.rows);
    out.set("columns", drawing.columns);
    val cells = val::array();
    for (const engine::GridCell& cell : drawing.cells) {
        val shown = val::object();
        shown.set("row", cell.row);
        shown.set("column", cell.column);
        // In cp1252 one byte is one character, so a single cell can be converted alone without
        // cutting a character in two.
        shown.set("c", ShownText(std::string(1, cell.c)));
        cells.call<void>("push", shown);
    }
    out.set("cells", cells);
    val segments = val::array();
    for (const engine::GridSegment& segment : drawing.segments) {
        val shown = val::object();
        shown.set("x1", segment.x1);
        shown.set("y1", segment.y1);
        shown.set("x2", segment.x2);
        shown.set("y2", segment.y2);
        shown.set("stroke", std::string(strokeName(segment.stroke)));
        segments.call<void>("push", shown);
    }
    out.set("segments", segments);
    return out;
}

// A key's lines as the page sets them: runs of text, and each school grid as its drawing.
val keyPieces(const base::Lines& lines) {
    val pieces = val::array();
    const auto put = [&pieces](const char* kind, const val& content) {
        val piece = val::object();
        // Each piece has one key only, its kind, so the page tells text from grid by which of the
        // two is present.
        piece.set(kind, content);
        pieces.call<void>("push", piece);
    };
    const engine::LinesAndGrids split = engine::SplitAtDrawnGrids(lines);
    // Texts and grids alternate, beginning with a text: texts[0], grids[0], texts[1], and so on.
    // The loop is led by the texts, so a grid is reached only if a text stands at the same index,
    // even an empty one. Empty texts are not sent, so two grids in a row arrive as neighbours.
    for (std::size_t i = 0; i < split.texts.size(); ++i) {
        if (!split.texts[i].empty()) put("text", ShownText(base::JoinLines(split.texts[i])));
        if (i < split.grids.size()) put("grid", drawingOut(split.grids[i]));
    }
    return pieces;
}

// The options are put into force before anything is generated, because the radicands and
// worksheets are written out as text along the way.
val exerciseSheet(const val& choices, const val& options) {
    const WebOptions read = inForce(options);
    exercises::ExerciseOptions chosen = exerciseOptionsOf(choices);
    // The layout belongs to the page's options and not to the sheet's choices. It has to be set
    // before the next line, where both the generator and the sheet builder receive the same chosen
    // options.
    chosen.layout = read.layout;
    const exercises::ExerciseSheet sheet = exercises::BuildExerciseSheet(chosen, exercises::GenerateExercises(chosen));
    val shown = val::object();
    shown.set("title", ShownText(sheet.title));
    // Sent as text because a JavaScript number would round a large seed: 9007199254740993 would
    // become 9007199254740992. The page can hand the same digits back as the seed choice.
    shown.set("seed", std::to_string(sheet.seed));
    shown.set("rootPlaces", sheet.rootPlaces);
    val entries = val::array();
    for (const exercises::SheetEntry& entry : sheet.entries) {
        val item = val::object();
        item.set("number", entry.number);
        item.set("radicand", ShownText(entry.radicand));
        // The plain text is sent for every entry, also when keyPieces gives the drawn form of the
        // same lines.
        item.set("worksheet", ShownText(base::JoinLines(entry.worksheet)));
        // In a school layout the key's grids are drawn, and the pupil's sheet is squared paper
        // with each radicand already framed where the key's grid writes it.
        if (entry.grid) item.set("keyPieces", keyPieces(entry.worksheet));
        // An entry for which SheetFrame gives nothing has no frame key at all, so the page must
        // test for it.
        if (const std::optional<engine::GridDrawing> frame = exercises::SheetFrame(entry))
            item.set("frame", drawingOut(*frame));
        entries.call<void>("push", item);
    }
    shown.set("entries", entries);
    return shown;
}

// The key is typed out beside the field it carries, and nothing checks that the two agree. The
// page finds a text by the key, so renaming a field leaves the page unaffected while changing the
// key does not.
void put(val& texts, const char* name, const std::string& cp1252) { texts.set(name, ShownText(cp1252)); }

// Every text the page shows, from the desktop program's own tables where it has them.
val pageTexts(const std::string& languageCode) {
    // Everything but the language stays at its default, so this call also replaces the number
    // format in force. That does not disturb the worksheet, reveal, practice and exercise calls,
    // since each puts its own options into force again.
    WebOptions options;
    // An unknown code falls back to English, so the page gets a full set of texts in any case.
    options.language = i18n::IsLanguageCode(languageCode) ? languageCode : "EN";
    PutInForce(options);
    const i18n::Language language = i18n::LanguageOfTextsInForce();
    val texts = val::object();
    // Taken only after PutInForce, because the tables in force depend on the language just set.
    // The functions below that take no argument, such as teaching::CaptionAnswer, rely on the same
    // order; the tables fetched with an Of function are given the language directly.
    const i18n::Captions& c = i18n::CaptionsInForce();
    put(texts, "Label_Calculo", c.Label_Calculo);
    put(texts, "Button_Calculo_Ir", c.Button_Calculo_Ir);
    put(texts, "Button_Calculo_Novo", c.Button_Calculo_Novo);
    put(texts, "Label_Valor01", c.Label_Valor01);
    put(texts, "Button_Calcular", c.Button_Calcular);
    put(texts, "Button_Explicacao", c.Button_Explicacao);
    put(texts, "Label_Resultado", c.Label_Resultado);
    put(texts, "MM_Arquivo", c.MM_Arquivo);
    put(texts, "MI_Novo", c.MI_Novo);
    put(texts, "MI_Idioma", c.MI_Idioma);
    put(texts, "MI_Config", c.MI_Config);
    put(texts, "MI_Topicos", c.MI_Topicos);
    put(texts, "MI_ConverterRTF", c.MI_ConverterRTF);
    put(texts, "MI_ConverterHTML", c.MI_ConverterHTML);
    const i18n::Catalogue& k = i18n::CatalogueInForce();
    put(texts, "Txt_CurrentCalculation", k.Txt_CurrentCalculation);
    put(texts, "Txt_InfoCaption", k.Txt_InfoCaption);
    put(texts, "CaptionStepByStep", teaching::CaptionStepByStep());
    put(texts, "CaptionPresenter", teaching::CaptionPresenter());
    put(texts, "CaptionShowTrials", teaching::CaptionShowTrials());
    put(texts, "CaptionPractice", teaching::CaptionPractice());
    put(texts, "CaptionAnswer", teaching::CaptionAnswer());
    put(texts, "CaptionNewPractice", teaching::CaptionNewPractice());
    const i18n::PrintTexts p = i18n::PrintTextsOf(language);
    put(texts, "MI_FolhaExercicios", p.MI_FolhaExercicios);
    put(texts, "Label_Quantidade", p.Label_Quantidade);
    put(texts, "Label_Pares", p.Label_Pares);
    put(texts, "Label_ParesAte", p.Label_ParesAte);
    put(texts, "Label_CasasRadicando", p.Label_CasasRadicando);
    put(texts, "Label_Quadrados", p.Label_Quadrados);
    put(texts, "QuadradosNenhum", p.QuadradosNenhum);
    put(texts, "QuadradosAlguns", p.QuadradosAlguns);
    put(texts, "QuadradosTodos", p.QuadradosTodos);
    put(texts, "Label_CasasRaiz", p.Label_CasasRaiz);
    put(texts, "CasasRaizDoFormato", p.CasasRaizDoFormato);
    put(texts, "Label_Titulo", p.Label_Titulo);
    put(texts, "Label_Semente", p.Label_Semente);
    put(texts, "SheetHeading", p.SheetHeading);
    put(texts, "KeyHeading", p.KeyHeading);
    put(texts, "NameLine", p.NameLine);
    put(texts, "Instruction", p.Instruction);
    put(texts, "RootPlacesLine", p.RootPlacesLine);
    put(texts, "SeedLine", p.SeedLine);
    const settings::SettingsDialogTexts s = settings::SettingsDialogTextsOf(language);
    put(texts, "Label6_SimboloD", s.Label6_SimboloD);
    put(texts, "Label6_CasasD", s.Label6_CasasD);
    put(texts, "CheckBox6_OcultarD", s.CheckBox6_OcultarD);
    put(texts, "Label6_SimboloA", s.Label6_SimboloA);
    put(texts, "Label6_Agrupamento", s.Label6_Agrupamento);
    put(texts, "Label6_Zero", s.Label6_Zero);
    put(texts, "GroupBox6_Exemplo", s.GroupBox6_Exemplo);
    const i18n::ExactDigitsTexts e = i18n::ExactDigitsTextsOf(language);
    put(texts, "MI_DigitosExatos", e.MI_DigitosExatos);
    put(texts, "RootPlacesTitle", e.RootPlacesTitle);
    put(texts, "RootPlacesLabel", e.RootPlacesLabel);
    put(texts, "ProgressLabel", e.ProgressLabel);
    put(texts, "CaptionLayoutMenu", i18n::CaptionLayoutMenu());
    put(texts, "CaptionLayoutZelmora", i18n::CaptionLayoutZelmora());
    put(texts, "CaptionLayoutBox", i18n::CaptionLayoutBox());
    put(texts, "CaptionLayoutDivision", i18n::CaptionLayoutDivision());
    put(texts, "LayoutZelmoraUse", i18n::LayoutZelmoraUse());
    put(texts, "LayoutBoxUse", i18n::LayoutBoxUse());
    put(texts, "LayoutDivisionUse", i18n::LayoutDivisionUse());
    // Set last, so a web wording under a name already used above would replace the desktop text.
    for (const auto& [name, wording] : WebTextsOf(language)) put(texts, name.c_str(), wording);
    return texts;
}

// The number-format chooser: the six fields a code opens with, and the code the fields give
// (or the desktop dialog's refusal), with its item lists and an example.
val formatFieldsOf(const std::string& code) {
    // SettingsFieldsFromConfig expects configuration lines, so the code is handed over as a list
    // of one line.
    const settings::SettingsDialogFields fields = settings::SettingsFieldsFromConfig(base::Lines{TypedText(code)});
    val shown = val::object();
    shown.set("decimalSymbol", ShownText(fields.decimalSymbol));
    shown.set("decimalPlaces", fields.decimalPlaces);
    shown.set("hideEmptyDecimals", fields.hideEmptyDecimals);
    shown.set("groupingSymbol", ShownText(fields.groupingSymbol));
    shown.set("groupingPattern", fields.groupingPattern);
    shown.set("leadingZero", fields.leadingZero);
    return shown;
}

val formatCodeOf(const val& chosen, const std::string& languageCode) {
    // Unlike pageTexts, this passes the language along as an argument and puts no options into
    // force itself. An unknown code means English.
    const auto language = i18n::LanguageFromCode(languageCode).value_or(i18n::Language::English);
    settings::SettingsDialogFields fields;
    // These reads have no fallback, unlike those through intField: the page must send all six
    // fields, under the names and with the types that formatFieldsOf gives out.
    fields.decimalSymbol = TypedText(chosen["decimalSymbol"].as<std::string>());
    fields.decimalPlaces = chosen["decimalPlaces"].as<int>();
    fields.hideEmptyDecimals = chosen["hideEmptyDecimals"].as<bool>();
    fields.groupingSymbol = TypedText(chosen["groupingSymbol"].as<std::string>());
    fields.groupingPattern = chosen["groupingPattern"].as<int>();
    fields.leadingZero = chosen["leadingZero"].as<int>();
    const settings::SettingsDialogTexts texts = settings::SettingsDialogTextsOf(language);
    // The decision holds either the finished code or a refusal, never both, so the page receives
    // exactly one of the keys code and refusal.
    const settings::SettingsSave decided = settings::DecideSettingsSave(fields, texts);
    val shown = val::object();
    if (const auto* code = std::get_if<std::string>(&decided)) {
        shown.set("code", ShownText(*code));
        // The example is made by decoding the new code again and not from the fields, so it shows
        // what the code itself yields. The sample number has seven whole digits to leave room for
        // grouping and three decimals to show the effect of the places.
        const engine::NumberFormat format = engine::DecodeNumberFormat(*code);
        const std::string decimal(1, format.DecimalSymbol), grouping(1, format.GroupingSymbol);
        shown.set("example",
                  ShownText(engine::FormatNum(grouping, decimal, 1234567.891, format.GroupingPattern,
                                              format.DecimalPlaces, format.HideLeadingZero, format.HideEmptyDecimals)));
    } else {
        shown.set("refusal", ShownText(std::get<settings::SettingsSaveRefused>(decided).message));
    }
    // The item lists are built outside the branch above and from the symbols as chosen, so they
    // follow the user's typing even while the code is refused.
    val zeroItems = val::array(), groupingItems = val::array();
    for (const std::string& item : settings::LeadingZeroItems(fields.decimalSymbol))
        zeroItems.call<void>("push", ShownText(item));
    for (const std::string& item : settings::GroupingPatternItems(fields.groupingSymbol))
        groupingItems.call<void>("push", ShownText(item));
    shown.set("leadingZeroItems", zeroItems);
    shown.set("groupingItems", groupingItems);
    return shown;
}

}  // namespace
}  // namespace zelmora::web

// The quoted names are what the page calls, and they are independent of the C++ names: State is
// reached as state. Renaming a C++ function is free, while changing a quoted name breaks its
// callers.
EMSCRIPTEN_BINDINGS(zelmora) {
    using namespace zelmora::web;
    emscripten::function("worksheet", &worksheet);
    emscripten::function("worksheetBytes", &worksheetBytes);
    emscripten::function("reveal", &reveal);
    emscripten::function("practiceRadicand", &practiceRadicand);
    emscripten::function("exerciseSheet", &exerciseSheet);
    emscripten::function("pageTexts", &pageTexts);
    emscripten::function("formatFieldsOf", &formatFieldsOf);
    emscripten::function("formatCodeOf", &formatCodeOf);
    // The options go in once, through the constructor, and the later calls take none. An object
    // made from JavaScript lives on the C++ heap, so the page has to call delete() on it when a
    // practice is replaced.
    emscripten::class_<WebPractice>("Practice")
        .constructor<const std::string&, const emscripten::val&>()
        .function("state", &WebPractice::State)
        .function("answer", &WebPractice::Answer);
    // Made without options, which arrive separately through setOptions. Like a practice, it stays
    // allocated until the page calls delete().
    emscripten::class_<WebCalculations>("Calculations")
        .constructor<>()
        .function("setOptions", &WebCalculations::SetOptions)
        .function("state", &WebCalculations::State)
        .function("calculate", &WebCalculations::Calculate)
        .function("select", &WebCalculations::Select)
        .function("setDisplayedNumber", &WebCalculations::SetDisplayedNumber)
        .function("goTo", &WebCalculations::GoTo)
        .function("addNew", &WebCalculations::AddNew)
        .function("briefExplanation", &WebCalculations::BriefExplanation)
        .function("open", &WebCalculations::Open)
        .function("openRefusal", &WebCalculations::OpenRefusal)
        .function("save", &WebCalculations::Save)
        .function("exportHtml", &WebCalculations::ExportHtml)
        .function("exportRtf", &WebCalculations::ExportRtf);
}
