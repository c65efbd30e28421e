// Fuzzes yesno's input: any bytes give "Yes\n" or "No\n", exit status 0,
// nothing on standard error, and the exact decision, checked in 128 bits.
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

int answerYesno(std::istream& in, std::ostream& out, std::ostream& err);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out, err;
    fuzzCheck(answerYesno(in, out, err) == 0);
    fuzzCheck(err.str().empty());

    // The oracle reads the same four values and decides far wider.
    std::istringstream again(input);
    std::int32_t x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    again >> x1 >> x2 >> x3 >> x4;
    const Int128 a = x1, b = x2, c = x3, d = x4;
    const bool yes = !(b - c > d - b + a) && c < a - d;
    fuzzCheck(out.str() == (yes ? "Yes\n" : "No\n"));
    return 0;
}
