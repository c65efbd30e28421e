// What the fuzz targets share: a check that stops the run where the fuzzer
// sees it, and a 128-bit integer for exact oracles.
#pragma once

// Traps, so that libFuzzer reports the input that broke the contract.
inline void fuzzCheck(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Wide enough that no oracle's arithmetic on 32-bit inputs can overflow.
__extension__ typedef __int128 Int128;
