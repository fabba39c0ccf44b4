#!/usr/bin/env bash
# The long randomness check: many batches per draw range at the 99% level, for the production
# source and the seeded one (./test runs one batch per range with a strict bound).
#
#   tools/check-randomness.sh [--batches N] [--per-cell N]     defaults: 100 and 200
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/bootstrap.sh"
zorbix_install_deps
zorbix_build "$top"
"$top/build/tests/hardening/randomness_check" "$@"
