#include "post/post_iso_surfaces.h"

#include "base/triangle_measure.h"
#include "model/records/post_record.h"
#include "post/post_contour_lines.h"
#include "post/tet_cut_cases.h"

#include <algorithm>
#include <cmath>

// Around the diagonal 1-7: the faces through corner 1 (1234, 1265, 1584) are split along 1-3, 1-6,
// 1-8, those through corner 7 (5678, 2376, 4378) along 7-5, 7-2, 7-4.
const int ISO_HEXA_CELLS[6][4] = {{1, 2, 3, 7}, {1, 3, 4, 7}, {1, 4, 8, 7},
                                  {1, 8, 5, 7}, {1, 5, 6, 7}, {1, 6, 2, 7}};

namespace {

struct ISO_Surface_Target {
    ISO_Record* Record;
    std::int32_t Point_Step;
    std::int32_t Facet_Step;
};

void ISO_Surface_Facet(ISO_Surface_Target& out, std::int32_t a, std::int32_t b, std::int32_t c) {
    ISO_Point_Group& p = out.Record->Point;
    ISO_Facet_Group& f = out.Record->Facet;
    const std::int32_t k = ++f.nFacet;
    std::int32_t* corner = f.Corner.At(3 * k - 2);
    corner[0] = a, corner[1] = b, corner[2] = c;
    Tri_Unit_Normal(p.XYZ.At(3 * a - 2), p.XYZ.At(3 * b - 2), p.XYZ.At(3 * c - 2), f.Value2.At(3 * k - 2));
}

// One cell at one level (the level lies within its values).
void ISO_Surface_Cell(const ISO_Body_Field& field, const std::int32_t* node, const double* value,
                      double level, ISO_Surface_Target& out) {
    int mask = 0; // bit k: edge k + 1 cut
    for (int e = 0; e < 6; ++e)
        if ((value[TET_CUT_EDGES[e][0]] >= level) != (value[TET_CUT_EDGES[e][1]] >= level)) mask |= 1 << e;
    ISO_Cut_Point cut[4];
    int n = 0;
    for (int e = 0; e < 6; ++e)
        if (mask & (1 << e))
            ISO_Cut_Edge(field, node[TET_CUT_EDGES[e][0]], node[TET_CUT_EDGES[e][1]], level, cut[n++]);
    const Tet_Cut_Case* hit = Tet_Cut_Case_Of(mask);
    if (hit == nullptr) return;
    if (hit->Exchange == 1) std::swap(cut[0], cut[1]);
    if (hit->Exchange == 2) std::swap(cut[2], cut[3]);
    // Neighbours in the cycle that are one node are merged.
    ISO_Cut_Point* kept[4];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ISO_Cut_Point& prev = cut[(i + n - 1) % n];
        if (cut[i].Node != 0 && cut[i].Node == prev.Node) continue;
        kept[m++] = &cut[i];
    }
    if (m < 3) return;
    ISO_Reserve_Points(out.Record->Point, m, out.Point_Step);
    ISO_Reserve_Triangles(out.Record->Facet, m - 2, out.Facet_Step);
    std::int32_t number[4];
    for (int i = 0; i < m; ++i) number[i] = ISO_Append_Point(out.Record->Point, kept[i]->X, level, 0, 0);
    ISO_Surface_Facet(out, number[0], number[1], number[2]);
    if (m == 4) ISO_Surface_Facet(out, number[0], number[2], number[3]);
}

// The cell of nodes `node` at every level within its values.
void ISO_Surface_Levels(const ISO_Body_Field& field, const std::int32_t* node, std::int32_t nlevel,
                        ISO_Surface_Target& out) {
    double value[4];
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (int k = 0; k < 4; ++k) {
        value[k] = field.Value[node[k] - 1];
        lo = std::min(lo, value[k]), hi = std::max(hi, value[k]);
    }
    if (!(hi > lo)) return;
    for (std::int32_t i = 1; i <= nlevel; ++i) {
        const double level = PST.Level[i];
        if (level > lo && level <= hi) ISO_Surface_Cell(field, node, value, level, out);
    }
}

// The element's nodes when every one is usable with a finite value; with its value range.
bool ISO_Surface_Element(const ISO_Body_Field& field, const std::int32_t* poly, int corners, double& lo,
                         double& hi) {
    lo = HUGE_VAL, hi = -HUGE_VAL;
    for (int k = 0; k < corners; ++k) {
        if (!ISO_Node_Ok(field, poly[k])) return false;
        const double v = field.Value[poly[k] - 1];
        if (!std::isfinite(v)) return false;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    return true;
}

// Whether some level lies within lo < level <= hi.
bool ISO_Surface_Any_Level(double lo, double hi, std::int32_t nlevel) {
    for (std::int32_t i = 1; i <= nlevel; ++i)
        if (PST.Level[i] > lo && PST.Level[i] <= hi) return true;
    return false;
}

} // namespace

void Pst_ISO_Surface_Body(const Model& body, ISO_Record& record) {
    ISO_Body_Field field;
    std::int32_t nlevel = 0;
    if (!ISO_Body_Levels(body, field, nlevel)) return;
    const std::int32_t ntet = std::min(body.T4.nPoly, body.T4.Poly.Count() / 4);
    const std::int32_t nhex = std::min(body.H8.nPoly, body.H8.Poly.Count() / 8);
    ISO_Surface_Target out{&record, std::max<std::int32_t>(body.E2.nEdge, 0), std::max({ntet, nhex, 0})};
    ISO_Reserve_Points(record.Point, 0, out.Point_Step);
    ISO_Reserve_Triangles(record.Facet, 0, out.Facet_Step);
    double lo, hi;
    for (std::int32_t t = 1; t <= ntet; ++t) {
        const std::int32_t* poly = body.T4.Poly.At(4 * t - 3);
        if (ISO_Surface_Element(field, poly, 4, lo, hi)) ISO_Surface_Levels(field, poly, nlevel, out);
    }
    for (std::int32_t h = 1; h <= nhex; ++h) {
        const std::int32_t* poly = body.H8.Poly.At(8 * h - 7);
        if (!ISO_Surface_Element(field, poly, 8, lo, hi) || !(hi > lo) ||
            !ISO_Surface_Any_Level(lo, hi, nlevel))
            continue;
        for (const int* cell : ISO_HEXA_CELLS) {
            const std::int32_t node[4] = {poly[cell[0] - 1], poly[cell[1] - 1], poly[cell[2] - 1],
                                          poly[cell[3] - 1]};
            ISO_Surface_Levels(field, node, nlevel, out);
        }
    }
    record.Point.nPoint2 = record.Point.nPoint;
    record.Facet.nFacet2 = record.Facet.nFacet;
}
