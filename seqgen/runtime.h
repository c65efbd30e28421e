// The generator's run-time frame: start-up (registerGen) and the one way a
// run fails (the failure exit, which writes "FAIL <message>" to standard
// error and ends the process with exit code 3).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A verdict code. The generator only ever ends with _fail.
enum TResult : std::int32_t {
    _fail = 3,
};

enum class RunMode { none, checker, validator, generator, interactor };

extern RunMode __kit_run_mode;
extern std::int32_t __kit_format_buffer_usage_count;

// The format buffer's size, its terminating NUL included: a formatted message
// is cut after formatBufferSize - 1 characters. The buffer is taken only when
// a message is formatted.
constexpr std::size_t formatBufferSize = std::size_t{1} << 24;

// The process exit code for a verdict code.
int exitCodeFor(std::int32_t verdict);

bool __kit_isNaN(double r);

// Checks the random generator version (0 or 1) and the NaN test, enters
// generator mode, puts standard input into binary mode and, last, seeds rnd
// from the arguments. Returns only when every check passes.
void registerGen(int argc, const char* const argv[], int randomGeneratorVersion);

// The failure exit's line, in the pieces quit() writes: the verdict's word
// (light red on a console), the message, the line end. The self-test reads
// the line from here, so that what it checks is what quit() writes.
inline constexpr char failureVerdictWord[] = "FAIL ";
inline constexpr char failureLineEnd[] = "\n";
struct FailureLine {
    std::string verdict;
    std::string message;
    std::string end;
};
FailureLine failureLineFor(const std::string& message);

// Writes the verdict and the message to standard error and ends the process.
[[noreturn]] void quit(TResult verdict, const std::string& message);

// Formats by printf rules (cut to the format buffer), then quit.
[[noreturn]] void quitf(TResult verdict, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// The failure exit: the message is written unchanged, "%" included.
[[noreturn]] void failExit(const std::string& message);
