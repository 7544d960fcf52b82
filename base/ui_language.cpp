/*
 * Turns language values into columns of the five-entry text tables and picks texts from them. The
 * lookups take the language as an argument and do not read Language_Index themselves.
 */
#include "base/ui_language.h"

std::int32_t Language_Index = LANGUAGE_ENGLISH;

bool Language_Index_Known(std::int32_t index) {
    return index == LANGUAGE_ENGLISH || index == LANGUAGE_CHINESE_SIMPLIFIED ||
           index == LANGUAGE_CHINESE_TRADITIONAL || index == LANGUAGE_JAPANESE || index == LANGUAGE_KOREAN;
}

int Language_Column(std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return 1;
    case LANGUAGE_CHINESE_TRADITIONAL:
        return 2;
    case LANGUAGE_JAPANESE:
        return 3;
    case LANGUAGE_KOREAN:
        return 4;
    default:
        return 0;
    }
}

std::string_view Language_Text(const char* const (&texts)[5], std::int32_t language) {
    const char* text = texts[Language_Column(language)];
    // Column 0 must be non-null, since a string_view cannot be built from a null pointer.
    return text ? text : texts[0];
}
