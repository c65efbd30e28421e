#!/usr/bin/env python3
"""Runs the validators that docs/contest-systems.md gives, as the page gives
them, on seqgen's own tests (each must accept) and on tests broken in one way
each (each must reject).

    validators.py --seqgen SEQGEN --cxx CXX PAGE

A validator is the code block whose first line names its file
(input_validators/validate.py, validator/validator.cpp). The C++ one is
compiled as TPS's validator Makefile compiles it (-std=gnu++14), and must
compile without a diagnostic.
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile

import pages

# Words of seqgen whose tests a validator for the range -10^9..10^9 accepts:
# the limit off, in force, at capacity, and the largest tests.
GOOD = [
    "5 0 3 0 2 0 0 9",
    "10 0 2 0 10 0 1 20",
    "1 9 1 3 1 5 -20 20 full1",
    "6 0 3 0 4 0 -20 -1",
    "100000 0 2 0 100000 0 1 1000000000",
    "100000 0 3 0 50000 0 -1000000000 1000000000",
]


def broken(at_capacity):
    """Tests broken in one way each, from a test where each residue occurs
    k - 1 = 1 times (10 2 10, values 1..20)."""
    first, values = at_capacity.split("\n")[:2]
    numbers = values.split(" ")
    n, k, m = (int(x) for x in first.split(" "))
    twin = [numbers[0], numbers[0]] + numbers[2:]
    # The least value above the range with the residue of the value it
    # replaces, so that the range alone is broken.
    above = 10**9 + 1 + (int(numbers[-1]) - 10**9 - 1) % m
    return {
        "CR LF line ends": at_capacity.replace("\n", "\r\n"),
        "no line end at the end": at_capacity[:-1],
        "two spaces": at_capacity.replace(" ", "  ", 1),
        "a space at the end of a line": f"{first} \n{values}\n",
        "a value above the range": f"{first}\n{' '.join(numbers[:-1])} {above}\n",
        "one value too few": f"{first}\n{' '.join(numbers[:-1])}\n",
        "k above n": f"{n} {n + 1} {m}\n{values}\n",
        "a residue k times under the limit": f"{first}\n{' '.join(twin)}\n",
        "a leading +": f"+{at_capacity}",
        "a leading zero": f"0{at_capacity}",
        "a third line": f"{at_capacity}\n",
        "nothing": "",
    }


def block(page, name):
    for found in pages.blocks(page):
        if name in "\n".join(found.text.split("\n")[:2]):
            return found.text
    sys.exit(f"no block of the page names {name}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seqgen", required=True)
    parser.add_argument("--cxx", required=True)
    parser.add_argument("page")
    args = parser.parse_args()
    page = pathlib.Path(args.page).read_text()
    failures = 0
    with tempfile.TemporaryDirectory(prefix="seqgen-validators-") as folder:
        folder = pathlib.Path(folder)
        (folder / "validate.py").write_text(block(page, "input_validators/validate.py"))
        (folder / "validator.cpp").write_text(block(page, "validator/validator.cpp"))
        compiled = subprocess.run([args.cxx, "-std=gnu++14", "-Wall", "-Wextra", "-O2", "validator.cpp",
                                   "-o", "validator"], cwd=folder, capture_output=True, text=True)
        if compiled.returncode != 0 or compiled.stderr:
            sys.exit(f"validator/validator.cpp did not compile cleanly:\n{compiled.stderr}")
        validators = {
            "input_validators/validate.py": ([sys.executable, str(folder / "validate.py")], 42, 43),
            "validator/validator.cpp": ([str(folder / "validator")], 0, 1),
        }
        tests = {words: subprocess.run([args.seqgen, *words.split()], capture_output=True, check=True).stdout
                 for words in GOOD}
        cases = [(f"seqgen {words}", test, True) for words, test in tests.items()]
        cases += [(why, test.encode(), False) for why, test in broken(tests["10 0 2 0 10 0 1 20"].decode()).items()]
        for name, (command, accept, reject) in validators.items():
            for what, test, good in cases:
                status = subprocess.run(command, input=test, capture_output=True).returncode
                if status != (accept if good else reject):
                    print(f"{name} on {what}: exit code {status}, expected {accept if good else reject} "
                          f"({'accept' if good else 'reject'})")
                    failures += 1
    if failures:
        return 1
    print(f"both validators accept the {len(GOOD)} tests of seqgen and reject the {len(cases) - len(GOOD)} broken ones")
    return 0


if __name__ == "__main__":
    sys.exit(main())
