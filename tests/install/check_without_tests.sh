#!/usr/bin/env bash
# A packager's configure with -DBUILD_TESTING=OFF: it must succeed and still build and install
# the game, the odds tool, the pictures and sounds and their install rules, with no test, benchmark or
# fuzz replay in the build. Configures only (in a temporary folder), so it costs a second.
#   check_without_tests.sh SOURCE_DIR GENERATOR
set -euo pipefail
src=$1
generator=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$src" -B "$work" -G "$generator" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "configure with BUILD_TESTING=OFF failed"; }
targets=$(cmake --build "$work" --target help)
for t in zorbix-slots zorbix-odds zorbix_assets install; do
    grep -qE "(^|[ .])$t(:| |$)" <<<"$targets" || fail "no $t target without the tests"
done
for t in engine_tests gui_platform_test support_tests zorbix_gui_bench replay_money; do
    ! grep -qE "(^|[ .])$t(:| |$)" <<<"$targets" || fail "$t is built although BUILD_TESTING is off"
done
[ -z "$(cd "$work" && ctest -N | grep -E 'Test +#')" ] || fail "ctest lists tests without BUILD_TESTING"
echo "configures without tests"
