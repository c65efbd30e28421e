/*
 * Holds the process-wide engine with its seeding and checked draws: argument bytes are hashed into
 * the 48-bit state, and a bounded draw first builds its rejection limit, then uses the header's
 * inline draw.
 */
#include "random_source.h"

#include "runtime.h"

#include <limits>

std::int32_t __kit_random_generator_version = -1;

random_t rnd;

std::optional<DrawBound> DrawBound::of(std::int64_t n) {
    if (n <= 0)
        return std::nullopt;
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    // Dividing before multiplying keeps the limit at or below top: for n = 10 it is
    // 9223372036854775800, so the last eight values are drawn again.
    return DrawBound{n, (top / n) * n};
}

void random_t::seedFromArguments(int argc, const char* const argv[]) {
    std::uint64_t s = defaultSeed;
    for (int i = 1; i < argc; ++i) {
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argv[i]); *p; ++p) {
            // The byte counts as a signed 8-bit value widened to 32 bits and
            // read back unsigned: 0x80..0xFF become 0xFFFFFF80..0xFFFFFFFF,
            // whatever the signedness of plain char.
            const std::uint32_t v = *p < 0x80 ? *p : *p | 0xFFFFFF00u;
            s = s * multiplier + v + addend;
        }
        s += argumentIncrement;
    }
    // The hash wraps modulo 2^64, a multiple of 2^48, so one mask here equals masking after every
    // step.
    seed = s & mask;
}

std::int64_t random_t::nextBits(int bits) {
    if (bits < 0)
        failExit(negativeBitsMessage);
    if (bits <= 48)
        return static_cast<std::int64_t>(step() >> (48 - bits));
    if (bits >= 64)
        failExit(tooManyBitsMessage);
    return compositeBits();
}

std::int64_t random_t::next(std::int64_t n) {
    const std::optional<DrawBound> bound = DrawBound::of(n);
    if (!bound)
        failExit(nonPositiveBoundMessage);
    return next(*bound);
}
