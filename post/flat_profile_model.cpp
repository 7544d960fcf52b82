/*
 * Turns a closed 2-D profile into a filled flat model. Points that are not numbers are dropped,
 * corners are rounded into a polygon, the polygon becomes the outline, and an ear cut fills it
 * with triangles. Face arrays are sized before the cut, and the face count is then set to what the
 * cut produced.
 */
#include "post/flat_profile_model.h"

#include "base/ear_cut.h"
#include "mesh/color_module.h"
#include "mesh/modl_generate.h"
#include "mesh/modl_tools.h"
#include "model/records/workspace_module.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The profile points that are numbers: x, y, radius (a radius that is no number becomes 0).
std::vector<double> Flat_Profile_Points(const Model& model, int n) {
    std::vector<double> points;
    points.reserve(3 * static_cast<std::size_t>(n));
    const double* v = model.Line.Line_Val.Data();
    for (int k = 0; k < n; ++k) {
        const double x = v[3 * k], y = v[3 * k + 1], r = v[3 * k + 2];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        points.insert(points.end(), {x, y, std::isfinite(r) ? r : 0.0});
    }
    return points;
}

} // namespace

int Profile_To_Flat_Model(Model& model, int* uncut) {
    if (uncut) *uncut = 0;
    // The smaller count keeps the reading within the stored points when nLine claims more.
    const int n = std::min(model.Line.nLine, model.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE);
    if (n < 1) {
        model.Line.nLine = 0;
        return 0;
    }
    const std::vector<double> points = Flat_Profile_Points(model, n);
    const std::vector<double> polygon =
        MODL_Corner_Polygon(points.data(), static_cast<int>(points.size() / 3), 0);
    const int h = static_cast<int>(polygon.size() / 2);

    Model_Polygon_Loop(model, polygon.data(), h);
    // Cutting a simple polygon of h corners gives h - 2 triangles, so the array has room before
    // the cut writes to it; max covers h below 2.
    model.T3.nFace = std::max(0, h - 2);
    Model_Resize_T3(model, model.T3.nFace);
    int count = 0, status = 0;
    if (h >= 3) Earcut_Triangulate_Parts(polygon.data(), h, model.T3.Face.Data(), count, status);
    if (uncut) *uncut = status;
    model.T3.nFace = count;
    model.Q4.nFace = model.T4.nPoly = model.H8.nPoly = 0;
    model.R1.nVal = 0;

    // Faces and their entries count from 1: face 2 owns entries 4 to 6.
    for (int f = 1; f <= count; ++f) {
        model.T3.Norm(3 * f - 2) = 0;
        model.T3.Norm(3 * f - 1) = 0;
        model.T3.Norm(3 * f) = 1;
        model.T3.Type(f) = 1;
        for (int k = 0; k < 3; ++k) {
            // The remainder closes the triangle: for k = 2 the side runs from the third corner
            // back to the first.
            const int a = model.T3.Face(3 * f - 2 + k), b = model.T3.Face(3 * f - 2 + (k + 1) % 3);
            model.T3.Edge(3 * f - 2 + k) = MODL_Outline_Side_Edge(a, b, h);
        }
    }

    WSP_Range(model);
    WSP_Volume(model);
    model.Name.Clear();
    model.Name_Flag = 0;
    model.Display_Word = Model_Word(1, -1);
    model.Label_Word = 0;
    Import_Color_Bytes(WSP.nModel + 1, model.Color);
    return h;
}
