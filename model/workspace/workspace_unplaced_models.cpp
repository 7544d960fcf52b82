/*
 * Counts the workspace bodies that have no counterpart in the project by giving each one the first
 * unused project body of the same shape. Two shapes are compared by their kind and counts first
 * and then by their points, which are taken relative to their mean and sorted. The code only reads
 * the two collections; the one thing it changes is its own list of candidate pointers.
 */
#include "model/workspace/workspace_unplaced_models.h"

#include "model/records/project_record.h"
#include "model/records/workspace_list.h"
#include "model/records/workspace_module.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Unplaced_Point = std::array<double, 3>;

// The first n triples of a 1-based run of reals, about their mean, sorted.
std::vector<Unplaced_Point> Unplaced_Centred_Points(const Array_R8& values, std::int32_t n) {
    // Limits n to the whole triples the array really holds: 7 values give at most 2 points, and a
    // negative count gives none.
    n = std::clamp<std::int32_t>(n, 0, values.Count() / 3);
    std::vector<Unplaced_Point> points(static_cast<std::size_t>(n));
    Unplaced_Point mean{};
    for (std::int32_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) {
            // Indexing from Lower() keeps the triples aligned to where the array starts.
            points[static_cast<std::size_t>(i)][c] = values(values.Lower() + 3 * i + c);
            mean[c] += points[static_cast<std::size_t>(i)][c] / n;
        }
    // Subtracting the mean removes a translation: x values 1 and 3 become -1 and 1, and so do 11
    // and 13.
    for (Unplaced_Point& p : points)
        for (int c = 0; c < 3; ++c) p[c] -= mean[c];
    std::sort(points.begin(), points.end());
    return points;
}

bool Unplaced_Same_Points(const Array_R8& a, std::int32_t na, const Array_R8& b, std::int32_t nb) {
    const std::vector<Unplaced_Point> p = Unplaced_Centred_Points(a, na);
    const std::vector<Unplaced_Point> q = Unplaced_Centred_Points(b, nb);
    // Equal counts can still give different sizes here, since each side is cut to what its own
    // array holds.
    if (p.size() != q.size()) return false;
    // The largest centred coordinate of the first body scales the tolerance, with 1.0 as the
    // floor: a size of 250 allows 2.5e-7, a size of 0.2 allows 1e-9.
    double size = 0.0;
    for (const Unplaced_Point& v : p)
        for (double x : v) size = std::max(size, std::fabs(x));
    // The mean of a moved body differs in its last digits: the points agree to the body's size.
    const double tolerance = 1e-9 * std::max(size, 1.0);
    // The test is written as a negated <= so that a difference that is NaN counts as a mismatch.
    for (std::size_t i = 0; i < p.size(); ++i)
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(p[i][c] - q[i][c]) <= tolerance)) return false;
    return true;
}

// The project's bodies, each able to stand for one workspace body.
std::vector<const Model*> Unplaced_Project_Bodies() {
    // The list holds pointers into the project's arrays, so it is good only while those arrays
    // stay as they are.
    std::vector<const Model*> out;
    const auto add = [&out](const Model_Array& bodies, std::int32_t count) {
        const std::int32_t n = std::min(count, bodies.Count());
        for (std::int32_t k = 1; k <= n; ++k) out.push_back(&bodies(k));
    };
    add(PRJ.WPCS, PRJ.nWPCS);
    add(PRJ.UDIE, PRJ.nUDIE);
    add(PRJ.LDIE, PRJ.nLDIE);
    add(PRJ.SYMM, PRJ.nSYMM);
    return out;
}

} // namespace

bool WSP_Model_Same_Shape(const Model& original, const Model& copy) {
    // The counts are compared first because they are cheap; the point comparison allocates and
    // sorts four lists.
    if (original.Kind != copy.Kind || original.Dim != copy.Dim || original.V3.nXYZ != copy.V3.nXYZ ||
        original.T3.nFace != copy.T3.nFace || original.Q4.nFace != copy.Q4.nFace ||
        original.T4.nPoly != copy.T4.nPoly || original.H8.nPoly != copy.H8.nPoly ||
        original.Line.nLine != copy.Line.nLine)
        return false;
    return Unplaced_Same_Points(original.V3.XYZ, original.V3.nXYZ, copy.V3.XYZ, copy.V3.nXYZ) &&
           Unplaced_Same_Points(original.Line.Line_Val, original.Line.nLine, copy.Line.Line_Val,
                                copy.Line.nLine);
}

std::int32_t WSP_Models_In_No_Tree() {
    const WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t rows = std::min({list.nList, list.Kind.Count(), list.Index.Count()});
    const std::int32_t bodies = std::min(WSP.nModel, WSP_Model.Count());
    // One project body accounts for one workspace body: of two bodies of one shape, one given to a
    // stage, the other is still lost.
    std::vector<const Model*> placed = Unplaced_Project_Bodies();
    std::int32_t lost = 0;
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::int32_t index = list.Index(r);
        // A row of another family, or one whose Index names no body, is skipped and not counted as
        // lost.
        if (WSP_Row_Family_Of(list.Kind(r)) != WSP_Row_Family::Model || index < 1 || index > bodies) continue;
        const Model& body = WSP_Model(index);
        // Entries already used are null, so the test of m has to come before the dereference.
        const auto copy = std::find_if(placed.begin(), placed.end(), [&body](const Model* m) {
            return m && WSP_Model_Same_Shape(body, *m);
        });
        if (copy != placed.end())
            *copy = nullptr;
        else
            ++lost;
    }
    return lost;
}
