#!/usr/bin/env bash
# Writes with "plandrax --export-dxf" a DXF file of every ezdxf-made fixture, every real-world
# sample and every native test drawing, into OUTDIR, in the minimal form (NAME.dxf) and the
# complete form (NAME.full.dxf), for the checks of ezdxf and LibreCAD.
# Usage: export_dxf_files.sh PLANDRAX SAMPLES_DIR DRAWINGS_DIR OUTDIR
set -euo pipefail
plandrax=$1 samples=$2 drawings=$3 out=$4
here=$(dirname "$0")
rm -rf "$out"
mkdir -p "$out/in"
/usr/bin/python3 "$here/make_dxf_fixtures.py" "$out/in"
for input in "$out"/in/*.dxf "$samples"/*.dxf "$drawings"/*.plc; do
    name=$(basename "${input%.*}")
    "$plandrax" --export-dxf "$input" "$out/$name.dxf" 2>>"$out/messages.txt"
    "$plandrax" --export-dxf "$input" "$out/$name.full.dxf" --full 2>>"$out/messages.txt"
done
ls "$out"/*.dxf | wc -l
