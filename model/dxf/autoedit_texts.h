// Texts, enabling rules and corner-table layout of the two contour-editing (AutoEdit) dialogs: the
// plain dialog, which edits the corner list of the work profile, and the heat-transfer dialog, which
// only sets a three-dimensional die's number of heat-transfer elements. The texts come from one table
// in the five user-interface languages (a language without its own version shows the English text);
// the rules and the layout are plain functions that the dialog and the tests call.
#pragma once

#include "mesh/model_record.h"
#include "model/dxf/autoedit_state.h"
#include "model/shell/typed_number.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum AutoEdit_Text_Id : int {
    AUTOEDIT_TEXT_CAPTION,
    AUTOEDIT_TEXT_GROUP_PLAIN,
    AUTOEDIT_TEXT_GROUP_HEAT,
    AUTOEDIT_TEXT_HEAT_LABEL,
    AUTOEDIT_TEXT_OK,
    AUTOEDIT_TEXT_CANCEL,
    AUTOEDIT_TEXT_INSERT,
    AUTOEDIT_TEXT_ADD,
    AUTOEDIT_TEXT_DELETE,
    AUTOEDIT_TEXT_DEFAULT,
    AUTOEDIT_TEXT_RADIUS_NEGATIVE,
    AUTOEDIT_TEXT_RADIUS_TOO_LARGE,    // the edited corner's own radius
    AUTOEDIT_TEXT_RADIUS_TOO_LARGE_AT, // followed by the corner number
    AUTOEDIT_TEXT_MAXIMUM_RADIUS,      // followed by the largest radius that fits
    AUTOEDIT_TEXT_ENTER_HEAT_ELEMENTS,
    AUTOEDIT_TEXT_NOT_A_NUMBER,
    AUTOEDIT_TEXT_TOO_FEW_CORNERS,
    AUTOEDIT_TEXT_COUNT
};

// The text in a language (Language_Index values); an unknown language gives English.
std::string_view AutoEdit_Text(AutoEdit_Text_Id id, std::int32_t language);
// The text in the current language.
std::string_view AutoEdit_Text(AutoEdit_Text_Id id);

// The text of a cell or of the heat-transfer edit without its surrounding blanks (at most 261
// characters read).
std::string AutoEdit_Field(std::string_view text);
// That field read as one number; nothing when it is no number or holds a blank, comma or slash inside
// ("1,500" and "1 2" are refused, not read as 1).
std::optional<int> AutoEdit_Field_Int(std::string_view field);
std::optional<double> AutoEdit_Field_Real(std::string_view field);

// Corner-table columns. 0 is a hidden column, 1 the row number, 2 X, 3 Y, 4 R, 5 Weight1 (Weight for
// workpieces), 6 Keep, 7 Trap, 8 Weight2. A table holds a leading run of them: X and Y only for a
// model whose Kind is not 4; R too in the narrow table; in the wide table also Weight and Keep
// (workpieces) or all four attributes (dies).
constexpr int AUTOEDIT_COL_NUMBER = 1;
constexpr int AUTOEDIT_COL_X = 2;
constexpr int AUTOEDIT_COL_Y = 3;
constexpr int AUTOEDIT_COL_R = 4;
constexpr int AUTOEDIT_COL_ATTR = 5; // first attribute column
constexpr int AUTOEDIT_COL_LAST = 8;
constexpr int AUTOEDIT_NUMBER_WIDTH = 35;

struct AutoEdit_Column {
    std::string Header;
    int Width = 0; // pixels
};

// The corner table a family shows: 1 workpiece columns (project workpieces and workspace models),
// 2 die columns, 0 no table.
int AutoEdit_Table_Kind(AutoEdit_Family family);

// Dialog width in width units: 5 in the narrow table (Column_Mode not positive), 6 for the wide
// workpiece table, 7 for the wide die table. The height is always 19 row units.
int AutoEdit_Dialog_Width_Units(int table_kind, std::int8_t column_mode);

// The columns of a table. table_kind as above (0 gives no column); w is the table's client width less
// the vertical scroll bar, the edge and the row-number column, from which the data columns take
// c = w / 3, w / 4 or w / 5 (narrow, wide workpiece, wide die), the attribute columns c / 2.
std::vector<AutoEdit_Column> AutoEdit_Table_Columns(int table_kind, std::int8_t column_mode,
                                                    std::int32_t model_kind, int w);

// The text of a cell of corner row `row` (from 0) of a profile: the row number, X, Y, R or an
// attribute, in the cell formats above; empty for column 0 and for a cell outside the lists.
std::string AutoEdit_Cell_Text(const Model& profile, int row, int column);

// The last column that Tab and the arrow keys reach: R, or Y for a model without the R column.
int AutoEdit_Last_Key_Column(std::int32_t model_kind);

// What the dialogs enable when they open.
struct AutoEdit_Enabling {
    bool Heat = false; // label, edit and Default of the heat-transfer element count
    bool Heat_Shows_Value = false;
    std::int32_t Heat_Value = 0; // the number the edit shows when Heat_Shows_Value
    bool Columns_Button = true;  // ">>"
    int Table_Kind = 0;          // as AutoEdit_Table_Kind; 0 builds no table
};

// Plain dialog for document doc: dies enable the heat controls when the project's Problem is 2 or
// more (showing the work profile's count); workpieces and workspace models disable them and enable
// ">>" exactly for a two-dimensional work profile (Kind 4).
AutoEdit_Enabling AutoEdit_Plain_Enabling(std::int32_t doc);
// Heat-transfer dialog: the heat controls for a project die when Problem is 3 or more (showing the
// die's count); never a table, never ">>".
AutoEdit_Enabling AutoEdit_Heat_Enabling(std::int32_t doc);
