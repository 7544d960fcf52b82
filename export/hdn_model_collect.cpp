#include "export/hdn_model_collect.h"

#include "base/vector.h"
#include "export/hdn_collect.h"
#include "export/hdn_model_view.h"
#include "export/model_cut_common.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/contact_values.h"
#include "model/records/post_record.h"
#include "model/records/window_view_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::int32_t HDN_EDGE_NOT_DRAWN = 9999; // edge type the edge collectors never take

bool HDN_Collect_Faces_Viewer(const Array_I1& show, int i) { return i <= show.Count() && show(i) == 1; }

template <class Group> int HDN_Collect_Face_Count(const Group& g) {
    return std::max(0, std::min({g.nFace, g.Type.Count(), g.Face.Count() / Group::CORNERS}));
}

// The type of face f of a group, 0 for a number that is no face of it.
template <class Group> std::int32_t HDN_Collect_Face_Type(const Group& g, int f) {
    return f >= 1 && f <= std::min(g.nFace, g.Type.Count()) ? g.Type(f) : 0;
}

// The two faces beside edge i (0 where there is none or the list is short).
void HDN_Collect_Edge_Faces(const Model_E2& e, int i, int& f1, int& f2) {
    f1 = f2 = 0;
    if (2 * i > e.Face.Count()) return;
    f1 = e.Face(2 * i - 1);
    f2 = e.Face(2 * i);
}

// Active faces of one group that pass the facing test, each appended as its triangles (a
// quadrilateral (a, b, c, d) as (a, b, c) and (a, c, d)). With `append` false they are only counted.
template <class Group>
int HDN_Collect_Group_Faces(HDN_Module& hdn, const Group& g, bool cull, int nodes, int offset, bool append) {
    constexpr int C = Group::CORNERS;
    const int n = HDN_Collect_Face_Count(g);
    int count = 0;
    for (int f = 1; f <= n; ++f) {
        if (g.Type(f) <= 0 || (cull && !HDN_Collect_Faces_Viewer(g.Show, f))) continue;
        const std::int32_t* v = g.Face.At(C * (f - 1) + 1);
        if (!HDN_Collect_Nodes_Ok(v, C, nodes)) continue;
        count += C - 2;
        if (!append) continue;
        HDN_Append_Face(hdn, v[0] + offset, v[1] + offset, v[2] + offset);
        if constexpr (C == 4) HDN_Append_Face(hdn, v[0] + offset, v[2] + offset, v[3] + offset);
    }
    return count;
}

// The view-space z of the normal of active face f of a group (the normal's dot product with the
// view direction, the third column of the view matrix), or false when f is no active face.
template <class Group> bool HDN_Collect_Normal_Z(const Group& g, int f, const double* m, double& z) {
    if (HDN_Collect_Face_Type(g, f) <= 0 || 3 * f > g.Norm.Count()) return false;
    const double* n = g.Norm.At(3 * f - 2);
    z = n[0] * m[8] + n[1] * m[9] + n[2] * m[10];
    return true;
}

// Whether smooth edge i is a silhouette: its two faces are active and turned different ways, or one is
// seen edge-on. The normals come from the triangles when the body has any, else the quadrilaterals.
bool HDN_Collect_Is_Silhouette(const Model& model, int i, const double* m) {
    int f1, f2;
    HDN_Collect_Edge_Faces(model.E2, i, f1, f2);
    if (f1 == 0 || f2 == 0) return false;
    double z1 = 0, z2 = 0;
    bool ok = false;
    if (model.T3.nFace > 0)
        ok = HDN_Collect_Normal_Z(model.T3, f1, m, z1) && HDN_Collect_Normal_Z(model.T3, f2, m, z2);
    else if (model.Q4.nFace > 0)
        ok = HDN_Collect_Normal_Z(model.Q4, f1, m, z1) && HDN_Collect_Normal_Z(model.Q4, f2, m, z2);
    return ok && !(z1 * z2 > EPS_R8);
}

// The type of face f of the body's face group (the triangles when it has any, else the quadrilaterals).
std::int32_t HDN_Collect_Body_Face_Type(const Model& model, int f) {
    return model.T3.nFace > 0 ? HDN_Collect_Face_Type(model.T3, f) : HDN_Collect_Face_Type(model.Q4, f);
}

// The contact value shown along edge i: both ends take their values by the contact rule (the faces'
// tie when both faces beside the edge are tied to a body, else the nodes' partner codes); with either
// rounded value 0 the edge shows 0, else the end of the larger rounded value, the second on a tie.
double HDN_Collect_Contact_Value(const Model& model, const Contact_Entries& entries, int i) {
    int f1, f2;
    HDN_Collect_Edge_Faces(model.E2, i, f1, f2);
    std::int32_t type = 0;
    if (f1 != 0 && f2 != 0) {
        const std::int32_t t1 = HDN_Collect_Body_Face_Type(model, f1),
                           t2 = HDN_Collect_Body_Face_Type(model, f2);
        if (t1 > CONTACT_TIED_FACE && t2 > CONTACT_TIED_FACE) type = std::max(t1, t2);
    }
    double x[2];
    Contact_Corner_Values<2>(entries, type, model.E2.Edge.At(2 * i - 1), true, x);
    const double ra = std::round(x[0]), rb = std::round(x[1]);
    if (ra == 0 || rb == 0) return 0;
    return ra > rb ? x[0] : x[1];
}

// Every drawn edge (type above 0, not 9999), culled by `cull`: in the caller's colour, or for the
// contact variables (90 in a post-processing window, 91 and 108 in any) of a body with contact
// entries in the legend colour of its contact value. An edge between two faces of a body with no face
// group has no contact value and is left out.
void HDN_Collect_Colored(HDN_Module& hdn, const Window_View& view, const Model& model,
                         const std::uint8_t* rgb, bool cull) {
    const Model_E2& e = model.E2;
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    const Contact_Entries entries = Contact_Entries_Of(model);
    const bool contact = entries.Nodes > 0 &&
                         ((view.Kind == MDI_KIND_POSTPROCESSING && code == 90) || code == 91 || code == 108);
    const bool faces = model.T3.nFace > 0 || model.Q4.nFace > 0;
    const auto take = [&](int i) {
        if (e.Type(i) <= 0 || e.Type(i) == HDN_EDGE_NOT_DRAWN) return false;
        if (cull && !HDN_Collect_Faces_Viewer(e.Show, i)) return false;
        if (contact && !faces) {
            int f1, f2;
            HDN_Collect_Edge_Faces(e, i, f1, f2);
            if (f1 != 0 && f2 != 0) return false;
        }
        return true;
    };
    const auto color_of = [&](int i, std::uint8_t* out) {
        std::copy(rgb, rgb + 3, out);
        if (!contact) return;
        // Without a current legend the colour stays the caller's.
        double c[4] = {rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0, 1.0};
        Result_Value_To_Color(HDN_Collect_Contact_Value(model, entries, i), c[0], c[1], c[2], c[3]);
        for (int k = 0; k < 3; ++k) out[k] = MODL_Cut_Color_Byte(c[k]);
    };
    HDN_Collect_Edges(hdn, model, take, color_of);
}

auto HDN_Collect_Caller_Color(const std::uint8_t* rgb) {
    return [rgb](int, std::uint8_t* out) { std::copy(rgb, rgb + 3, out); };
}

} // namespace

int HDN_Collect_Node_Count(const Model& model) {
    return std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
}

void HDN_Add_Model_Faces(HDN_Module& hdn, std::int32_t window, const Model& model,
                         const std::uint8_t* /*rgb*/, std::string_view option) {
    const Window_View* view = HDN_Collect_View(window);
    if (view == nullptr) return;
    const bool cull = !Window_View_Is_2D(*view) && Face_Mode_Is(option, "CULL");
    const int nodes = HDN_Collect_Node_Count(model), offset = hdn.V3.nXYZ;
    const int count = HDN_Collect_Group_Faces(hdn, model.T3, cull, nodes, offset, false) +
                      HDN_Collect_Group_Faces(hdn, model.Q4, cull, nodes, offset, false);
    if (count == 0) return;
    HDN_Reserve_Faces(hdn, hdn.T3.nFace + count);
    HDN_Collect_Group_Faces(hdn, model.T3, cull, nodes, offset, true);
    HDN_Collect_Group_Faces(hdn, model.Q4, cull, nodes, offset, true);
}

void HDN_Add_Model_Edges(HDN_Module& hdn, std::int32_t window, const Model& model, const std::uint8_t* rgb,
                         std::string_view option) {
    if (HDN_Collect_View(window) == nullptr) return;
    const Model_E2& e = model.E2;
    const bool cull = Face_Mode_Is(option, "CULL");
    const auto take = [&](int i) {
        return e.Type(i) > 1 && e.Type(i) != HDN_EDGE_NOT_DRAWN &&
               (!cull || HDN_Collect_Faces_Viewer(e.Show, i));
    };
    HDN_Collect_Edges(hdn, model, take, HDN_Collect_Caller_Color(rgb));
}

void HDN_Add_Model_Face_Edges(HDN_Module& hdn, std::int32_t window, const Model& model,
                              const std::uint8_t* rgb, std::string_view option) {
    const Window_View* view = HDN_Collect_View(window);
    if (view == nullptr) return;
    const Model_E2& e = model.E2;
    const bool cull = Face_Mode_Is(option, "CULL");
    const auto take = [&](int i) {
        return e.Type(i) == 1 && (!cull || HDN_Collect_Faces_Viewer(e.Show, i)) &&
               HDN_Collect_Is_Silhouette(model, i, view->View_Matrix);
    };
    HDN_Collect_Edges(hdn, model, take, HDN_Collect_Caller_Color(rgb));
}

void HDN_Add_Model_Edges_Colored(HDN_Module& hdn, std::int32_t window, const Model& model,
                                 const std::uint8_t* rgb) {
    const Window_View* view = HDN_Collect_View(window);
    if (view != nullptr) HDN_Collect_Colored(hdn, *view, model, rgb, false);
}

void HDN_Add_PST_Edges_Colored(HDN_Module& hdn, std::int32_t window, const Model& model,
                               const std::uint8_t* rgb, std::string_view option) {
    const Window_View* view = HDN_Collect_View(window);
    if (view == nullptr) return;
    HDN_Collect_Colored(hdn, *view, model, rgb, !Window_View_Is_2D(*view) && Face_Mode_Is(option, "CULL"));
}

void HDN_Box_Extend(const double* p, double* box) {
    for (int k = 0; k < 3; ++k) {
        box[2 * k] = std::min(box[2 * k], p[k]);
        box[2 * k + 1] = std::max(box[2 * k + 1], p[k]);
    }
}

void HDN_Cut_Accept(std::int32_t /*window*/, const Model& /*item*/, int& flag) { flag = 1; }
