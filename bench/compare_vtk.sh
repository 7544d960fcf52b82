#!/usr/bin/env bash
# Kernel-to-kernel comparison of the iso lines, iso surfaces and section cut of the post view with
# python3-vtk9 (scripts/install-bench-deps installs it) on the same bodies, both sides on the same
# number of threads (THREADS, 8 unless set: ours through -t, VTK's SMP tools through
# vtkSMPTools.Initialize; each side prints the count it ran on). Each body is written once as a binary
# legacy VTK file; then ours and VTK run in turn, ROUNDS pairs (5 unless set), each run a process of
# its own that cuts the body five times, timing the cut alone (inside Python after the import and the
# read). Printed per body: the median over the rounds of each side's first cut and of its re-cut (the
# median of its later four), the best re-cut of all, and their ratios; then each side's last line.
# The machine (processors, model) and its load before and after are printed first and last.
#
# Contour mode (default): the iso lines on the triangles of a cube's surface and the iso surfaces in a
# block of tetrahedra and one of hexahedra, of about 10^4, 10^5 and 10^6 faces or elements, 11 levels
# first + i (last - first) / 12 over the body's values ("bench_display_data --write" writes them,
# "--run FILE" cuts them). VTK's anchor in the solid blocks is its threaded filter for grids of linear
# cells, vtkContour3DLinearGrid (it takes tetrahedra, hexahedra, voxels, wedges and pyramids), its
# points not merged, as ours are not; the surface of triangles it does not take, so there the anchor is
# vtkContourFilter, which in VTK 9.1 runs on one thread whatever the SMP setting: those rows are also
# run with ours on one thread, printed apart. Ours cuts first into a new record, then into the same
# record emptied as the post view empties it before each step (the storage kept); VTK updates its
# filter again, its output's arrays made anew in the memory its allocator took back. Ours each time
# into a new record (every cut mapping fresh memory) is printed apart. Counts (segments or triangles)
# and the lines' total length or the surfaces' total area are printed; they agree for triangles and
# tetrahedra. In hexahedra ours cuts six tetrahedra per hexahedron, VTK the hexahedron by its
# marching-cubes table, neither side sharing points between cells: the triangle counts differ by
# method (ours about four times VTK's) and the areas agree to the interpolation's difference. The
# start-up of Python with the import of vtk is printed apart.
#
# Section mode: the section cut of the post view (mode "C": cut, merge, values and the section's
# contour lines) against vtkCutter with vtkCleanPolyData (the same plane, the cut's coincident points
# merged; vtkCutter hands a grid of linear cells to its threaded plane cutter, the clean runs on one
# thread) on blocks of hexahedra and of tetrahedra of about 10^4, 10^5 and 10^6 elements with a linear
# field, cut by the oblique plane of bench_section_cut ("--write" writes each block and names the
# plane, "--run" cuts it). Printed apart: vtk3DLinearGridPlaneCutter with its own point merge (on the
# threads), VTK's quickest road to a merged section, which carries no contour lines. Triangle and
# point counts and the section's area are printed; both cut a hexahedron as its polygon.
# Usage: bench/compare_vtk.sh [path of bench_display_data]
#        bench/compare_vtk.sh section [path of bench_section_cut]
# The command arrays below are read through the name references of pairs().
# shellcheck disable=SC2034
set -euo pipefail

mode=contour
if [ "${1:-}" = section ]; then
    mode=section
    shift
    bench=${1:-build/bench/bench_section_cut}
else
    bench=${1:-build/bench/bench_display_data}
fi
runs=5
rounds=${ROUNDS:-5}
threads=${THREADS:-8}
python=/usr/bin/python3

if ! "$python" -c "import vtk" >/dev/null 2>&1; then
    echo "python3-vtk9 is not installed: run scripts/install-bench-deps" >&2
    exit 1
fi
if [ ! -x "$bench" ]; then
    echo "$bench not found: build the benchmarks first (see README)" >&2
    exit 1
fi

work=$(mktemp -d /tmp/quelm_compare_vtk.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The seconds after a label ("median 0.1234 s"), the median of numbers, a ratio.
field() { sed -n "s/.*$1 \([0-9.]*\) s.*/\1/p"; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { echo "$1 / $2" | bc -l | awk '{printf "%.2f", $1}'; }
load() { uptime | sed 's/.*load average: //'; }

echo "machine: $(nproc) processors, $(lscpu | sed -n 's/^Model name: *//p' | head -1); load (1, 5, 15 min) $(load)"
echo "threads: ours $threads, VTK $threads (vtkSMPTools backend $("$python" -c "import vtk; print(vtk.vtkSMPTools.GetBackend())")); $rounds rounds in turn"

# Python's part shared by every anchor: the threads, the read, five timed updates, the printed line.
cat >"$work/common.py" <<'EOF'
import sys, time
t_import = time.perf_counter()
import vtk
t_import = time.perf_counter() - t_import

def start(threads):
    vtk.vtkSMPTools.Initialize(threads)

def read(name):
    t0 = time.perf_counter()
    reader = vtk.vtkUnstructuredGridReader()
    reader.SetFileName(name)
    reader.Update()
    return reader.GetOutput(), time.perf_counter() - t0

def updates(last, first_filter, runs):
    """Seconds of `runs` updates of the pipeline ending in `last`, first_filter marked modified."""
    seconds = []
    for _ in range(runs):
        first_filter.Modified()  # cut again, the output's arrays made anew
        t0 = time.perf_counter()
        last.Update()
        seconds.append(time.perf_counter() - t0)
    return seconds

def times(seconds):
    """The best and the median of the later updates, and the first, as the benchmarks print theirs."""
    later = sorted(seconds[1:]) or seconds
    return "kernel best %.5f s, median %.5f s, first %.5f s (%d runs, %d threads)" % (
        later[0], later[(len(later) - 1) // 2], seconds[0], len(seconds),
        vtk.vtkSMPTools.GetEstimatedNumberOfThreads())

def area(out):
    total = 0.0
    for i in range(out.GetNumberOfCells()):
        c = out.GetCell(i)
        if c.GetNumberOfPoints() == 3:
            p = c.GetPoints()
            total += vtk.vtkTriangle.TriangleArea(p.GetPoint(0), p.GetPoint(1), p.GetPoint(2))
    return total
EOF

# Runs command A and command B in turn, rounds times, the last time with the further arguments;
# collects the first, re-cut (median) and best seconds of each, the last line of each in last_a and
# last_b.
pairs() {
    local -n a_cmd=$1 b_cmd=$2
    shift 2
    first_a=() recut_a=() best_a=() first_b=() recut_b=() best_b=()
    local extra=()
    for round in $(seq "$rounds"); do
        [ "$round" = "$rounds" ] && extra=("$@")
        last_a=$("${a_cmd[@]}" "${extra[@]}")
        last_b=$("${b_cmd[@]}" "${extra[@]}")
        first_a+=("$(echo "$last_a" | field first)")
        recut_a+=("$(echo "$last_a" | field median)")
        best_a+=("$(echo "$last_a" | field "kernel best")")
        first_b+=("$(echo "$last_b" | field first)")
        recut_b+=("$(echo "$last_b" | field median)")
        best_b+=("$(echo "$last_b" | field "kernel best")")
    done
}

# The line of one pair series: "first ours x s, vtk y s (x / y); re-cut ...; best ...".
summary() {
    local f1 f2 r1 r2 b1 b2
    f1=$(printf '%s\n' "${first_a[@]}" | median) f2=$(printf '%s\n' "${first_b[@]}" | median)
    r1=$(printf '%s\n' "${recut_a[@]}" | median) r2=$(printf '%s\n' "${recut_b[@]}" | median)
    b1=$(printf '%s\n' "${best_a[@]}" | sort -n | head -1) b2=$(printf '%s\n' "${best_b[@]}" | sort -n | head -1)
    echo "first cut ours $f1 s, $1 $f2 s, ours / $1 $(ratio "$f1" "$f2"); re-cut ours $r1 s, $1 $r2 s," \
        "ours / $1 $(ratio "$r1" "$r2"); best ours $b1 s, $1 $b2 s, ours / $1 $(ratio "$b1" "$b2")"
}

if [ "$mode" = section ]; then
    cat >"$work/cut.py" <<'EOF'
import sys
sys.path.insert(0, sys.argv[8])
from common import *
start(int(sys.argv[7]))
grid, _ = read(sys.argv[1])
n = [float(v) for v in sys.argv[2:5]]
k = -float(sys.argv[5]) / (n[0] * n[0] + n[1] * n[1] + n[2] * n[2])
runs = int(sys.argv[6])
plane = vtk.vtkPlane()
plane.SetNormal(*n)
plane.SetOrigin(k * n[0], k * n[1], k * n[2])
if len(sys.argv) > 9 and sys.argv[9] == "linear":
    cutter = vtk.vtk3DLinearGridPlaneCutter()
    cutter.SetPlane(plane)
    cutter.SetInputData(grid)
    cutter.MergePointsOn()
    cutter.InterpolateAttributesOn()
    cutter.ComputeNormalsOff()
    last = cutter
else:
    cutter = vtk.vtkCutter()
    cutter.SetCutFunction(plane)
    cutter.SetInputData(grid)
    last = vtk.vtkCleanPolyData()
    last.SetInputConnection(cutter.GetOutputPort())
seconds = updates(last, cutter, runs)
out = last.GetOutput()
print("triangles %d, points %d, %s, area %.6f" % (out.GetNumberOfPolys(), out.GetNumberOfPoints(),
                                                 times(seconds), area(out)))
EOF
    for kind in hexa tetra; do
        for n in 10000 100000 1000000; do
            file="$work/${kind}_$n.vtk"
            made=$("$bench" --write "$file" "$kind" "$n")
            read -r a b c d <<<"${made##*plane }"
            ours=("$bench" --run "$kind" "$n" -r "$runs" -t "$threads")
            theirs=("$python" "$work/cut.py" "$file" "$a" "$b" "$c" "$d" "$runs" "$threads" "$work")
            linear=("${theirs[@]}" linear)
            pairs ours theirs
            echo "${made%, plane*}, vtkCutter + vtkCleanPolyData: $(summary vtk)"
            echo "  ours $last_a"
            echo "  vtk  $last_b"
            pairs ours linear
            echo "  apart, vtk3DLinearGridPlaneCutter merging its points: $(summary vtk)"
            echo "  vtk  $last_b"
        done
    done
    echo "load after (1, 5, 15 min) $(load)"
    exit 0
fi

cat >"$work/contour.py" <<'EOF'
import sys
sys.path.insert(0, sys.argv[4])
from common import *
start(int(sys.argv[3]))
runs = int(sys.argv[2])
grid, read_seconds = read(sys.argv[1])
lo, hi = grid.GetPointData().GetScalars().GetRange()
lines = grid.GetCellType(0) == 5
if lines:
    f = vtk.vtkContourFilter()
else:
    f = vtk.vtkContour3DLinearGrid()
    f.MergePointsOff()
    f.InterpolateAttributesOff()
f.SetInputData(grid)
step = (hi - lo) / 12
for i in range(11):
    f.SetValue(i, lo + (i + 1) * step)
f.ComputeScalarsOff()
f.ComputeNormalsOff()
seconds = updates(f, f, runs)
out = f.GetOutput()
text = "%s %s %d, read %.4f s, %s, import %.4f s" % (
    f.GetClassName(), "segments" if lines else "triangles",
    out.GetNumberOfLines() if lines else out.GetNumberOfPolys(), read_seconds, times(seconds), t_import)
if len(sys.argv) > 5:
    # Total length or area, cell by cell, outside the timed part.
    if lines:
        total = sum(out.GetCell(i).GetLength2() ** 0.5 for i in range(out.GetNumberOfCells()))
    else:
        total = area(out)
    text += ", %s %.6f" % ("length" if lines else "area", total)
print(text)
EOF

# Start-up, stated apart: the interpreter with the import of vtk, whole process.
t0=$(date +%s%N)
"$python" -c "import vtk"
t1=$(date +%s%N)
echo "start-up, apart: python3 with import vtk $(echo "($t1 - $t0) / 1000000000" | bc -l | awk '{printf "%.3f", $1}') s (whole process)"

for kind in surface tetra hexa; do
    for n in 10000 100000 1000000; do
        file="$work/${kind}_$n.vtk"
        made=$("$bench" --write "$file" "$kind" "$n")
        ours=("$bench" --run "$file" -r "$runs" -t "$threads")
        theirs=("$python" "$work/contour.py" "$file" "$runs" "$threads" "$work")
        pairs ours theirs -m
        anchor=vtkContour3DLinearGrid
        [ "$kind" = surface ] && anchor="vtkContourFilter (one thread)"
        echo "$made, $anchor: $(summary vtk)"
        echo "  ours $last_a"
        echo "  vtk  $last_b"
        fresh=("$bench" --run "$file" -r "$runs" -t "$threads" -n)
        pairs fresh theirs
        echo "  apart, ours each time into a new record: $(summary vtk)"
        echo "  ours $last_a"
        if [ "$kind" = surface ]; then
            single=("$bench" --run "$file" -r "$runs" -t 1)
            pairs single theirs
            echo "  apart, ours on one thread: $(summary vtk)"
            echo "  ours $last_a"
        fi
    done
done
echo "load after (1, 5, 15 min) $(load)"
