#include "platform.h"
#include "runtime.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::int32_t __kit_format_buffer_usage_count = 0;

namespace {

// Static and zero-initialised, so its pages cost nothing until a message is
// formatted into them.
char formatBuffer[formatBufferSize];

void writeToStderr(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int exitCodeFor(std::int32_t verdict) {
    switch (verdict) {
    case 0: case 1: case 2: case 3: case 4:
        return verdict;
    case 5:
        return 7;
    case 8:
        return 2;
    default:
        return verdict >= 16 ? verdict - 16 : 3;
    }
}

void quit(TResult verdict, const std::string& message) {
    // Standard error is unbuffered, so each piece is out before the next
    // colour change.
    platform::setConsoleTextAttribute(platform::consoleLightRed);
    writeToStderr("FAIL ");
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    writeToStderr(message);
    platform::setConsoleTextAttribute(platform::consoleLightGrey);

    writeToStderr("\n");
    platform::setConsoleTextAttribute(platform::consoleLightGrey);
    std::exit(exitCodeFor(verdict));
}

void quitf(TResult verdict, const char* format, ...) {
    if (__kit_format_buffer_usage_count != 0)
        quit(_fail, "FMT_TO_RESULT::__kit_format_buffer_usage_count != 0");
    __kit_format_buffer_usage_count = 1;

    std::va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts a longer text at the buffer's end.
    std::vsnprintf(formatBuffer, sizeof formatBuffer, format, arguments);
    va_end(arguments);
    const std::string message(formatBuffer);

    --__kit_format_buffer_usage_count;
    quit(verdict, message);
}

void failExit(const std::string& message) {
    quitf(_fail, "%s", message.c_str());
}
