// The captions of the progress strip in the five user-interface languages. The routines that report
// progress name it in English; the strip shows the caption in the interface language, from this one
// table keyed by the English caption. A caption it does not hold shows as it was given.
#pragma once

#include <cstdint>
#include <string>

// `caption` in `language` (Language_Index values).
std::string Progress_Caption_Text(const std::string& caption, std::int32_t language);
