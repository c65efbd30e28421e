#include "generation.h"

#include "decimal_text.h"
#include "fixed_divisor.h"
#include "residue_counters.h"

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
