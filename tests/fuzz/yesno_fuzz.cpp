// Fuzzes yesno's input: any bytes give "Yes\n" or "No\n", exit status 0,
// nothing on standard error, and the exact decision on the values that the
// input rules give, checked in 128 bits.
#include "four_fields.h"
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

    // The oracle reads the values by the rules alone and decides far wider.
    const auto [x1, x2, x3, x4] = fourFieldsByTheRules(input);
    const Int128 a = x1, b = x2, c = x3, d = x4;
    const bool yes = !(b - c > d - b + a) && c < a - d;
    fuzzCheck(out.str() == (yes ? "Yes\n" : "No\n"));
    return 0;
}
