// Nodes and triangles of one CUT section record as vertices for the slice drawing of a
// post-processing window. The emitters append to the block the caller has opened (points for the
// nodes, triangles for the faces; a triangle block with normals, and with texture coordinates for
// option "T"), each point taken as the row (x, y, z, 1) through the view's View_Matrix and each normal
// as (x, y, z, 0), not renormalised. What falls outside the view rectangle of View_Box in x and y
// (widened by EPS_R8 on each side) is left out. Nothing but the current colour changes.
#pragma once

#include "gl/frame_list.h"
#include "model/records/cutting_planes.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// The nodes of kind 2 and above (9999 excepted) as points. Options "S" and "M" give the same; any
// other emits nothing. Walks the node count kept with the geometry.
void GL_Section_Nodes(const Window_View& view, const CUT_Section& section, std::string_view option,
                      Frame_List& list);

// True when a node of the section holds a scalar value that is no finite number: its banded caps need
// the untextured pass of option "N".
bool GL_Section_No_Value_Nodes(const CUT_Section& section);

// The active triangles (positive T3.Type) with their normals. Option "S": the caller's colour; "M": a
// legend colour per corner (Result_Value_To_Color of the node value, 25 % darker for the velocity and
// displacement code 12); "T": a contour texture coordinate per corner (Result_Value_To_TexCoord),
// leaving out the faces with a corner whose value is no finite number (the band image has no colour
// for it); "N": only those faces, in the caller's colour, for the untextured pass beside the bands. Any
// other option emits nothing.
// Face modes: "CULL" only faces whose facing flag (T3.Show) is 1; "SAME" every face, a face turned
// away (view normal z below -EPS_R8) with its normal negated and its corners reversed, faces seen
// edge-on left out; "DIFF" as "SAME", but with option "S" turned faces in grey 140 and the colour set
// back afterwards; any other word every face as stored.
void GL_Section_Faces(const Window_View& view, const CUT_Section& section, std::string_view option,
                      std::string_view face_mode, Frame_List& list);
