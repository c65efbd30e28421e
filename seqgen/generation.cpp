#include "generation.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace {

std::int32_t clampTo(std::int64_t value, std::int32_t low, std::int32_t high) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, high));
}

// base plus a draw from 0 to spread, exact in 64 bits; empty when the spread
// is negative, so that there is no bound to draw under.
std::optional<std::int64_t> drawAround(random_t& rng, std::int32_t base, std::int32_t spread) {
    const std::optional<DrawBound> bound = DrawBound::of(std::int64_t{spread} + 1);
    if (!bound)
        return std::nullopt;
    return base + rng.next(*bound);
}

std::string unreachableCountMessage(const GeneratedTest& test, const GeneratorArguments& arguments,
                                    std::int64_t residues) {
    return "n = " + std::to_string(test.n) + " values cannot be drawn from [" +
           std::to_string(arguments.valueLow) + ", " + std::to_string(arguments.valueHigh) +
           "] with k = " + std::to_string(test.k) + " and m = " + std::to_string(test.m) +
           ": the range reaches " + std::to_string(residues) + " of the " + std::to_string(test.m) +
           " residues, and each takes at most k - 1 = " + std::to_string(test.k - 1) + " values";
}

}  // namespace

Outcome<GeneratedTest> generateTest(const GeneratorArguments& arguments, random_t& rng) {
    const Failure nonPositiveBound{random_t::nonPositiveBoundMessage};
    GeneratedTest test{};

    const std::optional<std::int64_t> count = drawAround(rng, arguments.nBase, arguments.nSpread);
    if (!count)
        return nonPositiveBound;
    test.n = clampTo(*count, 1, maxCount);

    const std::optional<std::int64_t> limit = drawAround(rng, arguments.kBase, arguments.kSpread);
    if (!limit)
        return nonPositiveBound;
    test.k = clampTo(*limit, 1, test.n);

    const std::optional<std::int64_t> modulus = drawAround(rng, arguments.mBase, arguments.mSpread);
    if (!modulus)
        return nonPositiveBound;
    test.m = clampTo(*modulus, 1, maxModulus);

    const std::int64_t span = std::int64_t{arguments.valueHigh} - arguments.valueLow + 1;
    const std::optional<DrawBound> valueBound = DrawBound::of(span);
    if (!valueBound)
        return nonPositiveBound;

    const std::int64_t perResidue = test.k - 1;
    const bool limited = test.n <= perResidue * test.m;
    // span consecutive values reach min(m, span) residues; with fewer places
    // than n the value loop would never end.
    const std::int64_t residues = std::min<std::int64_t>(test.m, span);
    if (limited && perResidue * residues < test.n)
        return Failure{unreachableCountMessage(test, arguments, residues)};

    std::vector<std::int32_t>& values = test.values;
    values.reserve(static_cast<std::size_t>(test.n));
    const auto drawValue = [&] {
        return static_cast<std::int32_t>(arguments.valueLow + rng.next(*valueBound));
    };
    if (!limited) {
        for (std::int32_t i = 0; i < test.n; ++i)
            values.push_back(drawValue());
    } else {
        std::vector<std::int32_t> residueCount(static_cast<std::size_t>(test.m), 0);
        while (values.size() < static_cast<std::size_t>(test.n)) {
            const std::int32_t x = drawValue();
            std::int32_t& c = residueCount[static_cast<std::size_t>((x % test.m + test.m) % test.m)];
            if (c + 1 < test.k) {
                values.push_back(x);
                ++c;
            }
        }
    }

    // Not Fisher-Yates: every position draws its partner from the whole list.
    const DrawBound wholeList = *DrawBound::of(test.n);
    for (std::int32_t& entry : values)
        std::swap(entry, values[static_cast<std::size_t>(rng.next(wholeList))]);

    return test;
}

std::string formatTest(const GeneratedTest& test) {
    constexpr std::size_t widest = 12;  // "-2147483648" and its separator
    std::string text(widest * (3 + test.values.size()), '\0');
    char* out = text.data();
    const auto put = [&](std::int32_t value, char separator) {
        out = std::to_chars(out, out + widest, value).ptr;
        *out++ = separator;
    };
    put(test.n, ' ');
    put(test.k, ' ');
    put(test.m, '\n');
    for (std::size_t i = 0; i < test.values.size(); ++i)
        put(test.values[i], i + 1 < test.values.size() ? ' ' : '\n');
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}
