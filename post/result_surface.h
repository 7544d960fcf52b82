// Edges, faces, extent and outline of a body of a result step (workpiece, dies, symmetry surfaces),
// built by sorting and grouping integer keys, never by a pairwise search.
//
// Calling order on a body: fill the vertices, the faces with their normals and types, size the edge
// group (2 * corners * faces entries of E2.Edge and E2.Face, corners * faces of the other edge lists);
// then one edge build (triangles when T3.nFace > 0, else quadrilaterals), SRF_Outline, PST_Model_Extent
// and PST_Check_Q4_Faces.
//
// Edge build: side k of a face joins its corners k and k + 1 (the last back to corner 1); E2.Edge
// holds each distinct vertex pair once, the smaller number first, in ascending order; E2.Face the
// lower-numbered face first and 0 where an edge has one face; Face group Edge lists the edge of each
// side (always positive); E2.Type 1 for every edge (9001 for a triangle edge of more than two faces;
// nMulti counts every triangle beyond the second on an edge, one log line per body); V3.Type 1 for
// every vertex a face names. When both flag bytes of
// the face group are 1 the faces are first cleaned: degenerate ones dropped, and every face whose vertex set
// occurs more than once dropped with all its copies (the shared faces of element faces disappear, the
// boundary stays). The quadrilateral build first merges coincident vertices when both flag bytes of
// V3 are 1, within a tenth of Measure_2 (at least 1e-5; Measure_2 itself is not changed). Face
// corners outside 1..V3.nXYZ give no vertex mark; the lists are grown when the caller sized them short.
//
// SRF_Outline classes the edges (E2.Type): 1 smooth, 2 outline (above the body's own feature angle,
// found from the distribution of its edge angles, or sharper than the faces' size ratio allows), 9002
// beside a face without a normal (nNull), 9003 open (nOpen, one log line per body); classes above 9000
// are final. E2.Angl holds the angle between the faces in radians (pi for an open edge).
#pragma once

#include "mesh/model_record.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Grows a group of a result body to exactly `need` items when its capacity (the length of its first
// byte list) is below that, and clears every list of the group then; a group large enough keeps its
// storage and contents. resize: the group's Model_Resize_* routine. The lists held are cleared before
// they grow, as the growth clears what it adds: a large group is cleared once, not twice.
template <class Group, class Resize> void Result_Grow_Group(Model& body, Group& g, int need, Resize resize) {
    if (g.Item_Flag.Count() >= need) return;
    auto zero = [](auto& list) { std::fill(list.begin(), list.end(), 0); };
    if constexpr (requires { g.XYZ; }) {
        zero(g.XYZ), zero(g.Edge), zero(g.Face), zero(g.Type), zero(g.Item_Flag), zero(g.Show);
    } else if constexpr (requires { g.Angl; }) {
        zero(g.Edge), zero(g.Face), zero(g.Angl), zero(g.Type), zero(g.Item_Flag), zero(g.Show);
    } else if constexpr (requires { g.Norm; }) {
        zero(g.Face), zero(g.Norm), zero(g.Edge), zero(g.Type), zero(g.Item_Flag), zero(g.Show);
    } else {
        zero(g.Poly), zero(g.Item_Flag);
    }
    resize(body, need);
}

// Empties a result body before it is built again: every used count 0 (values, mesh groups, point
// sequences) and the two flag bytes of every mesh group 0; the lists keep their storage and contents.
void Result_Empty_Counts(Model& body);
// Sets the two flag bytes of every mesh group (V3, E2, T3, Q4, T4, H8) to 0: the edge build then
// neither merges vertices nor cleans the faces.
void Result_Clear_Group_Flags(Model& body);
// Edges of the triangles with their faces and states.
void PST_Build_T3_Edge_Faces(Model& body);
// Edges of the quadrilaterals with their faces and states.
void PST_Build_Q4_Edge_Faces(Model& body);
// Gives every face in use (type above 0) that names a missing node the type -1 and sums the volume
// the other faces enclose into Volume (the triangles when the body has any, else the quadrilaterals).
void PST_Check_Q4_Faces(Model& body);
// The volume PST_Check_Q4_Faces would sum, leaving the body as it is.
double PST_Face_Volume(const Model& body);
// Another name of PST_Check_Q4_Faces.
void PST_Check_Faces_Volume(Model& body);
// Bounding box of the nodes in use (V3.Type above 0) into Range; six zeros when there is none.
void PST_Model_Extent(Model& body);
// Classes the edges of a surface body: outline (2), smooth (1), open (9003), beside a degenerate
// face (9002).
void SRF_Outline(Model& body);
// Turns a die about its own axis: integrates the rate column of the die's motion table (rows of five
// reals at the last 2000 of the block's NR reals: abscissa from the start value, rate in radians per
// unit) up to the die's current abscissa (block reals 175, 176, 177: current, start and end value) and
// post-multiplies `frame` (4 x 4, points as rows) by that rotation about the axis from block reals
// 191..193 to 194..196. `block` is the block's first entry in `reals`; rows beyond the list are not
// read. Coincident axis points (or an angle that is not a number) leave the frame as it is: false,
// with one log line unless *logged is already set (then set).
bool PST_Rotate_By_Rate_Table(const std::vector<double>& reals, std::int32_t rows, std::int64_t block,
                              std::int32_t NR, double frame[16], bool* logged = nullptr);
