#!/usr/bin/env bash
# The long kill test of the running game: zorbix-slots killed at random moments of spins,
# purchases, cash-ins and exits, by default 1000 times (./test does 200), in four shards
# side by side; after every kill the next start must restore the last committed event and
# the money must balance against the journal.
#
#   tools/check-recovery.sh [kills]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/bootstrap.sh"
zorbix_install_deps
zorbix_build "$top"
kills=${1:-1000}
shards=4
pids=()
for shard in $(seq "$shards"); do
  ZORBIX_RECOVERY_KILLS=$kills ZORBIX_KILL_SHARDS=$shards ZORBIX_KILL_SHARD=$shard \
    "$top/build/tests/recovery/game_kill_test" > "$top/build/check-recovery-$shard.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then result=PASS; else result=FAIL; status=1; fi
  echo "$result  shard $((i + 1)): $(grep -h 'figures' "$top/build/check-recovery-$((i + 1)).log" || tail -5 "$top/build/check-recovery-$((i + 1)).log")"
done
exit $status
