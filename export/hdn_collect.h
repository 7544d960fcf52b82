// Collecting what a document window shows into the hidden-line record HDN, and the visible-line list
// made from it. Each collector starts with HDN_Clear, appends the shown bodies by their display modes
// through HDN_Add_Model_View and, when it collected anything, ends with HDN_Model_Sort_and_Range, so
// the faces are sorted and ranged and the extent is set. The visibility pass (HDN_Grid_Build) takes
// every edge whose flag is not negative whole; the cut of edges by the faces before them is not done
// here. The facing flags the collectors read are refreshed through HDN_Update_Face_Facing, which the
// program installs. User-interface thread only; nothing is reported to the user.
#pragma once

#include "mesh/hidden_line_records.h"

#include <cstdint>
#include <functional>

// Project window: the one workpiece, upper-die or lower-die body it shows (sub-kind 30 to 33, 34 to 37
// or 38 to 41 and its index); nothing for an index outside its array or a hidden body.
void HDN_Collect_Window(std::int32_t window);
// Workspace window: its one body (sub-kind 30 to 33, the index into the workspace's bodies).
void HDN_Collect_Window_2(std::int32_t window);
// Pre-processing window: every shown body of the window's stage (its index, a pre-processing stage).
void HDN_Collect_PST_Window_2(std::int32_t window);
// Post-processing window: the bodies of the current stage (HDN_Collect_PST_Stage).
void HDN_Collect_PST_Window(std::int32_t window);

// Appends each tracked point that the shown step located as a red circle of 12 vertices and 12 edges
// in the drawing plane around the point times the window's view matrix; its radius is 3 x max(0.002,
// 0.002 x the smaller extent in x and y of the last workpiece). Nothing without tracked points or
// workpieces.
void HDN_Add_Tracking_Points(std::int32_t window);

// The caption of post-processing window `window` in HDN's texts (export/hdn_caption.h): the title of
// the shown variable, the step's time, the unit and, with the deformed shape, its scale factor, above
// and at the foot of the drawing. Nothing for a window outside the table, a picture target while
// "Hide &Title" is checked (File_Names.Show_Title 0), a variable without a caption or an empty drawing.
void HDN_Result_Caption(std::int32_t window);

// hdn.scale := 1; when the larger of the x and y extents of hdn.Range is at least the tolerance, logs
// "scale" with its reciprocal, multiplies the vertices, the face ranges and the extent by the
// reciprocal and sets hdn.scale to the extent.
void HDN_Grid_Scale(HDN_Module& hdn);

// Rebuilds HDN.L2 from the edges: every edge whose flag is not negative becomes one segment, its end
// points times HDN.scale (so in view coordinates again), in the colour of its edge.
void HDN_Grid_Build();

// Makes every edge of HDN whose flag is not negative a segment of HDN.L2, in view coordinates and the
// colour of its edge; the cut-away's removed edges (flag -1) are left out, as the grid leaves them.
void HDN_Copy_Edges_To_Lines();

// The facing flags of everything document `id` shows, against its current view (the drawing layer's
// View_Update_Face_Facing): the exports refresh them before they collect a view.
void HDN_Update_Face_Facing(std::int32_t id);
void Set_HDN_Face_Facing_Hook(std::function<void(std::int32_t id)> hook);
