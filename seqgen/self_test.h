// seqgen --self-test: the build checks itself, in the process, against the
// kit's known values: the random source's seeds and draws, whole tests byte
// for byte, heavy tests by a checksum of their bytes, and a failure path.
// A build made by another compiler, with other flags or for another machine
// proves there that it gives the kit's tests.
#pragma once

#include "outcome.h"
#include "random_source.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A heavy test that the self-test pins by the checksum of its bytes, with
// LF line ends, as writeTest hands them out.
struct HeavySelfTest {
    const char* name;
    std::vector<const char*> words;  // the arguments after the program's name
    std::uint64_t checksum;
};
const std::vector<HeavySelfTest>& heavySelfTests();

// 64-bit FNV-1a, continued from `hash` over the bytes of `text`.
constexpr std::uint64_t checksumStart = 0xCBF29CE484222325ULL;
std::uint64_t checksumOf(std::string_view text, std::uint64_t hash = checksumStart);

// Runs every check on `rng`, reseeding it for each, with the random generator
// version set as each check needs and put back afterwards. The report is one
// line per group of checks and the total, each line ending in "\n"; the
// first check that fails stops the run with a Failure that names it, what
// was expected and what came out.
Outcome<std::string> runSelfTest(random_t& rng);
