// Fuzzes minpath's input: any bytes give one line, exit status 0, nothing on
// standard error, and the exact least total, checked against 128-bit sums.
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

int answerMinpath(std::istream& in, std::ostream& out, std::ostream& err);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out, err;
    fuzzCheck(answerMinpath(in, out, err) == 0);
    fuzzCheck(err.str().empty());

    // The oracle reads the same four values and sums them far wider.
    std::istringstream again(input);
    std::int32_t n = 0, p = 0, q = 0, r = 0;
    again >> n >> p >> q >> r;
    const Int128 steps = Int128{n} - 1;
    const Int128 least = std::min({steps * p, steps * q,
                                   std::max<Int128>(Int128{n} - 2, 0) * r + std::min(p, q)});
    fuzzCheck(least >= std::numeric_limits<long long>::min() && least <= std::numeric_limits<long long>::max());
    fuzzCheck(out.str() == std::to_string(static_cast<long long>(least)) + "\n");
    return 0;
}
