/*
 * Converts text between windows-1252 bytes and Qt strings; what the code page lacks becomes a
 * question mark, with one exception on the way out.
 */
#include "ui/QtText.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace zelmora::ui {

namespace {

constexpr const char* codePageName = "windows-1252";

// The encoder marks what it cannot map with the ASCII substitute character.
constexpr char substituteByte = '\x1A';

}  // namespace

QString QtFromCp1252(std::string_view cp1252) {
    QStringDecoder decoder(codePageName);
    return decoder(QByteArrayView(cp1252.data(), static_cast<qsizetype>(cp1252.size())));
}

std::string Cp1252FromQt(const QString& text) {
    QStringEncoder encoder(codePageName);
    const QByteArray bytes = encoder(text);
    std::string result(bytes.constData(), static_cast<size_t>(bytes.size()));
    // When the text itself holds 0x1A, real and substituted bytes cannot be told apart, so all are
    // left as they are.
    if (result.find(substituteByte) == std::string::npos || text.contains(QChar(char16_t(substituteByte)))) {
        return result;
    }
    for (char& c : result) {
        if (c == substituteByte) c = '?';
    }
    return result;
}

}  // namespace zelmora::ui
