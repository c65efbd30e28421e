// What a step of the generator gives back: its result, or the message of the
// failure that stopped it. Only the entry turns a failure into the exit.
#pragma once

#include <string>
#include <variant>

struct Failure {
    std::string message;
};

template <typename T>
using Outcome = std::variant<T, Failure>;
