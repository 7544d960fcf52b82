/*
 * Appends the pieces of a GIF89a stream to a string: headers, extensions, colour tables and
 * LZW-compressed pixels. A single picture comes whole from GIF_Write_Picture; for an animation the
 * caller strings together header, screen descriptor, loop extension, the frames and the trailer.
 * The steps share GIF_Writer: GIF_Set_Bits settles the table size there first, the descriptors and
 * colour table read it, and the compressor derives its code size from it. Compression queues codes
 * with their widths, GIF_Put_Code packs them into bytes and cuts these into sub-blocks, and
 * GIF_Flush_Block writes what is left.
 */
#include "export/gif_writer.h"

#include <cassert>
#include <cstring>
#include <vector>

// Holds both the table bits and the half-filled bit buffer, so two pictures must not be written at
// the same time, even into different strings.
GIF_Writer_State GIF_Writer;

namespace {

// One past the highest 12-bit code, 4095, so it cannot be mistaken for a code in the table.
constexpr std::uint16_t GIF_NONE = 4096;

// A 16-bit field: the callers refuse sides beyond GIF_MAX_SIDE before they write.
void GIF_Put_Word(std::string& out, std::int32_t n) {
    assert(n >= 0 && n <= GIF_MAX_SIDE && "a GIF field holds 16 bits");
    std::uint8_t b[2];
    GIF_Word_LE(n, b);
    out.push_back(static_cast<char>(b[0]));
    out.push_back(static_cast<char>(b[1]));
}

void GIF_Put_Byte(std::string& out, std::int32_t b) { out.push_back(static_cast<char>(b & 255)); }

void GIF_Write_Colour_Table(std::string& out, const std::uint8_t* palette, std::int32_t n) {
    // The length follows GIF_Writer.Bits, the same value the descriptor announced: a reader takes
    // exactly 2^Bits entries, so Bits must not change between the two.
    const std::int32_t entries = 1 << GIF_Writer.Bits;
    for (std::int32_t j = 0; j < entries; ++j) {
        const std::int32_t e = j < n ? j : n;
        out.append(reinterpret_cast<const char*>(palette + 3 * e), 3);
    }
}

void GIF_Write_Image_Descriptor(std::string& out, std::int32_t width, std::int32_t height,
                                std::int32_t packed) {
    GIF_Put_Byte(out, 0x2C);
    GIF_Put_Word(out, 0);
    GIF_Put_Word(out, 0);
    GIF_Put_Word(out, width);
    GIF_Put_Word(out, height);
    GIF_Put_Byte(out, packed);
}

void GIF_Write_Control_Extension(std::string& out, std::int32_t packed, std::int32_t delay,
                                 std::int32_t index) {
    const char head[] = {0x21, static_cast<char>(0xF9), 0x04};
    out.append(head, 3);
    GIF_Put_Byte(out, packed);
    GIF_Put_Word(out, delay);
    GIF_Put_Byte(out, index);
    GIF_Put_Byte(out, 0);
}

} // namespace

void GIF_Word_LE(std::int32_t n, std::uint8_t bytes[2]) {
    bytes[0] = static_cast<std::uint8_t>(n & 255);
    bytes[1] = static_cast<std::uint8_t>((n >> 8) & 255);
}

// Takes the smallest b from 1 to 8 with 2^b - 1 >= n: 3 gives 2, 4 gives 3, and 256 stops at the
// cap of 8.
void GIF_Set_Bits(std::int32_t n) {
    std::int32_t b = 1;
    while (b < 8 && (1 << b) - 1 < n) ++b;
    GIF_Writer.Bits = b;
}

void GIF_Write_Header(std::string& out) { out.append("GIF89a", 6); }

void GIF_Write_Screen_Descriptor(std::string& out, std::int32_t global_table, const std::uint8_t* palette,
                                 std::int32_t n, std::int32_t width, std::int32_t height,
                                 std::int32_t background) {
    GIF_Set_Bits(n);
    GIF_Put_Word(out, width);
    GIF_Put_Word(out, height);
    // The factor 17 puts Bits - 1 into both the low three bits (table size) and bits 4 to 6
    // (colour resolution): 8 bits give 7 * 17 = 0x77, or 0xF7 with the global table flag.
    GIF_Put_Byte(out, (global_table != 0 ? 128 : 0) + 17 * (GIF_Writer.Bits - 1));
    GIF_Put_Byte(out, background == GIF_NO_INDEX ? 0 : background);
    GIF_Put_Byte(out, 0);
    if (global_table != 0) GIF_Write_Colour_Table(out, palette, n);
}

void GIF_Write_Loop_Extension(std::string& out) {
    const char block[19] = {0x21, static_cast<char>(0xFF),
                            0x0B, 'N',
                            'E',  'T',
                            'S',  'C',
                            'A',  'P',
                            'E',  '2',
                            '.',  '0',
                            0x03, 0x01,
                            0x00, 0x00,
                            0x00};
    out.append(block, 19);
}

void GIF_Write_Frame(std::string& out, std::int32_t local_table, std::int32_t delay,
                     const std::uint8_t* pixels, const std::uint8_t* palette, std::int32_t n,
                     std::int64_t stride, std::int32_t width, std::int32_t height, std::int32_t transparent) {
    GIF_Set_Bits(n);
    // 0x09 is the transparency flag (1) plus disposal method 2 (8), which clears the frame's area
    // before the next is drawn; otherwise old pixels would show through the next frame's
    // transparent places.
    if (transparent != GIF_NO_INDEX)
        GIF_Write_Control_Extension(out, 0x09, delay, transparent);
    else
        GIF_Write_Control_Extension(out, 0x00, delay, 0);
    GIF_Write_Image_Descriptor(out, width, height, (local_table != 0 ? 128 : 0) + GIF_Writer.Bits - 1);
    if (local_table != 0) GIF_Write_Colour_Table(out, palette, n);
    GIF_Write_LZW_Data(out, pixels, stride, width, height);
    // The empty sub-block that ends the image data; GIF_Write_LZW_Data leaves it to its callers.
    GIF_Put_Byte(out, 0);
}

void GIF_Write_Trailer(std::string& out) { out.push_back(';'); }

void GIF_Write_Picture(std::string& out, const std::uint8_t* pixels, const std::uint8_t* palette,
                       std::int32_t n, std::int64_t stride, std::int32_t width, std::int32_t height,
                       std::int32_t transparent) {
    GIF_Set_Bits(n);
    GIF_Write_Header(out);
    GIF_Put_Word(out, width);
    GIF_Put_Word(out, height);
    GIF_Put_Byte(out, 17 * (GIF_Writer.Bits - 1));
    GIF_Put_Byte(out, transparent == GIF_NO_INDEX ? 0 : transparent);
    GIF_Put_Byte(out, 0);
    GIF_Write_Loop_Extension(out);
    if (transparent != GIF_NO_INDEX) GIF_Write_Control_Extension(out, 0x01, 0, transparent);
    // 127 + Bits is the local table flag 128 plus Bits - 1: 135 for 256 colours.
    GIF_Write_Image_Descriptor(out, width, height, 127 + GIF_Writer.Bits);
    GIF_Write_Colour_Table(out, palette, n);
    GIF_Write_LZW_Data(out, pixels, stride, width, height);
    GIF_Put_Byte(out, 0);
    GIF_Write_Trailer(out);
}

// Sets only the code numbers and the starting width; the strings themselves are kept in
// GIF_Write_LZW_Data. Eight bits give clear code 256, end code 257 and width 9.
void GIF_Reset_Table() {
    GIF_Writer_State& s = GIF_Writer;
    const std::int32_t m = s.Bits < 2 ? 2 : s.Bits;
    s.Clear_Code = 1 << m;
    s.End_Code = s.Clear_Code + 1;
    s.Width = m + 1;
}

// Packs codes lowest bit first. Between calls Held is below 8 and Buffer[Index] is the byte still
// being filled. With 7 bits held, a 12-bit code makes 19, so a call completes at most two bytes.
void GIF_Put_Code(std::string& out, std::int32_t code) {
    GIF_Writer_State& s = GIF_Writer;
    s.Accumulator += static_cast<std::uint32_t>(code) << s.Held;
    s.Held += s.Width;
    s.Buffer[s.Index] = static_cast<std::uint8_t>(s.Accumulator & 255);
    while (s.Held >= 8) {
        ++s.Index;
        s.Accumulator >>= 8;
        s.Held -= 8;
        s.Buffer[s.Index] = static_cast<std::uint8_t>(s.Accumulator & 255);
    }
    if (s.Index >= 255) {
        GIF_Put_Byte(out, 255);
        out.append(reinterpret_cast<const char*>(s.Buffer), 255);
        // The unfinished byte moves along with the whole ones, hence the + 1: Index 256 moves two
        // bytes and becomes 1.
        std::memmove(s.Buffer, s.Buffer + 255, static_cast<std::size_t>(s.Index - 255 + 1));
        s.Index -= 255;
    }
}

void GIF_Flush_Block(std::string& out) {
    GIF_Writer_State& s = GIF_Writer;
    // Bits still held make the byte at Index count too, its unused high bits zero.
    std::int32_t count = s.Held > 0 ? s.Index + 1 : s.Index;
    if (count > 255) count = 255;
    if (count < 1) return;
    GIF_Put_Byte(out, count);
    out.append(reinterpret_cast<const char*>(s.Buffer), static_cast<std::size_t>(count));
    const std::int32_t rest = s.Index + 1 - count;
    if (rest > 0) std::memmove(s.Buffer, s.Buffer + count, static_cast<std::size_t>(rest));
    s.Index -= count;
    if (s.Index < 0) s.Index = 0;
}

void GIF_Write_LZW_Data(std::string& out, const std::uint8_t* pixels, std::int64_t stride, std::int32_t width,
                        std::int32_t height) {
    GIF_Writer_State& s = GIF_Writer;
    // LZW data needs a code size of at least 2. The colour table must already be written, or a
    // two-entry table would grow to four.
    if (s.Bits < 2) s.Bits = 2;
    GIF_Put_Byte(out, s.Bits);
    s.Index = 0;
    s.Accumulator = 0;
    s.Held = 0;
    GIF_Reset_Table();
    GIF_Put_Code(out, s.Clear_Code);
    const std::uint32_t wrap = static_cast<std::uint32_t>(s.Clear_Code - 1);
    const std::uint32_t clear = static_cast<std::uint32_t>(s.Clear_Code), first_code = clear + 2;
    // The extension of code c by pixel p at extension[4096 p + c] (GIF_NONE when there is none yet),
    // filed by pixel: the strings of the few pixels of one part of a picture lie close together. made[e]
    // is where code e was filed, so that a table reset clears only those places.
    std::vector<std::uint16_t> extension(4096 * 256, GIF_NONE);
    std::vector<std::uint32_t> made(4096, 0);
    // The codes to write, each with its width (code | width << 16), written a batch at a time.
    constexpr std::size_t BATCH = 4096;
    // A pixel adds at most two codes and the batch is written once it reaches BATCH, so two spare
    // places suffice, also for the two codes after the loop.
    std::vector<std::uint32_t> codes(BATCH + 2);
    std::size_t n = 0;
    auto write = [&] {
        for (std::size_t k = 0; k < n; ++k) {
            // The width was fixed when the code was queued; by now the table has grown further.
            s.Width = static_cast<std::int32_t>(codes[k] >> 16);
            GIF_Put_Code(out, static_cast<std::int32_t>(codes[k] & 0xFFFF));
        }
        n = 0;
    };
    // The width of the code written while `next` is the next code to make: the table bits plus one,
    // one more at each power of two reached, at most 12.
    auto width_at = [](std::uint32_t next) {
        // For 8-bit pixels, 258 gives 9 bits, 512 still 9, and 513 gives 10, because a reader's
        // table lags one entry behind.
        return static_cast<std::uint32_t>(32 - __builtin_clz(next - 1));
    };
    std::uint32_t next = first_code, prefix = 0;
    bool first = true;
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + y * stride;
        std::int32_t x = 0;
        if (first && width > 0) {
            prefix = row[0] & wrap;
            first = false;
            x = 1;
        }
        for (; x < width; ++x) {
            const std::uint32_t p = row[x] & wrap; // the clear code is a power of two
            // At most 255 * 4096 + 4095 = 1048575, the last element of extension.
            const std::uint32_t place = p << 12 | prefix;
            const std::uint32_t c = extension[place];
            if (c != GIF_NONE) {
                prefix = c;
                continue;
            }
            // The longest known string ends here: its code goes out, and the string plus p becomes
            // a new entry, while p starts the next string.
            codes[n++] = prefix | width_at(next) << 16;
            if (next == 4096) {
                // The table is full: the clear code, and the table of the root codes.
                codes[n++] = clear | 12u << 16;
                // Must run before next is set back, since made is overwritten from first_code on.
                for (std::uint32_t e = first_code; e < 4096; ++e) extension[made[e]] = GIF_NONE;
                next = first_code;
            } else {
                extension[place] = static_cast<std::uint16_t>(next);
                made[next++] = place;
            }
            prefix = p;
            if (n >= BATCH) write();
        }
    }
    // A picture without pixels has no prefix and gives just the clear and end codes.
    if (!first) codes[n++] = prefix | width_at(next) << 16;
    codes[n++] = static_cast<std::uint32_t>(s.End_Code) | width_at(next) << 16;
    write();
    GIF_Flush_Block(out);
}
