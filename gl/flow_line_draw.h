// Three-dimensional metal-flow lines of a workpiece body of the shown result step, and the body's
// outline edges and sector axis drawn over them. The flow-line computation stores the lines per body
// in its iso record (model/records/iso_lines.h) as points and segments, each with a kind (0 or less: not
// drawn; 1000 and 2000: on the first and second symmetry plane of a sector model) and the number of
// the flow plane it belongs to; the flow planes are PST.Flow3D's (model/records/flow_lines.h).
//
// How the records are read here (their other names in brackets):
//   points    Point.XYZ (V3.XYZ), Point.List1 (V3.Kind), Point.List2 (V3.Ref), Point.nPoint (V3.nXYZ);
//   segments  Segment.Ends (E2.Edge), Segment.List1 (E2.Kind), Segment.List2 (E2.Ref),
//             Segment.nSegment (E2.nEdge);
//   planes    PST.Flow3D.nTria (Flow.nPlane), Tria_Real (Flow.Norm, 3 per plane), Tria_Flag
//             (Flow.Facing, 1 facing the viewer); Horizontal, Vertical, Rotational (Flow.Dir 1..3);
//             Reader_Real (Flow.Axis: the sector axis ends A and B);
//   mirror    PST.Mirror.On, Flip (Sense), Angl, P, nMax, and the high half of PST.Mirror.WPCS (the
//             copies shown); the symmetry planes are the bodies of PST.SYMM (PST.AUX): the plane of
//             body s passes through its first vertex with the normal of its first triangle.
//
// A plane reference r is visible when it names no plane (outside 1..the planes held) or when plane r
// faces the viewer. The emitters open their own point and line blocks in the frame list; every point
// is taken through the view's View_Matrix as the row (x, y, z, 1) and culled in x and y against the
// View_Box (a segment by the box of its two ends). They set no colour, width or size: the caller sets
// black and the flow-line width. Nothing is drawn for a body without nodes or outside the view.
// Points, segments and edges whose lists are shorter than their counts, and segment or edge ends
// naming no stored point, are left out.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/iso_lines.h"
#include "model/shell/window_table.h"

#include <cstdint>

// The flow lines of one workpiece body, then (except in the see-through path) its outline edges
// facing the viewer. `mode` and `transparency` are the two halves of the body's display word.
// - Nothing at all without points or segments, or while the mirror display is on and shows the full
//   sweep (copies = PST.Mirror.nMax).
// - See-through (mode 4 or above, or transparency 1 or above): every point and segment of positive
//   kind, whatever the planes' facing and the mirror display; no outline edges.
// - Single (mirror display off, or one copy): points and segments of positive kind on visible planes.
// - Mirror (display on, copies c not 1): the items of one symmetry-plane kind in place and the items
//   of a kind reflected c - 1 times across the symmetry plane turned step by step about the sector
//   axis (PST.Mirror.Angl degrees, negative when Flip is 1); a reflected item on a plane is drawn when
//   the reflected plane normal faces the viewer (dot product with the viewing axis >= EPS_R8). The
//   reflected part is left out when the symmetry body it needs is missing or has no vertex or
//   triangle normal.
void GL_PST_Flow_Lines(const Window_View& view, const Model& body, const ISO_Record& iso, std::int32_t mode,
                       std::int32_t transparency, Frame_List& list);

// The body's outline edges facing the viewer (kind 2 and above, not 9999), and with two symmetry
// bodies or more and the first or third direction switch on, the sector axis from A to B when neither
// end is lost (|x| above 999999). Nothing for a body without nodes or outside the view, or while the
// full sweep is shown. `iso` is not read.
void GL_Model_Edge_Lines(const Window_View& view, const Model& body, const ISO_Record& iso, Frame_List& list);
