// The borders between the docked panes and the document area. The user drags them as the frame's
// dock separators; when a drag ends, the moved edge is held to its limits and the new geometry is
// written into the Window records, from which the layout sizes the panes again:
//   1 the project pane's right edge, 2 the workspace pane's right edge, 3 the post-processing
//   pane's left edge, 5 the job pane's top edge (6 is the same edge in the online edition).
// A left or right edge stays PANE_EDGE_MARGIN pixels away from its neighbours and the frame's
// sides; the job pane keeps at least its least height (Job_Pane_Least_Height).
#pragma once

#include "app/frame_layout.h"

#include <cstdint>

constexpr int SPLITTER_PRJ = 1;
constexpr int SPLITTER_WSP = 2;
constexpr int SPLITTER_PST = 3;
constexpr int SPLITTER_JOB = 5;
constexpr int SPLITTER_JOB_ONLINE = 6;

// Which panes exist besides which are shown (a hidden pane still bounds its neighbours).
struct Splitter_Panes {
    bool Exists[WINDOW_COUNT] = {};
};

// The range of the splitter's edge in frame client coordinates (x for 1 to 3, y for 5 and 6).
void Splitter_Limits(int splitter, const Frame_Furniture& f, const Splitter_Panes& panes, std::int32_t& low,
                     std::int32_t& high);

// Moves the splitter's edge to `position`, held to its limits, and writes the new geometry in the
// Window records.
void Splitter_Drop_At(int splitter, std::int32_t position, const Frame_Furniture& f,
                      const Splitter_Panes& panes);

// The frame's button events around a separator drag: Splitter_Begin notes the panes' edges,
// Splitter_Drop applies the edge that moved and lays the frame out again. Nothing happens when no
// pane exists or no edge moved.
void Splitter_Begin();
void Splitter_Drop();
