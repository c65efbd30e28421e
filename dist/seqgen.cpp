// seqgen 1.0.0: the whole test generator in one source file, for a contest
// system that compiles one uploaded file, such as
//   g++ -O2 -std=c++17 -static seqgen.cpp -o seqgen
// It needs nothing but the C++17 standard library.
//
// Generated from the files of seqgen/ (its sources as seqgen/sources.cmake
// lists them) by cmake/single_source.cmake (the build's single-source
// target). Do not edit it: change those files and generate it again.

// MSVC keeps __cplusplus at 199711L and reports its standard in _MSVC_LANG.
#if (defined(_MSVC_LANG) && _MSVC_LANG < 201703L) || (!defined(_MSVC_LANG) && __cplusplus < 201703L)
#error "seqgen needs C++17 or newer: compile it with -std=c++17 (g++, clang++) or /std:c++17 (MSVC)"
#else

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

// What a command line asks for. Only a single "--help", "-h", "--version" or
// "--self-test" asks for a text; any other command line asks for a test, so
// with eight numbers "--help" is one more word of the seed.
enum class Request { test, help, version, selfTest };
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
constexpr std::uint16_t consoleLightRed = 12;  // red | intensity
constexpr std::uint16_t consoleLightGrey = 7;  // red | green | blue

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

// The format buffer's size, its terminating NUL included: a formatted message
// is cut after formatBufferSize - 1 characters. The buffer is taken only when
// a message is formatted.
constexpr std::size_t formatBufferSize = std::size_t{1} << 24;

// The process exit code for a verdict code.
int exitCodeFor(std::int32_t verdict);

bool __kit_isNaN(double r);

// Checks the random generator version (0 or 1) and the NaN test, enters
// generator mode, puts standard input into binary mode and, last, seeds rnd
// from the arguments. Returns only when every check passes.
void registerGen(int argc, const char* const argv[], int randomGeneratorVersion);

// The failure exit's line, in the pieces quit() writes: the verdict's word
// (light red on a console), the message, the line end. The self-test reads
// the line from here, so that what it checks is what quit() writes.
inline constexpr char failureVerdictWord[] = "FAIL ";
inline constexpr char failureLineEnd[] = "\n";
struct FailureLine {
    std::string verdict;
    std::string message;
    std::string end;
};
FailureLine failureLineFor(const std::string& message);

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
// seqgen/fixed_divisor.h
// ----------------------------------------------------------------------------

// Exact remainders by a divisor fixed for a whole run, without a division
// per remainder: a hardware 64-bit division takes tens of cycles, and the
// generator takes a remainder for every draw under the same bound.

#include <cstdint>

// The high 64 bits of the 128-bit product a * b.
inline std::uint64_t multiplyHigh(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 Wide;  // __extension__: no -Wpedantic note
    return static_cast<std::uint64_t>((static_cast<Wide>(a) * b) >> 64);
#else
    // Schoolbook on 32-bit halves; no partial sum below can overflow.
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
#endif
}

// Remainders by d (1 <= d < 2^63) through a reciprocal computed once
// (Barrett's reduction). With r = floor((2^64 - 1) / d), q = floor(a * r / 2^64)
// is floor(a / d) or one less for every a < 2^64, so a - q * d lies in [0, 2d)
// and one conditional subtraction makes it exact.
class FixedDivisor {
public:
    explicit FixedDivisor(std::uint64_t d) : divisor_(d), reciprocal_(~std::uint64_t{0} / d) {}

    std::uint64_t divisor() const { return divisor_; }

    std::uint64_t remainder(std::uint64_t a) const {
        const std::uint64_t r = a - multiplyHigh(a, reciprocal_) * divisor_;
        return r >= divisor_ ? r - divisor_ : r;
    }

private:
    std::uint64_t divisor_;
    std::uint64_t reciprocal_;
};

// Remainders of numbers below 2^47 by a divisor d up to 2^17, with two
// multiplications and nothing to correct (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019). Write c = ceil(2^64 / d) as
// 2^64 / d + e with 0 <= e < 1, and a = q * d + r with r < d. Then
// c * a = q * 2^64 + r * 2^64 / d + e * a, and as a * d < 2^64, e * a is
// below 2^64 / d, so the low 64 bits of c * a are exactly r * 2^64 / d + e * a.
// Times d, over 2^64, that is r + e * a * d / 2^64, whose whole part is r.
// For d = 1, c is 2^64, which wraps to 0, and the remainder is 0 as it must be.
class SmallDivisor {
public:
    static constexpr std::uint32_t maxDivisor = std::uint32_t{1} << 17;
    static constexpr std::uint64_t dividendBound = std::uint64_t{1} << 47;

    // 1 <= d <= maxDivisor.
    explicit SmallDivisor(std::uint32_t d) : fraction_(~std::uint64_t{0} / d + 1), divisor_(d) {}

    // a mod d, for a < dividendBound.
    std::uint32_t remainder(std::uint64_t a) const {
        return static_cast<std::uint32_t>(multiplyHigh(fraction_ * a, divisor_));
    }

private:
    std::uint64_t fraction_;
    // 32 bits, so that the compiler knows the product's high factor for one
    // that fits 64 bits, with no multiplication for an upper half.
    std::uint32_t divisor_;
};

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

// A positive draw bound together with its rejection limit and the reciprocal
// that takes remainders by it, so that a loop drawing many values under one
// bound divides only once. of() is the only way to make one, so a bound below
// 1 or a limit that does not fit it cannot exist.
class DrawBound {
public:
    // Empty when n is 0 or negative: no draw can be made below it.
    static std::optional<DrawBound> of(std::int64_t n);

    std::int64_t n() const { return static_cast<std::int64_t>(divisor_.divisor()); }
    // bits mod n, for 0 <= bits.
    std::int64_t remainder(std::int64_t bits) const {
        return static_cast<std::int64_t>(divisor_.remainder(static_cast<std::uint64_t>(bits)));
    }
    // One draw below n from the composites that nextBits() makes, one after
    // another: those at or above the limit, the largest multiple of n not
    // above 2^63 - 1, are passed over, so that every remainder is equally
    // likely.
    template <typename NextBits>
    std::int64_t drawFrom(NextBits&& nextBits) const {
        std::int64_t bits;
        do {
            bits = nextBits();
        } while (bits >= limit_);
        return remainder(bits);
    }

private:
    DrawBound(std::int64_t n, std::int64_t limit) : divisor_(static_cast<std::uint64_t>(n)), limit_(limit) {}

    FixedDivisor divisor_;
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

    static constexpr const char* nonPositiveBoundMessage = "random_t::next(long long n): n must be positive";
    static constexpr const char* tooManyBitsMessage = "random_t::nextBits(int bits): n must be less than 64";
    static constexpr const char* negativeBitsMessage = "random_t::nextBits(int bits): n must not be negative";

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
        return bound.drawFrom([this] { return compositeBits(); });
    }

    // Calls use(stream) with a CompositeStream that continues this engine's
    // draws, and takes up the state after the stream's last draw when use
    // returns. For loops that make many draws under one bound.
    template <typename Use>
    void withStream(Use&& use);

    std::uint64_t currentSeed() const { return seed; }

    // j steps of the engine at once, in closed form:
    // s(t + j) = A^j * s(t) + C * (A^(j-1) + ... + A + 1), all mod 2^48.
    struct Jump {
        std::uint64_t multiplier, addend;
    };
    static constexpr Jump jumpOf(int steps) {
        Jump jump{1, 0};
        for (int i = 0; i < steps; ++i)
            jump = {(jump.multiplier * multiplier) & mask, (jump.addend * multiplier + addend) & mask};
        return jump;
    }
    static constexpr std::uint64_t advanced(std::uint64_t state, Jump jump) {
        return (state * jump.multiplier + jump.addend) & mask;
    }

private:
    std::uint64_t step() { return seed = advanced(seed, {multiplier, addend}); }

    // 63 bits: the top 31 bits of one state above the top 32 (or 31, with
    // version 0) bits of the next. Both states are computed from the current
    // one, so the second multiplication need not wait for the first: the
    // chain of states, which every draw waits on, grows by one multiplication
    // per composite draw instead of two.
    std::int64_t compositeBits() {
        constexpr Jump twoSteps = jumpOf(2);  // folded here, at compile time
        const std::uint64_t first = advanced(seed, {multiplier, addend});
        seed = advanced(seed, twoSteps);
        return static_cast<std::int64_t>(((first >> 17) << 32) ^ (seed >> lowShift()));
    }

    static int lowShift() { return __kit_random_generator_version != 0 ? 16 : 17; }

    std::uint64_t seed = defaultSeed;
};

// Composite draws one after another, as compositeBits() and next(bound)
// make them, with the low half's width (LowShift 16 or 17) fixed at compile
// time. Only the second state of the last composite is kept, in a register:
// both states of the next one come from it by a jump of one step and one of
// two, side by side, so the chain that every draw waits on is one
// multiplication and one addition long, and no state goes through memory.
//
// The state is kept in the top 48 bits of a 64-bit word, as s * 2^16 mod
// 2^64. Multiplying s(t + j) = A^j * s(t) + C_j (mod 2^48) by 2^16 gives
// s(t + j) * 2^16 = A^j * (s(t) * 2^16) + C_j * 2^16 (mod 2^64): the same
// jump, with its addend shifted, steps the shifted state, and the product's
// bits above the state fall off the top. The halves of a composite are then
// one shift each: bits 17..47 of s are the top 31 bits of the word, and bits
// LowShift..47 the top 48 - LowShift.
template <int LowShift>
class CompositeStream {
public:
    explicit CompositeStream(std::uint64_t seed) : last_(seed << 16) {}

    // The next composite, as compositeBits() returns it.
    std::int64_t nextBits() {
        constexpr random_t::Jump oneStep = random_t::jumpOf(1), twoSteps = random_t::jumpOf(2);
        const std::uint64_t first = last_ * oneStep.multiplier + (oneStep.addend << 16);
        last_ = last_ * twoSteps.multiplier + (twoSteps.addend << 16);
        return static_cast<std::int64_t>(((first >> 33) << 32) | (last_ >> (16 + LowShift)));
    }

    // Uniform in [0, bound.n), as random_t::next(bound) draws it.
    std::int64_t next(const DrawBound& bound) {
        return bound.drawFrom([this] { return nextBits(); });
    }

    // The engine's state after the draws made so far.
    std::uint64_t seed() const { return last_ >> 16; }

private:
    std::uint64_t last_;
};

template <typename Use>
void random_t::withStream(Use&& use) {
    if (lowShift() == 16) {
        CompositeStream<16> stream(seed);
        use(stream);
        seed = stream.seed();
    } else {
        CompositeStream<17> stream(seed);
        use(stream);
        seed = stream.seed();
    }
}

extern random_t rnd;

// ----------------------------------------------------------------------------
// seqgen/generation.h
// ----------------------------------------------------------------------------

// One test: n, k and m drawn around their bases, then n values in which no
// residue modulo m occurs k or more times while that limit can be met by
// counting alone (n <= (k - 1) * m), shuffled by a swap pass.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
// writeTest hands them to `write` in pieces, the first line whole and alone,
// the second in chunks of at most 64 KiB; it stops and returns false as soon
// as `write` does. formatTest returns the whole text.
bool writeTest(const GeneratedTest& test, const std::function<bool(std::string_view)>& write);
std::string formatTest(const GeneratedTest& test);

// ----------------------------------------------------------------------------
// seqgen/decimal_text.h
// ----------------------------------------------------------------------------

// Plain decimals of 32-bit integers ("-" for negatives, no padding), as
// std::to_chars writes them, in less of its time the longer the numbers
// (bench/inprocess_timing times both): the heavy tests are mostly
// formatting once the draws are cheap.

#include <cstdint>
#include <cstring>

namespace decimal_text {

// The most a value takes: "-2147483648".
constexpr int widest = 11;

// "00", "01", ..., "99": two digits per table read instead of one.
inline constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void putPair(char* out, std::uint32_t pair) {
    std::memcpy(out, digitPairs + 2 * pair, 2);
}

// u < 10^8, with no leading zeros; returns the end.
inline char* putShort(char* out, std::uint32_t u) {
    int length = 1;
    for (std::uint32_t power = 10; length < 8 && u >= power; power *= 10)
        ++length;
    char* const end = out + length;
    char* p = end;
    for (; u >= 100; u /= 100) {
        p -= 2;
        putPair(p, u % 100);
    }
    if (u >= 10)
        putPair(p - 2, u);
    else
        p[-1] = static_cast<char>('0' + u);
    return end;
}

// Exactly eight digits of u < 10^8, leading zeros included. y = u * c, with
// c = ceil(2^57 / 10^6), is u / 10^6 in fixed point with 57 fraction bits:
// its integer part is the first pair of digits, and each multiplication of
// the fraction by 100 brings the next pair into the integer part. No step
// overflows 64 bits (100 * 2^57 < 2^64), and the error of c, carried through
// three such multiplications, stays below one unit of the last pair for every
// u < 10^8 (u * (c - 2^57 / 10^6) * 10^6 < 2^57), so every digit is exact.
inline void putEightDigits(char* out, std::uint32_t u) {
    constexpr std::uint64_t scale = 144115188076;  // ceil(2^57 / 10^6)
    constexpr std::uint64_t fraction = (std::uint64_t{1} << 57) - 1;
    const std::uint64_t y0 = u * scale;
    const std::uint64_t y1 = (y0 & fraction) * 100;
    const std::uint64_t y2 = (y1 & fraction) * 100;
    const std::uint64_t y3 = (y2 & fraction) * 100;
    putPair(out, static_cast<std::uint32_t>(y0 >> 57));
    putPair(out + 2, static_cast<std::uint32_t>(y1 >> 57));
    putPair(out + 4, static_cast<std::uint32_t>(y2 >> 57));
    putPair(out + 6, static_cast<std::uint32_t>(y3 >> 57));
}

// Writes value at out (room for `widest` bytes) and returns the end.
// Values of a wide range are negative or not, and have nine digits or ten,
// at random: both choices are made without a branch, which the processor
// would mispredict for every other value.
inline char* put(char* out, std::int32_t value) {
    // The magnitude in unsigned arithmetic: -(-2^31) does not fit an int32_t.
    const bool negative = value < 0;
    const std::uint32_t u =
        negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    *out = '-';
    out += negative;
    if (u < 100000000u)
        return putShort(out, u);
    // The head is 1 to 42; one digit is written as its pair's second
    // character, and the eight digits after it start one place earlier.
    const std::uint32_t high = u / 100000000u;
    const bool oneDigit = high < 10;
    putPair(out, high);
    out[0] = digitPairs[2 * high + oneDigit];
    out += 2 - oneDigit;
    putEightDigits(out, u - high * 100000000u);
    return out + 8;
}

}  // namespace decimal_text

// ----------------------------------------------------------------------------
// seqgen/residue_counters.h
// ----------------------------------------------------------------------------

// How many kept values each residue has, with a ceiling on each count.

#include <cstddef>
#include <cstdint>
#include <vector>

// The value loop reads and writes one count at a random place for every
// draw, so the counts' size and the work of one update decide its speed.
// The ceiling 1 (k = 2) takes one bit per residue: for 100000 residues that
// is 12.5 KiB, which stays in the first level of cache. Larger ceilings take
// whole bytes, or 16 or 32 bits, read and written as they are: packing them
// into fewer bits would save cache at the cost of a shift by a variable
// count and a mask on every draw, which costs more here (about a quarter
// more time for k = 3 with 2-bit fields).

// The width in bits of the counts for `ceiling` (1 or more, below 2^32).
constexpr unsigned residueCountBits(std::uint32_t ceiling) {
    return ceiling == 1 ? 1 : ceiling <= 0xFF ? 8 : ceiling <= 0xFFFF ? 16 : 32;
}

// One bit per residue, for the ceiling 1: a residue has room while its bit
// is clear. Only a view of its words: small enough to pass by value, in
// registers.
class ResidueBits {
public:
    // How many 64-bit words hold the bits of `residues` residues.
    static constexpr std::size_t wordsFor(std::uint32_t residues) {
        return (std::size_t{residues} + 63) / 64;
    }

    // Over `words` (wordsFor(residues) of them, all 0 at first).
    explicit ResidueBits(std::uint64_t* words) : words_(words) {}

    // Sets the bit of `residue`; true when it was clear. Setting it is right
    // whether it was clear or not, and it makes the word larger exactly when
    // it was clear, so one comparison tells: no branch, which the processor
    // could not predict, and no second shift by a variable count.
    bool addIfRoom(std::uint32_t residue) {
        std::uint64_t& word = words_[residue / 64];
        const std::uint64_t before = word;
        word = before | (std::uint64_t{1} << (residue % 64));
        return before < word;
    }

private:
    std::uint64_t* words_;
};

// A count of type Count (uint8_t, uint16_t or uint32_t) per residue, none to
// pass `ceiling`, which Count must hold. Only a view, like ResidueBits.
template <typename Count>
class ResidueCounts {
public:
    // Over `counts` (one per residue, all 0 at first).
    ResidueCounts(Count* counts, std::uint32_t ceiling) : counts_(counts), ceiling_(ceiling) {}

    // Adds one to the count of `residue` unless it is at the ceiling; true
    // when it did. No branch: a count below the ceiling, plus one, still
    // fits its Count.
    bool addIfRoom(std::uint32_t residue) {
        Count& count = counts_[residue];
        const bool room = count < ceiling_;
        count = static_cast<Count>(count + room);
        return room;
    }

private:
    Count* counts_;
    std::uint32_t ceiling_;
};

// Calls use(counters), counters by value, with counts of residues
// 0 .. residues - 1, all 0, in the width residueCountBits(ceiling), in
// storage of their own that lasts until use returns; use is compiled once for
// each width.
template <typename Use>
void withResidueCounters(std::uint32_t residues, std::uint32_t ceiling, Use&& use) {
    switch (residueCountBits(ceiling)) {
    case 1: {
        std::vector<std::uint64_t> words(ResidueBits::wordsFor(residues), 0);
        return use(ResidueBits(words.data()));
    }
    case 8: {
        std::vector<std::uint8_t> counts(residues, 0);
        return use(ResidueCounts<std::uint8_t>(counts.data(), ceiling));
    }
    case 16: {
        std::vector<std::uint16_t> counts(residues, 0);
        return use(ResidueCounts<std::uint16_t>(counts.data(), ceiling));
    }
    default: {
        std::vector<std::uint32_t> counts(residues, 0);
        return use(ResidueCounts<std::uint32_t>(counts.data(), ceiling));
    }
    }
}

// ----------------------------------------------------------------------------
// seqgen/self_test.h
// ----------------------------------------------------------------------------

// seqgen --self-test: the build checks itself, in the process, against the
// kit's known values: the random source's seeds and draws, whole tests byte
// for byte, heavy tests by a checksum of their bytes, and a failure path.
// A build made by another compiler, with other flags or for another machine
// proves there that it gives the kit's tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A heavy test that the self-test pins by the checksum of its bytes, with
// LF line ends, as writeTest hands them out.
struct HeavySelfTest {
    const char* name;
    std::vector<const char*> words;  // the arguments after the program's name
    std::uint64_t checksum;
};
const std::vector<HeavySelfTest>& heavySelfTests();

// 64-bit FNV-1a, continued from `hash` over the bytes of `text`.
constexpr std::uint64_t checksumStart = 0xCBF29CE484222325ULL;
std::uint64_t checksumOf(std::string_view text, std::uint64_t hash = checksumStart);

// Runs every check on `rng`, reseeding it for each, with the random generator
// version set as each check needs and put back afterwards. The report is one
// line per group of checks and the total, each line ending in "\n"; the
// first check that fails stops the run with a Failure that names it, what
// was expected and what came out.
Outcome<std::string> runSelfTest(random_t& rng);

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
    if (word == "--self-test")
        return Request::selfTest;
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

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::int32_t __kit_format_buffer_usage_count = 0;

namespace {

// Formats by printf rules, cut to formatBufferSize - 1 characters. The
// buffer is taken here, as long as the message and no longer: a run that
// never fails spends no address space on it, and a run under a tight
// address-space limit (as judges set) still gets its message out.
std::string formatted(const char* format, std::va_list arguments) {
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length <= 0)
        return std::string();
    const std::size_t kept = std::min(static_cast<std::size_t>(length), formatBufferSize - 1);
    std::string text(kept, '\0');
    // The terminating NUL goes where the string keeps its own.
    std::vsnprintf(&text[0], kept + 1, format, arguments);
    return text;
}

void writeToStderr(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int exitCodeFor(std::int32_t verdict) {
    switch (verdict) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return verdict;
    case 5:
        return 7;
    case 8:
        return 2;
    default:
        return verdict >= 16 ? verdict - 16 : 3;
    }
}

FailureLine failureLineFor(const std::string& message) {
    return FailureLine{failureVerdictWord, message, failureLineEnd};
}

void quit(TResult verdict, const std::string& message) {
    const FailureLine line = failureLineFor(message);
    // Standard error is unbuffered, so each piece is out before the next
    // colour change.
    platform::setConsoleTextAttribute(platform::consoleLightRed);
    writeToStderr(line.verdict);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    writeToStderr(line.message);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    writeToStderr(line.end);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    std::exit(exitCodeFor(verdict));
}

void quitf(TResult verdict, const char* format, ...) {
    if (__kit_format_buffer_usage_count != 0)
        quit(_fail, "FMT_TO_RESULT::__kit_format_buffer_usage_count != 0");
    __kit_format_buffer_usage_count = 1;

    std::va_list arguments;
    va_start(arguments, format);
    const std::string message = formatted(format, arguments);
    va_end(arguments);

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

// n values valueLow + d, d uniform below the span, every one kept.
void drawFreeValues(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t valueLow,
                    const DrawBound& span, random_t& rng) {
    values.resize(static_cast<std::size_t>(n));
    const DrawBound bound = span;  // a local copy: no store below can change it
    rng.withStream([&](auto& stream) {
        for (std::int32_t& value : values)
            value = static_cast<std::int32_t>(valueLow + stream.next(bound));
    });
}

#if defined(__GNUC__)
#define SEQGEN_OUT_OF_LINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define SEQGEN_OUT_OF_LINE __declspec(noinline)
#else
#define SEQGEN_OUT_OF_LINE
#endif

// The value loop of drawLimitedValues, from `kept` kept places to `wanted`:
// each draw d is written to the next free place and kept by moving past it
// when its residue has room, without a branch; the place at `wanted` is
// spare, for the last candidate written. Everything it reads is a parameter
// passed by value, so that no store to the places or the counts can be taken
// to change it, and it stays in registers. It is kept out of line: inlined
// into drawLimitedValues, g++ 12 takes the modulus for the sign extension of
// the int32_t m and multiplies by a 128-bit factor, one multiplication more
// for every draw.
template <typename Stream, typename Counts>
SEQGEN_OUT_OF_LINE Stream keepWhileRoom(Stream stream, Counts counts, DrawBound bound, SmallDivisor modulus,
                                        std::uint32_t* places, std::size_t kept, std::size_t wanted) {
    while (kept != wanted) {
        const std::uint64_t d = static_cast<std::uint64_t>(stream.next(bound));
        places[kept] = static_cast<std::uint32_t>(d);
        kept += counts.addIfRoom(modulus.remainder(d));
    }
    return stream;
}

// Whether at least perResidue of the first `kept` places hold draws of
// `residue`, read off the places themselves. It stops as soon as it has seen
// more than kept - perResidue places of other residues, which leave too few.
bool residueIsFull(const std::uint32_t* places, std::size_t kept, std::uint32_t residue,
                   std::size_t perResidue, SmallDivisor modulus) {
    const std::size_t othersAllowed = kept - perResidue;
    std::size_t others = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        if (modulus.remainder(places[i]) != residue && ++others > othersAllowed)
            return false;
    }
    return true;
}

// How many values after the first perResidue are checked against the kept
// places rather than counted. A check stops after about kept - perResidue + 1
// places of other residues, fewer than 65 here, and with m >= 2 (m = 1 is
// never limited) about twice that at most on average, so all the checks
// together take a few thousand remainders: less than clearing and filling a
// count for every residue, which the counted loop needs.
constexpr std::size_t fewAfterTheUnchecked = 64;

// Values valueLow + d until n are kept, each kept only while its residue
// modulo m has fewer than perResidue kept values.
void drawLimitedValues(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t m,
                       std::int32_t perResidue, std::int32_t valueLow, const DrawBound& span, random_t& rng) {
    // Values with the same d mod m have the same residue, and values with
    // different d mod m different ones: the residue of valueLow + d is
    // (valueLow + (d mod m)) mod m, a one-to-one map of d mod m. So counting
    // the draws by d mod m keeps exactly the values that counting them by
    // their own residue keeps, without valueLow: one direct remainder of
    // d < 2^32, no signed division.
    static_assert(maxModulus <= SmallDivisor::maxDivisor &&
                  (std::uint64_t{1} << 32) <= SmallDivisor::dividendBound);
    const SmallDivisor modulus(static_cast<std::uint32_t>(m));
    // The places take d < 2^32 in its unsigned form, in the list's own
    // storage (an int32_t may be read and written as its uint32_t), and
    // become valueLow + d, which lies in the int32_t range, after the loop:
    // one register and one addition less per draw. One spare place.
    values.resize(static_cast<std::size_t>(n) + 1);
    std::uint32_t* const places = reinterpret_cast<std::uint32_t*>(values.data());
    const std::size_t wanted = static_cast<std::size_t>(n);
    // While fewer than perResidue values are kept, no residue can have
    // perResidue of them: the first perResidue draws are kept unchecked.
    // (k <= n, so there is always at least one value after them.)
    const std::size_t unchecked = static_cast<std::size_t>(perResidue);
    const DrawBound bound = span;  // a local copy: no store below can change it
    rng.withStream([&](auto& stream) {
        for (std::size_t i = 0; i < unchecked; ++i)
            places[i] = static_cast<std::uint32_t>(stream.next(bound));
        if (wanted - unchecked <= fewAfterTheUnchecked) {
            for (std::size_t kept = unchecked; kept < wanted;) {
                const std::uint32_t d = static_cast<std::uint32_t>(stream.next(bound));
                if (!residueIsFull(places, kept, modulus.remainder(d), unchecked, modulus))
                    places[kept++] = d;
            }
            return;
        }
        const auto countThenKeep = [&](auto counts) {
            // Room for each of the unchecked: perResidue values in all.
            for (std::size_t i = 0; i < unchecked; ++i)
                counts.addIfRoom(modulus.remainder(places[i]));
            stream = keepWhileRoom(stream, counts, bound, modulus, places, unchecked, wanted);
        };
        withResidueCounters(static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(perResidue),
                            countThenKeep);
    });
    values.pop_back();
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::int32_t>(valueLow + std::int64_t{places[i]});
}

// Not Fisher-Yates: every position draws its partner from the whole list.
void shuffle(std::vector<std::int32_t>& values, random_t& rng) {
    const DrawBound wholeList = *DrawBound::of(static_cast<std::int64_t>(values.size()));
    rng.withStream([&](auto& stream) {
        for (std::size_t i = 0; i < values.size(); ++i)
            std::swap(values[i], values[static_cast<std::size_t>(stream.next(wholeList))]);
    });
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

    if (limited)
        drawLimitedValues(test.values, test.n, test.m, test.k - 1, arguments.valueLow, *valueBound, rng);
    else
        drawFreeValues(test.values, test.n, arguments.valueLow, *valueBound, rng);
    shuffle(test.values, rng);
    return test;
}

bool writeTest(const GeneratedTest& test, const std::function<bool(std::string_view)>& write) {
    char first[3 * (decimal_text::widest + 1)];
    char* out = first;
    for (const std::int32_t number : {test.n, test.k, test.m}) {
        out = decimal_text::put(out, number);
        *out++ = ' ';
    }
    out[-1] = '\n';
    if (!write(std::string_view(first, static_cast<std::size_t>(out - first))))
        return false;

    // The second line goes out in chunks, so that its text never takes more
    // memory than one chunk, however long the test.
    constexpr std::size_t chunkSize = std::size_t{1} << 16;
    constexpr std::size_t room = decimal_text::widest + 1;
    char chunk[chunkSize];
    out = chunk;
    for (std::size_t i = 0; i < test.values.size(); ++i) {
        if (static_cast<std::size_t>(chunk + chunkSize - out) < room) {
            if (!write(std::string_view(chunk, static_cast<std::size_t>(out - chunk))))
                return false;
            out = chunk;
        }
        out = decimal_text::put(out, test.values[i]);
        *out++ = i + 1 < test.values.size() ? ' ' : '\n';
    }
    return write(std::string_view(chunk, static_cast<std::size_t>(out - chunk)));
}

std::string formatTest(const GeneratedTest& test) {
    std::string text;
    writeTest(test, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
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
// seqgen/self_test.cpp
// ----------------------------------------------------------------------------

#include <cstddef>
#include <string>
#include <variant>

namespace {

// Puts the process-wide random generator version back as it was, however
// the self-test ends.
class VersionRestorer {
public:
    VersionRestorer() : saved_(__kit_random_generator_version) {}
    ~VersionRestorer() { __kit_random_generator_version = saved_; }
    VersionRestorer(const VersionRestorer&) = delete;
    VersionRestorer& operator=(const VersionRestorer&) = delete;

private:
    std::int32_t saved_;
};

std::string showHex(std::uint64_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + text;
}

// The words of a command line after the program's name, as the program's
// argument vector holds them.
std::vector<const char*> argumentVector(const std::vector<const char*>& words) {
    std::vector<const char*> argv = {"seqgen"};
    argv.insert(argv.end(), words.begin(), words.end());
    return argv;
}

std::string shown(const std::vector<const char*>& words) {
    std::string text = "seqgen";
    for (const char* word : words)
        text += std::string(" ") + word;
    return text;
}

// One run of the program's own path, on rng: reads the words, seeds, makes
// the test.
Outcome<GeneratedTest> generateFor(const std::vector<const char*>& words, random_t& rng) {
    const std::vector<const char*> argv = argumentVector(words);
    const int argc = static_cast<int>(argv.size());
    const Outcome<GeneratorArguments> arguments = readGeneratorArguments(argc, argv.data());
    if (const Failure* failure = std::get_if<Failure>(&arguments))
        return *failure;
    rng.seedFromArguments(argc, argv.data());
    return generateTest(std::get<GeneratorArguments>(arguments), rng);
}

// "from byte B: expected "...", got "..."", from the first byte in which the
// two texts differ, so that the difference is shown however long they are.
std::string firstDifference(std::string_view expected, std::string_view actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return "from byte " + std::to_string(at) + ": expected " + quotedText(expected.substr(at)) + ", got " +
           quotedText(actual.substr(at));
}

// Counts the checks of one group and stops at the first that fails.
class Group {
public:
    explicit Group(const char* name) : name_(name) {}

    // Fails the group when expected and actual differ; `what` names the check.
    template <typename T>
    bool check(const std::string& what, const T& expected, const T& actual, std::string (*show)(T)) {
        ++checks_;
        if (expected == actual)
            return true;
        failure_ =
            std::string(name_) + ": " + what + ": expected " + show(expected) + ", got " + show(actual);
        return false;
    }
    bool fail(const std::string& what) {
        ++checks_;
        failure_ = std::string(name_) + ": " + what;
        return false;
    }
    void pass() { ++checks_; }

    const std::string& failure() const { return failure_; }
    int checks() const { return checks_; }
    std::string line() const {
        return std::string(name_) + ": " + std::to_string(checks_) + " of " + std::to_string(checks_) +
               " checks pass\n";
    }

private:
    const char* name_;
    std::string failure_;
    int checks_ = 0;
};

std::string showDecimal(std::int64_t value) {
    return std::to_string(value);
}

struct KnownSeed {
    const char* what;
    std::vector<const char*> words;
    std::uint64_t seed;
};

bool checkRandomSource(Group& group, random_t& rng) {
    // The hash of the words after the program's name; order, boundaries,
    // empty words and high bytes all count.
    const KnownSeed seeds[] = {
        {"the seed from no argument", {}, 0x96344BF00A53},
        {"the seed from \"1\"", {"1"}, 0x4E5B05A023CB},
        {"the seed from \"1\" \"2\"", {"1", "2"}, 0xE571D71CCBE4},
        {"the seed from \"2\" \"1\"", {"2", "1"}, 0xE577B609B250},
        {"the seed from \"12\"", {"12"}, 0xD4718922A80C},
        {"the seed from one empty argument", {""}, 0x9634D491368B},
        {"the seed from the byte 0xFF", {"\xFF"}, 0x4E5C05A02399},
        {"the seed from the byte 0x80", {"\x80"}, 0x4E5C05A0231A},
    };
    for (const KnownSeed& known : seeds) {
        const std::vector<const char*> argv = argumentVector(known.words);
        rng.seedFromArguments(static_cast<int>(argv.size()), argv.data());
        if (!group.check(known.what, known.seed, rng.currentSeed(), showHex))
            return false;
    }
    rng.seedFromArguments(0, nullptr);
    if (!group.check("the seed from an argument count of 0", std::uint64_t{0x96344BF00A53}, rng.currentSeed(),
                     showHex))
        return false;

    // A composite draw from the seed of no argument, with each version.
    struct KnownComposite {
        std::int32_t version;
        std::uint64_t bits;
    };
    for (const KnownComposite known :
         {KnownComposite{1, 0x272D3E7FD3515529}, KnownComposite{0, 0x272D3E7F69A8AA94}}) {
        __kit_random_generator_version = known.version;
        rng.seedFromArguments(0, nullptr);
        const std::uint64_t bits = static_cast<std::uint64_t>(rng.nextBits(63));
        __kit_random_generator_version = 1;
        if (!group.check("the composite draw of version " + std::to_string(known.version), known.bits, bits,
                         showHex))
            return false;
    }

    // Bounded draws after seeding from "1" "2", and the seed they leave.
    const char* const words[] = {"seqgen", "1", "2"};
    rng.seedFromArguments(3, words);
    struct KnownDraw {
        std::int64_t bound, result;
    };
    int i = 0;
    for (const KnownDraw known : {KnownDraw{10, 6}, KnownDraw{10, 7}, KnownDraw{10, 6},
                                  KnownDraw{1000000, 300135}, KnownDraw{1, 0}}) {
        ++i;
        if (!group.check(
                "draw " + std::to_string(i) + " after \"1\" \"2\", next(" + std::to_string(known.bound) + ")",
                known.result, rng.next(known.bound), showDecimal))
            return false;
    }
    return group.check("the seed after those draws", std::uint64_t{0x32626EAABF46}, rng.currentSeed(),
                       showHex);
}

struct KnownRun {
    std::vector<const char*> words;
    const char* output;
};

bool checkWholeRuns(Group& group, random_t& rng) {
    const KnownRun runs[] = {
        {{"5", "0", "3", "0", "2", "0", "0", "9"}, "5 3 2\n9 8 1 6 5\n"},
        {{"4", "0", "2", "0", "5", "0", "0", "100"}, "4 2 5\n57 74 0 43\n"},
        {{"10", "0", "2", "0", "10", "0", "1", "20"}, "10 2 10\n6 10 9 4 12 5 3 17 8 1\n"},
        {{"6", "4", "1", "3", "2", "5", "-50", "-10"}, "8 1 3\n-32 -31 -12 -46 -12 -47 -37 -42\n"},
        {{"6", "0", "3", "0", "4", "0", "-20", "-1"}, "6 3 4\n-5 -15 -18 -8 -10 -17\n"},
        {{"4", "0", "2", "0", "3", "0", "-2147483648", "2147483647"},
         "4 2 3\n503235694 1988815978 -1058381000 421543919\n"},
        {{"1", "0", "5", "0", "7", "0", "3", "3"}, "1 1 7\n3\n"},
        {{"3", "0", "2", "0", "-5", "0", "-2", "2"}, "3 2 1\n2 1 1\n"},
        {{"5", "0", "3", "0", "2", "0", "0", "9", "extra"}, "5 3 2\n3 6 8 7 3\n"},
        {{"05", "0", "3", "0", "2", "0", "0", "9"}, "5 3 2\n4 9 7 4 9\n"},
    };
    for (const KnownRun& run : runs) {
        const Outcome<GeneratedTest> test = generateFor(run.words, rng);
        if (const Failure* failure = std::get_if<Failure>(&test))
            return group.fail(shown(run.words) + ": expected a test, got the failure " +
                              quotedText(failure->message));
        const std::string output = formatTest(std::get<GeneratedTest>(test));
        if (output != run.output)
            return group.fail(shown(run.words) + ": " + firstDifference(run.output, output));
        group.pass();
    }
    return true;
}

bool checkHeavyTests(Group& group, random_t& rng) {
    for (const HeavySelfTest& heavy : heavySelfTests()) {
        const std::string what = std::string(heavy.name) + " (" + shown(heavy.words) + ")";
        const Outcome<GeneratedTest> test = generateFor(heavy.words, rng);
        if (const Failure* failure = std::get_if<Failure>(&test))
            return group.fail(what + ": expected a test, got the failure " + quotedText(failure->message));
        // The checksum follows the pieces as they would be written, so the
        // whole text is never held at once.
        std::uint64_t checksum = checksumStart;
        writeTest(std::get<GeneratedTest>(test), [&checksum](std::string_view piece) {
            checksum = checksumOf(piece, checksum);
            return true;
        });
        if (!group.check(what + ", the checksum of its bytes", heavy.checksum, checksum, showHex))
            return false;
    }
    return true;
}

bool checkFailurePath(Group& group, random_t& rng) {
    const std::vector<const char*> failing[] = {
        {"5", "-1", "3", "0", "2", "0", "0", "9"},  // a negative spread
        {"5", "0", "3", "0", "2", "0", "9", "0"},   // an empty range
    };
    for (const std::vector<const char*>& words : failing) {
        const Outcome<GeneratedTest> test = generateFor(words, rng);
        const Failure* failure = std::get_if<Failure>(&test);
        const std::string expected = random_t::nonPositiveBoundMessage;
        if (failure == nullptr)
            return group.fail(shown(words) + ": expected the failure " + quotedText(expected) +
                              ", got a test");
        if (failure->message != expected)
            return group.fail(shown(words) + ": " + firstDifference(expected, failure->message));
        // The whole line the failure exit writes, not the message alone: a
        // build that adds to it is as wrong as one that changes the message.
        const FailureLine line = failureLineFor(failure->message);
        const std::string written = line.verdict + line.message + line.end;
        const std::string wanted = "FAIL " + expected + "\n";
        if (written != wanted)
            return group.fail(shown(words) + ", the line written: " + firstDifference(wanted, written));
        group.pass();
    }
    return true;
}

}  // namespace

const std::vector<HeavySelfTest>& heavySelfTests() {
    static const std::vector<HeavySelfTest> tests = {
        {"every residue once",
         {"100000", "0", "2", "0", "100000", "0", "1", "1000000000"},
         0x04F8C3888B4BD60E},
        {"limit off over the whole 32-bit range",
         {"100000", "0", "1", "0", "1", "0", "-2147483648", "2147483647", "2"},
         0x6E96FF23E556C579},
        {"residues twice",
         {"100000", "0", "3", "0", "50000", "0", "-1000000000", "1000000000"},
         0x26A3169A4093B4C1},
        {"at capacity in a narrow range",
         {"100000", "0", "25001", "0", "100000", "0", "7", "10"},
         0xB046AE57BA5BD049},
    };
    return tests;
}

std::uint64_t checksumOf(std::string_view text, std::uint64_t hash) {
    constexpr std::uint64_t prime = 0x100000001B3ULL;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * prime;
    return hash;
}

Outcome<std::string> runSelfTest(random_t& rng) {
    const VersionRestorer restorer;
    __kit_random_generator_version = 1;
    struct Step {
        const char* name;
        bool (*run)(Group&, random_t&);
    };
    const Step steps[] = {
        {"random source", checkRandomSource},
        {"whole runs", checkWholeRuns},
        {"heavy tests", checkHeavyTests},
        {"failure path", checkFailurePath},
    };
    std::string report;
    int total = 0;
    for (const Step& step : steps) {
        Group group(step.name);
        if (!step.run(group, rng))
            return Failure{"self-test: " + group.failure()};
        report += group.line();
        total += group.checks();
    }
    return report + "self-test: " + std::to_string(total) + " of " + std::to_string(total) + " checks pass\n";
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
// seqgen --help | -h | --version | --self-test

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
    case Request::selfTest: {
        const Outcome<std::string> report = runSelfTest(rnd);
        if (!writeOut(valueOrFailExit(report)))
            failExit("the self-test's report could not be written to standard output");
        return 0;
    }
    case Request::test:
        break;
    }

    const Outcome<GeneratorArguments> arguments = readGeneratorArguments(argc, argv);
    const Outcome<GeneratedTest> test = generateTest(valueOrFailExit(arguments), rnd);
    // Each piece is flushed as it goes: the first line on its own, as soon
    // as it is formatted.
    if (!writeTest(valueOrFailExit(test), writeOut))
        failExit("the test could not be written to standard output");
    return 0;
}

#endif  // C++17 or newer
