/*
 * Turns a vector result into arrow glyphs on the section vertices of the shown stage and appends
 * them to HDN. The driver first tests the shown variable and contour mode, then derives one arrow
 * length from the last workpiece body and the pixel scale and uses it for the whole stage. Each
 * entry with a section goes to the per-body routine, which scales that length by the body's own
 * value range. That routine runs over the vertices twice, once to count and reserve room, once to
 * add the glyphs.
 */
#include "export/model_cut_arrows.h"

#include "base/vector.h"
#include "export/hdn_glyphs.h"
#include "export/model_cut_common.h"
#include "mesh/hidden_line_records.h"
#include "model/post_view/color_maps.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace {

bool Is_Vector_Code(int code) {
    return code == 12 || (code >= 28 && code <= 30) || (code >= 48 && code <= 50) ||
           (code >= 68 && code <= 70);
}

// Base length of the arrows from the last workpiece body of the step; 0 for an analysis kind that
// has none. The volume field of a 2-D body is its signed area, so its size is taken.
double Base_Length(const Model& body) {
    const double S = std::fabs(body.Volume);
    const int kind = Model_Word_Low(PST.Kind);
    // The side of a square holding 1/300 of the area: S = 1200 gives 2.
    if (kind == 2 || kind == -2) return std::sqrt(S / 300.0);
    if (kind != 3 && kind != -3) return 0;
    const int n = std::max<int>(PST.Mirror.nMax, 1);
    // A0 is the edge of a cube holding 1/50000 of the volume of all n copies: n = 1 and S = 400
    // give the cube root of 0.008, which is 0.2.
    const double A0 = std::cbrt(n * S / 50000.0);
    int m = 1;
    if (Model_Word_Low(PST.Mirror.On) != 0) m = std::max<int>(Model_Word_High(PST.Mirror.WPCS), 1);
    int c = body.T4.nPoly;
    if (c < 1) c = body.H8.nPoly;
    const double E = c < 1 ? 50000.0 : static_cast<double>(c / m) * n;
    // Fewer than 50000 elements lengthen the arrows, more never shorten them. With c = 25000, m =
    // 2 and n = 1, E is 12500 and the factor is sqrt(4) = 2. The inner max keeps the division
    // defined when c / m comes to 0.
    return std::sqrt(std::max(50000.0 / std::max(E, 1.0), 1.0)) * A0;
}

} // namespace

void MODL_Cut_Vector_Arrows(int window) {
    const int code = MODL_Cut_Variable_Code();
    if (code == 5 || code == 10 || code == 11 || !Is_Vector_Code(code)) return;
    if (PST.Contour_Display == 2 || PST.Contour_Display == 3) return;
    const int stage = MODL_Cut_Current_Stage();
    if (stage == 0) return;
    const Model* last = MODL_Cut_Body_Of(MODL_CUT_WPCS, PST.nWPCS);
    if (last == nullptr) return;
    const double A = Base_Length(*last);
    // Written as a negation so that a NaN length stops here too, along with the 0 of a kind
    // without arrows.
    if (!(A > 0)) return;
    const double length = std::min(15.0 * Pixel_Size, code == 12 ? 2.0 * A : A);

    for (int k = 1; k <= MODL_Cut_Entry_Count(stage); ++k) {
        const PST_Stage_Model& entry = *MODL_Cut_Entry(stage, k);
        const int L = Model_Word_Low(entry.Display_Word);
        if (L < 0) continue;
        const MODL_Cut_Body_Kind kind = MODL_Cut_Kind_Of(entry.Kind);
        if (kind == MODL_CUT_NONE) continue;
        if (kind == MODL_CUT_WPCS && code == 81) continue;
        if (kind != MODL_CUT_WPCS && code == 80) continue;
        const CUT_Section* section = MODL_Cut_Section_Of(kind, entry.Index);
        const Model* body = MODL_Cut_Body_Of(kind, entry.Index);
        if (section == nullptr || body == nullptr || section->IP.nIP == 0) continue;
        MODL_Cut_Vector_Arrows_Of(window, *section, *body, L, Model_Word_High(entry.Display_Word), "M",
                                  length);
    }
}

void MODL_Cut_Vector_Arrows_Of(int window, const CUT_Section& section, const Model& body, int L, int H,
                               std::string_view mode, double length) {
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    const double scale = std::max(std::fabs(body.Value_Min), std::fabs(body.Value_Max));
    if (scale < 0.001) return;
    const double threshold = 0.001 * scale;
    // Model length per unit of the result. With a range of -2 .. 5 and length 10, scale is 5 and f
    // is 2, so a vector of magnitude 5 is drawn 10 long and one of 2.5 is drawn 5 long.
    const double f = length / scale;
    const bool front_only = L < 4 && H <= 0;
    const int n = std::min(section.IP.nIP, section.V3.nXYZ);
    // Shared by the counting and the drawing loop, so the room reserved matches the arrows added.
    // Bodies that are not front-only also take vertices whose active mark is 0.
    auto takes_arrow = [&](int i) {
        const int active = section.V3.Type(i);
        if (std::fabs(section.IP.Scal(i)) < threshold) return false;
        return front_only ? active > 0 && section.V3.Show(i) != 0 : active >= 0;
    };
    int q = 0;
    for (int i = 1; i <= n; ++i)
        if (takes_arrow(i)) ++q;
    if (q == 0) return;
    MODL_Cut_Reserve_Vertices(HDN.V3.nXYZ + 11 * q);
    MODL_Cut_Reserve_Edges(HDN.E2.nEdge + 11 * q);
    MODL_Cut_Reserve_Faces(HDN.T3.nFace + 16 * q);
    if (mode != "S" && mode != "M") return;

    for (int i = 1; i <= n; ++i) {
        if (!takes_arrow(i)) continue;
        const double* X = section.V3.XYZ.At(3 * i - 2);
        const double* V = section.IP.Vect.At(3 * i - 2);
        const double a = std::fabs(section.IP.Scal(i));
        double p[3][3];
        Vec_Combine_R8(X, 1.0, V, 0.7 * f, p[1], 3);
        Vec_Combine_R8(X, 1.0, V, f, p[2], 3);
        MODL_Cut_View_Point(*view, X, p[0]);
        // The shaft end and the tip are built in model coordinates and then moved to view
        // coordinates in place, which works because MODL_Cut_View_Point copies its input before
        // writing.
        MODL_Cut_View_Point(*view, p[1], p[1]);
        MODL_Cut_View_Point(*view, p[2], p[2]);
        double colour[4] = {0, 0, 0, 1};
        Result_Value_To_Color(section.IP.Scal(i), colour[0], colour[1], colour[2], colour[3]);
        HDN_Add_Arrow(HDN, p[0], p[1], p[2], 0.05 * a * f, 0.15 * a * f, 0, 8, 1, colour);
    }
}
