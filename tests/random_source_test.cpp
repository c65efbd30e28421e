/*
 * Pins the random engine against fixed numbers: the seed hashed from an argument vector, the bits
 * a step yields and the bounded draws built on them. Several cases compare currentSeed as well as
 * the drawn value, so a step too many or too few shows even when the value is right. Where no
 * constant is given, a copy taken before the draws is the reference and steps on its own.
 */
#include "random_source.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using RandomSource = WithVersionOne;

// The engine right after seeding with no arguments.
random_t unseeded() {
    return seededFrom({"seqgen"});
}

TEST_F(RandomSource, ConstructionHoldsTheFullDefaultSeed) {
    // Construction leaves this value unmasked; seeding, even with no arguments, leaves just its
    // low 48 bits, 0x96344BF00A53.
    EXPECT_EQ(random_t{}.currentSeed(), 0x363296344BF00A53ULL);
}

TEST_F(RandomSource, SeedIsAHashOfTheArgumentBytes) {
    struct Case {
        std::vector<std::string> argv;
        std::uint64_t seed;
    };
    // Order and boundaries count too: the arguments 1 2, 2 1 and 12 give three different seeds.
    const std::vector<Case> cases = {
        {{"seqgen"}, 0x96344BF00A53},
        {{"another-name"}, 0x96344BF00A53},  // the program's name is not hashed
        {{"seqgen", "1"}, 0x4E5B05A023CB},
        {{"seqgen", "1", "2"}, 0xE571D71CCBE4},
        {{"renamed", "1", "2"}, 0xE571D71CCBE4},
        {{"seqgen", "2", "1"}, 0xE577B609B250},
        {{"seqgen", "12"}, 0xD4718922A80C},
        {{"seqgen", ""}, 0x9634D491368B},      // an empty argument still counts
        {{"seqgen", "\xFF"}, 0x4E5C05A02399},  // high bytes count as sign-extended
        {{"seqgen", "\x80"}, 0x4E5C05A0231A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.argv));
        EXPECT_EQ(seededFrom(c.argv).currentSeed(), c.seed);
    }
}

TEST_F(RandomSource, NoArgumentVectorAtAllSeedsLikeNoArguments) {
    random_t rng;
    rng.seedFromArguments(0, nullptr);
    EXPECT_EQ(rng.currentSeed(), 0x96344BF00A53u);
    rng.seedFromArguments(-1, nullptr);
    EXPECT_EQ(rng.currentSeed(), 0x96344BF00A53u);
}

TEST_F(RandomSource, CompositeDrawTakesTheTopBitsOfTwoStates) {
    struct Case {
        std::int32_t version;
        std::int64_t composite;
    };
    // The first state, 0x4E5A7CFEF762, shifted right by 17 gives the high part 0x272D3E7F.
    // Versions 1 and -1 append 32 bits of the second state, 0xD3515529; version 0 takes 31,
    // 0xD3515529 >> 1 = 0x69A8AA94.
    for (const Case& c :
         {Case{1, 0x272D3E7FD3515529}, Case{0, 0x272D3E7F69A8AA94}, Case{-1, 0x272D3E7FD3515529}}) {
        SCOPED_TRACE(c.version);
        __kit_random_generator_version = c.version;
        random_t rng = unseeded();
        EXPECT_EQ(rng.nextBits(63), c.composite);
        EXPECT_EQ(rng.currentSeed(), 0xD351552960C5u);  // two steps, whatever the version
    }
}

TEST_F(RandomSource, BoundedDrawsFollowTheArgumentSeed) {
    random_t rng = seededFrom({"seqgen", "1", "2"});
    std::vector<std::int64_t> drawn;
    for (std::int64_t bound : {10, 10, 10, 1000000, 1})
        drawn.push_back(rng.next(bound));
    EXPECT_EQ(drawn, (std::vector<std::int64_t>{6, 7, 6, 300135, 0}));
    EXPECT_EQ(rng.currentSeed(), 0x32626EAABF46u);
}

TEST_F(RandomSource, BoundOfOneStillTakesTwoSteps) {
    random_t rng = unseeded();
    EXPECT_EQ(rng.next(1), 0);
    EXPECT_EQ(rng.currentSeed(), 0xD351552960C5u);
}

TEST_F(RandomSource, LargestBoundReturnsTheCompositeValueItself) {
    random_t rng = unseeded();
    // A composite that is kept lies below this bound, so taking the remainder leaves it unchanged.
    random_t copy = rng;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(rng.next(std::numeric_limits<std::int64_t>::max()), copy.nextBits(63));
}

TEST_F(RandomSource, BoundJustAboveTwoToTheSixtyTwoRejectsTheUpperHalf) {
    const std::int64_t bound = (std::int64_t{1} << 62) + 1;
    random_t rng = seededFrom({"seqgen", "reject"});
    random_t copy = rng;
    // At about even odds, each kept draw costs one refusal on average, so 200 draws should refuse
    // near 200.
    int rejected = 0;
    for (int i = 0; i < 200; ++i) {
        std::int64_t composite = copy.nextBits(63);
        // The limit is the bound itself: the one multiple of it below 2^63.
        for (; composite >= bound; composite = copy.nextBits(63))
            ++rejected;
        ASSERT_EQ(rng.next(bound), composite);
        ASSERT_EQ(rng.currentSeed(), copy.currentSeed());
    }
    // About half of all composite values lie at or above the limit.
    EXPECT_GT(rejected, 100);
    EXPECT_LT(rejected, 400);
}

TEST_F(RandomSource, RawBitsOfOneStep) {
    random_t rng = unseeded();
    EXPECT_EQ(rng.nextBits(48), 0x4E5A7CFEF762);  // the new seed itself
    EXPECT_EQ(rng.nextBits(0), 0);
    EXPECT_NE(rng.currentSeed(), 0x4E5A7CFEF762u);  // zero bits still took a step

    random_t a = unseeded();
    // One bit means the top bit of the 48-bit state, here 0.
    EXPECT_EQ(a.nextBits(1), 0x4E5A7CFEF762 >> 47);
    random_t b = unseeded();
    random_t c = unseeded();
    // Fifty bits exceed the 48-bit state, so the call returns the whole two-step composite, not
    // cut down to 50.
    EXPECT_EQ(b.nextBits(50), c.nextBits(63));
    EXPECT_EQ(b.currentSeed(), c.currentSeed());
}

}  // namespace
