#!/usr/bin/env bash
# Whole-process comparison of our DXF reading with python3-ezdxf's ezdxf.readfile on the drawings of
# bench_dxf_read (closed profiles of lines and arcs, half of them placed by block inserts, at 500,
# 2,000 and 8,000 profiles, and 200,000 lines): "dxf_read_file FILE" (counting pass, sections,
# duplicate search, insert expansion) against
#   python3 -c "import ezdxf,sys; ezdxf.readfile(sys.argv[1])"
# (which parses the file but places no block). Each command runs five times, in turn with the other;
# printed are the median wall-clock times and their ratio.
# Usage: bench/compare_ezdxf.sh [folder holding bench_dxf_read and dxf_read_file]
set -euo pipefail

bin=${1:-build/bench}
runs=5
python=/usr/bin/python3

if ! "$python" -c "import ezdxf" 2>/dev/null; then
    echo "python3-ezdxf is not installed (Debian package python3-ezdxf)" >&2
    exit 1
fi

mapfile -t files < <("$bin/bench_dxf_read" --write)

# Wall-clock seconds of one run of the command.
one_run() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

median() { sort -n | awk '{v[NR] = $1} END {printf "%.3f\n", v[int((NR + 1) / 2)]}'; }

printf '%-46s %10s %10s %10s %12s\n' "file" "MB" "ours s" "ezdxf s" "ezdxf/ours"
for file in "${files[@]}"; do
    ours=() theirs=()
    for _ in $(seq "$runs"); do
        ours+=("$(one_run "$bin/dxf_read_file" "$file")")
        theirs+=("$(one_run "$python" -c "import ezdxf,sys; ezdxf.readfile(sys.argv[1])" "$file")")
    done
    a=$(printf '%s\n' "${ours[@]}" | median)
    b=$(printf '%s\n' "${theirs[@]}" | median)
    size=$(echo "$(stat -c %s "$file") / 1048576" | bc -l)
    printf '%-46s %10.1f %10s %10s %12.1f\n' "$file" "$size" "$a" "$b" "$(echo "$b / $a" | bc -l)"
done
