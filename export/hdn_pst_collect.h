// Collecting what a post-processing or pre-processing window shows into the process-wide hidden-line
// record HDN. Such a window shows a whole stage: each visible body of the stage's model list goes
// through five body passes (opaque, transparent, wireframe, outline, silhouette) that choose, by the
// body's display mode, its transparency and, for a post window, the shown variable, the contour
// display and the die display, which faces and edges the collectors of export/hdn_model_collect.h
// append and in which colour; then its nodes are appended (HDN_Add_Model_Vertices). A post window
// adds the result overlays (export/hdn_overlays.h) and the section cut (MODL_Cut_To_HDN), and with
// "Plot Only Cutting Section" (File_Names.Cut_Only) the section alone. The faces are then sorted and
// ranged and the three counts logged. The tracked points are added on request of the export.
//
// A body whose display word has a high half of 0 counts as opaque and as transparent, so both passes
// run for it; the transparent pass then leaves out the edges the opaque pass already appended for
// that body, so that the drawing holds each of them once.
//
// The pre-processing forms (suffix _2) read no result settings: the mode and the transparency alone
// decide, the body colour is always the entry's, and the edges of opaque bodies are culled.
// User-interface thread only; nothing is reported to the user.
#pragma once

#include "mesh/hidden_line_records.h"

#include <cstdint>

// Pre-processing window: every shown body of the window's stage (its index, a pre-processing stage).
// Nothing at all (no sort, no log) for a stage outside PRE.PROC or one without bodies.
void HDN_Collect_PST_Window_2(std::int32_t window);
// Post-processing window: the bodies of the shown stage, the overlays and the section cut. Nothing at
// all (no sort, no log) when the current step or its stage lies outside the directory or the stage
// list, or the stage has no bodies.
void HDN_Collect_PST_Window(std::int32_t window);

// The body passes of entry `entry` of stage `stage` (PST.PROC for the post forms, PRE.PROC for the
// pre forms). Each adds nothing for a hidden entry, a kind outside 30 to 41 or an index outside its
// body array.
// Opaque (high half 0 or below): front faces in the body colour, black feature and mesh edges.
void HDN_PST_Body_Opaque(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
// Transparent (high half 0 or above), no faces: black feature edges (mode 2), black mesh edges (3).
void HDN_PST_Body_Transparent(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
// Mode 5: every drawn edge in the body colour.
void HDN_PST_Body_Wireframe(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
// Feature edges in the body colour (modes 1 and 4, and by the shown variable).
void HDN_PST_Body_Outline(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
// Silhouettes in the body colour (modes 1 and 2, and by the shown variable).
void HDN_PST_Body_Face_Edges(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);

void HDN_PST_Body_Opaque_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
void HDN_PST_Body_Transparent_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
void HDN_PST_Body_Wireframe_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
void HDN_PST_Body_Outline_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);
void HDN_PST_Body_Face_Edges_2(HDN_Module& hdn, std::int32_t window, std::int32_t stage, std::int32_t entry);

// Appends each tracked point that the shown step located as a red circle of 12 vertices and 12 edges
// in the drawing plane around the point times the window's view matrix; its radius is 3 x max(0.002,
// 0.002 x the smaller extent in x and y of the last workpiece). Nothing while tracking is off, without
// tracked points or without workpieces.
void HDN_Add_Tracking_Points(std::int32_t window);
