// Surface bodies of the dies of a result step, built from the step's two die tables (reals and
// integers, each cut into one slice per die block plus an unused last slice). A block describes its
// die either as a closed profile of arcs and lines swept about the die's axis (kinds 2 and 21) or as
// a triangle mesh (kinds 1 and 5). Integer word 5 of a block tells an upper die (1) from a lower die;
// words 4 and 6 equal in magnitude make it a die of the step, word 6 also switches its build.
//
// The post view fills PST's die arrays through PST_Build_Die_Bodies; a step import fills its own
// arrays through Build_Die_Models with a target of its own (no step-kind test, no mirror room, the
// real-die mesh).
#pragma once

#include "mesh/model_record.h"
#include "model/records/model_arrays.h"

#include <cstdint>
#include <string>
#include <vector>

struct Q3DSRF_Unit;

// Profile nodes a revolved die block holds: the nodes' plane coordinates run from real word 0 in
// threes, and node 52 would fall on the block's shortest-length word.
constexpr std::int32_t DIE_PROFILE_NODE_LIMIT = 51;
// Sweep of a revolved die: 90 steps of 4 degrees.
constexpr std::int32_t DIE_SWEEP_STEPS = 90;
// Words of the motion table at the end of every block's reals (rows of five reals).
constexpr std::int32_t DIE_MOTION_WORDS = 2000;

// Where the die bodies go and what the build reads of the viewer's state.
struct Die_Model_Target {
    Model_Array* Upper = nullptr;
    std::int32_t* nUpper = nullptr;
    Model_Array* Lower = nullptr;
    std::int32_t* nLower = nullptr;
    // Test the kind of the shown step (transfer and cooling steps show no dies), with that kind.
    bool Test_Step_Kind = false;
    std::int32_t Step_Kind = 0;
    // Mirror copies the lists leave room for, per die kind (at least 1).
    std::int32_t Upper_Copies = 1;
    std::int32_t Lower_Copies = 1;
    bool Analysis_Die = false; // the analysis mesh of a triangulated die instead of the real die's
    std::int32_t Version = 0;  // the result file's version (the real-die mesh from 13 on)
    // The file whose messages are shown once; nullptr logs them only.
    Q3DSRF_Unit* Unit = nullptr;
};

// The target of the post view: PST's die arrays and counts, the shown step's kind, the mirror room of
// the mirror display, the analysis-die switch and the version of the shown file.
Die_Model_Target PST_Die_Model_Target();

// Builds the die bodies of n blocks (n >= 1) of NR reals and NI integers each into the target: every
// block that is a die of the step takes one slot of its kind; a block that cannot be built keeps its
// slot with all counts 0. Then every body gets its edges and outline (the revolved ones have theirs),
// extent and face check. Tables shorter than n slices build nothing (both counts 0).
void Build_Die_Models(Die_Model_Target& target, const std::vector<double>& R,
                      const std::vector<std::int32_t>& I, std::int32_t n, std::int32_t NR, std::int32_t NI);

// The first value of die block k (from 1) that its build would take and that is not a finite number:
// for a triangle mesh a node of the mesh the build reads (Node, from 1); for a revolved die a profile
// node or the shortest length, an axis point, a segment or a turning die's motion table (Real, from 1
// within the block), then a profile point its segments give or a vertex of its sweep (Node: the die's
// vertex, the profile points being the vertices of the first sweep step). Both 0 when every one is
// finite or the block builds no surface.
struct Die_Non_Finite {
    std::int64_t Node = 0;
    std::int64_t Real = 0;
};
Die_Non_Finite Die_Block_Non_Finite(const std::vector<double>& R, const std::vector<std::int32_t>& I,
                                    std::int32_t k, std::int32_t NR, std::int32_t NI, bool analysis,
                                    std::int32_t version);
// Over the blocks the build takes, in the order it gives them their slots: false at the first block
// with a coordinate that is not a finite number, with `fault` naming the step, the die and the node (or
// the block and its real).
bool Die_Models_Finite(const Die_Model_Target& target, const std::vector<double>& R,
                       const std::vector<std::int32_t>& I, std::int32_t n, std::int32_t NR, std::int32_t NI,
                       std::int32_t step, std::string& fault);

// Die reset: header words 5, 0, 0, 3, every count and kept count 0, the flag bytes of the groups 0;
// no list released.
void Die_Model_Reset(Model& die);
// Empty model: header words 5, 0, 0, 3, every count and kept count 0, Measure_2 0 and the problem
// counters 0; the flag bytes and the lists stay.
void Die_Model_Empty(Model& die);

// One revolved die from block k (from 1) into `die`: the profile of arcs and lines turned into points
// (appended to `points` as u, r pairs with a flag each: 2 ends a segment, 1 otherwise), the axis frame,
// the turn of a rotating die and the swept surface. `copies` sizes the lists for the mirror copies.
// False when the block holds more than DIE_PROFILE_NODE_LIMIT profile nodes (the die stays empty). A
// block with a value that is not finite (Die_Block_Non_Finite) leaves the die empty, with a log line.
bool Build_Die_Profile(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                       std::int32_t NR, std::int32_t NI, Model& die, std::int32_t copies, bool* turn_logged);

// The profile points of block k as Build_Die_Profile makes them (u, r per point, flags), without the
// sweep; the size, the frame and the model are not touched. Empty when the block gives none.
void Die_Profile_Points(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                        std::int32_t NR, std::int32_t NI, std::vector<double>& points,
                        std::vector<std::int32_t>& flags);

// Where the outline of a die lies in its block (positions from 0): nPoint points of three reals from
// real Point_At (x, y and a word not used), which only measure the die, and nSegment segments of
// seven reals from real Segment_At (radius, centre x, y, start x, y, end x, y) with their kinds at
// integer words Kind_At + j (3 a straight line, 1 an arc counter-clockwise, any other an arc
// clockwise). The shortest arc size is real 154 of the block.
struct Die_Outline_Place {
    std::int64_t Point_At = 0;
    std::int64_t nPoint = 0;
    std::int64_t Segment_At = 200;
    std::int64_t Kind_At = 100;
    std::int64_t nSegment = 0;
};

// The outline of block k (from 1) sampled into points (x, y pairs) and flags (2 for the last point a
// segment left, 1 inside an arc): a line adds its end point, an arc 4 to 360 steps by its length
// against the die's size (1 when it is shorter than the shortest arc size; none when its radius is
// below that size or a ten-thousandth of the die's), and a point within the point-merge distance of
// the last one is dropped from the third point on. A point that is not finite ends the list: `bad` is
// the number it would have taken (from 1), else 0. Answers the point-merge distance, max(1e-4, 1e-6 of
// the die's size). Positions outside the block read as 0: the caller checks the counts against its rows.
double Die_Outline_Points(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                          std::int32_t NR, std::int32_t NI, const Die_Outline_Place& place,
                          std::vector<double>& points, std::vector<std::int32_t>& flags, std::int64_t& bad);
// The first stored value of an outline that is not a finite number: a point (Node, from 1), the
// shortest arc size or a segment's real (Real, from 1 within the block); both 0 when every one is.
Die_Non_Finite Die_Outline_Words_Non_Finite(const std::vector<double>& R, std::int32_t k, std::int32_t NR,
                                            const Die_Outline_Place& place);

// Makes room for nv vertices, ne edges and nf faces of group g (Model_T3 or Model_Q4 of `die`): a
// group whose first flag list is shorter is allocated anew to exactly that many items with every
// list zeroed; a group that holds enough keeps its lists and contents.
template <class G> void Die_Make_Room(Model& die, int nv, int ne, G& g, int nf);
// Writes the defaults over the first nv vertices, ne edges and nf faces of group g: every vertex,
// edge and face list 0 but the types (vertex_type, edge_type, faces 1), the face corners and normals
// left as they are.
template <class G>
void Die_Fill_Defaults(Model& die, int nv, int ne, G& g, int nf, std::int32_t vertex_type,
                       std::int32_t edge_type);

// The swept surface of a profile of np >= 3 points (u, r) about the axis frame (a row (u, y, z, 1)
// times the frame gives the model point): 90 * np vertices and quadrilaterals, 180 * np edges, lists
// sized for `copies` mirror copies. False (the die left as it was) when that many items cannot be held
// or a swept point is not finite.
bool Sweep_Profile_Die(const std::vector<double>& points, const std::vector<std::int32_t>& flags,
                       const double frame[16], double point_tol, std::uint8_t rotating, double shortest,
                       Model& die, std::int32_t copies);

// One triangulated die from block k (from 1) into `die`: the real-die mesh (version 13 and later unless
// `analysis`) or the analysis-die mesh, triangles reversed to face outward, unit normals, lists sized for
// `copies` mirror copies. Triangles naming a node outside the mesh are dropped with one log line; a
// node whose coordinates are not finite leaves the die empty, with a log line.
void Build_Triangulated_Die(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                            std::int32_t NR, std::int32_t NI, Model& die, bool analysis, std::int32_t version,
                            std::int32_t copies);
