// inprocess_timing ARGS...: the generator's own work for one command line,
// without the process around it: the best of 30 runs of the generation and
// of the formatting (to a writer that keeps nothing), in milliseconds. Whole
// runs on a shared virtual machine drift by tens of percent; these minimums
// hold still enough to compare two versions of the code, run alternately.
#include "arguments.h"
#include "generation.h"
#include "random_source.h"
#include "runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <variant>

int main(int argc, char* argv[]) {
    __kit_random_generator_version = 1;  // as registerGen sets it
    const Outcome<GeneratorArguments> arguments = readGeneratorArguments(argc, argv);
    if (const Failure* failure = std::get_if<Failure>(&arguments)) {
        std::fprintf(stderr, "%s\n", failure->message.c_str());
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    double generation = 1e9, formatting = 1e9, firstGeneration = 0, firstFormatting = 0;
    std::size_t bytes = 0;
    for (int run = 0; run < 30; ++run) {
        random_t rng;
        rng.seedFromArguments(argc, argv);
        const Clock::time_point start = Clock::now();
        const Outcome<GeneratedTest> test = generateTest(std::get<GeneratorArguments>(arguments), rng);
        const Clock::time_point generated = Clock::now();
        if (const Failure* failure = std::get_if<Failure>(&test)) {
            std::fprintf(stderr, "%s\n", failure->message.c_str());
            return 2;
        }
        bytes = 0;
        writeTest(std::get<GeneratedTest>(test), [&bytes](std::string_view piece) {
            bytes += piece.size();
            return true;
        });
        const Clock::time_point written = Clock::now();
        if (run == 0) {
            firstGeneration = milliseconds(generated - start);
            firstFormatting = milliseconds(written - generated);
        }
        generation = std::min(generation, milliseconds(generated - start));
        formatting = std::min(formatting, milliseconds(written - generated));
    }
    std::printf(
        "generation %.3f ms, formatting %.3f ms (%zu bytes), best of 30; "
        "the first run, on fresh pages: %.3f ms, %.3f ms\n",
        generation, formatting, bytes, firstGeneration, firstFormatting);
}
