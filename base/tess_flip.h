// The edge-flip phase of the polygon tessellation: an interior edge A-B between the triangles
// nT (B, A, C) and kT (A, B, D) is replaced by C-D when the flip test says so; the edge and both
// triangles keep their numbers, and the four outer edges of the quadrilateral are examined in turn.
// A broken topology met on the way is an internal fault and stops with Fatal_Stop.
#pragma once

// The configuration of one edge e of the working record Tess, as gathered by Tess_Edge_Find_Next.
// nT and kT are the triangles on the two sides of e (kT = 0: none); in nT, e runs from nB to nA and
// nC is opposite; in kT the ends kA, kB match nA, nB and kD is opposite. Edges nEab (e), nEac, nEcb
// of nT and kEab (e), kEad, kEdb of kT; the triangles beyond each of them (0: none); and the slot
// (1 ... 3) of every corner and edge within its triangle.
struct Tess_Edge_Config {
    int nT = 0, kT = 0;
    int nA = 0, nB = 0, nC = 0;
    int kA = 0, kB = 0, kD = 0;
    int nEab = 0, nEac = 0, nEcb = 0;
    int kEab = 0, kEad = 0, kEdb = 0;
    int nTab = 0, nTac = 0, nTcb = 0;
    int kTab = 0, kTad = 0, kTdb = 0;
    int nSlot_A = 0, nSlot_B = 0, nSlot_C = 0;
    int kSlot_A = 0, kSlot_B = 0, kSlot_D = 0;
    int nSlot_Eab = 0, nSlot_Eac = 0, nSlot_Ecb = 0;
    int kSlot_Eab = 0, kSlot_Ead = 0, kSlot_Edb = 0;
};

// Examines edge e and flips it when the flip test says so; counter is raised by 1 for a flip of e.
// Polygon sides (E2.Type 1), dropped edges and edges with one triangle are never flipped. After a
// flip the four outer edges are examined with the raised counter; no recursion past 100.
void Tess_Flip_Edge(int e, int& counter);

// Gathers the configuration of edge e and checks its consistency; a broken topology logs the
// configuration where useful and stops.
void Tess_Edge_Find_Next(int e, Tess_Edge_Config& config);

// flip = 1 when the edge A-B shared by nT (corners B, A, C) and kT (corners A, B, D) is to be replaced
// by C-D (node numbers of Tess): by the circumscribed circle of the better-shaped clockwise triangle,
// else when A-B is beyond the tolerance the longest side of both triangles and longer than C-D.
void Tess_Flip_Test(int nT, int kT, int A, int B, int C, int D, int& flip);

// Tess_Flip_Test on a gathered configuration.
void Tess_Flip_Check(const Tess_Edge_Config& config, int& flip);

// An alternative flip test by the angles at C and D (node numbers of Tess): flip when their sum
// exceeds pi; for C and D on one circle, when A-B is longer than C-D. nT and kT are not read.
void Tess_Flip_Test_Angles(int nT, int kT, int A, int B, int C, int D, int& flip);
