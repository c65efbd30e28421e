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
        fuzzCheck(std::all_of(perResidue.begin(), perResidue.end(), [&](std::int32_t c) { return c < test.k; }));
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
        fuzzCheck(!failure->message.empty());
        return 0;
    }
    GeneratorArguments arguments = std::get<GeneratorArguments>(read);
    arguments.nBase = std::min(arguments.nBase, maxFuzzedCount);
    arguments.nSpread = std::min(arguments.nSpread, maxFuzzedCount);

    const Outcome<GeneratedTest> outcome = generateTest(arguments, rng);
    if (const Failure* failure = std::get_if<Failure>(&outcome))
        fuzzCheck(!failure->message.empty());
    else
        checkContract(arguments, std::get<GeneratedTest>(outcome));
    return 0;
}
