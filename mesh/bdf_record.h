// The Bulk Data module record: the GRID cards and the element cards (CTRIA3, CQUAD4, CTETRA, CHEXA,
// and the CPENTA, CTRIA6 and CQUAD8 cards that reading adds) of one Bulk Data file as read (or as prepared
// for writing one), and the vertex, edge, triangle and tetrahedron groups that the topology step derives from
// them.
//
// Card lists hold one entry per card and are indexed by the card's position in its group (1 to the
// group's count), never by the identifier written on the card: identifiers come from the file and
// may be huge, negative or repeated. Element cards name their corners by GRID identifier; the
// identifier map (BDF_Index_GRID) turns an identifier into the position of its GRID card and lists
// every identifier or reference that cannot be resolved.
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <string>
#include <vector>

struct BDF_GRID_Group {
    Array_I4 ID, CP;
    Array_R8 X1, X2, X3;
    Array_I4 CD, PS, SEID;
    std::int32_t nGRID = 0;
};

struct BDF_CTRIA3_Group {
    Array_I4 EID, PID, G1, G2, G3;
    Array_R8 THETA, ZOFFS, T1, T2, T3;
    std::int32_t nCTRIA3 = 0;
};

struct BDF_CQUAD4_Group {
    Array_I4 EID, PID, G1, G2, G3, G4;
    Array_R8 THETA, ZOFFS, T1, T2, T3, T4;
    std::int32_t nCQUAD4 = 0;
};

struct BDF_CTETRA_Group {
    Array_I4 EID, PID, G1, G2, G3, G4, G5, G6, G7, G8, G9, G10;
    std::int32_t nCTETRA = 0;
};

struct BDF_CHEXA_Group {
    Array_I4 EID, PID, G1, G2, G3, G4, G5, G6, G7, G8, G9, G10;
    Array_I4 G11, G12, G13, G14, G15, G16, G17, G18, G19, G20;
    std::int32_t nCHEXA = 0;
};

// CPENTA (wedge, 6 or 15 nodes: the corners G1 to G6, then the midside nodes), CTRIA6 and CQUAD8
// (shells with midside nodes: the corners G1 to G3 or G1 to G4 first). Only their nodes are kept.
struct BDF_CPENTA_Group {
    Array_I4 EID, PID, G1, G2, G3, G4, G5, G6, G7, G8, G9, G10, G11, G12, G13, G14, G15;
    std::int32_t nCPENTA = 0;
};

struct BDF_CTRIA6_Group {
    Array_I4 EID, PID, G1, G2, G3, G4, G5, G6;
    std::int32_t nCTRIA6 = 0;
};

struct BDF_CQUAD8_Group {
    Array_I4 EID, PID, G1, G2, G3, G4, G5, G6, G7, G8;
    std::int32_t nCQUAD8 = 0;
};

struct BDF_V3_Group {
    Array_R8 XYZ;        // x, y, z per vertex
    Array_I4 Edge, Face; // one edge and one triangle at the vertex
    Array_I4 Type;       // > 0 in use, 0 kept but on no triangle, < 0 deleted
    std::int32_t nXYZ = 0;
};

struct BDF_E2_Group {
    Array_I4 Edge; // two end vertices per edge
    Array_I4 Face; // the triangles on either side, 0 = none
    Array_I4 Type;
    Array_R8 Value; // per-edge working value
    Array_R8 Angl;  // angle between the two faces of the edge
    std::int32_t nEdge = 0;
};

struct BDF_T3_Group {
    Array_I4 Face; // three corner vertices per triangle
    Array_R8 Norm; // unit normal per triangle
    Array_I4 Edge; // three edges per triangle
    Array_I4 Type;
    std::int32_t nFace = 0;
};

struct BDF_T4_Group {
    Array_I4 Poly;      // four corner vertices per tetrahedron
    Array_I4 Face;      // its four faces, signed by orientation
    Array_I1 Item_Flag; // one byte per tetrahedron
    Array_I4 Type;      // < 0 deleted
    std::int32_t nPoly = 0;
};

// Identifier map of the GRID cards: the identifiers in ascending order with the card position of
// each. Built by BDF_Index_GRID; released by BDF_Clear.
struct BDF_GRID_Map {
    Array_I4 ID, Pos;
    std::int32_t nMap = 0;
};

// Cards of one kind that a read passed over: the kind's name in capitals and how many there were;
// Element tells an element card (connectivity), whose loss changes the mesh.
struct BDF_Skipped_Kind {
    std::string Name;
    std::int32_t Count = 0;
    bool Element = false;
};

// A solid element left out of the surface because it has the same corners as one kept: both by
// card kind (BDF_CARD_...) and identifier.
struct BDF_Coincident {
    int Card = 0;
    std::int32_t EID = 0;
    int Kept_Card = 0;
    std::int32_t Kept_EID = 0;
};

struct BDF_Record {
    BDF_GRID_Group GRID;
    BDF_CTRIA3_Group CTRIA3;
    BDF_CQUAD4_Group CQUAD4;
    BDF_CTETRA_Group CTETRA;
    BDF_CHEXA_Group CHEXA;
    BDF_CPENTA_Group CPENTA;
    BDF_CTRIA6_Group CTRIA6;
    BDF_CQUAD8_Group CQUAD8;
    BDF_V3_Group V3;
    BDF_E2_Group E2;
    BDF_T3_Group T3;
    BDF_T4_Group T4;
    std::int8_t Mode = 0;    // field format of the file: 0 free, 1 small (8 columns), 2 large (16 columns)
    double Range[6] = {};    // xmin, xmax, ymin, ymax, zmin, zmax
    double Volume = 0;       // mm^3
    double Measure_2 = 0;    // reference length handed to the Model; nothing sets it
    std::int32_t nMulti = 0; // edges met with more than two faces
    std::int32_t nNull = 0;  // triangles with a zero normal
    std::int32_t nOpen = 0;  // edges with a face on one side only
    BDF_GRID_Map GRID_Map;
    std::vector<BDF_Skipped_Kind> Skipped;  // by name, of the last read
    std::vector<BDF_Coincident> Coincident; // of the last topology
};

extern BDF_Record BDF;

// Releases every list of every group, the identifier map and the skipped kinds; every count, Mode,
// Range, Volume, Measure_2 and the three counters become 0.
void BDF_Clear(BDF_Record& bdf);

// Gives every list of the five card groups the length of its group's count, keeping contents and
// clearing new entries; a count of 0 or less releases the group's lists.
void BDF_Allocate_Cards(BDF_Record& bdf);

// Give every list of one card group n entries, keeping contents (n <= 0 releases). The count is
// left to the caller.
void BDF_Resize_GRID(BDF_GRID_Group& group, int n);
void BDF_Resize_CTRIA3(BDF_CTRIA3_Group& group, int n);
void BDF_Resize_CQUAD4(BDF_CQUAD4_Group& group, int n);
void BDF_Resize_CTETRA(BDF_CTETRA_Group& group, int n);
void BDF_Resize_CHEXA(BDF_CHEXA_Group& group, int n);
void BDF_Resize_CPENTA(BDF_CPENTA_Group& group, int n);
void BDF_Resize_CTRIA6(BDF_CTRIA6_Group& group, int n);
void BDF_Resize_CQUAD8(BDF_CQUAD8_Group& group, int n);

// Resize the lists of one mesh group to n items keeping contents; n < 1 changes nothing. V3: XYZ to
// 3n, the integer lists to n. E2: Edge and Face to 2n, the others to n. T3: Face, Norm and Edge to
// 3n, Type to n. T4: Poly and Face to 4n, Item_Flag and Type to n. The count is left to the caller.
void BDF_Resize_V3(BDF_V3_Group& group, int n);
void BDF_Resize_E2(BDF_E2_Group& group, int n);
void BDF_Resize_T3(BDF_T3_Group& group, int n);
void BDF_Resize_T4(BDF_T4_Group& group, int n);

// Card kinds, as BDF_Bad_Reference reports them.
constexpr int BDF_CARD_GRID = 1;
constexpr int BDF_CARD_CTRIA3 = 2;
constexpr int BDF_CARD_CQUAD4 = 3;
constexpr int BDF_CARD_CTETRA = 4;
constexpr int BDF_CARD_CHEXA = 5;
constexpr int BDF_CARD_CPENTA = 6;
constexpr int BDF_CARD_CTRIA6 = 7;
constexpr int BDF_CARD_CQUAD8 = 8;
constexpr int BDF_ELEMENT_KINDS = 8; // the card kinds 1 .. 8: GRID and the seven element kinds

// The name of a card kind ("GRID", "CTRIA3" ...), empty for any other number.
const char* BDF_Card_Kind_Name(int card);

// The corners an element of a card kind cannot do without: its first so many corner fields (the
// corners proper; the midside nodes after them may be left out). 0 for any other number.
int BDF_Required_Corners(int card);

// A card field that does not resolve: Card is the card kind, Item the card's position in its group,
// Field 0 for the card's own identifier (a GRID identifier that is not positive or repeats an
// earlier one) or k for the corner field Gk naming a GRID identifier that no valid GRID card has
// (0 for a corner the element needs that is left 0).
struct BDF_Bad_Reference {
    std::int32_t Card = 0;
    std::int32_t Item = 0;
    std::int32_t Field = 0;
    std::int32_t ID = 0;
};

// Builds the identifier map of the first nGRID GRID cards and checks every corner field of the
// element cards in use against it. A corner field of 0 means "none" and is not checked, except in a
// corner the element needs (BDF_Required_Corners), where it is a bad reference to GRID 0. A GRID
// card with an identifier of 0 or below is left out of the map, and so is a later card repeating an
// identifier (the first card keeps it). bad receives every such card and every corner field naming
// an identifier outside the map, in card-group order, then card order, then field order; it is
// empty when every reference resolves. Lists shorter than their group's count stop with a fatal
// check.
void BDF_Index_GRID(BDF_Record& bdf, std::vector<BDF_Bad_Reference>& bad);

// Position (1..nGRID) of the GRID card with identifier id according to the map, 0 when the map has
// no such identifier or no longer matches the GRID cards.
int BDF_GRID_Position(const BDF_Record& bdf, int id);
