// Line overlays of the slice display of a post-processing window, drawn after the section caps: the
// contour lines of the shown variable on the sections (contour-line and iso-surface modes), and the
// flow lines and flow surfaces of the workpieces. The geometry comes ready-made from each body's iso
// record (model/records/iso_lines.h): points and segments 1 .. base count are the body's own lines, base
// count + 1 .. end count the part that section cutting appended in the cutting plane. This file only
// transforms the points through the window's View_Matrix, drops what falls outside the view rectangle
// (xmin, ymin, xmax, ymax of View_Box, each side widened by EPS_R8) and emits points and lines.
//
// How an iso record holds the groups: base count Point.nPoint / Segment.nSegment, capacity kPoint /
// kSegment, end count nPoint2 / nSegment2. Point i: coordinates XYZ(3i-2 .. 3i); its value
// Normal(i) for contour lines, its colour Normal(3i-2 .. 3i) for flow data; drawn when List1(i) > 0.
// Segment s: end points Ends(2s-1), Ends(2s); colour Value(3s-2 .. 3s); drawn when List1(s) > 0.
// Colours in 0 .. 1 become bytes rounded to nearest. Points and segments beyond what the lists hold,
// and segment ends naming no stored point, are left out.
//
// The kernels append to a frame list and touch nothing but the current colour; the mode routines set
// and restore depth test, line width and point size around them.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/iso_lines.h"
#include "model/shell/window_table.h"

#include <cstdint>

// The section part of an iso record coloured by the legend: a point by Result_Value_To_Color of its
// value, a segment by that of the mean of its two end values. `mode` and `transparency` are the two
// halves of the body's display word: an opaque body whose faces are drawn (mode below 4, transparency
// 0 or below) gets nothing unless the cutting plane's normal (CUT.Normal) points away from the viewer,
// -N . (third column of View_Matrix) >= EPS_R8. Nothing either when the point or segment capacity is 0.
void GL_Section_Value_Lines(const Window_View& view, const ISO_Record& iso, std::int32_t mode,
                            std::int32_t transparency, Frame_List& list);

// The same traversal with the stored colours of points and segments (three-dimensional flow lines).
void GL_Section_Flow_Lines(const Window_View& view, const ISO_Record& iso, std::int32_t mode,
                           std::int32_t transparency, Frame_List& list);

// The same for flow surfaces, with the cyan rule: while the slice display is on (low half of
// PST.Cut_Word 1) and "Show Only &Section Data" is ticked (PST.Cut_Section_Only 1), a colour whose three
// components are all below 0.001 is drawn cyan (0, 1, 1).
void GL_Section_Flow_Surfaces(const Window_View& view, const ISO_Record& iso, std::int32_t mode,
                              std::int32_t transparency, Frame_List& list);

// The own flow lines of a two-dimensional workpiece (points and segments 1 .. base count, flags not
// read), all in black whatever colour the caller set; nothing when the body lies outside the view
// (GL_Model_In_View) or either base count is 0.
void GL_Flow_Lines_2D(const Window_View& view, const Model& body, const ISO_Record& iso, Frame_List& list);

// The contour lines of the sections in contour-line mode (Contour_Display 2) and in iso-surface mode
// (3): for every shown entry of the current step's stage, workpieces for every code but 81, dies
// (with a non-empty section) only for the die temperatures 81 and 82, each in black before the kernel
// colours it. Nothing while the section slider is dragged (PST.Cut_Slider_Code 5), for the codes
// without contour lines (5, 10, 11, 90, 91, 94, 95, 106 to 111), in another contour mode or without a
// valid step and stage with entries. Otherwise depth test on at twice GL_Line_Width around the
// bodies, and line width and point size back to GL_Line_Width and depth test off after them.
void PST_Draw_Section_ISO_Lines(std::int32_t window, Frame_List& list);
void PST_Draw_Section_ISO_Surfaces(std::int32_t window, Frame_List& list);
