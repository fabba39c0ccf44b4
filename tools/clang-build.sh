#!/usr/bin/env bash
# Builds the whole tree with clang 14 into build-clang/, warnings as errors for the project's
# code (Qt's and the system's headers are included as system headers), and runs the suite
# there: a second compiler refuses code the first one accepts by accident, and the tests show
# that what it built behaves the same. Arguments go to ctest, e.g. tools/clang-build.sh -R Spin.
#
# Not optimised and with line tables only, the shortest build where CI has few cores (the
# optimised build is ./test's); the line tables are what the package's -dbgsym part needs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/bootstrap.sh"
zorbix_install_deps
# Only this build needs clang; ./test builds everything with g++.
ZORBIX_PACKAGES="clang-14" zorbix_install_deps
build="$top/build-clang"
if [ ! -f "$build/build.ninja" ] || [ "${ZORBIX_RECONFIGURE:-}" = 1 ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= \
        -DCMAKE_CXX_FLAGS=-gline-tables-only -DCMAKE_CXX_COMPILER=clang++-14 -DZORBIX_WERROR=ON
fi
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
