// Settings of the 3-D flow (grain flow) lines and the widget-free logic of the flow-line settings
// page "Customize Flow Line...": the seed body, which of its three line families are shown and how
// many lines each has, and the width and pattern of the drawn lines. The page edits PST.Flow3D in
// place; Cancel puts back the fields that PST_Flow_Lines_Backup saved before the page opened. A
// confirmed change of the seed body re-reads the flow-line data from the result file. The widgets
// (ui/post_view/flow_line_page.h) only mirror a Flow_Line_Form and hand it back.
//
// The page's fields under the names of PST_Flow_3D (model/records/flow_lines.h):
//   Page_Open = State[0], Page_Window = State[1], Shape = List_Choice (1 circular cylinder, 2 cube,
//   3 sphere; 0 read as 1), Direction_On = Horizontal, Vertical, Rotational, Line_Count =
//   nHorizontal, nVertical, nRotational, Line_Count_Min / _Max = Min_Count / Max_Count, Spacing =
//   Factor, Layout = Flow_Advanced[0] (signed: negative Basic, else Advanced), Line_Width =
//   Flow_Advanced[1] (signed: > 0 automatic, else user defined; magnitude 1..10 pixels), Pattern =
//   Flow_Advanced[2] (0 line, 1 line and knot, 2 banded), Result_Counts = Geometry_State[0..5],
//   nPoint, nPoint2, nTria, nQuad (the last: four-node items of the flow-line data).
#pragma once

#include "model/records/flow_lines.h"

#include <cstdint>
#include <string>

// The live record's second instance: what PST_Flow_Lines_Backup keeps for Cancel.
extern PST_Flow_3D PST_Flow_3D_Backup;

// Copies Page_Open, Page_Window, Direction_On, Line_Width, Pattern, Result_Counts and Spacing from
// one record to the other; Shape, Line_Count and Layout are not part of the backup, nor is any list.
void PST_Flow_Lines_Backup(const PST_Flow_3D& from, PST_Flow_3D& to);
// The same fields back from PST_Flow_3D_Backup into PST.Flow3D.
void PST_Flow_Lines_Restore();

// Field access by family 1..3 and for the signed bytes.
std::int32_t& Flow_Line_Direction(PST_Flow_3D& flow, int family);
std::int32_t& Flow_Line_Count_Of(PST_Flow_3D& flow, int family);
std::int8_t Flow_Line_Layout(const PST_Flow_3D& flow);
std::int8_t Flow_Line_Width(const PST_Flow_3D& flow);
std::int8_t Flow_Line_Pattern(const PST_Flow_3D& flow);

// What the page's controls show. Index 0, 1, 2 of the arrays: families 1, 2, 3.
struct Flow_Line_Form {
    int Shape_Index = 0;  // list position 0..2; -1 when nothing is selected
    bool Checked[3] = {}; // family shown; its count field and spin are enabled with it
    bool Check_Enabled[3] = {true, true, true};
    std::string Count_Text[3];
    std::int32_t Count_Pos[3] = {};
    std::int32_t Count_Min = 0; // count spins run from Count_Min to Count_Max
    std::int32_t Count_Max = 0;
    bool Automatic = true;  // "&Automatic" checked, else "&User Defined..." (width field shown)
    std::string Width_Text; // width field
    std::int32_t Width_Pos = 1;
    int Pattern = 0; // 0 "&Line", 1 "Line && &Knot", 2 "&Banded"; only "&Line" can be chosen
};

// Opening: Page_Open := 1, Page_Window := key. Returns whether the page opens in the Advanced
// layout (Layout zero or positive).
bool Flow_Line_Open(PST_Flow_3D& flow, std::int32_t key);

// The controls as they show the record, after the corrections of opening, made in the record: with
// no four-node items the third family is switched off (and its box disabled), a Shape of 0 becomes
// 1, and with every family off the first is switched on.
Flow_Line_Form Flow_Line_Form_Load(PST_Flow_3D& flow);

// A family's box was clicked: takes effect at once (Cancel undoes it).
void Flow_Line_Direction_Click(PST_Flow_3D& flow, Flow_Line_Form& form, int family, bool checked);

// An arrow of a count spin (family 1..3) or of the width spin (family 0), or an arrow key in its
// field: the position, taken from the field when it holds a number inside the range, moves by one,
// wrapping at the ends, and is written into the field.
void Flow_Line_Spin(Flow_Line_Form& form, int family, int delta);

// OK: shape, families and counts, each count read by PST_Flow_Line_Count (its magnitude held to the
// bounds, the user told of the bound; a count field that is empty or holds no number stops with
// "Enter # of Flow Line...!", the page staying open), a width that is no whole number from 1 to 10
// stopping with the message of the typed-number reader, `refused` naming the family 1..3 or 0 for
// the width; then the re-read of the flow-line data after a change of shape, then width and pattern.
// A stopped OK stores nothing. True when the page may close.
bool Flow_Line_OK(PST_Flow_3D& flow, const Flow_Line_Form& form, int* refused = nullptr);

// The re-read after a change of the seed body, for the settings just confirmed: only when the
// result file (PST.File) exists, the current step lies between 0 and the step count and the file
// opens for reading. The reader's re-read starts by resetting the whole record; the page's
// settings (page state, Shape, Direction_On, Line_Count) are put back after each pass.
void Flow_Line_Rebuild(PST_Flow_3D& flow);

// Cancel: the backup's fields back into the record.
void Flow_Line_Cancel(PST_Flow_3D& flow);

// Closing, whichever way: Layout := +1 (Advanced) or -1 (Basic), Page_Open and Page_Window := 0,
// status bar text cleared.
void Flow_Line_Close(PST_Flow_3D& flow, bool advanced);

// The page's texts in the user's language (Korean for 5, English otherwise; the line-width and
// pattern groups are English in every language).
enum class Flow_Line_Text {
    Caption,
    Cylinder,
    Cube,
    Sphere,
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
};
std::string Flow_Line_Text_Of(Flow_Line_Text id, std::int32_t language);
