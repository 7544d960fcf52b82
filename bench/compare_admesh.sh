#!/usr/bin/env bash
# Times admesh (scripts/install-bench-deps installs it) on the STL files of bench_stl_read, for
# comparison with that benchmark's figures: "admesh -c" reads the file and prints its statistics
# (no checks), "admesh -e" also matches the shared edges exactly (its topology step). Best of three
# runs each, wall-clock seconds.
# Usage: bench/compare_admesh.sh [path of bench_stl_read]
set -euo pipefail

bench=${1:-/tmp/build-stlbench/bench/bench_stl_read}
sizes=(100000 1000000)
forms=(bin txt)

if ! command -v admesh >/dev/null 2>&1; then
    echo "admesh is not installed: run scripts/install-bench-deps" >&2
    exit 1
fi

# The benchmark writes the files on first use; its counting run is the quickest way to get them.
for n in "${sizes[@]}"; do
    for f in "${forms[@]}"; do
        if [ ! -s "/tmp/quelm_bench_stl_$n.$f.stl" ]; then
            "$bench" --benchmark_filter=BM_STL_Count_Pass >/dev/null
            break 2
        fi
    done
done

best_of_three() {
    local best="" t
    for _ in 1 2 3; do
        local start end
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s.%N)
        t=$(echo "$end - $start" | bc -l)
        if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
    done
    printf '%.3f' "$best"
}

printf '%-36s %12s %12s\n' "file" "admesh -c" "admesh -e"
for n in "${sizes[@]}"; do
    for f in "${forms[@]}"; do
        file="/tmp/quelm_bench_stl_$n.$f.stl"
        printf '%-36s %12s %12s\n' "$file" "$(best_of_three admesh -c "$file")" "$(best_of_three admesh -e "$file")"
    done
done
