// minpath: reads N P Q R and prints the least of (N - 1) * P, (N - 1) * Q and
// max(N - 2, 0) * R + min(P, Q), exactly for every signed 32-bit input.
#include <algorithm>
#include <cstdint>
#include <iostream>

// Answers one question from `in` on `out`; the exit status is 1 when the
// answer could not be written, 0 otherwise.
int answerMinpath(std::istream& in, std::ostream& out, std::ostream& err) {
    // A field that cannot be read, and every field after it, stays 0; a number
    // beyond the 32-bit range is stored as the nearest bound by the extraction.
    std::int32_t n = 0, p = 0, q = 0, r = 0;
    in >> n >> p >> q >> r;

    // Each product is below 2^62 in magnitude, so 64 bits hold every total.
    const std::int64_t steps = std::int64_t{n} - 1;
    const std::int64_t viaP = steps * p;
    const std::int64_t viaQ = steps * q;
    const std::int64_t viaR = std::max<std::int64_t>(std::int64_t{n} - 2, 0) * r + std::min(p, q);

    out << std::min({viaP, viaQ, viaR}) << '\n' << std::flush;
    if (!out) {
        err << "minpath: the answer could not be written to standard output\n";
        return 1;
    }
    return 0;
}

#ifndef KIT_FUZZ_TARGET  // a fuzz target calls answerMinpath from its own entry
int main() {
    return answerMinpath(std::cin, std::cout, std::cerr);
}
#endif
