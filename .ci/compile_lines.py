#!/usr/bin/env python3
"""The compile lines of docs/contest-systems.md's table, for .ci/single-source,
so that the line the page gives is the line CI runs.

    compile_lines.py PAGE

Prints one row of the table a line, as NAME|LINE|LAUNCHER|WINDOWS|RUNNABLE:
NAME a folder name made of the system (or of the line, for a row that
names none), LINE the first code span of the
"Compiler and flags" cell with SOURCE and PROGRAM for the files (where the
line names no files, "SOURCE -o PROGRAM" after it), LAUNCHER what the
program runs under (empty, qemu-i386, wine64 or wine32), WINDOWS ON for a
MinGW compiler, and RUNNABLE "yes", or "native32" where the page says the
program runs only where the kernel runs 32-bit code. A row whose "Runs
under" it cannot read, and a page with no such table, are refused.
"""
import pathlib
import re
import sys

HEADER = re.compile(r"^\| System \| Compiler and flags .*\| Runs under \|$")
LAUNCHERS = [("native", ""), ("qemu-i386", "qemu-i386"), ("wine64", "wine64"), ("wine (32-bit)", "wine32")]


def rows(page):
    lines = page.splitlines()
    start = next((i for i, line in enumerate(lines) if HEADER.match(line)), None)
    if start is None:
        sys.exit("compile_lines: the page has no table of compile lines")
    for line in lines[start + 2:]:
        if not line.startswith("|"):
            break
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if len(cells) != 3:
            sys.exit(f"compile_lines: a row of {len(cells)} cells, not 3: {line}")
        yield cells


def row(system, flags, runs_under):
    code = re.match(r"`([^`]+)`", flags)
    if not code:
        sys.exit(f"compile_lines: the row of '{system}' gives no compile line in code: {flags}")
    line = code.group(1)
    if "FILE.cpp" in line:
        line = line.replace("FILE.cpp", "SOURCE")
    else:
        line += " SOURCE -o PROGRAM"
    launcher = next((name for prefix, name in LAUNCHERS if runs_under.startswith(prefix)), None)
    if launcher is None:
        sys.exit(f"compile_lines: the row of '{flags}' runs under '{runs_under}', which CI cannot run")
    runnable = "native32" if "where the kernel runs 32-bit code" in runs_under else "yes"
    windows = "ON" if "mingw32" in line.split()[0] else "OFF"
    name = re.sub(r"[^a-z0-9.+]+", "-", (system or code.group(1)).lower()).strip("-")[:60]
    return f"{name}|{line}|{launcher}|{windows}|{runnable}"


def main():
    page = pathlib.Path(sys.argv[1]).read_text()
    printed = [row(*cells) for cells in rows(page)]
    if not printed:
        sys.exit("compile_lines: the page's table of compile lines has no row")
    print("\n".join(printed))


if __name__ == "__main__":
    main()
