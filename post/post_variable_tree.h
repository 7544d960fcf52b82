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

// What a choice of a variable does: 1 field variable, 2 history curve, 3 flow-line settings, 0 nothing.
enum Pst_Variable_Action : std::int32_t {
    PST_VARIABLE_NOTHING = 0,
    PST_VARIABLE_FIELD = 1,
    PST_VARIABLE_HISTORY = 2,
    PST_VARIABLE_FLOW_SETTINGS = 3,
};
Pst_Variable_Action Pst_Variable_Action_Of(std::int32_t code);

// Fills PST.Tree for the analysis kind (low half of PST.Kind): the group "Deformation" with "Flow
// line" (10), "Nodal velocity" (12), "Folding" (13, three-dimensional results only), "Elastic/plastic
// region" (14) and "Customize..." (19), then the group "Clear state variables" with "None" (5).
// A least form: the other groups of variables come with the variable tree's builders.
void Pst_Fill_Variable_Tree();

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
