#include "platform.h"
#include "runtime.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::int32_t __kit_format_buffer_usage_count = 0;

namespace {

// Formats by printf rules, cut to formatBufferSize - 1 characters. The
// buffer is taken here, as long as the message and no longer: a run that
// never fails spends no address space on it, and a run under a tight
// address-space limit (as judges set) still gets its message out.
std::string formatted(const char* format, std::va_list arguments) {
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length <= 0)
        return std::string();
    const std::size_t kept = std::min(static_cast<std::size_t>(length), formatBufferSize - 1);
    std::string text(kept, '\0');
    // The terminating NUL goes where the string keeps its own.
    std::vsnprintf(&text[0], kept + 1, format, arguments);
    return text;
}

void writeToStderr(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int exitCodeFor(std::int32_t verdict) {
    switch (verdict) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return verdict;
    case 5:
        return 7;
    case 8:
        return 2;
    default:
        return verdict >= 16 ? verdict - 16 : 3;
    }
}

FailureLine failureLineFor(const std::string& message) {
    return FailureLine{failureVerdictWord, message, failureLineEnd};
}

void quit(TResult verdict, const std::string& message) {
    const FailureLine line = failureLineFor(message);
    // Standard error is unbuffered, so each piece is out before the next
    // colour change.
    platform::setConsoleTextAttribute(platform::consoleLightRed);
    writeToStderr(line.verdict);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    writeToStderr(line.message);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    writeToStderr(line.end);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    std::exit(exitCodeFor(verdict));
}

void quitf(TResult verdict, const char* format, ...) {
    if (__kit_format_buffer_usage_count != 0)
        quit(_fail, "FMT_TO_RESULT::__kit_format_buffer_usage_count != 0");
    __kit_format_buffer_usage_count = 1;

    std::va_list arguments;
    va_start(arguments, format);
    const std::string message = formatted(format, arguments);
    va_end(arguments);

    --__kit_format_buffer_usage_count;
    quit(verdict, message);
}

void failExit(const std::string& message) {
    quitf(_fail, "%s", message.c_str());
}
