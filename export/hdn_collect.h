// Collecting what a project or workspace window shows into the process-wide hidden-line record HDN:
// the one body the window shows, by its display mode, with its marked edges and its vertices in the
// window's view coordinates, the faces then sorted and ranged (HDN_Model_Sort_and_Range). The post
// and pre-processing windows are collected by export/hdn_pst_collect.h. The facing flags the
// collectors read are refreshed through HDN_Update_Face_Facing, which the program installs.
//
// The body's display word decides what is collected: its low half the display mode, negative while
// the body is hidden (nothing is collected); its high half above 0 while it is drawn transparent, when
// it contributes no faces and so hides nothing:
//   mode 1 "&Shade" (also 0 and above 5): opaque, the faces facing the viewer; transparent, nothing;
//   mode 2 "Shade + Out&line": opaque, those faces and every feature edge; transparent, the edges;
//   mode 3 "Shade + &Mesh": opaque, those faces and every drawn edge; transparent, the edges;
//   mode 4 "&Outline": every feature edge; mode 5 "&Wireframe": every drawn edge.
// Edges come in the body's colour (or, for the contact results, the legend's; see
// export/hdn_model_collect.h), and the marked edges of a body with marks (nMulti, nNull or nOpen not
// 0) in every mode. After a collection HDN.V3.nXYZ is the body's node count (0 when nothing was
// collected), vertex k being node k in view coordinates, and every edge and face names vertices
// 1 .. nXYZ. User-interface thread only; nothing is reported to the user.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/records/model_arrays.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <functional>

// Project window: the one workpiece, upper-die or lower-die body it shows (sub-kind 30 to 33, 34 to 37
// or 38 to 41 and its index); HDN left empty for another sub-kind (a symmetry plane), an index outside
// its array, a hidden body or a window outside the table.
void HDN_Collect_Window(std::int32_t window);
// Workspace window: its one body (sub-kind 30 to 33, the index into the workspace's bodies).
void HDN_Collect_Window_2(std::int32_t window);

// The collectors of the display modes: each looks the body of project or workspace window `window` up
// (HDN_Collect_Window_Body), does nothing for a hidden one and appends to HDN what its mode collects
// (see above), numbered against HDN.V3.nXYZ as it stands.
void HDN_Collect_Mode_Shade(std::int32_t window);
void HDN_Collect_Mode_Shade_Outline(std::int32_t window);
void HDN_Collect_Mode_Shade_Mesh(std::int32_t window);
void HDN_Collect_Mode_Outline(std::int32_t window);
void HDN_Collect_Mode_Wireframe(std::int32_t window);
// The marked edges of the window's body, when it is shown and any of its mark counters is not 0.
void HDN_Collect_Marked_Edges(std::int32_t window);

// The body a project window (sub-kinds 30 to 41 from PRJ.WPCS, PRJ.UDIE, PRJ.LDIE) or a workspace
// window (sub-kinds 30 to 33 from WSP.Model) shows, or nullptr.
const Model* HDN_Collect_Window_Body(std::int32_t window);

// Appends the body's nodes to hdn.V3 in the view coordinates of `window` (the row (x, y, z, 1) times
// the view matrix, first three components), node k as vertex nXYZ + k, growing the group to exactly
// the room needed. Logs "Model_source.V3.nXYZ " with the body's node count and "HDN.V3.nXYZ " with the
// record's count first, also for a body without nodes.
void HDN_Add_Model_Vertices(HDN_Module& hdn, std::int32_t window, const Model& model);
// Appends the body's marked edges (types above 9000), facing not tested, in the colours of their
// marks: 9001 (more than two faces) red 255, 0, 0; 9002 (beside a degenerate face) 0, 64, 0; 9003
// (open) 0, 128, 255; any other 255, 255, 255.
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
