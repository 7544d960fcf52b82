#include "export/gif_picture.h"
#include "export/gif_writer.h"
#include "export/palette_box_split.h"
#include "export/palette_grid.h"
#include "export/palette_map.h"
#include "export/palette_nearest.h"
#include "export/picture_capture.h"
#include "model/shell/file_names.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr std::int32_t GIF_PALETTE_SIZE = 256;
constexpr std::int32_t GIF_EXACT_COLOURS = 254; // besides black and white
// A picture of at most this many colours whose blocks do not fit the palette (a result window: contour
// bands, edges and their blends) keeps 254 of its colours, the rest shown as the nearest of them; past
// it the palette comes from box splitting, with dithering.
constexpr std::size_t GIF_FREQUENT_COLOURS = 1024;
// Lloyd passes over the blocks that move the box representatives to the means of the blocks nearest
// them: on noise and smooth ramps each of the first few lowers the error markedly, and a pass takes
// a few milliseconds on the threads.
constexpr std::int32_t GIF_REFINE_PASSES = 8;

// Empties the palette grid however the picture ends.
struct GIF_Grid_Scope {
    ~GIF_Grid_Scope() { Palette_Grid_Reset(Palette_Grid); }
};

// The picture's pixels as rows of blue, green, red, top row first, 3 w bytes each.
void GIF_Copy_Rows(const Picture_Buffer& picture, std::vector<std::uint8_t>& rows) {
    const std::size_t w = static_cast<std::size_t>(picture.Width);
    const std::size_t bytes = picture.Bits_Per_Pixel == 32 ? 4 : 3;
    rows.resize(3 * w * static_cast<std::size_t>(picture.Height));
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        const std::uint8_t* src =
            picture.Pixels.data() + static_cast<std::int64_t>(picture.Height - 1 - y) * picture.Row_Bytes;
        std::uint8_t* dst = rows.data() + 3 * w * static_cast<std::size_t>(y);
        if (bytes == 3) {
            std::copy(src, src + 3 * w, dst);
            continue;
        }
        for (std::size_t x = 0; x < w; ++x) std::copy(src + 4 * x, src + 4 * x + 3, dst + 3 * x);
    }
}

// The colour histogram, freed however the picture ends.
struct GIF_Histogram_Free {
    void operator()(std::uint16_t* cells) const { std::free(cells); }
};
using GIF_Histogram = std::unique_ptr<std::uint16_t[], GIF_Histogram_Free>;

std::int32_t GIF_Transparent_Index() { return File_Names.Background < 0 ? 255 : GIF_NO_INDEX; }

// The palette of a picture of more than 254 and at most GIF_FREQUENT_COLOURS colours (cells of the
// histogram, counts saturating): their 2 x 2 x 2 blocks' even corners when those are at most 254,
// else 254 of the colours, each next the one whose count times its squared distance to the nearest
// colour kept so far is largest: the bands first, then the colours that would be shown worst. No
// dithering follows either.
void GIF_Few_Colours_Palette(const std::vector<std::uint32_t>& colours, const std::uint16_t* counts,
                             std::uint8_t* palette) {
    std::fill(palette, palette + 768, std::uint8_t{0});
    std::vector<std::uint32_t> kept(colours.size());
    std::transform(colours.begin(), colours.end(), kept.begin(),
                   [](std::uint32_t c) { return c & 0xFEFEFEu; });
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    if (kept.size() > static_cast<std::size_t>(GIF_EXACT_COLOURS)) {
        // Each colour's weighted squared distance to its nearest kept colour (black and white are in
        // every palette); the colour of the largest is kept next, of equal ones the lower cell.
        const std::size_t n = colours.size();
        std::vector<std::int64_t> far(n);
        auto level = [](std::uint32_t c, int a) { return static_cast<std::int32_t>(c >> (8 * a) & 255); };
        auto d2 = [&](std::uint32_t c, std::uint32_t k) {
            std::int64_t s = 0;
            for (int a = 0; a < 3; ++a)
                s += std::int64_t{level(c, a) - level(k, a)} * (level(c, a) - level(k, a));
            return s;
        };
        for (std::size_t c = 0; c < n; ++c)
            far[c] = counts[colours[c]] * std::min(d2(colours[c], 0), d2(colours[c], 0xFFFFFF));
        kept.clear();
        while (kept.size() < static_cast<std::size_t>(GIF_EXACT_COLOURS)) {
            std::size_t pick = 0;
            for (std::size_t c = 1; c < n; ++c)
                if (far[c] > far[pick] || (far[c] == far[pick] && colours[c] < colours[pick])) pick = c;
            if (far[pick] == 0) break;
            const std::uint32_t k = colours[pick];
            kept.push_back(k);
            for (std::size_t c = 0; c < n; ++c)
                far[c] = std::min(far[c], counts[colours[c]] * d2(colours[c], k));
        }
    }
    for (std::size_t c = 0; c < kept.size(); ++c) {
        std::uint8_t* e = palette + 3 * c;
        e[0] = static_cast<std::uint8_t>(kept[c]);
        e[1] = static_cast<std::uint8_t>(kept[c] >> 8);
        e[2] = static_cast<std::uint8_t>(kept[c] >> 16);
    }
}

} // namespace

int GIF_Make_Index_Picture(const Picture_Buffer& picture, std::int32_t progress, GIF_Index_Picture& out) {
    if (!Picture_Capture_Check(picture)) return -1;
    if (picture.Width > GIF_MAX_SIDE || picture.Height > GIF_MAX_SIDE) return -1;
    GIF_Grid_Scope grid_scope;
    try {
        out.Width = picture.Width;
        out.Height = picture.Height;
        out.Stride = 3 * static_cast<std::int64_t>(picture.Width);
        std::fill(out.Palette, out.Palette + 768, std::uint8_t{0});
        GIF_Copy_Rows(picture, out.Pixels);
        // Counts of every colour but pure black and pure white, saturating; later the mapping's
        // colour-to-index cache. Its pages start as zero without being written, and only the cells of
        // the picture's colours are touched, so a small picture does not pay for all 32 MiB.
        GIF_Histogram histogram(
            static_cast<std::uint16_t*>(std::calloc(static_cast<std::size_t>(COLOR_INDEX_CACHE_SIZE), 2)));
        if (!histogram) return -1;
        std::uint16_t* counts = histogram.get();
        // The cells whose count is not zero.
        std::vector<std::uint32_t> colours;
        std::int32_t listed = 0;
        const std::size_t pixels = static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height);
        std::size_t p = 0;
        for (; p < pixels && colours.size() <= GIF_FREQUENT_COLOURS; ++p) {
            const std::uint8_t* bgr = out.Pixels.data() + 3 * p;
            const std::uint32_t cell = bgr[2] | std::uint32_t{bgr[1]} << 8 | std::uint32_t{bgr[0]} << 16;
            if (cell == 0 || cell == 0xFFFFFF) continue;
            std::uint16_t& count = counts[cell];
            if (count == 0) {
                // The palette entries' order does not matter: Palette_Sort orders them.
                if (listed < GIF_EXACT_COLOURS) {
                    std::copy(bgr, bgr + 3, out.Palette + 3 * listed);
                    std::swap(out.Palette[3 * listed], out.Palette[3 * listed + 2]);
                    ++listed;
                }
                colours.push_back(cell);
            }
            if (count < 65535) ++count;
        }
        bool dither = false;
        std::int32_t bin_step = 1;
        if (colours.size() > static_cast<std::size_t>(GIF_EXACT_COLOURS) &&
            colours.size() <= GIF_FREQUENT_COLOURS)
            GIF_Few_Colours_Palette(colours, counts, out.Palette);
        else if (colours.size() > static_cast<std::size_t>(GIF_EXACT_COLOURS)) {
            // Merge into 2 x 2 x 2 blocks, each block's total (saturating) in its even corner; the
            // palette lists the blocks in place of the colours. The colours counted so far move to
            // their blocks, and the rest of the picture is counted by block straight away: a picture
            // of millions of colours touches only the corners' cells, no list of every colour.
            std::vector<std::uint32_t> corners;
            auto add = [&](std::uint32_t cell, std::uint32_t count) {
                const std::uint32_t corner = cell & 0xFEFEFEu;
                std::uint16_t& sum = counts[corner];
                if (sum == 0) corners.push_back(corner);
                sum = static_cast<std::uint16_t>(std::min<std::uint32_t>(sum + count, 65535u));
            };
            std::vector<std::uint16_t> taken(colours.size());
            for (std::size_t c = 0; c < colours.size(); ++c) {
                taken[c] = counts[colours[c]];
                counts[colours[c]] = 0;
            }
            for (std::size_t c = 0; c < colours.size(); ++c) add(colours[c], taken[c]);
            // Pixels of one block in a row of the picture count at once: a smooth picture has long runs,
            // and each count is then not read back while its last addition is still being stored.
            const std::uint8_t* const bgr = out.Pixels.data();
            std::uint32_t run_cell = 0, run = 0;
            for (; p < pixels; ++p) {
                const std::uint8_t* b = bgr + 3 * p;
                const std::uint32_t cell = b[2] | std::uint32_t{b[1]} << 8 | std::uint32_t{b[0]} << 16;
                if (cell == 0 || cell == 0xFFFFFF) continue;
                if (run > 0 && (cell & 0xFEFEFEu) == (run_cell & 0xFEFEFEu)) {
                    ++run;
                    continue;
                }
                if (run > 0) add(run_cell, run);
                run_cell = cell;
                run = 1;
            }
            if (run > 0) add(run_cell, run);
            colours.swap(corners);
            std::fill(out.Palette, out.Palette + 768, std::uint8_t{0});
            if (colours.size() > static_cast<std::size_t>(GIF_EXACT_COLOURS)) {
                bin_step = 2;
                Palette_Box_Split(counts, out.Palette, GIF_PALETTE_SIZE, bin_step, progress, &colours);
                Palette_Box_Refine(counts, out.Palette, GIF_PALETTE_SIZE, bin_step, GIF_REFINE_PASSES);
                dither = true;
            } else {
                for (std::size_t c = 0; c < colours.size(); ++c) {
                    std::uint8_t* e = out.Palette + 3 * c;
                    e[0] = static_cast<std::uint8_t>(colours[c]);
                    e[1] = static_cast<std::uint8_t>(colours[c] >> 8);
                    e[2] = static_cast<std::uint8_t>(colours[c] >> 16);
                }
            }
        }
        // The counts cleared: the histogram is the mapping's empty cache.
        for (const std::uint32_t cell : colours) counts[cell] = 0;
        Palette_Sort(out.Palette, GIF_PALETTE_SIZE);
        Palette_Grid_Build(out.Palette, GIF_PALETTE_SIZE);
        const std::int32_t stride = static_cast<std::int32_t>(out.Stride);
        if (!dither)
            Palette_Map_Nearest_Zero_Cache(out.Pixels.data(), stride, stride, out.Height, out.Palette, counts,
                                           GIF_PALETTE_SIZE, progress);
        else if (!Palette_Map_Floyd_Steinberg_Zero_Cache(out.Pixels.data(), stride, stride, out.Height,
                                                         out.Palette, counts, GIF_PALETTE_SIZE, progress))
            return -1;
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

namespace {

// The hundredths of the run time R that have passed when frame k of t ends: k R / t to the nearest
// whole number, a half rounded down.
std::int64_t Gif_Frame_End(std::int64_t k, std::int64_t t, std::int64_t R) {
    const std::int64_t q = k * R / t, r = k * R % t;
    return 2 * r > t ? q + 1 : q;
}

} // namespace

std::int32_t GIF_Frame_Delay(std::int32_t frame, std::int32_t total, std::int32_t run_time) {
    if (total < 1 || frame < 1 || frame > total) return 0;
    const std::int64_t R = static_cast<std::int64_t>(std::max(run_time, 0)) * 100, t = total;
    const std::int64_t d = Gif_Frame_End(frame, t, R) - Gif_Frame_End(frame - 1, t, R);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, GIF_SHORTEST_DELAY, GIF_LONGEST_DELAY));
}

int GIF_Save_DC(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture) {
    try {
        GIF_Index_Picture index;
        const int status = GIF_Make_Index_Picture(picture, progress, index);
        if (status != 0) return status;
        std::string bytes;
        GIF_Write_Picture(bytes, index.Pixels.data(), index.Palette, GIF_PALETTE_SIZE, index.Stride,
                          index.Width, index.Height, GIF_Transparent_Index());
        return file.Write(bytes);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int GIF_Save_Frames(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture,
                    std::int32_t frame, std::int32_t total) {
    if (frame < 1 || frame > total) return -1;
    try {
        GIF_Index_Picture index;
        const int status = GIF_Make_Index_Picture(picture, progress, index);
        if (status != 0) return status;
        const std::int32_t transparent = GIF_Transparent_Index();
        std::string bytes;
        if (frame == 1) {
            GIF_Write_Header(bytes);
            GIF_Write_Screen_Descriptor(bytes, 0, index.Palette, GIF_PALETTE_SIZE, index.Width, index.Height,
                                        transparent);
            GIF_Write_Loop_Extension(bytes);
        }
        GIF_Write_Frame(bytes, 1, GIF_Frame_Delay(frame, total, File_Names.Run_Time), index.Pixels.data(),
                        index.Palette, GIF_PALETTE_SIZE, index.Stride, index.Width, index.Height,
                        transparent);
        if (frame == total) GIF_Write_Trailer(bytes);
        return file.Write(bytes);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}
