// The flow-stress models a material can carry, in the order the Plastic page lists them, and the
// constants area of that page for a material's model, described without widgets: which controls
// show, their texts in the user-interface language, the items of the unit and count lists, the
// values in the boxes and the columns and rows of the flow-stress table. The page draws what the
// description says; tests read it directly.
//
// Constants and table of a model (FormConstants C1..C6 are elements 0..5, FlowTable element k of
// the 1-based numbering is FlowTable[k - 1]):
//   1, -1       Y0 (stress), a, b; -1 adds the damage factors d1, d2, d3 in C4..C6
//   2, -2       a (stress), b, minimum strain rate; damage factors as for -1
//   3, -3       a (stress), b, minimum strain; damage factors as for -1
//   4, -4, 101  offset a (stress), yield constant b (stress), exponent c; C4..C6 damage factors,
//               or alpha, beta, gamma of the porous model 101
//   5           C1 minimum strain, C2 largest grid strain, C3 800, C4 1250, C5 alpha (scaled as a
//               stress), C6 R; c1..c9 in elements 1..9, the grid temperatures in 11..16, the grid
//               strains in 31..36
//   6           rows of 6: e, T, Cc (stress), Cn, Cm, Wt; nRow = ME * MT, FormOption the degree LP
//   7           rows of 4: T, Cc (stress), Cn, Cm; ME 1, nRow = MT
//   8           C2 largest table strain, C5 n, C6 Y0 (stress); rows of 3: e, K (stress), a copy of n
//   9           C1 1.0 or 9.80665 by unit, C2 carbon content, C3 C4 strain range, C5 C6 temperature
//               range; grid temperatures in 11..16, grid strains in 31..36
//   10          C4 yield strength, C5 tensile strength (stresses), C6 minimum strain; C1..C3 derived
//   13, 16      rows of 4: first column (strain rate for 13, strain for 16), T, K or C (stress), n or
//               m; nRow = ME * MT
#pragma once

#include "model/records/library_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One entry of the model list.
struct Material_Model_Entry {
    std::int8_t Code;    // PlasticityModel (Model_Code)
    const char* English; // the list's item; the spacing is part of the text
    const char* Korean;
    int Picture; // the formula picture shown, 1 to 16; 101 shows the picture of 4
};

constexpr int MATERIAL_MODEL_COUNT = 17;
extern const Material_Model_Entry MATERIAL_MODELS[MATERIAL_MODEL_COUNT];

// The list index of a code, -1 when the list does not offer it (0, 11, 12, 14, 15, ...).
int Material_Model_Index(int code);
// The list's item at `index` in a language (Language_Index): Korean in Korean, English in every other
// language; empty for an index outside the list.
std::string Material_Model_Item(int index, int language);

// The flow-stress table of a model: values per stored row, value columns shown and their titles.
// Row width 0 for a model without a table.
struct Material_Table_Layout {
    int Row_Width = 0;
    int Shown = 0;
    std::array<const char*, 6> Titles{};
};
Material_Table_Layout Material_Table_Of(int code);

// The most rows a flow-stress table holds, whatever its width (ME * MT of the block models): what the
// library file may carry, so the count lists offer every count a file gives.
constexpr int MATERIAL_TABLE_ROWS_MAX = MATERIAL_FLOW_ROWS_MAX;

// The controls of the constants area that the description shows and hides (the group box frames
// them and always shows).
enum Material_Constants_Control : int {
    MATERIAL_ROW_LABEL = 0,       // + 0..4: labels of the value rows 1 to 5
    MATERIAL_VALUE_BOX = 5,       // + 0..4: value boxes of rows 1 to 5
    MATERIAL_UNIT_BOX = 10,       // + 0..4: unit lists of rows 1 to 5 (one item, display only)
    MATERIAL_COUNT_LABEL = 15,    // + 0..2: labels of the count lists
    MATERIAL_COUNT_BOX = 18,      // + 0..2: count lists ME, MT, LP (MP for model 8)
    MATERIAL_NUMBERED_LABEL = 21, // + 0..8: labels of the numbered rows #1 to #9
    MATERIAL_NUMBERED_BOX = 30,   // + 0..8: value boxes of the numbered rows
    MATERIAL_FLOW_TABLE = 39,
    MATERIAL_ADVANCED = 40,       // "&Advanced": the limits dialog
    MATERIAL_REMOVING_CHECK = 41, // "Removing Elements": never shown, carries FormSwitch
    MATERIAL_CONTROL_COUNT = 42,
};

// A value box as shown: its text and the value it was written from.
struct Material_Value_Box {
    bool Filled = false;
    std::string Text;
    double Value = 0;
};

// A count list: the items "1" .. Items, with item Selected (from 0) chosen.
struct Material_Count_Box {
    int Items = 0;
    int Selected = -1;
};

struct Material_Constants_View {
    int Code = 0;            // the model shown
    bool Known = false;      // a model of the list; otherwise the whole area is hidden
    std::string Group_Title; // empty: the title stays as it was
    std::array<bool, MATERIAL_CONTROL_COUNT> Visible{};
    // The texts of the labels and of "&Advanced" that the model sets; empty ones stay as they were.
    std::array<std::string, MATERIAL_CONTROL_COUNT> Text;
    std::array<std::string, 5> Unit_Item; // the one item of each unit list; empty: the list is empty
    std::array<Material_Count_Box, 3> Count;
    std::array<Material_Value_Box, 5> Value;
    std::array<Material_Value_Box, 9> Numbered;
    std::optional<bool> Removing_Checked; // set for the models that carry the switch
    // The flow-stress table of models 6, 7, 8, 13 and 16: titles of the value columns, the number of
    // equal shares the list's width (less a vertical scroll bar) is cut into, and the rows' texts.
    std::vector<std::string> Columns;
    int Column_Shares = 0;
    std::vector<std::vector<std::string>> Rows;
};

// The constants area for the working record's model (PlasticityModel already set to the chosen
// one). Brings the counts of the tabulated models into their lists' ranges and writes them back:
// ME and MT 1 to 100 (ME 1 for model 7) with ME * MT at most 100 (a larger product keeps ME and
// takes the most temperature blocks that fit), FormOption (LP) 1 to 3, nRow ME * MT, MT for model 7
// and 1 to 100 for model 8. The lists reach as far as the library file does, so the counts of a
// record read from a file stay as they are and every row it holds is listed. Nothing else of the
// record changes.
// Texts are in `language` (Language_Index): Korean in Korean, English in every other language.
Material_Constants_View Material_Constants_Show(Material& work, int language);

// The widths of the flow-stress table's value columns in a list `client_width` wide with a vertical
// scroll bar `scroll_width` wide: equal shares, the last one taking the rest less 2 (model 8: two
// thirds of the width, in two equal columns).
std::vector<int> Material_Table_Column_Widths(const Material_Constants_View& view, int client_width,
                                              int scroll_width);

// Texts of the value boxes: fixed point with `decimals` decimals, trailing zeros and a bare point
// removed (2.0 -> "2"), a decimal point whatever the locale. Texts of the table cells keep their
// zeros (2.0 -> "2.00000").
std::string Material_Box_Text(double value, int decimals);
std::string Material_Fixed_Text(double value, int decimals);
