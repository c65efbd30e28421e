// seqgen 1.0.0: the whole test generator in one source file, for a contest
// system that compiles one uploaded file, such as
//   g++ -O2 -std=c++17 -static seqgen.cpp -o seqgen
// It needs nothing but the C++17 standard library.
//
// Generated from the files of seqgen/ by cmake/single_source.cmake (the
// build's single-source target). Do not edit it: change those files and
// generate it again.

// ----------------------------------------------------------------------------
// seqgen/outcome.h
// ----------------------------------------------------------------------------

// What a step of the generator gives back: its result, or the message of the
// failure that stopped it. Only the entry turns a failure into the exit.

#include <string>
#include <variant>

struct Failure {
    std::string message;
};

template <typename T>
using Outcome = std::variant<T, Failure>;

// ----------------------------------------------------------------------------
// seqgen/arguments.h
// ----------------------------------------------------------------------------

// Reading the generator's eight command-line arguments.

#include <cstdint>
#include <optional>

struct GeneratorArguments {
    std::int32_t nBase, nSpread, kBase, kSpread, mBase, mSpread, valueLow, valueHigh;
};

// Reads like atoi: leading white space, an optional sign, the digits behind
// it, stopping at the first other character; no number at all reads as 0.
// Empty when the number lies outside the signed 32-bit range.
std::optional<std::int32_t> readInteger(const char* text);

// The first eight arguments after the program's name; further ones are left
// to the seed. Fails with a usage text when fewer than eight are given.
Outcome<GeneratorArguments> readGeneratorArguments(int argc, const char* const argv[]);

// What a command line asks for. Only a single "--help", "-h" or "--version"
// asks for a text; any other command line asks for a test, so with eight
// numbers "--help" is one more word of the seed.
enum class Request { test, help, version };
Request requestOf(int argc, const char* const argv[]);

// The usage, several lines without a final line end.
const char* usageText();

// ----------------------------------------------------------------------------
// seqgen/quoted_text.h
// ----------------------------------------------------------------------------

// Outside bytes as a failure message may show them: a contest system puts
// standard error into web pages and logs, and a person reads it in a terminal.

#include <cstddef>
#include <string>
#include <string_view>

// At most this many bytes of the text are shown; a longer text is cut there.
constexpr std::size_t quotedTextPrefix = 40;

// The text in double quotes, as one line of printable ASCII that cannot act on
// a terminal: bytes 0x20..0x7E as they are, except \ and " (written \\ and
// \"), and every other byte as \xNN. A text longer than quotedTextPrefix is cut
// after that many bytes and followed by its full length, as in
//   "1234567890123456789012345678901234567890"... (131071 bytes)
std::string quotedText(std::string_view text);

// ----------------------------------------------------------------------------
// seqgen/platform.h
// ----------------------------------------------------------------------------

// The few operating-system calls the kit makes. They are real on Windows and
// do nothing elsewhere; the bytes the programs write are the same either way.

#include <cstdint>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>
#endif

namespace platform {

// Console text attributes, as Windows console attribute words.
constexpr std::uint16_t consoleLightRed = 12;   // red | intensity
constexpr std::uint16_t consoleLightGrey = 7;   // red | green | blue

// Colours the console of standard output; a redirected stream or a missing
// console makes the call fail, which is ignored.
inline void setConsoleTextAttribute(std::uint16_t attribute) {
#ifdef _WIN32
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
#else
    (void)attribute;
#endif
}

// Stops the C runtime from translating line ends on standard input. A process
// started without standard input has no valid descriptor for it, and _setmode
// on one would end the process through the invalid-parameter handler.
inline void setStdinBinary() {
#ifdef _WIN32
    const int descriptor = _fileno(stdin);
    if (descriptor >= 0)
        _setmode(descriptor, _O_BINARY);
#endif
}

}  // namespace platform

// ----------------------------------------------------------------------------
// seqgen/runtime.h
// ----------------------------------------------------------------------------

// The generator's run-time frame: start-up (registerGen) and the one way a
// run fails (the failure exit, which writes "FAIL <message>" to standard
// error and ends the process with exit code 3).

#include <cstddef>
#include <cstdint>
#include <string>

// A verdict code. The generator only ever ends with _fail.
enum TResult : std::int32_t {
    _fail = 3,
};

enum class RunMode { none, checker, validator, generator, interactor };

extern RunMode __kit_run_mode;
extern std::int32_t __kit_format_buffer_usage_count;

// The format buffer holds this many characters, its terminating NUL included.
constexpr std::size_t formatBufferSize = std::size_t{1} << 24;

// The process exit code for a verdict code.
int exitCodeFor(std::int32_t verdict);

bool __kit_isNaN(double r);

// Checks the random generator version (0 or 1) and the NaN test, enters
// generator mode, puts standard input into binary mode and, last, seeds rnd
// from the arguments. Returns only when every check passes.
void registerGen(int argc, const char* const argv[], int randomGeneratorVersion);

// Writes the verdict and the message to standard error and ends the process.
[[noreturn]] void quit(TResult verdict, const std::string& message);

// Formats by printf rules (cut to the format buffer), then quit.
[[noreturn]] void quitf(TResult verdict, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// The failure exit: the message is written unchanged, "%" included.
[[noreturn]] void failExit(const std::string& message);

// ----------------------------------------------------------------------------
// seqgen/random_source.h
// ----------------------------------------------------------------------------

// The generator's only source of randomness: a 48-bit linear congruential
// engine seeded from the command-line argument bytes. Every draw is fixed to
// the bit, so one command line gives the same test on every machine.

#include <cstdint>
#include <optional>

// Selects the width of the low half of a composite draw: 0 gives 31 bits,
// every other value 32 bits. -1 until registerGen stores its argument.
extern std::int32_t __kit_random_generator_version;

// A positive draw bound together with its rejection limit, so that a loop
// drawing many values under one bound divides only once. of() is the only way
// to make one, so a bound below 1 or a limit that does not fit it cannot exist.
class DrawBound {
public:
    // Empty when n is 0 or negative: no draw can be made below it.
    static std::optional<DrawBound> of(std::int64_t n);

    std::int64_t n() const { return n_; }
    // The largest multiple of n not above 2^63 - 1: draws at or above it are
    // rejected, so that every remainder is equally likely.
    std::int64_t limit() const { return limit_; }

private:
    DrawBound(std::int64_t n, std::int64_t limit) : n_(n), limit_(limit) {}

    std::int64_t n_;
    std::int64_t limit_;
};

class random_t {
public:
    static constexpr std::uint64_t multiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t addend = 0xBULL;
    static constexpr std::uint64_t mask = (std::uint64_t{1} << 48) - 1;
    static constexpr std::uint64_t defaultSeed = 0x363296344BF00A53ULL;
    // Added after every hashed argument, so argument boundaries matter.
    static constexpr std::uint64_t argumentIncrement = multiplier / addend;

    static constexpr const char* nonPositiveBoundMessage =
        "random_t::next(long long n): n must be positive";
    static constexpr const char* tooManyBitsMessage =
        "random_t::nextBits(int bits): n must be less than 64";
    static constexpr const char* negativeBitsMessage =
        "random_t::nextBits(int bits): n must not be negative";

    random_t() = default;

    // Replaces the seed by a hash of argv[1] .. argv[argc - 1].
    void seedFromArguments(int argc, const char* const argv[]);

    // The top `bits` bits of one step (0..48), or a composite draw (49..63).
    // Any other count ends the process through the failure exit.
    std::int64_t nextBits(int bits);

    // Uniform in [0, n); a bound of 0 or less ends through the failure exit.
    std::int64_t next(std::int64_t n);

    // Uniform in [0, bound.n), without the division for the limit.
    std::int64_t next(const DrawBound& bound) {
        std::int64_t bits;
        do {
            bits = compositeBits();
        } while (bits >= bound.limit());
        return bits % bound.n();
    }

    std::uint64_t currentSeed() const { return seed; }

private:
    std::uint64_t step() { return seed = (seed * multiplier + addend) & mask; }

    // 63 bits: the top 31 bits of one state above the top 32 (or 31, with
    // version 0) bits of the next.
    std::int64_t compositeBits() {
        const std::uint64_t high = step() >> 17;
        const std::uint64_t low = step() >> (__kit_random_generator_version != 0 ? 16 : 17);
        return static_cast<std::int64_t>((high << 32) ^ low);
    }

    std::uint64_t seed = defaultSeed;
};

extern random_t rnd;

// ----------------------------------------------------------------------------
// seqgen/generation.h
// ----------------------------------------------------------------------------

// One test: n, k and m drawn around their bases, then n values in which no
// residue modulo m occurs k or more times while that limit can be met by
// counting alone (n <= (k - 1) * m), shuffled by a swap pass.

#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t maxCount = 100000;
constexpr std::int32_t maxModulus = 100000;

struct GeneratedTest {
    std::int32_t n, k, m;
    std::vector<std::int32_t> values;
};

// Makes every draw of one run from rng, in the contract's order. Fails, before
// the first value draw, on an empty value range or on a count that the range
// and the residue limit cannot reach.
Outcome<GeneratedTest> generateTest(const GeneratorArguments& arguments, random_t& rng);

// The two output lines: "n k m\n" and the values separated by spaces, "\n".
std::string formatTest(const GeneratedTest& test);

// ----------------------------------------------------------------------------
// seqgen/version.h.in, with the version filled in
// ----------------------------------------------------------------------------

// The kit's version, filled in from the project's version by the build.

constexpr const char* kitVersion = "1.0.0";

// ----------------------------------------------------------------------------
// seqgen/arguments.cpp
// ----------------------------------------------------------------------------

#include <string>

namespace {

constexpr int argumentCount = 8;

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
    constexpr std::uint64_t pastRange = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Saturating keeps any count of digits from wrapping around.
        if (magnitude < pastRange)
            magnitude = magnitude * 10 + (*p - '0');
    }
    const std::uint64_t highest = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > highest)
        return std::nullopt;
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
    return Request::test;
}

const char* usageText() {
    return usage;
}

Outcome<GeneratorArguments> readGeneratorArguments(int argc, const char* const argv[]) {
    const int given = argc > 1 ? argc - 1 : 0;
    if (given < argumentCount)
        return Failure{"seqgen needs 8 arguments, got " + std::to_string(given) + "\n" + usage};

    std::int32_t values[argumentCount];
    for (int i = 0; i < argumentCount; ++i) {
        const std::optional<std::int32_t> value = readInteger(argv[i + 1]);
        if (!value)
            return Failure{"argument " + std::to_string(i + 1) + " (" + argumentNames[i] +
                           ") is outside the signed 32-bit range: " + quotedText(argv[i + 1])};
        values[i] = *value;
    }
    return GeneratorArguments{values[0], values[1], values[2], values[3],
                              values[4], values[5], values[6], values[7]};
}

// ----------------------------------------------------------------------------
// seqgen/failure_exit.cpp
// ----------------------------------------------------------------------------

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::int32_t __kit_format_buffer_usage_count = 0;

namespace {

// Static and zero-initialised, so its pages cost nothing until a message is
// formatted into them.
char formatBuffer[formatBufferSize];

void writeToStderr(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int exitCodeFor(std::int32_t verdict) {
    switch (verdict) {
    case 0: case 1: case 2: case 3: case 4:
        return verdict;
    case 5:
        return 7;
    case 8:
        return 2;
    default:
        return verdict >= 16 ? verdict - 16 : 3;
    }
}

void quit(TResult verdict, const std::string& message) {
    // Standard error is unbuffered, so each piece is out before the next
    // colour change.
    platform::setConsoleTextAttribute(platform::consoleLightRed);
    writeToStderr("FAIL ");
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    writeToStderr(message);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    writeToStderr("\n");
    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    std::exit(exitCodeFor(verdict));
}

void quitf(TResult verdict, const char* format, ...) {
    if (__kit_format_buffer_usage_count != 0)
        quit(_fail, "FMT_TO_RESULT::__kit_format_buffer_usage_count != 0");
    __kit_format_buffer_usage_count = 1;

    std::va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts a longer text at the buffer's end.
    std::vsnprintf(formatBuffer, sizeof formatBuffer, format, arguments);
    va_end(arguments);
    const std::string message(formatBuffer);

    --__kit_format_buffer_usage_count;
    quit(verdict, message);
}

void failExit(const std::string& message) {
    quitf(_fail, "%s", message.c_str());
}

// ----------------------------------------------------------------------------
// seqgen/generation.cpp
// ----------------------------------------------------------------------------

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace {

std::int32_t clampTo(std::int64_t value, std::int32_t low, std::int32_t high) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, high));
}

// base plus a draw from 0 to spread, exact in 64 bits; empty when the spread
// is negative, so that there is no bound to draw under.
std::optional<std::int64_t> drawAround(random_t& rng, std::int32_t base, std::int32_t spread) {
    const std::optional<DrawBound> bound = DrawBound::of(std::int64_t{spread} + 1);
    if (!bound)
        return std::nullopt;
    return base + rng.next(*bound);
}

std::string unreachableCountMessage(const GeneratedTest& test, const GeneratorArguments& arguments,
                                    std::int64_t residues) {
    return "n = " + std::to_string(test.n) + " values cannot be drawn from [" +
           std::to_string(arguments.valueLow) + ", " + std::to_string(arguments.valueHigh) +
           "] with k = " + std::to_string(test.k) + " and m = " + std::to_string(test.m) +
           ": the range reaches " + std::to_string(residues) + " of the " + std::to_string(test.m) +
           " residues, and each takes at most k - 1 = " + std::to_string(test.k - 1) + " values";
}

}  // namespace

Outcome<GeneratedTest> generateTest(const GeneratorArguments& arguments, random_t& rng) {
    const Failure nonPositiveBound{random_t::nonPositiveBoundMessage};
    GeneratedTest test{};

    const std::optional<std::int64_t> count = drawAround(rng, arguments.nBase, arguments.nSpread);
    if (!count)
        return nonPositiveBound;
    test.n = clampTo(*count, 1, maxCount);

    const std::optional<std::int64_t> limit = drawAround(rng, arguments.kBase, arguments.kSpread);
    if (!limit)
        return nonPositiveBound;
    test.k = clampTo(*limit, 1, test.n);

    const std::optional<std::int64_t> modulus = drawAround(rng, arguments.mBase, arguments.mSpread);
    if (!modulus)
        return nonPositiveBound;
    test.m = clampTo(*modulus, 1, maxModulus);

    const std::int64_t span = std::int64_t{arguments.valueHigh} - arguments.valueLow + 1;
    const std::optional<DrawBound> valueBound = DrawBound::of(span);
    if (!valueBound)
        return nonPositiveBound;

    const std::int64_t perResidue = test.k - 1;
    const bool limited = test.n <= perResidue * test.m;
    // span consecutive values reach min(m, span) residues; with fewer places
    // than n the value loop would never end.
    const std::int64_t residues = std::min<std::int64_t>(test.m, span);
    if (limited && perResidue * residues < test.n)
        return Failure{unreachableCountMessage(test, arguments, residues)};

    std::vector<std::int32_t>& values = test.values;
    values.reserve(static_cast<std::size_t>(test.n));
    const auto drawValue = [&] {
        return static_cast<std::int32_t>(arguments.valueLow + rng.next(*valueBound));
    };
    if (!limited) {
        for (std::int32_t i = 0; i < test.n; ++i)
            values.push_back(drawValue());
    } else {
        std::vector<std::int32_t> residueCount(static_cast<std::size_t>(test.m), 0);
        while (values.size() < static_cast<std::size_t>(test.n)) {
            const std::int32_t x = drawValue();
            std::int32_t& c = residueCount[static_cast<std::size_t>((x % test.m + test.m) % test.m)];
            if (c + 1 < test.k) {
                values.push_back(x);
                ++c;
            }
        }
    }

    // Not Fisher-Yates: every position draws its partner from the whole list.
    const DrawBound wholeList = *DrawBound::of(test.n);
    for (std::int32_t& entry : values)
        std::swap(entry, values[static_cast<std::size_t>(rng.next(wholeList))]);

    return test;
}

std::string formatTest(const GeneratedTest& test) {
    constexpr std::size_t widest = 12;  // "-2147483648" and its separator
    std::string text(widest * (3 + test.values.size()), '\0');
    char* out = text.data();
    const auto put = [&](std::int32_t value, char separator) {
        out = std::to_chars(out, out + widest, value).ptr;
        *out++ = separator;
    };
    put(test.n, ' ');
    put(test.k, ' ');
    put(test.m, '\n');
    for (std::size_t i = 0; i < test.values.size(); ++i)
        put(test.values[i], i + 1 < test.values.size() ? ' ' : '\n');
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

// ----------------------------------------------------------------------------
// seqgen/quoted_text.cpp
// ----------------------------------------------------------------------------

std::string quotedText(std::string_view text) {
    constexpr char hexDigits[] = "0123456789ABCDEF";
    const std::string_view shown = text.substr(0, quotedTextPrefix);
    std::string quoted = "\"";
    for (const char c : shown) {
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

// ----------------------------------------------------------------------------
// seqgen/random_source.cpp
// ----------------------------------------------------------------------------

#include <limits>

std::int32_t __kit_random_generator_version = -1;

random_t rnd;

std::optional<DrawBound> DrawBound::of(std::int64_t n) {
    if (n <= 0)
        return std::nullopt;
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    return DrawBound{n, (top / n) * n};
}

void random_t::seedFromArguments(int argc, const char* const argv[]) {
    std::uint64_t s = defaultSeed;
    for (int i = 1; i < argc; ++i) {
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argv[i]); *p; ++p) {
            // The byte counts as a signed 8-bit value widened to 32 bits and
            // read back unsigned: 0x80..0xFF become 0xFFFFFF80..0xFFFFFFFF,
            // whatever the signedness of plain char.
            const std::uint32_t v = *p < 0x80 ? *p : *p | 0xFFFFFF00u;
            s = s * multiplier + v + addend;
        }
        s += argumentIncrement;
    }
    seed = s & mask;
}

std::int64_t random_t::nextBits(int bits) {
    if (bits < 0)
        failExit(negativeBitsMessage);
    if (bits <= 48)
        return static_cast<std::int64_t>(step() >> (48 - bits));
    if (bits >= 64)
        failExit(tooManyBitsMessage);
    return compositeBits();
}

std::int64_t random_t::next(std::int64_t n) {
    const std::optional<DrawBound> bound = DrawBound::of(n);
    if (!bound)
        failExit(nonPositiveBoundMessage);
    return next(*bound);
}

// ----------------------------------------------------------------------------
// seqgen/startup.cpp
// ----------------------------------------------------------------------------

#include <cstring>
#include <limits>

RunMode __kit_run_mode = RunMode::none;

namespace {

std::uint64_t bitPattern(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

constexpr std::uint64_t negativeQuietNaN = 0xFFF8000000000000ULL;

}  // namespace

bool __kit_isNaN(double r) {
    const std::uint64_t pattern = bitPattern(r);
    const std::uint64_t negatedPattern = bitPattern(-r);
    // volatile: every comparison reads the value anew, so a compiler that
    // assumes no NaNs cannot fold them away unseen.
    volatile double ra = r;
    const bool comparesAsNaN = ra != ra && !(ra == ra) && !(1.0 > ra) && !(1.0 < ra);
    return comparesAsNaN || pattern == negativeQuietNaN || negatedPattern == negativeQuietNaN;
}

void registerGen(int argc, const char* const argv[], int randomGeneratorVersion) {
    if (static_cast<unsigned>(randomGeneratorVersion) > 1u)
        quitf(_fail, "Random generator version is expected to be 0 or 1.");
    __kit_random_generator_version = randomGeneratorVersion;

    const float quietNaN = std::numeric_limits<float>::quiet_NaN();
    if (!__kit_isNaN(static_cast<double>(quietNaN)) || !__kit_isNaN(static_cast<double>(-quietNaN)))
        quit(_fail, "Function __kit_isNaN is not working correctly: possible reason is '-ffast-math'");

    __kit_run_mode = RunMode::generator;
    platform::setStdinBinary();
    rnd.seedFromArguments(argc, argv);
}

// ----------------------------------------------------------------------------
// seqgen/main.cpp
// ----------------------------------------------------------------------------

// seqgen nBase nSpread kBase kSpread mBase mSpread valueLow valueHigh [word ...]
// seqgen --help | -h | --version

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#ifdef __MINGW32__
// Some MinGW-w64 runtimes expand wildcards in the command line before main
// unless the program defines this switch as 0; a definition in the program
// wins over the runtime's. The seed must come from the words as typed.
extern "C" {
int _dowildcard = 0;
}
#endif

namespace {

template <typename T>
const T& valueOrFailExit(const Outcome<T>& outcome) {
    if (const Failure* failure = std::get_if<Failure>(&outcome))
        failExit(failure->message);
    return std::get<T>(outcome);
}

// Writes and flushes; false when any of it could not be written.
bool writeOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    switch (requestOf(argc, argv)) {
    case Request::help:
        if (!writeOut(std::string(usageText()) + "\n"))
            failExit("the usage could not be written to standard output");
        return 0;
    case Request::version:
        if (!writeOut(std::string("seqgen ") + kitVersion + "\n"))
            failExit("the version could not be written to standard output");
        return 0;
    case Request::test:
        break;
    }

    const Outcome<GeneratorArguments> arguments = readGeneratorArguments(argc, argv);
    const Outcome<GeneratedTest> test = generateTest(valueOrFailExit(arguments), rnd);
    const std::string text = formatTest(valueOrFailExit(test));

    // Each line is flushed on its own; the check after the last flush also
    // catches a failed write of the first.
    const std::size_t firstLineLength = text.find('\n') + 1;
    std::fwrite(text.data(), 1, firstLineLength, stdout);
    std::fflush(stdout);
    if (!writeOut(std::string_view(text).substr(firstLineLength)))
        failExit("the test could not be written to standard output");
    return 0;
}
