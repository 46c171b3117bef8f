#!/usr/bin/python3
"""Times ezdxf on the files of bench_dxf: reading the 10000-entity import file and writing the
10000-figure drawing that bench_dxf exported, and sets the times beside ours.

Usage: bench_dxf_ezdxf.py FOLDER BENCH_JSON
FOLDER holds bench_import.dxf and bench_export.dxf; BENCH_JSON is bench_dxf's
--benchmark_out file.
"""
import io
import json
import pathlib
import sys
import time

import ezdxf

RUNS = 3


def best_of(action):
    best = float("inf")
    for _ in range(RUNS):
        start = time.perf_counter()
        action()
        best = min(best, time.perf_counter() - start)
    return best * 1000.0


def our_times(json_path):
    """Milliseconds per iteration of each benchmark, by name: the median when the run was
    repeated, else the single run's time."""
    report = json.loads(pathlib.Path(json_path).read_text())
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}
    times = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name", "median") == "median":
            times[b.get("run_name", b["name"])] = b["real_time"] * scale[b["time_unit"]]
    return times


def write_drawing(doc):
    stream = io.StringIO()
    doc.write(stream)
    return stream


def main():
    folder = pathlib.Path(sys.argv[1])
    ours = our_times(sys.argv[2])
    import_file = folder / "bench_import.dxf"
    export_file = folder / "bench_export.dxf"
    read_ms = best_of(lambda: ezdxf.readfile(import_file))
    exported = ezdxf.readfile(export_file)
    write_ms = best_of(lambda: write_drawing(exported))
    rows = [
        ("import of 10000 entities", ours.get("BM_ImportDxf"), "ezdxf.readfile", read_ms),
        ("export of 10000 figures", ours.get("BM_ExportDxf"), "ezdxf doc.write", write_ms),
    ]
    for what, our_ms, peer, peer_ms in rows:
        if our_ms is None:
            print(f"{what}: no time of ours in {sys.argv[2]}")
            continue
        print(f"{what}: Plandrax {our_ms:.2f} ms, {peer} {peer_ms:.1f} ms, "
              f"ratio {peer_ms / our_ms:.0f}x")


if __name__ == "__main__":
    main()
