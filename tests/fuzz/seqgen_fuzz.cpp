// Fuzzes the generator's command-line path: the input's bytes, split at NUL
// into words, are the arguments after the program's name. They seed the
// engine, are read, and drive one generation, whose contract is checked. The
// count's base and spread are capped so that every input stays cheap.
#include "arguments.h"
#include "fuzz_check.h"
#include "generation.h"
#include "random_source.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr std::size_t maxWords = 64;
constexpr std::int32_t maxFuzzedCount = 2000;

std::vector<std::string> wordsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words = {"seqgen", ""};
    for (std::size_t i = 0; i < size && words.size() <= maxWords; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    return words;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Whether an argument's number lies outside the signed 32-bit range, read by
// atoi's rules on its own: blanks, a sign, digits.
bool outsideRange(const std::string& word) {
    std::size_t at = word.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos)
        return false;
    const bool negative = word[at] == '-';
    if (word[at] == '-' || word[at] == '+')
        ++at;
    std::int64_t magnitude = 0;
    for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at)
        magnitude = std::min<std::int64_t>(magnitude * 10 + (word[at] - '0'), std::int64_t{1} << 32);
    return magnitude > (negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1);
}

// A failed reading must be the one the words call for: too few of them, or
// the first of the eight whose number is out of range, named.
void checkReadFailure(const std::vector<std::string>& words, const std::string& message) {
    const std::size_t given = words.size() - 1;
    if (given < 8) {
        fuzzCheck(startsWith(message, "seqgen needs 8 arguments, got " + std::to_string(given) + "\n"));
        return;
    }
    std::size_t first = 1;
    while (first <= 8 && !outsideRange(words[first]))
        ++first;
    fuzzCheck(first <= 8 && startsWith(message, "argument " + std::to_string(first) + " ("));
    // Whatever the word holds, its echo is one short line of printable ASCII.
    fuzzCheck(message.size() <= 300);
    fuzzCheck(std::all_of(message.begin(), message.end(), [](char c) { return c >= 0x20 && c <= 0x7E; }));
}

// n, k and m as the draws give them, worked out from a copy of the engine.
struct Parameters {
    std::int64_t n, k, m;
};

Parameters drawParameters(const GeneratorArguments& a, random_t rng) {
    const auto around = [&](std::int32_t base, std::int32_t spread, std::int64_t low, std::int64_t high) {
        return std::clamp(base + rng.next(std::int64_t{spread} + 1), low, high);
    };
    Parameters p{};
    p.n = around(a.nBase, a.nSpread, 1, maxCount);
    p.k = around(a.kBase, a.kSpread, 1, p.n);
    p.m = around(a.mBase, a.mSpread, 1, maxModulus);
    return p;
}

// A failed generation must be the one the arguments call for: the bound
// message for a negative spread or an empty range, else the unreachable
// message exactly where the residue limit is in force and cannot be met.
void checkGenerationFailure(const GeneratorArguments& a, const random_t& before, const std::string& message) {
    if (a.nSpread < 0 || a.kSpread < 0 || a.mSpread < 0 || a.valueHigh < a.valueLow) {
        fuzzCheck(message == random_t::nonPositiveBoundMessage);
        return;
    }
    const Parameters p = drawParameters(a, before);
    const std::int64_t span = std::int64_t{a.valueHigh} - a.valueLow + 1;
    fuzzCheck(p.n <= (p.k - 1) * p.m && (p.k - 1) * std::min(p.m, span) < p.n);
    fuzzCheck(startsWith(message, "n = " + std::to_string(p.n) + " values cannot be drawn from ["));
}

void checkContract(const GeneratorArguments& a, const GeneratedTest& test) {
    fuzzCheck(test.n >= 1 && test.n <= maxCount);
    fuzzCheck(test.k >= 1 && test.k <= test.n);
    fuzzCheck(test.m >= 1 && test.m <= maxModulus);
    fuzzCheck(test.values.size() == static_cast<std::size_t>(test.n));
    std::vector<std::int32_t> perResidue(static_cast<std::size_t>(test.m));
    for (std::int32_t x : test.values) {
        fuzzCheck(x >= a.valueLow && x <= a.valueHigh);
        ++perResidue[static_cast<std::size_t>(((std::int64_t{x} % test.m) + test.m) % test.m)];
    }
    if (test.n <= std::int64_t{test.k - 1} * test.m)
        fuzzCheck(
            std::all_of(perResidue.begin(), perResidue.end(), [&](std::int32_t c) { return c < test.k; }));
    const std::string text = formatTest(test);
    fuzzCheck(std::count(text.begin(), text.end(), '\n') == 2 && text.back() == '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = wordsOf(data, size);
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    const int argc = static_cast<int>(argv.size());

    __kit_random_generator_version = 1;
    random_t rng;
    rng.seedFromArguments(argc, argv.data());
    const Outcome<GeneratorArguments> read = readGeneratorArguments(argc, argv.data());
    if (const Failure* failure = std::get_if<Failure>(&read)) {
        checkReadFailure(words, failure->message);
        return 0;
    }
    GeneratorArguments arguments = std::get<GeneratorArguments>(read);
    arguments.nBase = std::min(arguments.nBase, maxFuzzedCount);
    arguments.nSpread = std::min(arguments.nSpread, maxFuzzedCount);

    const random_t before = rng;
    const Outcome<GeneratedTest> outcome = generateTest(arguments, rng);
    if (const Failure* failure = std::get_if<Failure>(&outcome)) {
        checkGenerationFailure(arguments, before, failure->message);
        return 0;
    }
    const GeneratedTest& test = std::get<GeneratedTest>(outcome);
    const Parameters p = drawParameters(arguments, before);
    fuzzCheck(test.n == p.n && test.k == p.k && test.m == p.m);
    checkContract(arguments, test);
    return 0;
}
