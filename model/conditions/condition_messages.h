// The boxes the condition dialogs show when they refuse a value or ask about one, in the five
// languages: one table keyed by the English text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// `english` in `language` (Language_Index): the row of the table with that English text; english for
// English, an unknown language and a text the table does not hold.
std::string Condition_Message(std::string_view english, std::int32_t language);

// The rows with an empty text in a language, one line each; empty when the table is whole.
std::string Condition_Message_Faults();
