#!/usr/bin/env bash
# Whole-process comparison of the STL import with admesh (scripts/install-bench-deps installs it) on
# the die-like parts of bench_stl_read, binary and text, at 10^5, 10^6 and 4·10^6 triangles: our
# import ("bench_stl_read --import FILE": reading, compaction, orientation, outline, range, volume,
# on the machine's threads, up to eight) against admesh's default run (all its checks and repairs,
# on one thread). Each command runs five times, in turn with the other; printed are the median
# wall-clock time and the largest peak memory.
# Usage: bench/compare_admesh.sh [path of bench_stl_read]
set -euo pipefail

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
