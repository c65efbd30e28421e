// The solutions' input rules, written out on their own so that a fuzz target
// does not check a program's reading against the same stream extraction.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

// The four values that the rules give for `input`: each field is skipped
// white space (space, \t, \n, \v, \f, \r), an optional sign and decimal
// digits. A field with no digits counts as 0, and so does every field after
// it; a number beyond the signed 32-bit range counts as the nearest bound,
// and every field after it as 0.
inline std::array<std::int32_t, 4> fourFieldsByTheRules(std::string_view input) {
    constexpr std::int64_t highest = 2147483647, lowest = -highest - 1;
    std::array<std::int32_t, 4> fields{};
    std::size_t at = 0;
    const auto peek = [&] { return at < input.size() ? static_cast<unsigned char>(input[at]) : 0u; };
    for (std::int32_t& field : fields) {
        while (peek() == ' ' || (peek() >= '\t' && peek() <= '\r'))
            ++at;
        const bool negative = peek() == '-';
        if (peek() == '-' || peek() == '+')
            ++at;
        if (peek() < '0' || peek() > '9')
            return fields;
        // Held past both bounds, so that any count of digits stays out of range.
        std::int64_t magnitude = 0;
        for (; peek() >= '0' && peek() <= '9'; ++at)
            magnitude = std::min<std::int64_t>(magnitude * 10 + (peek() - '0'), highest + 2);
        const std::int64_t value = negative ? -magnitude : magnitude;
        field = static_cast<std::int32_t>(std::clamp(value, lowest, highest));
        if (value < lowest || value > highest)
            return fields;
    }
    return fields;
}
