// The groups of the result-variable tree as rows of PST.Tree (PST_Tree_Items), one builder per group.
//
// Each builder appends its group behind the PST.Tree.nItem rows already there: it raises nItem by
// the group's row count, grows the arrays (PST_Grow_Tree_Items) only when they hold fewer rows, and
// writes each row's name in the current language (UTF-8, a zero byte, blanks to the field's end),
// its code (0 top-level heading, 2 inner heading, 5 "None", 19 "Customize...", else the variable or
// history code it shows), its parent (0 for the group's heading, else the row of its heading in the
// table), ID the row number less one, Aux2 (State) 1 and Aux3 (Extra) 0. Aux1 (Ordinal) holds the
// row's place in the builders' text table, so that the pane can relabel the row when the language
// changes (Pst_Tree_Row_Label); Node is left to the pane. The rows of a tree thus depend only on the
// order of the calls, and a rebuild into arrays that are large enough allocates nothing.
#pragma once

#include <cstdint>
#include <string_view>

// 2-D forming tree, in its order (the clear group opens every tree).
void Pst_Tree_Add_Clear();
void Pst_Tree_Add_Strain_Rate_2D();
void Pst_Tree_Add_Stress_2D(); // also the stress group of the 2-D die analysis tree
void Pst_Tree_Add_Porous();
void Pst_Tree_Add_Temperature();
void Pst_Tree_Add_Microstructure();
void Pst_Tree_Add_Deformation();
void Pst_Tree_Add_Die_Boundary();
void Pst_Tree_Add_Load_2D();
void Pst_Tree_Add_Torque();
void Pst_Tree_Add_FEA_2D();

// The groups only the 2-D die analysis tree has.
void Pst_Tree_Add_Strain_2D();
void Pst_Tree_Add_Displacement();
void Pst_Tree_Add_Force_Stress();
void Pst_Tree_Add_FEA_2D_Die();

// The deformation group of the three-dimensional trees: "Deformation" with "Flow line" (10),
// "Nodal velocity" (12), "Folding" (13), "Elastic/plastic region" (14) and "Customize..." (19).
void Pst_Tree_Add_Deformation_3D();

// The label of the text-table entry `text` (a row's Aux1) in a language; empty for no entry.
std::string_view Pst_Tree_Row_Label(std::int32_t text, std::int32_t language);

// Whether `heading` is, in `language` and without regard to letter case, the heading of a group that
// the tree's default view keeps closed: clearing, "Porous", "Temperature", "Microstructure",
// "Torque / Power / Energy" and "FEA Information".
bool Pst_Tree_Closed_Heading(std::string_view heading, std::int32_t language);
