// The die items of the process-control tree: under a stage, one die group per die of the stage (upper
// dies first, then lower dies, each in die-list order) and below each group its model, material,
// press, friction, die condition and die heat, each only when the die record carries one the user
// entered (model/conditions/die_conditions_to_project.h, model/conditions/die_press_fill.h: what the save
// supplied to a group without the item gives none). They are appended to the project-tree item table
// PRJ.Tree_Item while the tree of an opened project is built; the pane mirrors the table afterwards.
//
// Record items take the next record of their project array: the k-th item of a kind family in the
// table shows record k, because the loader fills the arrays in the order the builders visit the dies
// (stage by stage, upper dies, then lower dies). An item whose array is exhausted is left out, and so
// is every later item of that family. Numbers in labels run through the whole project.
#pragma once

#include <cstdint>

// Die groups of one stage, 2-D (die list PM2D.SIF) and 3-D (die list PM3D.SIF): for every die of the
// stage whose side is 1 (upper forms) or anything else (lower forms), appends the group item under
// the stage `parent` ("Upper Die", "Upper Die2", ... by language, the number restarting in every call)
// and its children. own := the id of the last group appended, unchanged when the stage has none.
// W, the number of workpiece materials ahead of the die materials, is the number the open took from
// the dimension's condition part (SCF_Material_Records).
void PRJ_Tree_Add_Upper_Dies_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage);
void PRJ_Tree_Add_Lower_Dies_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage);
void PRJ_Tree_Add_Upper_Dies_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage);
void PRJ_Tree_Add_Lower_Dies_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage);

// Model item of the next upper-die (PRJ_UDIE) or lower-die (PRJ_LDIE) model under the group `parent`:
// kind 34 / 38, or 35 / 39 when the model's rotation axis is 0.001 long or more; labelled by the
// model's name or "Upper Die" / "Lower Die" and its index. The die index is not used.
void PRJ_Tree_Add_UDIE_Model(std::int32_t die, std::int32_t parent);
void PRJ_Tree_Add_LDIE_Model(std::int32_t die, std::int32_t parent);

// Die heat item under `parent` for the next record of PRJ.HeatDIES: kind 81, labelled by the record's
// name or "HeatDIES" and its index. The last child of every die group.
void PRJ_Tree_Add_HeatDIES(std::int32_t parent);

// Die material item under `parent`, for a project with Problem 2 or more: record W + 1 + (die
// materials already in the table) of PRJ.Material; kind 53 for the material models -2, 2, 5, 6, 7, 9
// and 16, else 52; labelled by the material's name or "ToolSteel" and the die-material number.
void PRJ_Tree_Add_Die_Material(std::int32_t die, std::int32_t parent, std::int32_t w);

// Press item under `parent` for the next record of PRJ.Press (kind 60 to 65 and label by
// Press_Item_Texts, which reads the copy left in LIB.Press).
void PRJ_Tree_Add_Press(std::int32_t die, std::int32_t parent);

// Friction item under `parent` for the next record of PRJ.Friction (kind 70 to 73 and label by
// PRJ_Friction_Item_Label, which reads the copy left in LIB.Friction).
void PRJ_Tree_Add_Friction(std::int32_t die, std::int32_t parent);

// Die-condition item of die `die` of the 2-D (PM2D.SIF) or 3-D (PM3D.SIF) die list under the die
// group `parent`, for the next record of PRJ.TypeDIES. Kind = 89 + die type, by the die's condition
// code: 2-D -1 spring, 16 back-pressure, 3 force limit, -2 sliding, 2 sticking, 17 binder; 3-D 16
// spring (force value above 0) or back-pressure, 3 force limit, -1 sliding, 11 sticking, 17 binder.
// A back-pressure or binder whose control is 1 is against time, any other value against distance.
// Labels: k= and the spring constant, F= and the force, or Back-Pressure, Sliding, Sticking, Binder
// and a number counted through the project; a named record shows its name. Any other code, a die
// outside the list or an exhausted record array appends nothing.
void PRJ_Tree_Add_TypeDIES_2D(std::int32_t die, std::int32_t parent);
void PRJ_Tree_Add_TypeDIES_3D(std::int32_t die, std::int32_t parent);
