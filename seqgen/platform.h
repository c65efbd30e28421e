// The few operating-system calls the kit makes. They are real on Windows and
// do nothing elsewhere; the bytes the programs write are the same either way.
#pragma once

#include <cstdint>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>
#endif

namespace platform {

// Console text attributes, as Windows console attribute words.
constexpr std::uint16_t consoleLightRed = 12;  // red | intensity
constexpr std::uint16_t consoleLightGrey = 7;  // red | green | blue

// Colours the console of standard output; a redirected stream or a missing
// console makes the call fail, which is ignored.
inline void setConsoleTextAttribute(std::uint16_t attribute) {
#ifdef _WIN32
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
#else
    (void)attribute;
#endif
}

// Stops the C runtime from translating line ends on standard input. A process
// started without standard input has no valid descriptor for it, and _setmode
// on one would end the process through the invalid-parameter handler.
inline void setStdinBinary() {
#ifdef _WIN32
    const int descriptor = _fileno(stdin);
    if (descriptor >= 0)
        _setmode(descriptor, _O_BINARY);
#endif
}

}  // namespace platform
