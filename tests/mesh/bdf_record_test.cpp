/*
 * Tests a record that holds grid points and elements as parallel 1-based card lists, together with
 * the map from a grid identifier to its card position. The helpers append cards by raising a count
 * and resizing the lists. BDF_Index_GRID then builds the map and reports bad references, and
 * BDF_GRID_Position reads that map. Cards can change after indexing, so lookups through an
 * outdated map are tested too. The remaining tests cover sizing the lists by their counts, the
 * derived mesh groups and clearing.
 */
#include "mesh/bdf_record.h"

#include "platform/fatal.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

namespace {

// The count goes up first because the resize takes the new count, and slot n exists only after it.
// A card's position is therefore its place in the order of the calls, whatever its identifier.
void Add_Grid(BDF_Record& b, int id, double x, double y, double z) {
    int n = ++b.GRID.nGRID;
    BDF_Resize_GRID(b.GRID, n);
    b.GRID.ID(n) = id;
    b.GRID.X1(n) = x, b.GRID.X2(n) = y, b.GRID.X3(n) = z;
}

void Add_Tria(BDF_Record& b, int eid, int g1, int g2, int g3) {
    int n = ++b.CTRIA3.nCTRIA3;
    BDF_Resize_CTRIA3(b.CTRIA3, n);
    b.CTRIA3.EID(n) = eid;
    b.CTRIA3.G1(n) = g1, b.CTRIA3.G2(n) = g2, b.CTRIA3.G3(n) = g3;
}

using Bad = std::tuple<int, int, int, int>; // card, item, field, id
// Tuples compare by value, so one EXPECT_EQ on the two vectors checks the whole report, including
// the order of its entries.
std::vector<Bad> As_Tuples(const std::vector<BDF_Bad_Reference>& bad) {
    std::vector<Bad> out;
    for (const auto& r : bad) out.emplace_back(r.Card, r.Item, r.Field, r.ID);
    return out;
}

// A file's worth of cards with a huge identifier, a negative one, a repeated one, a corner that
// names no GRID card and a corner left 0.
BDF_Record Faulty_Model() {
    BDF_Record b;
    // Positions follow the calls: INT_MAX is card 1, 10 is card 2, -7 is card 3, the second 10 is
    // card 4 and 3 is card 5. The tests below rely on these numbers, so a new card belongs at the
    // end.
    Add_Grid(b, INT_MAX, 1, 0, 0);
    Add_Grid(b, 10, 0, 1, 0);
    Add_Grid(b, -7, 0, 0, 1);
    Add_Grid(b, 10, 5, 5, 5); // repeats 10
    Add_Grid(b, 3, 0, 0, 0);
    Add_Tria(b, 1, INT_MAX, 10, 3);
    Add_Tria(b, 2, INT_MAX, 10, 99); // 99 dangles
    b.CQUAD4.nCQUAD4 = 1;
    BDF_Resize_CQUAD4(b.CQUAD4, 1);
    // -7 is no GRID; G4 is left 0, which no quadrilateral may be
    b.CQUAD4.G1(1) = 3, b.CQUAD4.G2(1) = -7, b.CQUAD4.G3(1) = 10, b.CQUAD4.G4(1) = 0;
    b.CTETRA.nCTETRA = 1;
    BDF_Resize_CTETRA(b.CTETRA, 1);
    // G4 names the same GRID as G1. The expected report has no entry for it, so a corner used
    // twice in one element is not a bad reference.
    b.CTETRA.G1(1) = 3, b.CTETRA.G2(1) = 10, b.CTETRA.G3(1) = INT_MAX, b.CTETRA.G4(1) = 3;
    b.CTETRA.G7(1) = 12345; // a mid-side corner that dangles
    return b;
}

TEST(BdfRecord, IdentifiersMapToCardPositionsAndBadReferencesAreReported) {
    BDF_Record b = Faulty_Model();
    std::vector<BDF_Bad_Reference> bad;
    BDF_Index_GRID(b, bad);

    // The card lists stay sized by the number of cards, whatever the identifiers.
    EXPECT_EQ(b.GRID.ID.Count(), 5);
    EXPECT_EQ(b.GRID.X1.Count(), 5);

    EXPECT_EQ(BDF_GRID_Position(b, INT_MAX), 1);
    EXPECT_EQ(BDF_GRID_Position(b, 10), 2); // the first card keeps a repeated identifier
    EXPECT_EQ(BDF_GRID_Position(b, 3), 5);
    // -7 does stand on card 3, but a negative identifier is not mapped. The answer 0 can mean "not
    // found" because positions start at 1.
    EXPECT_EQ(BDF_GRID_Position(b, -7), 0);
    EXPECT_EQ(BDF_GRID_Position(b, 99), 0);
    EXPECT_EQ(BDF_GRID_Position(b, 0), 0);
    EXPECT_EQ(BDF_GRID_Position(b, INT_MIN), 0);

    // The report runs through the GRID cards first, then CTRIA3, CQUAD4 and CTETRA, with items in
    // card order. Field is 0 for a fault in a GRID identifier and otherwise the corner number: the
    // second triangle's G3 = 99 gives {CTRIA3, 2, 3, 99}. The tetrahedron's other mid-side corners
    // are 0 and are not reported, unlike G4 = 0 of the quadrilateral.
    std::vector<Bad> expected = {
        {BDF_CARD_GRID, 3, 0, -7},   {BDF_CARD_GRID, 4, 0, 10},     {BDF_CARD_CTRIA3, 2, 3, 99},
        {BDF_CARD_CQUAD4, 1, 2, -7}, {BDF_CARD_CQUAD4, 1, 4, 0},    {BDF_CARD_CTETRA, 1, 7, 12345},
    };
    EXPECT_EQ(As_Tuples(bad), expected);
}

TEST(BdfRecord, CleanModelHasNoBadReferencesAndEmptyModelMapsNothing) {
    BDF_Record b;
    // The list starts with a made-up entry, so finding it empty afterwards shows that indexing
    // discards earlier reports instead of adding to them.
    std::vector<BDF_Bad_Reference> bad = {{1, 1, 1, 1}};
    BDF_Index_GRID(b, bad);
    EXPECT_TRUE(bad.empty());
    EXPECT_EQ(BDF_GRID_Position(b, 1), 0);

    // Identifiers 100 to 800 take positions 1 to 8, so the last loop expects position id for
    // identifier 100 * id.
    for (int id = 1; id <= 8; ++id) Add_Grid(b, 100 * id, id, 0, 0);
    Add_Tria(b, 1, 100, 200, 300);
    b.CHEXA.nCHEXA = 1;
    BDF_Resize_CHEXA(b.CHEXA, 1);
    Array_I4* corners[] = {&b.CHEXA.G1, &b.CHEXA.G2, &b.CHEXA.G3, &b.CHEXA.G4,
                           &b.CHEXA.G5, &b.CHEXA.G6, &b.CHEXA.G7, &b.CHEXA.G8};
    for (int k = 0; k < 8; ++k) (*corners[k])(1) = 100 * (k + 1); // G9..G20 stay 0: no mid-side nodes
    BDF_Index_GRID(b, bad);
    EXPECT_TRUE(bad.empty());
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(BDF_GRID_Position(b, 100 * id), id);
}

TEST(BdfRecord, StaleMapNeverPointsOutsideOrAtAnotherCard) {
    BDF_Record b = Faulty_Model();
    std::vector<BDF_Bad_Reference> bad;
    BDF_Index_GRID(b, bad);

    // The map is not rebuilt after this edit and was made when INT_MAX stood on card 1. A lookup
    // must therefore compare the identifier now on the card with the one asked for.
    b.GRID.ID(1) = 42; // the card of INT_MAX now carries another identifier
    EXPECT_EQ(BDF_GRID_Position(b, INT_MAX), 0);
    // Identifier 3 was mapped to position 5, which lies past the end once two cards remain.
    // Identifier 10 sits on card 2 and must still be found.
    b.GRID.nGRID = 2;
    BDF_Resize_GRID(b.GRID, 2);
    EXPECT_EQ(BDF_GRID_Position(b, 3), 0); // its card is gone
    EXPECT_EQ(BDF_GRID_Position(b, 10), 2);

    BDF_Clear(b);
    EXPECT_EQ(BDF_GRID_Position(b, 10), 0);
}

TEST(BdfRecord, CountBeyondTheListsIsAFatalCheck) {
    BDF_Record b;
    Add_Grid(b, 1, 0, 0, 0);
    // Raising the count without a resize breaks the rule that the lists reach at least to the
    // count. Indexing must stop before it reads card 2.
    b.GRID.nGRID = 3; // lists hold one card
    std::vector<BDF_Bad_Reference> bad;
    EXPECT_THROW(BDF_Index_GRID(b, bad), Fatal_Stop_Error);
}

TEST(BdfRecord, AllocateCardsFollowsTheCountsKeepingContents) {
    BDF_Record b;
    Add_Grid(b, 7, 1.5, 2.5, 3.5);
    // Here the counts are set directly and the lists follow in a single call, unlike in the
    // helpers, which resize for each card. GRID grows from one card to three: card 1 keeps its
    // values and the new cards read 0.
    b.GRID.nGRID = 3;
    b.CTRIA3.nCTRIA3 = 2;
    b.CQUAD4.nCQUAD4 = 1;
    b.CTETRA.nCTETRA = 4;
    b.CHEXA.nCHEXA = 5;
    BDF_Allocate_Cards(b);
    EXPECT_EQ(b.GRID.ID(1), 7);
    EXPECT_EQ(b.GRID.X3(1), 3.5);
    EXPECT_EQ(b.GRID.ID(3), 0);
    EXPECT_EQ(b.GRID.SEID.Count(), 3);
    EXPECT_EQ(b.CTRIA3.T3.Count(), 2);
    EXPECT_EQ(b.CQUAD4.T4.Count(), 1);
    EXPECT_EQ(b.CTETRA.G10.Count(), 4);
    EXPECT_EQ(b.CHEXA.G20.Count(), 5);
    EXPECT_EQ(b.CHEXA.EID.Count(), 5);

    // A count of 0 releases the card lists. The mesh groups behave differently: their resize
    // ignores counts below 1, as the next test shows.
    b.GRID.nGRID = 0;
    BDF_Allocate_Cards(b);
    EXPECT_FALSE(b.GRID.ID.Allocated());
    EXPECT_FALSE(b.GRID.X1.Allocated());
}

TEST(BdfRecord, MeshGroupResizeStridesAndSmallCountsLeaveGroupsAlone) {
    BDF_Record b;
    // Lists with several values per item are stored flat: 4 vertices need 12 coordinates, 5 edges
    // need 10 end points, 6 triangles need 18 corners and 7 tetrahedra need 28. The four counts
    // differ, so a list sized by the wrong group shows up.
    BDF_Resize_V3(b.V3, 4);
    BDF_Resize_E2(b.E2, 5);
    BDF_Resize_T3(b.T3, 6);
    BDF_Resize_T4(b.T4, 7);
    struct Case {
        const char* list;
        int count, expected;
    };
    const Case cases[] = {
        {"V3.XYZ", b.V3.XYZ.Count(), 12},   {"V3.Edge", b.V3.Edge.Count(), 4},
        {"V3.Face", b.V3.Face.Count(), 4},  {"V3.Type", b.V3.Type.Count(), 4},
        {"E2.Edge", b.E2.Edge.Count(), 10}, {"E2.Face", b.E2.Face.Count(), 10},
        {"E2.Type", b.E2.Type.Count(), 5},  {"E2.Value", b.E2.Value.Count(), 5},
        {"E2.Angl", b.E2.Angl.Count(), 5},  {"T3.Face", b.T3.Face.Count(), 18},
        {"T3.Norm", b.T3.Norm.Count(), 18}, {"T3.Edge", b.T3.Edge.Count(), 18},
        {"T3.Type", b.T3.Type.Count(), 6},  {"T4.Poly", b.T4.Poly.Count(), 28},
        {"T4.Face", b.T4.Face.Count(), 28}, {"T4.Item_Flag", b.T4.Item_Flag.Count(), 7},
        {"T4.Type", b.T4.Type.Count(), 7},
    };
    for (const Case& c : cases) EXPECT_EQ(c.count, c.expected) << c.list;

    b.E2.Edge(3) = 11;
    b.E2.Angl(2) = 0.5;
    // Zero and negative counts must leave both the length and the contents as they were.
    BDF_Resize_E2(b.E2, 0);
    BDF_Resize_E2(b.E2, -3);
    EXPECT_EQ(b.E2.Edge.Count(), 10);
    EXPECT_EQ(b.E2.Edge(3), 11);
    EXPECT_EQ(b.E2.Angl(2), 0.5);
    BDF_Resize_T4(b.T4, 0);
    EXPECT_EQ(b.T4.Poly.Count(), 28);

    // Growing from 5 to 8 edges lengthens Edge from 10 to 16 entries. Entry 3 must survive and the
    // new last entry must be 0.
    BDF_Resize_E2(b.E2, 8);
    EXPECT_EQ(b.E2.Edge(3), 11);
    EXPECT_EQ(b.E2.Edge(16), 0);
}

TEST(BdfRecord, ClearEmptiesEverythingAndCanRepeat) {
    BDF_Record b = Faulty_Model();
    std::vector<BDF_Bad_Reference> bad;
    BDF_Index_GRID(b, bad);
    b.V3.nXYZ = 2;
    BDF_Resize_V3(b.V3, 2);
    b.E2.nEdge = 1;
    BDF_Resize_E2(b.E2, 1);
    b.T3.nFace = 1;
    BDF_Resize_T3(b.T3, 1);
    b.T4.nPoly = 1;
    BDF_Resize_T4(b.T4, 1);
    // Nonzero values let the checks tell a real reset from a field that was zero all along.
    b.Mode = 2;
    b.Range[5] = 9;
    b.Volume = 3;
    b.Measure_2 = 4;
    b.nMulti = 300, b.nNull = 2, b.nOpen = 1;

    // The second pass clears a record that is already empty, which must give the same result and
    // not fail on released lists.
    for (int pass = 0; pass < 2; ++pass) {
        BDF_Clear(b);
        EXPECT_EQ(b.GRID.nGRID + b.CTRIA3.nCTRIA3 + b.CQUAD4.nCQUAD4 + b.CTETRA.nCTETRA + b.CHEXA.nCHEXA, 0);
        EXPECT_EQ(b.V3.nXYZ + b.E2.nEdge + b.T3.nFace + b.T4.nPoly + b.GRID_Map.nMap, 0);
        EXPECT_FALSE(b.GRID.ID.Allocated() || b.GRID.X3.Allocated() || b.CTRIA3.G3.Allocated() ||
                     b.CQUAD4.T4.Allocated() || b.CTETRA.G7.Allocated() || b.CHEXA.G20.Allocated());
        EXPECT_FALSE(b.V3.XYZ.Allocated() || b.V3.Type.Allocated() || b.E2.Value.Allocated() ||
                     b.E2.Angl.Allocated() || b.T3.Norm.Allocated() || b.T4.Item_Flag.Allocated() ||
                     b.T4.Face.Allocated() || b.GRID_Map.ID.Allocated() || b.GRID_Map.Pos.Allocated());
        EXPECT_EQ(b.Mode, 0);
        EXPECT_EQ(b.Range[5], 0.0);
        EXPECT_EQ(b.Volume, 0.0);
        EXPECT_EQ(b.Measure_2, 0.0);
        EXPECT_EQ(b.nMulti + b.nNull + b.nOpen, 0);
    }
}

} // namespace
