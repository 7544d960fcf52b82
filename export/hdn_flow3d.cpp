/*
 * Picks segments of an iso record and appends them, in view coordinates, as coloured edges to the
 * hidden-line record. HDN_Add_Flow_Lines has Flow3D_Select turn display mode, transparency and
 * mirror state into a filter, then applies that filter twice: once to count, so that room can be
 * reserved, and once to append. The last mirror copy reuses the stored segment list with its own
 * arrays of points and face normals. Mirror settings and face flags come from the shared PST
 * record, so they must be current before the call.
 */
#include "export/hdn_flow3d.h"

#include "base/vector.h"
#include "export/hdn_model_view.h"
#include "export/model_cut_common.h"
#include "model/post_view/flow_mirror_copy.h"
#include "model/records/iso_counts.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace {

// An axis point with a larger |x| is unset (the reader's 9999999.0 or the reset's -9999999.0).
constexpr double FLOW3D_AXIS_LIMIT = 999999.0;
constexpr std::int32_t FLOW3D_PLANE_1 = 1000;
constexpr std::int32_t FLOW3D_PLANE_2 = 2000;

// Which segments one call takes: the kind a segment must have (0: any kind above 0) and whether its
// flow-line face must face the viewer, for the stored sector and for the last mirror copy.
struct Flow3D_Selection {
    std::int32_t Own_Kind = 0;
    bool Own_Facing = false;
    bool Last_Copy = false;
    std::int32_t Last_Kind = 0;
};

Flow3D_Selection Flow3D_Select(std::int32_t mode, std::int32_t transparency, bool mirror_on, int copies) {
    Flow3D_Selection s;
    // The defaults stand here: segments of any kind above 0, no facing test and no mirror copy.
    if (mode >= 4 || transparency > 0) return s;
    s.Own_Facing = true;
    // One copy, or none: the sector as stored is all there is.
    if (!mirror_on || copies <= 1) return s;
    const bool flip = PST.Mirror.Flip != 0;
    s.Last_Copy = true;
    // With 3 copies the stored sector gives kind 1000 and the last copy kind 2000; with 4 both
    // give the same kind, 2000 when flipped and 1000 otherwise.
    if (copies % 2 != 0) {
        s.Own_Kind = FLOW3D_PLANE_1;
        s.Last_Kind = FLOW3D_PLANE_2;
    } else {
        s.Own_Kind = s.Last_Kind = flip ? FLOW3D_PLANE_2 : FLOW3D_PLANE_1;
    }
    return s;
}

// Only x is tested, so a point with a valid x but an unset y or z still passes.
bool Flow3D_Axis_Point_Set(const double* p) { return std::abs(p[0]) <= FLOW3D_AXIS_LIMIT; }

} // namespace

void HDN_Add_Flow_Lines(HDN_Module& hdn, std::int32_t window, const Model& /*body*/, const ISO_Record& iso,
                        std::int32_t mode, std::int32_t transparency) {
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    const int np = ISO_Stored_Points(iso.Point);
    const ISO_Segment_Group& seg = iso.Segment;
    // Each segment needs three colour values, so 10 segments with 27 values are cut to 9.
    const int ns = std::min(ISO_Stored_Segments(seg), seg.Value.Count() / 3);
    if (np == 0 || ns == 0) return;
    const bool mirror_on = Model_Word_Low(PST.Mirror.On) == 1;
    const int copies = std::max<int>(0, Model_Word_High(PST.Mirror.WPCS));
    // This return, like the one for a zero count below, also leaves out the symmetry axis.
    if (mirror_on && copies == PST.Mirror.nMax) return;

    const Flow3D_Selection sel = Flow3D_Select(mode, transparency, mirror_on, copies);
    const int faces = Flow3D_Face_Count();
    const double* v = view->View_Matrix + 8;
    std::vector<double> points, normals;
    // The copy is computed only when the selection asks for it; if that fails, `last` stays false
    // and the two arrays are never read.
    const bool last =
        sel.Last_Copy && Flow3D_Last_Copy(iso.Point.XYZ.Data(), np, faces, copies, points, normals);

    auto ends_ok = [&](int s) {
        const std::int32_t a = seg.Ends(2 * s - 1), b = seg.Ends(2 * s);
        const bool ok = a >= 1 && a <= np && b >= 1 && b <= np;
        assert(ok && "flow-line segment names no stored point");
        return ok;
    };
    auto kind_ok = [&](int s, std::int32_t kind) {
        return kind == 0 ? seg.List1(s) > 0 : seg.List1(s) == kind;
    };
    auto own = [&](int s) {
        if (!kind_ok(s, sel.Own_Kind)) return false;
        if (sel.Own_Facing) {
            const std::int32_t f = seg.List2(s);
            // A face number outside 1 to `faces` skips the facing test and keeps the segment.
            if (f >= 1 && f <= faces && PST.Flow3D.Tria_Flag(f) != 1) return false;
        }
        return ends_ok(s);
    };
    auto mirrored = [&](int s) {
        if (!last || seg.List1(s) != sel.Last_Kind) return false;
        const std::int32_t f = seg.List2(s);
        if (f >= 1 && f <= faces) {
            double d;
            Vec_Dot_R8(normals.data() + 3 * (f - 1), v, d, 3);
            // Written as a negated comparison so that a NaN product is rejected too.
            if (!(d >= EPS_R8)) return false;
        }
        return ends_ok(s);
    };

    int m = 0;
    // A segment can count twice, as stored and as mirrored. The spare two vertices and one edge
    // reserved below are for the axis: m = 10 reserves 22 and 11.
    for (int s = 1; s <= ns; ++s) m += (own(s) ? 1 : 0) + (mirrored(s) ? 1 : 0);
    if (m == 0) return;
    HDN_Reserve_Vertices(hdn, hdn.V3.nXYZ + 2 * m + 2);
    HDN_Reserve_Edges(hdn, hdn.E2.nEdge + m + 1);

    auto append = [&](int s, const double* xyz) {
        double p[3], q[3];
        HDN_View_Transform(view->View_Matrix, xyz + 3 * (seg.Ends(2 * s - 1) - 1), 1.0, p);
        HDN_View_Transform(view->View_Matrix, xyz + 3 * (seg.Ends(2 * s) - 1), 1.0, q);
        const std::uint8_t rgb[3] = {MODL_Cut_Color_Byte(seg.Value(3 * s - 2)),
                                     MODL_Cut_Color_Byte(seg.Value(3 * s - 1)),
                                     MODL_Cut_Color_Byte(seg.Value(3 * s))};
        // Segments share no vertices, even where they meet at the same stored point.
        const int a = HDN_Append_Vertex(hdn, p);
        const int b = HDN_Append_Vertex(hdn, q);
        HDN_Append_Edge(hdn, a, b, rgb);
    };
    for (int s = 1; s <= ns; ++s)
        if (own(s)) append(s, iso.Point.XYZ.Data());
    for (int s = 1; s <= ns; ++s)
        if (mirrored(s)) append(s, points.data());

    const PST_Flow_3D& flow = PST.Flow3D;
    const double* axis_a = flow.Reader_Real;
    const double* axis_b = flow.Reader_Real + 3;
    // The axis needs both end points set, since one unset end would draw a line to a far-off
    // placeholder.
    if (PST.nSYMM >= 2 && (flow.Horizontal != 0 || flow.Rotational != 0) && Flow3D_Axis_Point_Set(axis_a) &&
        Flow3D_Axis_Point_Set(axis_b)) {
        double p[3], q[3];
        HDN_View_Transform(view->View_Matrix, axis_a, 1.0, p);
        HDN_View_Transform(view->View_Matrix, axis_b, 1.0, q);
        const std::uint8_t black[3] = {0, 0, 0};
        const int a = HDN_Append_Vertex(hdn, p);
        const int b = HDN_Append_Vertex(hdn, q);
        HDN_Append_Edge(hdn, a, b, black);
    }
}
