// The cut of a tetrahedron by a level surface or a plane, as the iso surfaces, the flow surfaces and
// the section cut take it: which corners lie on which side decides which of the six edges are cut;
// three cut edges cut one corner off (a triangle), four cut two corners from the other two (a
// quadrilateral). The points are taken in edge order and, for a quadrilateral, exchanged once so
// that they follow each other round its outline.
#pragma once

// The six edges of a tetrahedron (corners from 0) in the order the cuts take them.
inline constexpr int TET_CUT_EDGES[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};

// One cut pattern: the edges cut (bit e - 1 for edge e), the points it gives and the exchange that
// puts a quadrilateral's points in order round it (0 none, 1 the first two, 2 the last two).
struct Tet_Cut_Case {
    int Mask;
    int Points;
    int Exchange;
};
inline constexpr Tet_Cut_Case TET_CUT_CASES[7] = {
    {0b001101, 3, 0}, {0b010011, 3, 0}, {0b100110, 3, 0}, {0b111000, 3, 0},
    {0b011110, 4, 0}, {0b110101, 4, 1}, {0b101011, 4, 2},
};

// The pattern of a set of cut edges; nullptr for a set no side assignment of the corners gives
// (none cut among them).
inline const Tet_Cut_Case* Tet_Cut_Case_Of(int mask) {
    for (const Tet_Cut_Case& c : TET_CUT_CASES)
        if (c.Mask == mask) return &c;
    return nullptr;
}

// The six tetrahedra of a hexahedron (corners 1 to 4 around one face, corner k + 4 opposite corner k),
// as its corners (from 1) that become tetrahedron corners 1 to 4. Every one holds the diagonal from
// corner 1 to corner 7, and every face of the hexahedron is split along its diagonal through corner 1
// or corner 7 (1234, 1265, 1584 along 1-3, 1-6, 1-8; 5678, 2376, 4378 along 7-5, 7-2, 7-4), so that two
// hexahedra of a block numbered alike split their common face the same way and the surfaces cut from
// them meet there.
inline constexpr int TET_CUT_HEXA_SPLIT[6][4] = {{1, 2, 3, 7}, {1, 3, 4, 7}, {1, 4, 8, 7},
                                                 {1, 8, 5, 7}, {1, 5, 6, 7}, {1, 6, 2, 7}};
