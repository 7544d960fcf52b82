#!/usr/bin/env bash
# Whole-process comparison of the looping quadrilateral mesher with gmsh (scripts/install-bench-deps
# installs it) on the die section of bench_quad_mesh at its three sizes: ours ("bench_quad_mesh
# --mesh H": boundary, set-up, loop construction, topology; "bench_quad_mesh --generate H": the whole
# generation with its swaps, splits, collapses and smoothing) against gmsh meshing the same boundary
# polygon from a .geo file written by "bench_quad_mesh --geo" (-2, Mesh.Algorithm 6, Mesh.RecombineAll
# 1, Mesh.RecombinationAlgorithm 3: Frontal-Delaunay triangles recombined into quadrilaterals by
# Blossom, full-quad). The full-quad step splits every element once more, so gmsh gets the boundary
# spacing GMSH_FACTOR times ours for a similar count of quadrilaterals. Each command runs three
# times, in turn with the others; printed are the median wall-clock time, the largest peak memory and
# the meshes' quality figures, measured by one routine (bench_quad_mesh --msh reads gmsh's mesh).
# Usage: bench/compare_gmsh.sh [path of bench_quad_mesh]
set -euo pipefail

bench=${1:-build/bench/bench_quad_mesh}
runs=3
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

# One run: "seconds kilobytes" of the whole process.
one_run() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/time"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

for h in "${spacings[@]}"; do
    g=$(echo "$h * $GMSH_FACTOR" | bc -l | awk '{printf "%.4f", $1}')
    geo="$work/die_$h.geo"
    msh="$work/die_$h.msh"
    "$bench" --geo "$geo" "$g" >/dev/null
    ours=() full=() theirs=() ours_mem=0 full_mem=0 theirs_mem=0
    for _ in $(seq "$runs"); do
        read -r t m < <(one_run "$bench" --mesh "$h")
        ours+=("$t")
        ((m > ours_mem)) && ours_mem=$m
        read -r t m < <(one_run "$bench" --generate "$h")
        full+=("$t")
        ((m > full_mem)) && full_mem=$m
        read -r t m < <(one_run gmsh "$geo" -2 -o "$msh")
        theirs+=("$t")
        ((m > theirs_mem)) && theirs_mem=$m
    done
    a=$(printf '%s\n' "${ours[@]}" | median)
    f=$(printf '%s\n' "${full[@]}" | median)
    b=$(printf '%s\n' "${theirs[@]}" | median)
    ratio() { echo "$1 / $2" | bc -l | awk '{printf "%.2f", $1}'; }
    echo "spacing $h (gmsh $g): ours ${a} s, with improvement ${f} s, gmsh ${b} s," \
        "ratios $(ratio "$a" "$b") and $(ratio "$f" "$b"), peak ours $((ours_mem / 1024)) MB," \
        "with improvement $((full_mem / 1024)) MB, gmsh $((theirs_mem / 1024)) MB"
    "$bench" --mesh "$h" || echo "ours   failed at spacing $h"
    "$bench" --generate "$h" || echo "ours   failed (with improvement) at spacing $h"
    gmsh "$geo" -2 -o "$msh" >/dev/null 2>&1 && "$bench" --msh "$msh" || echo "gmsh   failed at spacing $g"
done
