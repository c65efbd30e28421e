#!/usr/bin/env bash
# A stand-in for "wine" that runs no batch file: called as
# "fake_cmd.sh cmd /c NAME.bat", it prints one line of its own and exits 0,
# or 1 for the batch file named in FAKE_CMD_FAILS. .ci/self-check runs
# .ci/windows-recipes with it, which must then fail, without wine.
name=${3:-}
echo "a stand-in cmd ran ${name}"
[ "$name" != "${FAKE_CMD_FAILS:-}" ]
