/*
 * Pins how quotedText renders arbitrary bytes between double quotes: which stay, which are escaped
 * and how, and where a long text is cut.
 */
#include "quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedText, ShowsEveryByteAsPrintableAscii) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // The text with a NUL is built from a character list because a literal would end there. Its
    // output reads as \x00 followed by a plain 2: an escape takes exactly two hex digits.
    const Case cases[] = {
        {"99999999999", "\"99999999999\""},
        {"", "\"\""},
        {" ~", "\" ~\""},  // the ends of the printable range stay
        {"a\\b\"c", "\"a\\\\b\\\"c\""},
        {"9\x1B[2J\nFAIL fake", "\"9\\x1B[2J\\x0AFAIL fake\""},
        {"-9\r\a", "\"-9\\x0D\\x07\""},
        {std::string{'1', '\0', '2'}, "\"1\\x002\""},
        {"\x7F\x80\xFF", "\"\\x7F\\x80\\xFF\""},
        {"\t\v\f", "\"\\x09\\x0B\\x0C\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quotedText(c.text), c.quoted) << c.quoted;
}

TEST(QuotedText, CutsALongTextAndGivesItsLength) {
    const std::string forty(40, '7');
    // Forty bytes still fit whole; the forty-first brings the cut.
    EXPECT_EQ(quotedText(forty), '"' + forty + '"');
    EXPECT_EQ(quotedText(forty + "8"), '"' + forty + "\"... (41 bytes)");
    EXPECT_EQ(quotedText(std::string(131071, '1')), '"' + std::string(40, '1') + "\"... (131071 bytes)");
    // The cut counts bytes of the text, not characters of the escaped form.
    EXPECT_EQ(
        quotedText(std::string(50, '\x1B')), '"' + [] {
            std::string escaped;
            for (int i = 0; i < 40; ++i)
                escaped += "\\x1B";
            return escaped;
        }() + "\"... (50 bytes)");
}

}  // namespace
