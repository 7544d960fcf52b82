// BMP files of rendered pictures, and the PPM test pictures the benchmarks and tests write.
//
// BMP_Save_DC writes one picture (platform/offscreen_render_hook.h) as an uncompressed 24-bit BMP
// into a Replacing_File its caller has opened and commits afterwards: the 14-byte file header and the
// 40-byte info header, then the rows bottom row first, each 3 x width pixel bytes blue, green, red
// padded with zero bytes to a multiple of four. A 32-bit picture gives the same file as the 24-bit
// picture of the same pixels. The writer shows nothing except the refusal of a picture it cannot
// take (Picture_Capture_Check); every other failure reaches the caller as the status, and the caller
// tells the user and skips the commit, so the old file stays.
//
// Statuses of the writers: 0 written; the errno of the first failed write (nothing is written after
// it); -1 when the picture was refused or the working memory could not be had.
#pragma once

#include "platform/offscreen_render_hook.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

class Replacing_File;

// The little-endian bytes of a value: bytes[0] the lowest.
void Put_U16_LE(std::uint16_t value, std::uint8_t* bytes);
void Put_U32_LE(std::uint32_t value, std::uint8_t* bytes);

// The resolution a BMP file carries: pixels per metre for a resolution in dots per inch, rounded to
// the nearest integer (96 gives 3780, 120 gives 4724). Off-screen pictures have no screen of their
// own and carry BMP_DOTS_PER_INCH.
constexpr std::int32_t BMP_DOTS_PER_INCH = 96;
std::int32_t BMP_Pixels_Per_Metre(std::int32_t dots_per_inch);

// Writes `picture` as a BMP file into `file` (see above). With a non-zero `progress` each row
// written reports its percentage through Set_Progress (a single picture); a series passes 0 and
// reports its own progress between pictures. The row length in the file is Picture_Row_Bytes of 24
// bits (the BMP row stride), whatever the picture's depth and Row_Bytes.
int BMP_Save_DC(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture);

// Replaces `width` (pixels) by the length of a BMP row in bytes at the depth (Picture_Row_Bytes): 4
// for one pixel at any depth, 300 for 100 pixels at 24 bits, 8 for 33 pixels at 1 bit.
void BMP_Row_Stride(std::int32_t bits_per_pixel, std::int32_t& width);

// Writes `picture` as the BMP file `path` on its own: opens the replacing file, writes as
// BMP_Save_DC without progress and commits. 0, -1 (refused, nothing written) or the errno of the
// failed open, write or commit; on any failure the old file stays. A test and benchmark helper.
int Write_BMP_File(const std::string& path, const Picture_Buffer& picture);

// Writes the picture window `id` (a document id) shows as the BMP file `path`: the window drawn off
// screen at width x height with the view it shows (Export_Window_Picture, which tells the user when
// no picture can be made), then written as Write_BMP_File writes it. Statuses as Write_BMP_File.
int Write_DIB_File(std::int32_t id, std::int32_t width, std::int32_t height, const std::string& path);

// The PPM test pictures: 128 x 128 pixels, 24 bits.
constexpr std::int32_t PPM_TEST_SIZE = 128;

// Makes `picture` a 128 x 128 24-bit test picture of four ring waves, centred at (0.33, 0.25),
// (0.4, 0.65), (0.75, 0.7) and (0.75, 0.3) with x = column / 128 and y = row / 128 (row 0 the
// bottom row), each fading with the distance from its centre. The rings move outwards with the
// frame number by frame / 25, frame / 50, frame / 12.5 and frame / 16.67 of a period; the waves
// give the red, green and blue intensities, softened above 0.7 and clamped to 0 .. 255.
void PPM_Test_Pattern(Picture_Buffer& picture, std::int32_t frame);

// Writes `picture` (24 or 32 bits) as a binary PPM file into `file`: the header "P6", the width
// and the height, each a blank and a field of at least four, and " 255 ", then the pixels red,
// green, blue, the top row first. Statuses as BMP_Save_DC; the caller commits.
int PPM_Write_Picture(Replacing_File& file, const Picture_Buffer& picture);

// The file name of a test frame: "smpl", the frame number in at least three digits with leading
// zeros, ".ppm" (smpl007.ppm, smpl1234.ppm).
std::string PPM_Frame_Name(std::int32_t frame);

// Writes `picture` as the PPM file PPM_Frame_Name(frame) in `folder` and commits it; statuses as
// Write_BMP_File.
int PPM_Write_Frame(const std::filesystem::path& folder, const Picture_Buffer& picture, std::int32_t frame);

// The test sequence: frames 1 to 50 of PPM_Test_Pattern, each written with PPM_Write_Frame into
// `folder` after the line "Now writing PPM (P6) file : " and its name on `out`. 0, or the status of
// the first frame that could not be written (no later frame is tried).
int PPM_Test_Sequence(const std::filesystem::path& folder, std::ostream& out);
