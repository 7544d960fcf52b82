// The user-interface language: which of the five languages every text of the program is shown in.
// It lives with the base library so that the texts of any layer (a file's failure box among them)
// follow it.
#pragma once

#include <cstdint>
#include <string_view>

// User-interface languages; the value is also the position of the language in the frame's Language
// menu (position 1 is a separator and names no language).
constexpr std::int32_t LANGUAGE_ENGLISH = 0;
constexpr std::int32_t LANGUAGE_CHINESE_SIMPLIFIED = 2;
constexpr std::int32_t LANGUAGE_CHINESE_TRADITIONAL = 3;
constexpr std::int32_t LANGUAGE_JAPANESE = 4;
constexpr std::int32_t LANGUAGE_KOREAN = 5;

// The current user-interface language; 0 at program load.
extern std::int32_t Language_Index;

// True for the five languages the program has texts in (0, 2, 3, 4, 5).
bool Language_Index_Known(std::int32_t index);

// The column of a language in the text tables: 0 English, 1 Chinese (Simplified), 2 Chinese
// (Traditional), 3 Japanese, 4 Korean; any unknown language gives English.
int Language_Column(std::int32_t language);

// The text of a row of a five-language table (English, Chinese (Simplified), Chinese (Traditional),
// Japanese, Korean; nullptr where a language has no version of its own) in a language (Language_Index
// values): the English text where the language has none or is unknown.
std::string_view Language_Text(const char* const (&texts)[5], std::int32_t language);
