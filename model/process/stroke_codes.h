// The stroke-control methods of a forming condition: which code each entry of the method list
// stores, what Zaveduv.Stroke_Value and Zaveduv.Stroke_Limit hold under each code, and whether the
// two stroke-control nodes P1 and P2 are needed. The forming dialog's page and commit and the data
// check before a run read the codes through this one table.
//
// A code reads as a tens digit naming the criterion (1 piercing or trimming, 2 radius, 3 length,
// 5 force) and a units digit naming the companion (1 time, 2 distance); a negative code is the
// criterion alone. Codes 1 and 2 stop at a time or a distance, and 60 (3-D only) is a distance
// marked as piercing or trimming.
#pragma once

#include <cstdint>

// What one of the two stroke values holds.
enum Stroke_Quantity : int {
    STROKE_QUANTITY_NONE = 0, // not used by the method
    STROKE_QUANTITY_TIME,     // seconds
    STROKE_QUANTITY_DISTANCE, // mm along Y
    STROKE_QUANTITY_RATIO,    // part of the stroke (piercing, trimming)
    STROKE_QUANTITY_RADIUS,
    STROKE_QUANTITY_FORCE, // in the project's force unit (kgf or N)
    STROKE_QUANTITY_LENGTH,
};

struct Stroke_Code {
    std::int32_t Code = 0;    // what the commit stores
    int List_Row = -1;        // entry of the method list (the 17 of a 2-D project; 3-D: rows 0, 1)
    const char* Entry = "";   // English text of the entry
    const char* Purpose = ""; // "stroke control", "piercing" or "trimming" (the messages' wording)
    bool Nodes = false;       // P1 and P2 must be picked
    bool Alone = false;       // criterion alone: the value and the nodes are cleared
    Stroke_Quantity Value = STROKE_QUANTITY_NONE; // meaning of Stroke_Value
    Stroke_Quantity Limit = STROKE_QUANTITY_NONE; // meaning of Stroke_Limit
};

// Rows of the 2-D method list; rows 2, 5, 9 and 13 are separator lines.
constexpr int STROKE_LIST_ROWS = 17;

// The method of a row of the method list: a 3-D list holds rows 0 and 1 only. Null for a separator,
// a row outside the list or a negative row (no selection).
const Stroke_Code* Stroke_Code_Of_Row(int row, bool two_d);

// True for the separator rows 2, 5, 9 and 13 of a 2-D list.
bool Stroke_Row_Is_Separator(int row, bool two_d);

// The method that a stored code stands for: the accepted stored forms (-11, -111 and -112 for
// piercing, -22 for radius alone, ...) map to the row's method; 60 is a 3-D code only, every code
// but 1, 2 and 60 a 2-D code. Null for a code the project's dimension does not know.
const Stroke_Code* Stroke_Code_Of_Stored(std::int32_t code, bool two_d);

// The code of a 3-D distance marked as piercing or trimming, and its method.
constexpr std::int32_t STROKE_CODE_MARKED_DISTANCE = 60;
const Stroke_Code& Stroke_Code_Marked_Distance();

// True for the codes whose stroke runs by time (their output tables are in seconds).
bool Stroke_Code_Time_Based(std::int32_t code);
