// The texts of the workspace's windows that were given in English only: their other languages by
// the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>
#include <string_view>

extern const Text_Translation_Table WORKSPACE_TEXTS;

// `english` in `language`: `korean` for Korean, the table's row for Chinese and Japanese.
const char* Workspace_Text(const char* english, const char* korean, std::int32_t language);

// What the workspace pane shows for a Note or Type text the program itself stores in a list row
// ("Model", "STL File", ...), in `language`; null for any other text, which shows as stored. The
// row keeps its stored text: the workspace file carries it as it is.
const char* Workspace_Row_Text(std::string_view stored, std::int32_t language);
