/*
 * Rebuilds an argument character by character for quoting in a message. Whole UTF-8 characters are
 * copied, while controls and stray bytes go through escaped.
 */
#include "cli/ShownArgument.h"

#include <cstdio>

namespace zelmora::cli {
namespace {

// The length of the UTF-8 character at the start of text, 0 when it is none.
std::size_t utf8Length(std::string_view text) {
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative numbers.
    // Text must not be empty, as byte 0 is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // 0xc0 and 0xc1 could only start overlong forms, and 0xf5 and above would lie past U+10FFFF,
    // so they count as no character.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xc2 && lead < 0xe0 ? 2
                               : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80) return 0;
    return length;
}

// C0 controls, DEL and the C1 controls U+0080 to U+009F, which some terminals obey too.
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7f;
    return lead == 0xc2 && static_cast<unsigned char>(character[1]) < 0xa0;
}

std::string escaped(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        // Four characters and the closing zero: ESC becomes \x1b.
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
        text += code;
    }
    return text;
}

}  // namespace

std::string ShownArgument(std::string_view argument) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < argument.size(); ++characters) {
        // Tested only while text remains, so exactly 40 characters are shown without dots and a
        // 41st brings them. An escaped byte counts as one character though it prints as four.
        if (characters == ShownArgumentLength) return shown + "...";
        const std::size_t length = utf8Length(argument.substr(at));
        // A byte that starts no character is taken alone, and decoding resumes at the next byte.
        const std::string_view character = argument.substr(at, length == 0 ? 1 : length);
        shown += length == 0 || isControl(character) ? escaped(character) : std::string(character);
        at += character.size();
    }
    return shown;
}

}  // namespace zelmora::cli
