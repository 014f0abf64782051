#include "exercises/QuizFiles.h"

#include <algorithm>
#include <cctype>

#include "base/Cp1252.h"
#include "document/HtmlEscape.h"

namespace zelmora::exercises {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Both platforms read "/" in a category as a step down into a subcategory; "//" is a slash.
std::string categoryName(const std::string& category) {
    std::string name;
    for (const char c : category) {
        name += c;
        if (c == '/') name += '/';
    }
    return "$course$/top/" + name;
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped = document::HtmlEscapeAttribute(text);
    std::string out;
    for (const char c : escaped) out += c == '\'' ? std::string("&apos;") : std::string(1, c);
    return out;
}

// Text of HTML inside CDATA: the HTML is escaped, so "]]>" cannot occur in it.
std::string cdata(const std::string& html) { return "<![CDATA[" + html + "]]>"; }

std::string utf8(std::string_view cp1252) { return base::Utf8FromCp1252(cp1252); }

std::string moodleQuestion(const QuizQuestion& q) {
    std::string x = "  <question type=\"numerical\">\n";
    x += "    <name>\n      <text>" + xmlEscaped(utf8(q.name)) + "</text>\n    </name>\n";
    x += "    <questiontext format=\"html\">\n      <text>" +
         cdata("<p>" + document::HtmlEscapeAttribute(utf8(q.text)) + "</p>") + "</text>\n    </questiontext>\n";
    x += "    <generalfeedback format=\"html\">\n      <text>" + cdata(utf8(WorksheetPre(q.worksheet))) +
         "</text>\n    </generalfeedback>\n";
    x += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
    x += "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n      <text>" + q.answer + "</text>\n";
    x += "      <feedback format=\"html\">\n        <text></text>\n      </feedback>\n";
    x += "      <tolerance>" + q.tolerance + "</tolerance>\n    </answer>\n";
    x += "    <unitgradingtype>0</unitgradingtype>\n    <unitpenalty>0.1000000</unitpenalty>\n";
    x += "    <showunits>3</showunits>\n    <unitsleft>0</unitsleft>\n  </question>\n";
    return x;
}

// One question a line: a blank line ends a GIFT question, so the feedback's lines are joined by \n.
std::string giftQuestion(const QuizQuestion& q) {
    std::string feedback;
    for (const char c : GiftEscaped(utf8(WorksheetPre(q.worksheet)))) {
        if (c == '\n')
            feedback += "\\n";
        else
            feedback += c;
    }
    return "::" + GiftEscaped(utf8(q.name)) + "::[html]" + GiftEscaped(document::HtmlEscapeAttribute(utf8(q.text))) +
           " {#" + q.answer + ":" + q.tolerance + "####" + feedback + "}\n";
}

}  // namespace

std::optional<QuizFormat> QuizFormatNamed(std::string_view name) {
    if (name == "moodle") return QuizFormat::Moodle;
    if (name == "gift") return QuizFormat::Gift;
    return std::nullopt;
}

std::optional<QuizFormat> QuizFormatOfPath(std::string_view path) {
    const std::string lower = lowerCase(path);
    if (endsWith(lower, ".xml")) return QuizFormat::Moodle;
    if (endsWith(lower, ".gift") || endsWith(lower, ".txt")) return QuizFormat::Gift;
    return std::nullopt;
}

std::string GiftEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':') out += '\\';
        out += c;
    }
    return out;
}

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

std::string MoodleXml(const Quiz& quiz) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    x += "  <question type=\"category\">\n    <category>\n      <text>" +
         xmlEscaped(utf8(categoryName(quiz.category))) + "</text>\n    </category>\n  </question>\n";
    for (const QuizQuestion& q : quiz.questions) x += moodleQuestion(q);
    return x + "</quiz>\n";
}

// The importer takes the category line as it stands, without reading escapes.
std::string GiftText(const Quiz& quiz) {
    std::string g = "$CATEGORY: " + utf8(categoryName(quiz.category)) + "\n";
    for (const QuizQuestion& q : quiz.questions) g += "\n" + giftQuestion(q);
    return g;
}

void WriteQuizFile(const std::string& path, const Quiz& quiz, QuizFormat format) {
    base::WriteFileAtomically(path, format == QuizFormat::Moodle ? MoodleXml(quiz) : GiftText(quiz));
}

}  // namespace zelmora::exercises
