// The condition records' dialog texts that come in English and Korean, in the two Chinese and Japanese:
// one table for the die-type texts of this area, keyed by the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>
#include <string_view>

extern const Text_Translation_Table CONDITION_TEXTS;

// `english` in `language`: `korean` for Korean, the row of CONDITION_TEXTS for the two Chinese and
// Japanese, english for English, an unknown language and a text the table does not hold.
const char* Condition_Text(const char* english, const char* korean, std::int32_t language);

// What the workspace pane shows for a Note text the condition records write into their list rows
// ("with Spring", "Coulomb", "Crank Press", ...), in `language`; null for English, an unknown language
// and any other text, which shows as stored. The row keeps its English text: the workspace file
// carries it as it is.
const char* Condition_Row_Text(std::string_view stored, std::int32_t language);
