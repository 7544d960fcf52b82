// Split search of the looping mesher: where the current loop Looping.L2 is cut in two.
//
// Every pair of non-adjacent positions i < j is a candidate cut along the straight segment between
// their nodes; the pair of lowest cost wins (among equal costs the last one tried). The cost, built
// in stages, prefers cuts that split the end angles evenly into angles good for quadrilaterals, a
// length that suits the local element size, halves of similar area (loops without reflex corner)
// and clearance from the other loop nodes. A loop with a reflex corner (Looping.L2.Type 1) also
// needs the cut to start into the loop and to stay clear of every loop edge. The search changes no
// mesher record.
#pragma once

#include "mesh/quad/looping_split_cost.h"

// i, j: the chosen positions (i < j), or 0 and 0 when no pair is acceptable. angles (4): the angle
// at i between the edge to i - 1 and the cut, the angle at j between the cut and the edge to j + 1,
// then the remainders of the loop's angles at j and at i. areas (2): the area enclosed by positions
// i .. j and the cut, and the loop's area minus that.
void Looping_Find_Split(int& i, int& j, double* angles, double* areas);

// The split search's answer on a copy of a loop (Looping_Loop_Copy_Load), which depends on nothing
// else: the positions (0 and 0 for none) and the angles and areas, each where the search writes them.
struct Looping_Split_Found {
    int I = 0, J = 0;
    bool Angles_Set = false, Areas_Set = false;
    double Angles[4] = {};
    double Areas[2] = {};
};
Looping_Split_Found Looping_Search_Split(const Looping_Loop_Copy& loop);
// Writes the answer as Looping_Find_Split does: i and j, and the angles and areas the search wrote.
void Looping_Split_Found_Apply(const Looping_Split_Found& found, int& i, int& j, double* angles,
                               double* areas);

// Loops with a reflex corner from this many nodes on are searched with a grid of their edges and
// nodes for the crossing and clearance tests (the result is the same as without). Tests change it.
extern int Looping_Split_Grid_Min;

// Loops with at least this many pairs of positions are searched by parts side by side on the threads
// of the parallel steps (the result is the same as on one thread). Tests change it.
extern int Looping_Split_Parallel_Pairs;

// For tests: when above 0, every search is cut into this many parts (or one per row), taken last
// first, so that the later parts' costs bound the earlier parts' pairs.
extern int Looping_Split_Test_Parts;
