// Exact remainders by a divisor fixed for a whole run, without a division
// per remainder: a hardware 64-bit division takes tens of cycles, and the
// generator takes a remainder for every draw under the same bound.
#pragma once

#include <cstdint>

// The high 64 bits of the 128-bit product a * b.
inline std::uint64_t multiplyHigh(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 Wide;  // __extension__: no -Wpedantic note
    return static_cast<std::uint64_t>((static_cast<Wide>(a) * b) >> 64);
#else
    // Schoolbook on 32-bit halves; no partial sum below can overflow.
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
#endif
}

// Remainders by d (1 <= d < 2^63) through a reciprocal computed once
// (Barrett's reduction). With r = floor((2^64 - 1) / d), q = floor(a * r / 2^64)
// is floor(a / d) or one less for every a < 2^64, so a - q * d lies in [0, 2d)
// and one conditional subtraction makes it exact.
class FixedDivisor {
public:
    explicit FixedDivisor(std::uint64_t d) : divisor_(d), reciprocal_(~std::uint64_t{0} / d) {}

    std::uint64_t divisor() const { return divisor_; }

    std::uint64_t remainder(std::uint64_t a) const {
        const std::uint64_t r = a - multiplyHigh(a, reciprocal_) * divisor_;
        return r >= divisor_ ? r - divisor_ : r;
    }

private:
    std::uint64_t divisor_;
    std::uint64_t reciprocal_;
};

// Remainders of numbers below 2^47 by a divisor d up to 2^17, with two
// multiplications and nothing to correct (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019). Write c = ceil(2^64 / d) as
// 2^64 / d + e with 0 <= e < 1, and a = q * d + r with r < d. Then
// c * a = q * 2^64 + r * 2^64 / d + e * a, and as a * d < 2^64, e * a is
// below 2^64 / d, so the low 64 bits of c * a are exactly r * 2^64 / d + e * a.
// Times d, over 2^64, that is r + e * a * d / 2^64, whose whole part is r.
// For d = 1, c is 2^64, which wraps to 0, and the remainder is 0 as it must be.
class SmallDivisor {
public:
    static constexpr std::uint32_t maxDivisor = std::uint32_t{1} << 17;
    static constexpr std::uint64_t dividendBound = std::uint64_t{1} << 47;

    // 1 <= d <= maxDivisor.
    explicit SmallDivisor(std::uint32_t d) : fraction_(~std::uint64_t{0} / d + 1), divisor_(d) {}

    // a mod d, for a < dividendBound.
    std::uint32_t remainder(std::uint64_t a) const {
        return static_cast<std::uint32_t>(multiplyHigh(fraction_ * a, divisor_));
    }

private:
    std::uint64_t fraction_;
    // 32 bits, so that the compiler knows the product's high factor for one
    // that fits 64 bits, with no multiplication for an upper half.
    std::uint32_t divisor_;
};
