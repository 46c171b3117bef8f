#!/usr/bin/env bash
# Fails when a core source file (outside qt/ folders and app/) includes a Qt header.
src=${1:?source folder}
hits=$(grep -rlE '^\s*#\s*include\s*[<"]Q' "$src" --include='*.h' --include='*.cpp' \
       | grep -vE '/qt/|/src/app/' || true)
if [ -n "$hits" ]; then
    echo "Qt headers in the core:"; echo "$hits"; exit 1
fi
