// The texts of the process records' pages and popups (field names, messages, captions) in the two
// Chinese and Japanese: the process area's table, keyed by the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

extern const Text_Translation_Table PROCESS_TEXTS;

// `english` in `language`: `korean` for Korean, the row of PROCESS_TEXTS for the two Chinese and
// Japanese, English otherwise.
const char* Process_Text(const char* english, const char* korean, std::int32_t language);
