// minpath: reads N P Q R and prints the least of (N - 1) * P, (N - 1) * Q and
// max(N - 2, 0) * R + min(P, Q), exactly for every signed 32-bit input.
#include <algorithm>
#include <cstdint>
#include <iostream>

int main() {
    // A field that cannot be read, and every field after it, stays 0; a number
    // beyond the 32-bit range is stored as the nearest bound by the extraction.
    std::int32_t n = 0, p = 0, q = 0, r = 0;
    std::cin >> n >> p >> q >> r;

    // Each product is below 2^62 in magnitude, so 64 bits hold every total.
    const std::int64_t steps = std::int64_t{n} - 1;
    const std::int64_t viaP = steps * p;
    const std::int64_t viaQ = steps * q;
    const std::int64_t viaR = std::max<std::int64_t>(std::int64_t{n} - 2, 0) * r + std::min(p, q);

    std::cout << std::min({viaP, viaQ, viaR}) << '\n' << std::flush;
    if (!std::cout) {
        std::cerr << "minpath: the answer could not be written to standard output\n";
        return 1;
    }
    return 0;
}
