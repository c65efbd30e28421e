#!/usr/bin/env bash
# A stand-in for wine64 on a console: called as "fake_wine_console.sh cmd /c
# PROGRAM ARGS...", it prints the failure as wine renders the Windows seqgen's
# on a terminal ("FAIL " in light red, the message in the default colour) and
# exits 3. FAKE_CONSOLE makes it wrong in one way: "uncoloured" prints no
# colours, "all-red" leaves the message red too, "dark-red" shows "FAIL " in
# dark red (SGR 31), "silent" prints nothing, "exit1" exits 1, "killed" is
# killed by KILL after printing.
# .ci/self-check runs tests/windows/console_colours.sh with it, without wine:
# it must pass, and fail on each of those faults.
set -euo pipefail
message="random_t::next(long long n): n must be positive"
case "${FAKE_CONSOLE:-}" in
uncoloured) printf 'FAIL %s\r\n' "$message" ;;
all-red) printf '\e[91mFAIL %s\e[39m\r\n' "$message" ;;
dark-red) printf '\e[31mFAIL \e[39m%s\r\n' "$message" ;;
silent) ;;
*) printf '\e[91mFAIL \e[39m%s\r\n' "$message" ;;
esac
case "${FAKE_CONSOLE:-}" in
exit1) exit 1 ;;
killed) kill -KILL $$ ;;
esac
exit 3
