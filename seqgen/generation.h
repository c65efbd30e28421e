// One test: n, k and m drawn around their bases, then n values in which no
// residue modulo m occurs k or more times while that limit can be met by
// counting alone (n <= (k - 1) * m), shuffled by a swap pass.
#pragma once

#include "arguments.h"
#include "outcome.h"
#include "random_source.h"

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
