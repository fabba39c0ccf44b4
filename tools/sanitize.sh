#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there. Any report stops the test that caused it: UBSan does
# not recover, ASan never does. Arguments go to ctest, e.g. tools/sanitize.sh -R SavedGame.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/bootstrap.sh"
zorbix_install_deps
build="$top/build-asan"
# Warnings are the normal build's job (./test, -Werror in CI): instrumented code makes GCC
# report uninitialised values that are not, so this build does not stop on warnings.
if [ ! -f "$build/build.ninja" ] || [ "${ZORBIX_RECONFIGURE:-}" = 1 ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZORBIX_ASAN=ON -DZORBIX_WERROR=OFF
fi
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# A report ends the test process with a failure; leaks are checked at exit as well.
export ASAN_OPTIONS="${ASAN_OPTIONS:-strict_string_checks=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 "$@"
