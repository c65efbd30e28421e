// Outside bytes as a failure message may show them: a contest system puts
// standard error into web pages and logs, and a person reads it in a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// At most this many bytes of the text are shown; a longer text is cut there.
constexpr std::size_t quotedTextPrefix = 40;

// The text in double quotes, as one line of printable ASCII that cannot act on
// a terminal: bytes 0x20..0x7E as they are, except \ and " (written \\ and
// \"), and every other byte as \xNN. A text longer than quotedTextPrefix is cut
// after that many bytes and followed by its full length, as in
//   "1234567890123456789012345678901234567890"... (131071 bytes)
std::string quotedText(std::string_view text);
