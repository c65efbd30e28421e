#!/usr/bin/env python3
"""The tests of a CTest run that passed only on a repeat (the emulated
presets repeat a failing test up to three times, since an emulator's start
can fail once), as CTest's own log of the run records each attempt.

    repeats.py LASTTEST_LOG [NAME]

Prints "NAME: passed only on a repeat: TEST (attempt N), ..." when there is
one, and nothing otherwise; exits 0 either way, since such a test passed.
NAME is what the line calls the run (the log's folder by default).
"""
import pathlib
import re
import sys


def attempts(log):
    """(test, passed) for each attempt of each test, in the log's order."""
    name = None
    for line in log.splitlines():
        started = re.match(r"^\d+/\d+ Testing: (.+)$", line)
        if started:
            name = started.group(1)
        elif name is not None and line in ("Test Passed.", "Test Failed."):
            yield name, line == "Test Passed."
            name = None


def main():
    log = pathlib.Path(sys.argv[1])
    label = sys.argv[2] if len(sys.argv) > 2 else str(log.parent)
    runs = {}
    for test, passed in attempts(log.read_text(errors="replace")):
        runs.setdefault(test, []).append(passed)
    repeated = [f"{test} (attempt {len(results)})" for test, results in runs.items()
                if len(results) > 1 and results[-1]]
    if repeated:
        print(f"{label}: passed only on a repeat: {', '.join(repeated)}")


if __name__ == "__main__":
    main()
