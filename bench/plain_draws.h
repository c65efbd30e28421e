// The generator's draws in their plainest form: one engine step at a time, a
// division for every remainder, a 32-bit count per residue, and nothing of
// the kit's own code. The one model that the benchmark's baseline and the
// tests' plain twin (baseline_seqgen.cpp) and the unit tests' oracle
// (tests/generation_test.cpp) share: the generator reaches the same draws by
// shortcuts, and this is what they must add up to.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace plain {

// The largest multiple of n at or below 2^63 - 1: draws at or above it are
// made again, so that every remainder is as likely.
inline std::int64_t limitOf(std::int64_t n) {
    return (INT64_MAX / n) * n;
}

// The 48-bit linear congruential engine of the drand48 family.
struct Engine {
    std::uint64_t seed;

    std::uint64_t step() { return seed = (seed * 0x5DEECE66DULL + 0xB) & 0xFFFFFFFFFFFFULL; }

    // A draw from 0 to n - 1: 64 bits from two steps, below limitOf(n).
    std::int64_t below(std::int64_t n, std::int64_t limit) {
        std::int64_t bits;
        do {
            const std::uint64_t high = step() >> 17;
            bits = static_cast<std::int64_t>((high << 32) ^ (step() >> 16));
        } while (bits >= limit);
        return bits % n;
    }

    std::int64_t below(std::int64_t n) { return below(n, limitOf(n)); }
};

// The n values of a test from [low, low + span - 1], none of whose residues
// modulo m is kept k or more times while n <= (k - 1) * m, then shuffled by
// the swap pass. `refused`, where given, counts the values drawn and not kept.
inline std::vector<std::int32_t> values(Engine& engine, std::int32_t low, std::int64_t span, std::int32_t n,
                                        std::int32_t k, std::int32_t m, std::int64_t* refused = nullptr) {
    const std::int64_t spanLimit = limitOf(span);
    const bool limited = n <= std::int64_t{k - 1} * m;
    std::vector<std::int32_t> kept;
    kept.reserve(static_cast<std::size_t>(n));
    std::vector<std::int32_t> count(static_cast<std::size_t>(m), 0);
    while (kept.size() < static_cast<std::size_t>(n)) {
        const std::int32_t x = static_cast<std::int32_t>(low + engine.below(span, spanLimit));
        std::int32_t& c = count[static_cast<std::size_t>((x % m + m) % m)];
        if (!limited || c + 1 < k) {
            kept.push_back(x);
            ++c;
        } else if (refused != nullptr) {
            ++*refused;
        }
    }
    const std::int64_t nLimit = limitOf(n);
    for (std::int32_t i = 0; i < n; ++i)
        std::swap(kept[static_cast<std::size_t>(i)], kept[static_cast<std::size_t>(engine.below(n, nLimit))]);
    return kept;
}

}  // namespace plain
