/*
 * Sizes, releases and cross-checks the lists of a BDF_Record. The group counts drive the work: the
 * caller sets them, BDF_Allocate_Cards gives the card lists matching lengths, and the resize
 * functions leave the counts as they are. Once the cards are filled, BDF_Index_GRID sorts the GRID
 * identifiers into GRID_Map, then looks up the element corners through BDF_GRID_Position and
 * gathers those that do not resolve. The map holds copies of identifiers and positions, so it has
 * to be built again after the GRID cards change. BDF_Clear empties the record for the next use.
 */
#include "mesh/bdf_record.h"

#include "base/group_length.h"
#include "platform/fatal.h"

#include <algorithm>

// The shared instance that the header declares extern. The functions below work on the record or
// group passed to them, so they serve a separate record equally well.
BDF_Record BDF;

namespace {

// The comma fold lets one call mix element types, such as Array_I4 and Array_R8. A list newly
// added to a group must also be added to its call, or it keeps its old length while the others
// change.
template <class... A> void Resize_All(int n, A&... lists) { (lists.Resize(n), ...); }
template <class... A> void Free_All(A&... lists) { (lists.Free(), ...); }

// The corner fields of each element kind, in field order.
const Array_I4* Corner_Fields(const BDF_CTRIA3_Group& g, int k) {
    // The array is local but holds addresses of the group's own lists, so the returned pointer
    // stays good as long as the group does. k counts from 1 and is not range-checked here;
    // Check_Corners keeps it within the field count it is given.
    const Array_I4* f[] = {&g.G1, &g.G2, &g.G3};
    return f[k - 1];
}
const Array_I4* Corner_Fields(const BDF_CQUAD4_Group& g, int k) {
    const Array_I4* f[] = {&g.G1, &g.G2, &g.G3, &g.G4};
    return f[k - 1];
}
const Array_I4* Corner_Fields(const BDF_CTETRA_Group& g, int k) {
    const Array_I4* f[] = {&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6, &g.G7, &g.G8, &g.G9, &g.G10};
    return f[k - 1];
}
const Array_I4* Corner_Fields(const BDF_CHEXA_Group& g, int k) {
    const Array_I4* f[] = {&g.G1,  &g.G2,  &g.G3,  &g.G4,  &g.G5,  &g.G6,  &g.G7,  &g.G8,  &g.G9,  &g.G10,
                           &g.G11, &g.G12, &g.G13, &g.G14, &g.G15, &g.G16, &g.G17, &g.G18, &g.G19, &g.G20};
    return f[k - 1];
}

const Array_I4* Corner_Fields(const BDF_CPENTA_Group& g, int k) {
    const Array_I4* f[] = {&g.G1, &g.G2,  &g.G3,  &g.G4,  &g.G5,  &g.G6,  &g.G7, &g.G8,
                           &g.G9, &g.G10, &g.G11, &g.G12, &g.G13, &g.G14, &g.G15};
    return f[k - 1];
}
const Array_I4* Corner_Fields(const BDF_CTRIA6_Group& g, int k) {
    const Array_I4* f[] = {&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6};
    return f[k - 1];
}
const Array_I4* Corner_Fields(const BDF_CQUAD8_Group& g, int k) {
    const Array_I4* f[] = {&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6, &g.G7, &g.G8};
    return f[k - 1];
}

// Checks the corner fields 1..fields of the first n cards of one element group; a 0 stands for no
// node only past the corners the element needs.
template <class G>
void Check_Corners(const BDF_Record& bdf, const G& group, int n, int fields, int card,
                   std::vector<BDF_Bad_Reference>& bad) {
    const int required = BDF_Required_Corners(card);
    if (n <= 0) return;
    for (int k = 1; k <= fields; ++k) {
        // Lengths are checked for the optional midside fields too: a CTETRA group of four-node
        // elements still needs G5 to G10 as long as its count, because the loop below reads them
        // all.
        Fatal_Check(Corner_Fields(group, k)->Count() >= n, "BDF card lists shorter than their count");
    }
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= fields; ++k) {
            const Array_I4& g = *Corner_Fields(group, k);
            // i is a card position counted from 1; adding Lower() - 1 turns it into an index
            // whatever lower bound the list has.
            int id = g(g.Lower() + i - 1);
            // For a CTETRA card (4 required, 10 fields) a 0 in G5 is passed over, while a 0 in G4
            // goes on to the lookup. The map holds positive identifiers only, so that 0 is
            // reported with Field 4 and ID 0. A negative identifier is reported in any field.
            if (id == 0 && k > required) continue;
            if (BDF_GRID_Position(bdf, id) == 0) bad.push_back({card, i, k, id});
        }
    }
}

} // namespace

void BDF_Resize_GRID(BDF_GRID_Group& g, int n) {
    Resize_All(n, g.ID, g.CP, g.X1, g.X2, g.X3, g.CD, g.PS, g.SEID);
}

void BDF_Resize_CTRIA3(BDF_CTRIA3_Group& g, int n) {
    Resize_All(n, g.EID, g.PID, g.G1, g.G2, g.G3, g.THETA, g.ZOFFS, g.T1, g.T2, g.T3);
}

void BDF_Resize_CQUAD4(BDF_CQUAD4_Group& g, int n) {
    Resize_All(n, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.THETA, g.ZOFFS, g.T1, g.T2, g.T3, g.T4);
}

void BDF_Resize_CTETRA(BDF_CTETRA_Group& g, int n) {
    Resize_All(n, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8, g.G9, g.G10);
}

void BDF_Resize_CHEXA(BDF_CHEXA_Group& g, int n) {
    Resize_All(n, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8, g.G9, g.G10, g.G11, g.G12,
               g.G13, g.G14, g.G15, g.G16, g.G17, g.G18, g.G19, g.G20);
}

void BDF_Resize_CPENTA(BDF_CPENTA_Group& g, int n) {
    Resize_All(n, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8, g.G9, g.G10, g.G11, g.G12,
               g.G13, g.G14, g.G15);
}

void BDF_Resize_CTRIA6(BDF_CTRIA6_Group& g, int n) {
    Resize_All(n, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6);
}

void BDF_Resize_CQUAD8(BDF_CQUAD8_Group& g, int n) {
    Resize_All(n, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8);
}

const char* BDF_Card_Kind_Name(int card) {
    // Indexed by the BDF_CARD_ constants, with an unused entry at 0. A new card kind needs its
    // entry here and in CORNERS below, in the same position.
    static constexpr const char* NAMES[BDF_ELEMENT_KINDS + 1] = {
        "", "GRID", "CTRIA3", "CQUAD4", "CTETRA", "CHEXA", "CPENTA", "CTRIA6", "CQUAD8"};
    return card >= 1 && card <= BDF_ELEMENT_KINDS ? NAMES[card] : "";
}

int BDF_Required_Corners(int card) {
    // CTRIA6 and CQUAD8 need only 3 and 4 corners although they have 6 and 8 fields; GRID has no
    // corner fields and gets 0.
    static constexpr int CORNERS[BDF_ELEMENT_KINDS + 1] = {0, 0, 3, 4, 4, 8, 6, 3, 4};
    return card >= 1 && card <= BDF_ELEMENT_KINDS ? CORNERS[card] : 0;
}

void BDF_Resize_V3(BDF_V3_Group& g, int n) {
    if (n < 1) return;
    g.XYZ.Resize(Group_Length(3, n));
    Resize_All(n, g.Edge, g.Face, g.Type);
}

void BDF_Resize_E2(BDF_E2_Group& g, int n) {
    if (n < 1) return;
    Resize_All(Group_Length(2, n), g.Edge, g.Face);
    Resize_All(n, g.Type, g.Value, g.Angl);
}

void BDF_Resize_T3(BDF_T3_Group& g, int n) {
    if (n < 1) return;
    Resize_All(Group_Length(3, n), g.Face, g.Norm, g.Edge);
    g.Type.Resize(n);
}

void BDF_Resize_T4(BDF_T4_Group& g, int n) {
    if (n < 1) return;
    Resize_All(Group_Length(4, n), g.Poly, g.Face);
    Resize_All(n, g.Item_Flag, g.Type);
}

void BDF_Allocate_Cards(BDF_Record& bdf) {
    BDF_Resize_GRID(bdf.GRID, bdf.GRID.nGRID);
    BDF_Resize_CTRIA3(bdf.CTRIA3, bdf.CTRIA3.nCTRIA3);
    BDF_Resize_CQUAD4(bdf.CQUAD4, bdf.CQUAD4.nCQUAD4);
    BDF_Resize_CTETRA(bdf.CTETRA, bdf.CTETRA.nCTETRA);
    BDF_Resize_CHEXA(bdf.CHEXA, bdf.CHEXA.nCHEXA);
    BDF_Resize_CPENTA(bdf.CPENTA, bdf.CPENTA.nCPENTA);
    BDF_Resize_CTRIA6(bdf.CTRIA6, bdf.CTRIA6.nCTRIA6);
    BDF_Resize_CQUAD8(bdf.CQUAD8, bdf.CQUAD8.nCQUAD8);
}

void BDF_Clear(BDF_Record& bdf) {
    BDF_Resize_GRID(bdf.GRID, 0);
    BDF_Resize_CTRIA3(bdf.CTRIA3, 0);
    BDF_Resize_CQUAD4(bdf.CQUAD4, 0);
    BDF_Resize_CTETRA(bdf.CTETRA, 0);
    BDF_Resize_CHEXA(bdf.CHEXA, 0);
    BDF_Resize_CPENTA(bdf.CPENTA, 0);
    BDF_Resize_CTRIA6(bdf.CTRIA6, 0);
    BDF_Resize_CQUAD8(bdf.CQUAD8, 0);
    // Resizing does not touch the counts. Left non-zero over released lists, they would make the
    // length checks in BDF_Index_GRID stop the program.
    bdf.GRID.nGRID = bdf.CTRIA3.nCTRIA3 = bdf.CQUAD4.nCQUAD4 = bdf.CTETRA.nCTETRA = bdf.CHEXA.nCHEXA = 0;
    bdf.CPENTA.nCPENTA = bdf.CTRIA6.nCTRIA6 = bdf.CQUAD8.nCQUAD8 = 0;
    // The mesh lists are freed directly because BDF_Resize_V3 and its E2, T3 and T4 counterparts
    // return without doing anything for n < 1.
    Free_All(bdf.V3.XYZ, bdf.V3.Edge, bdf.V3.Face, bdf.V3.Type);
    bdf.V3.nXYZ = 0;
    Free_All(bdf.E2.Edge, bdf.E2.Face, bdf.E2.Type, bdf.E2.Value, bdf.E2.Angl);
    bdf.E2.nEdge = 0;
    Free_All(bdf.T3.Face, bdf.T3.Norm, bdf.T3.Edge, bdf.T3.Type);
    bdf.T3.nFace = 0;
    Free_All(bdf.T4.Poly, bdf.T4.Face, bdf.T4.Item_Flag, bdf.T4.Type);
    bdf.T4.nPoly = 0;
    bdf.Mode = 0;
    std::fill(std::begin(bdf.Range), std::end(bdf.Range), 0.0);
    bdf.Volume = 0;
    bdf.Measure_2 = 0;
    bdf.nMulti = bdf.nNull = bdf.nOpen = 0;
    Free_All(bdf.GRID_Map.ID, bdf.GRID_Map.Pos);
    bdf.GRID_Map.nMap = 0;
    // Swapping with an empty temporary gives back the vector's memory, which clear() would leave
    // reserved.
    std::vector<BDF_Skipped_Kind>().swap(bdf.Skipped);
    std::vector<BDF_Coincident>().swap(bdf.Coincident);
}

void BDF_Index_GRID(BDF_Record& bdf, std::vector<BDF_Bad_Reference>& bad) {
    bad.clear();
    BDF_GRID_Map& map = bdf.GRID_Map;
    Free_All(map.ID, map.Pos);
    map.nMap = 0;

    const BDF_GRID_Group& grid = bdf.GRID;
    int n = std::max(grid.nGRID, 0);
    if (n > 0) Fatal_Check(grid.ID.Count() >= n, "BDF card lists shorter than their count");

    // Card positions with a positive identifier, ordered by identifier and then by position, so the
    // first card of a repeated identifier comes first.
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        int id = grid.ID(grid.ID.Lower() + i - 1);
        if (id > 0) {
            order.push_back(i);
        } else {
            bad.push_back({BDF_CARD_GRID, i, 0, id});
        }
    }
    auto id_of = [&](int i) { return grid.ID(grid.ID.Lower() + i - 1); };
    // With identifiers 7, 3, 7, 0 on cards 1 to 4, card 4 has already gone to bad and order
    // becomes 2, 1, 3. Card 3 then repeats card 1 and is reported, leaving map.ID = 3, 7 and
    // map.Pos = 2, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return id_of(a) < id_of(b); });

    std::vector<std::int32_t> kept;
    kept.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Compares with the previous entry of order, not the last one kept; equal identifiers are
        // adjacent, so in a run of three the second and third are both reported.
        if (k > 0 && id_of(order[k]) == id_of(order[k - 1])) {
            bad.push_back({BDF_CARD_GRID, order[k], 0, id_of(order[k])});
        } else {
            kept.push_back(order[k]);
        }
    }
    // Bad GRID cards in card order.
    std::stable_sort(bad.begin(), bad.end(),
                     [](const BDF_Bad_Reference& a, const BDF_Bad_Reference& b) { return a.Item < b.Item; });

    int m = static_cast<int>(kept.size());
    map.ID.Alloc(m);
    map.Pos.Alloc(m);
    for (int k = 1; k <= m; ++k) {
        map.ID(k) = id_of(kept[static_cast<std::size_t>(k - 1)]);
        map.Pos(k) = kept[static_cast<std::size_t>(k - 1)];
    }
    // Set before the corner checks, since BDF_GRID_Position finds nothing while nMap is 0.
    map.nMap = m;

    // These calls append to bad after it has been sorted. That sort compares Item alone, so
    // running it later would mix GRID entries with element entries of the same position.
    Check_Corners(bdf, bdf.CTRIA3, bdf.CTRIA3.nCTRIA3, 3, BDF_CARD_CTRIA3, bad);
    Check_Corners(bdf, bdf.CQUAD4, bdf.CQUAD4.nCQUAD4, 4, BDF_CARD_CQUAD4, bad);
    Check_Corners(bdf, bdf.CTETRA, bdf.CTETRA.nCTETRA, 10, BDF_CARD_CTETRA, bad);
    Check_Corners(bdf, bdf.CHEXA, bdf.CHEXA.nCHEXA, 20, BDF_CARD_CHEXA, bad);
    Check_Corners(bdf, bdf.CPENTA, bdf.CPENTA.nCPENTA, 15, BDF_CARD_CPENTA, bad);
    Check_Corners(bdf, bdf.CTRIA6, bdf.CTRIA6.nCTRIA6, 6, BDF_CARD_CTRIA6, bad);
    Check_Corners(bdf, bdf.CQUAD8, bdf.CQUAD8.nCQUAD8, 8, BDF_CARD_CQUAD8, bad);
}

int BDF_GRID_Position(const BDF_Record& bdf, int id) {
    const BDF_GRID_Map& map = bdf.GRID_Map;
    // Taking the smallest of the three lengths keeps the search inside both lists even if nMap
    // disagrees with them.
    int m = std::min({map.nMap, map.ID.Count(), map.Pos.Count()});
    if (m <= 0) return 0;
    const std::int32_t* first = map.ID.Data();
    const std::int32_t* last = first + m;
    // The binary search relies on the ascending, repeat-free order that BDF_Index_GRID gives
    // map.ID.
    const std::int32_t* p = std::lower_bound(first, last, id);
    if (p == last || *p != id) return 0;
    // ID and Pos run in parallel, so the zero-based offset of the match serves both. With ID = 3,
    // 7 and Pos = 2, 1, identifier 7 is found at offset 1 and gives card 1.
    int pos = map.Pos.Data()[p - first];
    // A map built before the GRID cards changed must not point outside them or at another card.
    const BDF_GRID_Group& grid = bdf.GRID;
    // The range test must come first, because the identifier comparison after it reads the GRID
    // list at pos.
    if (pos < 1 || pos > grid.nGRID || pos > grid.ID.Count()) return 0;
    if (grid.ID(grid.ID.Lower() + pos - 1) != id) return 0;
    return pos;
}
