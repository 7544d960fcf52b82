/*
 * Turns a body's vertices and elements into densely numbered cards in two stages: deciding what to
 * keep, then writing it. Each element kind is filtered first, and the filters share one table of
 * used vertices. That table feeds the old-to-new vertex numbering, so all four filters must finish
 * before any number is given out. The card groups are then sized from the kept counts and filled
 * in the same element order, with corners translated through the numbering.
 */
#include "mesh/model_to_bdf.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Corner lists of one element kind: `corners` vertex numbers per element in `nodes`.
struct Element_List {
    const Array_I4* Nodes;
    const Array_I4* Type; // nullptr: the kind has no deletion mark
    int Count;
    int Corners;
};

// Marks the elements of one kind to write and the vertices they use.
std::vector<char> Kept_Elements(const Model& m, int nv, const Element_List& list, std::vector<char>& used) {
    // Bounded by both the stated count and the complete rows held: 10 entries at 4 corners give at
    // most 2 elements.
    const int n = std::max(0, std::min(list.Count, list.Nodes->Count() / list.Corners));
    std::vector<char> keep(static_cast<std::size_t>(n) + 1, 0);
    for (int e = 1; e <= n; ++e) {
        // An element past the end of the Type list counts as deleted.
        if (list.Type && (e > list.Type->Count() || (*list.Type)(e) < 1)) continue;
        bool ok = true;
        for (int c = 1; c <= list.Corners && ok; ++c) {
            const int v = (*list.Nodes)(list.Corners * (e - 1) + c);
            // The range test must come first, since v later indexes `used`, which has nv + 1
            // entries. A vertex past the end of V3.Type counts as not deleted.
            ok = v >= 1 && v <= nv && !(v <= m.V3.Type.Count() && m.V3.Type(v) < 0);
        }
        if (!ok) continue;
        keep[static_cast<std::size_t>(e)] = 1;
        // Marked only once every corner has passed, so a rejected element does not pull its
        // vertices into the output.
        for (int c = 1; c <= list.Corners; ++c)
            used[static_cast<std::size_t>((*list.Nodes)(list.Corners * (e - 1) + c))] = 1;
    }
    return keep;
}

int Kept_Count(const std::vector<char>& keep) {
    return static_cast<int>(std::count(keep.begin(), keep.end(), 1));
}

} // namespace

void Model_To_BDF(const Model& m, BDF_Record& bdf) {
    const int nv = std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3));
    std::vector<char> used(static_cast<std::size_t>(nv) + 1, 0);
    const std::vector<char> tria = Kept_Elements(m, nv, {&m.T3.Face, &m.T3.Type, m.T3.nFace, 3}, used);
    const std::vector<char> quad = Kept_Elements(m, nv, {&m.Q4.Face, &m.Q4.Type, m.Q4.nFace, 4}, used);
    const std::vector<char> tetra = Kept_Elements(m, nv, {&m.T4.Poly, nullptr, m.T4.nPoly, 4}, used);
    const std::vector<char> hexa = Kept_Elements(m, nv, {&m.H8.Poly, nullptr, m.H8.nPoly, 8}, used);

    // New vertex numbers: in-use vertices and the corners of the written elements, in order.
    std::vector<std::int32_t> number(used.size(), 0);
    int n_grid = 0;
    for (int v = 1; v <= nv; ++v) {
        const int type = v <= m.V3.Type.Count() ? m.V3.Type(v) : 0;
        // Types 1, 0, 0 with only the third vertex used by an element give numbers 1, 0, 2; 0
        // means not written.
        if (type > 0 || used[static_cast<std::size_t>(v)]) number[static_cast<std::size_t>(v)] = ++n_grid;
    }

    bdf.GRID.nGRID = n_grid;
    bdf.CTRIA3.nCTRIA3 = Kept_Count(tria);
    bdf.CQUAD4.nCQUAD4 = Kept_Count(quad);
    bdf.CTETRA.nCTETRA = Kept_Count(tetra);
    bdf.CHEXA.nCHEXA = Kept_Count(hexa);
    BDF_Resize_GRID(bdf.GRID, bdf.GRID.nGRID);
    BDF_Resize_CTRIA3(bdf.CTRIA3, bdf.CTRIA3.nCTRIA3);
    BDF_Resize_CQUAD4(bdf.CQUAD4, bdf.CQUAD4.nCQUAD4);
    BDF_Resize_CTETRA(bdf.CTETRA, bdf.CTETRA.nCTETRA);
    BDF_Resize_CHEXA(bdf.CHEXA, bdf.CHEXA.nCHEXA);

    for (int v = 1; v <= nv; ++v) {
        const int i = number[static_cast<std::size_t>(v)];
        if (i == 0) continue;
        bdf.GRID.ID(i) = i;
        bdf.GRID.CP(i) = bdf.GRID.CD(i) = bdf.GRID.PS(i) = bdf.GRID.SEID(i) = 0;
        bdf.GRID.X1(i) = m.V3.XYZ(3 * v - 2);
        bdf.GRID.X2(i) = m.V3.XYZ(3 * v - 1);
        bdf.GRID.X3(i) = m.V3.XYZ(3 * v);
    }

    // Element identifiers run on across the kinds.
    int eid = 0;
    auto node = [&](const Array_I4& nodes, int corners, int e, int c) {
        // Never 0 for a kept element, because its corners were marked used before the numbering.
        // With 4 corners, corner 2 of element 3 is entry 10.
        return number[static_cast<std::size_t>(nodes(corners * (e - 1) + c))];
    };
    int k = 0;
    // The mark list has an unused slot 0, so e stops at its size less one; k counts kept elements
    // only and ends at the group's count.
    for (int e = 1; e < static_cast<int>(tria.size()); ++e) {
        if (!tria[static_cast<std::size_t>(e)]) continue;
        ++k;
        BDF_CTRIA3_Group& g = bdf.CTRIA3;
        g.EID(k) = ++eid;
        g.PID(k) = 1;
        g.G1(k) = node(m.T3.Face, 3, e, 1);
        g.G2(k) = node(m.T3.Face, 3, e, 2);
        g.G3(k) = node(m.T3.Face, 3, e, 3);
        g.THETA(k) = g.ZOFFS(k) = g.T1(k) = g.T2(k) = g.T3(k) = 0;
    }
    k = 0;
    for (int e = 1; e < static_cast<int>(quad.size()); ++e) {
        if (!quad[static_cast<std::size_t>(e)]) continue;
        ++k;
        BDF_CQUAD4_Group& g = bdf.CQUAD4;
        // Not restarted: after 2 triangles the first quadrilateral gets 3.
        g.EID(k) = ++eid;
        g.PID(k) = 1;
        g.G1(k) = node(m.Q4.Face, 4, e, 1);
        g.G2(k) = node(m.Q4.Face, 4, e, 2);
        g.G3(k) = node(m.Q4.Face, 4, e, 3);
        g.G4(k) = node(m.Q4.Face, 4, e, 4);
        g.THETA(k) = g.ZOFFS(k) = g.T1(k) = g.T2(k) = g.T3(k) = g.T4(k) = 0;
    }
    k = 0;
    for (int e = 1; e < static_cast<int>(tetra.size()); ++e) {
        if (!tetra[static_cast<std::size_t>(e)]) continue;
        ++k;
        BDF_CTETRA_Group& g = bdf.CTETRA;
        g.EID(k) = ++eid;
        g.PID(k) = 1;
        // Corners 10, 11, 12, 13 become 12, 11, 10, 13: swapping two base corners flips the
        // orientation while the fourth stays put.
        g.G1(k) = node(m.T4.Poly, 4, e, 3);
        g.G2(k) = node(m.T4.Poly, 4, e, 2);
        g.G3(k) = node(m.T4.Poly, 4, e, 1);
        g.G4(k) = node(m.T4.Poly, 4, e, 4);
        g.G5(k) = g.G6(k) = g.G7(k) = g.G8(k) = g.G9(k) = g.G10(k) = 0;
    }
    k = 0;
    for (int e = 1; e < static_cast<int>(hexa.size()); ++e) {
        if (!hexa[static_cast<std::size_t>(e)]) continue;
        ++k;
        BDF_CHEXA_Group& g = bdf.CHEXA;
        g.EID(k) = ++eid;
        g.PID(k) = 1;
        const std::array<Array_I4*, 8> corner = {&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6, &g.G7, &g.G8};
        // Both faces are reversed alike, so corners c and c + 4 stay paired: G1 takes corner 4 and
        // G5 takes corner 8.
        constexpr int order[8] = {4, 3, 2, 1, 8, 7, 6, 5};
        for (int c = 0; c < 8; ++c)
            (*corner[static_cast<std::size_t>(c)])(k) = node(m.H8.Poly, 8, e, order[c]);
        g.G9(k) = g.G10(k) = g.G11(k) = g.G12(k) = g.G13(k) = g.G14(k) = 0;
        g.G15(k) = g.G16(k) = g.G17(k) = g.G18(k) = g.G19(k) = g.G20(k) = 0;
    }
}
