/*
 * Cuts the text to the prefix first and escapes it afterwards, so the limit counts input bytes and
 * the quoted result can be longer than that.
 */
#include "quoted_text.h"

std::string quotedText(std::string_view text) {
    constexpr char hexDigits[] = "0123456789ABCDEF";
    const std::string_view shown = text.substr(0, quotedTextPrefix);
    std::string quoted = "\"";
    for (const char c : shown) {
        // Shifting an unsigned byte keeps both digit indexes in 0..15: 0xE9 gives 14 and 9,
        // written \xE9.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '"') {
            quoted += '\\';
            quoted += c;
        } else if (byte >= 0x20 && byte <= 0x7E) {
            quoted += c;
        } else {
            quoted += "\\x";
            quoted += hexDigits[byte >> 4];
            quoted += hexDigits[byte & 0xF];
        }
    }
    quoted += '"';
    if (shown.size() < text.size())
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}
