#include "model/dxf/dxf_profile_check.h"

#include <algorithm>
#include <cmath>

#include "base/message_box.h"
#include "base/plane_arc.h"
#include "base/vector.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_outline.h"
#include "model/dxf/dxf_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

namespace {

// The tangent points of the rounding of corner k on its incoming and outgoing edge; both are the
// corner itself when the edges admit no tangent arc.
void Rounding_Touch_Points(const Model& m, int k, int n, double* in, double* out) {
    auto point = [&](int i) {
        int j = ((i - 1) % n + n) % n + 1;
        return m.Line.Line_Val.At(3 * j - 2);
    };
    const double* p = point(k);
    double r = p[2];
    double xc = 0, yc = 0, a0 = 0, sweep = 0;
    int status = 0;
    Profile_Corner_Rounding(point(k - 1), p, point(k + 1), r, xc, yc, a0, sweep, status);
    if (status != 1) {
        in[0] = out[0] = p[0];
        in[1] = out[1] = p[1];
        return;
    }
    in[0] = xc + r * std::cos(a0);
    in[1] = yc + r * std::sin(a0);
    out[0] = xc + r * std::cos(a0 + sweep);
    out[1] = yc + r * std::sin(a0 + sweep);
}

// The room left by the neighbour's rounding (along the edge from this corner) is below this corner's
// own set-back; a zero set-back always fits.
bool Too_Short(double room, double setback) { return setback > 0.0 && room / setback < 0.9999; }

} // namespace

void Profile_Max_Corner_Radius(double& largest, std::int32_t& corner, std::int32_t start) {
    largest = 0.0;
    corner = 0;
    if (DXF.nModel < 1 || DXF.nModel > DXF.Model.Count()) return;
    const Model& m = DXF.Model(DXF.nModel);
    const int n = m.Line.nLine;
    if (n < 3) return;
    auto point = [&](int i) {
        int j = ((i - 1) % n + n) % n + 1;
        return m.Line.Line_Val.At(3 * j - 2);
    };

    for (int visit = 0; visit < n; ++visit) {
        int i = ((start - 1 + visit) % n + n) % n + 1;
        const double* p = point(i);
        if (p[2] < -4.629368000053091e-10) continue;
        double prev_in[2], prev_out[2], in[2], out[2], next_in[2], next_out[2];
        Rounding_Touch_Points(m, i - 1, n, prev_in, prev_out);
        Rounding_Touch_Points(m, i, n, in, out);
        Rounding_Touch_Points(m, i + 1, n, next_in, next_out);
        double a, b, h, g;
        Vec_Dist_R8(p, prev_out, a, 2);
        Vec_Dist_R8(p, in, b, 2);
        Vec_Dist_R8(p, out, h, 2);
        Vec_Dist_R8(p, next_in, g, 2);
        if (!Too_Short(a, b) && !Too_Short(g, h)) continue;

        corner = i;
        double reach = std::min(std::min(a, b), std::min(h, g));
        double d1[2], d2[2], u1[2], u2[2];
        Vec_Sub_R8(point(i - 1), p, d1, 2);
        Vec_Sub_R8(point(i + 1), p, d2, 2);
        int ok1 = 0, ok2 = 0;
        Vec_Unit_R8(d1, u1, ok1, 2);
        Vec_Unit_R8(d2, u2, ok2, 2);
        if (!ok1 || !ok2) return;
        const double a1[2] = {p[0] + reach * u1[0], p[1] + reach * u1[1]};
        const double a2[2] = {p[0] + reach * u2[0], p[1] + reach * u2[1]};
        const double b1[2] = {a1[0] - u1[1], a1[1] + u1[0]};
        const double b2[2] = {a2[0] + u2[1], a2[1] - u2[0]};
        double x = 0, y = 0;
        int status = 0;
        Int_Line_Line_2D(a1, b1, a2, b2, x, y, status);
        if (status != 1) return; // collinear edges: no circle touches both
        const double c[2] = {x, y};
        Vec_Dist_R8(a1, c, largest, 2);
        return;
    }
}

int Profile_Invalid_Loop_Message() {
    MsgBox_Set_Text(
        MsgBox.Text,
        Dxf_Text("Boundary loop is not valid...\r\nIt may be twisted or has too sharp (small) edges...",
                 "경계 루프가 유효하지 않습니다...\r\n꼬여 있거나 너무 날카로운(작은) 모서리가 있습니다...",
                 Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    return Show_Message_Box_UTF8(MsgBox);
}
