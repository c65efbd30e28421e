#!/usr/bin/env python3
"""The one reader of the pages' fenced code blocks, for every check that
reads a page (the transcripts, the validators, the problem tools' files, the
Windows recipes, the build steps that .ci/docs runs, its link check).

A block is read as CommonMark fences it: an opening fence of three or more
backticks or tildes, indented by at most three spaces, with an info string
after it ("sh", "sh root", "python file=gen.py"; a backtick fence's holds no
backtick); the block ends at a fence of the same character, at least as long,
with nothing after it but spaces, or else at the end of the page. Its lines
lose as many leading spaces as its opening fence had, where they have them.
Each block knows the heading of the section it is in (the nearest "## " or
"### " heading above it, outside any block).

    pages.py extract PAGE FOLDER INFO   each block whose info string is INFO,
                                        to FOLDER/01.sh, 02.sh, ... in order
    pages.py count PAGE INFO            how many blocks have that info string
"""
import pathlib
import re
import sys
from typing import List, NamedTuple

OPENING = re.compile(r"^( {0,3})(`{3,}|~{3,})(.*)$")
HEADING = re.compile(r"^(#{2,3}) (.*?)\s*$")


class Block(NamedTuple):
    info: str      # the info string, without the spaces around it
    text: str      # the block's lines, each ending in a line end
    start: int     # the line number of the opening fence (from 1)
    end: int       # the line number of the closing fence (past the last line where there is none)
    section: str   # the heading of the section it is in ("" before the first)

    @property
    def language(self):
        return self.info.split()[0] if self.info else ""


def blocks(text) -> List[Block]:
    lines = text.split("\n")
    found, section, number = [], "", 0
    while number < len(lines):
        line = lines[number]
        opening = OPENING.match(line)
        if not opening or (opening.group(2)[0] == "`" and "`" in opening.group(3)):
            heading = HEADING.match(line)
            if heading:
                section = heading.group(2)
            number += 1
            continue
        indent, fence, info = len(opening.group(1)), opening.group(2), opening.group(3).strip()
        closing = re.compile(r"^ {0,3}" + re.escape(fence[0]) + "{" + str(len(fence)) + r",}[ \t]*$")
        body, at = [], number + 1
        while at < len(lines) and not closing.match(lines[at]):
            body.append(re.sub(r"^ {0,%d}" % indent, "", lines[at]) if indent else lines[at])
            at += 1
        if at == len(lines) and body and body[-1] == "":
            body.pop()  # the page's own last line end
        found.append(Block(info, "".join(line + "\n" for line in body), number + 1, at + 1, section))
        number = at + 1
    return found


def outside_blocks(text):
    """TEXT with every line of every block, fences too, made empty, so that
    what is left keeps its line numbers."""
    lines = text.split("\n")
    for block in blocks(text):
        for number in range(block.start - 1, min(block.end, len(lines))):
            lines[number] = ""
    return "\n".join(lines)


def with_info(text, info):
    return [block for block in blocks(text) if block.info == info]


def main():
    command, page = sys.argv[1], pathlib.Path(sys.argv[2])
    text = page.read_text()
    if command == "extract":
        folder, info = pathlib.Path(sys.argv[3]), sys.argv[4]
        folder.mkdir(parents=True, exist_ok=True)
        for number, block in enumerate(with_info(text, info), 1):
            (folder / f"{number:02d}.sh").write_text(block.text)
    elif command == "count":
        print(len(with_info(text, sys.argv[3])))
    else:
        sys.exit(f"pages.py: no command {command!r}: extract or count")


if __name__ == "__main__":
    main()
