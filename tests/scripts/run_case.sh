#!/usr/bin/env bash
# Runs one command script case and compares what it did with the expected transcript.
#
#   run_case.sh PLANDRAX CASE.script [--accept]
#
# The case runs in a fresh folder as its working directory, with a copy of CASE.plc or CASE.dxf
# (when there is one) as the drawing named on the command line; a file CASE.args instead holds
# the words that follow the script on the command line. Parts files CASE.*.plb are copied too. What it did is written as:
# the transcript (standard output), "stderr: " lines, "exit: N", then every file the folder
# holds afterwards: drawings with their --info summary, the start drawing as "unchanged" when
# its bytes are. A folder CASE.parts is copied as the run's parts folder "parts", and every file
# the parts folder holds afterwards is listed with its size. --accept writes that as
# CASE.expected instead of comparing.
set -uo pipefail

plandrax=$(realpath "$1")
case_script=$2
accept=${3:-}
case_dir=$(cd "$(dirname "$case_script")" && pwd)
name=$(basename "$case_script" .script)
expected="$case_dir/$name.expected"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/.run" "$work/.cache"
export XDG_RUNTIME_DIR="$work/.run" XDG_CACHE_HOME="$work/.cache" QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0

cp "$case_script" "$work/$name.script"
start=()
for ext in plc dxf; do
    if [[ -f "$case_dir/$name.$ext" ]]; then
        cp "$case_dir/$name.$ext" "$work/$name.$ext"
        start=("$name.$ext")
    fi
done

if [[ -d "$case_dir/$name.parts" ]]; then
    cp -rL "$case_dir/$name.parts" "$work/parts"
fi
for part in "$case_dir/$name".*.plb; do
    [[ -f "$part" ]] && cp "$part" "$work/"
done

if [[ -f "$case_dir/$name.args" ]]; then
    read -r -a start <"$case_dir/$name.args"
fi

actual="$work/.actual"
(
    cd "$work" || exit 1
    "$plandrax" --script "$name.script" "${start[@]}" >.out 2>.err
    code=$?
    cat .out
    sed 's/^/stderr: /' .err
    echo "exit: $code"
    for file in $(ls | sort); do
        [[ "$file" == "$name.script" ]] && continue
        if [[ ${#start[@]} -gt 0 && "$file" == "${start[0]}" ]] && cmp -s "$file" "$case_dir/$file"; then
            echo "file: $file unchanged"
        elif [[ -d "$file" && "$file" == parts ]]; then
            find parts -type f -printf 'file: %p (%s bytes)\n' | sort
        elif [[ "$file" == *.plc || "$file" == *.dxf || "$file" == *.PLC || "$file" == *.DXF ]]; then
            echo "file: $file"
            "$plandrax" --info "$file" 2>&1
        else
            echo "file: $file"
        fi
    done
) >"$actual"

if [[ "$accept" == --accept ]]; then
    cp "$actual" "$expected"
    echo "wrote $expected"
    exit 0
fi
if [[ ! -f "$expected" ]]; then
    echo "no $expected; what the case did:"
    cat "$actual"
    exit 1
fi
diff -u "$expected" "$actual"
