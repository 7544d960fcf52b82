/*
 * Puts contour lines and 3-D flow lines on the triangles of a section and appends them to an iso
 * record. Both passes test the value range, the legend and the nodes or node count first, and
 * redirect the record's counts only once those tests are passed. Contours are then left to the
 * shared triangle routine, while flow lines are cut here by family, triangle and level, coloured,
 * and written one segment at a time. During a pass the record's base counts are temporarily wrong,
 * so nothing else may read or change that record until the pass returns.
 */
#include "post/section_line_kernels.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/post_contour_lines.h"
#include "post/post_flow_lines_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A section whose values span less than this gets no contour lines.
constexpr double SECTION_FLAT_CONTOUR = 1e-4;

// While it lives, the counts of the point and segment groups stand at the end of the record's section
// part, so that the appenders that write behind a group's count (post/post_contour_lines.h) extend
// the section part; when it goes, the end counts take the new ends and the base counts come back.
class Section_Lines_Append {
public:
    // An end count below its base is lifted to the base, so base entries are never overwritten.
    // With nPoint 10 and nPoint2 14 the next point is number 15; with nPoint2 0 it is 11.
    explicit Section_Lines_Append(ISO_Record& iso)
        : iso_(iso), points_(std::max(iso.Point.nPoint, 0)), segments_(std::max(iso.Segment.nSegment, 0)) {
        iso.Point.nPoint = std::max(points_, iso.Point.nPoint2);
        iso.Segment.nSegment = std::max(segments_, iso.Segment.nSegment2);
    }
    // The grown count must go to the end count before the base is put back, or the new entries
    // would be lost. Being a destructor, this also runs on an early exit.
    ~Section_Lines_Append() {
        iso_.Point.nPoint2 = iso_.Point.nPoint;
        iso_.Point.nPoint = points_;
        iso_.Segment.nSegment2 = iso_.Segment.nSegment;
        iso_.Segment.nSegment = segments_;
    }
    // A copy would run the destructor twice, and the second run would set the end counts to the
    // base counts, dropping the section part.
    Section_Lines_Append(const Section_Lines_Append&) = delete;
    Section_Lines_Append& operator=(const Section_Lines_Append&) = delete;

private:
    ISO_Record& iso_;
    std::int32_t points_;
    std::int32_t segments_;
};

// Nodes of the section whose coordinates and `values` values per node are stored.
std::int32_t Section_Lines_Nodes(const CUT_Section& s, int values) {
    // The shortest array decides: 10 stored scalars at 3 values per node allow 3 nodes. Negative
    // counts give 0.
    return std::max(0, std::min({s.IP.nIP, s.V3.nXYZ, s.V3.XYZ.Count() / 3, s.IP.Scal.Count() / values}));
}

// The list only borrows the section's arrays, so it is valid only while they are neither resized
// nor freed.
ISO_Triangle_List Section_Lines_Triangles(const CUT_Section& s) {
    ISO_Triangle_List t;
    t.Node = s.T3.Node.Data();
    t.Type = s.T3.Type.Data();
    t.nFace = std::max(0, std::min({s.T3.nFace, s.T3.Node.Count() / 3, s.T3.Type.Count()}));
    return t;
}

// Appends one coloured flow segment from p[0..2] to p[3..5] (room is made here).
void Section_Flow_Append(ISO_Record& iso, const double p[6], const double rgb[3], std::int32_t face,
                         std::int32_t step) {
    // Room has to exist before the counts go up, because the writes below index with the new
    // counts.
    ISO_Reserve_Points(iso.Point, 2, step);
    ISO_Reserve_Segments(iso.Segment, 1, step);
    // Written here rather than through ISO_Append_Point, whose one value per point would fall on an
    // earlier point's colour.
    ISO_Point_Group& pt = iso.Point;
    std::int32_t ends[2];
    for (int k = 0; k < 2; ++k) {
        // Numbers start at 1: point 5 fills XYZ 13 to 15, and the segment stores that same 5 as
        // its end.
        const std::int32_t v = ends[k] = ++pt.nPoint;
        std::copy_n(p + 3 * k, 3, pt.XYZ.At(3 * v - 2));
        std::copy_n(rgb, 3, pt.Normal.At(3 * v - 2));
        pt.List1(v) = 1;
        pt.List2(v) = 0;
    }
    ISO_Segment_Group& sg = iso.Segment;
    const std::int32_t s = ++sg.nSegment;
    sg.Ends(2 * s - 1) = ends[0];
    sg.Ends(2 * s) = ends[1];
    std::copy_n(rgb, 3, sg.Value.At(3 * s - 2));
    sg.List1(s) = 1;
    sg.List2(s) = face;
}

} // namespace

void Flow_Line_Color(int b, int k, double L, double rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 0.0;
    const PST_Flow_3D& f = PST.Flow3D;
    const int shape = f.List_Choice;
    // The family test also guards the b - 1 indexing below.
    if ((shape != 1 && shape != 2 && shape != 3) || b < 1 || b > 3) return;
    const std::int32_t count[3] = {f.nHorizontal, f.nVertical, f.nRotational};
    const bool last = k == count[b - 1];
    bool end_line = k == 1 || last;
    if (shape == 1 && b == 1 && k == 1) end_line = L < 0.001 || last;
    if (!end_line) return;
    static const double family[3][3] = {{1.0, 0.0, 0.0}, {0.0, 0.5, 0.0}, {0.0, 0.0, 1.0}};
    std::copy_n(family[b - 1], 3, rgb);
}

void CUT_Body_Contour_Lines(const CUT_Section& section, ISO_Record& iso) {
    // Written as a negated >= so that a NaN range also returns here.
    if (!(std::fabs(section.Vmax - section.Vmin) >= SECTION_FLAT_CONTOUR)) return;
    std::int32_t nlevel = 0;
    if (!ISO_Legend_Levels(nlevel)) return;
    ISO_Body_Field field;
    field.nNode = Section_Lines_Nodes(section, 1);
    if (field.nNode < 1) return;
    field.XYZ = section.V3.XYZ.Data();
    field.Value = section.IP.Scal.Data();
    const std::int32_t step = std::max(section.E2.nEdge, 0) + 2;
    Section_Lines_Append append(iso);
    ISO_Contour_Triangles(Section_Lines_Triangles(section), field, nlevel, iso, step);
}

void CUT_Body_Flow_Lines(const CUT_Section& section, ISO_Record& iso) {
    if (section.IP.nIP < 1) return;
    if (!(std::fabs(section.Vmax - section.Vmin) >= EPS_R8)) return;
    double first = 0, last = 0;
    if (!Flow_Legend_Ends(first, last)) return;
    const std::int32_t nodes = Section_Lines_Nodes(section, 3);
    const ISO_Triangle_List tri = Section_Lines_Triangles(section);
    const PST_Flow_3D& f = PST.Flow3D;
    const std::int32_t shown[3] = {f.Horizontal, f.Vertical, f.Rotational};
    const std::int32_t count[3] = {f.nHorizontal, f.nVertical, f.nRotational};
    const std::int32_t step = std::max(section.E2.nEdge, 0) + 2;
    const double* xyz = section.V3.XYZ.Data();
    const double* value = section.IP.Scal.Data();
    Section_Lines_Append append(iso);
    std::vector<double> level;
    for (int b = 1; b <= 3; ++b) {
        if (shown[b - 1] == 0 || !(std::fabs(last - first) >= EPS_R8)) continue;
        const std::int32_t n = std::min<std::int32_t>(count[b - 1], FLOW_LINE_COUNT_MAX);
        if (n < 1) continue;
        level.resize(static_cast<std::size_t>(n));
        // The legend ends themselves get no line: 0 to 1 with n = 3 gives 0.25, 0.5 and 0.75.
        for (std::int32_t i = 1; i <= n; ++i) level[i - 1] = first + i * (last - first) / (n + 1);
        for (std::int32_t t = 1; t <= tri.nFace; ++t) {
            if (tri.Type[t - 1] <= 0) continue;
            const std::int32_t* node = tri.Node + 3 * (t - 1);
            // Checked before node numbers become pointer offsets; one bad corner drops the whole
            // triangle.
            if (node[0] < 1 || node[0] > nodes || node[1] < 1 || node[1] > nodes || node[2] < 1 ||
                node[2] > nodes)
                continue;
            const double* P[3];
            double v[3];
            for (int c = 0; c < 3; ++c) {
                P[c] = xyz + 3 * (node[c] - 1);
                // Family 2 at node 4 reads value[10], which is Scal(11) counted from 1.
                v[c] = value[3 * (node[c] - 1) + b - 1];
            }
            const double lo = std::min({v[0], v[1], v[2]}), hi = std::max({v[0], v[1], v[2]});
            if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi - lo >= EPS_R8)) continue;
            for (std::int32_t i = 1; i <= n; ++i) {
                const double L = level[i - 1];
                // Levels equal to lo or hi go on to Flow_Cut_Triangle, whose result decides
                // whether a segment is made.
                if (L < lo || L > hi) continue;
                double p[6];
                if (!Flow_Cut_Triangle(P, v, L, p)) continue;
                double rgb[3];
                Flow_Line_Color(b, i, L, rgb);
                Section_Flow_Append(iso, p, rgb, t, step);
            }
        }
    }
}
