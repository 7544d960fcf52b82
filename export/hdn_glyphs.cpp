#include "export/hdn_glyphs.h"

#include "base/vector.h"
#include "export/model_cut_common.h"
#include "mesh/hidden_line_records.h"

#include <cmath>
#include <cstdint>

void HDN_Add_PST_Node_Arrows(HDN_Module&, std::int32_t, const Model&, std::int32_t, std::int32_t,
                             std::string_view) {}

namespace {

bool Room(int nVertex, int nEdge, int nFace) {
    const HDN_V3& v = HDN.V3;
    const HDN_E2& e = HDN.E2;
    const HDN_T3& t = HDN.T3;
    const long long nv = static_cast<long long>(v.nXYZ) + nVertex;
    const long long ne = static_cast<long long>(e.nEdge) + nEdge;
    const long long nf = static_cast<long long>(t.nFace) + nFace;
    return nv <= v.kXYZ && 3 * nv <= v.XYZ.Count() && nv <= v.Vertex_Flag.Count() && ne <= e.kEdge &&
           2 * ne <= e.Edge.Count() && 3 * ne <= e.Edge_RGB.Count() && ne <= e.Edge_Flag.Count() &&
           nf <= t.kFace && 3 * nf <= t.Face.Count() && nf <= t.Face_Flag.Count();
}

} // namespace

void HDN_Append_Arrow(const double* base, const double* shaft_end, const double* tip, double /*shaft_radius*/,
                      double head_radius, int /*nShaft*/, int nHead, int cap, const double* color) {
    if (nHead < 3) return;
    const int nFace = cap == 1 ? 2 * nHead : nHead;
    if (!Room(3 + nHead, nHead + 3, nFace)) return;

    double axis[3], unit[3];
    int ok;
    Vec_Sub_R8(tip, shaft_end, axis, 3);
    Vec_Unit_R8(axis, unit, ok, 3);
    if (ok == 0) return;
    // u across the drawing and square to the axis, so that ring points along +-u give the cone's
    // outline as seen along the depth axis; an axis along the depth takes any square direction.
    static const double trial[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    double u[3] = {}, w[3];
    for (const double* d : trial) {
        double c[3];
        Vec_Cross_R8(unit, d, c, 3);
        Vec_Unit_R8(c, u, ok, 3);
        if (ok == 1) break;
    }
    Vec_Cross_R8(unit, u, w, 3);

    std::uint8_t rgb[3];
    for (int c = 0; c < 3; ++c) rgb[c] = MODL_Cut_Color_Byte(color[c]);

    const int p0 = MODL_Cut_Append_Vertex(base);
    const int p1 = MODL_Cut_Append_Vertex(shaft_end);
    const int p2 = MODL_Cut_Append_Vertex(tip);
    const int ring = p2 + 1;
    for (int i = 0; i < nHead; ++i) {
        const double angle = 2.0 * PI_R8 * i / nHead;
        double radial[3], p[3];
        Vec_Combine_R8(u, std::cos(angle), w, std::sin(angle), radial, 3);
        Vec_Combine_R8(shaft_end, 1.0, radial, head_radius, p, 3);
        MODL_Cut_Append_Vertex(p);
    }
    auto ring_at = [&](int i) { return ring + (i % nHead); };

    double shaft;
    Vec_Dist_R8(base, shaft_end, shaft, 3);
    if (shaft > EPS_R8) MODL_Cut_Append_Edge(p0, p1, rgb);
    for (int i = 0; i < nHead; ++i) MODL_Cut_Append_Edge(ring_at(i), ring_at(i + 1), rgb);
    MODL_Cut_Append_Edge(ring_at(0), p2, rgb);
    MODL_Cut_Append_Edge(ring_at(nHead / 2), p2, rgb);

    for (int i = 0; i < nHead; ++i) MODL_Cut_Append_Face(ring_at(i), ring_at(i + 1), p2);
    if (cap == 1)
        for (int i = 0; i < nHead; ++i) MODL_Cut_Append_Face(p1, ring_at(i + 1), ring_at(i));
}
