#!/usr/bin/env bash
# Times admesh (scripts/install-bench-deps installs it) on the STL files of bench_stl_read, for
# comparison with that benchmark's figures: "admesh -c" reads the file and prints its statistics
# (no checks; compare BM_STL_Read_Passes), "admesh -e" also matches the shared edges exactly (its
# topology step; compare BM_STL_Read_Compact), "admesh -e -d" also makes the facet directions
# consistent (compare BM_STL_Import). Best of three runs each, wall-clock milliseconds.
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
    local best="" t start
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        t=$((($(date +%s%N) - start) / 1000000))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    printf '%d' "$best"
}

printf '%-36s %12s %12s %14s\n' "file" "admesh -c" "admesh -e" "admesh -e -d"
for n in "${sizes[@]}"; do
    for f in "${forms[@]}"; do
        file="/tmp/quelm_bench_stl_$n.$f.stl"
        printf '%-36s %12s %12s %14s\n' "$file" "$(best_of_three admesh -c "$file")" \
            "$(best_of_three admesh -e "$file")" "$(best_of_three admesh -e -d "$file")"
    done
done
