#!/usr/bin/env bash
# Whole-process comparison of the looping quadrilateral mesher with gmsh (scripts/install-bench-deps
# installs it) on the die section of bench_quad_mesh at its three sizes: ours ("bench_quad_mesh
# --mesh H": boundary, set-up, loop construction, topology; "bench_quad_mesh --generate H": the whole
# generation with its swaps, splits, collapses and smoothing) against gmsh meshing the same boundary
# polygon from a .geo file written by "bench_quad_mesh --geo" (-2, Mesh.Algorithm 6, Mesh.RecombineAll
# 1, Mesh.RecombinationAlgorithm 3: Frontal-Delaunay triangles recombined into quadrilaterals by
# Blossom, full-quad). The full-quad step splits every element once more, so gmsh gets the boundary
# spacing GMSH_FACTOR times ours for a similar count of quadrilaterals. Each command runs three
# times (RUNS=n for another number), in turn with the others; printed are the median wall-clock
# time, the largest peak memory and the meshes' quality figures, measured by one routine
# (bench_quad_mesh --msh reads gmsh's mesh).
# gmsh's start-up is timed apart (the whole process on a geometry of one point, median of three), and
# the kernels are compared as well: ours the generation's own time ("seconds" of --generate), gmsh's
# the 1-D and 2-D meshing times it logs ("Done meshing 1D/2D (Wall ...)"), medians of the same runs.
# Usage: bench/compare_gmsh.sh [path of bench_quad_mesh]
#
# With --outline, the die mesh generation of the 2-D die structural analysis instead: ours
# ("bench_die_mesh_generation --generate FILE N": the whole generation, reading the outline and the
# contact density from a 2-D result of 100 steps written by "--write FILE 100", then the 2-D
# remeshing for about N quadrilaterals) against gmsh meshing the same die outline, its 70 lines and
# 70 fillet arcs, from a .geo file written by "bench_die_mesh_generation --geo FILE H" with the
# options above and the element size GMSH_FACTOR times the mean size of our mesh of 5,000. The
# outline's short fillets give gmsh at least one boundary element each before its full-quad split,
# so gmsh makes more quadrilaterals than that: ours runs again with gmsh's count. gmsh's figures come
# from bench_quad_mesh --msh when it has been built beside it (its "region" is the section's, not
# the die's).
# Usage: bench/compare_gmsh.sh --outline [path of bench_die_mesh_generation]
#
# With --ear-cut, the ear cutting of the die outlines of a 2-D result instead: ours ("bench_ear_cut
# --cut N": the outline of a die row sampled to about N points, 500, 2,000 and 8,000, and cut into
# triangles) against gmsh triangulating the same points from a .geo file written by "bench_ear_cut
# --geo FILE N" (-2, Frontal-Delaunay, a mesh size ten times the die's, so that gmsh adds no point of
# its own but a few). Both whole processes, timed to the microsecond (median of three, in turn); the
# in-process times are "bench_ear_cut --benchmark_filter=Die".
# Usage: bench/compare_gmsh.sh --ear-cut [path of bench_ear_cut]
set -euo pipefail

outline=0
ear_cut=0
if [ "${1:-}" = "--outline" ]; then
    outline=1
    shift
    bench=${1:-build/bench/bench_die_mesh_generation}
elif [ "${1:-}" = "--ear-cut" ]; then
    ear_cut=1
    shift
    bench=${1:-build/bench/bench_ear_cut}
else
    bench=${1:-build/bench/bench_quad_mesh}
fi
runs=${RUNS:-3}
spacings=(1.92 0.96 0.47)
GMSH_FACTOR=2.15

if ! command -v gmsh >/dev/null 2>&1; then
    echo "gmsh is not installed: run scripts/install-bench-deps" >&2
    exit 1
fi
if [ ! -x /usr/bin/time ]; then
    echo "/usr/bin/time is needed (Debian package time)" >&2
    exit 1
fi
if [ ! -x "$bench" ]; then
    echo "$bench not found: build the benchmarks first (see README)" >&2
    exit 1
fi

work=$(mktemp -d /tmp/quelm_compare_gmsh.XXXXXX)
trap 'rm -rf "$work"' EXIT

# One run: "seconds kilobytes" of the whole process, the seconds to the millisecond (the shell's own
# clock of its child; /usr/bin/time gives the peak); its output is kept in $work/out.
one_run() {
    local TIMEFORMAT='%3R'
    { time /usr/bin/time -f '%M' -o "$work/memory" "$@" >"$work/out" 2>&1 || true; } 2>"$work/time"
    echo "$(cat "$work/time") $(tail -n 1 "$work/memory")"
}

# Runs a command once, adds its seconds to the array named $1 and raises the peak named $2 to its
# kilobytes.
timed() {
    local -n times=$1 peak=$2
    shift 2
    local t m
    read -r t m < <(one_run "$@")
    times+=("$t")
    if ((m > peak)); then peak=$m; fi
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { echo "$1 / $2" | bc -l | awk '{printf "%.2f", $1}'; }

if [ "$ear_cut" = 1 ]; then
    # Whole-process wall-clock seconds of a command, to the microsecond (ours takes milliseconds).
    wall() {
        local t0 t1
        t0=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        t1=$(date +%s%N)
        echo "($t1 - $t0) / 1000000000" | bc -l | awk '{printf "%.4f", $1}'
    }
    for n in 500 2000 8000; do
        geo="$work/die_outline_$n.geo"
        msh="$work/die_outline_$n.msh"
        "$bench" --geo "$geo" "$n" >/dev/null
        ours=() theirs=() ours_peak=() theirs_peak=() ours_mem=0 theirs_mem=0
        for _ in $(seq "$runs"); do
            ours+=("$(wall "$bench" --cut "$n")")
            theirs+=("$(wall gmsh "$geo" -2 -o "$msh")")
            timed ours_peak ours_mem "$bench" --cut "$n"
            timed theirs_peak theirs_mem gmsh "$geo" -2 -o "$msh"
        done
        a=$(printf '%s\n' "${ours[@]}" | median)
        b=$(printf '%s\n' "${theirs[@]}" | median)
        nodes=$(gmsh "$geo" -2 -o "$msh" 2>&1 | awk '/nodes.*elements/ {print $3}' | tail -n 1)
        echo "die outline of about $n points: ours ${a} s, gmsh ${b} s, ratio $(ratio "$b" "$a") in our favour," \
            "peak ours $((ours_mem / 1024)) MB, gmsh $((theirs_mem / 1024)) MB; gmsh's mesh ${nodes:-?} nodes"
        "$bench" --cut "$n" || echo "ours   failed at $n points"
    done
    exit 0
fi

if [ "$outline" = 1 ]; then
    result="$work/gear.q2dsrf"
    "$bench" --write "$result" 100
    h=$("$bench" --generate "$result" | awk '/^spacing/ {print $2}')
    g=$(echo "$h * $GMSH_FACTOR" | bc -l | awk '{printf "%.4f", $1}')
    geo="$work/gear.geo"
    msh="$work/gear.msh"
    "$bench" --geo "$geo" "$g"
    gmsh "$geo" -2 -o "$msh" >/dev/null 2>&1 || { echo "gmsh failed"; exit 1; }
    quad_bench=$(dirname "$bench")/bench_quad_mesh
    count=""
    if [ -x "$quad_bench" ]; then
        count=$("$quad_bench" --msh "$msh" | awk '{print $3}')
    fi
    ours=() same=() theirs=() ours_mem=0 same_mem=0 theirs_mem=0
    for _ in $(seq "$runs"); do
        timed ours ours_mem "$bench" --generate "$result"
        if [ -n "$count" ]; then
            timed same same_mem "$bench" --generate "$result" "$count"
        fi
        timed theirs theirs_mem gmsh "$geo" -2 -o "$msh"
    done
    a=$(printf '%s\n' "${ours[@]}" | median)
    b=$(printf '%s\n' "${theirs[@]}" | median)
    echo "die outline, our mean size $h (gmsh $g): ours ${a} s, gmsh ${b} s, ratio $(ratio "$a" "$b")," \
        "peak ours $((ours_mem / 1024)) MB, gmsh $((theirs_mem / 1024)) MB"
    "$bench" --generate "$result" | grep '^ours' || echo "ours   failed"
    if [ -n "$count" ]; then
        c=$(printf '%s\n' "${same[@]}" | median)
        echo "ours asked for gmsh's $count quadrilaterals: ${c} s, ratio $(ratio "$c" "$b"), peak $((same_mem / 1024)) MB"
        "$bench" --generate "$result" "$count" | grep '^ours' || echo "ours   failed"
        "$quad_bench" --msh "$msh"
    else
        echo "gmsh   ($quad_bench not built: no figures)"
    fi
    exit 0
fi

# gmsh's start-up: the whole process on a geometry of one point, nothing to mesh.
printf 'Point(1) = {0, 0, 0, 1};\n' >"$work/point.geo"
start=() start_mem=0
for _ in $(seq "$runs"); do
    timed start start_mem gmsh "$work/point.geo" -2 -o "$work/point.msh"
done
s0=$(printf '%s\n' "${start[@]}" | median)
echo "gmsh start-up (a geometry of one point, whole process): ${s0} s"

for h in "${spacings[@]}"; do
    g=$(echo "$h * $GMSH_FACTOR" | bc -l | awk '{printf "%.4f", $1}')
    geo="$work/die_$h.geo"
    msh="$work/die_$h.msh"
    "$bench" --geo "$geo" "$g" >/dev/null
    ours=() full=() theirs=() full_kernel=() theirs_kernel=() ours_mem=0 full_mem=0 theirs_mem=0
    for _ in $(seq "$runs"); do
        timed ours ours_mem "$bench" --mesh "$h"
        timed full full_mem "$bench" --generate "$h"
        full_kernel+=("$(awk '/^ours .*seconds/ {print $NF}' "$work/out")")
        timed theirs theirs_mem gmsh "$geo" -2 -o "$msh"
        theirs_kernel+=("$(awk -F'Wall ' '/Done meshing [12]D/ {split($2, w, "s"); t += w[1]} END {print t + 0}' \
            "$work/out")")
    done
    a=$(printf '%s\n' "${ours[@]}" | median)
    f=$(printf '%s\n' "${full[@]}" | median)
    b=$(printf '%s\n' "${theirs[@]}" | median)
    fk=$(printf '%s\n' "${full_kernel[@]}" | median)
    bk=$(printf '%s\n' "${theirs_kernel[@]}" | median)
    echo "spacing $h (gmsh $g): ours ${a} s, with improvement ${f} s, gmsh ${b} s (start-up ${s0} s)," \
        "ratios $(ratio "$a" "$b") and $(ratio "$f" "$b"), peak ours $((ours_mem / 1024)) MB," \
        "with improvement $((full_mem / 1024)) MB, gmsh $((theirs_mem / 1024)) MB"
    echo "  kernels: our generation ${fk} s, gmsh's 1-D and 2-D meshing ${bk} s, ratio $(ratio "$fk" "$bk")"
    "$bench" --mesh "$h" || echo "ours   failed at spacing $h"
    "$bench" --generate "$h" || echo "ours   failed (with improvement) at spacing $h"
    gmsh "$geo" -2 -o "$msh" >/dev/null 2>&1 && "$bench" --msh "$msh" || echo "gmsh   failed at spacing $g"
done
