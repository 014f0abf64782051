/*
 * Turns a built Quiz into the text of a Moodle XML or GIFT file and writes it to disk. The texts
 * arrive in cp1252 and leave in UTF-8, escaped for HTML and then wrapped as the container needs:
 * CDATA or entities in XML, backslashes in GIFT. Both XML kinds share moodleFile for the frame and
 * the category and differ in the function that writes a question. WriteQuizFile picks the builder
 * from the format; the quiz itself is only read.
 */
#include "exercises/QuizFiles.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "base/Cp1252.h"
#include "document/HtmlEscape.h"

namespace zelmora::exercises {
namespace {

// The bytes go to tolower as unsigned char, since a negative char, such as an accented letter in a
// path, would be undefined behaviour there.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The length is tested first: with a text shorter than the ending the subtraction would wrap round
// and compare would throw.
bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Both platforms read "/" in a category as a step down into a subcategory; "//" is a slash.
std::string categoryName(const std::string& category) {
    // A title "Roots 1/2" gives "$course$/top/Roots 1//2". The prefix is joined on after the
    // doubling, so its own slashes remain steps between categories.
    std::string name;
    for (const char c : category) {
        name += c;
        if (c == '/') name += '/';
    }
    return "$course$/top/" + name;
}

// The apostrophe is replaced in a second pass that leaves the ampersands of entities already
// written as they are.
std::string xmlEscaped(std::string_view text) {
    std::string escaped = document::HtmlEscapeAttribute(text);
    std::string out;
    for (const char c : escaped) out += c == '\'' ? std::string("&apos;") : std::string(1, c);
    return out;
}

// Text of HTML inside CDATA: the HTML is escaped, so "]]>" cannot occur in it.
std::string cdata(const std::string& html) { return "<![CDATA[" + html + "]]>"; }

std::string utf8(std::string_view cp1252) { return base::Utf8FromCp1252(cp1252); }

// Takes cp1252 and converts it here, so a caller must not convert first: a second conversion would
// garble the accented letters.
std::string paragraph(const std::string& cp1252) {
    return "<p>" + document::HtmlEscapeAttribute(utf8(cp1252)) + "</p>";
}

// Value and tolerance hold digits and a point, so they go in unescaped. Fraction 100 gives the
// full mark to whichever answer matches, cut or rounded. Without feedback the text element stays
// empty instead of holding an empty paragraph.
std::string moodleAnswer(const QuizAnswer& a) {
    std::string x = "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n      <text>" + a.value + "</text>\n";
    const std::string feedback = a.feedback.empty() ? std::string() : cdata(paragraph(a.feedback));
    x += "      <feedback format=\"html\">\n        <text>" + feedback + "</text>\n      </feedback>\n";
    return x + "      <tolerance>" + a.tolerance + "</tolerance>\n    </answer>\n";
}

// WorksheetPre has already escaped the lines, so the block is converted and wrapped but not
// escaped again, which would show its tags as text.
std::string generalFeedback(const QuizQuestion& q) {
    return "    <generalfeedback format=\"html\">\n      <text>" + cdata(utf8(WorksheetPre(q.worksheet))) +
           "</text>\n    </generalfeedback>\n";
}

std::string nameElement(const QuizQuestion& q) {
    return "    <name>\n      <text>" + xmlEscaped(utf8(q.name)) + "</text>\n    </name>\n";
}

// An integer blank of the embedded-answers syntax, right only as written.
std::string clozeBlank(const std::string& value) { return "{1:NUMERICAL:=" + value + ":0}"; }

std::string clozeCell(const std::string& html) { return "<td style=\"text-align: right\">" + html + "</td>"; }

// One row a step, the pair shown and the other three cells blanks. A first pair of 6, with digit
// 2, product 4 and remainder 2, shows 6 and then {1:NUMERICAL:=2:0}, {1:NUMERICAL:=4:0} and
// {1:NUMERICAL:=2:0}.
std::string clozeTable(const Quiz& quiz, const QuizQuestion& q) {
    std::string html = "<table><tr>";
    for (const std::string& head : quiz.stepHeads) html += "<th>" + document::HtmlEscapeAttribute(utf8(head)) + "</th>";
    html += "</tr>";
    for (const QuizStep& step : q.steps)
        html += "<tr>" + clozeCell(document::HtmlEscapeAttribute(step.pair)) + clozeCell(clozeBlank(step.digit)) +
                clozeCell(clozeBlank(step.product)) + clozeCell(clozeBlank(step.remainder)) + "</tr>";
    return html + "</table>";
}

std::string clozeSheet(const QuizQuestion& q) {
    std::string html = "<pre style=\"font-family: monospace\">";
    bool first = true;
    for (const ClozeLine& line : q.clozeSheet) {
        if (!first) html += '\n';
        first = false;
        // A blank's text is its answer and goes into the platform's syntax; other pieces are plain
        // text and are converted and escaped.
        for (const ClozePiece& piece : line)
            html += piece.blank ? clozeBlank(piece.text) : document::HtmlEscapeAttribute(utf8(piece.text));
    }
    return html + "</pre>";
}

std::string clozeQuestion(const Quiz& quiz, const QuizQuestion& q) {
    std::string x = "  <question type=\"cloze\">\n" + nameElement(q);
    // The grid is preferred; an empty clozeSheet means that its blanks could not be placed, and
    // the table of steps asks for the same numbers instead.
    x += "    <questiontext format=\"html\">\n      <text>" +
         cdata(paragraph(q.clozeText) + (q.clozeSheet.empty() ? clozeTable(quiz, q) : clozeSheet(q))) +
         "</text>\n    </questiontext>\n";
    x += generalFeedback(q);
    return x + "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n";
}

std::string moodleQuestion(const QuizQuestion& q) {
    std::string x = "  <question type=\"numerical\">\n";
    x += nameElement(q);
    x += "    <questiontext format=\"html\">\n      <text>" + cdata(paragraph(q.text)) +
         "</text>\n    </questiontext>\n";
    x += generalFeedback(q);
    x += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
    // The cut root comes first, without feedback. With 26.33 and 26.34 at a tolerance of 0.005,
    // the two accepted ranges meet at 26.335.
    x += moodleAnswer({q.answer, q.tolerance, {}});
    if (q.rounded) x += moodleAnswer(*q.rounded);
    x += "    <unitgradingtype>0</unitgradingtype>\n    <unitpenalty>0.1000000</unitpenalty>\n";
    x += "    <showunits>3</showunits>\n    <unitsleft>0</unitsleft>\n  </question>\n";
    return x;
}

// One question a line: a blank line ends a GIFT question, so the feedback's lines are joined by \n.
std::string giftQuestion(const QuizQuestion& q) {
    std::string feedback;
    // The line feeds are replaced after GiftEscaped has run; done before, the backslash of \n
    // would itself be escaped and the break lost.
    for (const char c : GiftEscaped(utf8(WorksheetPre(q.worksheet)))) {
        if (c == '\n')
            feedback += "\\n";
        else
            feedback += c;
    }
    // Alone this reads "26.33:0.005"; with a rounded root it becomes "=26.33:0.005
    // =%100%26.34:0.005#" and the feedback. These signs are GIFT syntax and stay unescaped, unlike
    // the texts between them.
    std::string answers = q.answer + ":" + q.tolerance;
    if (q.rounded)
        answers = "=" + answers + " =%100%" + q.rounded->value + ":" + q.rounded->tolerance + "#" +
                  GiftEscaped(document::HtmlEscapeAttribute(utf8(q.rounded->feedback)));
    return "::" + GiftEscaped(utf8(q.name)) + "::[html]" + GiftEscaped(document::HtmlEscapeAttribute(utf8(q.text))) +
           " {#" + answers + "####" + feedback + "}\n";
}

}  // namespace

std::optional<QuizFormat> QuizFormatNamed(std::string_view name) {
    if (name == "moodle") return QuizFormat::Moodle;
    if (name == "gift") return QuizFormat::Gift;
    if (name == "cloze") return QuizFormat::Cloze;
    return std::nullopt;
}

std::optional<QuizFormat> QuizFormatOfPath(std::string_view path) {
    // Lower-casing the path lets "Set.XML" count as Moodle XML. An unknown extension gives no
    // format, and the caller has to settle it.
    const std::string lower = lowerCase(path);
    if (endsWith(lower, ".xml")) return QuizFormat::Moodle;
    if (endsWith(lower, ".gift") || endsWith(lower, ".txt")) return QuizFormat::Gift;
    return std::nullopt;
}

std::string GiftEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The backslash is in the list too, so one already in the text survives as itself: "a=b\c"
        // becomes "a\=b\\c".
        if (c == '\\' || c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':') out += '\\';
        out += c;
    }
    return out;
}

// The result keeps the encoding of the worksheet, cp1252, and the callers in this namespace
// convert the whole block afterwards.
std::string WorksheetPre(const base::Lines& worksheet) {
    std::string html = "<pre style=\"font-family: monospace\">";
    bool first = true;
    for (const std::string& line : worksheet) {
        if (!first) html += '\n';
        first = false;
        html += document::HtmlEscapeAttribute(line);
    }
    return html + "</pre>";
}

namespace {

std::string moodleFile(const Quiz& quiz, const std::function<std::string(const QuizQuestion&)>& question) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // The category entry has to precede the questions, because the importer files those that
    // follow it there.
    x += "  <question type=\"category\">\n    <category>\n      <text>" +
         xmlEscaped(utf8(categoryName(quiz.category))) + "</text>\n    </category>\n  </question>\n";
    for (const QuizQuestion& q : quiz.questions) x += question(q);
    return x + "</quiz>\n";
}

}  // namespace

std::string MoodleXml(const Quiz& quiz) { return moodleFile(quiz, moodleQuestion); }

std::string ClozeXml(const Quiz& quiz) {
    // The lambda holds the quiz by reference, which is enough as moodleFile calls it before
    // returning. The quiz is needed for the column titles of the steps' table.
    return moodleFile(quiz, [&quiz](const QuizQuestion& q) { return clozeQuestion(quiz, q); });
}

// The importer takes the category line as it stands, without reading escapes.
std::string GiftText(const Quiz& quiz) {
    std::string g = "$CATEGORY: " + utf8(categoryName(quiz.category)) + "\n";
    // The line feed in front, after the one that ends the previous entry, makes the blank line
    // that separates GIFT entries.
    for (const QuizQuestion& q : quiz.questions) g += "\n" + giftQuestion(q);
    return g;
}

// The whole text is built before the write begins, so an exception while building leaves an
// existing file untouched.
void WriteQuizFile(const std::string& path, const Quiz& quiz, QuizFormat format) {
    switch (format) {
        case QuizFormat::Moodle: return base::WriteFileAtomically(path, MoodleXml(quiz));
        case QuizFormat::Gift: return base::WriteFileAtomically(path, GiftText(quiz));
        case QuizFormat::Cloze: return base::WriteFileAtomically(path, ClozeXml(quiz));
    }
}

}  // namespace zelmora::exercises
