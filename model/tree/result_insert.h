// Taking a body of the result step shown in the post view back into the open project as the
// workpiece, upper die or lower die of a stage. The project tree's drop handler resolves the stage
// group, lets the user choose one body of the step (an entry of PST.Extract) and calls one of the
// three commands below; rebuilding the tree and selecting the new item stay the caller's work.
//
// Under the group item the command reuses the first child of the target family (replace: the item
// keeps its place and ordinal, takes the body's label and the first kind of its range) or appends a
// new item and a new record at the end of the family's project array (ordinal = 1 + the family's
// items in the whole table, so items and records stay one to one). The body is converted by
// Model_From_Result_Body (model/post_view/result_to_model.h). After a replace the open project window that
// shows the item is brought up through PRJ_Show_Model_Window (model/tree/stage_inserts.h).
//
// A body with nothing to convert (no profile point, no triangle and no quadrilateral) is refused
// before anything changes: no item, no record, the message "There is nothing to insert." through the
// message-box hook, and false returned. An entry outside PST.Extract or naming no body of its post
// array is refused the same way, without a message.
#pragma once

#include "model/records/project_tree_sinks.h"

#include <cstdint>
#include <functional>

inline constexpr const char* RESULT_INSERT_NOTHING_TEXT = "There is nothing to insert.";

// The three commands. entry: the chosen PST.Extract entry, 0-based. model_index: the 1-based index
// of the written record in PRJ_WPCS, PRJ_UDIE or PRJ_LDIE (0 when nothing was written). kind: the
// target item kind the caller gives (30, 34, 38); the item always gets the first kind of the range.
// Returns true when a record was written.
bool Menu_Popup_PRJ_Insert_WPCS_from_PST(PRJ_Tree_Target& group, std::int32_t entry,
                                         std::int32_t& model_index, std::int32_t kind);
bool Menu_Popup_PRJ_Insert_UDIE_from_PST(PRJ_Tree_Target& group, std::int32_t entry,
                                         std::int32_t& model_index, std::int32_t kind);
bool Menu_Popup_PRJ_Insert_LDIE_from_PST(PRJ_Tree_Target& group, std::int32_t entry,
                                         std::int32_t& model_index, std::int32_t kind);

// Runs the command of the target kind: 30..33 workpiece, 34..37 upper die, 38..41 lower die. Any
// other kind writes nothing and returns false.
bool PRJ_Insert_Result_Body(PRJ_Tree_Target& group, std::int32_t entry, std::int32_t& model_index,
                            std::int32_t kind);
