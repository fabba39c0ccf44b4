#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 (address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each for a given time, starting from its checked-in corpus.
#
#   tools/run-fuzzers.sh [seconds-per-target] [target...]     default: 60 s, all targets
#
# New coverage lands in build-fuzz/corpus/<target>/, failing inputs in build-fuzz/findings/.
# A failing input belongs in fuzz/corpus/<target>/ once the fault is fixed, so ./test keeps
# replaying it. Exits non-zero when any target found something.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(machine_file player_file money storable_text saved_game)

. "$top/tools/bootstrap.sh"
zorbix_install_deps
# Only this script needs clang; ./test builds everything with g++.
ZORBIX_PACKAGES="clang-14 libclang-rt-14-dev" zorbix_install_deps

build="$top/build-fuzz"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DZORBIX_FUZZ=ON -DZORBIX_ASAN=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
summary=""
status=0
for t in "${targets[@]}"; do
    work="$build/corpus/$t"
    log="$build/fuzz_$t.log"
    mkdir -p "$work"
    echo "== fuzz_$t for ${seconds}s"
    if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$t-" "$work" "$top/fuzz/corpus/$t" >"$log" 2>&1; then
        result="nothing found"
    else
        result="FOUND A FAULT (see $log and $build/findings/)"
        status=1
    fi
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    [ -z "$execs" ] && execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
    summary+=$(printf '%-15s %12s executions  %s' "$t" "${execs:-?}" "$result")$'\n'
done
echo
echo "$summary"
exit $status
