// Options of the two-dimensional flow-line grid (the option fields at the head of PST.Flow2D) and the
// widget-free logic of the grid options dialog: what its controls show when it opens, the pattern
// change, the layout toggle, OK, Cancel and closing. The dialog's widgets only mirror a
// Flow_Grid_Form and hand it back.
//
// The option fields under their grid names:
//   Open = State[0] (1 while the dialog runs), Dialog = State[1] (the running dialog's key, 0 none),
//   Kind = Options (low half: pattern 1 Full, 2 Boundary; high half: directions 1 horizontal,
//   2 vertical, 3 both), Factor, Advanced = Grid_Advanced[0] (signed layout state),
//   Line_Width = Grid_Advanced[1] (signed: > 0 automatic, else user defined; magnitude 1..10),
//   Line_Pattern = Grid_Advanced[2] (0 line, 1 line and knots, 2 banded), and in Setting:
//   Max_H, Max_V, Full_H, Full_V, Boundary_H, Boundary_V, Fixed_H, Fixed_V, Reader_State (GRID_...).
#pragma once

#include "model/records/flow_lines.h"

#include <cstdint>
#include <string>

// Indices of the option counts in PST_Flow_2D::Setting.
constexpr int FLOW_GRID_MAX_H = 0;
constexpr int FLOW_GRID_MAX_V = 1;
constexpr int FLOW_GRID_FULL_H = 2;
constexpr int FLOW_GRID_FULL_V = 3;
constexpr int FLOW_GRID_BOUNDARY_H = 4;
constexpr int FLOW_GRID_BOUNDARY_V = 5;
constexpr int FLOW_GRID_FIXED_H = 6;
constexpr int FLOW_GRID_FIXED_V = 7;
constexpr int FLOW_GRID_READER_STATE = 8;
constexpr int FLOW_GRID_SETTINGS = 9; // the option counts; the rest of Setting belongs to the reader

// The copy the dialog restores on Cancel; only its option fields are used.
extern PST_Flow_2D Flow_Grid_Backup;

// Copies the option fields, Advanced excepted, from one record to the other (the line data stays).
void Flow_Grid_Copy(const PST_Flow_2D& from, PST_Flow_2D& to);

// The signed bytes of the record.
std::int8_t Flow_Grid_Advanced(const PST_Flow_2D& grid);
std::int8_t Flow_Grid_Line_Width(const PST_Flow_2D& grid);
void Flow_Grid_Set_Advanced(PST_Flow_2D& grid, std::int8_t value);
void Flow_Grid_Set_Line_Width(PST_Flow_2D& grid, std::int8_t value);

// What the dialog's controls show. Index 0, 1, 2 of the per-direction arrays: horizontal, vertical,
// rotational (always disabled).
struct Flow_Grid_Form {
    int Pattern = 0; // drop-down item: 0 "Full", 1 "Boundary"
    bool Pattern_Enabled = true;
    bool Checked[3] = {false, false, false};
    bool Check_Enabled[3] = {true, true, false};
    bool Count_Enabled[3] = {true, true, false}; // count edit and its spin
    std::string Count_Text[3];
    std::int32_t Count_Max[3] = {1, 1, 1}; // spins run from 1 to these
    std::int32_t Count_Pos[3] = {1, 1, 1};
    bool Automatic = true;  // "&Automatic" selected, else "&User Defined..." (width edit shown)
    std::string Width_Text; // the width edit
    std::int32_t Width_Pos = 1;
    int Line_Pattern = 0; // 0 "&Line", 1 "Line && &Knot", 2 "&Banded"
};

// The signed line width that OK stores (the flow-line settings page's as well): the whole number from
// 1 to 10 typed in `text`, or the magnitude of `current` (kept in 1..10) when the text is empty;
// positive for automatic, negative for user defined. False, with the refusal shown and `value`
// unchanged, for a text that is no whole number from 1 to 10.
bool Flow_Grid_Width_Value(std::int8_t current, const std::string& text, bool automatic, std::int8_t& value);

// The stored line pattern of a choice: 0 line, 1 line and knots, 2 banded (any other choice).
std::uint8_t Flow_Grid_Pattern_Value(int choice);

// A Full count rounded down to a power of two below 2048 (1 stays 1, 2048 and more stay).
std::int32_t Flow_Grid_Power_Of_Two(std::int32_t n);

// Opening: Open := 1, Dialog := key, Advanced := -1 when negative else 1; then the layout toggle.
// Returns whether the advanced part shows.
bool Flow_Grid_Open(PST_Flow_2D& grid, std::int32_t key);

// The Advanced / Basic button: true (advanced part shown, button "&Basic") while Advanced is above 0;
// then Advanced changes sign.
bool Flow_Grid_Layout_Toggle(PST_Flow_2D& grid);

// The controls as they show the record: pattern, directions, counts and their ranges, the "Fixed"
// state, line width and pattern.
Flow_Grid_Form Flow_Grid_Form_Load(const PST_Flow_2D& grid);

// Steps 5 to 7 of the loading (directions, counts, "Fixed") for the record's current pattern,
// written into form; the width and line pattern stay.
void Flow_Grid_Form_Show_Counts(const PST_Flow_2D& grid, Flow_Grid_Form& form);

// The drop-down changed to item `pattern`: the counts typed are kept for the pattern in effect (a text
// that is no whole number keeps the stored count), the record's pattern becomes the new one
// (directions kept) and its counts are shown.
void Flow_Grid_Pattern_Change(PST_Flow_2D& grid, Flow_Grid_Form& form, int pattern);

// OK: the form goes into the record with its checks (message boxes through the hook). Counts are
// whole numbers from 1 (a boundary grid whose stored count of that direction is 0: from 0) to the
// direction's limit, a full grid's rounded down to a power of two; the line width a whole number
// from 1 to 10. False, with the record unchanged, when an empty count or a refused text keeps the
// dialog open; `refused` then names the field (0 horizontal, 1 vertical count,
// FLOW_GRID_FIELD_WIDTH). A grid the result fixes keeps its counts.
constexpr int FLOW_GRID_FIELD_WIDTH = 2;
bool Flow_Grid_OK(PST_Flow_2D& grid, const Flow_Grid_Form& form, int* refused = nullptr);

// Cancel: every option field back from Flow_Grid_Backup (Advanced excepted).
void Flow_Grid_Cancel(PST_Flow_2D& grid);

// Closing, after OK and Cancel too: Advanced changes sign, Open and Dialog := 0, status text cleared.
void Flow_Grid_Close(PST_Flow_2D& grid);

// The dialog's texts in the user's language (Korean for 5, English otherwise).
enum class Flow_Grid_Text {
    Caption,
    Full,
    Boundary,
    Horizontal,
    Vertical,
    Rotational,
    Advanced,
    Basic,
    OK,
    Cancel,
    Line_Width,
    Automatic,
    User_Defined,
    Pattern,
    Line,
    Line_Knot,
    Banded,
    Fixed,
};
// The dialog's own texts: English, Korean in Korean.
std::string Flow_Grid_Text_Of(Flow_Grid_Text id, std::int32_t language);
// The same texts in every language, for the width and pattern groups the 3-D flow-line page shares.
std::string Flow_Grid_Text_Translated(Flow_Grid_Text id, std::int32_t language);
