// The generator's only source of randomness: a 48-bit linear congruential
// engine seeded from the command-line argument bytes. Every draw is fixed to
// the bit, so one command line gives the same test on every machine.
#pragma once

#include "fixed_divisor.h"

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
    // bits mod n, for 0 <= bits.
    std::int64_t remainder(std::int64_t bits) const {
        return static_cast<std::int64_t>(divisor_.remainder(static_cast<std::uint64_t>(bits)));
    }
    // One draw below n from the composites that nextBits() makes, one after
    // another: those at or above the limit, the largest multiple of n not
    // above 2^63 - 1, are passed over, so that every remainder is equally
    // likely.
    template <typename NextBits>
    std::int64_t drawFrom(NextBits&& nextBits) const {
        std::int64_t bits;
        do {
            bits = nextBits();
        } while (bits >= limit_);
        return remainder(bits);
    }

private:
    DrawBound(std::int64_t n, std::int64_t limit) : divisor_(static_cast<std::uint64_t>(n)), limit_(limit) {}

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

    static constexpr const char* nonPositiveBoundMessage = "random_t::next(long long n): n must be positive";
    static constexpr const char* tooManyBitsMessage = "random_t::nextBits(int bits): n must be less than 64";
    static constexpr const char* negativeBitsMessage = "random_t::nextBits(int bits): n must not be negative";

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
        return bound.drawFrom([this] { return compositeBits(); });
    }

    // Calls use(stream) with a CompositeStream that continues this engine's
    // draws, and takes up the state after the stream's last draw when use
    // returns. For loops that make many draws under one bound.
    template <typename Use>
    void withStream(Use&& use);

    std::uint64_t currentSeed() const { return seed; }

    // j steps of the engine at once, in closed form:
    // s(t + j) = A^j * s(t) + C * (A^(j-1) + ... + A + 1), all mod 2^48.
    struct Jump {
        std::uint64_t multiplier, addend;
    };
    static constexpr Jump jumpOf(int steps) {
        Jump jump{1, 0};
        for (int i = 0; i < steps; ++i)
            jump = {(jump.multiplier * multiplier) & mask, (jump.addend * multiplier + addend) & mask};
        return jump;
    }
    static constexpr std::uint64_t advanced(std::uint64_t state, Jump jump) {
        return (state * jump.multiplier + jump.addend) & mask;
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
        return static_cast<std::int64_t>(((first >> 17) << 32) ^ (seed >> lowShift()));
    }

    static int lowShift() { return __kit_random_generator_version != 0 ? 16 : 17; }

    std::uint64_t seed = defaultSeed;
};

// Composite draws one after another, as compositeBits() and next(bound)
// make them, with the low half's width (LowShift 16 or 17) fixed at compile
// time. Only the second state of the last composite is kept, in a register:
// both states of the next one come from it by a jump of one step and one of
// two, side by side, so the chain that every draw waits on is one
// multiplication and one addition long, and no state goes through memory.
//
// The state is kept in the top 48 bits of a 64-bit word, as s * 2^16 mod
// 2^64. Multiplying s(t + j) = A^j * s(t) + C_j (mod 2^48) by 2^16 gives
// s(t + j) * 2^16 = A^j * (s(t) * 2^16) + C_j * 2^16 (mod 2^64): the same
// jump, with its addend shifted, steps the shifted state, and the product's
// bits above the state fall off the top. The halves of a composite are then
// one shift each: bits 17..47 of s are the top 31 bits of the word, and bits
// LowShift..47 the top 48 - LowShift.
template <int LowShift>
class CompositeStream {
public:
    explicit CompositeStream(std::uint64_t seed) : last_(seed << 16) {}

    // The next composite, as compositeBits() returns it.
    std::int64_t nextBits() {
        constexpr random_t::Jump oneStep = random_t::jumpOf(1), twoSteps = random_t::jumpOf(2);
        const std::uint64_t first = last_ * oneStep.multiplier + (oneStep.addend << 16);
        last_ = last_ * twoSteps.multiplier + (twoSteps.addend << 16);
        return static_cast<std::int64_t>(((first >> 33) << 32) | (last_ >> (16 + LowShift)));
    }

    // Uniform in [0, bound.n), as random_t::next(bound) draws it.
    std::int64_t next(const DrawBound& bound) {
        return bound.drawFrom([this] { return nextBits(); });
    }

    // The engine's state after the draws made so far.
    std::uint64_t seed() const { return last_ >> 16; }

private:
    std::uint64_t last_;
};

template <typename Use>
void random_t::withStream(Use&& use) {
    if (lowShift() == 16) {
        CompositeStream<16> stream(seed);
        use(stream);
        seed = stream.seed();
    } else {
        CompositeStream<17> stream(seed);
        use(stream);
        seed = stream.seed();
    }
}

extern random_t rnd;
