// The choices of the export configuration dialog that are plain rules: the picture sizes offered,
// the reading of the step-ID and multiple fields, and the marking of the result steps to export
// (File_Names.Step_Flag, one element per step of the result's step directory, 1 = export).
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int EXPORT_IMAGE_SIZE_COUNT = 13; // entries 0 to 12
constexpr int EXPORT_IMAGE_SIZE_CURRENT = 0;
constexpr int EXPORT_IMAGE_SIZE_USER = 12;

// The text of an entry of the picture-size list in a language (Language_Index values; UTF-8, "×"
// between the numbers, padded as shown): "Current View", "  640 ×   480 pixels" .. "4096 × 3072
// pixels", "User defined..."; empty outside 0 to 12.
std::string Export_Image_Size_Text(int index, std::int32_t language);
// Width and height of entries 1 to 11; false for 0 ("Current View"), 12 ("User defined...") and
// anything else.
bool Export_Image_Size(int index, std::int32_t& width, std::int32_t& height);
// The width a picture of `width` pixels is drawn and written at: rounded up to a multiple of 4, so
// that the rows of a 24-bit picture need no padding. In 64 bits, so a huge width cannot wrap; a width
// below 1 stays as it is.
std::int64_t Export_Picture_Written_Width(std::int64_t width);

// Marks the steps a step-ID text names among steps 1 to n: numbers ("3"), ranges ("5-12"), open
// ranges ("-3" from the first step, "8-" to the last), separated by blanks, tabs, commas or
// semicolons. Ends outside 1 to n are clipped, a range whose lower end exceeds its upper end and a
// lone dash mark nothing, a number outside 1 to n is ignored. Marks are added to `flags` (1-based, n
// elements). False, with nothing marked, when a token is not made of whole numbers ("1.5", "3x").
bool Export_Mark_Step_IDs(std::string_view text, std::int32_t n, Array_I4& flags);

// The first token of a field as the step-ID text reads it: true with its whole number, false when
// the text holds no token or the token is no whole number.
bool Export_First_Number(std::string_view text, std::int32_t& number);

// Marks every m-th step (|m|; m must not be 0) among steps 1 to n, always the first and the last, and
// the last step of each stage with the first of the next: `stage` holds each step's packed stage word
// (low half, signed, the stage; 0 belongs to none).
void Export_Mark_Multiple(std::int32_t n, std::int32_t m, const Array_I4& stage, Array_I4& flags);

// Number of marked elements.
std::int32_t Export_Marked_Count(const Array_I4& flags);
