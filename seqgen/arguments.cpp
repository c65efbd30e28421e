/*
 * Turns the command line into a request for a text or into eight range-checked numbers. requestOf
 * looks only at a lone word, while readGeneratorArguments checks the count first, then passes the
 * first eight words to readInteger and stops at the first that does not fit. Errors go back to the
 * caller as a Failure, and no state is kept between calls.
 */
#include "arguments.h"

#include "quoted_text.h"

#include <string>

namespace {

constexpr int argumentCount = 8;

// Same order as the fields of GeneratorArguments, since one index serves the word, its name and
// its value.
constexpr const char* argumentNames[argumentCount] = {
    "nBase", "nSpread", "kBase", "kSpread", "mBase", "mSpread", "valueLow", "valueHigh",
};

constexpr const char* usage =
    "usage: seqgen nBase nSpread kBase kSpread mBase mSpread valueLow valueHigh [word ...]\n"
    "writes one random test: the line \"n k m\" and a line of n values from valueLow to valueHigh\n"
    "  n = nBase + a draw from 0 to nSpread, kept within 1..100000\n"
    "  k = kBase + a draw from 0 to kSpread, kept within 1..n\n"
    "  m = mBase + a draw from 0 to mSpread, kept within 1..100000\n"
    "  no residue modulo m occurs k or more times, unless n > (k - 1) * m\n"
    "further words are not read but change the seed; the same words give the same test\n"
    "seqgen --help (or -h) prints this text, seqgen --version the version\n"
    "seqgen --self-test checks this build against the kit's known tests\n"
    "example: seqgen 5 0 3 0 2 0 0 9";

bool isSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::optional<std::int32_t> readInteger(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (isSpace(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // Growth stops at 2^32 or above, already past both limits: "99999999999" stays at 9999999999
    // after ten digits and is refused.
    constexpr std::uint64_t pastRange = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Saturating keeps any count of digits from wrapping around.
        if (magnitude < pastRange)
            magnitude = magnitude * 10 + (*p - '0');
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" gives nullopt.
    const std::uint64_t highest = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > highest)
        return std::nullopt;
    // Negated in 64 bits, because 2^31 does not fit an int32_t.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

Request requestOf(int argc, const char* const argv[]) {
    if (argc != 2)
        return Request::test;
    const std::string word = argv[1];
    if (word == "--help" || word == "-h")
        return Request::help;
    if (word == "--version")
        return Request::version;
    if (word == "--self-test")
        return Request::selfTest;
    // A lone unknown word counts as a test, which readGeneratorArguments then refuses for having
    // too few arguments.
    return Request::test;
}

const char* usageText() {
    return usage;
}

Outcome<GeneratorArguments> readGeneratorArguments(int argc, const char* const argv[]) {
    // An argc of 0 would otherwise be reported as -1 arguments.
    const int given = argc > 1 ? argc - 1 : 0;
    if (given < argumentCount)
        return Failure{"seqgen needs 8 arguments, got " + std::to_string(given) + "\n" + usage};

    std::int32_t values[argumentCount];
    for (int i = 0; i < argumentCount; ++i) {
        const std::optional<std::int32_t> value = readInteger(argv[i + 1]);
        // Only the range can fail here: "abc" passes as 0 and "12x" as 12.
        if (!value)
            return Failure{"argument " + std::to_string(i + 1) + " (" + argumentNames[i] +
                           ") is outside the signed 32-bit range: " + quotedText(argv[i + 1])};
        values[i] = *value;
    }
    return GeneratorArguments{values[0], values[1], values[2], values[3],
                              values[4], values[5], values[6], values[7]};
}
