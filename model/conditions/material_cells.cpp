/*
 * Resolves a cell, given as table, row and column, to one element of the Material record, and
 * builds the text, commit, tint and key walk of the dialog's tables on that. Slot is the gate for
 * reading and writing: it returns null unless the row and column counts admit the cell, so Text
 * and Commit need no bounds checks of their own. The flow table's layout comes from the record's
 * PlasticityModel at every call, so the same FlowTable element can belong to another cell once the
 * model changes.
 */
#include "model/conditions/material_cells.h"

#include "model/conditions/condition_messages.h"
#include "model/conditions/material_models.h"
#include "model/shell/grid_walk.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <algorithm>

namespace {

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t LIGHT_BLUE = 0xE6E6FF;   // RGB(230, 230, 255)
constexpr std::uint32_t LIGHT_YELLOW = 0xFFFFBE; // RGB(255, 255, 190)
constexpr std::uint32_t LIGHT_PINK = 0xFFE6E6;   // RGB(255, 230, 230)

bool Heat(int table) { return table == MATERIAL_CELLS_CONDUCTIVITY || table == MATERIAL_CELLS_CAPACITY; }

// The value of a heat cell: column 1 the temperature, 2 the value of point row + 1.
template <class M> auto* Heat_Slot(M& m, int table, int row, int column) {
    // Does no bounds check; Slot calls it only after Inside has accepted the cell.
    const bool cond = table == MATERIAL_CELLS_CONDUCTIVITY;
    if (column == 1) return cond ? &m.ConductivityTemp[row] : &m.CapacityTemp[row];
    return cond ? &m.Conductivity[row] : &m.Capacity[row];
}

// An unknown table has 0 columns and so fails here, which lets later code treat every table that
// is not a heat table as the flow table.
bool Inside(const Material& m, int table, int row, int column) {
    return row >= 0 && row < Material_Cells_Rows(m, table) && column >= 1 &&
           column <= Material_Cells_Columns(m, table);
}

// The element a cell shows (const or not with the record), nullptr outside the table.
template <class M> auto* Slot(M& m, int table, int row, int column) {
    // The cast gives this return the same pointer type as the others, const or not with the
    // record, as a deduced return type requires.
    if (!Inside(m, table, row, column)) return static_cast<decltype(&m.FlowTable[0])>(nullptr);
    if (Heat(table)) return Heat_Slot(m, table, row, column);
    // Rows are Row_Width elements apart, not Shown, so elements a row holds beyond its shown
    // columns are stepped over. With a width of 6, row 2, column 3 is element 2 * 6 + 3 - 1 = 14.
    const int stride = Material_Table_Of(m.PlasticityModel).Row_Width;
    return &m.FlowTable[row * stride + column - 1];
}

// Commit compares typed text with this output to detect an unedited cell, so display and
// comparison must both keep using it.
std::string Text_Of(int table, int column, double value) {
    if (!Heat(table)) return Material_Fixed_Text(value, 5);
    return column == 1 ? Material_Box_Text(value, 6) : Material_Fixed_Text(value, 6);
}

// A cell as the typed-number reader takes it: named by its column and row, a temperature above
// absolute zero, a strain, strain rate or heat value not below zero, a strength coefficient above
// zero; exponents and weights any number.
Typed_Field Cell_Field(const Material& m, int table, int row, int column) {
    const std::string at = " (" + std::to_string(row + 1) + ")";
    const Typed_Range temperature{false, -273.15, std::nullopt, true, false};
    if (Heat(table)) {
        if (column == 1) return {Condition_Message("Temperature", Language_Index) + at, temperature};
        return {Condition_Message(table == MATERIAL_CELLS_CONDUCTIVITY ? "Conductivity" : "Heat Capacity",
                                  Language_Index) +
                    at,
                Typed_From(0)};
    }
    const Material_Table_Layout layout = Material_Table_Of(m.PlasticityModel);
    // Commit also asks for the field of cells outside the table, so the column may have no title,
    // and a title may be null.
    const char* title =
        column >= 1 && column <= static_cast<int>(layout.Titles.size()) && layout.Titles[column - 1]
            ? layout.Titles[column - 1]
            : "";
    std::string name(title);
    // For an empty or all-blank title the search gives npos, and npos + 1 wraps to 0, so the whole
    // name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    // The accepted range hangs on the exact title text: renaming a title in the layout drops its
    // column to the any-number case below.
    if (name == "e") return {name + at, Typed_From(0)};
    if (name == "T") return {name + at, temperature};
    if (name == "Cc" || name == "K" || name == "C") return {name + at, Typed_Above(0)};
    return {name + at, Typed_Any()};
}

} // namespace

int Material_Cells_Columns(const Material& m, int table) {
    if (Heat(table)) return 2;
    if (table != MATERIAL_CELLS_FLOW) return 0;
    return Material_Table_Of(m.PlasticityModel).Shown;
}

int Material_Cells_Rows(const Material& m, int table) {
    if (table == MATERIAL_CELLS_CONDUCTIVITY) return std::clamp(m.nConductivity, 0, MATERIAL_POINTS_MAX);
    if (table == MATERIAL_CELLS_CAPACITY) return std::clamp(m.nCapacity, 0, MATERIAL_POINTS_MAX);
    if (table != MATERIAL_CELLS_FLOW) return 0;
    const int stride = Material_Table_Of(m.PlasticityModel).Row_Width;
    // A model without a flow table has width 0, which must leave before the division below.
    if (stride == 0) return 0;
    return std::clamp(m.nRow, 0, std::min(MATERIAL_TABLE_ROWS_MAX, MATERIAL_FLOW_TABLE_SIZE / stride));
}

std::string Material_Cells_Text(const Material& m, int table, int row, int column) {
    const double* slot = Slot(m, table, row, column);
    return slot ? Text_Of(table, column, *slot) : std::string();
}

std::string Material_Cells_Commit(Material& m, int table, int row, int column, std::string_view typed,
                                  std::string* refusal) {
    if (refusal) refusal->clear();
    typed = typed.substr(0, 260);
    double* slot = Slot(m, table, row, column);
    // Keeps the stored digits: 0.1234567 shows as 0.12346 in the flow table, and reading that text
    // back would overwrite the finer value.
    if (slot && typed == Text_Of(table, column, *slot)) return std::string(typed); // not edited
    // Handled before the reader, so an emptied cell stores 0 even in a column that takes only
    // values above 0.
    if (typed.empty()) {
        if (slot) *slot = 0.0;
        return {};
    }
    const Typed_Field field = Cell_Field(m, table, row, column);
    const Typed_Number v = Typed_Number_Read(typed, field, Language_Index);
    if (!v) {
        if (refusal) *refusal = v.Refusal;
        // A refused text leaves the record as it was, and the cell falls back to its stored value.
        return slot ? Text_Of(table, column, *slot) : std::string(typed);
    }
    if (slot) *slot = v.Value;
    return Text_Of(table, column, v.Value);
}

int Material_Cells_Band_Height(const Material& m, int table) {
    if (Heat(table)) return 5;
    if (table != MATERIAL_CELLS_FLOW) return 0;
    switch (m.PlasticityModel) {
    case 7:
    case 8:
        return 5;
    case 6:
    case 13:
    case 16:
        return std::max(m.ME, 1); // a block of fewer than one row makes every row a band
    default:
        return 0;
    }
}

Material_Cell_Colour Material_Cells_Colour(const Material& m, int table, int row, int column) {
    const int h = Material_Cells_Band_Height(m, table);
    // Also keeps a height of 0 out of the division below. Rows and columns past the table's end
    // are not rejected here.
    if (h <= 0 || row < 0 || column < 1) return {};
    // With a height of 5, row 3 is in band 0 (even), so columns 1 and 3 up are tinted; row 7 is in
    // band 1 (odd), where only column 2 is.
    const bool even = (row / h) % 2 == 0;
    if (column == 1) return even ? Material_Cell_Colour{true, LIGHT_BLUE, BLACK} : Material_Cell_Colour{};
    if (column == 2) return even ? Material_Cell_Colour{} : Material_Cell_Colour{true, LIGHT_YELLOW, BLACK};
    return even ? Material_Cell_Colour{true, LIGHT_PINK, BLACK} : Material_Cell_Colour{};
}

void Material_Cells_Next(const Material& m, int table, int key, bool shift, int& row, int& column) {
    const int last_column = Material_Cells_Columns(m, table);
    if (last_column < 1) {
        row = column = -1;
        return;
    }
    // The limits are inclusive, hence the row count less 1; a table with columns but no rows
    // passes -1 as its last row.
    Grid_Next_Cell(key, shift, 1, last_column, Material_Cells_Rows(m, table) - 1, row, column);
}
