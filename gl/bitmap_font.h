// Bitmap fonts as display lists. A font record holds, per character height in pixels (its size
// index, counted from 1), whether that size is built and the first of its 256 character lists: one
// per Latin-1 code point, each a glBitmap of the character from the installed glyph source
// (platform/glyph_source.h) that moves the raster position by the character's advance. The screen's
// fonts are built once in the context every window shares; a picture context builds and deletes its
// own.
//
// Texts are UTF-8. Code points above 255 (a caption or a name in Chinese, Japanese or Korean) get a
// list of their own, made on first use for the size that draws them and kept with that size until
// the font is deleted. A byte that does not start a valid UTF-8 sequence is taken as a Latin-1
// character.
#pragma once

#include "base/font_record.h"
#include "gl/frame_list.h"

#include <cstdint>
#include <string_view>

// Character lists of one built size.
constexpr int FONT_LISTS = 256;

// Builds the fonts of a drawing target of width x height pixels into the current context (the
// screen's full-screen client size, or a picture's size). The scale is width / 1152 when the target
// is narrower than high, else height / 896, at least 1; it goes into font.Scale. The record gets
// ceil(20 x scale) + 1 size slots, and the sizes floor(h x scale) and ceil(h x scale) of each base
// height h of 10, 11, 12, 13, 16 and 20 are built (with scale 1 the sizes 10, 11, 12, 13, 16, 20).
// A size whose lists cannot be made keeps its flag with a base of 0 and draws nothing.
void GL_Build_Font(Font& font, std::int32_t width, std::int32_t height);
// The same at a scale the caller gives (at least 1).
void GL_Build_Font_Scaled(Font& font, float scale);

// Deletes the lists of every built size of the font (from First on) and the lists of the characters
// made on first use, in the current context; then frees the record's size slots.
void GL_Delete_Font(Font& font);

// The first of the 256 character lists of `height` pixels in `font` (size slot `height`), building
// them when that size is not built or its lists no longer exist. 0 when the height is below
// font.First or above 256, or no lists can be made. Needs a current context.
std::uint32_t Bitmap_Font_Lists(Font& font, int height);

// Draws UTF-8 text at the current raster position with the `height` pixel size of `font`; the list
// base in effect before is kept. Nothing when the size cannot be had.
void Bitmap_Font_Draw(Font& font, int height, std::string_view text);

// The width in pixels of UTF-8 text at `height` pixels, its characters' advances from the installed
// glyph source (how far the raster position moves when the text is drawn); 0 without a source.
double Bitmap_Font_Text_Width(int height, std::string_view text);
// The width to lay a text out by: Bitmap_Font_Text_Width, or without a glyph source about 0.7 of
// the height for each byte.
double Bitmap_Font_Layout_Width(int height, std::string_view text);

// Halo text into a frame list, through the list's selected font: the first n bytes of text eight
// times in the halo colour (colours 4 to 6) at (x - dx, y - dy), (x + dx, y - dy), (x + dx, y + dy),
// (x - dx, y + dy), (x, y - dy), (x + dx, y), (x, y + dy), (x - dx, y), then once at (x, y) in the
// text colour (colours 1 to 3). The three forms differ in the type of the position and offsets.
void GL_Text_Halo_2D(int n, const char* text, const std::int32_t position[2], std::int32_t dx,
                     std::int32_t dy, const std::uint8_t colours[6], Frame_List& list);
void GL_Text_Halo_2D_Float(int n, const char* text, const float position[2], float dx, float dy,
                           const std::uint8_t colours[6], Frame_List& list);
void GL_Text_Halo_2D_Real(int n, const char* text, const double position[2], double dx, double dy,
                          const std::uint8_t colours[6], Frame_List& list);

// Plain text: the first n bytes of text at the position in the list's current colour.
void GL_Text_2D_Real(int n, const char* text, const double position[2], Frame_List& list);
