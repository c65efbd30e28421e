/*
 * Pins the runtime's exit codes, its NaN check and the globals that registerGen sets.
 */
#include "runtime.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

TEST(ExitCode, FollowsTheVerdictTable) {
    // From 16 up the code is the verdict less 16, so 116 gives 100; 6, 7, 9, 15 and -1 share code
    // 3.
    const std::pair<std::int32_t, int> table[] = {
        {0, 0}, {1, 1}, {2, 2},  {3, 3},  {4, 4},  {5, 7},     {6, 3},  {7, 3},
        {8, 2}, {9, 3}, {15, 3}, {16, 0}, {17, 1}, {116, 100}, {-1, 3},
    };
    for (const auto& [verdict, code] : table)
        EXPECT_EQ(exitCodeFor(verdict), code) << "verdict " << verdict;
}

TEST(NaNTest, RecognisesQuietNaNsOfBothSignsOnly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(__kit_isNaN(nan));
    EXPECT_TRUE(__kit_isNaN(-nan));
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity has a NaN's exponent but a zero fraction, and denorm_min a nonzero fraction but a
    // zero exponent, so neither field alone decides.
    for (double value : {0.0, -0.0, 1.0, -1.0, inf, -inf, std::numeric_limits<double>::denorm_min()})
        EXPECT_FALSE(__kit_isNaN(value)) << value;
}

TEST(RegisterGen, EntersGeneratorModeAndSeedsFromTheArguments) {
    const char* argv[] = {"seqgen", "1", "2"};
    registerGen(3, argv, 1);
    EXPECT_EQ(__kit_run_mode, RunMode::generator);
    EXPECT_EQ(__kit_random_generator_version, 1);
    // Still the bare hash of 1 and 2: registering takes no step of rnd.
    EXPECT_EQ(rnd.currentSeed(), 0xE571D71CCBE4u);
}

}  // namespace
