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

// Where one group serves several trees it is built once, under the name of the tree that brought
// it; the other trees' names for it are given beside it.

// 2-D forming tree, in its order (the clear group opens every tree).
void Pst_Tree_Add_Clear(); // also Pst_Tree_Group_Clear_3D and Pst_Tree_Group_Clear_Die_3D
void Pst_Tree_Add_Strain_Rate_2D();
void Pst_Tree_Add_Stress_2D(); // also the stress group of the 2-D die analysis tree
// "Porous" with the relative density (75), volumetric strain rate (76), volumetric strain (77) and
// crack possibility (78). Also Pst_Tree_Group_Porous_3D (second
// name Pst_Tree_Add_Porous_3D) of the 3-D forming tree.
void Pst_Tree_Add_Porous();
// The temperature, microstructure, die / boundary and torque groups of both forming trees (second
// names Pst_Tree_Group_Temperature, _Microstructure, _Die_Boundary and _Torque).
void Pst_Tree_Add_Temperature();
void Pst_Tree_Add_Microstructure();
void Pst_Tree_Add_Deformation();
void Pst_Tree_Add_Die_Boundary();
void Pst_Tree_Add_Load_2D();
void Pst_Tree_Add_Torque();
void Pst_Tree_Add_FEA_2D();

// The groups of the 2-D die analysis tree; the deformation group ("Nodal displacement", 12) and the
// force group ("Nodal force" 94, "Interfacial stress" 95 under "Force / Stress") are also those of
// the 3-D die analysis tree: Pst_Tree_Group_Deformation_Die_3D and Pst_Tree_Group_Force_Die.
void Pst_Tree_Add_Strain_2D();
void Pst_Tree_Add_Displacement();
void Pst_Tree_Add_Force_Stress();
void Pst_Tree_Add_FEA_2D_Die();

// The groups of the three-dimensional trees, every row in five languages (second names
// Pst_Tree_Add_Strain_Rate_3D, _Stress_3D, _Deformation_3D, _Load_3D, _FEA_3D and _FEA_3D_Die):
// - strain / strain rate of both 3-D trees, 15 rows: "Principal strain rate" (48 to 51), "Strain
//   rate" (42 to 47, XX to ZX), "Effective strain rate" (41), "Effective strain" (40);
// - stress / pressure of both 3-D trees, 17 rows: "Principal stress" (68 to 73), "Stress" (62 to 67),
//   "Effective stress" (61), "Hydrostatic pressure" (60);
// - deformation of the forming tree, 6 rows: "Flow line" (10), "Nodal velocity" (12), "Folding"
//   (13), "Elastic/plastic region" (14), "Customize..." (19);
// - load vs. stroke of the forming tree, 4 rows: the history curves XX, YY, ZZ (115 to 117);
// - analysis information of the forming tree, 11 rows: "BCs" (106 to 111), then the history curves
//   "Volume change" (121), "Node / Element" (122), "Time step" (123);
// - analysis information of the die analysis tree, 8 rows: "BCs" without the die velocity (106,
//   108 to 111), then "Node / Element" (122).
void Pst_Tree_Group_Strain_3D();
void Pst_Tree_Group_Stress_3D();
void Pst_Tree_Group_Deformation_3D();
void Pst_Tree_Group_Load_3D();
void Pst_Tree_Group_FEA_3D();
void Pst_Tree_Group_FEA_Die_3D();

// The label of the text-table entry `text` (a row's Aux1) in a language; empty for no entry.
std::string_view Pst_Tree_Row_Label(std::int32_t text, std::int32_t language);

// Whether `heading` is, in `language` and without regard to letter case, the heading of a group that
// the tree's default view keeps closed: clearing, "Porous", "Temperature", "Microstructure",
// "Torque / Power / Energy" and "FEA Information".
bool Pst_Tree_Closed_Heading(std::string_view heading, std::int32_t language);
