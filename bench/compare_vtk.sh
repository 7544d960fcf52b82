#!/usr/bin/env bash
# Kernel-to-kernel comparison of the iso lines and iso surfaces of the post view with vtkContourFilter
# of python3-vtk9 (scripts/install-bench-deps installs it) on the same bodies at three sizes, 11
# levels: the triangles of a cube's surface (iso lines), a block of tetrahedra and a block of
# hexahedra (iso surfaces), of about 10^4, 10^5 and 10^6 faces or elements. "bench_display_data
# --write" writes each body as a binary legacy VTK file; ours ("bench_display_data --run FILE") and
# VTK (a vtkUnstructuredGridReader and a vtkContourFilter at the same 11 values, first + i (last -
# first) / 12 over the body's values) each read it, then cut it five times, timing the cut alone
# (inside Python after the import and the read). Ours cuts first into a new record, then into the same
# record emptied as the post view empties it before each step (the storage kept); VTK updates its filter
# again, its output's arrays made anew in the memory its allocator took back from the last output.
# Ours also runs with each cut into a new record (every cut mapping fresh memory), printed apart. All
# run in turn, three rounds; printed are the median of the rounds' median seconds and the best of their
# best seconds on each side with their ratios, the median of ours into new records with its ratio, and
# each side's last line: counts (segments or triangles), read, best, median and first kernel seconds
# (ours with the threads it ran on) and the lines' total length or the surfaces' total area. The
# start-up of Python with the import of vtk is printed apart.
# Counts, lengths and areas agree for triangles and tetrahedra; VTK cuts a hexahedron by its own
# marching-cubes table and merges the points its cells share, we cut six tetrahedra per hexahedron
# and give each section its own points, so there the triangle counts differ by method and the areas
# agree to the interpolation's difference.
#
# Section mode: the section cut of the post view (mode "C": cut, merge, values and section lines)
# against vtkCutter with vtkCleanPolyData (the same plane, the cut's coincident points merged) on
# blocks of hexahedra and of tetrahedra of about 10^4, 10^5 and 10^6 elements with a linear field,
# cut by the oblique plane of bench_section_cut. "bench_section_cut --write" writes each block as a
# binary legacy VTK file and names the plane; both cut the mesh in memory five times (ours updates,
# VTK updates of the pipeline after the read), timed inside their own process, and print the best
# and the median; printed with their ratios, the triangle and point counts and the section's area.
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
runs=5
rounds=3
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
runs = int(sys.argv[6])
plane = vtk.vtkPlane()
plane.SetNormal(*n)
plane.SetOrigin(k * n[0], k * n[1], k * n[2])
cutter = vtk.vtkCutter()
cutter.SetCutFunction(plane)
cutter.SetInputData(grid)
clean = vtk.vtkCleanPolyData()
clean.SetInputConnection(cutter.GetOutputPort())
seconds = []
for _ in range(runs):
    cutter.Modified()
    t0 = time.perf_counter()
    clean.Update()
    seconds.append(time.perf_counter() - t0)
seconds.sort()
out = clean.GetOutput()
area = 0.0
for i in range(out.GetNumberOfCells()):
    c = out.GetCell(i)
    if c.GetNumberOfPoints() == 3:
        p = c.GetPoints()
        area += vtk.vtkTriangle.TriangleArea(p.GetPoint(0), p.GetPoint(1), p.GetPoint(2))
print("triangles %d, points %d, kernel best %.4f s, median %.4f s (%d runs), area %.6f" % (
    out.GetNumberOfPolys(), out.GetNumberOfPoints(), seconds[0], seconds[len(seconds) // 2], runs, area))
EOF
    for kind in hexa tetra; do
        for n in 10000 100000 1000000; do
            file="$work/${kind}_$n.vtk"
            made=$("$bench" --write "$file" "$kind" "$n")
            read -r a b c d <<<"${made##*plane }"
            ours=$("$bench" --run "$kind" "$n")
            theirs=$("$python" "$work/cut.py" "$file" "$a" "$b" "$c" "$d" "$runs")
            x=$(echo "$ours" | field median) y=$(echo "$theirs" | field median)
            u=$(echo "$ours" | field "kernel best") v=$(echo "$theirs" | field "kernel best")
            echo "${made%, plane*}: median ours $x s, vtk $y s, ours / vtk $(ratio "$x" "$y"); best ours $u s, vtk $v s, ours / vtk $(ratio "$u" "$v")"
            echo "  ours $ours"
            echo "  vtk  $theirs"
        done
    done
    exit 0
fi

cat >"$work/contour.py" <<'EOF'
import sys, time
t_import = time.perf_counter()
import vtk
t_import = time.perf_counter() - t_import
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
t0 = time.perf_counter()
reader = vtk.vtkUnstructuredGridReader()
reader.SetFileName(sys.argv[1])
reader.Update()
grid = reader.GetOutput()
read = time.perf_counter() - t0
lo, hi = grid.GetPointData().GetScalars().GetRange()
f = vtk.vtkContourFilter()
f.SetInputData(grid)
step = (hi - lo) / 12
for i in range(11):
    f.SetValue(i, lo + (i + 1) * step)
f.ComputeScalarsOff()
f.ComputeNormalsOff()
seconds = []
for _ in range(runs):
    f.Modified()  # cut again, the output's arrays made anew
    t0 = time.perf_counter()
    f.Update()
    seconds.append(time.perf_counter() - t0)
first = seconds[0]
seconds.sort()
out = f.GetOutput()
lines = grid.GetCellType(0) == 5
text = "%s %d, read %.4f s, kernel best %.4f s, median %.4f s, first %.4f s (%d runs), import %.4f s" % (
    "segments" if lines else "triangles", out.GetNumberOfLines() if lines else out.GetNumberOfPolys(), read,
    seconds[0], seconds[len(seconds) // 2], first, runs, t_import)
if len(sys.argv) > 3:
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

# Start-up, stated apart: the interpreter with the import of vtk, whole process.
t0=$(date +%s%N)
"$python" -c "import vtk"
t1=$(date +%s%N)
echo "start-up, apart: python3 with import vtk $(echo "($t1 - $t0) / 1000000000" | bc -l | awk '{printf "%.3f", $1}') s (whole process)"

for kind in surface tetra hexa; do
    for n in 10000 100000 1000000; do
        file="$work/${kind}_$n.vtk"
        made=$("$bench" --write "$file" "$kind" "$n")
        ours_median=() ours_best=() vtk_median=() vtk_best=() new_median=()
        for round in $(seq "$rounds"); do
            measure=()
            [ "$round" = "$rounds" ] && measure=(-m)
            ours=$("$bench" --run "$file" -r "$runs" "${measure[@]}")
            theirs=$("$python" "$work/contour.py" "$file" "$runs" "${measure[@]}")
            fresh=$("$bench" --run "$file" -r "$runs" -n)
            ours_median+=("$(echo "$ours" | field median)")
            ours_best+=("$(echo "$ours" | field "kernel best")")
            vtk_median+=("$(echo "$theirs" | field median)")
            vtk_best+=("$(echo "$theirs" | field "kernel best")")
            new_median+=("$(echo "$fresh" | field median)")
        done
        a=$(printf '%s\n' "${ours_median[@]}" | median)
        b=$(printf '%s\n' "${vtk_median[@]}" | median)
        c=$(printf '%s\n' "${ours_best[@]}" | sort -n | head -1)
        d=$(printf '%s\n' "${vtk_best[@]}" | sort -n | head -1)
        e=$(printf '%s\n' "${new_median[@]}" | median)
        echo "$made: kernel median ours $a s, vtk $b s, ours / vtk $(ratio "$a" "$b"); best ours $c s, vtk $d s, ours / vtk $(ratio "$c" "$d"); ours into new records: median $e s, ours / vtk $(ratio "$e" "$b")"
        echo "  ours $ours"
        echo "  vtk  $theirs"
        echo "  ours $fresh"
    done
done
