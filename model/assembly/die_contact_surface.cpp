/*
 * Pushes a die's surface mesh out across the symmetry planes, and translates node numbers between
 * a die's two meshes by nearest node. For the first task the model is copied into a growable
 * Surface; for each usable plane the part on the normal's side is marked, then moved and joined
 * again by a band, so a later plane works on the result of the earlier ones. The end result goes
 * to MODL as triangles. Symmetry_Plane must run before Mark_Kept_Part, which measures against the
 * shared Current_Plane. The renumbering works in place on PM3D.
 */
#include "model/assembly/die_contact_surface.h"

#include "base/current_plane.h"
#include "base/group_length.h"
#include "base/triangle_measure.h"
#include "base/triangle_quality.h"
#include "base/vector.h"
#include "mesh/modl_record.h"
#include "model/conditions/pre_save_update.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Node flags.
constexpr int NODE_OUT = 0;
// Both values above 0 mean that the node moves with the kept part; the code tests for this with >
// 0 or with != NODE_OUT.
constexpr int NODE_KEPT = 1;
constexpr int NODE_QUAD_CORNER = 2; // corner of a band quadrilateral drawn into the kept part
// Face flags.
constexpr int FACE_KEPT = 1;
// A passing mark inside Mark_Kept_Part for kept faces whose normal is zero; each one has become
// FACE_KEPT or 0 before the edges are classified.
constexpr int FACE_ZERO_NORMAL = 999;
// Edge states before the quadrilateral steps.
constexpr int EDGE_BOTH_KEPT = 1;
constexpr int EDGE_ONE_KEPT = 1000;

// The surface while it is extended, numbered from 1 (entry 0 of each list unused). A face has four
// corner and edge places; the fourth corner is 0 for a triangle. Side k of a face joins corners k
// and k + 1 (cyclically).
struct Surface {
    // The placeholder entries let item k start at k times its stride: the coordinates of node 2
    // are xyz[6] to xyz[8], and corner 1 of face 2 is face_node[8].
    std::vector<double> xyz{0, 0, 0};
    // dup holds the number of a node's duplicate for the current plane, or 0 when it has none.
    std::vector<int> node_flag{0}, dup{0};
    // edge_face holds the faces on the two sides of an edge, 0 for an open side. edge_mark is 1
    // for an edge on the boundary between the kept part and the rest.
    std::vector<int> edge_node{0, 0}, edge_face{0, 0}, edge_state{0}, edge_mark{0};
    std::vector<int> face_node{0, 0, 0, 0}, face_edge{0, 0, 0, 0}, face_flag{0};
    std::vector<double> face_norm{0, 0, 0};

    int Nodes() const { return static_cast<int>(node_flag.size()) - 1; }
    int Edges() const { return static_cast<int>(edge_state.size()) - 1; }
    int Faces() const { return static_cast<int>(face_flag.size()) - 1; }
    double* P(int k) { return xyz.data() + 3 * k; }
    int& Node(int f, int c) { return face_node[4 * f + c - 1]; } // corner c = 1 .. 4
    int& Side(int f, int c) { return face_edge[4 * f + c - 1]; }
    int& End(int e, int j) { return edge_node[2 * e + j - 1]; } // j = 1, 2
    int& Face_Of(int e, int j) { return edge_face[2 * e + j - 1]; }
    double* Norm(int f) { return face_norm.data() + 3 * f; }
    bool Quad(int f) { return Node(f, 4) != 0; }
    int Corners(int f) { return Quad(f) ? 4 : 3; }

    // p must not point into xyz, since a vector cannot insert a range of its own elements.
    int Add_Node(const double* p, int flag) {
        xyz.insert(xyz.end(), p, p + 3);
        node_flag.push_back(flag);
        dup.push_back(0);
        return Nodes();
    }
    int Add_Edge(int a, int b, int f1, int f2) {
        edge_node.insert(edge_node.end(), {a, b});
        edge_face.insert(edge_face.end(), {f1, f2});
        edge_state.push_back(0);
        edge_mark.push_back(0);
        return Edges();
    }
    // Side k must join corners k and k + 1, so callers list nodes and edges in matching order.
    // normal must not point into face_norm.
    int Add_Face(const int (&nodes)[4], const int (&edges)[4], const double* normal, int flag) {
        face_node.insert(face_node.end(), nodes, nodes + 4);
        face_edge.insert(face_edge.end(), edges, edges + 4);
        face_norm.insert(face_norm.end(), normal, normal + 3);
        face_flag.push_back(flag);
        return Faces();
    }
    // Takes the numbers of items to be added, not totals; the extra 1 is for the unused entry 0.
    void Reserve(int more_nodes, int more_edges, int more_faces) {
        const auto n = static_cast<std::size_t>(Nodes() + more_nodes + 1);
        const auto e = static_cast<std::size_t>(Edges() + more_edges + 1);
        const auto f = static_cast<std::size_t>(Faces() + more_faces + 1);
        xyz.reserve(3 * n), node_flag.reserve(n), dup.reserve(n);
        edge_node.reserve(2 * e), edge_face.reserve(2 * e), edge_state.reserve(e), edge_mark.reserve(e);
        face_node.reserve(4 * f), face_edge.reserve(4 * f), face_norm.reserve(3 * f), face_flag.reserve(f);
    }
};

double Max_Abs(const double* v) { return std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])}); }

// True when the die model's counts fit its lists and every item it names exists.
bool Model_Is_Consistent(const Model& m) {
    const int nv = m.V3.nXYZ, ne = m.E2.nEdge, nf = m.T3.nFace;
    if (m.V3.XYZ.Count() / 3 < nv || m.E2.Edge.Count() / 2 < ne || m.E2.Face.Count() / 2 < ne) return false;
    if (m.T3.Face.Count() / 3 < nf || m.T3.Edge.Count() / 3 < nf || m.T3.Norm.Count() / 3 < nf) return false;
    const std::int32_t* en = m.E2.Edge.Data();
    const std::int32_t* ef = m.E2.Face.Data();
    // An edge may have face 0 on a side, meaning open, but both its ends must be real nodes.
    // Likewise a face below may have edge 0 but not corner 0.
    for (int i = 0; i < 2 * ne; ++i)
        if (en[i] < 1 || en[i] > nv || ef[i] < 0 || ef[i] > nf) return false;
    const std::int32_t* fn = m.T3.Face.Data();
    const std::int32_t* fe = m.T3.Edge.Data();
    for (int i = 0; i < 3 * nf; ++i)
        if (fn[i] < 1 || fn[i] > nv || fe[i] < 0 || fe[i] > ne) return false;
    return true;
}

// Extension length: the edge of a regular tetrahedron of the stage's element volume, at least 1.
double Extension_Length(const Model& die, std::int32_t n) {
    // Sizes by their magnitude, the one rule of the save.
    const int nw = std::min(PRJ.nWPCS, PRJ_WPCS.Count());
    const double v = nw >= 1 ? PRJ_Workpiece_Size() / nw : std::fabs(die.Volume);
    const double count = std::fabs(static_cast<double>(n));
    // Written as a negated comparison so that a volume that is not a number also ends in length 1.
    if (count < 1 || !(v > EPS_R8)) return 1.0;
    // A regular tetrahedron of edge e has the volume e cubed times sqrt 2 / 12, solved here for e.
    // A volume of 100000 and 1000 elements give the cube root of 848.5, about 9.47; a volume of
    // 100 gives about 0.95, which is raised to 1.
    const double e = Cube_Root_R8(12.0 * v / (count * 1.4142135623730951));
    return std::max(e, 1.0);
}

Surface Copy_Model(const Model& m) {
    Surface s;
    const int nv = m.V3.nXYZ, ne = m.E2.nEdge, nf = m.T3.nFace;
    s.Reserve(nv, ne, nf);
    // Items are added in model order, so every node, edge and face keeps its model number, and the
    // links between them can be copied as they are.
    for (int k = 1; k <= nv; ++k) s.Add_Node(m.V3.XYZ.Data() + 3 * (k - 1), NODE_OUT);
    for (int k = 1; k <= ne; ++k) {
        const std::int32_t* en = m.E2.Edge.Data() + 2 * (k - 1);
        const std::int32_t* ef = m.E2.Face.Data() + 2 * (k - 1);
        s.Add_Edge(en[0], en[1], ef[0], ef[1]);
    }
    for (int k = 1; k <= nf; ++k) {
        const std::int32_t* fn = m.T3.Face.Data() + 3 * (k - 1);
        const std::int32_t* fe = m.T3.Edge.Data() + 3 * (k - 1);
        s.Add_Face({fn[0], fn[1], fn[2], 0}, {fe[0], fe[1], fe[2], 0}, m.T3.Norm.Data() + 3 * (k - 1), 0);
    }
    return s;
}

// The normal of face j of a symmetry model, or nullptr when it has none.
const double* Symm_Normal(const Model& symm, int j) {
    if (j < 1 || j > symm.T3.nFace || symm.T3.Norm.Count() < 3 * j) return nullptr;
    return symm.T3.Norm.Data() + 3 * (j - 1);
}

// Sets Current_Plane from the first active triangle of the symmetry model with a usable normal.
bool Symmetry_Plane(const Model& symm) {
    const int nv = std::min(symm.V3.nXYZ, symm.V3.XYZ.Count() / 3);
    const int nf = std::min({symm.T3.nFace, symm.T3.Face.Count() / 3, symm.T3.Norm.Count() / 3});
    for (int j = 1; j <= nf; ++j) {
        if (j <= symm.T3.Type.Count() && symm.T3.Type.Data()[j - 1] < 0) continue;
        const int a = symm.T3.Face.Data()[3 * (j - 1)];
        if (a < 1 || a > nv) continue;
        // The plane is set before its normal is tested, so Current_Plane may hold a rejected
        // triangle's plane when the function returns false.
        Plane_Set(Symm_Normal(symm, j), symm.V3.XYZ.Data() + 3 * (a - 1), Current_Plane);
        if (Max_Abs(Current_Plane.Normal) > EPS_R8) return true;
    }
    return false;
}

// Expects f to be one of the edge's two faces. The result is 0 when the other side is open.
int Other_Face(Surface& s, int e, int f) { return s.Face_Of(e, 1) == f ? s.Face_Of(e, 2) : s.Face_Of(e, 1); }

// Only corners that were out get the corner flag; those shared with a kept face stay NODE_KEPT and
// so never take the extra move along corner_dir.
void Keep_Quad(Surface& s, int f) {
    s.face_flag[f] = FACE_KEPT;
    for (int c = 1; c <= 4; ++c)
        if (s.node_flag[s.Node(f, c)] == NODE_OUT) s.node_flag[s.Node(f, c)] = NODE_QUAD_CORNER;
}

// Steps 1 to 9 of one plane: which faces and nodes are kept.
void Mark_Kept_Part(Surface& s, const double* normal, double tol) {
    // The counts are taken anew for each plane, so the nodes, edges and bands added for earlier
    // planes take part.
    const int nn = s.Nodes(), ne = s.Edges(), nf = s.Faces();
    std::fill(s.node_flag.begin(), s.node_flag.end(), 0);
    std::fill(s.dup.begin(), s.dup.end(), 0);
    std::fill(s.edge_state.begin(), s.edge_state.end(), 0);
    std::fill(s.edge_mark.begin(), s.edge_mark.end(), 0);
    std::fill(s.face_flag.begin(), s.face_flag.end(), 0);

    for (int k = 1; k <= nn; ++k) {
        double d = 0;
        Plane_Eval(s.P(k), Current_Plane, d);
        // The tolerance keeps nodes that lie in the plane but are slightly off by rounding: with
        // length 10 it is 0.01, and a node at -0.005 is still kept.
        s.node_flag[k] = d > -tol ? NODE_KEPT : NODE_OUT;
    }
    for (int f = 1; f <= nf; ++f) {
        // Bands of earlier planes are not judged by distance; the end of this function decides on
        // them by their contact with the kept part.
        if (s.Quad(f)) continue;
        if (s.node_flag[s.Node(f, 1)] == NODE_KEPT && s.node_flag[s.Node(f, 2)] == NODE_KEPT &&
            s.node_flag[s.Node(f, 3)] == NODE_KEPT)
            s.face_flag[f] = FACE_KEPT;
    }

    // Kept faces without a normal (lying in the plane, say) stay kept only when they reach a kept
    // face with a normal through their edges.
    int zero = 0;
    for (int f = 1; f <= nf; ++f) {
        if (s.face_flag[f] != FACE_KEPT || Max_Abs(s.Norm(f)) >= EPS_R8) continue;
        // The plane's normal stays in the face even if the face is dropped below, so at later
        // planes it is no longer handled as a face without a normal.
        std::copy(normal, normal + 3, s.Norm(f));
        s.face_flag[f] = FACE_ZERO_NORMAL;
        ++zero;
    }
    // Keeping spreads from face to face. A chain of three such faces visited from its far end
    // needs three passes, and there can never be more useful passes than such faces.
    for (int pass = 1; pass <= zero; ++pass) {
        bool changed = false;
        for (int f = 1; f <= nf; ++f) {
            if (s.face_flag[f] != FACE_ZERO_NORMAL) continue;
            for (int c = 1; c <= 3; ++c) {
                const int e = s.Side(f, c);
                if (e < 1) continue;
                const int g = Other_Face(s, e, f);
                if (g >= 1 && s.face_flag[g] == FACE_KEPT) {
                    s.face_flag[f] = FACE_KEPT;
                    changed = true;
                    break;
                }
            }
        }
        if (!changed) break;
    }
    for (int f = 1; f <= nf; ++f)
        if (s.face_flag[f] == FACE_ZERO_NORMAL) s.face_flag[f] = 0;

    // The flags from the distance test are replaced by flags from the faces. A node on the kept
    // side whose triangles all cross the plane therefore stays in place with them.
    std::fill(s.node_flag.begin(), s.node_flag.end(), 0);
    for (int f = 1; f <= nf; ++f)
        if (s.face_flag[f] == FACE_KEPT)
            for (int c = 1; c <= s.Corners(f); ++c) s.node_flag[s.Node(f, c)] = NODE_KEPT;

    for (int e = 1; e <= ne; ++e) {
        const int f1 = s.Face_Of(e, 1), f2 = s.Face_Of(e, 2);
        // Open edges keep state 0, so the rim of an open surface is not taken for a boundary of
        // the kept part.
        if (f1 < 1 || f2 < 1) continue;
        const int kept = (s.face_flag[f1] == FACE_KEPT) + (s.face_flag[f2] == FACE_KEPT);
        s.edge_state[e] = kept == 2 ? EDGE_BOTH_KEPT : kept == 1 ? EDGE_ONE_KEPT : 0;
    }

    // Band quadrilaterals of earlier planes that touch the kept part are drawn into it.
    for (int e = 1; e <= ne; ++e) {
        // No quadrilateral was kept when the states were set, so on such an edge a quadrilateral
        // is the side not yet kept. The states are not renewed here, so this loop draws in only
        // direct neighbours of kept triangles.
        if (s.edge_state[e] != EDGE_ONE_KEPT) continue;
        const int f1 = s.Face_Of(e, 1), f2 = s.Face_Of(e, 2);
        if (s.Quad(f1))
            Keep_Quad(s, f1);
        else if (s.Quad(f2))
            Keep_Quad(s, f2);
    }
    for (int f = 1; f <= nf; ++f) {
        if (!s.Quad(f)) continue;
        int in = 0;
        for (int c = 1; c <= 4; ++c) in += s.node_flag[s.Node(f, c)] > 0;
        // With three corners kept, the fourth is drawn along. That corner then counts for the
        // quadrilaterals still to come in this loop.
        if (in >= 3) Keep_Quad(s, f);
    }
}

// Steps 10 to 15 of one plane: duplicate the boundary, move the kept part, close the gap.
void Extend_Across(Surface& s, const double* normal, double length, const double* corner_dir) {
    // These counts are fixed before anything is added, so the loops that use them see only the old
    // edges and faces.
    const int ne = s.Edges(), nf = s.Faces();
    std::vector<int> boundary;
    for (int e = 1; e <= ne; ++e) {
        const int f1 = s.Face_Of(e, 1), f2 = s.Face_Of(e, 2);
        s.edge_state[e] = 0;
        s.edge_mark[e] = 0;
        if (f1 < 1 || f2 < 1) continue;
        // Counted again from the faces, because the quadrilaterals drawn in have shifted the
        // boundary since Mark_Kept_Part set the edge states.
        const int kept = (s.face_flag[f1] == FACE_KEPT) + (s.face_flag[f2] == FACE_KEPT);
        if (kept == 0) continue;
        s.edge_state[e] = 1;
        if (kept == 1) {
            s.edge_mark[e] = 1;
            boundary.push_back(e);
        }
    }
    const int b = static_cast<int>(boundary.size());
    // Fits closed loops, which have as many nodes as edges: 10 boundary edges give 10 duplicates,
    // 20 new edges and 10 band faces. An open chain has one more node, and the vectors then simply
    // grow.
    s.Reserve(b, 2 * b, b);

    // Duplicates: the node stays with the part left behind, its duplicate goes with the kept part.
    std::vector<int> node_edge(static_cast<std::size_t>(s.Nodes()) + 1, 0); // edge (node, duplicate)
    std::vector<int> parallel(static_cast<std::size_t>(ne) + 1, 0);
    for (int e : boundary) {
        for (int j = 1; j <= 2; ++j) {
            const int a = s.End(e, j);
            // Neighbouring boundary edges share a node, which must get one duplicate only, or the
            // band would come apart there.
            if (s.dup[a] != 0) continue;
            // The point is copied out first because Add_Node inserts into the array that P points
            // into.
            double p[3];
            std::copy(s.P(a), s.P(a) + 3, p);
            const int d = s.Add_Node(p, s.node_flag[a] == NODE_QUAD_CORNER ? NODE_QUAD_CORNER : NODE_KEPT);
            s.dup[a] = d;
            // Marking the original as out is what leaves it in place when the kept nodes move
            // below.
            s.node_flag[a] = NODE_OUT;
            node_edge[a] = s.Add_Edge(a, d, 0, 0);
        }
        // Made after the inner loop, when both ends are sure to have duplicates.
        parallel[e] = s.Add_Edge(s.dup[s.End(e, 1)], s.dup[s.End(e, 2)], 0, 0);
    }

    for (int k = 1; k <= s.Nodes(); ++k) {
        if (s.node_flag[k] == NODE_OUT) continue;
        // The loop bound includes the new duplicates. Until this move each lies exactly on its
        // original; afterwards the two are the ends of the band's cross edge.
        Vec_Combine_R8(s.P(k), 1.0, normal, length, s.P(k), 3);
        if (corner_dir != nullptr && s.node_flag[k] == NODE_QUAD_CORNER)
            Vec_Combine_R8(s.P(k), 1.0, corner_dir, length, s.P(k), 3);
    }

    // Band: one quadrilateral per boundary edge, facing like the face left behind.
    std::vector<int> band_at(static_cast<std::size_t>(s.Nodes()) + 1, 0); // first band face at a node
    for (int e : boundary) {
        const int a = s.End(e, 1), bn = s.End(e, 2);
        const int a2 = s.dup[a], b2 = s.dup[bn];
        const int f1 = s.Face_Of(e, 1), f2 = s.Face_Of(e, 2);
        // A boundary edge has exactly one kept face, so testing one side settles both.
        const int out = s.face_flag[f1] == FACE_KEPT ? f2 : f1;
        const int in = out == f1 ? f2 : f1;
        double m[3], dot = 0;
        // Needs the moved duplicates: before the move b2 and bn coincide and this triangle has no
        // area.
        Tri_Unit_Normal(s.P(a), s.P(bn), s.P(b2), m);
        Vec_Dot_R8(m, s.Norm(out), dot, 3);
        int band = 0;
        if (dot <= 0) {
            double minus[3];
            Vec_Scale_R8(m, -1.0, minus, 3);
            // The reversed order turns the face to match the negated normal. The edges are
            // reversed with the corners: a2 to b2 is the parallel edge, b2 to bn the cross edge at
            // bn, bn to a the old edge.
            band = s.Add_Face({a2, b2, bn, a}, {parallel[e], node_edge[bn], e, node_edge[a]}, minus, 0);
        } else {
            band = s.Add_Face({a, bn, b2, a2}, {e, node_edge[bn], parallel[e], node_edge[a]}, m, 0);
        }
        // The old edge now separates the part left behind from the band, and its parallel
        // separates the band from the kept part, so the surface stays connected for the next
        // plane.
        s.Face_Of(e, 1) = out;
        s.Face_Of(e, 2) = band;
        s.Face_Of(parallel[e], 1) = in;
        s.Face_Of(parallel[e], 2) = band;
        for (int node : {a, bn}) {
            const int ed = node_edge[node];
            // Two bands meeting at a node share its cross edge: the first takes place 1, the
            // second place 2. At the end of an open chain place 2 stays 0, which marks an open
            // edge.
            if (band_at[node] == 0) {
                band_at[node] = band;
                s.Face_Of(ed, 1) = band;
            } else {
                s.Face_Of(ed, 2) = band;
            }
        }
    }

    // The kept faces take the duplicates and the parallel edges.
    for (int f = 1; f <= nf; ++f) {
        // Faces left behind go on using the original nodes. The bands are numbered above nf, so
        // this loop does not touch them and they keep both rows of nodes.
        if (s.face_flag[f] != FACE_KEPT) continue;
        for (int c = 1; c <= s.Corners(f); ++c) {
            int& node = s.Node(f, c);
            if (s.dup[node] != 0) node = s.dup[node];
            int& e = s.Side(f, c);
            // parallel has entries for the old edges only, hence the upper limit. Edge 0 means
            // that the side has no edge.
            if (e >= 1 && e <= ne && s.edge_mark[e] == 1) e = parallel[e];
        }
    }
}

// Writes the faces into MODL as triangles; a quadrilateral is split along the diagonal that gives
// the better worse triangle.
void Store_Triangles(Surface& s) {
    std::vector<int> tri;
    tri.reserve(static_cast<std::size_t>(6 * s.Faces()));
    for (int f = 1; f <= s.Faces(); ++f) {
        const int a = s.Node(f, 1), b = s.Node(f, 2), c = s.Node(f, 3), d = s.Node(f, 4);
        if (d == 0) {
            tri.insert(tri.end(), {a, b, c});
            continue;
        }
        double q1 = 0, q2 = 0, q3 = 0, q4 = 0;
        Tri_Quality(0, s.P(a), s.P(b), s.P(c), q1);
        Tri_Quality(0, s.P(a), s.P(c), s.P(d), q2);
        Tri_Quality(0, s.P(a), s.P(b), s.P(d), q3);
        Tri_Quality(0, s.P(b), s.P(c), s.P(d), q4);
        // The worse triangle decides: qualities 0.8 and 0.3 for the diagonal from a to c lose
        // against 0.5 and 0.6 for the one from b to d. A tie also goes to b and d.
        if (std::min(q1, q2) > std::min(q3, q4))
            tri.insert(tri.end(), {a, b, c, a, c, d});
        else
            tri.insert(tri.end(), {a, b, d, b, c, d});
    }
    const int nv = s.Nodes();
    const int nt = static_cast<int>(tri.size()) / 3;
    MODL.V3.nXYZ = nv;
    MODL_Resize_V3(MODL.V3, nv);
    // Starts at the third value to leave out the unused entry 0, so node k of the surface is node
    // k in MODL.
    if (nv > 0) std::copy(s.xyz.begin() + 3, s.xyz.end(), MODL.V3.XYZ.Data());
    for (int k = 0; k < nv; ++k) MODL.V3.Type.Data()[k] = 1;
    MODL.T3.nFace = nt;
    MODL_Resize_T3(MODL.T3, nt);
    if (nt > 0) std::copy(tri.begin(), tri.end(), MODL.T3.Face.Data());
    for (int k = 0; k < nt; ++k) MODL.T3.Type.Data()[k] = 1;
}

void Empty_MODL_Surface() {
    MODL.V3.nXYZ = 0;
    MODL_Resize_V3(MODL.V3, 0);
    MODL.E2.nEdge = 0;
    MODL_Resize_E2(MODL.E2, 0);
    MODL.T3.nFace = 0;
    MODL_Resize_T3(MODL.T3, 0);
}

} // namespace

void Die_Contact_Surface(const Model& model, std::int32_t n) {
    // Comes before the checks so that an early return leaves an empty surface and not that of the
    // die handled before.
    Empty_MODL_Surface();
    if (model.V3.nXYZ < 1 || model.E2.nEdge < 1 || model.T3.nFace < 1) return;
    if (!Model_Is_Consistent(model)) return;

    const double length = Extension_Length(model, n);
    const double tol = length / 1000.0;
    Surface s = Copy_Model(model);

    const int n_symm = std::min(PRJ.nSYMM, PRJ_SYMM.Count());
    for (int k = 1; k <= n_symm; ++k) {
        const Model& symm = PRJ_SYMM(k);
        if (symm.V3.nXYZ < 3 || symm.T3.nFace < 1) continue;
        if (!Symmetry_Plane(symm)) continue;
        double normal[3];
        std::copy(Current_Plane.Normal, Current_Plane.Normal + 3, normal);

        // Where two planes meet, the corners drawn from the first plane's band go further along
        // the bisector of the two normals. The second plane's normal is its second triangle's, or
        // its plane normal when it has a single triangle.
        double corner_dir[3] = {};
        bool use_corner = false;
        // The test is on the place in PRJ_SYMM, so skipped models count too, and a third or later
        // plane moves its corners along its own normal only. Normals (1,0,0) and (0,1,0) with
        // length 10 move a corner by 10 along the second normal and by about 7.07 along each of
        // the two axes.
        if (k == 2) {
            const double* n1 = Symm_Normal(PRJ_SYMM(1), 1);
            const double* n2 = Symm_Normal(symm, 2);
            if (n2 == nullptr) n2 = normal;
            if (n1 != nullptr) {
                double sum[3];
                int ok = 0;
                Vec_Add_R8(n1, n2, sum, 3);
                Vec_Unit_R8(sum, corner_dir, ok, 3);
                // Opposite normals add up to zero and have no bisector, so the direction is used
                // only when Vec_Unit_R8 reports 1.
                use_corner = ok == 1;
            }
        }
        Mark_Kept_Part(s, normal, tol);
        Extend_Across(s, normal, length, use_corner ? corner_dir : nullptr);
    }
    Store_Triangles(s);
}

namespace {

int Mesh_Nodes(const Array_R8& xyz, std::int32_t n) { return std::max(0, std::min(n, xyz.Count() / 3)); }

// Number of the node of `to` nearest to node k of `from`; 0 when k is not a node of `from` or `to`
// has no node. Among equally near nodes the last one wins.
std::int32_t Nearest_Node(const Array_R8& from, std::int32_t n_from, const Array_R8& to, std::int32_t n_to,
                          std::int32_t k) {
    n_from = Mesh_Nodes(from, n_from);
    n_to = Mesh_Nodes(to, n_to);
    if (k < 1 || k > n_from || n_to < 1) return 0;
    const double* p = from.Data() + 3 * (k - 1);
    std::int32_t best = 0;
    double best_d = HUGE_R8;
    for (int j = 1; j <= n_to; ++j) {
        double d = 0;
        Vec_Dist_R8(p, to.Data() + 3 * (j - 1), d, 3);
        // The comparison includes equality so that a later node replaces an equally near one:
        // distances 2, 1, 1 give node 3.
        if (d <= best_d) {
            best_d = d;
            best = j;
        }
    }
    return best;
}

// Any mode but 1 goes from the contact surface to the model; Die_Node_Remap lets only 1 and -1
// through.
std::int32_t Remap_Node(const Q3DSIF_Die& die, std::int32_t mode, std::int32_t k) {
    if (mode == 1) return Nearest_Node(die.Model_XYZ, die.nModel_Node, die.XYZ, die.nNode, k);
    return Nearest_Node(die.XYZ, die.nNode, die.Model_XYZ, die.nModel_Node, k);
}

// Widened first, because the magnitude of the smallest 32-bit value does not fit in 32 bits.
long long Magnitude(std::int32_t v) { return std::llabs(static_cast<long long>(v)); }

int Die_Count() {
    const PM3D_SIF& sif = PM3D.SIF;
    return static_cast<int>(std::min<long long>(Magnitude(sif.nDie), sif.Die_Data.Count()));
}

// Takes a place counted from 1, whatever the lower bound of the list, and checks nothing itself;
// callers stay within Die_Count.
Q3DSIF_Die& Die_At(int i) { return PM3D.SIF.Die_Data(PM3D.SIF.Die_Data.Lower() + i - 1); }

void Remap_Stroke_Points(std::int32_t mode) {
    SCF& r = PM3D.SCF;
    const int n_die = Die_Count();
    // The shortest list limits the stages, so each access below stays inside its array even if
    // nStage is larger.
    const int n_stage =
        std::min({r.nStage, r.Stroke_Control_Type.Count(), r.Stroke_P1_Body.Count(), r.Stroke_P2_Body.Count(),
                  r.Stroke_P1_Node.Count(), r.Stroke_P2_Node.Count()});
    for (int i = 1; i <= n_stage; ++i) {
        const int at = r.Stroke_Control_Type.Lower() + i - 1;
        if (r.Stroke_Control_Type(at) == 1) continue;
        std::int32_t& p1_body = r.Stroke_P1_Body(r.Stroke_P1_Body.Lower() + i - 1);
        std::int32_t& p2_body = r.Stroke_P2_Body(r.Stroke_P2_Body.Lower() + i - 1);
        std::int32_t& p1_node = r.Stroke_P1_Node(r.Stroke_P1_Node.Lower() + i - 1);
        std::int32_t& p2_node = r.Stroke_P2_Node(r.Stroke_P2_Node.Lower() + i - 1);
        const Q3DSIF_Die* upper = nullptr;
        const Q3DSIF_Die* lower = nullptr;
        // The first matching die of each side wins, and the search ends once both are found.
        for (int d = 1; d <= n_die && (upper == nullptr || lower == nullptr); ++d) {
            const Q3DSIF_Die& die = Die_At(d);
            if (die.Stage != i) continue;
            if (die.Side == 1) {
                if (upper == nullptr && Magnitude(die.Index) == Magnitude(p1_body)) upper = &die;
            } else if (lower == nullptr && Magnitude(die.Index) == Magnitude(p2_body)) {
                lower = &die;
            }
        }
        // Without both dies neither node is changed, so P1 and P2 of a stage always stay in the
        // same numbering.
        if (upper == nullptr || lower == nullptr) continue;
        p1_node = Remap_Node(*upper, mode, p1_node);
        p2_node = Remap_Node(*lower, mode, p2_node);
    }
}

void Remap_Slave_Links(std::int32_t mode) {
    const int n_die = Die_Count();
    for (int d = 1; d <= n_die; ++d) {
        Q3DSIF_Die& die = Die_At(d);
        if (die.Press_Kind != 102 || die.Press_D_First == 0 || die.Press_D_Int[1] == 0) continue;
        const std::int32_t first = die.Press_D_First, second = die.Press_D_Int[1];
        if (first < 1 || first > n_die || second < 1 || second > n_die) continue;
        // Each node is looked up in the meshes of the die it is paired with: entry 0 belongs to
        // the die in Press_D_First, entry 2 to the die in entry 1.
        die.Press_D_Int[0] = Remap_Node(Die_At(first), mode, die.Press_D_Int[0]);
        die.Press_D_Int[2] = Remap_Node(Die_At(second), mode, die.Press_D_Int[2]);
    }
}

} // namespace

// Numbers are replaced in place, so a second call with the same mode would read converted numbers
// as unconverted ones. Going there and back gives a nearest node, not always the one started from,
// and a number that became 0 stays 0.
void Die_Node_Remap(std::int32_t mode) {
    if (mode != 1 && mode != -1) return;
    Remap_Stroke_Points(mode);
    Remap_Slave_Links(mode);
}
