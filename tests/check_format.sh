#!/bin/sh
# Fails when a tracked C++ file differs from what clang-format makes of it (.clang-format).
top=${1:-.}
cd "$top" || exit 2
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 0; }
command -v clang-format >/dev/null || { echo "clang-format not installed"; exit 1; }
bad=""
for f in $(git ls-files '*.cpp' '*.h' 2>/dev/null); do
    clang-format --style=file "$f" | cmp -s - "$f" || bad="$bad $f"
done
if [ -n "$bad" ]; then
    echo "not formatted (run clang-format -i):$bad"
    exit 1
fi
echo "formatting clean"
