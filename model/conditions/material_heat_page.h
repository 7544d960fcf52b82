// The Heat page of the material property dialog without its widgets: its texts and the rows added to
// and deleted from the conductivity and heat-capacity tables of the working record. The cells are
// stored as they are typed (model/conditions/material_cells.h), so the page has nothing to read back. Rows
// keep the order in which they were entered; nothing sorts or checks the temperatures.
#pragma once

#include "model/records/library_records.h"

#include <string>

// The page's texts in a language (Language_Index; an unknown one English).
enum Material_Heat_Text_Id : int {
    MATERIAL_HEAT_CONDUCTIVITY_GROUP,
    MATERIAL_HEAT_CAPACITY_GROUP,
    MATERIAL_HEAT_ADD,
    MATERIAL_HEAT_DELETE,
    MATERIAL_HEAT_TEMPERATURE_COLUMN,
    MATERIAL_HEAT_CONDUCTIVITY_COLUMN,
    MATERIAL_HEAT_CAPACITY_COLUMN,
};
std::string Material_Heat_Text(int id, int language);

// Appends a point of temperature 0 and value 0 to `table` (MATERIAL_CELLS_CONDUCTIVITY or
// MATERIAL_CELLS_CAPACITY of model/conditions/material_cells.h). A table holding 15 points refuses with
// "Maximum # of Items should be <= 15...!" (task-modal error box through MsgBox) and stays as it was:
// false then.
bool Material_Heat_Row_Add(Material& work, int table);

// Deletes point s + 1 (row s from 0): the later points move up one place and the count drops by one;
// the slot freed at the end keeps its values. Returns the row to select afterwards, min(s, n - 1),
// -1 when no row is left; -2 when s names no row (nothing changes then).
int Material_Heat_Row_Delete(Material& work, int table, int s);
