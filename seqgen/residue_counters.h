// How many kept values each residue has, with a ceiling on each count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The width of the field that holds counts up to `ceiling` (below 2^32), as
// a shift: each count takes 2^shift bits, 1, 2, 4, 8, 16 or 32.
constexpr unsigned residueFieldShift(std::uint32_t ceiling) {
    unsigned shift = 0;
    while (shift < 5 && (std::uint64_t{1} << (1u << shift)) <= ceiling)
        ++shift;
    return shift;
}

// The counts are packed into 64-bit words, each in the fewest bits that hold
// the ceiling. The value loop reads one count at a random place for every
// draw, so their size decides its speed: for 100000 residues with k = 2 the
// counts take 12.5 KiB, which stays in the first level of cache, where 32-bit
// counts (400 KiB) would not. The field width is a template parameter, so
// that the loop's shifts and masks are constants rather than loads.
template <unsigned FieldShift>
class ResidueCounters {
public:
    static constexpr unsigned fieldBits = 1u << FieldShift;
    static constexpr unsigned slotsShift = 6 - FieldShift;  // each word holds 2^slotsShift counts
    static constexpr std::uint64_t fieldMask = (std::uint64_t{2} << (fieldBits - 1)) - 1;

    // How many words hold the counts of `residues` residues.
    static constexpr std::size_t wordsFor(std::uint32_t residues) {
        return (residues + (std::size_t{1} << slotsShift) - 1) >> slotsShift;
    }

    // Counts held in `words` (wordsFor(residues) of them, all 0 at first),
    // none to pass `ceiling`, which is at least 1 and which the field must
    // hold. Only a view: small enough to pass by value, in registers.
    ResidueCounters(std::uint64_t* words, std::uint32_t ceiling) : ceiling_(ceiling), words_(words) {}

    // Adds one to the count of `residue` unless it is at the ceiling; true
    // when it did. No branch: whether a residue has room is a coin toss that
    // the processor could not predict.
    bool addIfRoom(std::uint32_t residue) {
        std::uint64_t& word = words_[residue >> slotsShift];
        const unsigned shift = (residue & ((1u << slotsShift) - 1)) << FieldShift;
        const std::uint64_t before = word;
        if constexpr (FieldShift == 0) {
            // One bit holds only the ceiling 1: a residue has room while its
            // bit is clear, and setting the bit is right either way. Setting
            // it makes the word larger exactly when it was clear, which one
            // comparison tells, with no shift by a variable count.
            word = before | (std::uint64_t{1} << shift);
            return before < word;
        } else {
            const bool room = ((before >> shift) & fieldMask) < ceiling_;
            // A count below the ceiling, plus one, still fits its field.
            word = before + (std::uint64_t{room} << shift);
            return room;
        }
    }

private:
    std::uint32_t ceiling_;
    std::uint64_t* words_;
};

// Calls use(counters) with counters of residues 0 .. residues - 1, all 0,
// in words of its own that last until use returns.
template <unsigned FieldShift, typename Use>
void withResidueCountersOf(std::uint32_t residues, std::uint32_t ceiling, Use&& use) {
    std::vector<std::uint64_t> words(ResidueCounters<FieldShift>::wordsFor(residues), 0);
    use(ResidueCounters<FieldShift>(words.data(), ceiling));
}

// Calls use(counters) with counters of residues 0 .. residues - 1 in the
// narrowest field that holds `ceiling`; use is compiled once for each width.
template <typename Use>
void withResidueCounters(std::uint32_t residues, std::uint32_t ceiling, Use&& use) {
    switch (residueFieldShift(ceiling)) {
    case 0: return withResidueCountersOf<0>(residues, ceiling, use);
    case 1: return withResidueCountersOf<1>(residues, ceiling, use);
    case 2: return withResidueCountersOf<2>(residues, ceiling, use);
    case 3: return withResidueCountersOf<3>(residues, ceiling, use);
    case 4: return withResidueCountersOf<4>(residues, ceiling, use);
    default: return withResidueCountersOf<5>(residues, ceiling, use);
    }
}
