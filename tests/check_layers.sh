#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer. The ladder, lowest first:
# platform and res; model; files and display; interaction, edit and shell; script; app. A qt/ folder
# stands on the same rung as its subsystem.
src=${1:?source folder}
declare -A rung=([platform]=0 [res]=0 [model]=1 [files]=2 [display]=2
                 [interaction]=3 [edit]=3 [shell]=3 [script]=4 [app]=5)
status=0
while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#\s*include\s*"([^"]+)".*/\1/' <<<"${line#*:}")
    from=${file#"$src"/}; from=${from%%/*}
    to=${included%%/*}
    [ "$to" = "$included" ] && continue # a header beside the file
    for layer in "$from" "$to"; do
        if [ -z "${rung[$layer]+set}" ]; then
            echo "$file: the folder $layer has no place on the ladder (add it to $0)"; status=1
        fi
    done
    if [ -n "${rung[$from]+set}" ] && [ -n "${rung[$to]+set}" ] && ((rung[$to] > rung[$from])); then
        echo "$file includes $included: $to stands above $from"; status=1
    fi
done < <(grep -rnE '^\s*#\s*include\s*"' "$src" --include='*.h' --include='*.cpp' | cut -d: -f1,3-)
exit $status
