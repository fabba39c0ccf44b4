#!/bin/sh
# Fails when the program's folders include each other in a cycle (a folder including from one
# that includes it back), so every folder stays a layer above the ones it uses. Checked twice:
# between top-level folders, and between every folder and sub-folder (ui and ui/platform count
# as two, so the platform layer may not include the windows above it).
top=${1:-.}
cd "$top" || exit 2
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 0; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zorbix-folders.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT

# "from to" for each quoted include of a file in another folder: the folder of the including
# file and the folder of the included one, as the include names it.
git ls-files '*.cpp' '*.h' | grep -vE '^(tests|bench|fuzz)/' | while read -r f; do
    from=$(dirname "$f")
    sed -n 's/^#include *"\([a-z_/]*\)\/[^/"]*".*/\1/p' "$f" | sort -u | while read -r to; do
        [ "$to" != "$from" ] && [ -d "$to" ] && echo "$from $to"
    done
done | sort -u >"$tmp/folders"
awk '{ split($1, a, "/"); split($2, b, "/"); if (a[1] != b[1]) print a[1], b[1] }' \
    "$tmp/folders" | sort -u >"$tmp/top"

status=0
for graph in top folders; do
    if ! tsort "$tmp/$graph" >/dev/null 2>"$tmp/loop"; then
        echo "folders include each other in a cycle:"
        cat "$tmp/loop"
        status=1
    fi
done
[ "$status" = 0 ] || exit 1

# The layer picture in docs/ARCHITECTURE.md (its first code block) draws every folder on a
# row; each include must go to a folder on a lower row.
picture=docs/ARCHITECTURE.md
if [ -f "$picture" ]; then
    awk '/^```/ { if (++fence == 2) exit; next }
         fence == 1 {
             line = " " $0
             while (match(line, /[ (][a-z_][a-z_\/]*\//)) {
                 name = substr(line, RSTART + 1, RLENGTH - 2)
                 print name, NR
                 line = substr(line, RSTART + RLENGTH)
             }
         }' "$picture" >"$tmp/rows"
    awk 'NR == FNR { row[$1] = $2; next }
         !($1 in row) || !($2 in row) {
             print "not in the layer picture: " (($1 in row) ? $2 : $1); bad = 1; next
         }
         row[$1] >= row[$2] {
             print $1 " includes " $2 ", which the picture does not draw below it"; bad = 1
         }
         END { exit bad }' "$tmp/rows" "$tmp/folders" >"$tmp/wrong" || {
        sort -u "$tmp/wrong"
        echo "($picture's layer picture and the includes disagree)"
        exit 1
    }
fi
echo "folder graph has no cycle and follows the layer picture:"
cat "$tmp/folders"
