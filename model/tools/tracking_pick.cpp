/*
 * Turns a click in a post-processing window into a point on a workpiece's surface. The nearest
 * workpiece face is projected to pixels, the mouse position is expressed in that quadrilateral's
 * local coordinates, and the same coordinates applied to its 3-D corners give the point. Depending
 * on Tracking_Pick.Tracking_Type it becomes an end point or is appended to the tracked points in
 * PST.Track.
 */
#include "model/tools/tracking_pick.h"

#include "base/predicate_2d.h"
#include "base/quad_points.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/pick_hits.h"
#include "model/tools/stroke_node_hits.h"

#include <algorithm>
#include <cstdlib>

Tracking_Pick_State Tracking_Pick;

namespace {

constexpr int TRACKING_PICK_VARIABLE_DIE_TEMPERATURE = 81;

// One more tracked point at x, not located yet.
void Append_Point(const double x[3]) {
    PST_Track& t = PST.Track;
    // The parallel arrays grow together before nPoint does, and hold 1, 2 or 3 values per point.
    // Point 3 fills Point 7 to 9 and Point_Real 5 and 6.
    const int n = t.nPoint + 1;
    Array_Resize_I4(t.Location, n);
    Array_Resize_R8(t.Point_Real, 2 * n);
    Array_Resize_R8(t.Point, 3 * n);
    Array_Resize_I4(t.Point_Word, n);
    Array_Resize_R8(t.Value, n);
    t.nPoint = n;
    t.Location(n) = 0;
    t.Point_Real(2 * n - 1) = t.Point_Real(2 * n) = 0.0;
    for (int k = 0; k < 3; ++k) t.Point(3 * n - 2 + k) = x[k];
}

void Set_End(double end[3], const double x[3]) {
    for (int k = 0; k < 3; ++k) end[k] = x[k];
}

void Add_End_Point(const double x[3]) {
    Tracking_Pick_State& s = Tracking_Pick;
    // A negative count is taken as 0, so the next click is the first end.
    s.nEnd = std::max(0, s.nEnd) + 1;
    if (s.nEnd == 1) {
        Set_End(s.End[0], x);
    } else if (s.nEnd == 2) {
        Set_End(s.End[1], x);
    } else {
        Set_End(s.End[0], s.End[1]);
        Set_End(s.End[1], x);
        s.nEnd = 1;
    }
}

} // namespace

void Pick_Hit_Tracking(std::int32_t& window, std::int64_t& nearest, std::int32_t& found) {
    // Cleared first, so that each early return below reports no point.
    found = 0;
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Upper()) return;
    if (MDI.MDI_Table(window).Kind != MDI_KIND_POSTPROCESSING) return;
    // The absolute value refuses the variable with either sign.
    if (std::abs(static_cast<int>(Model_Word_Low(PST.Variable))) == TRACKING_PICK_VARIABLE_DIE_TEMPERATURE)
        return;
    if (Pick.nHit <= 0) return;
    std::int32_t body = 0, face = 0;
    if (!Pick_Nearest_Workpiece_Face(nearest, body, face)) return;
    const Model& m = PST.WPCS(body);
    // Only a quadrilateral gives a point; a triangle in front still takes the click.
    std::int32_t corners[4];
    if (Model_Face_Corners(m, face, corners) != 4) return;

    double c[4][3], q[8];
    for (int k = 0; k < 4; ++k) {
        for (int j = 0; j < 3; ++j) c[k][j] = m.V3.XYZ(3 * corners[k] - 2 + j);
        Pick_Node_Pixel(window, c[k], q[2 * k], q[2 * k + 1]);
    }
    double p[2] = {static_cast<double>(Mouse_Drag.P0[0]), static_cast<double>(Mouse_Drag.P0[1])};
    // The pick region has a size: a press just beside the face's picture goes onto it.
    int where = 0;
    Point2D_In_Polygon(p, q, 4, where);
    // The local coordinates are solved for the moved position, not for the raw click.
    if (where == 2) Quad_Snap_Point(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], p[0], p[1]);
    double u = 0, v = 0;
    int ok = 0;
    Quad_Local_Coords(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], p[0], p[1], u, v, ok);
    if (ok == 0) return;
    double x[3];
    // The coordinates u and v found on the flat picture are reused in space, so the point lies on
    // the face itself.
    Quad_Bilinear_Point(c[0], c[1], c[2], c[3], u, v, x);
    if (Tracking_Pick.Tracking_Type == 1)
        Add_End_Point(x);
    else
        Append_Point(x);
    found = 1;
}
