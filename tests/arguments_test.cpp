/*
 * Pins how a word becomes a 32-bit integer and how a whole argument list becomes generator
 * arguments or a failure message. A table drives readInteger directly; the other tests go through
 * readFrom, which builds argc and argv, and failureOf, which turns the outcome into text to
 * compare. The messages are compared as text, so a change of wording has to be made here too.
 */
#include "arguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(ReadInteger, ReadsLikeAtoiWithinTheSignedRange) {
    struct Case {
        const char* text;
        // Empty means out of range, which stays distinct from the 0 that a word without a number
        // gives.
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"5", 5},
        {"05", 5},
        {"+5", 5},
        {"-0", 0},
        {" \t\n\v\f\r-12abc", -12},  // leading blanks; stops at the first non-digit
        {"12 34", 12},
        {"0x1F", 0},
        {"abc", 0},  // no number reads as 0
        {"", 0},
        {"-", 0},
        {"+", 0},
        {"+-5", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"00000000000000000000000000000000000042", 42},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        // Just past where reading stops adding digits (2^32): each of these
        // reads as an in-range value if that point is set too low or too
        // high for the words to wrap around.
        {"-21474836480", std::nullopt},  // 10 x 2^31
        {"21474836470", std::nullopt},
        {"4294967295", std::nullopt},
        {"4294967296", std::nullopt},  // wraps to 0 in 32 bits
        {"4294967297", std::nullopt},
        {"-4294967297", std::nullopt},
        {"9223372036854775808", std::nullopt},   // 2^63
        {"18446744073709551616", std::nullopt},  // 2^64: wraps to 0
        {"18446744073709551621", std::nullopt},  // 2^64 + 5: wraps to 5
        {"-18446744073709551621", std::nullopt},
        {"1234567890123456789012345678901234567890", std::nullopt},
        {"-99999999999999999999x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readInteger(c.text), c.value) << '"' << c.text << '"';
}

// The count includes the program's name, as argc does, so eight arguments need nine entries.
Outcome<GeneratorArguments> readFrom(std::vector<const char*> argv) {
    return readGeneratorArguments(static_cast<int>(argv.size()), argv.data());
}

// A success yields placeholder text, so a test that expects a message fails on the comparison
// instead of dereferencing a null pointer.
std::string failureOf(const Outcome<GeneratorArguments>& outcome) {
    const Failure* failure = std::get_if<Failure>(&outcome);
    return failure ? failure->message : "(no failure)";
}

TEST(ReadGeneratorArguments, ReadsTheFirstEightInOrder) {
    const auto outcome = readFrom({"seqgen", "1", "-2", "3", "x", "+5", "6", "-7", "8", "ignored"});
    // Stops the test here on a failure, since std::get would throw on the wrong alternative.
    ASSERT_TRUE(std::holds_alternative<GeneratorArguments>(outcome)) << failureOf(outcome);
    const GeneratorArguments& a = std::get<GeneratorArguments>(outcome);
    // The fourth word, "x", holds no number and arrives as 0; the ninth is dropped without an
    // error.
    EXPECT_EQ(std::vector<std::int32_t>(
                  {a.nBase, a.nSpread, a.kBase, a.kSpread, a.mBase, a.mSpread, a.valueLow, a.valueHigh}),
              std::vector<std::int32_t>({1, -2, 3, 0, 5, 6, -7, 8}));
}

TEST(ReadGeneratorArguments, FewerThanEightGiveTheUsage) {
    for (int given = 0; given < 8; ++given) {
        std::vector<const char*> argv = {"seqgen"};
        argv.insert(argv.end(), static_cast<std::size_t>(given), "1");
        const std::string message = failureOf(readFrom(argv));
        EXPECT_THAT(message, StartsWith("seqgen needs 8 arguments, got " + std::to_string(given) + "\n"));
        EXPECT_THAT(message,
                    HasSubstr("seqgen nBase nSpread kBase kSpread mBase mSpread valueLow valueHigh"));
        EXPECT_THAT(message, HasSubstr("change the seed"));
    }
    // With argc 0 there is not even a program name: the count must be reported as 0, not -1, and
    // the null argv left unread.
    EXPECT_THAT(failureOf(readGeneratorArguments(0, nullptr)),
                StartsWith("seqgen needs 8 arguments, got 0\n"));
}

TEST(ReadGeneratorArguments, TheFirstArgumentOutOfRangeIsNamed) {
    // Arguments 3 and 6 are both out of range, and only the earlier may be reported.
    EXPECT_EQ(failureOf(readFrom({"seqgen", "1", "2", "99999999999", "4", "5", "-3000000000", "7", "8"})),
              "argument 3 (kBase) is outside the signed 32-bit range: \"99999999999\"");
    // One past the maximum is refused, and the echo keeps the word's blanks and plus sign as
    // given.
    EXPECT_EQ(failureOf(readFrom({"seqgen", "1", "2", "3", "4", "5", "6", "7", " +2147483648 "})),
              "argument 8 (valueHigh) is outside the signed 32-bit range: \" +2147483648 \"");
}

TEST(ReadGeneratorArguments, AnArgumentOutOfRangeIsEchoedAsOneSafeLine) {
    // The leading digits put the word out of range whatever follows them. The escape byte and the
    // line feed must come back as the visible text \x1B and \x0A, so that the message stays on one
    // line.
    const std::string hostile = "99999999999\x1B[2J\nFAIL fake";
    EXPECT_EQ(failureOf(readFrom({"seqgen", hostile.c_str(), "0", "3", "0", "2", "0", "0", "9"})),
              "argument 1 (nBase) is outside the signed 32-bit range: \"99999999999\\x1B[2J\\x0AFAIL fake\"");
}

}  // namespace
