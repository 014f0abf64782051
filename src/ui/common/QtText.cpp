#include "ui/common/QtText.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace zelmora::ui {

namespace {

constexpr const char* codePageName = "windows-1252";

// The encoder marks what it cannot map with the ASCII substitute character.
constexpr char substituteByte = '\x1A';

// Opening a converter costs far more than converting a caption, and captions and list items
// cross here by the thousand: the decoder's answer for every byte is taken once, and each
// thread keeps one encoder.
using CharacterOfByte = std::array<char16_t, 256>;

CharacterOfByte decodedBytes() {
    QStringDecoder decoder(codePageName);
    CharacterOfByte characters{};
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        decoder.resetState();
        const QString decoded = decoder(QByteArrayView(&c, 1));
        characters[static_cast<std::size_t>(byte)] = decoded.at(0).unicode();
    }
    return characters;
}

QStringEncoder& encoder() {
    thread_local QStringEncoder encoder(codePageName);
    encoder.resetState();
    return encoder;
}

}  // namespace

QString QtFromCp1252(std::string_view cp1252) {
    static const CharacterOfByte characters = decodedBytes();
    QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : cp1252) *out++ = characters[static_cast<unsigned char>(c)];
    return text;
}

std::string Cp1252FromQt(const QString& text) {
    const QByteArray bytes = encoder()(text);
    std::string result(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (result.find(substituteByte) == std::string::npos || text.contains(QChar(char16_t(substituteByte)))) {
        return result;
    }
    for (char& c : result) {
        if (c == substituteByte) c = '?';
    }
    return result;
}

}  // namespace zelmora::ui
