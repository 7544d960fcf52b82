// Filling a stage's workpiece, upper-die and lower-die groups from the workspace or from the bodies
// of the shown result step. Each record family (models of the group, materials, presses, frictions,
// workpiece heat, die heat, die types) has at most one item per group: an existing item of the
// family under the group is replaced in place (same ordinal, same place in the tree), otherwise an
// item and a project record are appended, the ordinal being 1 + the family's items in the whole
// table, so that items and records stay one to one. The project record is a deep copy: later edits
// of the workspace record do not reach it.
//
// A row the group does not accept, a row outside the workspace list, or a row whose record does not
// exist changes nothing and writes no log line. A model of the other dimension than the project's
// stages (model/stages/model_dimension.h) changes nothing either, and the user is told; nothing else here
// shows a message.
#pragma once

#include "mesh/model_record.h"
#include "model/tree/result_insert.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Workspace commands. choice: the 0-based row of WSP_List. model_index: the 1-based index of the
// project record written, untouched when nothing is written. group.Param changes during the call
// and is restored. Return true when a record was written.
bool Menu_Popup_PRJ_Insert_WPCS_from_WSP(PRJ_Tree_Target& group, std::int32_t choice,
                                         std::int32_t& model_index);
bool Menu_Popup_PRJ_Insert_UDIE_from_WSP(PRJ_Tree_Target& group, std::int32_t choice,
                                         std::int32_t& model_index);
bool Menu_Popup_PRJ_Insert_LDIE_from_WSP(PRJ_Tree_Target& group, std::int32_t choice,
                                         std::int32_t& model_index);

// Source dispatch of a group: "WSP" runs the workspace command with the row in `choice`; "PST" lets
// the user choose a body (PST_Extract_Choose, which writes `choice`) and inserts it as a result body
// with the group's base kind (30, 34, 38). When a model of the group was written, every open project
// window showing it gets its facing flags recomputed. Any other source does nothing. Returns true
// when a record was written.
bool PRJ_Insert_WPCS_From_Source(PRJ_Tree_Target& group, std::int32_t& choice, std::int32_t& model_index,
                                 std::string_view source);
bool PRJ_Insert_UDIE_From_Source(PRJ_Tree_Target& group, std::int32_t& choice, std::int32_t& model_index,
                                 std::string_view source);
bool PRJ_Insert_LDIE_From_Source(PRJ_Tree_Target& group, std::int32_t& choice, std::int32_t& model_index,
                                 std::string_view source);

// Sets choice to the 0-based entry of PST.Extract the user chose among the bodies of the shown step
// (PST.nWPCS + PST.nUDIE + PST.nLDIE): -1 with none, 0 with one (no popup), else the popup's choice
// (-1 when dismissed or cancelled).
void PST_Extract_Choose(std::int32_t& choice);
// The popup of the chooser: given the labels (commands 1 to N, a separator N + 1, "&Cancel" N + 2),
// returns the chosen command, 0 when dismissed. Without a sink nothing is chosen.
void PST_Set_Extract_Choose_Sink(std::function<std::int32_t(const std::vector<std::string>& labels)> sink);

// Brings up the open project window that shows the item with parameter `param` of a model family
// (first kind 30, 34 or 38), zoomed to its extents: called by the workspace and the result-body
// inserts after they wrote a model. param 0 (an appended item, which no window shows yet) does
// nothing; so does a call without a sink.
void PRJ_Show_Model_Window(std::int32_t kind, std::int32_t param);
void PRJ_Set_Model_Window_Sink(std::function<void(std::int32_t kind, std::int32_t param)> sink);
