// The texts of the project tree's dialogs that were given in English only (the die structural and
// spring-back analysis dialogs): their Chinese and Japanese by the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>

extern const Text_Translation_Table TREE_TEXTS;

// `english` in `language`: `korean` for Korean, the table's row for Chinese and Japanese.
const char* Tree_Text(const char* english, const char* korean, std::int32_t language);
