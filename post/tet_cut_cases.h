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

// The six tetrahedra of a hexahedron that share its diagonal 1-7, as its corners (from 1).
inline constexpr int TET_CUT_HEXA_SPLIT[6][4] = {{5, 2, 1, 7}, {1, 2, 3, 7}, {2, 5, 6, 7},
                                                 {1, 3, 4, 7}, {1, 4, 5, 7}, {8, 5, 4, 7}};
