// The result-variable tree of the post-processing pane without its widget: the rows the pane shows
// (PST.Tree) and what choosing one does.
//
// Every tree item carries as its data the 0-based row of PST.Tree (its entry number minus one). The
// row's code decides a choice: a field variable becomes the shown variable (PST.Variable, field code
// low, history code high), a history curve (115 to 123) goes into the high half, "Customize..." (19)
// runs the flow-line settings dialog and afterwards chooses the flow-line row again, so that the
// lines show with the settings as the dialog left them; headings and codes without a field do
// nothing. Each choice that changes the variable refreshes the post display with "R".
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// What a choice of a variable does: 1 field variable, 2 history curve, 3 flow-line settings, 0 nothing.
enum Pst_Variable_Action : std::int32_t {
    PST_VARIABLE_NOTHING = 0,
    PST_VARIABLE_FIELD = 1,
    PST_VARIABLE_HISTORY = 2,
    PST_VARIABLE_FLOW_SETTINGS = 3,
};
Pst_Variable_Action Pst_Variable_Action_Of(std::int32_t code);

// Fills PST.Tree for the analysis kind (low half of PST.Kind) from nItem 0 by the group builders of
// post/post_tree_rows.h: for 2-D forming (2) the eleven groups clearing, strain and strain rate,
// stress and pressure, porous, temperature, microstructure, deformation, die and boundary, load,
// torque / power / energy and analysis information (71 rows); for the 2-D die analysis (-2) the six
// groups clearing, strain, stress and pressure, deformation, force and stress and analysis
// information (41 rows); for the 3-D die analysis (-3) clearing, strain and strain rate, stress and
// pressure, deformation, force and stress and analysis information (47 rows); for 3-D forming (3)
// and every other kind the eleven groups of the 2-D forming tree with their 3-D rows (79 rows). Rows
// above nItem left by a longer tree stay and are never read.
void Pst_Fill_Variable_Tree();

// The rows 1 to nItem in the order the tree control takes them, each as the last child of its
// parent: the top-level headings (code 0), then the inner headings and "None" (codes 1 to 9), then
// the variables (10 and above), each pass in row order; so under one parent the inner headings come
// before the variables whatever their order in the table.
//
// The pane's rebuild of its tree control from these rows is Post_Pane::Rebuild_Tree
// (Pst_Variable_Tree_Fill, second name Pst_Variable_Tree_Build): its signals blocked and its
// updates off, PST.Tree.Busy 1, it inserts the rows in this order, each item carrying its row less
// one as data and the row as the key stored in PST.Tree.Node, opens the default view and makes the
// row of Pst_Variable_Tree_Shown_Row() current, the groups above it opened; PST.Variable stays as
// it was.
std::vector<std::int32_t> Pst_Variable_Tree_Order();

// The first row (from 1, in row order) whose code is `code`; 0 for none.
std::int32_t Pst_Variable_Tree_Row_Of_Code(std::int32_t code);

// The row that names what the post view shows (PST.Variable), so that the tree highlights what is
// drawn: the row of the history curve while one is shown (high half 115 to 123, either sign), else
// that of the field code (the absolute value of the low half); a view with no variable chosen (0)
// shows no result values, as under "None" (5). 0 when the tree has no such row.
std::int32_t Pst_Variable_Tree_Shown_Row();

// The code of PST.Tree row `data` + 1; -1 outside the rows.
std::int32_t Pst_Variable_Tree_Code(std::int32_t data);

// The row's label in the current language.
std::string_view Pst_Variable_Tree_Label(std::int32_t data);

// Whether the default view of the tree (Pst_Variable_Tree_Default_View, second name
// Pst_Variable_Tree_Default_Expansion) opens the node of the row with data `data`: every group
// heading (code 0) except those of the clearing, porous, temperature, microstructure, torque and
// analysis-information groups, recognised by their heading in the current language without regard
// to letter case. Inner headings, variables and rows outside the tree stay closed.
bool Pst_Variable_Tree_Default_Open(std::int32_t data);

// What the choice needs of the user interface: close the modeless tool dialogs, run the 2-D (true)
// or 3-D flow-line settings dialog modally (1 after OK), and choose the first tree item of a code
// (the pane calls Pst_Variable_Tree_Selected again for it; nothing when the tree has none).
struct Pst_Variable_Tree_Acts {
    std::function<void()> Close_Modeless;
    std::function<int(bool two_d)> Run_Flow_Dialog;
    std::function<void(std::int32_t code)> Select_Code;
};
// Installs the acts (the program, at start); returns the ones replaced.
Pst_Variable_Tree_Acts Pst_Set_Variable_Tree_Acts(Pst_Variable_Tree_Acts acts);

// The pane's selection change from the item with data `old_data` to the one with `new_data` (-1 for
// none). Ignored while PST.Tree.Busy is 1 (the tree is being refilled) and when both carry the same data.
void Pst_Variable_Tree_Selected(std::int32_t old_data, std::int32_t new_data);

// A click on the pane's current item (data `data`), which changes no selection: the item is chosen
// when it is a field or a history curve other than the one shown ("None" highlighted over a view with
// no variable chosen, or a road other than the tree changed the shown variable). Nothing while
// PST.Tree.Busy is 1.
void Pst_Variable_Tree_Clicked(std::int32_t data);
