#include "export/hdn_glyphs.h"

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "export/hdn_model_view.h"
#include "export/model_cut_common.h"
#include "mesh/hidden_line_records.h"
#include "model/post_view/arrow_length.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Whether hdn holds room for nv more vertices, ne more edges and nf more faces in every list.
bool HDN_Arrow_Room(const HDN_Module& hdn, long long nv, long long ne, long long nf) {
    const HDN_V3& v = hdn.V3;
    const HDN_E2& e = hdn.E2;
    const HDN_T3& t = hdn.T3;
    nv += v.nXYZ;
    ne += e.nEdge;
    nf += t.nFace;
    return nv <= v.kXYZ && 3 * nv <= v.XYZ.Count() && nv <= v.Vertex_Flag.Count() && ne <= e.kEdge &&
           2 * ne <= e.Edge.Count() && 3 * ne <= e.Edge_RGB.Count() && ne <= e.Edge_Flag.Count() &&
           nf <= t.kFace && 3 * nf <= t.Face.Count() && nf <= t.Face_Flag.Count();
}

// The row (a, b, c, w) of the arrow's frame taken through the frame matrix: a point for w 1, a
// direction for w 0.
void HDN_Arrow_Frame_Row(const double* frame, double a, double b, double c, double w, double* out) {
    double row[4] = {a, b, c, w};
    Mat_Mul(row, frame, row, 1, 4, 4);
    std::copy(row, row + 3, out);
}

} // namespace

void HDN_Add_Arrow(HDN_Module& hdn, const double* tail, const double* head_base, const double* tip,
                   double /*shaft_radius*/, double head_radius, double /*tip_radius*/, std::int32_t n,
                   std::int32_t /*option*/, const double* colour) {
    if (n < 3) return;
    if (!HDN_Arrow_Room(hdn, n + 3LL, n + 3LL, 2LL * n)) return;
    std::uint8_t rgb[3];
    for (int c = 0; c < 3; ++c) rgb[c] = MODL_Cut_Color_Byte(colour[c]);

    double axis[3], u[3];
    int ok = 0;
    Vec_Sub_R8(tip, tail, axis, 3);
    Vec_Unit_R8(axis, u, ok, 3);
    if (ok == 0) return;
    // The reference axis follows (x, y, z, x) the axis of the largest component of u, so that it is
    // never along u.
    const double ax = std::fabs(u[0]), ay = std::fabs(u[1]), az = std::fabs(u[2]);
    int largest = ay > ax ? 1 : 0;
    if (az > ax && az > ay) largest = 2;
    double e[3] = {0, 0, 0};
    e[(largest + 1) % 3] = 1;
    double c[3], v[3], w[3];
    Vec_Cross_R8(u, e, c, 3);
    Vec_Unit_R8(c, v, ok, 3);
    Vec_Cross_R8(v, u, c, 3);
    Vec_Unit_R8(c, w, ok, 3);
    // Frame of the arrow: local (a, b, c) is tail + a u + b w + c v; local x is the axis.
    const double origin[3] = {0, 0, 0}, x_axis[3] = {1, 0, 0};
    double frame[16], R[16], H[16];
    Mat_From_Axes(1, tail, u, w, v, origin, frame);
    Mat_Rotation(1, origin, x_axis, 360.0 / n, R);
    Mat_Rotation(1, origin, x_axis, 180.0 / n, H);
    double Ls = 0, Lt = 0;
    Vec_Dist_R8(tail, head_base, Ls, 3);
    Vec_Dist_R8(tail, tip, Lt, 3);

    double p[3];
    HDN_Arrow_Frame_Row(frame, Lt, 0, 0, 1, p);
    const int apex = HDN_Append_Vertex(hdn, p);
    HDN_Arrow_Frame_Row(frame, 0, 0, 0, 1, p);
    const int start = HDN_Append_Vertex(hdn, p);
    HDN_Arrow_Frame_Row(frame, Ls, 0, 0, 1, p);
    const int centre = HDN_Append_Vertex(hdn, p);
    double q[4] = {Ls, head_radius, 0, 1};
    Mat_Mul(q, H, q, 1, 4, 4);
    for (int j = 1; j <= n; ++j) {
        HDN_Arrow_Frame_Row(frame, q[0], q[1], q[2], 1, p);
        HDN_Append_Vertex(hdn, p);
        Mat_Mul(q, R, q, 1, 4, 4);
    }
    // Rim point k for k = 1 .. n + 1, the last one closing to the first.
    auto rim = [&](int k) { return centre + 1 + (k - 1) % n; };

    HDN_Append_Edge(hdn, start, centre, rgb);
    double back[3];
    HDN_Arrow_Frame_Row(frame, -1, 0, 0, 0, back);
    if (back[2] > EPS_R8)
        for (int k = 1; k <= n; ++k) HDN_Append_Face(hdn, rim(k + 1), rim(k), centre);
    for (int k = 1; k <= n; ++k) HDN_Append_Edge(hdn, rim(k), rim(k + 1), rgb);

    // Side j runs from rim j to rim j + 1; N is its outward normal at its middle, side 0 being side n.
    const double slant[3] = {Lt - Ls, -head_radius, 0};
    double s[3];
    Vec_Unit_R8(slant, s, ok, 3);
    double N[4] = {-s[1], s[0], 0, 0}, d[3];
    HDN_Arrow_Frame_Row(frame, N[0], N[1], N[2], 0, d);
    double z_before = d[2];
    int generators = 0;
    bool tested_before = false; // a generator at j leaves j + 1 untested
    for (int j = 1; j <= n; ++j) {
        Mat_Mul(N, R, N, 1, 4, 4);
        HDN_Arrow_Frame_Row(frame, N[0], N[1], N[2], 0, d);
        const double z = d[2];
        if (z > EPS_R8) HDN_Append_Face(hdn, apex, rim(j), rim(j + 1));
        if (generators < 2 && !tested_before && z * z_before <= EPS_R8) {
            HDN_Append_Edge(hdn, apex, rim(j), rgb);
            ++generators;
            tested_before = true;
        } else {
            tested_before = false;
        }
        z_before = z;
    }
}

void HDN_Add_PST_Node_Arrows(HDN_Module& hdn, std::int32_t window, const Model& body, std::int32_t mode,
                             std::int32_t transparency, std::string_view text) {
    if (text != "M") return;
    const int code = MODL_Cut_Variable_Code();
    const PST_Arrow_Form form = PST_Arrow_Form_Of(code);
    if (form == PST_Arrow_Form::None) return;
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    // The drawing doubles the length for the nodal vector, the nodal force and the interfacial stress.
    const double k = code == 12 || code == 94 || code == 95 ? 2.0 : 1.0;
    double length = 0;
    if (!PST_Arrow_Length(body, k, length)) return;
    double d = 1.0;
    if (form != PST_Arrow_Form::Constraint)
        d = std::max(std::fabs(body.Value_Min), std::fabs(body.Value_Max));
    if (!(d >= 0.001)) return;
    const double unit = length / d, threshold = 0.001 * d;

    // Displays that show the inside of the body take every node in use; solid ones only nodes on faces.
    const bool inside_seen = mode >= 4 || transparency > 0;
    const int nodes = PST_Arrow_Nodes(body, !inside_seen);
    auto selected = [&](int i) {
        const std::int32_t state = body.V3.Type(i);
        if (inside_seen ? state < 0 : (state <= 0 || body.V3.Show(i) == 0)) return false;
        return std::fabs(body.R1.Val1(i)) >= threshold;
    };
    long long count = 0;
    for (int i = 1; i <= nodes; ++i)
        if (selected(i)) ++count;
    if (count == 0) return;
    const long long top = std::numeric_limits<std::int32_t>::max();
    if (hdn.V3.nXYZ + 11 * count > top || hdn.E2.nEdge + 11 * count > top || hdn.T3.nFace + 16 * count > top)
        return;
    HDN_Reserve_Vertices(hdn, static_cast<int>(hdn.V3.nXYZ + 11 * count));
    HDN_Reserve_Edges(hdn, static_cast<int>(hdn.E2.nEdge + 11 * count));
    HDN_Reserve_Faces(hdn, static_cast<int>(hdn.T3.nFace + 16 * count));

    // Factors of the tail, head base and tip along the node vector.
    static const double along[3] = {0.0, 0.7, 1.0}, back[3] = {-1.0, 0.7 - 1.0, 0.0};
    const double* offset = form == PST_Arrow_Form::From_Node ? along : back;
    for (int i = 1; i <= nodes; ++i) {
        if (!selected(i)) continue;
        const double* X = body.V3.XYZ.At(3 * i - 2);
        const double* V = body.R1.Val2.At(3 * i - 2);
        const double value = body.R1.Val1(i);
        double p[3][3];
        for (int m = 0; m < 3; ++m) {
            Vec_Combine_R8(X, 1.0, V, offset[m] * unit, p[m], 3);
            HDN_View_Transform(view->View_Matrix, p[m], 1.0, p[m]);
        }
        double colour[3] = {body.Color[0] / 255.0, body.Color[1] / 255.0, body.Color[2] / 255.0}, alpha = 1;
        Result_Value_To_Color(value, colour[0], colour[1], colour[2], alpha);
        const double size = form == PST_Arrow_Form::Constraint ? unit : unit * std::fabs(value);
        const double shaft = form == PST_Arrow_Form::Constraint ? 0.075 * size : 0.05 * size;
        const double head = form == PST_Arrow_Form::Constraint ? 0.225 * size : 0.15 * size;
        HDN_Add_Arrow(hdn, p[0], p[1], p[2], shaft, head, 0.0, 8, 1, colour);
    }
}
