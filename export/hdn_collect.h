// Collecting what a project or workspace window shows into the process-wide hidden-line record HDN:
// the one body the window shows, by its display mode, with its marked edges and its vertices in the
// window's view coordinates, the faces then sorted and ranged (HDN_Model_Sort_and_Range). The post
// and pre-processing windows are collected by export/hdn_pst_collect.h. The facing flags the
// collectors read are refreshed through HDN_Update_Face_Facing, which the program installs.
// User-interface thread only; nothing is reported to the user.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/model_arrays.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <functional>

// Project window: the one workpiece, upper-die or lower-die body it shows (sub-kind 30 to 33, 34 to 37
// or 38 to 41 and its index); nothing for an index outside its array or a hidden body.
void HDN_Collect_Window(std::int32_t window);
// Workspace window: its one body (sub-kind 30 to 33, the index into the workspace's bodies).
void HDN_Collect_Window_2(std::int32_t window);

// Appends the body's nodes to hdn.V3 in the view coordinates of `window`, node k as vertex nXYZ + k.
void HDN_Add_Model_Vertices(HDN_Module& hdn, std::int32_t window, const Model& model);
// Appends the body's marked edges (types above 9000) in the colours of their marks.
void HDN_Add_Marked_Edges(HDN_Module& hdn, std::int32_t window, const Model& model);

// The record of document `window` in the window table, or nullptr.
const Window_View* HDN_Collect_View(std::int32_t window);
// The body of a kind code (30 to 33 workpiece, 34 to 37 upper die, 38 to 41 lower die) and 1-based
// index in three body arrays, or nullptr for another kind or an index outside its array.
const Model* HDN_Collect_Body(std::int32_t kind, std::int32_t index, const Model_Array& wpcs, int n_wpcs,
                              const Model_Array& udie, int n_udie, const Model_Array& ldie, int n_ldie);

// The facing flags of everything document `id` shows, against its current view (the drawing layer's
// View_Update_Face_Facing): the exports refresh them before they collect a view.
void HDN_Update_Face_Facing(std::int32_t id);
void Set_HDN_Face_Facing_Hook(std::function<void(std::int32_t id)> hook);
