// Refinement and relaxation of the cut chain (the Candidate record). The chain pass collapses points
// between edges that are too short, splits edges that are too long and moves the interior points along
// the chain until every edge's extent (length over the mean target size of its ends) lies near 1,
// within 1/sqrt2 .. sqrt2. A point moves only towards one of its two neighbours, so the chain stays on
// its straight cut; the ends never move.
//
// A point is relaxed only while it is interior (Type 0) and active (Active 1). It settles (Active 0)
// after a small move with balanced edges inside the band; Count (at most 100) counts its moves since
// it last settled and widens the settling threshold from 0.01 to 0.1 of its target size. One top
// relaxation call recurses into the neighbours to depth 3.
#pragma once

// The chain pass over the whole chain; i and j, the loop positions of the cut, are not used. Does
// nothing without graded sizes (Density.Graded 0) or on a chain of fewer than three points.
void Candidate_Pass(int i, int j);

// One-sided relaxation of point k: moves it to improve the worse of its two edges. changed counts the
// accepted moves; depth is the recursion depth so far (callers pass 0).
void Candidate_Relax(int k, int depth, int& changed);
// Balanced relaxation of point k: moves it by the net spacing force of its two edges.
void Candidate_Relax_Balanced(int k, int depth, int& changed);

// Trial tests of the two relaxations for moving point k to the 2-D point P: ok = 1 to accept.
// The one-sided test accepts when the worse of the two edges strictly improves; the balanced test
// when neither edge would become shorter than a tenth of its size.
// A density field that gives no positive size at P stops through Fatal_Stop ("Vanishing size at
// chain point k (Candidate_Relax_Check)").
void Candidate_Relax_Check(int k, int nb1, int nb2, int e1, int e2, const double* P, int& ok);
void Candidate_Relax_Balanced_Check(int k, int nb1, int nb2, int e1, int e2, const double* P, int& ok);

// Settling of point k after an accepted move by the 2-D vector move; count is the point's Count.
void Candidate_Settle(int count, int k, int nb1, int nb2, int e1, int e2, const double* move);

// The split phase and the collapse phase of the chain pass on their own; count = the edits made.
void Candidate_Split_Sweep(int& count);
void Candidate_Collapse_Sweep(int& count);
// The balance part of Candidate_Settle without the move test: k settles when its edges e1 and e2
// lie in the band and in balance, else k and its neighbours stay active and its Count rises.
void Candidate_Settle_Test(int k, int nb1, int nb2, int e1, int e2);
// flag = 0 when the p-th powers of the smaller and larger extent of e1 and e2 lie in the band and in
// balance (the smaller at least c_p times the larger; c_1 = 0.505, c_2 = 0.714177848998413,
// c_3 = 0.8493053794062517, c_4 = 0.9261740836367179), else 1. p is 1 .. 4; any other value counts
// as 1.
void Candidate_Balance_Test(int e1, int e2, int& flag, int p = 1);
