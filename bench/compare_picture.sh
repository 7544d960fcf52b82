#!/usr/bin/env bash
# Whole-process comparison of the program's picture encoders with the tools a user would pick instead,
# on pictures of a rendered model (bench_picture --write-ppm: a die-like body of about 10^5 triangles
# drawn off screen at 640 x 480, 1920 x 1080 and 3840 x 2160, written as PPM):
#   JPEG: picture_encode jpeg (quality 92, no chroma subsampling) against
#         cjpeg -quality 92 -sample 1x1 -optimize (libjpeg-turbo-progs); the target: at most 3 x.
#   GIF:  picture_encode gif (box-splitting palette, nearest-colour grid, Floyd-Steinberg) against
#         convert-im6.q16 -dither FloydSteinberg -colors 256 (ImageMagick, called by the Debian
#         binary's name); the target: at most 0.3 x. python3-pil's quantise (256 colours,
#         Floyd-Steinberg) and save is printed beside it.
# Every command is a whole process, best of three wall-clock runs, in turn on the same file in one run;
# printed are the milliseconds, the ratios and the output sizes. The pictures are rendered under a
# display (xvfb-run with Mesa's software renderer when there is none); the files go to a temporary
# folder that is removed afterwards. scripts/install-bench-deps installs the tools; PIL is that of
# Debian's /usr/bin/python3, whatever python3 comes first on PATH.
# Usage: bench/compare_picture.sh [build folder]
set -euo pipefail

build=${1:-build}
bench="$build/bench/bench_picture"
encode="$build/bench/picture_encode"
for tool in cjpeg convert-im6.q16 bc; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: run scripts/install-bench-deps" >&2; exit 1; }
done
/usr/bin/python3 -c 'import PIL' 2>/dev/null || { echo "python3-pil is not installed: run scripts/install-bench-deps" >&2; exit 1; }
convert=$(command -v convert-im6.q16)
cjpeg=$(command -v cjpeg)

work=$(mktemp -d /tmp/quelm_compare_picture.XXXXXX)
trap 'rm -rf "$work"' EXIT

if [ -n "${DISPLAY:-}" ]; then
    "$bench" --write-ppm "$work" >/dev/null
else
    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" --write-ppm "$work" >/dev/null
fi

# Best of three whole-process wall-clock milliseconds of a command; a failing command stops the script.
best_ms() {
    local best="" start ms
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@" >/dev/null
        ms=$((($(date +%s%N) - start) / 1000000))
        if [ -z "$best" ] || ((ms < best)); then best=$ms; fi
    done
    echo "$best"
}
ratio() { if [ "$2" -gt 0 ]; then printf '%.2f' "$(echo "$1 / $2" | bc -l)"; else echo "-"; fi; }
size_of() { stat -c %s "$1"; }

pil_gif='import sys
from PIL import Image
Image.open(sys.argv[1]).convert("RGB").quantize(256, dither=Image.Dither.FLOYDSTEINBERG).save(sys.argv[2])'

printf '%-6s %-11s %9s %9s %9s %7s %11s %11s %11s\n' "format" "size" "ours ms" "tool ms" "PIL ms" "ratio" \
    "ours bytes" "tool bytes" "PIL bytes"
for size in 640x480 1920x1080 3840x2160; do
    ppm="$work/picture_$size.ppm"
    ours=$(best_ms "$encode" jpeg "$ppm" "$work/ours.jpg")
    tool=$(best_ms "$cjpeg" -quality 92 -sample 1x1 -optimize -outfile "$work/tool.jpg" "$ppm")
    printf '%-6s %-11s %9s %9s %9s %7s %11s %11s %11s\n' JPEG "$size" "$ours" "$tool" "-" "$(ratio "$ours" "$tool")" \
        "$(size_of "$work/ours.jpg")" "$(size_of "$work/tool.jpg")" "-"
done
for size in 640x480 1920x1080 3840x2160; do
    ppm="$work/picture_$size.ppm"
    ours=$(best_ms "$encode" gif "$ppm" "$work/ours.gif")
    tool=$(best_ms "$convert" "$ppm" -dither FloydSteinberg -colors 256 "$work/tool.gif")
    pil=$(best_ms /usr/bin/python3 -c "$pil_gif" "$ppm" "$work/pil.gif")
    printf '%-6s %-11s %9s %9s %9s %7s %11s %11s %11s\n' GIF "$size" "$ours" "$tool" "$pil" "$(ratio "$ours" "$tool")" \
        "$(size_of "$work/ours.gif")" "$(size_of "$work/tool.gif")" "$(size_of "$work/pil.gif")"
done
echo "load (1 min): $(cut -d' ' -f1 /proc/loadavg)"
