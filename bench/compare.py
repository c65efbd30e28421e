#!/usr/bin/env python3
"""Times whole runs of seqgen against the bare baseline, alternately, and
reads each run's peak resident memory from the kernel (bench/run_measured).

    python3 bench/compare.py [BUILD_DIR] [--runs N]

BUILD_DIR defaults to build/bench (made by `cmake --workflow --preset bench`).
Exits non-zero when the two programs write different bytes or when seqgen is
over 1.25x the baseline's median wall time or 1.4x its peak memory.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

HEAVY_ARGUMENTS = [
    "100000 0 2 0 100000 0 1 1000000000",
    "100000 0 3 0 50000 0 -1000000000 1000000000",
    "100000 0 100000 0 100000 0 -2147483648 2147483647",
]
TIME_RATIO, MEMORY_RATIO = 1.25, 1.4


def run(launcher, program, words, sink):
    """One run with stdout to `sink`: (seconds, peak resident KiB)."""
    sink.seek(0)
    sink.truncate()
    done = subprocess.run([launcher, program, *words], stdout=sink, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"{program} {' '.join(words)} failed: {done.stderr}")
    seconds, kib = done.stderr.split()
    return float(seconds), int(kib)


def output_of(program, words):
    return subprocess.run([program, *words], stdout=subprocess.PIPE, check=True).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default="build/bench")
    parser.add_argument("--runs", type=int, default=21)
    options = parser.parse_args()
    seqgen = os.path.join(options.build_dir, "seqgen", "seqgen")
    baseline = os.path.join(options.build_dir, "bench", "seqgen_baseline")
    launcher = os.path.join(options.build_dir, "bench", "run_measured")

    within = True
    print(f"{'arguments':52} {'seqgen ms':>9} {'base ms':>8} {'ratio':>6} "
          f"{'seqgen KiB':>10} {'base KiB':>9} {'ratio':>6}")
    with tempfile.TemporaryFile() as sink:
        for line in HEAVY_ARGUMENTS:
            words = line.split()
            if output_of(seqgen, words) != output_of(baseline, words):
                sys.exit(f"seqgen and the baseline differ on {line}")
            times = {seqgen: [], baseline: []}
            memory = {seqgen: [], baseline: []}
            for _ in range(options.runs):
                for program in (seqgen, baseline):  # alternate, so drift hits both
                    seconds, kib = run(launcher, program, words, sink)
                    times[program].append(seconds)
                    memory[program].append(kib)
            t = {p: statistics.median(v) for p, v in times.items()}
            m = {p: max(v) for p, v in memory.items()}
            time_ratio = t[seqgen] / t[baseline]
            memory_ratio = m[seqgen] / m[baseline]
            within &= time_ratio <= TIME_RATIO and memory_ratio <= MEMORY_RATIO
            print(f"{line:52} {t[seqgen] * 1e3:9.1f} {t[baseline] * 1e3:8.1f} {time_ratio:6.2f} "
                  f"{m[seqgen]:10} {m[baseline]:9} {memory_ratio:6.2f}")
    print(f"median wall time and peak memory of {options.runs} alternate runs each; "
          f"limits {TIME_RATIO}x time, {MEMORY_RATIO}x memory: {'met' if within else 'NOT met'}")
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())
