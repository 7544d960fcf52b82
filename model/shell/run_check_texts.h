// The texts of the "Check Simulation Data" dialog and of its check lines in the five languages: the
// English texts (and the Korean ones the dialog has always had) stay where they are used, the other
// languages come from this table, keyed by the English text.
#pragma once

#include "model/shell/text_translations.h"

#include <cstdint>
#include <string>
#include <string_view>

extern const Text_Translation_Table CHK_TEXTS;

// `english` in `language`: `korean` for Korean (english when null), the table's row for the two
// Chinese and Japanese, english otherwise.
std::string_view CHK_Translated(std::string_view english, std::string_view korean, std::int32_t language);

// A line about one stage: in English `head`, the stage number in decimal right after it and `tail`
// ("There is a workpiece in stage12 that does not have material data.");
// in the other languages the whole sentence from the table, the number in its place.
std::string CHK_Stage_Line_Text(std::string_view head, std::int32_t stage, std::string_view tail,
                                std::int32_t language);

// The English sentence forms of the stage lines, "%d" where the stage number goes, with no row of the
// table or no Korean form; one line each, empty when all are whole. For the table's test.
std::string CHK_Stage_Line_Faults();
