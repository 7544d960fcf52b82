// The texts of the post view's dialogs and messages in Chinese and Japanese: one table keyed by the
// English text, for the dialogs whose own tables give English and Korean only.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>
#include <string>

extern const Text_Translation_Table POST_VIEW_TEXTS;

// `english` in `language`: `korean` in Korean (english when null), the table's row in Chinese and
// Japanese, english otherwise.
std::string Post_View_Text(const char* english, const char* korean, std::int32_t language);

// A five-column text (English, simplified Chinese, traditional Chinese, Japanese, Korean) in
// `language`; a Chinese or Japanese column left empty comes from the table.
std::string Post_View_Text(const char* const (&texts)[5], std::int32_t language);
