// Faces of a result body coloured by its contact entries, for the contact variables (90 underfill, 91
// die contact, 108 symmetry plane), opaque and transparent.
//
// The result readers keep up to three contact entries per node in R1.Val2 (RV.Vector; node n at
// 3n-2 .. 3n): an entry above 0.01 is a partner code, an entry within 0.01 of -k ties the node to
// body k, 0 is empty. Each corner of a face gets one value from its node's entries, and the value its
// legend colour (Result_Value_To_Color), so that under smooth shading the contact regions show as
// patches whose borders follow the mesh:
//   - a face tied to body k (Type 1000 + k, k >= 1): k at a corner holding an entry within 0.01 of -k,
//     else 0;
//   - an ordinary face (Type 1 .. 1000), opaque: when the corners differ in their number of entries
//     above 0.01 and each has at least one, the first corner with the fewest is the reference, its first
//     entry above 0.01 its value r, and every other corner shows its entry (0.01 or above) nearest to r,
//     the later one on a tie; so a node touched by two partners beside nodes touched by one shows the
//     partner of its neighbours and the face reads as one patch. Otherwise each corner shows its first
//     entry above 0.01, else 0;
//   - an ordinary face, transparent: each corner its first entry above 0.01, else 0.
// A node beyond R1.nVal or beyond the entries stored has no entries (value 0). Without a current legend
// a corner keeps the colour (and alpha) the list carried when the call began: the body colour the
// caller set.
//
// Both emitters append to the list's open triangle block (one is opened, or the last one continued,
// when there is none): the triangles in order, then the quadrilaterals as two triangles (corners 1-2-3
// and 1-3-4; turned 4-3-2 and 4-2-1, as gl/model_faces.h), so a body of both groups is drawn whole from one
// block. Corners are taken through the view's View_Matrix, normals through its 3 x 3 part. A body without
// nodes, or whose turned box lies outside the View_Box in x and y, emits nothing; so does a face of Type 0 or
// less, a face naming a vertex outside 1 .. nXYZ, or a face whose turned corners' x-y box misses the
// View_Box. Options and words are compared with trailing blanks ignored: option "S" emits the faces in the
// list's current colour, "M" with contact colours, any other option nothing. Neither changes any state of the
// list.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <string_view>

// Opaque contact faces, one normal per face and, under "M", a legend colour (alpha 255) per corner.
// Face words: "CULL" only the faces whose facing flag is 1, as stored; "SAME" and "DIFF" (no grey
// side) every face, a face whose view-space normal z is below -EPS_R8 with its normal negated and its
// corners reversed, a face seen edge-on (|z| <= EPS_R8) left out; any other word every face as stored.
// In a window of a two-dimensional analysis (Window_View_Is_2D) "SAME" holds whatever the word.
void GL_Model_Faces_Smooth(const Window_View& view, const Model& model, std::string_view option,
                           std::string_view face_mode, Frame_List& list);

// Transparent contact faces: under "M" each corner's legend colour with the legend's alpha (the colour
// module's transparency / 255). No facing test: every face as stored, back and edge-on faces included;
// in a window of a two-dimensional analysis the "SAME" rule above instead.
void GL_Model_Faces_Transparent_Smooth(const Window_View& view, const Model& model, std::string_view option,
                                       Frame_List& list);
