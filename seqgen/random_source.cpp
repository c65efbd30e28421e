#include "random_source.h"

#include "runtime.h"

#include <limits>

std::int32_t __kit_random_generator_version = -1;

random_t rnd;

std::optional<DrawBound> DrawBound::of(std::int64_t n) {
    if (n <= 0)
        return std::nullopt;
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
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

void random_t::nextBlock(const DrawBound& drawBound, std::int64_t* out, std::size_t count) {
    static constexpr BlockJumps table = blockJumps();
    // Local copies, which no store to out can change, so they stay in registers.
    const DrawBound bound = drawBound;
    const std::uint64_t start = seed;
    const int shift = lowShift();
    bool rejected = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t bits = composite(advanced(start, table.jumps[2 * i + 1]),
                                            advanced(start, table.jumps[2 * i + 2]), shift);
        rejected |= bits >= bound.limit();
        // Taken of every composite, in the same loop: a rejected one's goes
        // with its whole block, and one pass keeps the bits in registers.
        out[i] = bound.remainder(bits);
    }
    if (rejected) {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = next(bound);
        return;
    }
    seed = advanced(start, table.jumps[2 * count]);
}
