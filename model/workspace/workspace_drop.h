// Workspace rows dropped on the project tree. The workspace pane drags its selected rows as a
// private MIME type whose data are their 0-based row numbers of WSP_List; the project pane accepts
// that type and hands the rows, with the tree item under the cursor, to PRJ_Drop_Workspace_Rows,
// which inserts a copy of each row's record into the stage group of that item (command 4130 with
// the source "WSP"). The workspace keeps its rows and records.
#pragma once

#include "model/tree/result_insert.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The MIME type of dragged workspace rows.
inline constexpr const char* WSP_ROWS_MIME_TYPE = "application/x-quelm-workspace-rows";
// The MIME type of the shown post step dragged out of the post-processing pane: the bodies PST.Extract
// names (PST_Fill_Step_Extract_Lists, filled as the drag starts). The data are the step number.
inline constexpr const char* PST_STEP_MIME_TYPE = "application/x-quelm-post-step";

// The drag data of rows (0-based, in list order): their numbers in decimal, separated by commas.
std::string WSP_Rows_Encode(std::span<const std::int32_t> rows);

// The rows of drag data, in the order given. Data that do not read as such a list (empty fields,
// signs, anything but digits and commas), and rows outside the rows in use of WSP_List give an
// empty result: drag data may come from another program.
std::vector<std::int32_t> WSP_Rows_Decode(std::string_view data);

// Inserts every row, in the order given, into the group of the tree item `target` (its node and
// parameter, the parameter being the item's 0-based entry of PRJ.Tree_Item): each row is sent with
// the same target, so all land in the group of the item that was hit. Rows outside WSP_List are
// skipped. The tree is rebuilt through its sink after each insert. Returns the rows handed over.
int PRJ_Drop_Workspace_Rows(const PRJ_Tree_Target& target, std::span<const std::int32_t> rows);

// The shown post step dropped on the workspace list: its bodies become workspace models
// (Model_From_PST_Step) and PST.Extract is emptied. Returns the models added.
std::int32_t WSP_Drop_PST_Step();

// The shown post step dropped on project tree item `target`: command 4130 with the source "PST"
// inserts the bodies PST.Extract names into that item's group; PST.Extract is emptied afterwards.
void PRJ_Drop_PST_Step(const PRJ_Tree_Target& target);
