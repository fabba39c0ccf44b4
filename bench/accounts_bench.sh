#!/usr/bin/env bash
# The venue's player accounts at scale: a throw-away PostgreSQL cluster with Debian's defaults
# (fsync and synchronous commit on), then zorbix_accounts_bench against it.
#   bench/accounts_bench.sh [MACHINES] [PLAYERS] [SECONDS]    (defaults 50 500 20)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench=${ZORBIX_BENCH_BUILD:-$top/build}/bench/zorbix_accounts_bench
[ -x "$bench" ] || { echo "missing $bench: build first" >&2; exit 1; }
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
dir=$(mktemp -d /tmp/zorbix-accounts-bench.XXXXXX)
as_pg() { if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
[ "$(id -u)" = 0 ] && chown postgres "$dir"
cleanup() { as_pg "$bin/pg_ctl" -D "$dir/data" -m fast stop >/dev/null 2>&1 || true; rm -rf "$dir"; }
trap cleanup EXIT
as_pg "$bin/initdb" -D "$dir/data" -A trust -U zorbix >/dev/null
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
as_pg "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null
"$bench" "host=127.0.0.1 port=$port dbname=postgres user=zorbix" "$@"
