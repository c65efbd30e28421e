"""The page's gen.py, as a user other than root runs it: every input of a run
or none of them, whatever its folder held before; an earlier set that a run
cannot replace is left byte for byte; every way of failing is one line of
the page's and a documented exit code.

Each case is a row of CASES: how its folder is prepared, how gen.py is
called, and what must come of it. The checks are the functions below it,
each over a run or a folder; their controls are the rows of CONTROLS, each a
gen.py, a folder or a page wrong in one way, on which the check named must
fail and say the row's words.
"""
import os
import pathlib
import pwd
import re
import resource
import shutil
import subprocess
import tempfile
from typing import Callable, NamedTuple, Optional

import pytest

# What an earlier run left, unlike anything seqgen writes, so that a
# replaced input shows.
EARLIER = {"small.in": b"the setter's earlier small input\n", "large.in": b"the setter's earlier large input\n"}
FAILING_LARGE = ('"large": "100000 0 2 0 100000 0 1 1000000000"', '"large": "7 0 9 0 2 0 4 4"')
SEVEN_NUMBERS = ('"small": "1 9 1 3 1 5 -20 20"', '"small": "1 9 1 3 1 5 -20"')
SEED = "0123456789abcdef"


class Run(NamedTuple):
    code: int
    stdout: bytes
    stderr: str


class Task(NamedTuple):
    """A case's folder: gen.py, and the folder `inputs` that it writes into."""
    root: pathlib.Path
    gen_py: pathlib.Path
    inputs: pathlib.Path
    user: str


# ------------------------------------------------------------------ set-ups

def fresh(task):
    """An empty folder of the user's."""
    _own(task.inputs, task.user)


def earlier_set(task, modes=None):
    """The user's folder with an earlier set in it, each input the user's."""
    _own(task.inputs, task.user)
    for name, data in EARLIER.items():
        path = task.inputs / name
        path.write_bytes(data)
        path.chmod((modes or {}).get(name, 0o640))
        _own(path, task.user)


def earlier_set_large_read_only(task):
    earlier_set(task, {"large.in": 0o444})


def earlier_set_large_of_root(task):
    """large.in another user's (root's), which the user may read alone."""
    earlier_set(task)
    os.chown(task.inputs / "large.in", 0, 0)
    (task.inputs / "large.in").chmod(0o644)


def unwritable_folder(task):
    """A folder of root's, which the user may only read."""
    task.inputs.chmod(0o755)


def folder_at_large(task):
    """A folder of the user's, where large.in should be."""
    earlier_set(task)
    (task.inputs / "large.in").unlink()
    (task.inputs / "large.in").mkdir()
    _own(task.inputs / "large.in", task.user)


def _own(path, user):
    entry = pwd.getpwnam(user)
    os.chown(path, entry.pw_uid, entry.pw_gid)


# ------------------------------------------------------------------- cases

class Case(NamedTuple):
    name: str
    prepare: Callable
    words: tuple            # gen.py's words; "inputs" is the case's folder
    code: int               # the exit code
    stderr: str             # all of standard error; one line, or a FAIL line's start
    after: str              # "new": the run's set; "before": as prepared
    edit: Optional[tuple] = None  # (old, new) in gen.py
    output_limit: Optional[int] = None  # RLIMIT_FSIZE, bytes
    closed_stdout: bool = False
    quote: Optional[str] = None   # the line as the page gives it, where not stderr itself


CASES = [
    Case("a fresh folder", fresh, ("inputs",), 0, "", "new"),
    Case("an earlier set, replaced", earlier_set, ("inputs",), 0, "", "new"),
    Case("an earlier set whose large.in is read-only", earlier_set_large_read_only, ("inputs",), 1,
         "gen.py: cannot write large.in into 'inputs': Permission denied", "before"),
    Case("an earlier set whose large.in is another user's", earlier_set_large_of_root, ("inputs",), 1,
         "gen.py: cannot write large.in into 'inputs': Permission denied", "before"),
    Case("an earlier set, and seqgen failing on large", earlier_set, ("inputs",), 3,
         "FAIL n = 7 values cannot be drawn", "before", edit=FAILING_LARGE),
    Case("a fresh folder, and seqgen failing on large", fresh, ("inputs",), 3,
         "FAIL n = 7 values cannot be drawn", "before", edit=FAILING_LARGE),
    Case("an earlier set, under an output limit of 100 KiB", earlier_set, ("inputs",), 153,
         "gen.py: seqgen was ended by signal 25 (SIGXFSZ)", "before", output_limit=100 * 1024),
    Case("a folder the user cannot write into", unwritable_folder, ("inputs",), 1,
         "gen.py: cannot write small.in into 'inputs': Permission denied", "before"),
    Case("a folder where large.in should be", folder_at_large, ("inputs",), 1,
         "gen.py: cannot write large.in into 'inputs': Is a directory", "before"),
    Case("/proc", fresh, ("/proc",), 1, "gen.py: cannot write small.in into '/proc': No such file or directory",
         "before"),
    Case("an entry of seven numbers", fresh, ("inputs",), 1,
         "gen.py: the input 'small' is '1 9 1 3 1 5 -20' in INPUTS, not eight integers", "before",
         edit=SEVEN_NUMBERS),
    Case("an input to a closed pipe", fresh, ("small", SEED), 141,
         "gen.py: seqgen was ended by signal 13 (SIGPIPE)", "before", closed_stdout=True),
    Case("a seqgen that is not there", fresh, ("small", SEED), 1,
         "gen.py: cannot run /nonexistent/bin/seqgen: No such file or directory", "before",
         edit=('SEQGEN = "/usr/bin/seqgen"', 'SEQGEN = "/nonexistent/bin/seqgen"'),
         quote="gen.py: cannot run /usr/bin/seqgen: No such file or directory"),
]
CASE = {case.name: case for case in CASES}


def make_task(given, case, gen_py_edit=None):
    """The case's folder under the work folder, with gen.py (the page's,
    with the case's edit and then the control's, and pointed at the seqgen
    given where neither points it elsewhere) and `inputs` prepared."""
    root = pathlib.Path(tempfile.mkdtemp(dir=given["work"]))
    root.chmod(0o755)
    text = given["gen_py"].read_text()
    for edit in (case.edit, gen_py_edit):
        if edit:
            text = _edited(text, edit)
    text = text.replace('SEQGEN = "/usr/bin/seqgen"', f'SEQGEN = "{given["seqgen"]}"')
    gen_py = root / "gen.py"
    gen_py.write_text(text)
    gen_py.chmod(0o755)
    (root / "inputs").mkdir()
    task = Task(root, gen_py, root / "inputs", given["user"])
    case.prepare(task)
    return task


def _edited(text, edit):
    old, new = edit
    if old not in text:
        raise AssertionError(f"gen.py does not hold {old!r}")
    return text.replace(old, new)


def run_gen(task, case):
    """gen.py with the case's words, run as the user in the task's folder."""
    limit = case.output_limit

    def limits():
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    stdout, closed = subprocess.PIPE, None
    if case.closed_stdout:
        reading, closed = os.pipe()
        os.close(reading)
        stdout = closed
    try:
        done = subprocess.run(["runuser", "-u", task.user, "--", str(task.gen_py), *case.words], cwd=task.root,
                              stdout=stdout, stderr=subprocess.PIPE, preexec_fn=limits, timeout=120)
    finally:
        if closed is not None:
            os.close(closed)
    return Run(done.returncode, done.stdout or b"", done.stderr.decode(errors="replace"))


def snapshot(folder):
    """Each entry of FOLDER: its bytes (None for a folder), mode and owner."""
    return {path.name: (None if path.is_dir() else path.read_bytes(), path.lstat().st_mode & 0o7777,
                        path.lstat().st_uid) for path in sorted(folder.iterdir())}


def new_set(given, case):
    """What the run's inputs hold: seqgen's test for each entry's words and
    its name, in a file of the mode that a new file gets."""
    text = _edited(given["gen_py"].read_text(), case.edit) if case.edit else given["gen_py"].read_text()
    entries = re.findall(r'^    "(\w+)": "([^"]*)",$', text, re.M)
    return {f"{name}.in": subprocess.run([given["seqgen"], *numbers.split(), name], stdout=subprocess.PIPE,
                                         check=True).stdout for name, numbers in entries}


# ------------------------------------------------------------------ checks
# Each returns what is wrong, one line each; nothing when it holds.

def exits_with(run, code):
    return [] if run.code == code else [f"gen.py exited {run.code}, expected {code}"]


def says(run, expected):
    """Standard error is the one line expected (a FAIL line: starts so), or
    empty where nothing is expected."""
    lines = run.stderr.splitlines()
    if expected.startswith("FAIL "):
        right = len(lines) == 1 and lines[0].startswith(expected)
    else:
        right = lines == ([expected] if expected else [])
    return [] if right else [f"gen.py's standard error is {run.stderr!r}, expected {expected!r}"]


def holds(folder, expected, before, user):
    """FOLDER holds the entries expected, no more, byte for byte: the new
    set (each the user's, with the mode that an earlier input had or that
    a new file gets), or what it held BEFORE the run, modes and owners too."""
    now = snapshot(folder)
    if expected == "before":
        wanted = before
    else:
        uid, umask = pwd.getpwnam(user).pw_uid, os.umask(0)
        os.umask(umask)
        wanted = {name: (data, before[name][1] if name in before else 0o666 & ~umask, uid)
                  for name, data in expected.items()}
    if sorted(now) != sorted(wanted):
        return [f"{folder.name} holds {' '.join(sorted(now)) or 'nothing'}, "
                f"expected {' '.join(sorted(wanted)) or 'nothing'}"]
    problems = []
    for name, (data, mode, owner) in wanted.items():
        if now[name][0] != data:
            problems.append(f"{folder.name}/{name} is not "
                            f"{'what it was' if expected == 'before' else 'the test of its words'}")
        if now[name][1] != mode:
            problems.append(f"{folder.name}/{name} is {now[name][1]:04o}, not {mode:04o}")
        if now[name][2] != owner:
            problems.append(f"{folder.name}/{name} is owned by {now[name][2]}, not {owner}")
    return problems


def quoted(page, line):
    """The page gives LINE in backquotes (its lines joined)."""
    text = re.sub(r"\s*\n\s*", " ", page.read_text())
    return [] if f"`{line}`" in text else [f"the page does not give the line {line!r}"]


def judged(given, case, gen_py_edit=None, prepare=None):
    """Every check of CASE on a run, gen.py edited (a control's), its
    folder prepared another way (a control's)."""
    if prepare:
        case = case._replace(prepare=prepare)
    task = make_task(given, case, gen_py_edit)
    before = snapshot(task.inputs)
    run = run_gen(task, case)
    expected = new_set(given, case) if case.after == "new" else "before"
    try:
        return exits_with(run, case.code) + says(run, case.stderr) + holds(task.inputs, expected, before, task.user)
    finally:
        shutil.rmtree(task.root)


@pytest.mark.parametrize("case", CASES, ids=[case.name for case in CASES])
def test_case(given, case):
    problems = judged(given, case)
    assert not problems, "\n".join(problems)


QUOTED = list(dict.fromkeys(case.quote or case.stderr for case in CASES if case.stderr.startswith("gen.py: ")))


@pytest.mark.parametrize("line", QUOTED)
def test_page_gives_the_line(given, line):
    problems = quoted(given["page"], line)
    assert not problems, "\n".join(problems)


# ---------------------------------------------------------------- controls

class Control(NamedTuple):
    name: str            # what is wrong
    case: str            # the case whose checks run on it
    words: str           # what the checks must say
    edit: Optional[tuple] = None       # (old, new) in gen.py
    prepare: Optional[Callable] = None  # the folder prepared so instead
    page: Optional[tuple] = None       # (old, new) in the page, for its quotes


def writable_by_all(task):
    """The folder of root's of the unwritable case, open to every user."""
    task.inputs.chmod(0o777)


CONTROLS = [
    Control("a gen.py that asks nothing of an earlier input before writing",
            "an earlier set whose large.in is read-only", "gen.py exited 0, expected 1",
            edit=("        why = cannot_write(path)\n", "        why = None\n")),
    Control("a gen.py that keeps what it wrote when a later input fails",
            "an earlier set, and seqgen failing on large", "inputs holds .large.in.",
            edit=("        for temporary in made.values():\n            os.remove(temporary)\n",
                  "        pass\n")),
    Control("a gen.py that takes PermissionError alone for an input it cannot write over",
            "a folder where large.in should be", "Traceback (most recent call last):",
            edit=("    except OSError as error:\n        return error.strerror\n",
                  "    except PermissionError as error:\n        return error.strerror\n")),
    Control("a gen.py that takes FileNotFoundError alone for a folder it cannot write into",
            "a folder the user cannot write into", "Traceback (most recent call last):",
            edit=("        except OSError as error:\n            status = f\"gen.py: cannot write",
                  "        except FileNotFoundError as error:\n            status = f\"gen.py: cannot write")),
    Control("a gen.py that exits 1 for a failing input",
            "an earlier set, and seqgen failing on large", "gen.py exited 1, expected 3",
            edit=("            os.remove(temporary)\n        sys.exit(status)\n",
                  "            os.remove(temporary)\n        sys.exit(1)\n")),
    Control("a seqgen that fails without its FAIL line",
            "an earlier set, and seqgen failing on large",
            "gen.py's standard error is '', expected 'FAIL n = 7 values cannot be drawn'",
            edit=("subprocess.run([SEQGEN, *words], stdout=out)",
                  "subprocess.run(['sh', '-c', 'exit 3'], stdout=out)")),
    Control("a folder that the user can write into", "a folder the user cannot write into",
            "gen.py exited 0, expected 1", prepare=writable_by_all),
    Control("a gen.py that passes a signal on as Python's exit code", "an earlier set, under an output limit of 100 KiB",
            "gen.py exited 231, expected 153", edit=("        return 128 - status\n", "        return status\n")),
    Control("a gen.py that names no signal", "an earlier set, under an output limit of 100 KiB",
            "gen.py's standard error is '', expected 'gen.py: seqgen was ended by signal 25 (SIGXFSZ)'",
            edit=("        print(f\"gen.py: seqgen was ended by signal", "        0 and print(f\"gen.py: seqgen was ended")),
    Control("a gen.py that takes an entry of seven numbers", "an entry of seven numbers", "gen.py exited 0, expected 1",
            edit=('        sys.exit(f"gen.py: the input {name!r} is {numbers!r} in INPUTS, not eight integers")\n',
                  "        pass\n")),
    Control("a gen.py whose inputs keep their temporary file's mode", "a fresh folder", "inputs/small.in is 0600, not 06",
            edit=("        os.chmod(made[name], mode)\n", "")),
    Control("a gen.py that keeps no earlier input's mode", "an earlier set, replaced", "inputs/small.in is 0644, not 0640",
            edit=("os.stat(path).st_mode & 0o7777 if os.path.exists(path) else ", "")),
    Control("a page that gives another line than gen.py's", "a folder the user cannot write into",
            "the page does not give the line \"gen.py: cannot write small.in into 'inputs': Permission denied\"",
            page=("Permission denied`)", "Access denied`)")),
]


def must_fail(problems, words):
    """The verdict on a control: the checks must fail, and say WORDS."""
    said = "\n".join(problems)
    if not problems:
        pytest.fail("the checks passed")
    if words not in said:
        pytest.fail(f"the checks failed without saying {words!r}:\n{said}")


@pytest.mark.parametrize("control", CONTROLS, ids=[control.name for control in CONTROLS])
def test_control(given, control, tmp_path):
    case = CASE[control.case]
    if control.page:
        page = tmp_path / "page.md"
        page.write_text(_edited(given["page"].read_text(), control.page))
        must_fail(quoted(page, case.stderr), control.words)
    else:
        must_fail(judged(given, case, control.edit, control.prepare), control.words)
