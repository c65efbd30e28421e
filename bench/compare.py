#!/usr/bin/env python3
"""Times whole runs of seqgen against its references, alternately, and reads
each run's peak resident memory from the kernel (bench/run_measured).

    python3 bench/compare.py [BUILD_DIR] [--runs N] [--small-runs N] [--package DEB]
    python3 bench/compare.py [BUILD_DIR] --growth [--runs N]
    python3 bench/compare.py [BUILD_DIR] --check-package DEB

BUILD_DIR defaults to build/bench (made by `cmake --workflow --preset bench`).

By default: the three heavy tests against the bare baseline
(bench/baseline_seqgen.cpp) and a small test against an empty statically
linked C program (bench/empty_program.c). Exits non-zero when seqgen and the
baseline write different bytes or when a target is missed: a heavy test over
0.55x the baseline's median wall time or over the baseline's peak memory, the
small test over 1.15x the empty program's time. The code as it is measured
0.38x to 0.47x for the heavy tests and about 1.0x to 1.1x for the small one
in the runs of docs/performance.md, on shared machines whose speed drifts by
tens of percent (another machine gives ratios of its own); the targets leave
room for that drift, while the plain form (the baseline itself, 1.0x) misses
them by far.

--package DEB (a Debian package, such as the one the package-deb preset
writes) then times the package's seqgen, linked with the shared runtime and
Debian's hardening flags, beside the static build's in the same run. The
small test is held to the same empty C program linked as the package's
programs are (empty_program_shared, target 1.10x): seqgen's own start-up
beyond what any program of that linkage pays. Each heavy test's work, its
time beyond the same program's small test, is held to the static build's
(target 1.05x): the cost of the hardening flags and of position-independent
code. The whole heavy run's ratio is printed beside it; it also holds the
shared runtime's load time, which is the same for every run.

Before it times anything, --package checks that the empty program loads
every library that the package's seqgen loads (else the floor would cost
less than seqgen's linkage does) and that both seqgens write the same bytes.
--check-package DEB makes those checks alone, timing nothing, as CI does.

--growth prints, for n = 1000, 10000 and 100000 in each regime of the value
loop, the median wall time of seqgen and of the baseline; it checks no target.

Standard output goes to /dev/null during the timed runs, as it does under
hyperfine; the bytes are compared in runs of their own.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

# Each heavy test with its time target, as a ratio to the baseline.
HEAVY_TESTS = {
    "100000 0 2 0 100000 0 1 1000000000": 0.55,
    "100000 0 3 0 50000 0 -1000000000 1000000000": 0.55,
    "100000 0 100000 0 100000 0 -2147483648 2147483647": 0.55,
}
SMALL_ARGUMENTS = "5 0 3 0 2 0 0 9"
HEAVY_MEMORY_RATIO, SMALL_TIME_RATIO = 1.0, 1.15
# The package's seqgen against the static one, and against its empty program.
PACKAGE_HEAVY_RATIO, PACKAGE_SMALL_RATIO = 1.05, 1.10

# The value loop's three regimes, for a count n.
REGIMES = {
    "limit off (k = 1)": lambda n: f"{n} 0 1 0 {n} 0 -2147483648 2147483647",
    "every residue once (k = 2, m = n)": lambda n: f"{n} 0 2 0 {n} 0 1 1000000000",
    "residues twice (k = 3, m = n / 2)": lambda n: f"{n} 0 3 0 {n // 2} 0 -1000000000 1000000000",
}


class Programs:
    def __init__(self, build_dir):
        self.seqgen = os.path.join(build_dir, "seqgen", "seqgen")
        self.baseline = os.path.join(build_dir, "bench", "seqgen_baseline")
        self.empty = os.path.join(build_dir, "bench", "empty_program")
        self.empty_shared = os.path.join(build_dir, "bench", "empty_program_shared")
        self.launcher = os.path.join(build_dir, "bench", "run_measured")
        for path in (self.seqgen, self.baseline, self.empty, self.empty_shared, self.launcher):
            if not os.access(path, os.X_OK):
                sys.exit(f"{path} is missing: run `cmake --workflow --preset bench` first")


def output_of(program, words):
    return subprocess.run([program, *words], stdout=subprocess.PIPE, check=True).stdout


def run_times(programs, commands, runs):
    """Runs each command (a program and its words) `runs` times, taking turns,
    with standard output to /dev/null; returns, for each, the list of its
    (seconds, peak KiB) in the order of the rounds."""
    results = [[] for _ in commands]
    with open(os.devnull, "wb") as sink:
        for _ in range(runs):
            for command, result in zip(commands, results):  # alternate, so drift hits all
                done = subprocess.run([programs.launcher, *command], stdout=sink,
                                      stderr=subprocess.PIPE, text=True)
                if done.returncode != 0:
                    sys.exit(f"{' '.join(command)} failed: {done.stderr}")
                seconds, kib = done.stderr.split()
                result.append((float(seconds), int(kib)))
    return results


def measure(programs, contenders, words, runs):
    """Runs each contender on words `runs` times, taking turns; returns
    {program: (median seconds, peak KiB)}."""
    results = run_times(programs, [(p, *words) for p in contenders], runs)
    return {p: (statistics.median(s for s, _ in r), max(k for _, k in r)) for p, r in zip(contenders, results)}


def compare(programs, runs, small_runs):
    within = True
    print(f"{'test':52} {'seqgen ms':>9} {'ref ms':>7} {'ratio':>6} {'target':>6} "
          f"{'seqgen KiB':>10} {'ref KiB':>8} {'ratio':>6}")
    for line in [*HEAVY_TESTS, SMALL_ARGUMENTS]:
        words = line.split()
        small = line == SMALL_ARGUMENTS
        if output_of(programs.seqgen, words) != output_of(programs.baseline, words):
            sys.exit(f"seqgen and the baseline differ on {line}")
        reference = programs.empty if small else programs.baseline
        result = measure(programs, (programs.seqgen, reference), words,
                         small_runs if small else runs)
        (t, m), (t_ref, m_ref) = result[programs.seqgen], result[reference]
        time_target = SMALL_TIME_RATIO if small else HEAVY_TESTS[line]
        met = t / t_ref <= time_target and (small or m / m_ref <= HEAVY_MEMORY_RATIO)
        within &= met
        label = f"{line}{' (vs empty program)' if small else ''}"
        print(f"{label:52} {t * 1e3:9.2f} {t_ref * 1e3:7.2f} {t / t_ref:6.2f} {time_target:6.2f} "
              f"{m:10} {m_ref:8} {m / m_ref:6.2f}{'' if met else '  MISSED'}")
    print(f"median wall time and peak memory of {runs} alternate runs each "
          f"({small_runs} for the small test); targets: time ratio as shown, "
          f"memory at most the baseline's: {'met' if within else 'NOT met'}")
    return 0 if within else 1


def needed_libraries(program):
    dynamic = subprocess.run(["readelf", "-d", program], stdout=subprocess.PIPE, text=True, check=True).stdout
    return set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^]]+)\]", dynamic))


def check_package(programs, packaged):
    """Exits, saying why, unless the empty shared program loads every library
    that the package's seqgen (unpacked at PACKAGED) loads, and both seqgens
    write the same bytes."""
    loaded = needed_libraries(packaged)
    missing = loaded - needed_libraries(programs.empty_shared)
    if not loaded or missing:
        sys.exit(f"{programs.empty_shared} does not load what the package's seqgen loads: {sorted(missing)}")
    for line in [*HEAVY_TESTS, SMALL_ARGUMENTS]:
        if output_of(packaged, line.split()) != output_of(programs.seqgen, line.split()):
            sys.exit(f"the package's seqgen and the static one differ on {line}")


def unpacked_seqgen(package, folder):
    subprocess.run(["dpkg-deb", "-x", package, folder], check=True)
    return os.path.join(folder, "usr", "bin", "seqgen")


def compare_package(programs, package, runs, small_runs):
    """The package's seqgen beside the static seqgen of BUILD_DIR."""
    with tempfile.TemporaryDirectory() as unpacked:
        packaged = unpacked_seqgen(package, unpacked)
        check_package(programs, packaged)
        # The small test: the package's start-up against its floor.
        small = measure(programs, (packaged, programs.empty_shared), SMALL_ARGUMENTS.split(), small_runs)
        start, floor = small[packaged][0], small[programs.empty_shared][0]
        within = start / floor <= PACKAGE_SMALL_RATIO
        print(f"\n{'the package against the static build':52} {'deb ms':>9} {'ref ms':>7} {'ratio':>6} "
              f"{'work':>6} {'target':>6}")
        print(f"{SMALL_ARGUMENTS + ' (vs empty shared program)':52} {start * 1e3:9.2f} {floor * 1e3:7.2f} "
              f"{start / floor:6.2f} {'':>6} {PACKAGE_SMALL_RATIO:6.2f}{'' if within else '  MISSED'}")
        for line in HEAVY_TESTS:
            # Each round runs both seqgens on the heavy test and on the small
            # one: the work of a round is the heavy run's time beyond the
            # small run's, so that drift between rounds cancels.
            commands = [(p, *words) for p in (packaged, programs.seqgen)
                        for words in (line.split(), SMALL_ARGUMENTS.split())]
            heavy, heavy_start, reference, reference_start = (
                [s for s, _ in r] for r in run_times(programs, commands, runs))
            t, t_ref = statistics.median(heavy), statistics.median(reference)
            work = statistics.median(
                (a - b) / (c - d) for a, b, c, d in zip(heavy, heavy_start, reference, reference_start))
            within &= work <= PACKAGE_HEAVY_RATIO
            print(f"{line:52} {t * 1e3:9.2f} {t_ref * 1e3:7.2f} {t / t_ref:6.2f} {work:6.2f} "
                  f"{PACKAGE_HEAVY_RATIO:6.2f}{'' if work <= PACKAGE_HEAVY_RATIO else '  MISSED'}")
        print(f"median wall time of {runs} alternate runs each ({small_runs} for the small test); work: "
              f"the median over the rounds of the heavy run's time beyond the small run's, the package's "
              f"over the static build's; targets: {'met' if within else 'NOT met'}")
    return within


def growth(programs, runs):
    print("| regime | n | seqgen ms | baseline ms | ratio |")
    print("|---|---:|---:|---:|---:|")
    for regime, arguments in REGIMES.items():
        for n in (1000, 10000, 100000):
            words = arguments(n).split()
            if output_of(programs.seqgen, words) != output_of(programs.baseline, words):
                sys.exit(f"seqgen and the baseline differ on {arguments(n)}")
            result = measure(programs, (programs.seqgen, programs.baseline), words, runs)
            t, t_ref = result[programs.seqgen][0], result[programs.baseline][0]
            print(f"| {regime} | {n} | {t * 1e3:.2f} | {t_ref * 1e3:.2f} | {t / t_ref:.2f} |")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default="build/bench")
    parser.add_argument("--runs", type=int, default=41, help="runs of each program per heavy test")
    parser.add_argument("--small-runs", type=int, default=301, help="runs of each for the small test")
    parser.add_argument("--growth", action="store_true", help="print the table of cost against n")
    parser.add_argument("--package", metavar="DEB", help="also time this Debian package's seqgen")
    parser.add_argument("--check-package", metavar="DEB", help="only check this package's seqgen and its floor")
    options = parser.parse_args()
    programs = Programs(options.build_dir)
    if options.check_package:
        with tempfile.TemporaryDirectory() as unpacked:
            check_package(programs, unpacked_seqgen(options.check_package, unpacked))
        print(f"{programs.empty_shared} loads what the package's seqgen loads, and both seqgens write the same bytes")
        return 0
    if options.growth:
        return growth(programs, options.runs)
    status = compare(programs, options.runs, options.small_runs)
    if options.package and not compare_package(programs, options.package, options.runs, options.small_runs):
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
