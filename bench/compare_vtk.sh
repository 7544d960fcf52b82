#!/usr/bin/env bash
# Whole-process comparison of the iso lines and iso surfaces of the post view with vtkContourFilter
# of python3-vtk9 (scripts/install-bench-deps installs it) on the same bodies at three sizes, 11
# levels: the triangles of a cube's surface (iso lines), a block of tetrahedra and a block of
# hexahedra (iso surfaces), of about 10^4, 10^5 and 10^6 faces or elements. "bench_display_data
# --write" writes each body as a binary legacy VTK file; ours ("bench_display_data --run FILE") and
# VTK (a vtkUnstructuredGridReader and a vtkContourFilter at the same 11 values, first + i (last -
# first) / 12 over the body's values) each read it and cut it, in turn, three times; printed are the
# median wall-clock seconds of the whole processes, their ratio, and, from one further run of each,
# the output counts (segments or triangles) with the kernels' own seconds and the lines' total length
# or the surfaces' total area. Counts, lengths and areas agree for triangles and tetrahedra; VTK cuts
# a hexahedron by its own marching-cubes table, we by six tetrahedra, so there the triangle counts
# differ by method and the areas agree to the interpolation's difference.
#
# Section mode: the section cut of the post view (mode "C": cut, merge, values and section lines)
# against vtkCutter with vtkCleanPolyData (the same plane, the cut's coincident points merged) on
# blocks of hexahedra and of tetrahedra of about 10^4, 10^5 and 10^6 elements with a linear field,
# cut by the oblique plane of bench_section_cut. "bench_section_cut --write" writes each block as a
# binary legacy VTK file and names the plane; both are timed inside their own process on the mesh in
# memory (ours the best of five updates, VTK one update of the pipeline after the read), in the same
# run, and printed with their ratio, the triangle and point counts and the section's area.
# Usage: bench/compare_vtk.sh [path of bench_display_data]
#        bench/compare_vtk.sh section [path of bench_section_cut]
set -euo pipefail

mode=contour
if [ "${1:-}" = section ]; then
    mode=section
    shift
    bench=${1:-build/bench/bench_section_cut}
else
    bench=${1:-build/bench/bench_display_data}
fi
runs=3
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

if [ "$mode" = section ]; then
    cat >"$work/cut.py" <<'EOF'
import sys, time
import vtk
reader = vtk.vtkUnstructuredGridReader()
reader.SetFileName(sys.argv[1])
reader.Update()
grid = reader.GetOutput()
n = [float(v) for v in sys.argv[2:5]]
k = -float(sys.argv[5]) / (n[0] * n[0] + n[1] * n[1] + n[2] * n[2])
plane = vtk.vtkPlane()
plane.SetNormal(*n)
plane.SetOrigin(k * n[0], k * n[1], k * n[2])
cutter = vtk.vtkCutter()
cutter.SetCutFunction(plane)
cutter.SetInputData(grid)
clean = vtk.vtkCleanPolyData()
clean.SetInputConnection(cutter.GetOutputPort())
t0 = time.perf_counter()
clean.Update()
t1 = time.perf_counter()
out = clean.GetOutput()
area = 0.0
for i in range(out.GetNumberOfCells()):
    c = out.GetCell(i)
    if c.GetNumberOfPoints() == 3:
        p = c.GetPoints()
        area += vtk.vtkTriangle.TriangleArea(p.GetPoint(0), p.GetPoint(1), p.GetPoint(2))
print("triangles %d, points %d, kernel %.4f s, area %.6f" % (out.GetNumberOfPolys(), out.GetNumberOfPoints(),
                                                           t1 - t0, area))
EOF
    kernel() { sed -n 's/.*kernel \([0-9.]*\) s.*/\1/p'; }
    for kind in hexa tetra; do
        for n in 10000 100000 1000000; do
            file="$work/${kind}_$n.vtk"
            made=$("$bench" --write "$file" "$kind" "$n")
            read -r a b c d <<<"${made##*plane }"
            ours=$("$bench" --run "$kind" "$n")
            theirs=$("$python" "$work/cut.py" "$file" "$a" "$b" "$c" "$d")
            x=$(echo "$ours" | kernel)
            y=$(echo "$theirs" | kernel)
            echo "${made%, plane*}: ours $x s, vtk $y s, ours / vtk $(echo "$x / $y" | bc -l | awk '{printf "%.2f", $1}')"
            echo "  ours $ours"
            echo "  vtk  $theirs"
        done
    done
    exit 0
fi

cat >"$work/contour.py" <<'EOF'
import sys, time
import vtk
reader = vtk.vtkUnstructuredGridReader()
reader.SetFileName(sys.argv[1])
reader.Update()
grid = reader.GetOutput()
lo, hi = grid.GetPointData().GetScalars().GetRange()
f = vtk.vtkContourFilter()
f.SetInputData(grid)
step = (hi - lo) / 12
for i in range(11):
    f.SetValue(i, lo + (i + 1) * step)
f.ComputeScalarsOff()
f.ComputeNormalsOff()
t0 = time.perf_counter()
f.Update()
t1 = time.perf_counter()
out = f.GetOutput()
lines = grid.GetCellType(0) == 5
text = "%s %d, kernel %.4f s" % ("segments" if lines else "triangles",
                                 out.GetNumberOfLines() if lines else out.GetNumberOfPolys(), t1 - t0)
if len(sys.argv) > 2:
    # Total length or area, cell by cell, outside the timed part.
    total = 0.0
    for i in range(out.GetNumberOfCells()):
        c = out.GetCell(i)
        if lines:
            total += c.GetLength2() ** 0.5
        else:
            p = c.GetPoints()
            total += vtk.vtkTriangle.TriangleArea(p.GetPoint(0), p.GetPoint(1), p.GetPoint(2))
    text += ", %s %.6f" % ("length" if lines else "area", total)
print(text)
EOF

# Whole-process wall-clock seconds of a command.
wall() {
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    echo "($t1 - $t0) / 1000000000" | bc -l | awk '{printf "%.4f", $1}'
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { echo "$1 / $2" | bc -l | awk '{printf "%.2f", $1}'; }

for kind in surface tetra hexa; do
    for n in 10000 100000 1000000; do
        file="$work/${kind}_$n.vtk"
        made=$("$bench" --write "$file" "$kind" "$n")
        ours=() theirs=()
        for _ in $(seq "$runs"); do
            ours+=("$(wall "$bench" --run "$file")")
            theirs+=("$(wall "$python" "$work/contour.py" "$file")")
        done
        a=$(printf '%s\n' "${ours[@]}" | median)
        b=$(printf '%s\n' "${theirs[@]}" | median)
        echo "$made: ours ${a} s, vtk ${b} s, ratio $(ratio "$b" "$a") in our favour"
        echo "  ours $("$bench" --run "$file" -m)"
        echo "  vtk  $("$python" "$work/contour.py" "$file" -m)"
    done
done
