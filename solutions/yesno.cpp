// yesno: reads X1 X2 X3 X4 and prints "Yes" exactly when
// X2 - X3 <= X4 - X2 + X1 and X3 < X1 - X4, exactly for every 32-bit input.
#include <cstdint>
#include <iostream>

int main() {
    // A field that cannot be read, and every field after it, stays 0; a number
    // beyond the 32-bit range is stored as the nearest bound by the extraction.
    std::int32_t x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    std::cin >> x1 >> x2 >> x3 >> x4;

    // Widened first: no sum or difference of two or three 32-bit values
    // leaves 64 bits.
    const std::int64_t a = x1, b = x2, c = x3, d = x4;
    const bool yes = !(b - c > d - b + a) && c < a - d;

    std::cout << (yes ? "Yes\n" : "No\n");
    // Flushed here only to learn whether the write went through.
    if (!std::cout.flush()) {
        std::cerr << "yesno: the answer could not be written to standard output\n";
        return 1;
    }
    return 0;
}
