// The post-processing stage lists as the project tree gives them. When a process tree is built for a
// new project, every stage of the tree gets a record in PST.PROC whose model list stands for the
// bodies the post view will draw for that stage: one entry per workpiece, upper-die and lower-die
// model item, and one for each such group item that holds no model. Highlighting in the tree and
// the View menu's display commands then find entries for every body; the result readers extend
// the lists later from the result files.
//
// An entry's kind is 30, 34 or 38 and its number is its position among the stage's entries of that
// family (1, 2, ... per stage and family), not a project record index. Entries start unhighlighted,
// workpieces as "Shade + Mesh" opaque (display words 3, -1) in light grey, dies as "Shade"
// transparent (1, 1) in their model's colour (white for a group without a model), without labels.
// Items are visited in the order the project pane shows them.
#pragma once

#include <cstdint>

// Rebuilds every post-processing stage list from the project tree: PST.PROC gets one record per stage
// item below the root (existing records and list storage kept), every nMODL starts at 0, the walk
// below fills the lists, and the post view is fitted (PST_Window_Zoom_Extents). Writes the log lines
// "Menu_Popup_PST_Extract_Caret <stages>" and "Menu_Popup_PST_Extract_Child <records>".
void PST_Extract_List_Update();

// The walk below tree entry `entry` (entry number of PRJ.Tree_Item), children in pane order. The
// counters are updated in place: s the stage, r the stage's entries, w, u, l its workpiece, upper-die
// and lower-die entries. A stage item starts the next stage with the other counters at 0. A list
// grows to r + 10 entries when it must grow. Entries met before the first stage, or for a stage
// without a record, are counted but not stored.
void PST_Extract_Walk(std::int32_t entry, std::int32_t& s, std::int32_t& r, std::int32_t& w, std::int32_t& u,
                      std::int32_t& l);

// Sets flag to 1 when any item below tree entry `entry`, at any depth, is a model item (kinds 30 to
// 41); a flag that is 1 already stays and nothing is searched.
void PRJ_Tree_Has_Model(std::int32_t entry, std::int32_t& flag);
