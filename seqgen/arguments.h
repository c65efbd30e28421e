// Reading the generator's eight command-line arguments.
#pragma once

#include "outcome.h"

#include <cstdint>
#include <optional>

struct GeneratorArguments {
    std::int32_t nBase, nSpread, kBase, kSpread, mBase, mSpread, valueLow, valueHigh;
};

// Reads like atoi: leading white space, an optional sign, the digits behind
// it, stopping at the first other character; no number at all reads as 0.
// Empty when the number lies outside the signed 32-bit range.
std::optional<std::int32_t> readInteger(const char* text);

// The first eight arguments after the program's name; further ones are left
// to the seed. Fails with a usage text when fewer than eight are given.
Outcome<GeneratorArguments> readGeneratorArguments(int argc, const char* const argv[]);

// What a command line asks for. Only a single "--help", "-h", "--version" or
// "--self-test" asks for a text; any other command line asks for a test, so
// with eight numbers "--help" is one more word of the seed.
enum class Request { test, help, version, selfTest };
Request requestOf(int argc, const char* const argv[]);

// The usage, several lines without a final line end.
const char* usageText();
