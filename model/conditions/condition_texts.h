// The Notes the condition records write into their workspace rows, in the user's language.
#pragma once

#include <cstdint>
#include <string_view>

// What the workspace pane shows for a Note text the condition records write into their list rows
// ("with Spring", "Coulomb", "Crank Press", ...), in `language`; null for English, an unknown language
// and any other text, which shows as stored. The row keeps its English text: the workspace file
// carries it as it is.
const char* Condition_Row_Text(std::string_view stored, std::int32_t language);
