#!/usr/bin/env bash
# A stand-in for wine that runs no batch file: called as
# "fake_cmd.sh cmd /c NAME.bat" in the recipes' folder, it does what
# docs/windows.md says that batch file does and prints what the page shows,
# with FAKE_SEQGEN as the Linux seqgen whose tests it writes in CR LF. It
# prints one wrong line for the batch file named in FAKE_CMD_WRONG, exits 1
# after its work for the one named in FAKE_CMD_FAILS, and writes test
# FAKE_CMD_LF_TEST of make-tests.bat with LF line ends. .ci/self-check runs
# .ci/windows-recipes with it, without wine: it must pass, and fail on each
# of those faults.
set -euo pipefail
name=${3:-}
case "$name" in
make-tests.bat)
    mkdir -p tests
    for i in $(seq 1 20); do
        ending='s/$/\r/'
        [ "$i" != "${FAKE_CMD_LF_TEST:-}" ] || ending=''
        "$FAKE_SEQGEN" 1000 99000 2 10 1000 99000 1 1000000000 "test$i" | sed "$ending" >"tests/$i.in"
    done
    printf 'made 20 tests\r\n'
    ;;
failure.bat)
    printf 'seqgen failed with:\r\nFAIL random_t::next(long long n): n must be positive\r\nbad.in holds 0 bytes\r\n'
    ;;
*)
    echo "fake_cmd.sh: no stand-in for ${name}" >&2
    exit 1
    ;;
esac
[ "$name" != "${FAKE_CMD_WRONG:-}" ] || printf 'a line that the page does not show\r\n'
[ "$name" != "${FAKE_CMD_FAILS:-}" ]
