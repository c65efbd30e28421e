// The floor seqgen is measured against: the same draws and the same bytes,
// with no checks, no failure paths and nothing shared with the kit's code;
// its draws are the plain model's (plain_draws.h).
#include "plain_draws.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Hashes all the arguments into a 48-bit seed and reads the first eight as numbers. One engine
// then supplies n, k, m and the values in turn. Each draw advances its state, so reordering the
// draws changes the output.
int main(int argc, char* argv[]) {
    std::uint64_t s = 0x363296344BF00A53ULL;
    for (int i = 1; i < argc; ++i) {
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argv[i]); *p; ++p)
            s = s * 0x5DEECE66DULL + (*p < 0x80 ? *p : *p | 0xFFFFFF00u) + 0xB;
        // Marks the argument's end, so "1" "2" and "12" give different seeds.
        s += 0x88A12C38;
    }
    // One mask at the end suffices: bits above 47 never affect lower ones in sums and products.
    plain::Engine engine{s & 0xFFFFFFFFFFFFULL};

    std::int32_t a[8];
    for (int i = 0; i < 8; ++i)
        a[i] = std::atoi(argv[i + 1]);
    const std::int32_t n =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(a[0] + engine.below(a[1] + 1LL), 1, 100000));
    // Needs the clamped n as its upper bound.
    const std::int32_t k =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(a[2] + engine.below(a[3] + 1LL), 1, n));
    const std::int32_t m =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(a[4] + engine.below(a[5] + 1LL), 1, 100000));
    // The 64-bit span holds even the full int32_t range, 4294967296 values.
    const std::vector<std::int32_t> values =
        plain::values(engine, a[6], std::int64_t{a[7]} - a[6] + 1, n, k, m);

    // Twelve bytes fit "-2147483648" and its separator.
    std::string text(12 * (n + 3), '\0');
    char* out = text.data();
    for (std::int32_t v : {n, k, m}) {
        out = std::to_chars(out, out + 12, v).ptr;
        *out++ = ' ';
    }
    out[-1] = '\n';
    const std::size_t firstLine = static_cast<std::size_t>(out - text.data());
    for (std::int32_t v : values) {
        out = std::to_chars(out, out + 12, v).ptr;
        *out++ = ' ';
    }
    // Replaces the last trailing space.
    out[-1] = '\n';
    std::fwrite(text.data(), 1, firstLine, stdout);
    std::fflush(stdout);
    std::fwrite(text.data() + firstLine, 1, static_cast<std::size_t>(out - text.data()) - firstLine, stdout);
    std::fflush(stdout);
}
