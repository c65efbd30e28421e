// Fuzzes minpath's input: any bytes give one line, exit status 0, nothing on
// standard error, and the exact least total of the values that the input rules
// give, checked against 128-bit sums.
#include "four_fields.h"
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

    // The oracle reads the values by the rules alone and sums them far wider.
    const auto [n, p, q, r] = fourFieldsByTheRules(input);
    const Int128 steps = Int128{n} - 1;
    const Int128 least =
        std::min({steps * p, steps * q, std::max<Int128>(Int128{n} - 2, 0) * r + std::min(p, q)});
    fuzzCheck(least >= std::numeric_limits<long long>::min() &&
              least <= std::numeric_limits<long long>::max());
    fuzzCheck(out.str() == std::to_string(static_cast<long long>(least)) + "\n");
    return 0;
}
