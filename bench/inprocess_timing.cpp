// inprocess_timing ARGS...: the generator's own work for one command line,
// without the process around it: the best of 30 runs of the generation and
// of the formatting (to a writer that keeps nothing), in milliseconds, and
// of the same formatting in the plain form, std::to_chars, as the baseline
// of seqgen/decimal_text.h. Whole runs on a shared virtual machine drift by
// tens of percent; these minimums hold still enough to compare two versions
// of the code, run alternately.
#include "arguments.h"
#include "generation.h"
#include "random_source.h"
#include "runtime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <variant>

namespace {

// The test's bytes as std::to_chars writes its numbers, in pieces of up to
// 64 KiB as writeTest hands them out; returns how many bytes.
std::size_t writePlainly(const GeneratedTest& test) {
    static char chunk[1 << 16];
    std::size_t bytes = 0;
    char* out = chunk;
    const auto put = [&](std::int32_t value, char after) {
        if (chunk + sizeof chunk - out < 12) {
            bytes += static_cast<std::size_t>(out - chunk);
            out = chunk;
        }
        out = std::to_chars(out, out + 11, value).ptr;
        *out++ = after;
    };
    put(test.n, ' ');
    put(test.k, ' ');
    put(test.m, '\n');
    for (std::size_t i = 0; i < test.values.size(); ++i)
        put(test.values[i], i + 1 < test.values.size() ? ' ' : '\n');
    return bytes + static_cast<std::size_t>(out - chunk);
}

}  // namespace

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
    double generation = 1e9, formatting = 1e9, plainFormatting = 1e9, firstGeneration = 0,
           firstFormatting = 0;
    std::size_t bytes = 0, plainBytes = 0;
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
        plainBytes = writePlainly(std::get<GeneratedTest>(test));
        plainFormatting = std::min(plainFormatting, milliseconds(Clock::now() - written));
        if (run == 0) {
            firstGeneration = milliseconds(generated - start);
            firstFormatting = milliseconds(written - generated);
        }
        generation = std::min(generation, milliseconds(generated - start));
        formatting = std::min(formatting, milliseconds(written - generated));
    }
    std::printf(
        "generation %.3f ms, formatting %.3f ms (%zu bytes), best of 30; "
        "the first run, on fresh pages: %.3f ms, %.3f ms\n"
        "formatting with std::to_chars %.3f ms (%zu bytes): decimal_text takes %.2fx its time\n",
        generation, formatting, bytes, firstGeneration, firstFormatting, plainFormatting, plainBytes,
        formatting / plainFormatting);
}
