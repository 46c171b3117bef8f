#!/usr/bin/env bash
# Figures copied in one run of the program paste into another run of the same user: the first
# copies two grouped lines and a loose box, the second pastes them with their group.
#
#   two_instances.sh PLANDRAX
set -euo pipefail
plandrax=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/.run" "$work/.cache"
export XDG_RUNTIME_DIR="$work/.run" XDG_CACHE_HOME="$work/.cache" QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
cd "$work"
cat >copy.script <<'END'
window 1000 700
zoom 100
origin 0 0
command 32775
command 32776
drag 5 695 995 5
command 32787
command 32773
drag 5 695 995 5
command 57634
END
cat >paste.script <<'END'
window 1000 700
command 57637
show figures
save "pasted.plc"
END
"$plandrax" --script copy.script >/dev/null
"$plandrax" --script paste.script >paste.out
grep -qx 'show {"figures":3}' paste.out || { cat paste.out; exit 1; }
"$plandrax" --info pasted.plc >info.json
grep -q '"groups": {"count": 1, "list": \[{"number": 1, "members": 2' info.json || {
    cat info.json
    exit 1
}
echo "pasted in a second run: 3 figures, 1 group"
