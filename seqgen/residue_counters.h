// How many kept values each residue has, with a ceiling on each count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The counts are packed into 64-bit words, each in the fewest bits that hold
// the ceiling (1, 2, 4, 8, 16 or 32). The value loop reads one count at a
// random place for every draw, so their size decides its speed: for 100000
// residues with k = 2 the counts take 12.5 KiB, which stays in the first
// level of cache, where 32-bit counts (400 KiB) would not.
class ResidueCounters {
public:
    // Counts of residues 0 .. residues - 1, all 0, none to pass `ceiling`
    // (below 2^32).
    ResidueCounters(std::uint32_t residues, std::uint32_t ceiling) : ceiling_(ceiling) {
        while (bitsShift_ < 5 && (std::uint64_t{1} << (1u << bitsShift_)) <= ceiling)
            ++bitsShift_;
        slotsShift_ = 6 - bitsShift_;
        const std::size_t slotsPerWord = std::size_t{1} << slotsShift_;
        words_.assign((residues + slotsPerWord - 1) / slotsPerWord, 0);
    }

    // Adds one to the count of `residue` unless it is at the ceiling; true
    // when it did. No branch: whether a residue has room is a coin toss that
    // the processor could not predict.
    bool addIfRoom(std::uint32_t residue) {
        std::uint64_t& word = words_[residue >> slotsShift_];
        const unsigned shift = (residue & ((1u << slotsShift_) - 1)) << bitsShift_;
        const std::uint64_t fieldMask = (std::uint64_t{2} << ((1u << bitsShift_) - 1)) - 1;
        const bool room = ((word >> shift) & fieldMask) < ceiling_;
        // A count below the ceiling, plus one, still fits its field.
        word += std::uint64_t{room} << shift;
        return room;
    }

private:
    std::uint32_t ceiling_;
    unsigned bitsShift_ = 0;   // each count takes 2^bitsShift_ bits
    unsigned slotsShift_ = 6;  // each word holds 2^slotsShift_ counts
    std::vector<std::uint64_t> words_;
};
