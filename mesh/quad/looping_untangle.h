// Repair of inverted and flat quadrilaterals in the looping mesh by moving free interior nodes.
//
// A quadrilateral is sound when each of its corners turns left with a scaled Jacobian above
// FLAT_JACOBIAN (mesh/quad/quad_mesh_measure.h); an inverted or flat one is unsound. Moving one
// interior node n changes the corners at n and at its two neighbours in each of its quadrilaterals,
// and each of these corners is sound exactly when n lies on the inner side of a line through two
// nodes that stay: the node's corners are all sound inside the intersection of those half-planes.
// The repair moves n to the point farthest inside all of them (the centre of the largest circle
// within them, found exactly enough by nested golden-section searches, since the smallest distance
// is a concave function of the place), and only when that raises the smallest distance and leaves
// every corner that was sound sound: no repair ever makes a sound quadrilateral unsound. Boundary and
// fixed nodes never move.
//
// Works on the process-wide Looping record with its topology current (edges and rings, as the
// rebuild and the mesh operations keep them), on the user-interface thread; refreshes the node
// sizes and the measures of the edges and quadrilaterals around every node it moves.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

// True when live quadrilateral q is sound (a deleted one counts as sound).
bool Looping_Quad_Sound(int q);

// The smallest scaled Jacobian of the corners of live quadrilateral q where its nodes are (1 for a
// deleted one).
double Looping_Quad_Jacobian(int q);

// How many of some quadrilaterals are unsound, and how many of those turn a corner the wrong way. A
// change is worse when it raises either count: a flat corner that the smoothing can still move,
// turned into an inverted one, is worse though the count of unsound ones stays.
struct Looping_Unsound_Tally {
    int Unsound = 0;
    int Inverted = 0;
    void Add(double jacobian);
    bool Worse_Than(const Looping_Unsound_Tally& before) const {
        return Unsound > before.Unsound || Inverted > before.Inverted;
    }
};
// The tally of the given live quadrilaterals (deleted ones and 0 count as sound), and of the whole mesh.
Looping_Unsound_Tally Looping_Tally_Quads(std::initializer_list<int> quads);
Looping_Unsound_Tally Looping_Tally_Mesh();

// The live quadrilaterals that are not sound, in increasing order.
std::vector<int> Looping_Unsound_Quads();

// Repairs the whole mesh: rounds over the free nodes of the unsound corners (at most `rounds`, ending
// when every quadrilateral is sound or a round moves nothing). Returns the number of unsound
// quadrilaterals left.
int Looping_Untangle(int rounds = 50);

// A node and where it was before a repair moved it.
struct Looping_Node_Place {
    int Node = 0;
    double XY[2] = {};
};

// The same restricted to the quadrilaterals at the given nodes (zeros are passed over): true when
// none of them is left unsound. With moved given, every node moved is listed there with its place
// before, first move first.
bool Looping_Untangle_Nodes(const std::vector<int>& nodes, int rounds = 10,
                            std::vector<Looping_Node_Place>* moved = nullptr);

// Puts the listed nodes back where they were (the last listed first) and refreshes what their
// places measure.
void Looping_Put_Back_Places(const std::vector<Looping_Node_Place>& moved);

// Raises the poorest corners: every free node whose moving corners have a smallest scaled Jacobian
// below `below` moves where that smallest value is larger (never lower), in rounds over all nodes
// until a round moves nothing (at most `rounds`). Returns the moves made.
int Looping_Lift_Poor(double below, int rounds = 10);

// Whether the quadrilateral of corners c (counter-clockwise) has a corner that no move of a free
// node can mend, since it and both its neighbours are boundary or fixed nodes, and that turns the
// wrong way or, with straight, also one that is straight.
bool Looping_Unmendable_Corner(const std::array<int, 4>& c, bool straight);

// Fills the quadrilateral of corners c (counter-clockwise) with five: a ring of four new interior
// nodes halfway to the centre of the corners (with their mean target size), a quadrilateral against
// each side and one inside the ring. Slot q (0 for none) takes the one inside, the others are
// appended; the node and quadrilateral lists grow as needed. Only corner lists are written: the
// topology is to be rebuilt, and the untangling puts the ring where every corner turns the right way.
void Looping_Ring_Of_Five(const std::array<int, 4>& c, int q);

// The live unsound quadrilaterals with a corner no free node can mend (straight ones included),
// each filled with five as above. Returns how many were filled; the topology is then to be rebuilt.
int Looping_Ring_Unmendable();
