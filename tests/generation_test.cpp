#include "generation.h"
#include "plain_draws.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

class Generation : public WithVersionOne {
protected:
    // Seeds a fresh engine from the arguments' decimal texts, as the program does.
    static random_t seededFor(const GeneratorArguments& a) {
        const std::int32_t fields[] = {a.nBase, a.nSpread, a.kBase,    a.kSpread,
                                       a.mBase, a.mSpread, a.valueLow, a.valueHigh};
        std::vector<std::string> words = {"seqgen"};
        for (std::int32_t field : fields)
            words.push_back(std::to_string(field));
        return seededFrom(words);
    }

    static Outcome<GeneratedTest> generate(const GeneratorArguments& a) {
        random_t rng = seededFor(a);
        return generateTest(a, rng);
    }

    static GeneratedTest generated(const GeneratorArguments& a) {
        const Outcome<GeneratedTest> outcome = generate(a);
        if (const Failure* failure = std::get_if<Failure>(&outcome)) {
            ADD_FAILURE() << failure->message;
            return {};
        }
        return std::get<GeneratedTest>(outcome);
    }
};

std::int32_t clamped(std::int64_t v, std::int64_t low, std::int64_t high) {
    return static_cast<std::int32_t>(std::clamp(v, low, high));
}

// The generator's contract in its plainest form (bench/plain_draws.h, the
// benchmark's model too): its draws for the three parameters, then the values.
struct PlainModel {
    plain::Engine engine;
    std::int64_t refused = 0;  // values drawn and not kept

    // The values of a run that passes every check, as the contract draws them.
    std::vector<std::int32_t> values(const GeneratorArguments& a, const GeneratedTest& parameters) {
        for (const std::int32_t spread : {a.nSpread, a.kSpread, a.mSpread})
            engine.below(std::int64_t{spread} + 1);
        return plain::values(engine, a.valueLow, std::int64_t{a.valueHigh} - a.valueLow + 1, parameters.n,
                             parameters.k, parameters.m, &refused);
    }
};

TEST_F(Generation, PropertiesHoldOverManyArgumentSets) {
    std::mt19937_64 source(20261215);  // its sequence is fixed by the standard
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(
            low + static_cast<std::int64_t>(source() % static_cast<std::uint64_t>(high - low + 1)));
    };
    const std::int64_t widths[] = {0, 1, 7, 50, 1000, 200000, int32Max};
    for (int round = 0; round < 400; ++round) {
        GeneratorArguments a{};
        a.nBase = pick(-50, 3000);
        a.nSpread = pick(0, 500);
        a.kBase = pick(-5, 60);
        a.kSpread = pick(0, 30);
        a.mBase = pick(-5, 400);
        a.mSpread = pick(0, 100);
        a.valueLow = pick(int32Min, int32Max);
        const std::int64_t width = widths[source() % std::size(widths)];
        a.valueHigh = clamped(std::int64_t{a.valueLow} + pick(0, width), int32Min, int32Max);
        SCOPED_TRACE(testing::Message()
                     << a.nBase << ' ' << a.nSpread << ' ' << a.kBase << ' ' << a.kSpread << ' ' << a.mBase
                     << ' ' << a.mSpread << ' ' << a.valueLow << ' ' << a.valueHigh);

        const Outcome<GeneratedTest> outcome = generate(a);
        const std::int64_t span = std::int64_t{a.valueHigh} - a.valueLow + 1;
        if (const Failure* failure = std::get_if<Failure>(&outcome)) {
            // Only a range narrower than some reachable m can leave n out of reach.
            EXPECT_THAT(failure->message, StartsWith("n = "));
            EXPECT_THAT(failure->message, HasSubstr("cannot be drawn"));
            EXPECT_LT(span, clamped(std::int64_t{a.mBase} + a.mSpread, 1, maxModulus));
            continue;
        }
        const GeneratedTest& test = std::get<GeneratedTest>(outcome);
        EXPECT_GE(test.n, clamped(a.nBase, 1, maxCount));
        EXPECT_LE(test.n, clamped(std::int64_t{a.nBase} + a.nSpread, 1, maxCount));
        EXPECT_GE(test.k, clamped(a.kBase, 1, test.n));
        EXPECT_LE(test.k, clamped(std::int64_t{a.kBase} + a.kSpread, 1, test.n));
        EXPECT_GE(test.m, clamped(a.mBase, 1, maxModulus));
        EXPECT_LE(test.m, clamped(std::int64_t{a.mBase} + a.mSpread, 1, maxModulus));
        ASSERT_EQ(test.values.size(), static_cast<std::size_t>(test.n));

        std::map<std::int32_t, std::int32_t> perResidue;
        for (std::int32_t x : test.values) {
            ASSERT_GE(x, a.valueLow);
            ASSERT_LE(x, a.valueHigh);
            ++perResidue[static_cast<std::int32_t>(((std::int64_t{x} % test.m) + test.m) % test.m)];
        }
        if (test.n <= std::int64_t{test.k - 1} * test.m) {
            for (const auto& [residue, count] : perResidue)
                ASSERT_LT(count, test.k) << "residue " << residue;
        }

        const GeneratedTest again = generated(a);
        EXPECT_EQ(again.values, test.values);

        // The same values and the same engine state after them as the plain
        // model: no draw made twice, skipped or made ahead and kept.
        random_t rng = seededFor(a);
        generateTest(a, rng);
        PlainModel model{{seededFor(a).currentSeed()}};
        EXPECT_EQ(model.values(a, test), test.values);
        EXPECT_EQ(model.engine.seed, rng.currentSeed());
    }
}

TEST_F(Generation, ValuesAfterTheFirstKMinusOneAreKeptAsThePlainModelKeepsThem) {
    // The first k - 1 values need no check; the ones after are checked
    // against the kept values when they are few (up to 64) and counted
    // otherwise. Narrow ranges and small m, so that full residues refuse
    // values on both paths, at both sides of the threshold.
    struct Shape {
        std::int32_t n, k, m, width;
    };
    const Shape shapes[] = {
        {4, 4, 2, 2},      // 1 after the first k - 1: full when all three share a residue
        {10, 8, 2, 4},     // 3 after
        {114, 51, 3, 3},   // 64 after, checked
        {115, 51, 3, 3},   // 65 after, counted
        {70, 7, 13, 13},   // 64 after, checked
        {71, 7, 13, 13},   // 65 after, counted
        {100, 100, 3, 7},  // k = n
    };
    for (const Shape& shape : shapes) {
        std::int64_t refused = 0;
        for (std::int32_t low = -60; low < 60; low += 3) {
            const GeneratorArguments a{shape.n, 0, shape.k, 0, shape.m, 0, low, low + shape.width - 1};
            SCOPED_TRACE(testing::Message() << "n = " << shape.n << ", k = " << shape.k << ", m = " << shape.m
                                            << ", [" << a.valueLow << ", " << a.valueHigh << "]");
            random_t rng = seededFor(a);
            const Outcome<GeneratedTest> outcome = generateTest(a, rng);
            ASSERT_TRUE(std::holds_alternative<GeneratedTest>(outcome)) << std::get<Failure>(outcome).message;
            PlainModel model{{seededFor(a).currentSeed()}};
            ASSERT_EQ(model.values(a, std::get<GeneratedTest>(outcome)),
                      std::get<GeneratedTest>(outcome).values);
            ASSERT_EQ(model.engine.seed, rng.currentSeed());
            refused += model.refused;
        }
        // k = n refuses a value only when all n - 1 before it share a residue.
        if (shape.n != shape.k) {
            EXPECT_GT(refused, 0) << "n = " << shape.n << ", k = " << shape.k << ": no value was refused";
        }
    }
}

TEST_F(Generation, ExtremeArgumentsClampWithoutOverflow) {
    // Every base plus its draw leaves the 32-bit range upwards or stays far below.
    const GeneratedTest high = generated({int32Max, int32Max, int32Min, int32Max, int32Max, int32Max, 7, 7});
    EXPECT_EQ(high.n, maxCount);
    EXPECT_EQ(high.k, 1);
    EXPECT_EQ(high.m, maxModulus);
    EXPECT_EQ(high.values, std::vector<std::int32_t>(maxCount, 7));

    const GeneratedTest low = generated({int32Min, 0, int32Max, int32Max, int32Min, 0, int32Min, int32Max});
    EXPECT_EQ(low.n, 1);
    EXPECT_EQ(low.k, 1);
    EXPECT_EQ(low.m, 1);
    EXPECT_EQ(low.values.size(), 1u);
}

TEST_F(Generation, CountJustWithinReachIsFilled) {
    // n = 6, k = 4, m = 5 over two values: each value exactly k - 1 = 3 times.
    GeneratedTest test = generated({6, 0, 4, 0, 5, 0, 0, 1});
    EXPECT_EQ(test.n, 6);
    std::sort(test.values.begin(), test.values.end());
    EXPECT_EQ(test.values, (std::vector<std::int32_t>{0, 0, 0, 1, 1, 1}));
}

TEST_F(Generation, TheLimitDecisionHoldsForProductsPastThirtyTwoBits) {
    // n = 100000 with (k - 1) * m at 2^31, between 2^31 and 2^32, and past
    // 2^32: the limit is in force for every one, so a narrow range fails and a
    // range at capacity fills each value to exactly k - 1.
    struct Case {
        GeneratorArguments arguments;
        const char* failure;  // empty: the run succeeds
    };
    const Case cases[] = {
        {{maxCount, 0, 42951, 0, maxModulus, 0, 7, 7},
         "n = 100000 values cannot be drawn from [7, 7] with k = 42951 and m = 100000: the range reaches 1 "
         "of the 100000 residues, and each takes at most k - 1 = 42950 values"},
        {{maxCount, 0, 30000, 0, maxModulus, 0, 7, 9},
         "n = 100000 values cannot be drawn from [7, 9] with k = 30000 and m = 100000: the range reaches 3 "
         "of the 100000 residues, and each takes at most k - 1 = 29999 values"},
        {{maxCount, 0, 32769, 0, 65536, 0, 0, 2},
         "n = 100000 values cannot be drawn from [0, 2] with k = 32769 and m = 65536: the range reaches 3 "
         "of the 65536 residues, and each takes at most k - 1 = 32768 values"},
        {{maxCount, 0, 25001, 0, maxModulus, 0, 7, 10}, ""},
        {{maxCount, 0, 50001, 0, 50000, 0, -1, 0}, ""},
    };
    for (const Case& c : cases) {
        const GeneratorArguments& a = c.arguments;
        SCOPED_TRACE(testing::Message() << "k = " << a.kBase << ", m = " << a.mBase << ", [" << a.valueLow
                                        << ", " << a.valueHigh << "]");
        const Outcome<GeneratedTest> outcome = generate(a);
        if (*c.failure != '\0') {
            ASSERT_TRUE(std::holds_alternative<Failure>(outcome));
            EXPECT_EQ(std::get<Failure>(outcome).message, c.failure);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<GeneratedTest>(outcome)) << std::get<Failure>(outcome).message;
        const GeneratedTest& test = std::get<GeneratedTest>(outcome);
        std::map<std::int32_t, std::int32_t> perValue;
        for (const std::int32_t x : test.values)
            ++perValue[x];
        const std::int32_t values = a.valueHigh - a.valueLow + 1;
        ASSERT_EQ(perValue.size(), static_cast<std::size_t>(values));
        for (const auto& [value, count] : perValue)
            EXPECT_EQ(count, test.k - 1) << "value " << value;
    }
}

TEST_F(Generation, UnreachableCountFailsAfterTheParameterDrawsAlone) {
    const GeneratorArguments a{7, 0, 4, 0, 5, 0, 0, 1};
    random_t rng = seededFor(a);
    random_t threeDraws = rng;
    for (int i = 0; i < 3; ++i)
        threeDraws.next(1);

    const Outcome<GeneratedTest> outcome = generateTest(a, rng);
    ASSERT_TRUE(std::holds_alternative<Failure>(outcome));
    EXPECT_EQ(std::get<Failure>(outcome).message,
              "n = 7 values cannot be drawn from [0, 1] with k = 4 and m = 5: the range reaches 2 of the 5 "
              "residues, and each takes at most k - 1 = 3 values");
    EXPECT_EQ(rng.currentSeed(), threeDraws.currentSeed());
}

TEST(FormatTest, WritesTwoLinesOfPlainDecimals) {
    EXPECT_EQ(formatTest({3, 2, 1, {int32Min, 0, int32Max}}), "3 2 1\n-2147483648 0 2147483647\n");
    EXPECT_EQ(formatTest({1, 1, 100000, {-5}}), "1 1 100000\n-5\n");
}

TEST(WriteTest, HandsOverTheFirstLineAloneThenChunksOfTheSecond) {
    // Ten-digit values with signs: the widest text, about 1.2 MB.
    GeneratedTest test{maxCount, 1, 1, {}};
    for (std::int32_t i = 0; i < maxCount; ++i)
        test.values.push_back(i % 2 == 0 ? int32Min + i : int32Max - i);
    std::vector<std::string> pieces;
    EXPECT_TRUE(writeTest(test, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    }));
    ASSERT_GT(pieces.size(), 2u);
    EXPECT_EQ(pieces.front(), "100000 1 1\n");
    std::string whole;
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size(), std::size_t{1} << 16);
        EXPECT_FALSE(piece.empty());
        whole += piece;
    }
    EXPECT_EQ(whole, formatTest(test));
    EXPECT_EQ(whole.substr(whole.size() - 12), " 2147383648\n");
}

// The second line as the plainest code writes it.
std::string plainSecondLine(const std::vector<std::int32_t>& values) {
    std::string line;
    for (const std::int32_t x : values)
        line += std::to_string(x) + ' ';
    line.back() = '\n';
    return line;
}

TEST(WriteTest, AChunkMayEndWithExactlyItsLastEntrysRoomLeft) {
    // A head of 2- and 3-byte entries ("5 ", "10 ") shifts where the widest
    // entries ("-2147483648 ", 12 bytes) fall against the 64 KiB chunk end,
    // through every offset modulo 12: at one of them a chunk has exactly 12
    // bytes left, and at another 11, where the widest entry must not go.
    constexpr std::size_t chunkSize = std::size_t{1} << 16;
    for (std::size_t head = 12; head < 24; ++head) {
        SCOPED_TRACE(testing::Message() << "head of " << head << " bytes");
        const std::size_t threes = head % 2;
        std::vector<std::int32_t> values((head - 3 * threes) / 2, 5);
        values.insert(values.end(), threes, 10);
        values.insert(values.end(), 3 * chunkSize / 12, int32Min);
        const GeneratedTest test{static_cast<std::int32_t>(values.size()), 1, 1, values};

        std::string second;
        std::size_t pieces = 0;
        EXPECT_TRUE(writeTest(test, [&](std::string_view piece) {
            if (pieces++ > 0) {
                EXPECT_LE(piece.size(), chunkSize);
                second += piece;
            }
            return true;
        }));
        EXPECT_GE(pieces, 4u);
        EXPECT_EQ(second, plainSecondLine(values));
    }
}

TEST(WriteTest, StopsAtTheFirstPieceThatCannotBeWritten) {
    const GeneratedTest test{maxCount, 1, 1, std::vector<std::int32_t>(maxCount, int32Min)};
    int pieces = 0;
    ASSERT_TRUE(writeTest(test, [&](std::string_view) { return ++pieces > 0; }));
    ASSERT_GT(pieces, 3);
    // The first line, the first chunk, a middle one and the last one.
    for (const int failing : {0, 1, pieces / 2, pieces - 1}) {
        SCOPED_TRACE(testing::Message() << "piece " << failing << " of " << pieces << " fails");
        int offered = 0;
        EXPECT_FALSE(writeTest(test, [&](std::string_view) { return offered++ < failing; }));
        EXPECT_EQ(offered, failing + 1);
    }
}

}  // namespace
