/*
 * Prepares the process to act as a generator. registerGen refuses an unknown version, checks that
 * NaN detection survived compilation, then sets the global run mode, switches standard input to
 * binary and seeds the shared rnd from the arguments.
 */
#include "platform.h"
#include "random_source.h"
#include "runtime.h"

#include <cstring>
#include <limits>

RunMode __kit_run_mode = RunMode::none;

namespace {

std::uint64_t bitPattern(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

constexpr std::uint64_t negativeQuietNaN = 0xFFF8000000000000ULL;

}  // namespace

bool __kit_isNaN(double r) {
    const std::uint64_t pattern = bitPattern(r);
    // Negation flips the sign bit, so a positive quiet NaN, 0x7FF8000000000000, matches the
    // negative pattern through this copy.
    const std::uint64_t negatedPattern = bitPattern(-r);
    // volatile: every comparison reads the value anew, so a compiler that
    // assumes no NaNs cannot fold them away unseen.
    volatile double ra = r;
    const bool comparesAsNaN = ra != ra && !(ra == ra) && !(1.0 > ra) && !(1.0 < ra);
    return comparesAsNaN || pattern == negativeQuietNaN || negatedPattern == negativeQuietNaN;
}

void registerGen(int argc, const char* const argv[], int randomGeneratorVersion) {
    // The cast folds both bounds into one comparison: -1 becomes 4294967295 and is refused just as
    // 2 is.
    if (static_cast<unsigned>(randomGeneratorVersion) > 1u)
        quitf(_fail, "Random generator version is expected to be 0 or 1.");
    __kit_random_generator_version = randomGeneratorVersion;

    const float quietNaN = std::numeric_limits<float>::quiet_NaN();
    if (!__kit_isNaN(static_cast<double>(quietNaN)) || !__kit_isNaN(static_cast<double>(-quietNaN)))
        quit(_fail, "Function __kit_isNaN is not working correctly: possible reason is '-ffast-math'");

    __kit_run_mode = RunMode::generator;
    platform::setStdinBinary();
    rnd.seedFromArguments(argc, argv);
}
