// The texts of the body dialogs (rotation axis, automatic grid and layer, model panel) that were
// given in English, or in English and Korean, only: their Chinese and Japanese by the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>

extern const Text_Translation_Table BODIES_TEXTS;

// `english` in `language`: `korean` for Korean, the table's row for Chinese and Japanese.
const char* Bodies_Text(const char* english, const char* korean, std::int32_t language);
