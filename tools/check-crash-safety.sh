#!/usr/bin/env bash
# The long kill test: kills the writer of each saved file at random moments, by default
# 1000 times per format (./test does 50), and checks every file left is one whole version.
#
#   tools/check-crash-safety.sh [kills-per-format]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/bootstrap.sh"
zorbix_install_deps
zorbix_build "$top"
ZORBIX_KILL_ROUNDS=${1:-1000} "$top/build/tests/hardening/hardening_tests" \
    --gtest_filter='Formats/KillDuringWrite.*'
