#!/bin/sh
# Fails when the program's folders include each other in a cycle (a folder including from one
# that includes it back), so every folder stays a layer above the ones it uses.
top=${1:-.}
cd "$top" || exit 2
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 0; }
edges=$(git ls-files '*.cpp' '*.h' | grep -vE '^(tests|bench|fuzz)/' | while read -r f; do
    from=${f%%/*}
    sed -n 's/^#include *"\([a-z_]*\)\/.*/\1/p' "$f" | sort -u | while read -r to; do
        [ "$to" != "$from" ] && [ -d "$to" ] && echo "$from $to"
    done
done | sort -u)
if ! printf '%s\n' "$edges" | tsort >/dev/null 2>"${TMPDIR:-/tmp}/zorbix-tsort.$$"; then
    echo "folders include each other in a cycle:"
    cat "${TMPDIR:-/tmp}/zorbix-tsort.$$"
    rm -f "${TMPDIR:-/tmp}/zorbix-tsort.$$"
    exit 1
fi
rm -f "${TMPDIR:-/tmp}/zorbix-tsort.$$"
echo "folder graph has no cycle:"
printf '%s\n' "$edges"
