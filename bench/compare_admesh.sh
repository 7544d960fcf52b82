#!/usr/bin/env bash
# Whole-process comparison of the STL import with admesh (scripts/install-bench-deps installs it) on
# the die-like parts of bench_stl_read, binary and text, at 10^5, 10^6 and 4·10^6 triangles: our
# import ("bench_stl_read --import FILE": reading, compaction, orientation, outline, range, volume,
# on the machine's threads, up to eight) against admesh's default run (all its checks and repairs,
# on one thread). Each command runs five times (RUNS=n for another number), in turn with the other;
# printed are the median wall-clock time, the median processor time (user + system, all threads
# added) and the largest peak memory, with the ratios of wall-clock and of processor time: the wall
# ratio sets our threads against admesh's one, the processor-time ratio the work each side does, and
# the load the machine was under.
# Usage: bench/compare_admesh.sh [path of bench_stl_read]
#
# The peak resident memory of our import is also set against admesh -e -d (reading, checking and
# repairing the same file) on each file, with its ratio (the target: at most 2.5 at 10^6 triangles).
#
# With --workspace: the import of the 10^6-triangle binary file into the workspace of the running
# program up to the first frame of its window (bench_workspace_import --import, run under a display)
# against admesh reading and checking the same file (admesh -e -d, whole process); best of three each,
# and the peak resident memory of both: ours up to the first frame, admesh's whole run, and their
# ratio (the target: at most 4).
# Usage: bench/compare_admesh.sh --workspace [path of bench_workspace_import] [path of bench_stl_read]
#
# With --finish: the finishing of surfaces given as unwelded corners (bench_model_tools --finish FILE:
# the binary STL read as three vertices per triangle, then compaction with vertex merging, outline,
# range and volume, on the machine's threads, up to eight) against admesh -e -d on the same file (one
# thread), on the closed torus and the die body of bench_model_tools at 10^5, 3·10^5 and 10^6
# triangles. Each command runs five times, in turn with the other; printed are the medians of our
# in-process finishing time and of both whole-process wall-clock times, the ratios of our finishing
# and of our whole process to admesh's run, and the load.
# Usage: bench/compare_admesh.sh --finish [path of bench_model_tools]
#
# With --result-surfaces: the finishing of one result body (bench_result_surfaces --finish KIND N:
# edge-to-face map with the vertex merge of a revolved die, outline, extent, face check with volume,
# in-process time) against admesh -e -d on the same surface as binary STL (whole process), for a
# closed triangulated die and a revolved die at 10^5, 3·10^5 and 10^6 faces. Each command runs five
# times, in turn with the other; printed are the medians and their ratio (the target: our finishing
# at most 0.5 s at 10^6 faces). Given a second bench_result_surfaces (an earlier build), it runs in
# turn with the two as well: its median and whether both give the same digest of the results.
# Usage: bench/compare_admesh.sh --result-surfaces [path of bench_result_surfaces] [path of an earlier one]
# With --export: the STL export (bench_stl_export --export N: a closed torus of about N triangles
# written as binary and as ASCII STL into the page cache, best of three in-process, the commit's
# flush and rename apart) against admesh's own writes of the same model: admesh -c -b (binary) and
# admesh -c -a (ASCII) less admesh -c (the read alone), best of three each, at 10^5, 10^6 and 4·10^6
# triangles. Targets: binary no slower than admesh, ASCII at most half of admesh's time. The files
# are removed afterwards.
# Usage: bench/compare_admesh.sh --export [path of bench_stl_export]
set -euo pipefail

# Timings and outputs go to a folder of this run's own, so that two runs at once keep theirs apart.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quelm_compare_admesh.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

need_admesh_and_bc() {
    command -v admesh >/dev/null 2>&1 || { echo "admesh is not installed: run scripts/install-bench-deps" >&2; exit 1; }
    command -v bc >/dev/null 2>&1 || { echo "bc is needed: run scripts/install-bench-deps" >&2; exit 1; }
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

if [ "${1:-}" = "--result-surfaces" ]; then
    surfaces=${2:-build/bench/bench_result_surfaces}
    earlier=${3:-}
    runs=5
    need_admesh_and_bc
    "$surfaces" --write >/dev/null
    finish_ms() { sed -n 's/.*total \([0-9.]*\) ms.*/\1/p'; }
    digest() { sed -n 's/.*digest \([0-9a-f]*\).*/\1/p'; }
    if [ -n "$earlier" ]; then
        printf '%-44s %10s %10s %10s %7s %5s  %s\n' "file" "finish ms" "earlier ms" "admesh ms" "ratio" "same" \
            "load (1 min)"
    else
        printf '%-44s %10s %10s %7s  %s\n' "file" "finish ms" "admesh ms" "ratio" "load (1 min)"
    fi
    for kind in tri rev; do
        for n in 100000 300000 1000000; do
            file="/tmp/quelm_bench_srf_${kind}_$n.bin.stl"
            ours=() theirs=() before=() same=yes
            for _ in $(seq "$runs"); do
                line=$("$surfaces" --finish "$kind" "$n")
                ours+=("$(echo "$line" | finish_ms)")
                if [ -n "$earlier" ]; then
                    old=$("$earlier" --finish "$kind" "$n")
                    before+=("$(echo "$old" | finish_ms)")
                    [ "$(echo "$line" | digest)" = "$(echo "$old" | digest)" ] || same=no
                fi
                start=$(date +%s%N)
                admesh -e -d "$file" >/dev/null 2>&1 || true
                theirs+=("$((($(date +%s%N) - start) / 1000000))")
            done
            a=$(printf '%s\n' "${ours[@]}" | median)
            b=$(printf '%s\n' "${theirs[@]}" | median)
            if [ -n "$earlier" ]; then
                c=$(printf '%s\n' "${before[@]}" | median)
                printf '%-44s %10s %10s %10s %7.2f %5s  %s\n' "$file" "$a" "$c" "$b" "$(echo "$a / $b" | bc -l)" \
                    "$same" "$(cut -d' ' -f1 /proc/loadavg)"
            else
                printf '%-44s %10s %10s %7.2f  %s\n' "$file" "$a" "$b" "$(echo "$a / $b" | bc -l)" \
                    "$(cut -d' ' -f1 /proc/loadavg)"
            fi
        done
    done
    exit 0
fi

if [ "${1:-}" = "--export" ]; then
    exporter=${2:-build/bench/bench_stl_export}
    need_admesh_and_bc
    # Best of three whole-process wall-clock milliseconds of a command.
    best_ms() {
        local best="" start ms
        for _ in 1 2 3; do
            start=$(date +%s%N)
            "$@" >/dev/null 2>&1 || true
            ms=$((($(date +%s%N) - start) / 1000000))
            if [ -z "$best" ] || ((ms < best)); then best=$ms; fi
        done
        echo "$best"
    }
    out="$scratch/out.stl"
    printf '%-9s %-7s %10s %10s %10s %10s %7s  %s\n' "triangles" "form" "ours ms" "commit ms" "admesh ms" \
        "read ms" "ratio" "load (1 min)"
    for n in 100000 1000000 4000000; do
        line=$("$exporter" --export "$n")
        file="/tmp/quelm_bench_stlx_$n.bin.stl"
        read_ms=$(best_ms admesh -c "$file")
        for form in binary ascii; do
            ours=$(echo "$line" | sed -n "s/^$form facets [0-9]* write \([0-9.]*\) ms.*/\1/p")
            commit=$(echo "$line" | sed -n "s/^$form .* commit \([0-9.]*\) ms.*/\1/p")
            flag=-b
            [ "$form" = ascii ] && flag=-a
            total=$(best_ms admesh -c "$flag" "$out" "$file")
            theirs=$((total - read_ms))
            ((theirs > 0)) || theirs=1
            printf '%-9s %-7s %10s %10s %10s %10s %7.2f  %s\n' "$n" "$form" "$ours" "$commit" "$theirs" "$read_ms" \
                "$(echo "$ours / $theirs" | bc -l)" "$(cut -d' ' -f1 /proc/loadavg)"
        done
        rm -f "$file" "/tmp/quelm_bench_stlx_$n.txt.stl" "$out"
    done
    exit 0
fi

if [ "${1:-}" = "--workspace" ]; then
    workspace=${2:-build/bench/bench_workspace_import}
    reader=${3:-build/bench/bench_stl_read}
    command -v admesh >/dev/null 2>&1 || { echo "admesh is not installed: run scripts/install-bench-deps" >&2; exit 1; }
    "$reader" --write >/dev/null
    file=/tmp/quelm_bench_stl_die_1000000.bin.stl
    best_ours="" best_admesh="" peak_ours=0 peak_admesh=0
    for _ in 1 2 3; do
        line=$("$workspace" --import "$file")
        ms=$(echo "$line" | sed -n 's/.*first frame drawn at \([0-9.]*\) ms.*/\1/p')
        mib=$(echo "$line" | sed -n 's/.*peak \([0-9.]*\) MiB at the first frame.*/\1/p')
        [ -n "$ms" ] || { echo "the workspace import did not draw its first frame" >&2; exit 1; }
        if [ -z "$best_ours" ] || (($(echo "$ms < $best_ours" | bc -l))); then best_ours=$ms; fi
        if (($(echo "$mib > $peak_ours" | bc -l))); then peak_ours=$mib; fi
        start=$(date +%s.%N)
        /usr/bin/time -f '%M' -o "$scratch/time" admesh -e -d "$file" >/dev/null 2>&1 || true
        s=$(echo "($(date +%s.%N) - $start) * 1000" | bc -l)
        if [ -z "$best_admesh" ] || (($(echo "$s < $best_admesh" | bc -l))); then best_admesh=$s; fi
        kb=$(tail -n 1 "$scratch/time")
        ((kb > peak_admesh)) && peak_admesh=$kb
    done
    admesh_mib=$(echo "$peak_admesh / 1024" | bc -l)
    printf '%s\n  workspace import to first frame %8.0f ms  peak %6.1f MiB\n  admesh -e -d                    %8.0f ms  peak %6.1f MiB\n  ratio %.2f, memory %.2f\n' \
        "$file" "$best_ours" "$peak_ours" "$best_admesh" "$admesh_mib" "$(echo "$best_ours / $best_admesh" | bc -l)" \
        "$(echo "$peak_ours / $admesh_mib" | bc -l)"
    exit 0
fi

if [ "${1:-}" = "--finish" ]; then
    tools=${2:-build/bench/bench_model_tools}
    runs=5
    need_admesh_and_bc
    "$tools" --write >/dev/null
    # Whole-process wall-clock milliseconds of a command (its output into the run's own folder).
    wall_ms() {
        local start
        start=$(date +%s%N)
        "$@" >"$scratch/out" 2>/dev/null || true
        echo $((($(date +%s%N) - start) / 1000000))
    }
    printf '%-44s %10s %10s %10s %7s %7s  %s\n' "file" "finish ms" "ours ms" "admesh ms" "ratio" "whole" \
        "load (1 min)"
    for shape in torus die; do
        for n in 100000 300000 1000000; do
            file="/tmp/quelm_bench_modl_${shape}_$n.bin.stl"
            inner=() ours=() theirs=()
            for _ in $(seq "$runs"); do
                ours+=("$(wall_ms "$tools" --finish "$file")")
                inner+=("$(sed -n 's/.*total \([0-9.]*\) ms.*/\1/p' "$scratch/out")")
                theirs+=("$(wall_ms admesh -e -d "$file")")
            done
            f=$(printf '%s\n' "${inner[@]}" | median)
            a=$(printf '%s\n' "${ours[@]}" | median)
            b=$(printf '%s\n' "${theirs[@]}" | median)
            # ratio: our finishing against admesh's whole run; whole: process against process.
            printf '%-44s %10s %10s %10s %7.2f %7.2f  %s\n' "$file" "$f" "$a" "$b" "$(echo "$f / $b" | bc -l)" \
                "$(echo "$a / $b" | bc -l)" "$(cut -d' ' -f1 /proc/loadavg)"
        done
    done
    exit 0
fi

bench=${1:-build/bench/bench_stl_read}
runs=${RUNS:-5}

if ! command -v admesh >/dev/null 2>&1; then
    echo "admesh is not installed: run scripts/install-bench-deps" >&2
    exit 1
fi
if [ ! -x /usr/bin/time ]; then
    echo "/usr/bin/time is needed (Debian package time)" >&2
    exit 1
fi

"$bench" --write

# One run: "wall seconds, processor seconds (user + system), kilobytes" of the whole process, the
# times to the millisecond (the shell's own clock of its child; /usr/bin/time gives the peak).
one_run() {
    local TIMEFORMAT='%3R %3U %3S' wall user sys
    { time /usr/bin/time -f '%M' -o "$scratch/memory" "$@" >/dev/null 2>&1 || true; } 2>"$scratch/time"
    read -r wall user sys <"$scratch/time"
    echo "$wall $(echo "$user + $sys" | bc -l) $(tail -n 1 "$scratch/memory")"
}

printf '%-44s %8s %8s %6s %9s %9s %6s %8s %9s %9s %7s\n' "file" "ours s" "admesh s" "wall" "ours cpu" \
    "admesh cpu" "cpu" "ours MB" "admesh MB" "-e -d MB" "memory"
for form in bin txt; do
    for n in 100000 1000000 4000000; do
        file="/tmp/quelm_bench_stl_die_$n.$form.stl"
        ours=() theirs=() ours_cpu=() theirs_cpu=() ours_mem=0 theirs_mem=0
        for _ in $(seq "$runs"); do
            read -r t c m < <(one_run "$bench" --import "$file")
            ours+=("$t") ours_cpu+=("$c")
            ((m > ours_mem)) && ours_mem=$m
            read -r t c m < <(one_run admesh "$file")
            theirs+=("$t") theirs_cpu+=("$c")
            ((m > theirs_mem)) && theirs_mem=$m
        done
        a=$(printf '%s\n' "${ours[@]}" | median)
        b=$(printf '%s\n' "${theirs[@]}" | median)
        a_cpu=$(printf '%s\n' "${ours_cpu[@]}" | median)
        b_cpu=$(printf '%s\n' "${theirs_cpu[@]}" | median)
        read -r _ _ checked_mem < <(one_run admesh -e -d "$file")
        printf '%-44s %8.3f %8.3f %6.2f %9.3f %9.3f %6.2f %8d %9d %9d %7.2f\n' "$file" "$a" "$b" \
            "$(echo "$a / $b" | bc -l)" "$a_cpu" "$b_cpu" "$(echo "$a_cpu / $b_cpu" | bc -l)" \
            $((ours_mem / 1024)) $((theirs_mem / 1024)) $((checked_mem / 1024)) \
            "$(echo "$ours_mem / $checked_mem" | bc -l)"
    done
done
echo "$runs runs of each in turn, medians; load (1 min) at the end: $(cut -d' ' -f1 /proc/loadavg) on $(nproc) processors"
