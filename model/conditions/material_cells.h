// The cells of the material dialog's tables as the in-place editor works on them, without widgets:
// the flow-stress table of the Plastic page and the conductivity and heat-capacity tables of the Heat
// page. A committed text is read as a number, stored at once in the working record and shown in the
// table's fixed format; rows are tinted in bands; Tab, Shift+Tab, Up and Down walk the cells.
//
// Rows count from 0, data columns from 1 (the list's column 0 carries no data).
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <string>
#include <string_view>

enum Material_Cell_Table : int {
    MATERIAL_CELLS_FLOW = 1,         // FlowTable, by the record's model
    MATERIAL_CELLS_CONDUCTIVITY = 2, // ConductivityTemp, Conductivity
    MATERIAL_CELLS_CAPACITY = 3,     // CapacityTemp, Capacity
};

// The data columns 1 .. W that hold values, and the rows 0 .. L shown (L + 1 returned). The flow
// table has columns for models 6 (6), 7, 13, 16 (4) and 8 (2) only, and at most 100 rows; a heat
// table has 2 columns and at most 15 rows. Counts beyond the arrays show only what the arrays hold.
int Material_Cells_Columns(const Material& work, int table);
int Material_Cells_Rows(const Material& work, int table);

// The text of a cell: five decimals in the flow table; six in a heat table, its temperature column
// without trailing zeros ("25.5", "100", "0"). Empty outside the table.
std::string Material_Cells_Text(const Material& work, int table, int row, int column);

// Commits the text typed into a cell and returns the text the cell shows afterwards. A number is
// stored when the column takes it (a temperature above -273.15, a strain, a strain rate, a
// conductivity or a heat capacity 0 or more, a strength coefficient Cc, K or C above 0, the other
// columns any number); an emptied cell stores 0 and shows empty. Any other text stores nothing: the
// cell shows the stored value and `refusal` gets the message naming the column and the row. A text
// still reading as the cell showed its value keeps that value exactly, so walking through the cells
// changes nothing. Outside the table (a model without one, a column or row beyond it) nothing is
// stored and the text read is shown.
std::string Material_Cells_Commit(Material& work, int table, int row, int column, std::string_view typed,
                                  std::string* refusal = nullptr);

// Colour of a cell: rows come in bands of H (5; ME for models 6, 13 and 16; the flow table of other
// models has none); in even bands column 1 is light blue and columns 3 and up light pink, in odd
// bands column 2 is light yellow, all with black text. Other cells keep the table's colours.
struct Material_Cell_Colour {
    bool Tinted = false;
    std::uint32_t Background = 0; // 0xRRGGBB
    std::uint32_t Foreground = 0;
};
int Material_Cells_Band_Height(const Material& work, int table);
Material_Cell_Colour Material_Cells_Colour(const Material& work, int table, int row, int column);

// The cell that Tab (AUTOEDIT_KEY_TAB), Up or Down (model/dxf/autoedit.h) reaches from (row, column),
// Shift reversing the direction: along the row and on to the next row, or along the column and on to
// the next column, wrapping around the table. Row and column -1 when the table has no cell.
void Material_Cells_Next(const Material& work, int table, int key, bool shift, int& row, int& column);
