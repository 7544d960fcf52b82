#!/usr/bin/env bash
# Whole-process comparison of the program's picture encoders with the tools a user would pick instead,
# on pictures users export, each at 640 x 480, 1920 x 1080 and 3840 x 2160, written as PPM:
#   model:    a model window, a die-like body of about 10^5 triangles shaded with its outline on the
#             graded background (bench_picture --write-ppm);
#   result:   a result window, a block of about 10^4 hexahedra in contour bands with its element edges,
#             the legend and the axes (bench_end_to_end --write-ppm);
#   text:     black text on white, lines of a result table (drawn by python3-pil in DejaVu Sans);
#   gradient: red across, green down and blue from the centre out, smooth (python3-pil);
#   ramp:     a graded background, (30, 60, 140) at the top to (230, 235, 250) at the bottom, 0.09 to
#             0.42 of a level a row (python3-pil);
#   column:   one-pixel strips of that ramp, 1 pixel wide and the size's height (1 x 480, 1 x 1080,
#             1 x 2160);
#   noise:    every byte drawn at random from a fixed seed (python3-pil);
#   photo:    a stand-in for a photograph (none ships with the packages used here): the gradient's
#             smooth tones under a grain of Gaussian noise, sigma 24 per channel, blurred by 1 pixel,
#             hundreds of thousands of colours (python3-pil).
#   JPEG: picture_encode jpeg (quality 92, no chroma subsampling) against
#         cjpeg -quality 92 -sample 1x1 -optimize (libjpeg-turbo-progs), the same tables, on the model,
#         result, text, photo, gradient, ramp and column pictures; both files decoded by djpeg and compared
#         with the source (PSNR over
#         the three channels). The targets: at most 1.5 x the time, the PSNR within 0.3 dB and the size
#         within 3 % of cjpeg's.
#   GIF:  picture_encode gif against convert-im6.q16 -dither FloydSteinberg -colors 256 (ImageMagick,
#         called by the Debian binary's name), which always builds a palette and dithers, on the photo,
#         gradient and noise pictures (ten thousands to millions of colours) first, then on the model
#         and result windows (a few hundred colours). The column "ours" says what our writer does with
#         the picture: "exact" keeps at most 254 colours besides black and white, "blocks" keeps their
#         2 x 2 x 2 blocks when those are at most 254, "kept" keeps 254 of at most 1024 colours (each
#         next the one farthest, by count, from those kept) and shows the rest as the nearest of them,
#         "dithered" splits boxes for a palette and dithers. The column "work" says whether both sides
#         do the same work: "same" where ours dithers too (both build a palette and dither), "unlike"
#         where ours keeps the picture's own colours while ImageMagick still quantises and dithers
#         (the windows): those rows time different work and are no like-for-like figure. The target: at most
#         0.5 x ImageMagick's time on every picture, with a palette error (the PSNR of the decoded file
#         against the source, read by python3-pil) no worse than ImageMagick's. python3-pil's quantise
#         (256 colours, Floyd-Steinberg) and save is printed beside it.
# Every command is a whole process that reads the PPM and writes its file, best of five wall-clock
# runs (RUNS=n for another number), the commands of a row in turn (A B A B ...) on the same file;
# printed are the
# milliseconds, the ratios, the output sizes and the PSNR. The start-up of each process (the same
# command on an 8 x 8 picture) is printed apart, and the "net" ratio is that of the times less each
# one's start-up. The pictures are rendered under a display (xvfb-run with Mesa's software renderer
# when there is none); the files go to a temporary folder that is removed afterwards.
# scripts/install-bench-deps installs the tools; PIL is that of Debian's /usr/bin/python3, whatever
# python3 comes first on PATH. BEFORE=path/to/another/picture_encode (an earlier build of the writer)
# times that one too, in turn with ours and cjpeg on every JPEG picture, on a line of its own
# ("before") under ours, its ratio against cjpeg.
# Usage: bench/compare_picture.sh [build folder]
set -euo pipefail

build=${1:-build}
runs=${RUNS:-5}
bench="$build/bench/bench_picture"
result_bench="$build/bench/bench_end_to_end"
encode="$build/bench/picture_encode"
for program in "$bench" "$result_bench" "$encode"; do
    [ -x "$program" ] || { echo "$program is not built: scripts/build" >&2; exit 1; }
done
for tool in cjpeg djpeg convert-im6.q16 bc; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: run scripts/install-bench-deps" >&2; exit 1; }
done
/usr/bin/python3 -c 'import PIL' 2>/dev/null || { echo "python3-pil is not installed: run scripts/install-bench-deps" >&2; exit 1; }
convert=$(command -v convert-im6.q16)
cjpeg=$(command -v cjpeg)
djpeg=$(command -v djpeg)

work=$(mktemp -d /tmp/quelm_compare_picture.XXXXXX)
trap 'rm -rf "$work"' EXIT

render() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@" >/dev/null
    else
        LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$@" >/dev/null
    fi
}
render "$bench" --write-ppm "$work"
for size in 640x480 1920x1080 3840x2160; do mv "$work/picture_$size.ppm" "$work/model_$size.ppm"; done
render "$result_bench" --write-ppm "$work"

text_page='import sys, os
from PIL import Image, ImageDraw, ImageFont
width, height = int(sys.argv[2]), int(sys.argv[3])
size = max(10, height // 40)
face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
font = ImageFont.truetype(face, size) if os.path.exists(face) else ImageFont.load_default()
page = Image.new("RGB", (width, height), (255, 255, 255))
draw = ImageDraw.Draw(page)
y, row = size, 0
while y < height - size:
    draw.text((size, y), "Step %3d   Node %6d   Effective strain %.4f   Stress %8.2f MPa   Temperature %6.1f C"
              % (row % 100 + 1, 1000 + 37 * row, 0.0137 * row, 183.5 + 2.25 * row, 20.0 + 0.5 * row),
              fill=(0, 0, 0), font=font)
    y, row = y + size * 3 // 2, row + 1
page.save(sys.argv[1])'
for size in 640x480 1920x1080 3840x2160; do
    /usr/bin/python3 -c "$text_page" "$work/text_$size.ppm" "${size%x*}" "${size#*x}"
done
many_colours='import sys, random
from PIL import Image
kind, width, height = sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
if kind == "noise":
    page = Image.frombytes("RGB", (width, height), random.Random(81).randbytes(3 * width * height))
elif kind == "photo":
    from PIL import ImageChops, ImageFilter
    across = Image.linear_gradient("L").rotate(90).resize((width, height), Image.BILINEAR)
    down = Image.linear_gradient("L").transpose(Image.FLIP_TOP_BOTTOM).resize((width, height), Image.BILINEAR)
    out = Image.radial_gradient("L").resize((width, height), Image.BILINEAR)
    grain = [Image.effect_noise((width, height), 24) for _ in range(3)]
    page = Image.merge("RGB", [ImageChops.add(c, g, 1, -128) for c, g in zip((across, down, out), grain)])
    page = page.filter(ImageFilter.GaussianBlur(1))
else:
    across = Image.linear_gradient("L").rotate(90).resize((width, height), Image.BILINEAR)
    down = Image.linear_gradient("L").transpose(Image.FLIP_TOP_BOTTOM).resize((width, height), Image.BILINEAR)
    out = Image.radial_gradient("L").resize((width, height), Image.BILINEAR)
    page = Image.merge("RGB", (across, down, out))
page.save(sys.argv[1])'
for kind in photo gradient noise; do
    for size in 640x480 1920x1080 3840x2160; do
        /usr/bin/python3 -c "$many_colours" "$work/${kind}_$size.ppm" "$kind" "${size%x*}" "${size#*x}"
    done
done
ramp='import sys
from PIL import Image
width, height = int(sys.argv[2]), int(sys.argv[3])
top, bottom = (30, 60, 140), (230, 235, 250)
column = Image.new("RGB", (1, height))
column.putdata([tuple(round(a + (b - a) * y / (height - 1)) for a, b in zip(top, bottom)) for y in range(height)])
column.resize((width, height), Image.NEAREST).save(sys.argv[1])'
for size in 640x480 1920x1080 3840x2160; do
    /usr/bin/python3 -c "$ramp" "$work/ramp_$size.ppm" "${size%x*}" "${size#*x}"
    /usr/bin/python3 -c "$ramp" "$work/column_$size.ppm" 1 "${size#*x}"
done
printf 'P6\n8 8\n255\n' >"$work/tiny.ppm"
head -c 192 /dev/zero | tr '\0' '\200' >>"$work/tiny.ppm"

# Best of $runs whole-process wall-clock milliseconds of a command; a failing command stops the script.
best_ms() {
    local best="" start ms
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" >/dev/null
        ms=$((($(date +%s%N) - start) / 1000000))
        if [ -z "$best" ] || ((ms < best)); then best=$ms; fi
    done
    echo "$best"
}
# The best of $runs whole-process wall-clock milliseconds of each command named (shell functions or
# programs without arguments), run in turn (A B A B ...), printed in their order on one line.
best_in_turn() {
    local best=() start ms i k
    for _ in $(seq "$runs"); do
        k=0
        for i in "$@"; do
            start=$(date +%s%N)
            "$i" >/dev/null
            ms=$((($(date +%s%N) - start) / 1000000))
            if [ -z "${best[k]:-}" ] || ((ms < best[k])); then best[k]=$ms; fi
            k=$((k + 1))
        done
    done
    echo "${best[*]}"
}
ratio() { if [ "$2" -gt 0 ]; then printf '%.2f' "$(echo "$1 / $2" | bc -l)"; else echo "-"; fi; }
# The ratio of the times less each command's start-up ($3 ours, $4 the tool's).
net_ratio() { ratio "$(($1 > $3 ? $1 - $3 : 0))" "$(($2 > $4 ? $2 - $4 : 0))"; }
size_of() { stat -c %s "$1"; }
percent() { printf '%+.1f' "$(echo "($1 - $2) * 100 / $2" | bc -l)"; }

# The PSNR in dB of a JPEG file decoded by djpeg against its PPM source, over the three channels.
psnr_py='import sys
from PIL import Image, ImageChops
a = Image.open(sys.argv[1]).convert("RGB")
b = Image.open(sys.argv[2]).convert("RGB")
h = ImageChops.difference(a, b).histogram()
mse = sum(n * (i % 256) ** 2 for i, n in enumerate(h)) / (3.0 * a.size[0] * a.size[1])
import math
print("%.2f" % (10 * math.log10(255.0 ** 2 / mse)) if mse > 0 else "inf")'
psnr_of() {
    "$djpeg" -outfile "$work/decoded.ppm" "$2"
    /usr/bin/python3 -c "$psnr_py" "$1" "$work/decoded.ppm"
}

pil_gif='import sys
from PIL import Image
Image.open(sys.argv[1]).convert("RGB").quantize(256, dither=Image.Dither.FLOYDSTEINBERG).save(sys.argv[2])'
# The number of colours of a picture and what our writer does with it: "exact" when they are at most
# 254 besides black and white, "blocks" when their 2 x 2 x 2 blocks are, "kept" when they are at most
# 1024, else "dithered".
colours_py='import sys
from PIL import Image
colours = [c for _, c in Image.open(sys.argv[1]).convert("RGB").getcolors(1 << 24)]
free = [c for c in colours if c not in ((0, 0, 0), (255, 255, 255))]
blocks = set((r & 254, g & 254, b & 254) for r, g, b in free)
print("%d %s" % (len(colours), "exact" if len(free) <= 254 else ("blocks" if len(blocks) <= 254 else
                                ("kept" if len(free) <= 1024 else "dithered"))))'


ours_start=$(best_ms "$encode" jpeg "$work/tiny.ppm" "$work/ours.jpg")
tool_start=$(best_ms "$cjpeg" -quality 92 -sample 1x1 -optimize -outfile "$work/tool.jpg" "$work/tiny.ppm")
echo "JPEG start-up (8 x 8 picture): ours $ours_start ms, cjpeg $tool_start ms; net: the ratio less both start-ups"
printf '%-6s %-8s %-10s %8s %8s %6s %6s %10s %10s %7s %8s %8s\n' "format" "picture" "size" "ours ms" "tool ms" \
    "ratio" "net" "ours bytes" "tool bytes" "size %" "ours dB" "tool dB"
jpeg_ours() { "$encode" jpeg "$ppm" "$work/ours.jpg"; }
jpeg_before() { "$BEFORE" jpeg "$ppm" "$work/before.jpg"; }
jpeg_tool() { "$cjpeg" -quality 92 -sample 1x1 -optimize -outfile "$work/tool.jpg" "$ppm"; }
for kind in model result text photo gradient ramp column; do
    for size in 640x480 1920x1080 3840x2160; do
        ppm="$work/${kind}_$size.ppm"
        if [ -n "${BEFORE:-}" ]; then
            read -r ours before tool <<<"$(best_in_turn jpeg_ours jpeg_before jpeg_tool)"
        else
            read -r ours tool <<<"$(best_in_turn jpeg_ours jpeg_tool)"
        fi
        ours_bytes=$(size_of "$work/ours.jpg")
        tool_bytes=$(size_of "$work/tool.jpg")
        label=$size
        [ "$kind" = column ] && label="1x${size#*x}"
        printf '%-6s %-8s %-10s %8s %8s %6s %6s %10s %10s %7s %8s %8s\n' JPEG "$kind" "$label" "$ours" "$tool" \
            "$(ratio "$ours" "$tool")" "$(net_ratio "$ours" "$tool" "$ours_start" "$tool_start")" \
            "$ours_bytes" "$tool_bytes" "$(percent "$ours_bytes" "$tool_bytes")" \
            "$(psnr_of "$ppm" "$work/ours.jpg")" "$(psnr_of "$ppm" "$work/tool.jpg")"
        if [ -n "${BEFORE:-}" ]; then
            printf '%-6s %-8s %-10s %8s %8s %6s %6s %10s %10s %7s %8s %8s\n' before "$kind" "$label" "$before" \
                "$tool" "$(ratio "$before" "$tool")" "-" "$(size_of "$work/before.jpg")" "$tool_bytes" \
                "$(percent "$(size_of "$work/before.jpg")" "$tool_bytes")" "$(psnr_of "$ppm" "$work/before.jpg")" \
                "$(psnr_of "$ppm" "$work/tool.jpg")"
        fi
    done
done
ours_start=$(best_ms "$encode" gif "$work/tiny.ppm" "$work/ours.gif")
tool_start=$(best_ms "$convert" "$work/tiny.ppm" -dither FloydSteinberg -colors 256 "$work/tool.gif")
echo "GIF start-up (8 x 8 picture): ours $ours_start ms, convert $tool_start ms; net: the ratio less both start-ups"
echo "GIF work: \"same\" where both build a palette and dither; \"unlike\" where ours keeps the picture's own"
echo "  colours and ImageMagick quantises and dithers: those rows are no like-for-like comparison"
printf '%-6s %-9s %-10s %9s %-8s %-6s %8s %8s %8s %6s %6s %10s %10s %10s %8s %8s\n' "format" "picture" "size" \
    "colours" "ours" "work" "ours ms" "tool ms" "PIL ms" "ratio" "net" "ours bytes" "tool bytes" "PIL bytes" \
    "ours dB" "tool dB"
gif_ours() { "$encode" gif "$ppm" "$work/ours.gif"; }
gif_tool() { "$convert" "$ppm" -dither FloydSteinberg -colors 256 "$work/tool.gif"; }
gif_pil() { /usr/bin/python3 -c "$pil_gif" "$ppm" "$work/pil.gif"; }
for kind in photo gradient noise model result; do
    for size in 640x480 1920x1080 3840x2160; do
        ppm="$work/${kind}_$size.ppm"
        read -r colours ours_does <<<"$(/usr/bin/python3 -c "$colours_py" "$ppm")"
        read -r ours tool pil <<<"$(best_in_turn gif_ours gif_tool gif_pil)"
        work_kind=unlike
        [ "$ours_does" = dithered ] && work_kind=same
        printf '%-6s %-9s %-10s %9s %-8s %-6s %8s %8s %8s %6s %6s %10s %10s %10s %8s %8s\n' GIF "$kind" "$size" \
            "$colours" "$ours_does" "$work_kind" "$ours" "$tool" "$pil" "$(ratio "$ours" "$tool")" \
            "$(net_ratio "$ours" "$tool" "$ours_start" "$tool_start")" "$(size_of "$work/ours.gif")" \
            "$(size_of "$work/tool.gif")" "$(size_of "$work/pil.gif")" \
            "$(/usr/bin/python3 -c "$psnr_py" "$ppm" "$work/ours.gif")" \
            "$(/usr/bin/python3 -c "$psnr_py" "$ppm" "$work/tool.gif")"
    done
done
echo "load (1 min): $(cut -d' ' -f1 /proc/loadavg)"
