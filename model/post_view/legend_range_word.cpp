/*
 * Looks up the range mode of the code and turns it into a word; a code outside the table gets mode
 * -1 instead of being used as an index.
 */
#include "model/post_view/legend_range_word.h"

#include "model/records/post_record.h"

#include <cstdint>

const char* PST_Legend_Range_Word(int code) {
    const std::int32_t mode = code >= 1 && code <= PST_VARIABLE_CODE_MAX ? PST.Contour_Mode[code] : -1;
    if (code == 106 || code == 107 || code == 109 || code == 110 || code == 111)
        return mode == PST_CONTOUR_USER ? "USER" : "LOCAL";
    if (mode == PST_CONTOUR_LOCAL) return "LOCAL";
    if (mode == PST_CONTOUR_GLOBAL) return "GLOBAL";
    if (mode == PST_CONTOUR_USER) return "USER";
    return nullptr;
}
