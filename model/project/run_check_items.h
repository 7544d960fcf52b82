// What the "Check Simulation Data" dialog does without its widgets: the eight check items with their
// names, running the checks in item order with the conditions under which checks 2, 7 and 8 run at
// all, the workpiece-geometry check of item 2, choosing the first item with a problem, the rows of the
// line list, and the current rows of the two lists as clicks and keys move them. Everything works on
// the process-wide record CHK (model/project/data_check.h); the rules come from
// model/project/pre_run_checks.h.
//
// The dialog keeps the current row of each list itself (CHK.ItemSel, CHK.ListSel, rows from 1, 0 none,
// with the row before the last change in ItemPrev and ListPrev) and paints it; a change reports which
// rows to repaint and whether the line list is to be filled again.
#pragma once

#include "model/project/data_check.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

constexpr int CHK_ITEM_COUNT = 8;

// The check items in their order.
enum CHK_Item_Number : int {
    CHK_ITEM_PROCESS = 1,   // "Process control..."
    CHK_ITEM_WORKPIECE = 2, // "Workpiece geometry..."
    CHK_ITEM_DIES = 3,      // "Upper/lower die's geometry..."
    CHK_ITEM_FRICTION = 4,
    CHK_ITEM_PRESS = 5,
    CHK_ITEM_STROKE = 6,
    CHK_ITEM_FLOW = 7, // material data for flow analysis
    CHK_ITEM_HEAT = 8, // material data for heat transfer analysis
};

// The texts of the dialog in a language (model/shell/run_check_texts.h).
enum CHK_Text_Id {
    CHK_TEXT_CAPTION,
    CHK_TEXT_COLUMN_LIST,
    CHK_TEXT_COLUMN_ERROR,
    CHK_TEXT_COLUMN_WARNING,
    CHK_TEXT_COLUMN_MESSAGE,
    CHK_TEXT_NO_WORKPIECE, // the line of check 2
    CHK_TEXT_CHECK,        // the buttons
    CHK_TEXT_RUN,
};
std::string_view CHK_Text(CHK_Text_Id id, std::int32_t language);
// The name of check `item` (1 to 8) in a language; empty outside 1 to 8.
std::string_view CHK_Item_Name(int item, std::int32_t language);

// The rules the checks run besides check 2, one per item. CHK_Project_Rules gives those of
// model/project/pre_run_checks.h; tests pass their own to seed outcomes. An empty rule adds nothing.
struct CHK_Rule_Set {
    std::function<void()> Step_Range, Die_Geometry, Friction, Press, Stroke, Flow_Material, Heat_Material;
};
const CHK_Rule_Set& CHK_Project_Rules();

// Frees the items and lines of CHK (which clears Current and both lists' current rows) and makes the
// eight items anew: not checked, named in Language_Index, no lines.
void CHK_Reset_Items();

// Runs the checks on the items made by CHK_Reset_Items: every item first passed with no lines (a
// check that does not run shows as passed), then with CHK.Current = 1 to 8 the step range, the
// workpiece geometry, the dies, friction, press and stroke, and the two material checks when the
// project's problem asks for them: 2-D (PRJ.Info.Type 2 or -2) flow when Problem <= 1, heat transfer
// when Problem > 1; 3-D flow when Problem <= 1, heat transfer when Problem is 2 or 3. The problem is
// read from the project's own information in both dimensions.
void CHK_Run_Checks(const CHK_Rule_Set& rules = CHK_Project_Rules());

// Check 2 on item CHK.Current: for a run from the start (First_Step of PRJ.Process exactly 1), an
// error line when the first stage has no workpiece model (tree kinds 30 to 33).
void CHK_Check_Workpiece_Geometry();

// A change of current rows for the dialog to show.
enum CHK_List_Id { CHK_LIST_NONE = 0, CHK_LIST_ITEMS = 1, CHK_LIST_LINES = 2 };
struct CHK_Row_Change {
    bool Taken = false;               // a key that did something; false: left to the default handling
    bool Close = false;               // Esc: the dialog closes
    CHK_List_Id List = CHK_LIST_NONE; // the list whose current row changed
    int Previous = 0;                 // the rows to repaint, from 1 (0 none)
    int Current = 0;
    bool Refill_Lines = false; // the line list is filled again (CHK_Show_Line_Rows)
};

// Checks again from the start: CHK_Reset_Items, CHK_Run_Checks, CHK_Select_First_Problem.
CHK_Row_Change CHK_Check_All(const CHK_Rule_Set& rules = CHK_Project_Rules());

// Makes the first item whose Status is not passed the current item (the line list to be refilled);
// with none nothing changes and no row is current.
CHK_Row_Change CHK_Select_First_Problem();

// The line list's refill: its current row cleared (ListSel, ListPrev 0) and, while an item is
// current, CHK.nListShown = its nError + nWarning and its lines as rows: the line numbers of its error
// lines, then of its warning lines, each in the order the check added them. Without a current item
// the list keeps its rows and nListShown stays (Keep true).
struct CHK_Line_Rows {
    bool Keep = false;      // no current item: the list keeps the rows it shows
    std::vector<int> Lines; // line numbers in CHK.List, one per row from the top
};
CHK_Line_Rows CHK_Show_Line_Rows();

// A click in a list at row `hit` (0-based; -1 below the last row or outside every row). The item
// list takes it while it has items: hit + 1 becomes the current item unless it is already (the line
// list then to be refilled). The line list takes it while an item is current and rows are shown.
CHK_Row_Change CHK_Click(CHK_List_Id list, int hit);

// Key codes the dialog receives (the Windows virtual-key values the message loop hands on).
constexpr int CHK_KEY_ESCAPE = 0x1B;
constexpr int CHK_KEY_END = 0x23;
constexpr int CHK_KEY_HOME = 0x24;
constexpr int CHK_KEY_LEFT = 0x25;
constexpr int CHK_KEY_UP = 0x26;
constexpr int CHK_KEY_RIGHT = 0x27;
constexpr int CHK_KEY_DOWN = 0x28;
constexpr int CHK_KEY_DELETE = 0x2E;

// A key on the list that has the focus (CHK_LIST_NONE: neither). Esc always closes. The item list
// needs a current item, the line list a current item and a current line: Home and End go to the
// first and last row, Up and Left to the previous, Down and Right to the next row (nothing at either
// end); Delete in the item list refills the line list. A move refills the line list when it is the
// item list's.
CHK_Row_Change CHK_Key_Down(int key, CHK_List_Id focus);

// True while the dialog takes the list keys from the message loop: a current item or line.
bool CHK_Listing();
