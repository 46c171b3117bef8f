#!/usr/bin/python3
"""Renders each DXF file with LibreCAD's dxf2pdf and fails unless a PDF comes out that draws
something (a file whose entity section is empty may give an empty page). LibreCAD hangs on a
file it cannot load, so every run has a time limit.

Usage: check_dxf_librecad.py FILE...
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import zlib

TIME_LIMIT = 60


def page_streams(pdf):
    for match in re.finditer(rb"stream\r?\n(.*?)\r?\nendstream", pdf, re.S):
        data = match.group(1)
        try:
            yield zlib.decompress(data)
        except zlib.error:
            yield data


def draws_paths(pdf):
    """True when a content stream strokes or fills a path or shows text (the page's clipping
    rectangle alone paints nothing)."""
    paint_op = re.compile(rb"(?m)^(?:S|s|f\*?|F|B\*?|b\*?)$|\bTJ?\b")
    return any(paint_op.search(s) for s in page_streams(pdf))


def has_entities(path):
    """True when the ENTITIES section holds at least one entity."""
    text = path.read_bytes().replace(b"\r\n", b"\n")
    start = text.find(b"\nENTITIES\n")
    end = text.find(b"\nENDSEC\n", start)
    return start >= 0 and re.search(rb"\n *0\n[A-Z]", text[start:end]) is not None


def render(path, outdir):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    command = ["timeout", str(TIME_LIMIT), "librecad", "dxf2pdf", "-t", str(outdir), str(path)]
    result = subprocess.run(command, env=env, capture_output=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        return None, f"librecad exited with {result.returncode}"
    pdf = outdir / (path.stem + ".pdf")
    if not pdf.is_file() or pdf.stat().st_size == 0:
        return None, "no PDF written"
    return pdf.read_bytes(), None


def check(path, outdir):
    pdf, error = render(path, outdir)
    if error:
        return f"{path}: {error}"
    if has_entities(path) and not draws_paths(pdf):
        return f"{path}: the PDF draws nothing"
    print(f"ok {path}: {len(pdf)} bytes of PDF")
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: check_dxf_librecad.py FILE...")
    with tempfile.TemporaryDirectory() as outdir:
        failures = [f for f in (check(pathlib.Path(p), pathlib.Path(outdir)) for p in sys.argv[1:]) if f]
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
