/*
 * Runs the density pass on small results built in memory and checks the samples, stress window and
 * corner weights it leaves in the global DIE2 record. A case clears that record with
 * Die_Mesh_Reset, selects steps and die through Die_Run_Setup, calls Die_Density_Pass, and reads
 * DIE2 before the next reset. Faults come back in a string, so the tests also check that no
 * message box was shown. The corner test skips the pass: Set_Loop and Set_Samples fill DIE2 by
 * hand and DIE2_Finish_Density does the rest, which allows exact geometry.
 */
#include "die_mesh_fixture.h"

#include "platform/recorder.h"

#include <cmath>
#include <functional>

namespace {

// Two steps (numbers 10 and 20) of the block die, the first with three contact nodes on die 1.
Q2D_Test_File Two_Step_File() {
    Q2D_Test_File file;
    Q2D_Test_Step a;
    a.Number = 10;
    a.Dies = {Block_Die()};
    Add_Contact_Nodes(a, {10, 20, 30}, 1, 2);
    // Step b keeps the die of step a, so the die does not move between the steps. The node arrays
    // must be emptied first, because Add_Contact_Nodes appends: without the clearing, step 20
    // would also carry the three nodes of step 10.
    Q2D_Test_Step b = a;
    b.Number = 20;
    b.XY.clear();
    b.Stress.clear();
    b.Touch.clear();
    b.Body.clear();
    Add_Contact_Nodes(b, {12, 14, 16, 18, 22}, 1, 2);
    file.Steps = {a, b};
    return file;
}

// First and Last are positions from 1 in the step list {10, 20}, not step numbers: 2, 2 reads step
// 20 alone, and 2, 1 is an empty range. Die counts from 1 too. Check takes no arguments because it
// reads the result from the globals, so it must run before the next reset.
struct Density_Case {
    const char* Name;
    std::function<Q2D_Test_File()> File;
    std::int32_t First, Last, Die;
    std::function<void()> Check;
};

// The x of sample k, counted from 1. Coordinates lie in pairs, x at 2k - 1 and y at 2k, so sample
// 4 has its x at index 7.
double Sample_X(int k) { return DIE2.Geom.Geom_XY(2 * k - 1); }

} // namespace

// The samples of the density pass: which nodes become samples, where, with what value, and the
// stress window and corner weight range that follow from them.
TEST(Die_Density, SamplesOverTheStepRange) {
    const Density_Case cases[] = {
        {"both steps", Two_Step_File, 1, 2, 1,
         [] {
             // Three nodes of step 10 and five of step 20 give 8 samples, stored in step order, so
             // sample 4 is the first node of step 20, at x = 12. The capacity kGeom is already
             // 1000 for these few.
             EXPECT_EQ(DIE2.Geom.nGeom, 8);
             EXPECT_EQ(DIE2.Geom.kGeom, 1000);
             EXPECT_EQ(Sample_X(4), 12.0);
             EXPECT_EQ(DIE2.Geom.Geom_Type(8), 1);
             EXPECT_EQ(DIE2.Geom.Geom_Value(8), 5.0);
         }},
        {"a range of one step: only its contact nodes", Two_Step_File, 2, 2, 1,
         [] {
             EXPECT_EQ(DIE2.Geom.nGeom, 5);
             EXPECT_EQ(Sample_X(1), 12.0);
         }},
        {"an empty range reads no step", Two_Step_File, 2, 1, 1,
         [] {
             EXPECT_EQ(DIE2.Geom.nGeom, 0);
             // Entries 0 to 3 hold the stress window as two equal pairs, entries 4 to 7 the corner
             // weight range likewise. Without samples the stress window collapses to 0, 0 while
             // the weight range stays 0, 1.
             const double window[8] = {0, 0, 0, 0, 0, 1, 0, 1};
             for (int k = 0; k < 8; ++k) EXPECT_EQ(DIE2.Die_Box[k], window[k]) << k;
             for (int j = 1; j <= DIE2.Mesh.nMesh; ++j) ASSERT_EQ(DIE2.Mesh.Mesh_Weight(j), 0.0);
         }},
        {"indicator 1 and body 3 is die 2; body 1, body 2 or indicator 0 is not",
         [] {
             Q2D_Test_File f;
             Q2D_Test_Step s;
             s.Number = 10;
             s.Dies = {Block_Die(100, 0), Block_Die()};
             // A node belongs to die d when its indicator is 1 and its body is d + 1. For die 2
             // that leaves only the node at x = 10; the one at x = 13 touches die 1. The different
             // x values show which node was taken.
             Add_Contact_Nodes(s, {10}, 1, 3);
             Add_Contact_Nodes(s, {11}, 1, 1);
             Add_Contact_Nodes(s, {12}, 0, 3);
             Add_Contact_Nodes(s, {13}, 1, 2);
             f.Steps = {s};
             return f;
         },
         1, 1, 2,
         [] {
             ASSERT_EQ(DIE2.Geom.nGeom, 1);
             EXPECT_EQ(Sample_X(1), 10.0);
             EXPECT_EQ(E2D.Die_Run.Setting.Body_Index, 2);
         }},
        {"a die moved by (5, 0) since the first step: its nodes move back by (-5, 0)",
         [] {
             Q2D_Test_File f = Two_Step_File();
             f.Steps[1].Dies = {Block_Die(5, 0)};
             return f;
         },
         1, 2, 1,
         [] {
             // Samples are kept in the die's position at the first step: sample 1 comes from that
             // step and stays at 10, sample 4 was at 12 and becomes 12 - 5 = 7.
             EXPECT_EQ(Sample_X(1), 10.0);
             EXPECT_EQ(Sample_X(4), 7.0);
         }},
        {"the 1001st sample raises the capacity to 2000",
         [] {
             Q2D_Test_File f;
             Q2D_Test_Step s;
             s.Number = 10;
             s.Dies = {Block_Die()};
             std::vector<double> xs;
             for (int c = 0; c < 1001; ++c) xs.push_back(5 + c * 0.02);
             Add_Contact_Nodes(s, xs, 1, 2);
             f.Steps = {s};
             return f;
         },
         1, 1, 1,
         [] {
             // Capacity grows from 1000 to 2000 for one sample too many, and the coordinate array
             // must grow with it to two entries per sample, 4000.
             EXPECT_EQ(DIE2.Geom.nGeom, 1001);
             EXPECT_EQ(DIE2.Geom.kGeom, 2000);
             EXPECT_EQ(DIE2.Geom.Geom_XY.Count(), 4000);
         }},
        {"values 3.0 and 7.5 give the window 0 to 7.5",
         [] {
             Q2D_Test_File f;
             Q2D_Test_Step s;
             s.Number = 10;
             s.Dies = {Block_Die()};
             // A sample's value is the length of its stress pair: sqrt(1.8² + 2.4²) = 3.0, and (0,
             // -7.5) gives 7.5 whatever the sign. The window still starts at 0, not at the
             // smallest value 3.0.
             Add_Contact_Nodes(s, {10}, 1, 2, 1.8, 2.4);
             Add_Contact_Nodes(s, {20}, 1, 2, 0.0, -7.5);
             f.Steps = {s};
             return f;
         },
         1, 1, 1,
         [] {
             const double window[4] = {0, 7.5, 0, 7.5};
             for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(DIE2.Die_Box[k], window[k]) << k;
         }},
        {"a step without interfacial stress: its contact nodes at (0, 0) with 0, no loaded box",
         [] {
             Q2D_Test_File f = Two_Step_File();
             // The stress is cleared before the erase, while the step still has index 1. It then
             // takes number 10 to match the first entry of the step list given to Die_Run_Setup.
             f.Steps[1].Stress.clear();
             f.Steps.erase(f.Steps.begin());
             f.Steps[0].Number = 10;
             return f;
         },
         1, 1, 1,
         [] {
             ASSERT_EQ(DIE2.Geom.nGeom, 5);
             EXPECT_EQ(Sample_X(3), 0.0);
             EXPECT_EQ(DIE2.Geom.Geom_Value(3), 0.0);
             // All five samples coincide at (0, 0), so they span no box and the weight range keeps
             // 0 to 1.
             EXPECT_EQ(DIE2.Die_Box[4], 0.0);
             EXPECT_EQ(DIE2.Die_Box[5], 1.0);
         }},
        {"a step without contact sections adds no sample",
         [] {
             Q2D_Test_File f = Two_Step_File();
             f.Steps[1].Touch.clear();
             f.Steps[1].Body.clear();
             return f;
         },
         1, 2, 1, [] { EXPECT_EQ(DIE2.Geom.nGeom, 3); }},
    };
    for (const Density_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder recorder;
        Die_Mesh_Reset();
        Die_Run_Setup({10, 20}, c.First, c.Last, c.Die);
        std::string fault;
        // The same range goes to the setup and to the pass.
        ASSERT_TRUE(Die_Density_Pass(c.File(), c.First, c.Last, &fault)) << fault;
        EXPECT_TRUE(recorder.Boxes.empty());
        // One pass of the message loop for each step read.
        EXPECT_EQ(recorder.Keep_Alive_Calls, std::max(0, c.Last - c.First + 1));
        c.Check();
    }
    Die_Mesh_Reset();
}

// Sections shorter than NUMNP asks for, or beyond the end of the file, refuse the file before
// anything is read from them.
TEST(Die_Density, RefusesSectionsThatDoNotHoldTheNodes) {
    // Spoil damages the second step only, so each expected fault names step 20 and the sound step
    // 10 before it must not raise one.
    struct Refusal {
        const char* Name;
        std::function<void(Q2D_Test_Step&)> Spoil;
        const char* Fault;
    };
    // Table_Words holds the record of section N(k) at 100 + k and of C(k) at 400 + k: 119 is
    // N(19), 408 is C(8). The size cases instead change the words whose difference is a section's
    // length, or NUMNP itself: 9 nodes ask for 18 coordinate words.
    const Refusal cases[] = {
        {"NUMNP beyond the coordinates", [](Q2D_Test_Step& s) { s.NUMNP = 9; },
         "Step 20: N(2) - N(1) < NUMNP * 2"},
        {"negative NUMNP", [](Q2D_Test_Step& s) { s.NUMNP = -4; }, "Step 20: NUMNP is -4, outside 0 to"},
        {"interfacial stress too short",
         [](Q2D_Test_Step& s) { s.N_Words[20] = s.N_Words[19] = 0, s.N_Words[20] = 3; },
         "Step 20: N(20) - N(19) < NUMNP * 2"},
        {"contact indicator too short", [](Q2D_Test_Step& s) { s.C_Words[3] = 3; },
         "Step 20: C(3) - C(2) < NUMNP"},
        {"body touched too short",
         [](Q2D_Test_Step& s) { s.C_Words[9] = s.C_Words[8] = 0, s.C_Words[9] = 2; },
         "Step 20: C(9) - C(8) < NUMNP"},
        {"coordinates past the end", [](Q2D_Test_Step& s) { s.Table_Words[101] = 77777; },
         "Step 20: N(1) at record 77777 runs past the end of the file."},
        {"stress past the end", [](Q2D_Test_Step& s) { s.Table_Words[119] = 77777; },
         "Step 20: N(19) at record 77777 runs past the end of the file."},
        {"body touched past the end", [](Q2D_Test_Step& s) { s.Table_Words[408] = -3; },
         "Step 20: C(8) at record -3 runs past the end of the file."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder recorder;
        Die_Mesh_Reset();
        Die_Run_Setup({10, 20}, 1, 2);
        Q2D_Test_File file = Two_Step_File();
        c.Spoil(file.Steps[1]);
        std::string fault;
        EXPECT_FALSE(Die_Density_Pass(file, 1, 2, &fault));
        // Only the beginning is compared, since a fault may go on after it, as with the upper
        // bound that follows "outside 0 to".
        EXPECT_EQ(fault.rfind(c.Fault, 0), 0u) << fault;
        EXPECT_TRUE(recorder.Boxes.empty());
    }
    Die_Mesh_Reset();
}

namespace {

// Sets DIE2.Mesh to the closed loop through the points with codes 1.
void Set_Loop(const Die_Corners& points, const std::vector<int>& codes = {}) {
    // The last point is not repeated to close the loop; DIE2_Finish_Density joins it to the first
    // through the links.
    const int n = static_cast<int>(points.size());
    DIE2_Mesh_Resize(DIE2.Mesh, n);
    for (int j = 1; j <= n; ++j) {
        DIE2.Mesh.Mesh_XY(2 * j - 1) = points[static_cast<std::size_t>(j - 1)][0];
        DIE2.Mesh.Mesh_XY(2 * j) = points[static_cast<std::size_t>(j - 1)][1];
        DIE2.Mesh.Mesh_Node(j) = codes.empty() ? 1 : codes[static_cast<std::size_t>(j - 1)];
    }
    DIE2.Mesh.nMesh = n;
}

void Set_Samples(const Die_Corners& points, double value) {
    const int n = static_cast<int>(points.size());
    DIE2_Geom_Resize(DIE2.Geom, n);
    for (int k = 1; k <= n; ++k) {
        DIE2.Geom.Geom_Type(k) = 1;
        DIE2.Geom.Geom_XY(2 * k - 1) = points[static_cast<std::size_t>(k - 1)][0];
        DIE2.Geom.Geom_XY(2 * k) = points[static_cast<std::size_t>(k - 1)][1];
        DIE2.Geom.Geom_Value(k) = value;
    }
    // Capacity equals count here, unlike after the pass, which grows it by the thousand.
    DIE2.Geom.nGeom = DIE2.Geom.kGeom = n;
}

// Weights and Final_Codes have one entry per loop point. Smallest is the lower end of the weight
// range, taken over the corners inside the loaded box only.
struct Corner_Case {
    const char* Name;
    Die_Corners Loop;
    std::vector<int> Codes;
    Die_Corners Samples;
    std::vector<double> Weights;
    std::vector<int> Final_Codes;
    double Smallest;
};

} // namespace

// Corner weights in the loaded box (1.25 times the extent of the samples about their centre):
// concave corners of 225 degrees weigh sin 45, of 270 degrees 1, convex ones and corners outside the
// box 0; the codes of a run of axis nodes end in 1002 at both ends; links close the loop.
TEST(Die_Density, CornerWeightsAndFinalCodes) {
    const double s45 = std::sqrt(0.5);
    // In the L the samples span 0 to 4, so the box is -0.5 to 4.5 and holds every corner; the
    // convex ones bring the smallest weight to 0. In the chamfer the span 1.5 to 2.5 gives 1.375
    // to 2.625, which holds (2, 2) but not (1, 3), so the smallest weight is sin 45 itself. The
    // third loop has no samples, hence no weights, and its code 0 ends as 1.
    const Corner_Case cases[] = {
        {"an L whose inner corner of 270 degrees is loaded",
         {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}},
         {},
         {{0, 0}, {4, 4}},
         {0, 0, 0, 1, 0, 0},
         {1, 1, 1, 1, 1, 1},
         0.0},
        {"a chamfer of two 225-degree corners, only the first in the box",
         {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {1, 3}, {1, 4}, {0, 4}},
         {},
         {{1.5, 1.5}, {2.5, 2.5}},
         {0, 0, 0, s45, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 1},
         s45},
        {"a run of axis nodes between ordinary ones",
         {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 3}},
         {1, 1001, 1001, 1001, 1001, 0},
         {},
         {0, 0, 0, 0, 0, 0},
         {1, 1002, 1001, 1001, 1002, 1},
         0.0},
    };
    for (const Corner_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Die_Mesh_Reset();
        Set_Loop(c.Loop, c.Codes);
        Set_Samples(c.Samples, 2.0);
        DIE2_Finish_Density();
        const int n = DIE2.Mesh.nMesh;
        for (int j = 1; j <= n; ++j) {
            EXPECT_NEAR(DIE2.Mesh.Mesh_Weight(j), c.Weights[static_cast<std::size_t>(j - 1)], 1e-12)
                << "node " << j;
            EXPECT_EQ(DIE2.Mesh.Mesh_Node(j), c.Final_Codes[static_cast<std::size_t>(j - 1)]) << "node " << j;
            // Odd entries link to the previous node and even ones to the next, wrapping between
            // node 1 and node n.
            EXPECT_EQ(DIE2.Mesh.Mesh_Link(2 * j - 1), j == 1 ? n : j - 1);
            EXPECT_EQ(DIE2.Mesh.Mesh_Link(2 * j), j == n ? 1 : j + 1);
        }
        EXPECT_NEAR(DIE2.Die_Box[4], c.Smallest, 1e-12);
        // The upper end stays 1 even when the largest weight is below it, as in the chamfer.
        EXPECT_EQ(DIE2.Die_Box[5], 1.0);
        EXPECT_EQ(DIE2.Die_Box[1], c.Samples.empty() ? 0.0 : 2.0);
    }

    // An empty outline: no links or weights, the weight range all 0.
    Die_Mesh_Reset();
    // The stress window depends on the samples alone, so it still reaches 2.0 without an outline,
    // while the weight range becomes all 0 instead of 0 to 1.
    Set_Samples({{1, 1}}, 2.0);
    DIE2_Finish_Density();
    EXPECT_FALSE(DIE2.Mesh.Mesh_Link.Allocated());
    for (int k = 4; k < 8; ++k) EXPECT_EQ(DIE2.Die_Box[k], 0.0);
    EXPECT_EQ(DIE2.Die_Box[1], 2.0);
    Die_Mesh_Reset();
}
