// The texts of the project tree's dialogs and boxes that were given in English only (the die
// structural and spring-back analysis dialogs, the model windows' captions, the items' notes): their
// Chinese and Japanese by the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>

extern const Text_Translation_Table TREE_TEXTS;

// `english` in `language`: `korean` for Korean, the table's row for Chinese and Japanese.
const char* Tree_Text(const char* english, const char* korean, std::int32_t language);
