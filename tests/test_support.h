// Helpers shared by the unit tests.
#pragma once

#include "random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A fresh engine seeded from an argument vector whose first word is the
// program's name, as registerGen seeds rnd.
inline random_t seededFrom(const std::vector<std::string>& words) {
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    random_t rng;
    rng.seedFromArguments(static_cast<int>(argv.size()), argv.data());
    return rng;
}

// Draws with the random generator version that seqgen registers (1), and
// restores the process-wide version after the test.
class WithVersionOne : public testing::Test {
protected:
    void SetUp() override { __kit_random_generator_version = 1; }
    void TearDown() override { __kit_random_generator_version = saved; }

private:
    std::int32_t saved = __kit_random_generator_version;
};
