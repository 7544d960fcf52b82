// Read-only questions about the structure of the project tree: which stage an item belongs to, which
// model, friction or forming item sits directly below an item, which group numbers a stage uses, and
// how many die groups the stages before a result's last stage take up.
//
// They work on the item table PRJ.Tree_Item, not on the pane: an item is named by its item parameter
// (entry number - 1), a parent by the Parent_ID column. Children are visited in the order the pane
// shows them below one parent, which within one kind family is the entry order. Nothing is changed;
// a parameter outside the table answers as an item without parent and children.
#pragma once

#include "model/tree/result_insert.h"

#include <cstdint>

// The Ordinal (stage number) of the nearest ancestor of kind 2; 0 when there is none (so also for a
// stage item itself and for the process control).
void PRJ_Tree_Find_Parent_Stage(std::int32_t param, std::int32_t& stage);

// Walks up from the item's parent and writes each ancestor into `item` (node key and parameter) until
// one of kind 2 is met; without a stage ancestor `item` names the last ancestor read (the root). An
// item without a parent leaves `item` unchanged.
void PRJ_Tree_Is_In_Stage(std::int32_t param, PRJ_Tree_Target& item);

// The Ordinal of the first child of the family (workpiece models 30-33, upper-die models 34-37,
// lower-die models 38-41, frictions 70-73, the forming item 17); 0 when none.
void PRJ_Tree_Find_Child_WPCS(std::int32_t param, std::int32_t& ordinal);
void PRJ_Tree_Find_Child_UDIE(std::int32_t param, std::int32_t& ordinal);
void PRJ_Tree_Find_Child_LDIE(std::int32_t param, std::int32_t& ordinal);
void PRJ_Tree_Find_Child_Friction(std::int32_t param, std::int32_t& ordinal);
void PRJ_Tree_Find_Child_Forming(std::int32_t param, std::int32_t& ordinal);

// Smallest and largest Ordinal of the workpiece groups (10, 11) among the children of a stage; with
// none, smallest 1 and largest 0, so that a loop from smallest to largest runs no time.
void PRJ_Tree_WPCS_Range(std::int32_t stage_param, std::int32_t& smallest, std::int32_t& largest);
// The same for the upper-die groups (12, 13) and the lower-die groups (14, 15).
void PRJ_Tree_Die_Range(std::int32_t stage_param, std::int32_t& upper_smallest, std::int32_t& upper_largest,
                        std::int32_t& lower_smallest, std::int32_t& lower_largest);

// (Also known as PRJ_Tree_Die_Number_Offset.) The die groups that the stages up to a result's last
// hexahedral stage take up before stage s, for numbering die bodies in a result whose element type
// changes: walking the steps of PST.Step from the last down, the first step whose stage t is below s
// and whose element-type code (Check_QUELM3D_Q3DSRF_NELTYPE on PST.File) is not 2 decides. With t of
// 1 or more and a stage item of Ordinal t + 1, offset = its smallest upper-die group + its smallest
// lower-die group - 2 (each 1 when the stage has none); 0 in every other case.
void PRJ_Tree_Die_Offset(std::int32_t s, std::int32_t& offset);
