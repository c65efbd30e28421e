"""The files that docs/contest-systems.md gives each problem tool, written out
as the page gives them, for .ci/problem-tools.

    problem_tools_files.py PAGE FOLDER

A file is a code block whose first or second line is a comment naming it
("# problem.yaml: ...", "// validator/validator.cpp: ..."), or whose fence
says "file=NAME". Each is written to FOLDER/<section>/<name>, <section> being
the slug of the heading of the section it is in (bapctools,
kattis-problemtools, tps-ioi-task-preparation-system, pisek, ...); a pisek
config is named config.<its gen_type>. The broken tests of the suite's
validator check go to FOLDER/broken/, one file each.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests/docs"))
from pages import blocks  # noqa: E402  (the one reader of the pages' blocks)
from validators import broken  # noqa: E402  (the suite's own broken tests)

NAMED = re.compile(r"^(?:#|//|rem)\s*(\S+):")


def slug(heading):
    return re.sub(r"[^a-z0-9]+", "-", heading.lower()).strip("-")


def main():
    page = pathlib.Path(sys.argv[1]).read_text()
    out = pathlib.Path(sys.argv[2])
    written = []
    for block in blocks(page):
        section, info, code = slug(block.section), block.info, block.text
        lines = code.split("\n", 2)
        named = re.search(r"\bfile=(\S+)", info)
        name = named.group(1) if named else next(
            (m.group(1) for m in (NAMED.match(line) for line in lines[:2]) if m), None)
        if name is None:
            continue
        if name == "config":
            name = "config." + re.search(r"^gen_type=(\S+)$", code, re.M).group(1)
        path = out / section / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(code)
        written.append(str(path.relative_to(out)))
    at_capacity = sys.stdin.read()
    for number, (why, test) in enumerate(broken(at_capacity).items(), 1):
        path = out / "broken" / f"{number:02}.in"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(test, newline="")
        (out / "broken" / f"{number:02}.why").write_text(why + "\n")
    print("\n".join(written))


if __name__ == "__main__":
    main()
