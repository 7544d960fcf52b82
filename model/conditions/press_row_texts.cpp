/*
 * Composes the list texts of a press from its motion type and table, and writes them into a
 * workspace list row. Press_Row_Of only reads the record it is given, while WSP_Press_Row_Text
 * takes WSP_Press_Work, which must hold the row's press before the call. The texts composed last
 * stay in Last_Texts between calls.
 */
#include "model/conditions/press_row_texts.h"

#include "model/conditions/condition_item_labels.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PRESS_ROW_VALUES = 5; // values of a table or periodic motion row

// The texts the row step stored last, kept for a motion type that composes none.
Press_Row_Texts Last_Texts;

} // namespace

std::optional<Press_Row_Texts> Press_Row_Of(const Press& press) {
    // Held to the array's capacity, so that an oversized nRow cannot lead the loop past
    // PressTable.
    const int rows = std::clamp(press.nRow, 0, PRESS_TABLE_SIZE / PRESS_ROW_VALUES);
    // Row and k both count from 1: value(2, 3) is element 5 * 1 + 2 = 7.
    auto value = [&](int row, int k) { return press.PressTable[PRESS_ROW_VALUES * (row - 1) + (k - 1)]; };

    Press_Row_Texts texts;
    texts.Type = "Press";
    switch (press.PressModel) {
    case 1:
    case 2:
    case -2: {
        const bool periodic = press.PressModel == -2;
        bool turns = false;
        // One turning row is enough, in either direction; exactly 0.001 does not count as turning.
        for (int r = 1; r <= rows; ++r) turns = turns || std::fabs(value(r, 2)) > 0.001;
        // Turning outranks periodic: a turning periodic motion gets 61, and only its note still
        // tells it from a tabular one.
        texts.Kind = turns ? 61 : (periodic ? 62 : 60);
        texts.Note = periodic ? "Periodic Motion" : "Tabular Motion";
        texts.Name = "v=";
        if (rows == 0)
            texts.Name += PRJ_Item_Value_Text(0.0);
        else if (rows == 1)
            texts.Name += "(" + PRJ_Item_Value_Text(value(1, 3)) + ", " + PRJ_Item_Value_Text(value(1, 4)) +
                          ", " + PRJ_Item_Value_Text(value(1, 5)) + ")";
        else
            texts.Name += "multiple";
        // A motion without rows never turns.
        if (turns)
            texts.Name += ", w=" + (rows == 1 ? PRJ_Item_Value_Text(value(1, 2)) : std::string("multiple"));
        break;
    }
    case 3:
        texts = {"Hammer", 63, "Hammer Die", "Press"};
        break;
    case 4:
        texts = {"Crank", 64, "Crank Press", "Press"};
        break;
    case 102:
        texts = {"Slave", 65, "Slave", "Press"};
        break;
    default:
        return std::nullopt;
    }
    // Replaces the name alone; kind and note still follow the motion.
    if (press.FromLibrary == 1) texts.Name = std::string(press.Name.View());
    return texts;
}

void WSP_Press_Row_Text(std::int32_t row) {
    WSP_List_Record& list = WSP.WSP_List;
    // The list's arrays count from 1, and each of the four written below must reach n.
    const std::int32_t n = row + 1;
    if (row < 0 || n > std::min({list.nList, list.Name.Count(), list.Kind.Count(), list.Note.Count(),
                                 list.Type.Count()}))
        return;
    const Press& press = WSP_Press_Work;
    const std::optional<Press_Row_Texts> texts = Press_Row_Of(press);
    if (texts) {
        Last_Texts = *texts;
        list.Kind(n) = texts->Kind;
    }
    // Taken from the record, not from Last_Texts, whose name may belong to an earlier press when
    // this motion type composed nothing.
    if (press.FromLibrary == 1)
        list.Name(n) = press.Name; // the whole 80-character name as the user gave it
    else
        list.Name(n).Set(Last_Texts.Name);
    list.Note(n).Set(Last_Texts.Note);
    list.Type(n).Set(Last_Texts.Type);
}
