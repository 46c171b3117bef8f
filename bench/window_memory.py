#!/usr/bin/python3
"""Memory of the program as a user runs it: the window with the 10000-figure A2 sample drawing
of bench_paint open, once it is idle (first paint and map done), and with a tiny drawing for
comparison: resident size (VmRSS), its peak (VmHWM) and its anonymous and file-backed parts.
Then the peak of the headless exports of the tiny drawing. The window runs on the offscreen
platform, and also under xvfb-run when that is installed.

Usage: window_memory.py PLANDRAX BENCH_PAINT [RUNS]
"""
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from compare_librecad import TINY_DXF, run_once

FIELDS = ("VmRSS", "VmHWM", "RssAnon", "RssFile")
# Idle: the resident size has not changed for this long.
STEADY_SECONDS = 1.5
POLL_SECONDS = 0.05
TIMEOUT_SECONDS = 60


def status_of(pid):
    """The FIELDS of /proc/PID/status in kilobytes."""
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in FIELDS:
                figures[name] = int(value.split()[0])
    return figures


def idle_window(command, env):
    """The status figures of the window that `command` opens, once its resident size has been
    steady for STEADY_SECONDS."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        start = time.monotonic()
        last, since = None, time.monotonic()
        while time.monotonic() - start < TIMEOUT_SECONDS:
            if process.poll() is not None:
                raise RuntimeError(f"{command} ended with {process.returncode}")
            figures = status_of(process.pid)
            now = time.monotonic()
            if figures["VmRSS"] != last:
                last, since = figures["VmRSS"], now
            elif now - since >= STEADY_SECONDS:
                return figures
            time.sleep(POLL_SECONDS)
        raise RuntimeError(f"{command} never became idle")
    finally:
        os.killpg(process.pid, 15)
        process.wait()


def show(name, figures):
    print(f"{name:<40}" + "".join(f"{figures[f] / 1000.0:>9.1f}" for f in FIELDS))


def median_figures(runs):
    return {f: statistics.median(r[f] for r in runs) for f in FIELDS}


def main():
    plandrax = sys.argv[1]
    bench_paint = sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    with tempfile.TemporaryDirectory() as folder:
        sample = pathlib.Path(folder) / "a2.plc"
        subprocess.run([bench_paint, "--write-sample", str(sample)], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        tiny = pathlib.Path(folder) / "tiny.dxf"
        tiny.write_text(TINY_DXF)
        # A home of its own: no settings, recent files or backups of the user's.
        home = pathlib.Path(folder) / "home"
        home.mkdir()
        base = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                    XDG_CACHE_HOME=str(home / "cache"))
        platforms = [("offscreen", [], dict(base, QT_QPA_PLATFORM="offscreen"))]
        if shutil.which("xvfb-run"):
            xcb = {k: v for k, v in base.items() if k != "QT_QPA_PLATFORM"}
            platforms.append(("xvfb", ["xvfb-run", "-a"], dict(xcb, QT_QPA_PLATFORM="xcb")))
        print(f"{'MB = 1000 kB (median of ' + str(runs) + ')':<40}" + "".join(f"{f:>9}" for f in FIELDS))
        for platform, prefix, env in platforms:
            for name, drawing in (("A2 10000 figures", sample), ("tiny", tiny)):
                figures = median_figures(
                    [idle_window(prefix + [plandrax, str(drawing)], env) for _ in range(runs)])
                show(f"window {platform} {name}", figures)
        env = platforms[0][2]
        for export in ("--export-pdf", "--export-png"):
            out = pathlib.Path(folder) / ("out" + export[-4:])
            peaks = [run_once([plandrax, export, str(tiny), str(out)], env)[2]
                     for _ in range(runs)]
            print(f"{'headless ' + export + ' tiny (peak)':<40}{'':>9}"
                  f"{statistics.median(peaks) / 1000.0:>9.1f}")


if __name__ == "__main__":
    main()
