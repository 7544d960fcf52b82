// The texts of the workspace's windows that were given in English only: their other languages by
// the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>

extern const Text_Translation_Table WORKSPACE_TEXTS;

// `english` in `language`: `korean` for Korean, the table's row for Chinese and Japanese.
const char* Workspace_Text(const char* english, const char* korean, std::int32_t language);
