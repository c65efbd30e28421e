// yesno: reads X1 X2 X3 X4 and prints "Yes" exactly when
// X2 - X3 <= X4 - X2 + X1 and X3 < X1 - X4, exactly for every 32-bit input.
#include <cstdint>
#include <iostream>

// Answers one question from `in` on `out`; the exit status is 1 when the
// answer could not be written, 0 otherwise.
int answerYesno(std::istream& in, std::ostream& out, std::ostream& err) {
    // A field that cannot be read, and every field after it, stays 0; a number
    // beyond the 32-bit range is stored as the nearest bound by the extraction.
    std::int32_t x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    in >> x1 >> x2 >> x3 >> x4;

    // Widened first: no sum or difference of two or three 32-bit values
    // leaves 64 bits.
    const std::int64_t a = x1, b = x2, c = x3, d = x4;
    const bool yes = !(b - c > d - b + a) && c < a - d;

    out << (yes ? "Yes\n" : "No\n");
    // Flushed here only to learn whether the write went through.
    if (!out.flush()) {
        err << "yesno: the answer could not be written to standard output\n";
        return 1;
    }
    return 0;
}

#ifndef KIT_FUZZ_TARGET  // a fuzz target calls answerYesno from its own entry
int main() {
    return answerYesno(std::cin, std::cout, std::cerr);
}
#endif
