// How many kept values each residue has, with a ceiling on each count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The value loop reads and writes one count at a random place for every
// draw, so the counts' size and the work of one update decide its speed.
// The ceiling 1 (k = 2) takes one bit per residue: for 100000 residues that
// is 12.5 KiB, which stays in the first level of cache. Larger ceilings take
// whole bytes, or 16 or 32 bits, read and written as they are: packing them
// into fewer bits would save cache at the cost of a shift by a variable
// count and a mask on every draw, which costs more here (about a quarter
// more time for k = 3 with 2-bit fields).

// The width in bits of the counts for `ceiling` (1 or more, below 2^32).
constexpr unsigned residueCountBits(std::uint32_t ceiling) {
    return ceiling == 1 ? 1 : ceiling <= 0xFF ? 8 : ceiling <= 0xFFFF ? 16 : 32;
}

// One bit per residue, for the ceiling 1: a residue has room while its bit
// is clear. Only a view of its words: small enough to pass by value, in
// registers.
class ResidueBits {
public:
    // How many 64-bit words hold the bits of `residues` residues.
    static constexpr std::size_t wordsFor(std::uint32_t residues) {
        return (std::size_t{residues} + 63) / 64;
    }

    // Over `words` (wordsFor(residues) of them, all 0 at first).
    explicit ResidueBits(std::uint64_t* words) : words_(words) {}

    // Sets the bit of `residue`; true when it was clear. Setting it is right
    // whether it was clear or not, and it makes the word larger exactly when
    // it was clear, so one comparison tells: no branch, which the processor
    // could not predict, and no second shift by a variable count.
    bool addIfRoom(std::uint32_t residue) {
        std::uint64_t& word = words_[residue / 64];
        const std::uint64_t before = word;
        word = before | (std::uint64_t{1} << (residue % 64));
        return before < word;
    }

private:
    std::uint64_t* words_;
};

// A count of type Count (uint8_t, uint16_t or uint32_t) per residue, none to
// pass `ceiling`, which Count must hold. Only a view, like ResidueBits.
template <typename Count>
class ResidueCounts {
public:
    // Over `counts` (one per residue, all 0 at first).
    ResidueCounts(Count* counts, std::uint32_t ceiling) : counts_(counts), ceiling_(ceiling) {}

    // Adds one to the count of `residue` unless it is at the ceiling; true
    // when it did. No branch: a count below the ceiling, plus one, still
    // fits its Count.
    bool addIfRoom(std::uint32_t residue) {
        Count& count = counts_[residue];
        const bool room = count < ceiling_;
        count = static_cast<Count>(count + room);
        return room;
    }

private:
    Count* counts_;
    std::uint32_t ceiling_;
};

// Calls use(counters), counters by value, with counts of residues
// 0 .. residues - 1, all 0, in the width residueCountBits(ceiling), in
// storage of their own that lasts until use returns; use is compiled once for
// each width.
template <typename Use>
void withResidueCounters(std::uint32_t residues, std::uint32_t ceiling, Use&& use) {
    switch (residueCountBits(ceiling)) {
    case 1: {
        std::vector<std::uint64_t> words(ResidueBits::wordsFor(residues), 0);
        return use(ResidueBits(words.data()));
    }
    case 8: {
        std::vector<std::uint8_t> counts(residues, 0);
        return use(ResidueCounts<std::uint8_t>(counts.data(), ceiling));
    }
    case 16: {
        std::vector<std::uint16_t> counts(residues, 0);
        return use(ResidueCounts<std::uint16_t>(counts.data(), ceiling));
    }
    default: {
        std::vector<std::uint32_t> counts(residues, 0);
        return use(ResidueCounts<std::uint32_t>(counts.data(), ceiling));
    }
    }
}
