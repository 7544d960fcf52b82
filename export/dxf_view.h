// The lines of a DXF drawing of a document window's view: what the window shows collected into the
// hidden-line record HDN, the legend labels and caption of a post-processing window added to its
// texts, and the visible-line list HDN.L2 filled, by the visibility grid where faces can hide lines,
// else by taking every unskipped edge whole. The drawing writer then writes HDN.L2 as LINE and the
// texts as TEXT entities; the caller clears HDN after the file is written.
#pragma once

#include <cstdint>

// Prepares the drawing of document `window` (its facing flags refreshed by the caller): collects by
// the window's kind (project, workspace, pre-processing, post-processing with its tracked points
// while tracking picks), adds the legend labels and the caption for a post-processing window, then
// the visibility step: a 2-D result seen straight on (no mirror copies, view diagonal 1) or a 3-D view
// whose extent has no depth, and any model without faces, takes its edges whole; otherwise the grid.
// Graph and plot windows (kinds 20 to 22 and 30) change nothing; other kinds run the visibility step
// on what HDN holds. A window outside the window table changes nothing.
void DXF_Prepare_View(std::int32_t window);
