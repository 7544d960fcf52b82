// The GIF89a writer: a picture of 8-bit palette indices and its palette as GIF blocks with LZW
// image data, appended to a byte buffer that the caller writes to its file. Either a whole
// single-picture file (GIF_Write_Picture) or the pieces of an animated file: header, screen
// descriptor, looping extension, one frame per picture, trailer.
//
// Pixels: row y (0 = top row) starts at y * stride; only the first `width` bytes of a row are read.
// Palette: red, green, blue of entry 0, then entry 1, ... The colour count n fixes the table bits
// (the smallest b, 1 .. 8, with 2^b - 1 >= n; 8 above 255), the table has 2^bits entries, entry j
// being palette entry min(j, n); the palette must hold entries 0 .. min(n, 2^bits - 1). Pixel values
// at or above the LZW clear code wrap modulo it.
//
// The writer's code state, bit packer and table bits are process-wide: one GIF is written at a time,
// on the user-interface thread.
#pragma once

#include <cstdint>
#include <string>

// An optional colour index that is absent.
constexpr std::int32_t GIF_NO_INDEX = -1;

// The largest width or height a GIF holds: the screen and image descriptors keep them in 16 bits.
constexpr std::int32_t GIF_MAX_SIDE = 65535;

// The process-wide state of the writer.
struct GIF_Writer_State {
    std::int32_t Bits = 8; // colour-table bits of the picture being written
    std::int32_t Clear_Code = 256, End_Code = 257, Width = 9;
    std::uint32_t Accumulator = 0; // bits not yet in whole bytes
    std::int32_t Held = 0;         // bits held in the accumulator
    std::uint8_t Buffer[260];      // the data sub-block being filled
    std::int32_t Index = 0;        // 0-based: the partly filled byte of Buffer
};
extern GIF_Writer_State GIF_Writer;

// The two little-endian bytes of a 16-bit field.
void GIF_Word_LE(std::int32_t n, std::uint8_t bytes[2]);

// Sets the writer's table bits from a colour count.
void GIF_Set_Bits(std::int32_t n);

// The 6-byte header "GIF89a".
void GIF_Write_Header(std::string& out);

// The logical screen descriptor (background index 0 when absent) and, when `global_table` is not 0,
// the global colour table.
void GIF_Write_Screen_Descriptor(std::string& out, std::int32_t global_table, const std::uint8_t* palette,
                                 std::int32_t n, std::int32_t width, std::int32_t height,
                                 std::int32_t background = GIF_NO_INDEX);

// The NETSCAPE2.0 looping extension, looping for ever.
void GIF_Write_Loop_Extension(std::string& out);

// One frame: the graphic control extension (with a transparent index: restore to background,
// transparent flag), the image descriptor, the local table when `local_table` is not 0, the image
// data and its terminator. The delay is in hundredths of a second.
void GIF_Write_Frame(std::string& out, std::int32_t local_table, std::int32_t delay,
                     const std::uint8_t* pixels, const std::uint8_t* palette, std::int32_t n,
                     std::int64_t stride, std::int32_t width, std::int32_t height,
                     std::int32_t transparent = GIF_NO_INDEX);

// The trailer ";".
void GIF_Write_Trailer(std::string& out);

// A whole single-picture file: header, screen descriptor without a global table (its background index
// the transparent index when given), looping extension, a graphic control extension only with a
// transparent index, image descriptor with the local table, image data, terminator, trailer.
void GIF_Write_Picture(std::string& out, const std::uint8_t* pixels, const std::uint8_t* palette,
                       std::int32_t n, std::int64_t stride, std::int32_t width, std::int32_t height,
                       std::int32_t transparent = GIF_NO_INDEX);

// The image data: the LZW minimum code size (the table bits, at least 2) and the data sub-blocks,
// without the block terminator.
void GIF_Write_LZW_Data(std::string& out, const std::uint8_t* pixels, std::int64_t stride, std::int32_t width,
                        std::int32_t height);

// The steps of the encoder: a code at the current width into the sub-blocks, the last partial
// sub-block, and the code state reset to the root codes.
void GIF_Put_Code(std::string& out, std::int32_t code);
void GIF_Flush_Block(std::string& out);
void GIF_Reset_Table();
