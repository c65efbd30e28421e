#!/usr/bin/env python3
"""Runs the examples of a document as cram transcripts and fails on any byte
of difference.

    transcripts.py --cram CRAM [--path DIR[:DIR...]] [--fence INFO] FILE

FILE is Markdown, whose ```console blocks hold the transcripts, or a man
page, whose .EX/.EE blocks do. A transcript is written as cram reads it:

      $ seqgen 5 0 3 0 2 0 0 9
      5 3 2
      9 8 1 6 5

a command after "$ " (continued after "> "), then exactly what it writes
to standard output and standard error, and "[N]" when it exits with N other
than 0. Markdown blocks are indented by two spaces as cram wants them; a man
page's are not, and its roff escapes are read as man shows them. Every other
line of the file becomes an empty line, so that cram's line numbers are the
document's. The commands run in an empty folder with the DIRs first on PATH
and HOME an empty folder of the run's own, and must leave the folder they
start in empty: a reader who pastes them in a checkout would find there
whatever they write.

A block whose opening fence names a file (```python file=gen.py) is that
file of the recipes: it is written into ~/seqgen-recipes, the recipes'
folder, before the transcripts run, so that they can use it as a reader who
saved it would.

--fence picks the blocks whose opening fence has that info string instead
of "console": .ci/debian-package runs README's "console root" blocks, which
need the package installed, with the system's PATH alone.
"""
import argparse
import os
import pathlib
import re
import subprocess
import sys
import tempfile

import pages

ROFF_ESCAPES = [("\\-", "-"), ("\\(dq", '"'), ("\\(aq", "'"), ("\\e", "\\"), ("\\&", "")]


def transcript_lines(path, fence="console"):
    lines = path.read_text().split("\n")
    kept = []
    if path.suffix == ".md":
        kept = [""] * len(lines)
        for block in pages.with_info(path.read_text(), fence):
            for number, line in enumerate(block.text.split("\n")[:-1], block.start + 1):
                kept[number - 1] = line
    else:
        inside = False
        for line in lines:
            if line == ".EX":
                inside = True
                kept.append("")
            elif line == ".EE":
                inside = False
                kept.append("")
            elif inside:
                for escape, text in ROFF_ESCAPES:
                    line = line.replace(escape, text)
                kept.append("  " + line)
            else:
                kept.append("")
    return kept


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cram", required=True)
    parser.add_argument("--path", default="")
    parser.add_argument("--fence", default="console")
    parser.add_argument("file")
    args = parser.parse_args()
    document = pathlib.Path(args.file)
    lines = transcript_lines(document, args.fence)
    commands = sum(1 for line in lines if line.startswith("  $ "))
    if commands == 0:
        print(f"{document}: no transcript to run")
        return 1
    with tempfile.TemporaryDirectory(prefix="seqgen-transcripts-") as folder:
        folder = pathlib.Path(folder)
        test = folder / (document.name + ".t")
        test.write_text("\n".join(lines))
        recipes = folder / "home" / "seqgen-recipes"
        recipes.mkdir(parents=True)
        for block in pages.blocks(document.read_text()) if document.suffix == ".md" else []:
            named = re.search(r"(?:^|\s)file=(\S+)", block.info)
            if named:
                (recipes / named.group(1)).write_text(block.text)
                (recipes / named.group(1)).chmod(0o755)
        path = os.environ.get("PATH", "")
        env = dict(os.environ, PATH=args.path + os.pathsep + path if args.path else path,
                   HOME=str(folder / "home"), TMPDIR=str(folder))
        run = subprocess.run([args.cram, "--shell=/bin/sh", "--keep-tmpdir", str(test)], env=env, cwd=folder,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        report = run.stdout.replace(str(test), str(document))
        # cram runs the commands in <its folder>/<the test's name>: what is
        # left there, a reader's checkout would hold.
        left = sorted(entry.name for started in folder.glob("cramtests-*/" + test.name)
                      for entry in started.iterdir())
    if run.returncode != 0:
        print(f"{document}: an example's output is not what the document shows "
              f"(-: the document, +: the programs; line numbers are the document's):")
        print(report)
        return 1
    if left:
        print(f"{document}: the examples left {', '.join(left)} in the folder they start in; "
              f"an example that writes files begins by going to a folder of its own")
        return 1
    print(f"{document}: {commands} example commands ran and wrote what the document shows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
