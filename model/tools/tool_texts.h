// The messages of the model tools (transform pages, positioner, stroke nodes) in the user's language:
// the callers keep the English and the Korean text, this table the two Chinese and the Japanese.
#pragma once

#include "model/shell/text_translations.h"

extern const Text_Translation_Table TOOL_TEXTS;

// `english` in the interface language (Language_Index): `korean` for Korean, the row of TOOL_TEXTS
// for the two Chinese and Japanese, English for every other language and for a text without a row.
const char* Tool_Text(const char* english, const char* korean);
