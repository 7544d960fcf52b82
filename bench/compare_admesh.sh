#!/usr/bin/env bash
# Whole-process comparison of the STL import with admesh (scripts/install-bench-deps installs it) on
# the die-like parts of bench_stl_read, binary and text, at 10^5, 10^6 and 4·10^6 triangles: our
# import ("bench_stl_read --import FILE": reading, compaction, orientation, outline, range, volume,
# on the machine's threads, up to eight) against admesh's default run (all its checks and repairs,
# on one thread). Each command runs five times, in turn with the other; printed are the median
# wall-clock time and the largest peak memory.
# Usage: bench/compare_admesh.sh [path of bench_stl_read]
#
# With --workspace: the import of the 10^6-triangle binary file into the workspace of the running
# program up to the first frame of its window (bench_workspace_import --import, run under a display)
# against admesh reading and checking the same file (admesh -e -d, whole process); best of three each.
# Usage: bench/compare_admesh.sh --workspace [path of bench_workspace_import] [path of bench_stl_read]
set -euo pipefail

if [ "${1:-}" = "--workspace" ]; then
    workspace=${2:-build/bench/bench_workspace_import}
    reader=${3:-build/bench/bench_stl_read}
    command -v admesh >/dev/null 2>&1 || { echo "admesh is not installed: run scripts/install-bench-deps" >&2; exit 1; }
    "$reader" --write >/dev/null
    file=/tmp/quelm_bench_stl_die_1000000.bin.stl
    best_ours="" best_admesh=""
    for _ in 1 2 3; do
        ms=$("$workspace" --import "$file" | sed -n 's/.*first frame drawn at \([0-9.]*\) ms.*/\1/p')
        [ -n "$ms" ] || { echo "the workspace import did not draw its first frame" >&2; exit 1; }
        if [ -z "$best_ours" ] || (($(echo "$ms < $best_ours" | bc -l))); then best_ours=$ms; fi
        start=$(date +%s.%N)
        admesh -e -d "$file" >/dev/null 2>&1 || true
        s=$(echo "($(date +%s.%N) - $start) * 1000" | bc -l)
        if [ -z "$best_admesh" ] || (($(echo "$s < $best_admesh" | bc -l))); then best_admesh=$s; fi
    done
    printf '%s\n  workspace import to first frame %8.0f ms\n  admesh -e -d                    %8.0f ms\n  ratio %.2f\n' \
        "$file" "$best_ours" "$best_admesh" "$(echo "$best_ours / $best_admesh" | bc -l)"
    exit 0
fi

bench=${1:-build/bench/bench_stl_read}
runs=5

if ! command -v admesh >/dev/null 2>&1; then
    echo "admesh is not installed: run scripts/install-bench-deps" >&2
    exit 1
fi
if [ ! -x /usr/bin/time ]; then
    echo "/usr/bin/time is needed (Debian package time)" >&2
    exit 1
fi

"$bench" --write

# One run: "seconds kilobytes" of the whole process.
one_run() {
    /usr/bin/time -f '%e %M' -o /tmp/quelm_compare_admesh.time "$@" >/dev/null 2>&1 || true
    tail -n 1 /tmp/quelm_compare_admesh.time
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

printf '%-44s %10s %10s %8s %10s %10s\n' "file" "ours s" "admesh s" "ratio" "ours MB" "admesh MB"
for form in bin txt; do
    for n in 100000 1000000 4000000; do
        file="/tmp/quelm_bench_stl_die_$n.$form.stl"
        ours=() theirs=() ours_mem=0 theirs_mem=0
        for _ in $(seq "$runs"); do
            read -r t m < <(one_run "$bench" --import "$file")
            ours+=("$t")
            ((m > ours_mem)) && ours_mem=$m
            read -r t m < <(one_run admesh "$file")
            theirs+=("$t")
            ((m > theirs_mem)) && theirs_mem=$m
        done
        a=$(printf '%s\n' "${ours[@]}" | median)
        b=$(printf '%s\n' "${theirs[@]}" | median)
        printf '%-44s %10s %10s %8.2f %10d %10d\n' "$file" "$a" "$b" "$(echo "$a / $b" | bc -l)" \
            $((ours_mem / 1024)) $((theirs_mem / 1024))
    done
done
