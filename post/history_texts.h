// The texts of the history curve readers in the five user-interface languages: what a refused
// history block of a result file is wrong with. They are shown inside the malformed-file box of the
// result file; "%k" places are filled by the caller. The field of a history value (its point and
// column) is also the one the history tables and graphs name in a refusal.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum PST_History_Text_Id : int {
    PST_HISTORY_TEXT_BLOCK_PAST, // %1 the words of the block, %2 its first record
    PST_HISTORY_TEXT_ROWS,       // %1 the record of the count, %2 the count, %3 the most the block holds
    PST_HISTORY_TEXT_DIES,       // %1 the die bodies of the result, %2 the die places of a row
    PST_HISTORY_TEXT_DIE_BLOCK,  // %1 the step, %2 reals and %3 integers of each die's block
    PST_HISTORY_TEXT_POINT,      // a value's field: %1 the history point, %2 its column ("point 2 (UDIE2)")
    PST_HISTORY_TEXT_COUNT_TEXTS
};

std::string PST_History_Text(PST_History_Text_Id id, std::initializer_list<std::string_view> arguments = {});
