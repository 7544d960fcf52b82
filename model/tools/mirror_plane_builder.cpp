/*
 * Keeps the list of working symmetry planes PRE.SYMM, adds planes from clicked workpiece faces and
 * copies the list into the project. SYMM_Plane_Pick takes the face's normal and first corner,
 * refuses an orientation already in the list, lays a rectangle over the workpiece's extent in that
 * plane and lets SYMM_Plane_Model turn its corners into a mesh. The two hit functions yield the
 * numbers that picking and deleting take. Adding, deleting and resetting each finish with
 * SYMM_Planes_Changed, so the sink sees the updated list. SYMM_Commit then carries the planes over
 * and renews labels and stage defaults.
 */
#include "model/tools/mirror_plane_builder.h"

#include "base/current_plane.h"
#include "base/message_box.h"
#include "base/plane_range.h"
#include "base/vector.h"
#include "mesh/color_module.h"
#include "model/conditions/pre_save_update.h"
#include "model/process/stage_counts.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/stages/display_transfer.h"
#include "model/tools/stroke_node_hits.h"
#include "model/tools/tool_texts.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"
#include "platform/hook_registry.h"
#include "platform/log.h"

#include <cmath>
#include <utility>

namespace {

std::function<void()>& Mirror_Plane_Builder_Changed_Sink() {
    static std::function<void()> sink;
    return sink;
}

// Normal and first corner of face e of a model (triangles, then quadrilaterals after them).
bool Face_Plane(const Model& m, std::int32_t e, double normal[3], double corner[3]) {
    std::int32_t corners[4] = {};
    // The corner count also tells the face type: 0 means no such face, 3 a triangle, otherwise a
    // quadrilateral.
    const int n = Model_Face_Corners(m, e, corners);
    if (n == 0) return false;
    const Array_R8& norm = n == 3 ? m.T3.Norm : m.Q4.Norm;
    // Quadrilaterals are numbered on after the triangles but keep their own normal list. With 10
    // triangles, face 12 is quadrilateral 2 and its normal is entries 4 to 6.
    const std::int32_t f = n == 3 ? e : e - m.T3.nFace;
    if (3 * f > norm.Count()) return false;
    const std::int32_t v = corners[0];
    if (v < 1 || v > m.V3.nXYZ || 3 * v > m.V3.XYZ.Count()) return false;
    for (int k = 0; k < 3; ++k) {
        normal[k] = norm(3 * f - 2 + k);
        corner[k] = m.V3.XYZ(3 * v - 2 + k);
    }
    return true;
}

// Whether a working plane already has the orientation of `normal`. Planes without triangles take
// no part.
bool Orientation_Defined(const double normal[3]) {
    // Compares directions only, not positions, so a parallel plane elsewhere counts as defined.
    // The first triangle's normal is enough because SYMM_Plane_Model gives both triangles the same
    // one.
    const std::int32_t n = std::min(PRE.nSYMM, PRE.SYMM.Count());
    for (std::int32_t i = 1; i <= n; ++i) {
        const Model& p = PRE.SYMM(i);
        if (p.T3.nFace <= 0 || p.T3.Norm.Count() < 3) continue;
        double d = 0;
        Vec_Dot_R8(normal, p.T3.Norm.Data(), d, 3);
        // For unit normals the product is 1 for the same direction and -1 for the opposite one, so
        // a plane facing the other way does not match.
        if (std::abs(d - 1.0) < SYMM_SAME_NORMAL_TOLERANCE) return true;
    }
    return false;
}

} // namespace

void SYMM_Plane_Model(const double p[4][3], const double normal[3], Model& m) {
    // The arrays are sized before the counts and entries are written into them.
    Model_Resize_V3(m, 4);
    Model_Resize_E2(m, 5);
    Model_Resize_T3(m, 2);
    m.V3.nXYZ = 4;
    for (int v = 0; v < 4; ++v) {
        // The loops count from 0 and the arrays from 1: v = 1 fills entries 4 to 6, which is
        // vertex 2.
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * v + 1 + k) = p[v][k];
        m.V3.Type(v + 1) = 1;
    }
    // The four sides, then the diagonal that the two triangles share.
    constexpr std::int32_t EDGES[5][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}};
    // The triangles on either side of each edge, 0 for none. Side 1-2 borders triangle 1 alone,
    // while the diagonal borders both. This table, EDGES, FACES and FACE_EDGES describe one layout
    // and must change together.
    constexpr std::int32_t SIDES[5][2] = {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 2}};
    constexpr std::int32_t TYPES[5] = {2, 2, 2, 2, 0};
    m.E2.nEdge = 5;
    for (int i = 0; i < 5; ++i) {
        m.E2.Edge(2 * i + 1) = EDGES[i][0];
        m.E2.Edge(2 * i + 2) = EDGES[i][1];
        m.E2.Face(2 * i + 1) = SIDES[i][0];
        m.E2.Face(2 * i + 2) = SIDES[i][1];
        m.E2.Type(i + 1) = TYPES[i];
    }
    constexpr std::int32_t FACES[2][3] = {{1, 2, 3}, {1, 3, 4}};
    // Edge numbers in the order of each triangle's corners: triangle (1, 3, 4) runs along edge 5
    // (1-3), edge 3 (3-4) and edge 4 (4-1).
    constexpr std::int32_t FACE_EDGES[2][3] = {{1, 2, 5}, {5, 3, 4}};
    m.T3.nFace = 2;
    for (int f = 0; f < 2; ++f) {
        for (int k = 0; k < 3; ++k) {
            m.T3.Face(3 * f + 1 + k) = FACES[f][k];
            m.T3.Edge(3 * f + 1 + k) = FACE_EDGES[f][k];
            m.T3.Norm(3 * f + 1 + k) = normal[k];
        }
        m.T3.Type(f + 1) = 1;
    }
    m.Display_Word = Model_Word(MODEL_SHOW_FACES_EDGES, -1);
    m.Color[0] = 255;
    m.Color[1] = 255;
    m.Color[2] = 0;
    m.Color[3] = static_cast<std::uint8_t>(Color.Alpha & 0xFF);
    // Comes after the vertices are in place, since the box is taken from them; SYMM_Plane_Pick
    // logs it afterwards.
    WSP_Range(m);
}

int SYMM_Plane_Pick(std::int32_t k, std::int32_t e) {
    if (k < 1 || k > PRE.nWPCS || k > PRE.WPCS.Count()) return 0;
    const Model& work = PRE.WPCS(k);
    double normal[3], origin[3];
    if (!Face_Plane(work, e, normal, origin)) return 0;
    // Tested before Current_Plane is overwritten, so a refused click leaves that plane and the
    // list alone.
    if (Orientation_Defined(normal)) {
        Tell_Information(Tool_Text(SYMM_PLANE_DEFINED_TEXT.data(), "이미 정의된 대칭면입니다..."));
        return -1;
    }

    Plane_Set(normal, origin, Current_Plane);
    // Both ranges start out empty, with the minimum above the maximum.
    double u_min = HUGE_R8, u_max = -HUGE_R8, v_min = HUGE_R8, v_max = -HUGE_R8;
    Plane_Range_Box(work.Range, u_min, u_max, v_min, v_max);
    // The corners go round the rectangle: u 0 to 4 and v 0 to 2 give (0,0), (4,0), (4,2), (0,2).
    // The order matters because SYMM_Plane_Model joins corners 1 and 3 by the diagonal.
    const double uv[4][2] = {{u_min, v_min}, {u_max, v_min}, {u_max, v_max}, {u_min, v_max}};
    double p[4][3];
    for (int c = 0; c < 4; ++c) Plane_From_UV(uv[c][0], uv[c][1], Current_Plane, p[c]);

    const std::int32_t n = PRE.nSYMM + 1;
    // Makes room first, as the new plane is built in place at position n.
    PRE_Resize_SYMM(PRE.SYMM, n);
    SYMM_Plane_Model(p, normal, PRE.SYMM(n));
    const double* r = PRE.SYMM(n).Range;
    Log_Write_Values("A", {static_cast<double>(n)});
    Log_Write_Values("", {r[0], r[1], r[2], r[3], r[4], r[5]});
    SYMM_Planes_Changed();
    return 1;
}

// The change is told only when a plane was really removed.
bool SYMM_Plane_Delete(std::int32_t n) {
    if (n < 1 || n > PRE.nSYMM || n > PRE.SYMM.Count()) return false;
    PRE_Delete_SYMM(PRE.SYMM, n, n);
    SYMM_Planes_Changed();
    return true;
}

// Tells the change even when the list was already empty.
void SYMM_Planes_Reset() {
    PRE_Free_SYMM(PRE.SYMM);
    SYMM_Planes_Changed();
}

bool SYMM_Workpiece_Hit(std::int32_t& k, std::int32_t& e) {
    Pick_Face_Hit hit;
    if (!Pick_Nearest_Face_Hit({PRE_PICK_WORKPIECE_FACES}, hit) || hit.Model < 1 || hit.Face < 1)
        return false;
    // The caller's numbers are written only for a valid hit and otherwise keep their values.
    k = hit.Model;
    e = hit.Face;
    return true;
}

std::int32_t SYMM_Plane_Hit() {
    Pick_Face_Hit hit;
    if (!Pick_Nearest_Face_Hit({PRE_PICK_SYMMETRY_FACES}, hit) || hit.Model < 1 || hit.Face < 1) return 0;
    // Symmetry faces alone were asked for, so the model number of the hit is the plane's number in
    // PRE.SYMM.
    return hit.Model;
}

void SYMM_Planes_Changed() {
    if (Mirror_Plane_Builder_Changed_Sink()) Mirror_Plane_Builder_Changed_Sink()();
}

namespace {
const Hook_Registration SYMM_Set_Changed_Sink_Registration(
    "SYMM_Set_Changed_Sink", [] { return static_cast<bool>(Mirror_Plane_Builder_Changed_Sink()); },
    [] { Mirror_Plane_Builder_Changed_Sink() = {}; });
} // namespace

void SYMM_Set_Changed_Sink(std::function<void()> sink) {
    Mirror_Plane_Builder_Changed_Sink() = std::move(sink);
}

std::string SYMM_Item_Label() { return PRJ_Symmetry_Label_Text(PRJ_Type_Is_2D(PRJ.Info.Type)); }

void SYMM_Commit(std::int32_t item) {
    const std::int32_t n = std::min(PRE.nSYMM, PRE.SYMM.Count());
    // Must come before the label is made, because the label counts the project's planes, not the
    // working ones.
    PRE_To_PRJ_SYMM(1, n);
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (PRJ_Tree_Entry_In_Table(item)) t.Ordinal(item) = n >= 1 ? 1 : 0;
    const std::string label = SYMM_Item_Label();
    // Runs up to the first number outside the tree table and renames every symmetry item on the
    // way, not just the one the dialog was opened for.
    for (std::int32_t i = 1; PRJ_Tree_Entry_In_Table(i); ++i)
        if (t.Kind(i) == PRJ_ITEM_SYMMETRY) t.Name(i) = PRJ_Label_Text(label);
    PRJ_Tree_Relabel_Symmetry();
    PRJ_Stage_Counts_Default();
    PRJ_WPCS_Top_Contact();
}
