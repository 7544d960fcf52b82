// Cost of a candidate cut of the looping mesher's current loop, and the loop measures it is judged
// by: whether the cut stays clear of the loop's edges, how close the other loop nodes come to it
// relative to their target sizes, and two reference sizes of the loop against which the cut length
// is weighed.
//
// Everything works on the current loop Looping.L2 (positions 1 .. N = Looping.L2.nList, cyclic:
// N + 1 is 1 and 0 is N; P(k) is the node at position k), with the coordinates and target sizes of
// Looping.V2. Angles are radians. The records exchanged with the split search are short arrays:
// - angle record (6): a_i, a_j, A_j - a_j, A_i - a_i, A_i, A_j: the two end angles of the cut, the
//   two remainders and the loop's whole angles at the two ends;
// - size record (5): clearance distance, clearance size, short reference size S, long reference
//   size L, length excess E of the cut;
// - area record (3): area of the sub-loop i .. j, area of the rest, area of the loop.
// Kinds: 0 a loop without reflex corner, 1 one with a reflex corner (100 and 101 are the same).
//
// The split search calls the measures on a copy of the loop and, for long loops, with a grid of the
// loop's edges and nodes; both give exactly the answers of the plain routines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// cost = the split cost summed up to stage (1 .. 6): 1 mean angle quality, 2 its spread, 3 the
// even split of the end angles (kind 1 only while both whole angles are below 216 degrees), 4 the
// cut length against the reference sizes, 5 the area balance (kind 0 only), 6 the clearance. Each
// stage adds a term of 0 or more to the cost of the stage before, times its weight w1 .. w6.
void Looping_Split_Score(int kind, int stage, const double* angles, const double* sizes, const double* areas,
                         double w1, double w2, double w3, double w4, double w5, double w6, double& cost);

// free_cut = 1 when the segment P(i) P(j) crosses and touches no loop edge other than the edges at
// positions i and j; 0 at the first edge it crosses or touches.
void Looping_Cut_Is_Free(int i, int j, int& free_cut);

// Writes the clearance distance and size (sizes[0], sizes[1]) of the cut P(i) P(j): the examined
// loop node nearest to the cut relative to its target size, or (2.0, 1.0) when there is none (and
// always without graded sizes). Type 0 examines only the four neighbours of the cut's ends; Type 1
// every node within the cut's box widened by the node's size and within that size of its line.
void Looping_Cut_Clearance(int Type, int i, int j, double* sizes);

// The two reference sizes of the loop: the shortest (S) and the longest (L) side met among the
// successively smallest rectangles around the loop's non-reflex nodes, one rectangle per edge
// direction. The convex form visits the edges from position 1 until they have turned half a circle.
void Looping_Box_Sizes(double& S, double& L);
void Looping_Box_Sizes_Convex(double& S, double& L);

// dot = (P(a+1) - P(a)) . (P(b+1) - P(b)); calipers receives the coordinate indices in Looping.V2.XY
// of the nodes at a + 1 and a (their x entries) and the positions a + 1 and a.
void Looping_Edge_Dot(int* calipers, int a, int b, double& dot);

// The current loop copied once for a search: coordinates, target sizes and angles per position,
// with position 0 = N and N + 1 = 1 stored as well, so that neighbours need no wrapping.
struct Looping_Loop_Copy {
    int N = 0;
    int Type = 0;
    double Area = 0;
    std::vector<double> XY;    // 2 per position 0 .. N + 1
    std::vector<double> Size;  // per position 0 .. N + 1
    std::vector<double> Angle; // per position 0 .. N + 1
    const double* P(int k) const { return XY.data() + 2 * k; }
};
// Fills the copy from Looping.L2 and Looping.V2.
void Looping_Loop_Copy_Load(Looping_Loop_Copy& loop);
// The same from the loop l2 (loaded by Looping_Load_Loop) and Looping.V2.
struct Looping_L2_Group;
void Looping_Loop_Copy_Load(const Looping_L2_Group& l2, Looping_Loop_Copy& loop);
// True when the two copies hold the same loop bit for bit.
bool Looping_Loop_Copy_Same(const Looping_Loop_Copy& a, const Looping_Loop_Copy& b);

// A uniform grid over the loop's box holding each loop edge (by its first position k, the edge
// k -> k + 1) and each node in the cells it reaches. Built once per loop; the queries visit only the
// cells along a cut and return their candidates in increasing position order, each once. A built
// grid may be queried from several threads at once.
class Looping_Edge_Grid {
public:
    // False when the loop is too degenerate for the grid's margins (an edge without length); the
    // measures then scan the whole loop.
    bool Build(const Looping_Loop_Copy& loop);
    bool Ready() const { return ready_; }
    // Edges whose widened box may meet the segment a-b widened by the margin, in increasing order.
    // False when the segment is too short for the margin to be safe.
    bool Edges_Near(const double* a, const double* b, std::vector<int>& out) const;
    // Nodes within reach of the segment a-b: within the grid margin plus reach, in increasing order.
    void Nodes_Near(const double* a, const double* b, double reach, std::vector<int>& out) const;
    double Max_Size() const { return max_size_; }

private:
    template <class Visit> void Walk(const double* a, const double* b, double margin, Visit visit) const;
    bool ready_ = false;
    int nx_ = 0, ny_ = 0;
    double x0_ = 0, y0_ = 0, cell_ = 1, margin_ = 0, safe_length_ = 0, max_size_ = 0;
    std::vector<int> edge_first_, edge_list_; // cell c: edge_list_[edge_first_[c] .. edge_first_[c+1])
    std::vector<int> node_first_, node_list_;
    std::size_t stamp_size_ = 0; // positions a query may mark (the marks are kept per thread)
};

// The measures on a copy, with an optional grid (nullptr or not ready: plain scan).
int Looping_Cut_Is_Free_Copy(const Looping_Loop_Copy& loop, int i, int j, const Looping_Edge_Grid* grid);
void Looping_Cut_Clearance_Copy(const Looping_Loop_Copy& loop, int Type, int i, int j, double* sizes,
                                const Looping_Edge_Grid* grid);
void Looping_Box_Sizes_Copy(const Looping_Loop_Copy& loop, double& S, double& L);
void Looping_Box_Sizes_Convex_Copy(const Looping_Loop_Copy& loop, double& S, double& L);

// The angle terms of the score (stages 1 .. 3) and the single terms of stages 4, 5 and 6, each
// already multiplied by its weight; Looping_Split_Score adds them in stage order, so that a caller
// building the cost stage by stage gets the same sums.
// The quality of one split angle (0 at the best angles of the kind, 2 at the worst). Inline, as the
// split search takes it for most pairs it tries.
inline double Looping_Score_Angle_Quality(int kind, double a) {
    constexpr double PI = 3.141592653589793;
    constexpr double FOUR_BY_PI = 1.2732395447351628;
    if (kind % 100 == 0) return 1.0 + std::cos(2.0 * a);
    if (a < PI / 2.0) return 2.0 - a * FOUR_BY_PI;
    if (a > 1.5 * PI) return a * FOUR_BY_PI - 6.0;
    return (std::cos(4.0 * a - PI) + 1.0) / 2.0;
}
double Looping_Score_Angle_Terms(int kind, int stage, const double* angles, double w1, double w2, double w3);
// 216 degrees in radians (Deg_To_Rad_R8(216)): whole angles from here on skip the even-split term.
double Looping_Angle_216();
// The same with the four qualities already taken (q[k] = Looping_Score_Angle_Quality(kind, angles[k])).
inline double Looping_Score_Angle_Terms_Q(int kind, int stage, const double* q, const double* angles,
                                          double w1, double w2, double w3) {
    kind %= 100;
    if (stage < 1) return 0.0;
    double sum = 0.0, qmax = -1.7976931348623157e308;
    for (int k = 0; k < 4; ++k) {
        sum += q[k];
        qmax = std::max(qmax, q[k]);
    }
    const double mean = sum / 4.0;
    double cost = w1 * mean;
    if (stage < 2) return cost;
    cost += w2 * std::max(qmax - mean, 0.0);
    if (stage < 3) return cost;
    const double Ai = angles[4], Aj = angles[5];
    if (kind == 0 || std::max(Ai, Aj) < Looping_Angle_216()) {
        const double ri = std::min(angles[0], angles[3]) / Ai;
        const double rj = std::min(angles[1], angles[2]) / Aj;
        const double t = std::fabs(0.5 - ri) + std::fabs(0.5 - rj);
        cost += w3 * t * t;
    }
    return cost;
}
double Looping_Score_Length_Term(const double* sizes, double w4);
double Looping_Score_Area_Term(const double* areas, double w5);
double Looping_Score_Clearance_Term(const double* sizes, double w6);
