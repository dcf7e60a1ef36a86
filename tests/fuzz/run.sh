#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for a bounded time, all at once, each over its kept corpus
# (tests/fuzz/corpus/<Name>: seeds and the crashes once found). New interesting inputs go to
# build/fuzz/corpus-new/<Name>; a crash is kept as build/fuzz/crashes/<Name>/crash-* and fails the
# run: copy it into the corpus once mended, so the test suite replays it.
#   tests/fuzz/run.sh [seconds per target, 25 unless given]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
seconds="${1:-25}"
build="$root/build/fuzz"
status=0
pids=()
names=()
for bin in "$build"/fuzz_*; do
    [ -x "$bin" ] || continue
    name="${bin##*/fuzz_}"
    mkdir -p "$build/corpus-new/$name" "$build/crashes/$name"
    # Inputs up to 64 KB; each input gets at most 10 s and 2 GB.
    "$bin" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/crashes/$name/" -print_final_stats=1 \
        "$build/corpus-new/$name" "$root/tests/fuzz/corpus/$name" >"$build/fuzz-$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
[ ${#pids[@]} -gt 0 ] || { echo "no fuzz targets in $build (cmake --preset fuzz && cmake --build --preset fuzz)"; exit 1; }
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-${names[$i]}.log" | grep -o '[0-9]*$') inputs, no crash"
    else
        echo "fuzz ${names[$i]}: FAILED (see $build/fuzz-${names[$i]}.log and $build/crashes/${names[$i]}/)"
        status=1
    fi
done
exit $status
