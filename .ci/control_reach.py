"""Which failing branches of the checks no control reaches.

Runs the controls with a coverage tool each and prints every failing branch
(a line that returns or sets a failing status, or says a failure) of a check
that no control ran:

- the Python checks of tests/docs/, under python3-coverage, over the ctest
  controls that run them;
- the CMake scripts, under cmake --trace-expand, over the ctest controls that
  run cmake -P (the verdict wrapper tests/controls/expect_failure.cmake too);
- the CI scripts, under bash's xtrace (PS4 naming the file and line), over
  .ci/self-check and, with --steps, over CI steps too (each step's checks are
  its functions, whose controls the step runs: a call of the step's fail(),
  in a function or not, or a failing line at its top level, is its verdict
  on what it built, which only a fault of the kit reaches);
- seqgen/self_test.cpp, under gcov, over the self-test's controls, in a build
  of their own with --coverage.

A tool for finding gaps, run by hand: it prints what it finds and exits 0
whatever it finds; it fails only when it cannot run.

    python3 .ci/control_reach.py [BUILD_DIR] [--steps STEP...]

BUILD_DIR is a native build with tests (build/test by default). Each STEP is
a script of .ci/ (release-set, debian-package, ...), run whole, in parallel;
the release set builds the committed HEAD, so commit first.
"""

import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Debian's python3-coverage is a module of Debian's own Python.
COVERAGE_PYTHON = "/usr/bin/python3"

# A failing branch, by the language of the file it is in.
FAILING = {
    "python": re.compile(r"\breturn 1\b|\bsys\.exit\(f?\"|\bfailures \+= 1"),
    "cmake": re.compile(r"message\((FATAL_ERROR|SEND_ERROR)"),
    "bash": re.compile(r"\bexit 1\b|\breturn 1\b|\bstatus=1\b|^\s*fail [\"'$]|[|&]{2} fail\b|problems=\$\(\(|"
                       r"\bexit \"?\$status\"?$"),
    "cpp": re.compile(r"return group\.fail\("),
}
# A failing command as xtrace shows it, its words expanded.
FAILING_COMMAND = re.compile(r"(fail |exit [1-9]|return [1-9]|status=[1-9]|problems=[1-9])")


def failing_lines(path, language):
    lines = path.read_text().splitlines()
    return {number for number, line in enumerate(lines, 1)
            if FAILING[language].search(line) and not line.lstrip().startswith("#")}


def report(title, path, language, reached):
    missed = sorted(failing_lines(path, language) - reached)
    lines = path.read_text().splitlines()
    for number in missed:
        print(f"{path.relative_to(ROOT)}:{number}: {title}: no control reaches: {lines[number - 1].strip()}")
    return len(missed)


def ctest_controls(build):
    listing = subprocess.run(["ctest", "--test-dir", str(build), "-N", "--show-only=json-v1"],
                             capture_output=True, text=True, check=True).stdout
    for test in json.loads(listing)["tests"]:
        if test["name"].startswith("control.") and "command" in test:
            properties = {p["name"]: p["value"] for p in test.get("properties", [])}
            environment = dict(os.environ)
            for setting in properties.get("ENVIRONMENT", []):
                name, _, value = setting.partition("=")
                environment[name] = value
            yield test["name"], test["command"], properties.get("WORKING_DIRECTORY", str(build)), environment


def python_reach(build, scratch):
    scripts = [ROOT / "tests/docs/transcripts.py", ROOT / "tests/docs/validators.py"]
    data = scratch / "coverage"
    data.mkdir()
    for name, command, folder, environment in ctest_controls(build):
        at = next((i for i, word in enumerate(command)
                   if i + 1 < len(command) and pathlib.Path(command[i + 1]) in scripts), None)
        if at is None:
            continue
        command = command[:at] + [COVERAGE_PYTHON, "-m", "coverage", "run", "--branch", "--parallel-mode",
                                  f"--data-file={data / '.coverage'}"] + command[at + 1:]
        subprocess.run(command, cwd=folder, env=environment, capture_output=True)
    subprocess.run([COVERAGE_PYTHON, "-m", "coverage", "combine", f"--data-file={data / '.coverage'}"],
                   cwd=data, capture_output=True, check=True)
    subprocess.run([COVERAGE_PYTHON, "-m", "coverage", "json", f"--data-file={data / '.coverage'}",
                    "-o", str(data / "coverage.json")], cwd=data, capture_output=True, check=True)
    files = json.loads((data / "coverage.json").read_text())["files"]
    missed = 0
    for script in scripts:
        executed = next((set(f["executed_lines"]) for name, f in files.items()
                         if pathlib.Path(name).resolve() == script), set())
        missed += report("python3-coverage", script, "python", executed)
    return missed


def cmake_reach(build, scratch):
    traces = scratch / "traces"
    traces.mkdir()
    count = 0
    for name, command, folder, environment in ctest_controls(build):
        traced = []
        for i, word in enumerate(command):
            traced.append(word)
            following = command[i + 1] if i + 1 < len(command) else ""
            if pathlib.Path(word).name == "cmake" and (following.startswith("-D") or following == "-P"):
                count += 1
                traced += ["--trace-expand", "--trace-format=json-v1",
                           f"--trace-redirect={traces / f'{count}.json'}"]
        if count:
            subprocess.run(traced, cwd=folder, env=environment, capture_output=True)
    reached = {}
    for trace in traces.glob("*.json"):
        for line in trace.read_text().splitlines():
            entry = json.loads(line)
            if "file" in entry:
                reached.setdefault(pathlib.Path(entry["file"]).resolve(), set()).add(entry["line"])
    missed = 0
    for script in sorted(reached):
        # cmake_language(EVAL) names its frames "FILE:LINE:EVAL", no file.
        if script.is_file() and script.is_relative_to(ROOT) and not script.is_relative_to(build.resolve()):
            missed += report("cmake --trace-expand", script, "cmake", reached[script])
    return missed


# A call of a step's fail(), its verdict on what it built or ran.
VERDICT = re.compile(r"(^\s*|[|&;{]\s*|\b(then|else|do)\s+)fail [\"'$]")


def check_lines(path):
    """The lines of PATH's functions that can be a check's failing branch:
    inside a function but the step's own fail(), and no call of fail()."""
    lines, inside, name = set(), False, None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        start = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)\(\) \{$", line)
        if start:
            inside, name = True, start.group(1)
        elif line == "}":
            inside = False
        elif inside and name != "fail" and not VERDICT.search(line):
            lines.add(number)
    return lines


def bash_reach(scratch, steps):
    # Every non-interactive bash reads BASH_ENV first: there each one turns
    # its own trace on, onto descriptor 9, where that is open (a tmux pane's
    # shell has none, and stays untraced). Exporting SHELLOPTS instead would
    # hand each script's set -eu on to every bash it starts.
    (scratch / "trace.sh").write_text(
        "if { : >&9; } 2>/dev/null; then\n"
        "    PS4='+@${BASH_SOURCE:-}@${LINENO}@ '\n"
        "    BASH_XTRACEFD=9\n"
        "    set -x\n"
        "fi\n")
    environment = dict(os.environ, BASH_ENV=str(scratch / "trace.sh"))
    # Each script with a trace of its own; the outer shell opens descriptor 9
    # for it and is itself untraced (BASH_ENV ran before the descriptor was).
    # Their output goes to build/control-reach/SCRIPT.log.
    runs = {script: scratch / f"xtrace-{script}" for script in ["self-check", *steps]}
    logs = ROOT / "build" / "control-reach"
    logs.mkdir(parents=True, exist_ok=True)
    started = {}
    for script, trace in runs.items():
        with open(logs / f"{script}.log", "w") as log:
            started[script] = subprocess.Popen(["bash", "-c", 'exec 9>"$1" && exec bash "$2"', "_", str(trace),
                                                str(ROOT / ".ci" / script)], cwd=ROOT, env=environment,
                                               stdout=log, stderr=subprocess.STDOUT)
    for script, process in started.items():
        if process.wait() != 0:
            print(f"control_reach: .ci/{script} failed (exit code {process.returncode}), "
                  f"see build/control-reach/{script}.log")
    # A line is reached where its failing command itself ran: xtrace shows
    # each simple command, so "test || fail ..." counts only when fail ran.
    reached, traced = {}, set()
    for trace in runs.values():
        text = trace.read_text(errors="replace")
        for source, line, command in re.findall(r"^\++@([^@\n]+)@(\d+)@ (.*)$", text, re.M):
            if FAILING_COMMAND.match(command):
                reached.setdefault((ROOT / source).resolve(), set()).add(int(line))
        traced |= {(ROOT / source).resolve() for source in re.findall(r"^\++@([^@\n]+)@", text, re.M)}
    step_scripts = {(ROOT / ".ci" / step).resolve() for step in steps}
    title = "bash -x over .ci/self-check" + "".join(f", .ci/{step}" for step in steps)
    missed = 0
    for script in sorted(traced):
        if script.is_relative_to(ROOT) and script.is_file() and script.suffix != ".py":
            done = reached.get(script, set())
            if script in step_scripts:
                done = done | (failing_lines(script, "bash") - check_lines(script))
            missed += report(title, script, "bash", done)
    return missed


def gcov_reach(scratch):
    build = scratch / "gcov-build"
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Debug", "-DBUILD_TESTING=ON",
                    "-DCMAKE_CXX_FLAGS=--coverage", "-DCMAKE_EXE_LINKER_FLAGS=--coverage"],
                   capture_output=True, check=True)
    controls = [line.split("(")[1].split()[0] for line in (ROOT / "tests/controls/CMakeLists.txt").read_text()
                .splitlines() if line.startswith("self_test_control(")]
    subprocess.run(["cmake", "--build", str(build), "-j", str(os.cpu_count() or 2), "--target"]
                   + [f"seqgen_{name}" for name in controls], capture_output=True, check=True)
    for name in controls:
        program = next(build.rglob(f"seqgen_{name}"))
        subprocess.run([str(program), "--self-test"], capture_output=True)
    # CMake names the object self_test.cpp.o, so gcov is given its data file.
    data = next(build.rglob("self_test.cpp.gcda"))
    subprocess.run(["gcov", str(data)], cwd=scratch, capture_output=True, check=True)
    reached = set()
    for line in (scratch / "self_test.cpp.gcov").read_text().splitlines():
        parts = line.split(":", 2)
        if len(parts) < 3:
            continue  # a summary line, of no source line
        count, number = parts[0].strip(), int(parts[1])
        if count not in ("-", "#####", "=====") and number > 0:
            reached.add(int(number))
    return report("gcov over the self-test's controls", ROOT / "seqgen/self_test.cpp", "cpp", reached)


def main():
    arguments = sys.argv[1:]
    steps = []
    if "--steps" in arguments:
        steps = arguments[arguments.index("--steps") + 1:]
        arguments = arguments[:arguments.index("--steps")]
        for step in steps:
            if not (ROOT / ".ci" / step).is_file():
                sys.exit(f"control_reach: .ci/{step} is no CI step")
    build = pathlib.Path(arguments[0] if arguments else ROOT / "build/test").resolve()
    if not (build / "CTestTestfile.cmake").is_file():
        sys.exit(f"control_reach: {build} is not a build with tests")
    for tool in ("cmake", "ctest", "gcov", "bash", COVERAGE_PYTHON):
        if shutil.which(tool) is None:
            sys.exit(f"control_reach: {tool} is not installed")
    with tempfile.TemporaryDirectory(prefix="control-reach-") as folder:
        scratch = pathlib.Path(folder)
        missed = python_reach(build, scratch) + cmake_reach(build, scratch) + bash_reach(scratch, steps) \
            + gcov_reach(scratch)
    print(f"control_reach: {missed} failing branches that no control reaches (see docs/testing.md for those kept)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
