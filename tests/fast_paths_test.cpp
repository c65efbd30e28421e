// The generator's shortcuts against the plain operations they stand for:
// remainders by a reciprocal and direct ones against %, residue counts
// against plain ones, the engine's closed-form jump against single steps, a
// stream of draws against the engine's own draws, and the decimal writer
// against std::to_chars.
#include "decimal_text.h"
#include "fixed_divisor.h"
#include "random_source.h"
#include "residue_counters.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t uint64Max = std::numeric_limits<std::uint64_t>::max();

TEST(FixedDivisor, RemaindersEqualThoseOfDivision) {
    std::mt19937_64 source(7);
    // Laid out by hand, in rows that clang-format would break into one value a line.
    // clang-format off
    const std::uint64_t divisors[] = {1, 2, 3, 7, 10, 100000, 100001, 0x7FFFFFFF, 0x80000000,
                                      0xFFFFFFFF, 0x100000000, 0x100000001, 0x123456789ABCDEF,
                                      0x4000000000000000, 0x7FFFFFFFFFFFFFFF};
    // clang-format on
    for (const std::uint64_t d : divisors) {
        SCOPED_TRACE(d);
        const FixedDivisor divisor(d);
        // Around the multiples of d, where a quotient one too small shows,
        // the ends of the range, and a spread between.
        // Laid out by hand, in rows that clang-format would break into one value a line.
        // clang-format off
        std::vector<std::uint64_t> dividends = {0, 1, d - 1, d, d + 1, 2 * d - 1, 2 * d,
                                                uint64Max, uint64Max - 1, uint64Max - d,
                                                uint64Max / d * d, uint64Max / d * d - 1};
        // clang-format on
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t a = source() >> (i % 64);
            dividends.insert(dividends.end(), {a, a - a % d, a - a % d - 1});
        }
        for (const std::uint64_t a : dividends)
            ASSERT_EQ(divisor.remainder(a), a % d) << "a = " << a;
    }
}

TEST(MultiplyHigh, IsTheTopHalfOfTheFullProduct) {
    struct Case {
        std::uint64_t a, b, high;
    };
    const Case cases[] = {
        {0, uint64Max, 0},
        {uint64Max, uint64Max, uint64Max - 1},
        {std::uint64_t{1} << 32, std::uint64_t{1} << 32, 1},
        {0xFFFFFFFF, 0xFFFFFFFF, 0},
        {0x123456789ABCDEF0, 0x0FEDCBA987654321, 0x0121FA00AD77D742},
        {0x8000000000000000, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(multiplyHigh(c.a, c.b), c.high) << c.a << " * " << c.b;
}

TEST(ResidueCounters, EachCountStopsAtTheCeilingAloneInItsField) {
    // Ceilings at both sides of every width.
    for (const std::uint32_t ceiling : {1u, 2u, 3u, 254u, 255u, 256u, 65535u, 65536u, 99999u}) {
        SCOPED_TRACE(ceiling);
        // The narrowest of the widths that holds the ceiling.
        const unsigned bits = residueCountBits(ceiling);
        EXPECT_TRUE(bits == 32 || ceiling < (std::uint64_t{1} << bits));
        const unsigned narrower = bits == 8 ? 1 : bits / 2;  // the width below: too narrow
        EXPECT_TRUE(bits == 1 || ceiling >= (std::uint64_t{1} << narrower));

        constexpr std::uint32_t residues = 130;  // more than two words of bits
        withResidueCounters(residues, ceiling, [&](auto counts) {
            std::vector<std::uint32_t> plain(residues, 0);
            std::mt19937 source(ceiling);
            // Residue 0, the first of a word, the last, and the last residue
            // are filled to the ceiling and pushed past it; others are added
            // at random.
            for (const std::uint32_t full : {0u, 63u, 64u, residues - 1}) {
                for (std::uint32_t i = 0; i < ceiling + 3; ++i) {
                    const bool room = plain[full] < ceiling;
                    ASSERT_EQ(counts.addIfRoom(full), room) << "residue " << full;
                    plain[full] += room;
                }
            }
            for (int i = 0; i < 3000; ++i) {
                const std::uint32_t r = source() % residues;
                const bool room = plain[r] < ceiling;
                ASSERT_EQ(counts.addIfRoom(r), room) << "residue " << r << ", draw " << i;
                plain[r] += room;
            }
        });
    }
}

using EngineJump = WithVersionOne;

TEST_F(EngineJump, EqualsThatManySingleSteps) {
    for (const int steps : {0, 1, 2, 3, 64, 1000}) {
        SCOPED_TRACE(steps);
        random_t stepped = seededFrom({"seqgen", "5"});
        const std::uint64_t start = stepped.currentSeed();
        for (int i = 0; i < steps; ++i)
            stepped.nextBits(48);  // one step, its whole state
        const random_t::Jump jump = random_t::jumpOf(steps);
        EXPECT_EQ((start * jump.multiplier + jump.addend) & random_t::mask, stepped.currentSeed());
        EXPECT_EQ(random_t::advanced(start, jump), stepped.currentSeed());
    }
}

TEST_F(EngineJump, AStreamDrawsWhatTheEngineDraws) {
    // Bounds whose composites are almost never rejected, and bounds just
    // above 2^62 and 2^61 (about one in two and one in four rejected), so
    // that rejected composites are skipped as the engine skips them; both
    // widths of the composite's low half; streams of one draw and of many.
    // Laid out by hand, in rows that clang-format would break into one value a line.
    // clang-format off
    const std::int64_t bounds[] = {1, 7, 100000, 1000000000, std::int64_t{1} << 32,
                                   (std::int64_t{1} << 62) + 1, (std::int64_t{1} << 61) + 3};
    // clang-format on
    for (const std::int32_t version : {1, 0}) {
        __kit_random_generator_version = version;
        for (const std::int64_t n : bounds) {
            for (const int count : {0, 1, 1000}) {
                SCOPED_TRACE(testing::Message()
                             << "version " << version << ", bound " << n << ", " << count << " draws");
                const DrawBound bound = *DrawBound::of(n);
                random_t streamed = seededFrom({"seqgen", std::to_string(n), std::to_string(count)});
                random_t plain = streamed;
                for (int round = 0; round < 3; ++round) {
                    streamed.withStream([&](auto& stream) {
                        for (int i = 0; i < count; ++i)
                            ASSERT_EQ(stream.next(bound), plain.next(bound))
                                << "round " << round << ", draw " << i;
                    });
                    ASSERT_EQ(streamed.currentSeed(), plain.currentSeed()) << "round " << round;
                    // The raw composites too, and a plain draw between streams.
                    streamed.withStream(
                        [&](auto& stream) { ASSERT_EQ(stream.nextBits(), plain.nextBits(63)); });
                    ASSERT_EQ(streamed.nextBits(48), plain.nextBits(48));
                }
            }
        }
    }
}

TEST_F(EngineJump, AStreamsRawCompositesAreTheEnginesOverManyDraws) {
    // A fault that reaches a composite only through a carry into its high
    // half (an addend not shifted with the state, say) changes about one
    // draw in 12,000: over 2^18 draws for each width of the low half, some
    // twenty of them would show it.
    constexpr int draws = 1 << 18;
    for (const std::int32_t version : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        __kit_random_generator_version = version;
        random_t streamed = seededFrom({"seqgen", "many", std::to_string(version)});
        random_t plain = streamed;
        int differing = 0;
        std::int64_t firstStreamed = 0, firstPlain = 0;
        int first = -1;
        streamed.withStream([&](auto& stream) {
            for (int i = 0; i < draws; ++i) {
                const std::int64_t a = stream.nextBits(), b = plain.nextBits(63);
                if (a != b && differing++ == 0) {
                    first = i;
                    firstStreamed = a;
                    firstPlain = b;
                }
            }
        });
        EXPECT_EQ(differing, 0) << "the first at draw " << first << ": " << firstStreamed << ", the engine's "
                                << firstPlain;
        EXPECT_EQ(streamed.currentSeed(), plain.currentSeed());
    }
}

TEST(SmallDivisor, RemaindersEqualThoseOfDivision) {
    std::mt19937_64 source(13);
    // Laid out by hand, in rows that clang-format would break into one value a line.
    // clang-format off
    std::vector<std::uint64_t> divisors = {1, 2, 3, 7, 10, 1000, 65535, 65536, 65537, 99999, 100000,
                                           SmallDivisor::maxDivisor - 1, SmallDivisor::maxDivisor};
    // clang-format on
    for (int i = 0; i < 50; ++i)
        divisors.push_back(1 + source() % SmallDivisor::maxDivisor);
    constexpr std::uint64_t top = SmallDivisor::dividendBound - 1;
    for (const std::uint64_t d : divisors) {
        SCOPED_TRACE(d);
        const SmallDivisor divisor(static_cast<std::uint32_t>(d));
        // Around the multiples of d, where a rounding error would show, at
        // both ends of the range and in a spread between.
        // Laid out by hand, in rows that clang-format would break into one value a line.
        // clang-format off
        std::vector<std::uint64_t> dividends = {0, 1, d - 1, d, d + 1, top, top - 1, top - top % d,
                                                top - top % d - 1, std::uint64_t{1} << 32,
                                                (std::uint64_t{1} << 32) + d - 1};
        // clang-format on
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t a = (source() & top) >> (i % 47);
            dividends.insert(dividends.end(), {a, a - a % d, a - a % d + d - 1});
        }
        for (const std::uint64_t a : dividends) {
            if (a > top)
                continue;  // the last tail's end may pass the range
            ASSERT_EQ(divisor.remainder(a), a % d) << "a = " << a;
        }
    }
}

std::string viaToChars(std::int32_t value) {
    char text[16];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string viaDecimalText(std::int32_t value) {
    char text[decimal_text::widest];
    return std::string(text, decimal_text::put(text, value));
}

TEST(DecimalText, WritesWhatToCharsWrites) {
    std::vector<std::int32_t> values = {std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::min() + 1,
                                        std::numeric_limits<std::int32_t>::max()};
    // Both sides of every power of ten, both signs.
    for (std::int64_t power = 1; power <= 1000000000; power *= 10) {
        for (const std::int64_t v : {power - 1, power, power + 1, 2 * power - 1, 9 * power}) {
            values.push_back(static_cast<std::int32_t>(v));
            values.push_back(static_cast<std::int32_t>(-v));
        }
    }
    // Eight-digit tails drawn from a fixed seed, alone and under nine- and ten-digit heads.
    std::mt19937 source(11);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t tail = static_cast<std::int32_t>(source() % 100000000);
        values.insert(values.end(), {tail, 100000000 + tail, 2100000000 + tail % 47483648, -tail});
    }
    for (const std::int32_t v : values)
        ASSERT_EQ(viaDecimalText(v), viaToChars(v));
}

}  // namespace
