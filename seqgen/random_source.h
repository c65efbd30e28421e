// The generator's only source of randomness: a 48-bit linear congruential
// engine seeded from the command-line argument bytes. Every draw is fixed to
// the bit, so one command line gives the same test on every machine.
#pragma once

#include "fixed_divisor.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Selects the width of the low half of a composite draw: 0 gives 31 bits,
// every other value 32 bits. -1 until registerGen stores its argument.
extern std::int32_t __kit_random_generator_version;

// A positive draw bound together with its rejection limit and the reciprocal
// that takes remainders by it, so that a loop drawing many values under one
// bound divides only once. of() is the only way to make one, so a bound below
// 1 or a limit that does not fit it cannot exist.
class DrawBound {
public:
    // Empty when n is 0 or negative: no draw can be made below it.
    static std::optional<DrawBound> of(std::int64_t n);

    std::int64_t n() const { return static_cast<std::int64_t>(divisor_.divisor()); }
    // The largest multiple of n not above 2^63 - 1: draws at or above it are
    // rejected, so that every remainder is equally likely.
    std::int64_t limit() const { return limit_; }
    // bits mod n, for 0 <= bits.
    std::int64_t remainder(std::int64_t bits) const {
        return static_cast<std::int64_t>(divisor_.remainder(static_cast<std::uint64_t>(bits)));
    }

private:
    DrawBound(std::int64_t n, std::int64_t limit)
        : divisor_(static_cast<std::uint64_t>(n)), limit_(limit) {}

    FixedDivisor divisor_;
    std::int64_t limit_;
};

class random_t {
public:
    static constexpr std::uint64_t multiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t addend = 0xBULL;
    static constexpr std::uint64_t mask = (std::uint64_t{1} << 48) - 1;
    static constexpr std::uint64_t defaultSeed = 0x363296344BF00A53ULL;
    // Added after every hashed argument, so argument boundaries matter.
    static constexpr std::uint64_t argumentIncrement = multiplier / addend;

    static constexpr const char* nonPositiveBoundMessage =
        "random_t::next(long long n): n must be positive";
    static constexpr const char* tooManyBitsMessage =
        "random_t::nextBits(int bits): n must be less than 64";
    static constexpr const char* negativeBitsMessage =
        "random_t::nextBits(int bits): n must not be negative";

    random_t() = default;

    // Replaces the seed by a hash of argv[1] .. argv[argc - 1].
    void seedFromArguments(int argc, const char* const argv[]);

    // The top `bits` bits of one step (0..48), or a composite draw (49..63).
    // Any other count ends the process through the failure exit.
    std::int64_t nextBits(int bits);

    // Uniform in [0, n); a bound of 0 or less ends through the failure exit.
    std::int64_t next(std::int64_t n);

    // Uniform in [0, bound.n), without the division for the limit.
    std::int64_t next(const DrawBound& bound) {
        std::int64_t bits;
        do {
            bits = compositeBits();
        } while (bits >= bound.limit());
        return bound.remainder(bits);
    }

    // The draws of one block: blockDraws draws, or fewer, made at once.
    static constexpr std::size_t blockDraws = 64;

    // The next `count` (at most blockDraws) draws under bound into out, as
    // `count` calls of next(bound) make them, with the engine after them.
    // Every state of the block comes from the block's first one through its
    // own jump, not from the state before it, so no draw waits on another,
    // where one chain of states costs a multiplication's latency per step.
    // A composite that the bound rejects (a chance below 2^-31 for any bound
    // up to 2^32) sends the block down the plain path, one draw after another.
    void nextBlock(const DrawBound& bound, std::int64_t* out, std::size_t count);

    std::uint64_t currentSeed() const { return seed; }

    // j steps of the engine at once, in closed form:
    // s(t + j) = A^j * s(t) + C * (A^(j-1) + ... + A + 1), all mod 2^48.
    struct Jump {
        std::uint64_t multiplier, addend;
    };
    // The jump one step longer than `jump`.
    static constexpr Jump oneStepAfter(Jump jump) {
        return {(jump.multiplier * multiplier) & mask, (jump.addend * multiplier + addend) & mask};
    }
    static constexpr Jump jumpOf(int steps) {
        Jump jump{1, 0};
        for (int i = 0; i < steps; ++i)
            jump = oneStepAfter(jump);
        return jump;
    }
    static constexpr std::uint64_t advanced(std::uint64_t state, Jump jump) {
        return (state * jump.multiplier + jump.addend) & mask;
    }

    // jumps[j] is jumpOf(j), for the two states of each composite draw of a block.
    struct BlockJumps {
        Jump jumps[2 * blockDraws + 1];
    };
    static constexpr BlockJumps blockJumps() {
        BlockJumps table{};
        table.jumps[0] = {1, 0};
        for (std::size_t j = 1; j <= 2 * blockDraws; ++j)
            table.jumps[j] = oneStepAfter(table.jumps[j - 1]);
        return table;
    }

private:
    std::uint64_t step() { return seed = advanced(seed, {multiplier, addend}); }

    // 63 bits: the top 31 bits of one state above the top 32 (or 31, with
    // version 0) bits of the next. Both states are computed from the current
    // one, so the second multiplication need not wait for the first: the
    // chain of states, which every draw waits on, grows by one multiplication
    // per composite draw instead of two.
    std::int64_t compositeBits() {
        constexpr Jump twoSteps = jumpOf(2);  // folded here, at compile time
        const std::uint64_t first = advanced(seed, {multiplier, addend});
        seed = advanced(seed, twoSteps);
        return composite(first, seed, lowShift());
    }

    static int lowShift() { return __kit_random_generator_version != 0 ? 16 : 17; }
    static std::int64_t composite(std::uint64_t first, std::uint64_t second, int lowShift) {
        return static_cast<std::int64_t>(((first >> 17) << 32) ^ (second >> lowShift));
    }

    std::uint64_t seed = defaultSeed;
};

extern random_t rnd;
