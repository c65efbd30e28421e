#!/usr/bin/env bash
# console_colours.sh SEQGEN_EXE: checks the colours of a failure on a real
# console. wine attached to a terminal renders console text attributes as
# terminal colour sequences, so the Windows seqgen runs under wine in a
# detached tmux pane and the pane is read back with its attributes: "FAIL "
# must be light red, the message after it not red, and the exit code 3.
# The program is started by wine's 64-bit cmd, as a setter starts it from
# cmd.exe on 64-bit Windows, 32-bit programs too: where the kernel runs no
# 32-bit code, qemu-i386 at times kills a 32-bit wine loader after its work,
# and a 32-bit cmd would be such a loader. A kill that still happens is
# reported as a kill, not as a wrong exit code. Needs wine64 and tmux; every
# wait is bounded, and any trouble fails clearly. KIT_CONSOLE_WINE names
# another wine64 (.ci/self-check gives a stand-in).
set -euo pipefail
program="${1:?usage: console_colours.sh SEQGEN_EXE}"
wine="${KIT_CONSOLE_WINE:-/usr/lib/wine/wine64}"
message="random_t::next(long long n): n must be positive"
socket="seqgen-colours-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }

fail() {
    echo "console colours: $*" >&2
    exit 1
}

command -v tmux >/dev/null || fail "tmux is not installed"
[ -x "$wine" ] || fail "$wine is not installed"
[ -f "$program" ] || fail "no program at $program"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
windows_program="Z:${program//\//\\}"

# The pane's shell writes the program's exit code to a file: tmux may close a
# dead pane's terminal and never reap the program under qemu-i386, so that
# its own pane_dead_status stays empty. The pane stays after the shell ends,
# so that its screen can be read; it is dead once tmux has read the whole
# terminal, so the wait is for both.
folder=$(mktemp -d)
status_file="$folder/status"
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$folder"' EXIT
tmux_ start-server \; set-option -g remain-on-exit on \; \
    new-session -d -x 200 -y 10 \
    "env WINEDEBUG=-all $wine cmd /c '$windows_program' 5 -1 3 0 2 0 0 9; echo \$? >'$status_file.part' && mv '$status_file.part' '$status_file'" ||
    fail "tmux could not start a pane"

ended() { [ -e "$status_file" ] && [ "$(tmux_ display-message -p '#{pane_dead}')" = 1 ]; }
for _ in $(seq 1 240); do  # 60 s at most
    ended && break
    sleep 0.25
done
ended ||
    fail "timed out after 60 s; the pane shows:"$'\n'"$(tmux_ capture-pane -p)"

status=$(cat "$status_file")
# From the start of the history: wine may scroll the text off the visible screen.
screen=$(tmux_ capture-pane -e -p -S -)
shown=$(printf '%s\n' "$screen" | grep -F "FAIL " || true)
if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
    fail "killed by signal $((status - 128)) (exit status ${status}), not an exit code of the program; the pane shows:"$'\n'"$(printf '%s' "$screen" | cat -v)"
fi
[ "$status" = 3 ] || fail "exit code ${status}, expected 3"
[ -n "$shown" ] || fail "no failure on the console; it shows:"$'\n'"$(printf '%s' "$screen" | cat -v)"

esc=$'\e'
# Light red is SGR 91; light grey, the console's default, comes out as the
# default foreground (39) or as white (37).
red_fail="${esc}[91mFAIL "
case "$shown" in
"${red_fail}${esc}[39m${message}"* | "${red_fail}${esc}[37m${message}"*) ;;
*) fail "expected \"FAIL \" in light red and the message after it not red; the console shows:"$'\n'"$(printf '%s' "$shown" | cat -v)" ;;
esac
echo "console colours: \"FAIL \" in light red, the message in light grey, exit code 3"
