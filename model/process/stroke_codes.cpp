/*
 * Translates between rows of the method list, stored stroke codes and the description of each
 * method. Both lookups end in the same constant table, so the page, the commit and a data check
 * can get the same entry. Stored codes go through a second table of alternative forms when no
 * method has the code itself. The returned pointers refer to constants that last for the whole
 * run, so nobody frees them.
 */
#include "model/process/stroke_codes.h"

#include <iterator>

namespace {

constexpr const char* CONTROL = "stroke control";

// The methods in list order; the separator rows have no entry here.
constexpr Stroke_Code METHODS[] = {
    {1, 0, "Time", CONTROL, false, false, STROKE_QUANTITY_TIME, STROKE_QUANTITY_NONE},
    {2, 1, "Distance", CONTROL, true, false, STROKE_QUANTITY_DISTANCE, STROKE_QUANTITY_NONE},
    {11, 3, "Piercing", "piercing", true, false, STROKE_QUANTITY_RATIO, STROKE_QUANTITY_NONE},
    {12, 4, "Trimming", "trimming", true, false, STROKE_QUANTITY_RATIO, STROKE_QUANTITY_NONE},
    {-21, 6, "Radius", CONTROL, false, true, STROKE_QUANTITY_NONE, STROKE_QUANTITY_RADIUS},
    {21, 7, "Radius / Time", CONTROL, false, false, STROKE_QUANTITY_TIME, STROKE_QUANTITY_RADIUS},
    {22, 8, "Radius / Distance", CONTROL, true, false, STROKE_QUANTITY_DISTANCE, STROKE_QUANTITY_RADIUS},
    {-51, 10, "Force", CONTROL, false, true, STROKE_QUANTITY_NONE, STROKE_QUANTITY_FORCE},
    {51, 11, "Force / Time", CONTROL, false, false, STROKE_QUANTITY_TIME, STROKE_QUANTITY_FORCE},
    {52, 12, "Force / Distance", CONTROL, true, false, STROKE_QUANTITY_DISTANCE, STROKE_QUANTITY_FORCE},
    {-31, 14, "Length", CONTROL, false, true, STROKE_QUANTITY_NONE, STROKE_QUANTITY_LENGTH},
    {31, 15, "Length / Time", CONTROL, false, false, STROKE_QUANTITY_TIME, STROKE_QUANTITY_LENGTH},
    {32, 16, "Length / Distance", CONTROL, true, false, STROKE_QUANTITY_DISTANCE, STROKE_QUANTITY_LENGTH},
};

// Kept out of METHODS because it shares row 1 with Distance; a row lookup must keep returning code
// 2 there.
constexpr Stroke_Code MARKED_DISTANCE = {
    STROKE_CODE_MARKED_DISTANCE, 1, "Distance", CONTROL, true, false, STROKE_QUANTITY_DISTANCE,
    STROKE_QUANTITY_NONE};

// Further stored forms of a method: the code as stored and the code of its method.
struct Stored_Alias {
    std::int32_t Stored;
    std::int32_t Method;
};
// Each target on the right must be a Code in METHODS, since the result of that second search is
// returned as it is.
constexpr Stored_Alias ALIASES[] = {
    {-11, 11}, {-111, 11}, {-112, 11}, {-12, 12}, {-121, 12}, {-122, 12}, {-22, -21}, {-52, -51}, {-32, -31},
};

const Stroke_Code* Method_Of_Code(std::int32_t code) {
    for (const Stroke_Code& m : METHODS)
        if (m.Code == code) return &m;
    return nullptr;
}

} // namespace

const Stroke_Code* Stroke_Code_Of_Row(int row, bool two_d) {
    // A 3-D list ends after row 1, so row 3 is Piercing in 2-D and null in 3-D. Separator rows
    // pass this test but match no method, so they give null below.
    if (row < 0 || row >= (two_d ? STROKE_LIST_ROWS : 2)) return nullptr;
    for (const Stroke_Code& m : METHODS)
        if (m.List_Row == row) return &m;
    return nullptr;
}

bool Stroke_Row_Is_Separator(int row, bool two_d) {
    return two_d && (row == 2 || row == 5 || row == 9 || row == 13);
}

const Stroke_Code* Stroke_Code_Of_Stored(std::int32_t code, bool two_d) {
    // The 3-D branch returns before the aliases are tried, so -11 is unknown there while in 2-D it
    // means piercing.
    if (!two_d) {
        if (code == STROKE_CODE_MARKED_DISTANCE) return &MARKED_DISTANCE;
        return code == 1 || code == 2 ? Method_Of_Code(code) : nullptr;
    }
    if (const Stroke_Code* m = Method_Of_Code(code)) return m;
    // The result carries the method's code, not the stored one: -112 leads to 11 and returns the
    // Piercing entry with Code 11.
    for (const Stored_Alias& a : ALIASES)
        if (a.Stored == code) return Method_Of_Code(a.Method);
    return nullptr;
}

const Stroke_Code& Stroke_Code_Marked_Distance() { return MARKED_DISTANCE; }

// Lists the METHODS codes whose Value is a time, so a new time-based method must be added here
// too. Stored aliases are not resolved.
bool Stroke_Code_Time_Based(std::int32_t code) { return code == 1 || code == 21 || code == 31 || code == 51; }
