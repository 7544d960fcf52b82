// Laplace smoothing of the boundary edge mesh: the nodes of the working boundary WPCS
// (mesh/looping_records.h) slide along their edges, straight or on the boundary curve an edge
// follows, until the normalised lengths WPCS.E2.Lext on both sides of every node are balanced
// around 1. Only ordinary nodes (Type kind 1, the kind being the code's remainder modulo 1000 with
// the sign of the code) move; corners and curve ends (kind 2) stay where they are.
//
// Notation: for node i, p and n are its previous and next nodes (WPCS.V2.Node 2i-1, 2i), eb and ea
// its edges from p and to n (WPCS.V2.Edge 2i-1, 2i). fold(x) = x up to 1 and 1/x above, so 1 is a
// perfect normalised length; the deviation of a length is 1 - fold(x).
//
// Activity: WPCS.V2.Actv 1 means the node is still to be worked on, 0 settled; WPCS.V2.Iter counts
// the moves and failed tries since the node last settled (at most 100) and chooses the balance test
// (power 3 up to 20, power 2 from 21 on). A pair of normalised lengths a, b with mn = min, mx = max
// is unbalanced with power k when sqrt(2) mn^k < 1, mx^k / sqrt(2) > 1 or mn^k < r_k mx^k, r_k being
// 0.505, 0.714177848998413, 0.8493053794062517, 0.9261740836367179 for k = 1 .. 4.
//
// Every accepted move refreshes the node's target size and its two edges (WPCS_V2_Update,
// WPCS_E2_Update). The smoothing runs on the user-interface thread and lets the window breathe
// (Message_Loop_Step) before every sweep, so its caller must keep commands that reset the records
// away while it runs.
#pragma once

// Sweeps over all nodes, at most 100, until a sweep moves nothing. Each active ordinary node takes
// the worse of its two edges, gets the spacing force of law (Spacing_Force; the remeshing passes 6)
// for it, and tries the move along the edge it pushes or pulls on in full, halved and thirded; the
// first trial that lowers the worse deviation of its two edges is taken. Log lines: "nMax " before
// (1, nodes, active, settled), " Laplace_E2_Smoothing" per sweep (sweep, moves), two "iMax " lines
// after; a progress percentage (settled share of the ordinary nodes) after every sweep. A boundary
// without an active ordinary node returns at once without a log line.
void Laplace_E2_Smoothing(int law);

// The settling rule after a move or a failed try of node i by the vector step (two doubles). iter is
// the node's WPCS.V2.Iter entry, read and updated in place. A step of at least
// min(0.01, 0.001 + 0.009 iter / 100) times the node's size, or edges still unbalanced, keep i, p and
// n active and count the try (iter at most 100); a small step with balanced edges settles i (Actv 0,
// iter 0).
void Laplace_E2_Settle(int& iter, int i, int p, int n, int eb, int ea, const double* step);

// One sweep of the smoothing over nodes first .. last (no log line, message-loop pass or progress).
// The re-activation of a node and its neighbours after a move that improved its edges noticeably
// applies only when first differs from last. moved := the number of nodes moved; first above last
// moves nothing.
void Laplace_E2_Smoothing_Range(int law, int first, int last, int& moved);

// accept := 1 when moving node i to Q (three doubles; Q[2] is set to 0) lowers the worse deviation of
// its two edges beyond the tolerance (Compare_Real8_Tol with n = 1021), the new lengths being measured
// against the size of the density field at Q; else 0.
void E2_Trial_Improves(int i, int p, int n, int eb, int ea, double* Q, int& accept);
// accept := 1 when both new edges of node i moved to Q (Q[2] set to 0) are at least 0.1 target sizes
// long, else 0.
void E2_Trial_Long_Enough(int i, int p, int n, int eb, int ea, double* Q, int& accept);

// out := 1 when the normalised lengths of edges e1 and e2 are unbalanced with power 2, 3, 1 or 4.
void E2_Unbalanced_Squares(int e1, int e2, int& out);
void E2_Unbalanced_Cubes(int e1, int e2, int& out);
void E2_Unbalanced_Linear(int e1, int e2, int& out);
void E2_Unbalanced_Fourth(int e1, int e2, int& out);

// Settles node i (Actv and Iter 0) when edges e1 and e2 are balanced (power 3 while iter is at most
// 20, power 2 from 21 on); otherwise changes nothing. The two middle arguments are not used.
void E2_Settle_Test(int iter, int i, int unused1, int unused2, int e1, int e2);
