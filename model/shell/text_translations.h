// Texts the program was given in English (and Korean) only, in the three other languages: each area
// keeps a table of rows keyed by the English text, and its text routine looks the text up there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

struct Text_Translation {
    const char* English;
    const char* Chinese_Simplified;
    const char* Chinese_Traditional;
    const char* Japanese;
};

struct Text_Translation_Table {
    const Text_Translation* Rows;
    std::size_t Count;
};

template <std::size_t N>
constexpr Text_Translation_Table Translation_Table(const Text_Translation (&rows)[N]) {
    return {rows, N};
}

// `english` in `language` (Language_Index values): `korean` for Korean (english when it is null), the
// first row of `tables` with that English text for the two Chinese and Japanese, and english for
// English, for an unknown language and for a text no table holds.
const char* Translated_Text(std::initializer_list<Text_Translation_Table> tables, const char* english,
                            const char* korean, std::int32_t language);

// For the windows that are English in every language but Korean: `korean` for Korean (english when it
// is null), english for every other language.
const char* English_Or_Korean(const char* english, const char* korean, std::int32_t language);

// The English texts that appear in more than one row of `tables` with another translation, and the
// rows with an empty or missing translation, one line each; empty when every row is whole.
// For the tests of each area's table.
std::string Translation_Table_Faults(std::initializer_list<Text_Translation_Table> tables);
