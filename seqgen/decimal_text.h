// Plain decimals of 32-bit integers ("-" for negatives, no padding), as
// std::to_chars writes them, in less of its time the longer the numbers
// (bench/inprocess_timing times both): the heavy tests are mostly
// formatting once the draws are cheap.
#pragma once

#include <cstdint>
#include <cstring>

namespace decimal_text {

// The most a value takes: "-2147483648".
constexpr int widest = 11;

// "00", "01", ..., "99": two digits per table read instead of one.
inline constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void putPair(char* out, std::uint32_t pair) {
    std::memcpy(out, digitPairs + 2 * pair, 2);
}

// u < 10^8, with no leading zeros; returns the end.
inline char* putShort(char* out, std::uint32_t u) {
    int length = 1;
    for (std::uint32_t power = 10; length < 8 && u >= power; power *= 10)
        ++length;
    char* const end = out + length;
    char* p = end;
    for (; u >= 100; u /= 100) {
        p -= 2;
        putPair(p, u % 100);
    }
    if (u >= 10)
        putPair(p - 2, u);
    else
        p[-1] = static_cast<char>('0' + u);
    return end;
}

// Exactly eight digits of u < 10^8, leading zeros included. y = u * c, with
// c = ceil(2^57 / 10^6), is u / 10^6 in fixed point with 57 fraction bits:
// its integer part is the first pair of digits, and each multiplication of
// the fraction by 100 brings the next pair into the integer part. No step
// overflows 64 bits (100 * 2^57 < 2^64), and the error of c, carried through
// three such multiplications, stays below one unit of the last pair for every
// u < 10^8 (u * (c - 2^57 / 10^6) * 10^6 < 2^57), so every digit is exact.
inline void putEightDigits(char* out, std::uint32_t u) {
    constexpr std::uint64_t scale = 144115188076;  // ceil(2^57 / 10^6)
    constexpr std::uint64_t fraction = (std::uint64_t{1} << 57) - 1;
    const std::uint64_t y0 = u * scale;
    const std::uint64_t y1 = (y0 & fraction) * 100;
    const std::uint64_t y2 = (y1 & fraction) * 100;
    const std::uint64_t y3 = (y2 & fraction) * 100;
    putPair(out, static_cast<std::uint32_t>(y0 >> 57));
    putPair(out + 2, static_cast<std::uint32_t>(y1 >> 57));
    putPair(out + 4, static_cast<std::uint32_t>(y2 >> 57));
    putPair(out + 6, static_cast<std::uint32_t>(y3 >> 57));
}

// Writes value at out (room for `widest` bytes) and returns the end.
// Values of a wide range are negative or not, and have nine digits or ten,
// at random: both choices are made without a branch, which the processor
// would mispredict for every other value.
inline char* put(char* out, std::int32_t value) {
    // The magnitude in unsigned arithmetic: -(-2^31) does not fit an int32_t.
    const bool negative = value < 0;
    const std::uint32_t u =
        negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    *out = '-';
    out += negative;
    if (u < 100000000u)
        return putShort(out, u);
    // The head is 1 to 42; one digit is written as its pair's second
    // character, and the eight digits after it start one place earlier.
    const std::uint32_t high = u / 100000000u;
    const bool oneDigit = high < 10;
    putPair(out, high);
    out[0] = digitPairs[2 * high + oneDigit];
    out += 2 - oneDigit;
    putEightDigits(out, u - high * 100000000u);
    return out + 8;
}

}  // namespace decimal_text
