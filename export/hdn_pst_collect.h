// Collecting what a post-processing or pre-processing window shows into the process-wide hidden-line
// record HDN: every shown body of the stage by its display mode and transparency, for a post window
// also the result overlays and the section cut, then the faces sorted and ranged. The tracked points
// are added on request of the export. User-interface thread only; nothing is reported to the user.
#pragma once

#include <cstdint>

// Pre-processing window: every shown body of the window's stage (its index, a pre-processing stage).
void HDN_Collect_PST_Window_2(std::int32_t window);
// Post-processing window: the bodies of the current stage, the overlays and the section cut.
void HDN_Collect_PST_Window(std::int32_t window);

// Appends each tracked point that the shown step located as a red circle of 12 vertices and 12 edges
// in the drawing plane around the point times the window's view matrix; its radius is 3 x max(0.002,
// 0.002 x the smaller extent in x and y of the last workpiece). Nothing without tracked points or
// workpieces.
void HDN_Add_Tracking_Points(std::int32_t window);
