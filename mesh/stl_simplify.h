// Edge lengths, triangle normals and the edge collapse of an STL model whose topology has been built.
// The collapse merges a centre vertex c into one of its ring vertices V(k). Ring positions are taken
// cyclically: V(i) = Node(i), S(i) = Edge(i) (spoke c-V(i)), T(i) = Face(i) (triangle c, V(i),
// V(i + 1)), L(i) = Link(i) (edge V(i)-V(i + 1)), X(i) = the triangle across L(i) other than T(i),
// 0 when there is none. Deleted items keep their numbers and get Type = -1; compaction is the
// caller's. In every edge's Face pair the larger triangle number comes first, so a missing one is second.
#pragma once

#include "mesh/stl_record.h"

// E2.Leng of every edge first..last whose E2.Type >= 0: the single-precision distance of its two
// vertices (3.4028235e38 when the squared distance overflows). Nothing when first < 1, last < 1 or
// last < first; deleted edges keep their length. Edges beyond the model's lists are not touched.
void STL_Edge_Lengths(int first, int last, STL_Model& model);

// T3.Norm of every triangle first..last whose T3.Type >= 0, by the rule of STL_Triangle_Normal on its
// vertices in T3.Face order. Same range rule as STL_Edge_Lengths.
void STL_Face_Normals(int first, int last, STL_Model& model);

// n = the unit normal of the side from which p1, p2, p3 run counter-clockwise: the unit vector of
// (p3 - p2) x (p1 - p2) after both differences are made unit vectors. A difference of length 2.98e-05
// or less, or a cross product of unit differences that short (a sine at p2 that small), gives (0, 0, 0).
void STL_Triangle_Normal(const float* p1, const float* p2, const float* p3, float* n);

// refuse = 1 when merging c into V(k) would duplicate a triangle or an edge, 0 when it is allowed.
// ring is the closed ring of c. Rings of three entries or fewer are always allowed. Longer rings that
// pass the checks on the outside triangles get the ring of V(k) built into STL.LV (into a scratch
// ring when ring is STL.LV itself) and are refused when c and V(k) share a neighbour other than
// V(k - 1) and V(k + 1). An open ring, a position k outside 1..nList, or a ring of V(k) that cannot be
// built (broken topology) is refused: the merge is defined for closed rings only.
void STL_Edge_Collapse_Test(int c, int k, STL_Model& model, const STL_Ring& ring, int& refuse);

// The test as a yes/no answer: ok = 0, with "Edge_Exist" in the log, when it refuses; else ok = 1.
void Edge_Exist(int c, int k, STL_Model& model, const STL_Ring& ring, int& ok);

// Merges c into V(k) when the test allows it (done = 1); a refusal writes "Edge_Exist" to the log and
// changes nothing (done = 0). The merge is chosen by the ring's size; a ring of one entry or none
// stops with "LV.nList <= 1". Afterwards the rings around the merged vertex must be built anew.
void STL_Edge_Collapse(int c, int k, STL_Model& model, const STL_Ring& ring, int& done);

// The merge of a closed ring of two entries: both triangles, both links and the spoke S(k) go, the
// other spoke S(k + 1) joins the two outside triangles.
void STL_Edge_Collapse_List2(int c, int k, STL_Model& model, const STL_Ring& ring);

// The merge of a closed ring of three, resp. four or more, entries: T(k - 1) and T(k), the links
// L(k - 1) and L(k) and the spoke S(k) go; S(k - 1) takes the place of L(k - 1) and S(k + 1) that of
// L(k); every other spoke and triangle that named c names V(k). Edge lengths and triangle normals of
// the changed items are recomputed.
void STL_Edge_Collapse_List3(int c, int k, STL_Model& model, const STL_Ring& ring);
void STL_Edge_Collapse_Listn(int c, int k, STL_Model& model, const STL_Ring& ring);
