// The rotation-axis tool in the window where the user picks the axis of a die or a workspace model:
// the two axis points P1 and P2 as lit spheres with their labels and the line between them, and once
// both lie apart an axis symbol: an arrow from P1 along the axis and an arc with an arrow head around
// it, turning about the axis from P1 to P2 by the right-hand rule. The size of the symbol follows the
// stored box of the model the window shows. Points go through the window's View_Matrix on the
// processor; everything is appended to the frame list.
#pragma once

#include "gl/frame_list.h"
#include "model/shell/window_table.h"

#include <cstdint>

// The grey of tool markers, lines and labels over the window's scene: 255 (white) or 0 (black). An
// off-screen frame follows the picture exporters' background setting (File_Names.Background).
// On screen white over the shaded background and black over the flat one; in a picture (target 1)
// white only when the picture keeps a shaded screen background.
std::uint8_t Tool_Contrast_Grey(const Window_View& view);

// The local frame (u, v) across the axis direction d (a unit vector): the reference axis h is world
// y when |d.x| is the largest component (ties go to x), world z when |d.y| is, else world x;
// v = unit(d x h), u = unit(v x d), so that (u, v, d) is right-handed.
void Axis_Tool_Frame(const double d[3], double u[3], double v[3]);

// The tool in a project window (symbol sized by the shown die; none over a workpiece or symmetry
// plane) and in a workspace window (sized by the shown workspace model). Nothing unless the tool
// state has something to show, is bound to this window and has a point set.
void PRJ_Draw_Axis_Tool(std::int32_t window, Frame_List& list);
void WSP_Draw_Axis_Tool(std::int32_t window, Frame_List& list);
