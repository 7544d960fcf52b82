// The pliant redistribution of the working boundary WPCS (mesh/looping_records.h) before the quad
// mesher fills the region: nodes slide by spacing forces, too short edges are collapsed and too long
// ones split, until the normalised edge lengths WPCS.E2.Lext lie near 1. Every node carries an
// activity flag (WPCS.V2.Actv 1 still to be worked on, 0 settled) and a move counter
// (WPCS.V2.Iter) that makes the length tests stricter the longer a node has been moved.
//
// The passes themselves are in mesh/quad/remesh_pliant.h and mesh/quad/remesh_edge_smooth.h; this
// file runs them in order. A code's kind is its remainder modulo 1000 with the code's sign: kind 1
// ordinary nodes move, kind 2 nodes (corners, curve ends) stay fixed, deleted items have no kind.
//
// The runs stay on the user-interface thread: before every smoothing pass Message_Loop_Step keeps
// the window alive, so the caller must hold a Busy_Mark for as long as the run lasts.
#pragma once

// The whole pliant remeshing of WPCS: subdivision, a cycle with force law 4 and one with law 5
// between clean passes, density refinement where edges stay short, a second subdivision, the
// activity sweep, Laplace smoothing of the edge mesh (law 6) and the normalised-length histogram in
// the log. flag is not used (callers pass 0).
void Pliant_E2_Remesh(int flag);

// One optimisation cycle with force law law: Pliant_E2_Optimize, the activity sweep, then Laplace
// smoothing of the edge mesh with law 6.
void Pliant_E2_Cycle(int law);

// Smoothing passes (5, then 20 after a collapse pass, then 20 after clean and subdivision), then all
// nodes reactivated and up to five iterations of collapse, 20 passes with phase 1, the split pass and
// 20 passes with phase 2, stopping early when no ordinary node is active any more. Opens the progress
// dialog with "Boundary Node Optimization..." and reports the settled share of the ordinary nodes
// twice per iteration; the dialog stays open for the caller. Log lines "nMax ", the pass names,
// "nC  " with the splits, "iMax " per iteration and "iMax " with the iteration left at (6 when all
// five ran).
void Pliant_E2_Optimize(int law);

// The activity sweep over the live nodes: a node whose two edges are out of range (sqrt(2) mn^2 < 1,
// mx^2 / sqrt(2) > 1 or mx^2 - mn^2 > mx^2 / 4) is activated with its two neighbours, all with Iter
// 0; any other node keeps Actv 1 if it has it, else gets 0, and Iter 0. It never settles an active
// node.
void Pliant_E2_Activity_Sweep();

// The split pass. Node pass over the active ordinary nodes, including nodes made during the pass:
// with the node's strictness k, a node whose longer edge has mx^k / sqrt(2) > 1 splits that edge (the
// edge to the next node on a tie) when k is 1, when both edges are long (sqrt(2) mn^k > 1) or when
// their mean is (avg^k / sqrt(2) > 1); such a node, its neighbours and its edges are activated
// whether it split or not. Edge pass over the edges present at its start: an ordinary edge between
// two fixed nodes with Lext / sqrt(2) >= 1 is split, its ends, their neighbours and their edges
// activated. count := the number of splits.
void Pliant_E2_Split_Pass(int& count);

// The split pass as a pass of its own; logs "nC  " and the number of splits.
void Bossen_E2_Split();
