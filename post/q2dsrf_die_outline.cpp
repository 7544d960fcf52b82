#include "post/q2dsrf_die_outline.h"

#include "base/ear_cut.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <limits>

namespace {

// Integer word w (from 0) of row k, 0 outside the row or the table.
std::int32_t Die_Outline_Row_Word(const std::vector<std::int32_t>& I, std::int32_t k, std::int32_t i_len,
                                  std::int64_t w) {
    if (w < 0 || w >= i_len || k < 1) return 0;
    const std::int64_t at = static_cast<std::int64_t>(k - 1) * i_len + w;
    return at < static_cast<std::int64_t>(I.size()) ? I[static_cast<std::size_t>(at)] : 0;
}

} // namespace

double& Q2DSRF_Die_Outline_Tolerance() {
    static double tolerance = 0.001;
    return tolerance;
}

Die_Outline_Place Q2DSRF_Die_Place(const std::vector<std::int32_t>& I, std::int32_t k, std::int32_t i_len,
                                   bool analysis) {
    Die_Outline_Place place;
    if (analysis) {
        place.Point_At = 0;
        place.Segment_At = 200;
        place.Kind_At = 100;
        place.nPoint = Die_Outline_Row_Word(I, k, i_len, 10);
        place.nSegment = Die_Outline_Row_Word(I, k, i_len, 12);
    } else {
        place.Point_At = 1000;
        place.Segment_At = 1200;
        place.Kind_At = 200;
        place.nPoint = Die_Outline_Row_Word(I, k, i_len, 50);
        place.nSegment = Die_Outline_Row_Word(I, k, i_len, 52);
    }
    return place;
}

std::int32_t Q2DSRF_Die_Place_Past(const Die_Outline_Place& place, bool analysis, std::int32_t r_len,
                                   std::int32_t i_len, std::int64_t& value) {
    const std::int64_t most_points = analysis ? Q2DSRF_DIE_ANALYSIS_POINTS : Q2DSRF_DIE_REAL_POINTS;
    const std::int64_t most_segments = analysis ? Q2DSRF_DIE_ANALYSIS_SEGMENTS : Q2DSRF_DIE_REAL_SEGMENTS;
    const std::int64_t p = place.nPoint, s = place.nSegment;
    // The last real and the last integer each count uses lie inside the row.
    const bool points_fit =
        p >= 0 && p <= most_points && (p == 0 || place.Point_At + 3 * (p - 1) + 1 < r_len);
    const bool segments_fit =
        s >= 0 && s <= most_segments &&
        (s == 0 || (place.Segment_At + 7 * s - 1 < r_len && place.Kind_At + s - 1 < i_len));
    value = points_fit ? s : p;
    if (!points_fit) return analysis ? 11 : 51;
    if (!segments_fit) return analysis ? 13 : 53;
    return 0;
}

void Q2DSRF_Die_Outline(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                        std::int32_t r_len, std::int32_t i_len, const Die_Outline_Place& place,
                        Q2DSRF_Outline_List& list) {
    std::int64_t bad = 0;
    Q2DSRF_Die_Outline_Tolerance() =
        Die_Outline_Points(R, I, k, r_len, i_len, place, list.XY, list.Kind, bad);
    // The reader refuses a step whose outline has a point that is not finite; such an outline is none.
    const Die_Non_Finite stored = Die_Outline_Words_Non_Finite(R, k, r_len, place);
    if (bad != 0 || stored.Node != 0 || stored.Real != 0) {
        list.XY.clear();
        list.Kind.clear();
    }
}

bool Q2DSRF_Die_Outline_Model(Model& model, const Q2DSRF_Outline_List& list, std::int32_t c, double merge,
                              std::int32_t* uncut) {
    if (uncut) *uncut = 0;
    const std::int64_t n = list.Count();
    if (n < 3 || list.XY.size() < 2 * static_cast<std::size_t>(n)) return false;
    const std::int64_t copies = std::max<std::int32_t>(c, 1);
    const std::int64_t t = n - 2;
    // The longest list is that of the edge ends and faces: 2 per edge, 3 edges per triangle.
    if (6 * t * copies > std::numeric_limits<int>::max() || 3 * n * copies > std::numeric_limits<int>::max())
        return false;
    const int nv = static_cast<int>(n * copies), ne = static_cast<int>(3 * t * copies),
              nf = static_cast<int>(t * copies);
    Die_Make_Room(model, nv, ne, model.T3, nf);
    if (model.Line_Point.Point_Vtx.Count() < n) Model_Resize_Line_Point(model, static_cast<int>(n));

    Die_Fill_Defaults(model, nv, ne, model.T3, nf, 2, 2);
    Q3DSRF_Fill_First(model.T3.Face, 3 * nf, 0);
    Q3DSRF_Fill_First(model.T3.Norm, 3 * nf, 0.0);

    // The outline runs counter-clockwise, with the die on its left, whichever way its segments run:
    // the triangles then turn about their normal +z, and the sweeps' walls face out of the solid.
    const int count = static_cast<int>(n);
    double twice_area = 0;
    for (int j = 0; j < count; ++j) {
        const int k = (j + 1) % count;
        twice_area += list.XY[2 * j] * list.XY[2 * k + 1] - list.XY[2 * k] * list.XY[2 * j + 1];
    }
    const bool reverse = twice_area < 0;
    std::vector<double> reversed;
    if (reverse) {
        reversed.resize(list.XY.size());
        for (int j = 0; j < count; ++j) {
            reversed[2 * j] = list.XY[2 * (count - 1 - j)];
            reversed[2 * j + 1] = list.XY[2 * (count - 1 - j) + 1];
        }
    }
    const double* xy = reverse ? reversed.data() : list.XY.data();
    for (int j = 1; j <= count; ++j) {
        model.V3.XYZ(3 * j - 2) = xy[2 * j - 2];
        model.V3.XYZ(3 * j - 1) = xy[2 * j - 1];
        model.V3.XYZ(3 * j) = 0.0;
        model.E2.Edge(2 * j - 1) = j;
        model.E2.Edge(2 * j) = j % count + 1;
        model.Line_Point.Point_Vtx(j) = j;
        model.Line_Point.Point_Aux1(j) = list.Kind[static_cast<std::size_t>(reverse ? count - j : j - 1)];
        model.Line_Point.Point_Aux2(j) = 0;
    }

    // An outline that touches itself at a corner is cut ring by ring, so it is filled whole.
    int made = 0, status = 0;
    Earcut_Triangulate_Parts(xy, count, model.T3.Face.Data(), made, status);
    if (uncut) *uncut = status;
    for (int i = 1; i <= made; ++i) model.T3.Norm(3 * i) = 1.0;

    model.Dim = 2;
    model.V3.nXYZ = count;
    model.Line.nLine = 0;
    model.Line_Set.nSet = 0;
    model.Line_Point.nLinePt = count;
    model.T3.nFace = made;
    // The triangle edge builder rebuilds the edges from the triangles; without any, the outline edges
    // are all the body has.
    model.E2.nEdge = made > 0 ? static_cast<std::int32_t>(3 * t) : count;
    model.Q4.nFace = model.T4.nPoly = model.H8.nPoly = 0;
    model.Measure_2 = merge;
    model.nMulti = model.nNull = model.nOpen = 0;
    return true;
}
