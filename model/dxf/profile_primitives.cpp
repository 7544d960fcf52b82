/*
 * Recognises four-point profiles that are really a rectangle, a half disc or a full disc, and
 * rewrites a copied body as that primitive. The copy is made first, the test runs on the copy, and
 * a hit changes the copy's kind and dimensions and the label of its tree item. A result of kind 0
 * means no match and leaves both as they were. Tolerances are relative to the profile's own size,
 * so the outcome does not depend on its scale.
 */
#include "model/dxf/profile_primitives.h"

#include "mesh/model_copy_trimmed.h"
#include "model/records/project_info.h"
#include "model/records/workspace_module.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int POINTS = 4;
constexpr double REL = 0.0001;

} // namespace

Profile_Primitive Profile_Recognize_Primitive(const Model& p) {
    Profile_Primitive none;
    if (p.Kind != MODEL_KIND_2D || p.Line.nLine != POINTS) return none;
    // The line count alone does not guarantee stored values, so both arrays are checked before
    // their raw pointers are read.
    if (p.Line.Line_Val.Count() < MODEL_LINE_VAL_STRIDE * POINTS ||
        p.Line.Line_Idx.Count() < MODEL_LINE_IDX_STRIDE * POINTS)
        return none;
    const double* val = p.Line.Line_Val.Data();
    const std::int32_t* idx = p.Line.Line_Idx.Data();
    double x[POINTS], y[POINTS], r[POINTS];
    for (int i = 0; i < POINTS; ++i) {
        if (idx[4 * i] != 100 || idx[4 * i + 1] != 1) return none;
        x[i] = val[3 * i], y[i] = val[3 * i + 1], r[i] = val[3 * i + 2];
    }
    const auto [xmin, xmax] = std::minmax_element(x, x + POINTS);
    const auto [ymin, ymax] = std::minmax_element(y, y + POINTS);
    const auto [rmin, rmax] = std::minmax_element(r, r + POINTS);
    const double dx = *xmax - *xmin, dy = *ymax - *ymin;
    // Comparisons with these are strict, so a profile of zero width or height has a zero tolerance
    // and can never match.
    const double tol_x = REL * dx, tol_y = REL * dy;

    Profile_Primitive out;
    // Rounding radii negligible against both sides count as sharp corners.
    if (*rmax < std::min(tol_x, tol_y)) {
        int at_xmin = 0, at_xmax = 0, at_ymin = 0, at_ymax = 0;
        for (int i = 0; i < POINTS; ++i) {
            at_xmin += std::abs(x[i] - *xmin) < tol_x;
            at_xmax += std::abs(x[i] - *xmax) < tol_x;
            at_ymin += std::abs(y[i] - *ymin) < tol_y;
            at_ymax += std::abs(y[i] - *ymax) < tol_y;
        }
        // Each side must hold exactly two corners. For (0,0), (10,0), (10,5), (0,5) the tolerances
        // are 0.001 and 0.0005 and all four counts are 2; a diamond has one corner at each extreme
        // and fails.
        if (at_xmin != 2 || at_xmax != 2 || at_ymin != 2 || at_ymax != 2) return none;
        out.Kind = MODEL_KIND_RECTANGLE;
        out.Dims[0] = *xmin, out.Dims[1] = *ymin, out.Dims[2] = *xmax, out.Dims[3] = *ymax;
        // Only the left edge against x = 0 picks the name. With a width of 10, xmin = -5 gives the
        // cube, 2 the pipe and 0 the cylinder; kind and dimensions are formed alike.
        out.Name = *xmin < -tol_x ? "Cube" : *xmin > tol_x ? "Cylindrical Pipe" : "Circular Cylinder";
        return out;
    }

    const double radius = *rmax, tol_r = REL * radius;
    // A radius of 5 needs a box 5 wide and 10 high starting at x = 0.
    if (std::abs(dx - radius) < tol_r && std::abs(dy - 2 * radius) < tol_r && std::abs(*xmin) < tol_r) {
        // Half disc: two neighbouring sharp corners on the axis, two neighbouring rounded ones.
        const double tol_p = REL * (*rmax - *rmin);
        bool low_pair = false, high_pair = false;
        for (int i = 0; i < POINTS; ++i) {
            // The index wraps so that the last and first points count as neighbours: radii 0, 5,
            // 5, 0 have their low pair at points 3 and 0. Alternating radii 0, 5, 0, 5 give no
            // pair.
            const double a = r[i], b = r[(i + 1) % POINTS];
            low_pair = low_pair || (std::abs(a - *rmin) < tol_p && std::abs(b - *rmin) < tol_p);
            high_pair = high_pair || (std::abs(a - *rmax) < tol_p && std::abs(b - *rmax) < tol_p);
        }
        if (!low_pair || !high_pair) return none;
        out.Kind = MODEL_KIND_HALF_DISC;
    } else {
        // A radius of 5 needs a 10 by 10 box centred on x = 0 with all four radii 5.
        const bool disc =
            std::abs(dx - 2 * radius) < tol_r && std::abs(dy - 2 * radius) < tol_r &&
            std::abs(*xmin + *xmax) < tol_r &&
            std::all_of(r, r + POINTS, [&](double ri) { return std::abs(ri - radius) < tol_r; });
        if (!disc) return none;
        out.Kind = MODEL_KIND_FULL_DISC;
    }
    out.Dims[0] = radius;
    out.Name = "Sphere";
    return out;
}

void Profile_Apply_Primitive(const Profile_Primitive& primitive, Model& model) {
    if (primitive.Kind == 0) return;
    model.Kind = primitive.Kind;
    // For a rectangle Local_A receives xmin, ymin, xmax, and ymax goes to Local_B[0].
    std::copy(primitive.Dims, primitive.Dims + 3, model.Local_A);
    model.Local_B[0] = primitive.Dims[3];
}

void Model_Copy_Detect_Primitive(const Model& source, Model& destination, PRJ_Item_Label& label) {
    Model_Copy_Trimmed(source, destination);
    // In other project types the result is the plain copy, and the label is not touched.
    if (!PRJ_Type_Is_2D(WSP.Info.Type)) return;
    const Profile_Primitive primitive = Profile_Recognize_Primitive(destination);
    if (primitive.Kind == 0) return;
    // The model keeps its own name; only the tree item shows the shape.
    Profile_Apply_Primitive(primitive, destination);
    label = PRJ_Label_Text(primitive.Name);
}
