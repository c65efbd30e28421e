#!/usr/bin/env python3
"""Times whole runs of seqgen against its references, alternately, and reads
each run's peak resident memory from the kernel (bench/run_measured).

    python3 bench/compare.py [BUILD_DIR] [--runs N] [--small-runs N]
    python3 bench/compare.py [BUILD_DIR] --growth [--runs N]

BUILD_DIR defaults to build/bench (made by `cmake --workflow --preset bench`).

By default: the three heavy tests against the bare baseline
(bench/baseline_seqgen.cpp) and a small test against an empty statically
linked C program (bench/empty_program.c). Exits non-zero when seqgen and the
baseline write different bytes or when a target is missed: a heavy test over
0.55x the baseline's median wall time or over the baseline's peak memory, the
small test over 1.15x the empty program's time. The code as it is measures
0.37x to 0.49x for the heavy tests and about 1.0x to 1.1x for the small one
on shared machines whose speed drifts by tens of percent
(docs/performance.md has runs); the targets leave room for that drift, while
the plain form (the baseline itself, 1.0x) misses them by far.

--growth prints, for n = 1000, 10000 and 100000 in each regime of the value
loop, the median wall time of seqgen and of the baseline; it checks no target.

Standard output goes to /dev/null during the timed runs, as it does under
hyperfine; the bytes are compared in runs of their own.
"""
import argparse
import os
import statistics
import subprocess
import sys

# Each heavy test with its time target, as a ratio to the baseline.
HEAVY_TESTS = {
    "100000 0 2 0 100000 0 1 1000000000": 0.55,
    "100000 0 3 0 50000 0 -1000000000 1000000000": 0.55,
    "100000 0 100000 0 100000 0 -2147483648 2147483647": 0.55,
}
SMALL_ARGUMENTS = "5 0 3 0 2 0 0 9"
HEAVY_MEMORY_RATIO, SMALL_TIME_RATIO = 1.0, 1.15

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
        self.launcher = os.path.join(build_dir, "bench", "run_measured")
        for path in (self.seqgen, self.baseline, self.empty, self.launcher):
            if not os.access(path, os.X_OK):
                sys.exit(f"{path} is missing: run `cmake --workflow --preset bench` first")


def output_of(program, words):
    return subprocess.run([program, *words], stdout=subprocess.PIPE, check=True).stdout


def measure(programs, contenders, words, runs):
    """Runs each contender `runs` times, taking turns, with standard output to
    /dev/null; returns {program: (median seconds, peak KiB)}."""
    times = {p: [] for p in contenders}
    memory = {p: [] for p in contenders}
    with open(os.devnull, "wb") as sink:
        for _ in range(runs):
            for program in contenders:  # alternate, so drift hits both
                done = subprocess.run([programs.launcher, program, *words], stdout=sink,
                                      stderr=subprocess.PIPE, text=True)
                if done.returncode != 0:
                    sys.exit(f"{program} {' '.join(words)} failed: {done.stderr}")
                seconds, kib = done.stderr.split()
                times[program].append(float(seconds))
                memory[program].append(int(kib))
    return {p: (statistics.median(times[p]), max(memory[p])) for p in contenders}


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
    options = parser.parse_args()
    programs = Programs(options.build_dir)
    if options.growth:
        return growth(programs, options.runs)
    return compare(programs, options.runs, options.small_runs)


if __name__ == "__main__":
    sys.exit(main())
