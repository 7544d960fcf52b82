#include "mesh/quad/remesh_2d.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "log_folder_fixture.h"
#include "looping_regions.h"
#include "mesh/analysis_records.h"
#include "mesh/bucket_grid.h"
#include "mesh/curve_list.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "mesh/quad/remesh_stages.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "mesh/quadtree.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "remesh_die_fixture.h"

namespace {

// What a run that fails may take at most: a few milliseconds, a build with the sanitizers more.
#ifdef NDEBUG
constexpr double FAILURE_SECONDS = 1.0;
#else
constexpr double FAILURE_SECONDS = 10.0;
#endif

// A recorder that notes whether the window was marked busy at every progress and keep-alive step and
// can act at the start of every meshing attempt (the mesher opens its dialog with this caption).
class Run_Recorder : public Scoped_Hook_Recorder {
public:
    void Progress(int code, const std::string& caption) override {
        Hook_Recorder::Progress(code, caption);
        Note_Busy();
        if (code == 999 && caption == "Internal Mesh Generation using Looping Method...") {
            ++Meshing_Attempts;
            if (At_Meshing) At_Meshing();
        }
        if (code == 100 && At_Settled) At_Settled(Meshing_Attempts);
    }
    void Keep_Alive() override {
        Hook_Recorder::Keep_Alive();
        Note_Busy();
    }
    void Note_Busy() {
        ++Steps;
        if (!Busy_Marked()) ++Steps_Not_Busy;
    }
    std::function<void()> At_Meshing;
    // At every progress step of 100 (a smoothing run that moved nothing), with the attempt's number.
    std::function<void(int)> At_Settled;
    int Meshing_Attempts = 0;
    int Steps = 0;
    int Steps_Not_Busy = 0;
};

class Remesh2D : public ::testing::Test {
protected:
    void SetUp() override {
        Remesh_Reset_Records();
        folder_.emplace("remesh_2d");
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        folder_.reset();
        Remesh_Reset_Records();
    }

    std::vector<std::string> Lines(const std::string& label) const {
        std::vector<std::string> out;
        for (const std::string& l : log_)
            if (l.rfind(label, 0) == 0) out.push_back(l);
        return out;
    }
    int Dumps(const std::string& stem) const { return static_cast<int>(folder_->Dumps(stem).size()); }

    // A small mesh standing for the one the die run held before.
    static void Earlier_Mesh() {
        E2D_Run& run = E2D.Die_Run;
        run.Node_Count = 4;
        run.Nodes.Resize(8);
        const double xy[] = {0, 0, 1, 0, 1, 1, 0, 1};
        for (int i = 1; i <= 8; ++i) run.Nodes(i) = xy[i - 1];
        run.Quad_Count = 1;
        run.Quads.Resize(4);
        for (int i = 1; i <= 4; ++i) run.Quads(i) = i;
    }
    static void Expect_Earlier_Mesh() {
        const E2D_Run& run = E2D.Die_Run;
        EXPECT_EQ(run.Node_Count, 4);
        EXPECT_EQ(run.Quad_Count, 1);
        ASSERT_EQ(run.Nodes.Count(), 8);
        ASSERT_EQ(run.Quads.Count(), 4);
        EXPECT_EQ(run.Nodes(3), 1.0);
        EXPECT_EQ(run.Quads(4), 4);
    }
    static void Expect_Work_Records_Empty() {
        EXPECT_EQ(WPCS.V2.nXYZ, 0);
        EXPECT_EQ(WPCS.E2.nEdge, 0);
        EXPECT_EQ(WPCS.V2.XY.Count(), 0);
        EXPECT_EQ(WPCS.E2.Type.Count(), 0);
        EXPECT_EQ(Looping.V2.nXYZ, 0);
        EXPECT_EQ(Looping.Q4.nFace, 0);
        EXPECT_EQ(Looping.Q4.Face.Count(), 0);
        EXPECT_EQ(Looping.V2.XY.Count(), 0);
        EXPECT_EQ(Candidate.V2.nXYZ, 0);
        EXPECT_EQ(Candidate.E2.nEdge, 0);
        EXPECT_EQ(Qtree.B2.nBox2, 0);
        EXPECT_EQ(Qtree.B2.Mark.Count(), 0);
        EXPECT_EQ(CL.nCL, 0);
        EXPECT_EQ(CL.Eqs.Count(), 0);
        EXPECT_EQ(Bucket.nGrid, 0);
        EXPECT_EQ(Bucket.Cell.Count(), 0);
        EXPECT_EQ(Density.ND, 0);
        EXPECT_EQ(Density.Region.Count(), 0);
        EXPECT_EQ(Remesh_Node_Work.Count(), 0);
        EXPECT_FALSE(Busy_Marked());
    }

    std::optional<Log_Folder> folder_;
    std::vector<std::string> log_;
};

// The profile of the die run's numbering: per node, its number less the lowest number among it and
// the nodes it shares an element with, plus one.
std::int64_t Die_Run_Profile() {
    const E2D_Run& run = E2D.Die_Run;
    std::vector<int> low(run.Node_Count + 1);
    for (int i = 1; i <= run.Node_Count; ++i) low[i] = i;
    for (int q = 1; q <= run.Quad_Count; ++q)
        for (int a = 4 * q - 3; a <= 4 * q; ++a)
            for (int b = 4 * q - 3; b <= 4 * q; ++b)
                low[run.Quads(a)] = std::min(low[run.Quads(a)], run.Quads(b));
    std::int64_t p = 0;
    for (int i = 1; i <= run.Node_Count; ++i) p += i - low[i] + 1;
    return p;
}

// The incoming profile the renumbering logged ("NOLDPRO = <old>  NEWPRO = <new>").
std::int64_t Logged_Old_Profile(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find("NOLDPRO =") != std::string::npos) return std::stoll(l.substr(l.find('=') + 1));
    return -1;
}

TEST_F(Remesh2D, SyntheticDiesAreMeshedRenumberedAndCleanedUp) {
    struct Case {
        const char* name;
        std::function<void()> die;
        int target;
        double area_tolerance; // relative; the disc's boundary nodes slide along its arcs
    };
    const Case cases[] = {
        {"square", [] { Die_Square(10.0, 1.0); }, 100, 1e-9},
        {"L-shape", [] { Die_L_Shape(12.0, 1.0); }, 120, 1e-9},
        {"notched disc", [] { Die_Notched_Disc(6.0, 0.8); }, 150, 0.02},
        // Outlines with every node a corner: noisy stars (the first two used to come out with an
        // inverted quadrilateral, the third not at all), a jagged ring (twenty failed attempts of
        // several seconds) and a block whose slit's sides are 0.2 apart.
        {"noisy star", [] { Die_Outline(looping_regions::Noisy_Star(29, 1.0)); }, 300, 1e-9},
        {"noisy star 2", [] { Die_Outline(looping_regions::Noisy_Star(7, 2.0)); }, 300, 1e-9},
        {"noisy star 3", [] { Die_Outline(looping_regions::Noisy_Star(0, 2.0)); }, 300, 1e-9},
        {"jagged ring", [] { Die_Outline(looping_regions::Jagged_Ring(1, 2.0)); }, 600, 1e-9},
        {"slit", [] { Die_Outline(looping_regions::Slit_Block(0.2)); }, 100, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remesh_Reset_Records();
        c.die();
        Density.BD = 1.0; // the caller's base size, before the calibration
        std::vector<double> corners;
        for (int i = 1; i <= DIE2.Mesh.nMesh; ++i)
            if (DIE2.Mesh.Mesh_Node(i) % 1000 == 2) {
                corners.push_back(DIE2.Mesh.Mesh_XY(2 * i - 1));
                corners.push_back(DIE2.Mesh.Mesh_XY(2 * i));
            }
        log_.clear();
        Run_Recorder hooks;
        int status = 0;
        Remesh_Failure failure{Remesh_Failure_Kind::Internal_Check, 0, 0, 0, "stale"};
        Remesh_2D(c.target, status, failure);
        ASSERT_EQ(status, 1) << Remesh_Failure_Log_Text(failure);
        EXPECT_EQ(failure.Kind, Remesh_Failure_Kind::None);

        const E2D_Run& run = E2D.Die_Run;
        ASSERT_GT(run.Quad_Count, 0);
        ASSERT_EQ(run.Nodes.Count(), 2 * run.Node_Count);
        ASSERT_EQ(run.Quads.Count(), 4 * run.Quad_Count);
        // The element count against the request, in the log; the calibration keeps it near.
        const auto count = Lines("NUMEL, NUMEL_target ");
        ASSERT_EQ(count.size(), 1u);
        EXPECT_EQ(count[0],
                  "NUMEL, NUMEL_target " + std::to_string(run.Quad_Count) + " " + std::to_string(c.target));
        EXPECT_GT(run.Quad_Count, c.target / 2);
        EXPECT_LT(run.Quad_Count, 2 * c.target);

        // A sound mesh of the die's area, counter-clockwise elements.
        const Quad_Mesh_Figures f =
            Quad_Mesh_Measure(run.Nodes.Data(), run.Node_Count, run.Quads.Data(), run.Quad_Count);
        EXPECT_EQ(f.Inverted, 0);
        EXPECT_EQ(f.Flat, 0);
        EXPECT_NEAR(f.Area, DIE2.Area, c.area_tolerance * DIE2.Area);
        // Every die corner is a mesh node.
        for (std::size_t k = 0; k < corners.size(); k += 2) {
            bool found = false;
            for (int i = 1; i <= run.Node_Count && !found; ++i)
                found =
                    std::hypot(run.Nodes(2 * i - 1) - corners[k], run.Nodes(2 * i) - corners[k + 1]) < 1e-9;
            EXPECT_TRUE(found) << "corner " << corners[k] << ", " << corners[k + 1];
        }
        // The renumbering made the profile no larger.
        const std::int64_t before = Logged_Old_Profile(log_);
        ASSERT_GT(before, 0);
        EXPECT_LE(Die_Run_Profile(), before);

        // Busy at every step of the run, and no longer afterwards; the work records are empty.
        EXPECT_GT(hooks.Steps, 0);
        EXPECT_EQ(hooks.Steps_Not_Busy, 0);
        Expect_Work_Records_Empty();
        EXPECT_GT(Density.BD, 0.0); // the calibrated size remains
        EXPECT_EQ(Dumps("remesh"), 0);
    }
}

TEST_F(Remesh2D, FailuresLeaveTheEarlierMeshAndEmptyRecords) {
    struct Case {
        const char* name;
        std::function<void()> die;
        int target;
        std::function<void()> at_meshing; // acts at the start of every meshing attempt
        Remesh_Failure_Kind kind;
        std::string failure; // the log's text of it
        bool dump;
    };
    using K = Remesh_Failure_Kind;
    const Case cases[] = {
        {"empty boundary", [] { DIE2_Clear(DIE2); }, 100, nullptr, K::Empty_Boundary,
         "The die boundary is empty.", false},
        {"no element asked for", [] { Die_Square(10.0, 1.0); }, 0, nullptr, K::Target_Below_One,
         "Qtree_Density: number of elements below 1", true},
        {"no area", [] { Die_Square(10.0, 1.0), DIE2.Area = 0.0; }, 100, nullptr, K::Area_Not_Positive,
         "Qtree_Density: die area not positive", true},
        // Degenerate dies and requests, each of which used to run without end.
        {"bow tie",
         [] {
             Die_Outline({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), DIE2.Area = 3.6e-15;
         },
         100, nullptr, K::Area_Too_Small, "Qtree_Density: die area 3.6e-15 too small for its extent 1", true},
        {"area tiny against the extent", [] { Die_Square(10.0, 1.0), DIE2.Area = 1e-12; }, 100, nullptr,
         K::Area_Too_Small, "Qtree_Density: die area 1e-12 too small for its extent 10", true},
        {"a huge request", [] { Die_Square(10.0, 1.0); }, 1000000000, nullptr, K::Target_Above_Limit,
         "Qtree_Density: number of elements above 4000000", true},
        {"coordinate not a number", [] { Die_Square(10.0, 1.0), DIE2.Mesh.Mesh_XY(3) = NAN; }, 100, nullptr,
         K::Coordinate_Not_Finite, "Qtree_Density: die boundary coordinate not finite at node 2", true},
        {"a line walked there and back",
         [] {
             Die_Outline({{0, 0}, {1, 0}, {2, 0}, {1, 0}}), DIE2.Area = 1;
         },
         100, nullptr, K::Repair_Changed_Nothing,
         "The die boundary could not be meshed: repairing it after a failed attempt changed nothing.", true},
        {"every node at one place",
         [] {
             Die_Outline({{1, 1}, {1, 1}, {1, 1}, {1, 1}}), DIE2.Area = 1;
         },
         100, nullptr, K::Repair_Changed_Nothing,
         "The die boundary could not be meshed: repairing it after a failed attempt changed nothing.", true},
        {"check stopped inside the mesher", [] { Die_Square(10.0, 1.0); }, 100,
         [] { Fatal_Stop("forced check"); }, K::Internal_Check, "forced check", true},
        // The mesher is made to refuse a boundary that the repair cannot mend: one free edge turned
        // into a kept one leaves an odd number of free edges.
        {"repair changes nothing", [] { Die_Square(10.0, 1.0); }, 100,
         [] {
             for (int e = 1; e <= WPCS.E2.nEdge; ++e)
                 if (WPCS.E2.Type(e) == 1) {
                     WPCS.E2.Type(e) = 2;
                     return;
                 }
         },
         K::Repair_Changed_Nothing,
         "The die boundary could not be meshed: repairing it after a failed attempt changed nothing.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remesh_Reset_Records();
        c.die();
        Density.BD = 1.0; // the caller's base size, before the calibration
        Earlier_Mesh();
        log_.clear();
        Run_Recorder hooks;
        hooks.At_Meshing = c.at_meshing;
        const int dumps = Dumps("remesh");
        int status = 7;
        Remesh_Failure failure;
        const auto start = std::chrono::steady_clock::now();
        Remesh_2D(c.target, status, failure);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  FAILURE_SECONDS);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(failure.Kind, c.kind);
        EXPECT_EQ(Remesh_Failure_Log_Text(failure), c.failure);
        EXPECT_EQ(Lines("Remesh_2D failed: ").size(), 1u);
        EXPECT_EQ(Lines("Remesh_2D failed: " + c.failure).size(), 1u);
        EXPECT_EQ(Dumps("remesh") - dumps, c.dump ? 1 : 0);
        if (c.at_meshing) {
            EXPECT_EQ(hooks.Meshing_Attempts, 1);
        }
        Expect_Earlier_Mesh();
        Expect_Work_Records_Empty();
    }
}

TEST_F(Remesh2D, ABoundaryThatNeverMeshesStopsAtTheCycleCap) {
    // Every meshing attempt finds one free node pulled onto its next node: the mesher refuses the
    // vanishing edge, the cleaning collapses it, and the next attempt meets the next such edge.
    Die_Square(10.0, 1.0);
    Density.BD = 1.0;
    Earlier_Mesh();
    Run_Recorder hooks;
    hooks.At_Meshing = [] {
        for (int k = 1; k <= WPCS.V2.nXYZ; ++k) {
            const int next = WPCS.V2.Node(2 * k);
            if (WPCS.V2.Type(k) != 1 || next < 1 || WPCS.V2.Type(next) != 1) continue;
            WPCS.V2.XY(2 * k - 1) = WPCS.V2.XY(2 * next - 1);
            WPCS.V2.XY(2 * k) = WPCS.V2.XY(2 * next);
            WPCS_V2_Update(k, k);
            WPCS_E2_Update(WPCS.V2.Edge(2 * k - 1), WPCS.V2.Edge(2 * k - 1));
            WPCS_E2_Update(WPCS.V2.Edge(2 * k), WPCS.V2.Edge(2 * k));
            return;
        }
    };
    int status = 7;
    Remesh_Failure failure;
    Remesh_2D(100, status, failure);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(failure.Kind, Remesh_Failure_Kind::Attempts_Exhausted);
    EXPECT_EQ(failure.Count, REMESH_CYCLE_MAX);
    EXPECT_EQ(Remesh_Failure_Log_Text(failure), "The die boundary could not be meshed in 20 attempts.");
    EXPECT_EQ(hooks.Meshing_Attempts, REMESH_CYCLE_MAX);
    EXPECT_EQ(Dumps("remesh"), 1);
    Expect_Earlier_Mesh();
    Expect_Work_Records_Empty();
}

} // namespace

namespace {

TEST_F(Remesh2D, ADegenerateQuadrilateralTheSmoothingLeavesIsRepaired) {
    // Every settled smoothing run ends with an interior node pulled onto a boundary node of its
    // quadrilateral, which leaves an interior edge of no length. The generation moves the node back
    // into its ring before it hands the mesh on: the first attempt gives a sound mesh, with no alarm.
    Die_Square(10.0, 1.0);
    Density.BD = 1.0;
    Earlier_Mesh();
    Run_Recorder hooks;
    int pulled = 0;
    hooks.At_Settled = [&pulled](int) {
        for (int q = 1; q <= Looping.Q4.nFace; ++q) {
            if (Looping.Q4.Type(q) < 0) continue;
            for (int k = 0; k < 4; ++k) {
                const int a = Looping.Q4.Face(4 * q - 3 + k), b = Looping.Q4.Face(4 * q - 3 + (k + 1) % 4);
                if (Looping.V2.Type(a) != 0 || Looping.V2.Type(b) != 1) continue;
                Looping.V2.XY(2 * a - 1) = Looping.V2.XY(2 * b - 1);
                Looping.V2.XY(2 * a) = Looping.V2.XY(2 * b);
                ++pulled;
                return;
            }
        }
    };
    int status = 7;
    Remesh_Failure failure;
    Remesh_2D(100, status, failure);
    EXPECT_EQ(status, 1) << Remesh_Failure_Log_Text(failure);
    EXPECT_GT(pulled, 0);
    EXPECT_EQ(hooks.Meshing_Attempts, 1);
    EXPECT_EQ(hooks.Beeps, 0);
    const E2D_Run& run = E2D.Die_Run;
    const Quad_Mesh_Figures f =
        Quad_Mesh_Measure(run.Nodes.Data(), run.Node_Count, run.Quads.Data(), run.Quad_Count);
    EXPECT_EQ(f.Inverted, 0);
    EXPECT_EQ(f.Flat, 0);
    EXPECT_NEAR(f.Area, 100.0, 1e-9);
    Expect_Work_Records_Empty();
}

} // namespace
