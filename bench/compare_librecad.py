#!/usr/bin/python3
"""Whole-process comparison of our headless export with LibreCAD's converter: the median wall
time, the median processor time (user and system: steadier on a loaded machine) and the peak
resident memory of `plandrax --export-pdf` and `librecad dxf2pdf -a` on a
tiny DXF and on the 10000-entity DXF of bench_dxf, and their ratios. Our `--info`,
`--export-png` and the one-figure exports are timed too.

Usage: compare_librecad.py PLANDRAX BIG_DXF [RUNS]
"""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

TINY_DXF = ("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n10.0\n 20\n10.0\n"
            " 11\n100.0\n 21\n50.0\n  0\nENDSEC\n  0\nEOF\n")


def run_once(command, env):
    """Wall seconds, processor seconds and peak resident kilobytes of one run of `command`."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise RuntimeError(f"{command[0]} failed with {process.returncode}: {command}")
    return seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def measure(command, runs):
    """Median wall and processor milliseconds and the largest peak memory in megabytes over
    `runs` runs."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    results = [run_once(command, env) for _ in range(runs)]
    return (statistics.median(r[0] for r in results) * 1000.0,
            statistics.median(r[1] for r in results) * 1000.0,
            max(r[2] for r in results) / 1024.0)


def show(name, result):
    print(f"{name:<34}{result[0]:>9.1f}{result[1]:>9.1f}{result[2]:>9.1f}")


def main():
    plandrax = sys.argv[1]
    big = pathlib.Path(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    with tempfile.TemporaryDirectory() as folder:
        tiny = pathlib.Path(folder) / "tiny.dxf"
        tiny.write_text(TINY_DXF)
        out = pathlib.Path(folder) / "out"
        print(f"{'case':<34}{'wall ms':>9}{'cpu ms':>9}{'peak MB':>9}")
        for name, dxf in (("tiny", tiny), ("10000 entities", big)):
            ours = measure([plandrax, "--export-pdf", str(dxf), f"{out}.pdf"], runs)
            theirs = measure(["timeout", "120", "librecad", "dxf2pdf", "-a", "-t", folder,
                              str(dxf)], max(3, runs // 3))
            show("plandrax --export-pdf " + name, ours)
            show("librecad dxf2pdf -a " + name, theirs)
            show("  ratio (librecad / ours)", [t / o for t, o in zip(theirs, ours)])
        for name, command in (
                ("plandrax --export-png tiny", ["--export-png", str(tiny), f"{out}.png"]),
                ("plandrax --info 10000", ["--info", str(big)]),
                ("plandrax --export-png 10000", ["--export-png", str(big), f"{out}.png"])):
            show(name, measure([plandrax] + command, runs))


if __name__ == "__main__":
    main()
