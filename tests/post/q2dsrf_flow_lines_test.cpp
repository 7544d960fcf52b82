// The flow lines of a 2-D step: the positions of the flow-net points read from the step's section 35,
// the four mark points of grid and edge nets, sections too short for the net (record reset, one
// information box), calls that do nothing, and one step read through the program's entry.
#include "flow_clip_brute.h"
#include "q2dsrf_fields_fixture.h"

#include "post/q2dsrf_flow_lines.h"

#include "model/records/flow_lines.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_flow_net.h"
#include "post/q2dsrf_later.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* Q2D_FLOW_LINES_MISSING = "Could Not Find  Flow Line Results...!";

// x of a point absent in the step.
constexpr double Q2D_FLOW_LINES_AWAY = 2.0e6;

// Point p at (p, 10 p) in the step, the points of `absent` away.
std::vector<double> Q2d_Flow_Lines_Section(int points, const std::set<int>& absent = {}) {
    std::vector<double> xy;
    for (int p = 1; p <= points; ++p) {
        xy.push_back(absent.count(p) ? Q2D_FLOW_LINES_AWAY : p);
        xy.push_back(10.0 * p);
    }
    return xy;
}

// PST.Flow2D as the reference read leaves a grid of nI x nJ intervals (positions all 0).
void Q2d_Flow_Lines_Grid(std::int32_t nI, std::int32_t nJ, std::int32_t full) {
    PST_Flow_2D& flow = PST.Flow2D;
    PST_Reset_Flow_Lines_2D(flow);
    flow.Setting[GRID_NI] = nI;
    flow.Setting[GRID_NJ] = nJ;
    flow.Setting[GRID_NFULL_H] = full;
    flow.Setting[GRID_NFULL_V] = 1;
    flow.Setting[GRID_NXYZ] = (nI + 1) * (nJ + 1);
    PST_Grow_Flow_Lines_2D(flow, flow.Setting[GRID_NXYZ]);
}

// An edge net of `points` points and one cell 1-2-3-4 (its edges sorted), nI and nJ as given.
void Q2d_Flow_Lines_Edges(std::int32_t points, std::int32_t nI, std::int32_t nJ) {
    PST_Flow_2D& flow = PST.Flow2D;
    PST_Reset_Flow_Lines_2D(flow);
    Array_Resize_R8(flow.Point, 3 * points);
    const std::int32_t edges[] = {1, 2, 1, 4, 2, 3, 3, 4};
    Array_Resize_I4(flow.List2, 8);
    std::copy(std::begin(edges), std::end(edges), flow.List2.begin());
    Array_Resize_R8(flow.Value1, 4);
    Array_Resize_I1(flow.Flag1, 4);
    flow.Setting[GRID_NI] = nI;
    flow.Setting[GRID_NJ] = nJ;
    flow.Setting[GRID_NSEG] = 4;
    flow.Setting[GRID_NCELL] = 1;
    flow.Setting[GRID_NXYZ] = points;
}

class Q2DSRF_Flow_Lines_Test : public Q2DSRF_Fields_Test {
protected:
    void SetUp() override {
        Q2DSRF_Fields_Test::SetUp();
        Q2DSRF_Global() = Q2DSRF_Global_Block{};
        PST.Kind = Model_Word(2, 1);
    }
    void TearDown() override {
        Q2DSRF_Global() = Q2DSRF_Global_Block{};
        Q2DSRF_Fields_Test::TearDown();
    }
    // Loads a step of three nodes whose section 35 holds `xy` (reals of another count through
    // `length`), the reference net holding `points` points.
    void Load_Section(const std::vector<double>& xy, std::int32_t points, const std::string& name,
                      std::optional<std::int32_t> length = {}) {
        Q2D_Fields_Step step;
        step.NUMNP = 3;
        step.N[35] = xy;
        if (length) step.N_Length[35] = *length;
        Load(step, name);
        Q2DSRF_Global().IGRID[3] = points;
    }
};

// The position (x, y, z) of point p of the net.
std::array<double, 3> Q2d_Flow_Lines_Point(int p) {
    const PST_Flow_2D& flow = PST.Flow2D;
    return {flow.Point(3 * p - 2), flow.Point(3 * p - 1), flow.Point(3 * p)};
}

// Mark k as the point of the section it was taken from (the x of the section's point p is p), 0
// when it is unset in all three values; -1 for anything else.
int Q2d_Flow_Lines_Mark_Point(int k) {
    const double* m = PST.Flow2D.Bound + 3 * (k - 1);
    if (m[0] == FLOW_UNSET && m[1] == FLOW_UNSET && m[2] == FLOW_UNSET) return 0;
    const int p = static_cast<int>(m[0]);
    return m[0] == p && m[1] == 10.0 * p && m[2] == 0.0 ? p : -1;
}

} // namespace

// The marks of grid and edge nets. Grid of 4 x 2 intervals with nFull1 = 2: line step 2, so row 1
// (points 1 .. 5) is looked at in points 5, 3, 1 from the right and 1, 3, 5 from the left, row 3
// (points 11 .. 15) in 15, 13, 11 and 11, 13, 15. Edge nets name their points by nI and nJ.
TEST_F(Q2DSRF_Flow_Lines_Test, MarksOfGridAndEdgeNets) {
    struct Case {
        const char* Name;
        bool Edges;
        std::int32_t nI, nJ, Full;
        std::int16_t Symmetry;
        std::set<int> Absent;
        std::array<int, 4> Marks; // the point of each mark, 0 unset
    };
    const Case cases[] = {
        {"axisymmetric: the first present point, no marks 3 and 4", false, 4, 2, 2, 1, {5}, {3, 15, 0, 0}},
        {"plane strain: marks 3 and 4 from the left", false, 4, 2, 2, 2, {5}, {3, 15, 1, 11}},
        {"a row all absent leaves its marks unset, the others keep their numbers",
         false,
         4,
         2,
         2,
         2,
         {11, 13, 15},
         {5, 0, 1, 0}},
        {"the step goes past present points between", false, 4, 2, 2, 1, {1, 3, 5}, {0, 15, 0, 0}},
        {"nFull1 0 steps by one point", false, 4, 2, 0, 1, {5, 4, 3, 2}, {1, 15, 0, 0}},
        {"nFull1 above nI: a step of 0 sets no marks", false, 4, 2, 5, 2, {}, {0, 0, 0, 0}},
        {"nJ 0 sets no marks", false, 4, 0, 2, 2, {}, {0, 0, 0, 0}},
        {"edge net: nI then nJ", true, 2, 5, 0, 2, {}, {2, 5, 0, 0}},
        {"edge net, nI 0: point nJ in mark 1", true, 0, 5, 0, 2, {}, {5, 0, 0, 0}},
        {"edge net, nI past the points: point nJ in mark 1", true, 99, 5, 0, 2, {}, {5, 0, 0, 0}},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder hooks;
        PST.Kind = Model_Word(2, c.Symmetry);
        if (c.Edges)
            Q2d_Flow_Lines_Edges(6, c.nI, c.nJ);
        else
            Q2d_Flow_Lines_Grid(c.nI, c.nJ, c.Full);
        // A stale mark the step must not keep.
        std::fill(std::begin(PST.Flow2D.Bound), std::end(PST.Flow2D.Bound), 7.0);
        const int points = PST.Flow2D.Setting[GRID_NXYZ];
        Load_Section(Q2d_Flow_Lines_Section(points, c.Absent), points, "marks" + std::to_string(++file));
        Q2DSRF_Flow_Lines_Of_Step(unit, 0, 0);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Q2d_Flow_Lines_Mark_Point(k), c.Marks[k - 1]) << "mark " << k;
        EXPECT_TRUE(hooks.Boxes.empty());
        EXPECT_EQ(PST.Time, 2.5);
    }
}

// Section lengths against the reference net's points F and the net's points nXYZ (4 here): fewer than
// 2 F values (or F 0) reset the record and tell so once per file; 2 F values and more are read, never
// past the net's points nor past the section.
TEST_F(Q2DSRF_Flow_Lines_Test, SectionLengths) {
    struct Case {
        const char* Name;
        std::int32_t F;
        int Values;
        bool Missing;
        int Read; // points taken from the section; the others of the 4 absent
    };
    const Case cases[] = {
        {"2 F - 1 values", 4, 7, true, 0},
        {"2 F values", 4, 8, false, 4},
        {"IGRID(3) 0 although the section holds values", 0, 8, true, 0},
        {"more values than 2 nXYZ", 4, 14, false, 4},
        {"2 F values but fewer than 2 nXYZ", 2, 6, false, 3},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder hooks;
        Q2d_Flow_Lines_Grid(1, 1, 1);
        PST.Time = -1;
        Model& body = PST.WPCS(2);
        Q2D_Fields_Stale(body, 6, 4.0);
        std::vector<double> xy = Q2d_Flow_Lines_Section(7);
        xy.resize(static_cast<std::size_t>(c.Values));
        Load_Section(xy, c.F, "lengths" + std::to_string(++file));
        Q2DSRF_Flow_Lines_Of_Step(unit, 0, 0);
        const PST_Flow_2D& flow = PST.Flow2D;
        if (c.Missing) {
            for (std::int32_t s : flow.Setting) EXPECT_EQ(s, 0);
            EXPECT_FALSE(flow.Point.Allocated());
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text, Q2D_FLOW_LINES_MISSING);
            EXPECT_EQ(hooks.Boxes[0].Style, MB_TASKMODAL | MB_ICONINFORMATION);
            // The workpiece's values untouched; the step time not the step's.
            EXPECT_EQ(body.R1.nVal, 2);
            EXPECT_EQ(body.R1.Val1.Count(), 6);
            EXPECT_EQ(PST.Time, -1);
            // Shown once for the file: the next step of a play tells nothing new.
            Q2DSRF_Flow_Lines_Of_Step(unit, 0, 0);
            EXPECT_EQ(hooks.Boxes.size(), 1u);
            continue;
        }
        EXPECT_TRUE(hooks.Boxes.empty());
        EXPECT_EQ(flow.Setting[GRID_NXYZ], 4);
        EXPECT_EQ(flow.Point.Count(), 12);
        for (int p = 1; p <= 4; ++p) {
            const std::array<double, 3> expected = p <= c.Read
                                                       ? std::array<double, 3>{1.0 * p, 10.0 * p, 0.0}
                                                       : std::array<double, 3>{FLOW_UNSET, FLOW_UNSET, 0.0};
            EXPECT_EQ(Q2d_Flow_Lines_Point(p), expected) << "point " << p;
        }
        // The workpiece's value lists made ready for the step's three nodes, the step time taken.
        EXPECT_EQ(body.R1.nVal, 3);
        EXPECT_EQ(body.R2.nVal, 0);
        EXPECT_GE(body.R1.Val1.Count(), 9);
        EXPECT_GE(body.R1.Val2.Count(), 9);
        EXPECT_EQ(PST.Time, 2.5);
    }
}

// Positions that are no numbers are absent in the step, and so never a mark.
TEST_F(Q2DSRF_Flow_Lines_Test, PositionsThatAreNoNumbersAreAbsent) {
    Q2d_Flow_Lines_Grid(1, 1, 0);
    std::vector<double> xy = Q2d_Flow_Lines_Section(4);
    xy[2] = std::numeric_limits<double>::quiet_NaN(); // x of point 2
    xy[7] = std::numeric_limits<double>::infinity();  // y of point 4
    Load_Section(xy, 4, "nan");
    Q2DSRF_Flow_Lines_Of_Step(unit, 0, 0);
    EXPECT_EQ(Q2d_Flow_Lines_Point(2), (std::array<double, 3>{FLOW_UNSET, FLOW_UNSET, 0.0}));
    EXPECT_EQ(Q2d_Flow_Lines_Point(4), (std::array<double, 3>{FLOW_UNSET, FLOW_UNSET, 0.0}));
    // Row 1 is points 1, 2 (looked at from point 2), row 2 points 3, 4 (from point 4).
    EXPECT_EQ(Q2d_Flow_Lines_Mark_Point(1), 1);
    EXPECT_EQ(Q2d_Flow_Lines_Mark_Point(2), 3);
}

// The workpiece's value lists grow for the mirror copies when they hold fewer values, keeping what
// they held.
TEST_F(Q2DSRF_Flow_Lines_Test, ValueListsGrowForTheMirrorCopies) {
    Q2d_Flow_Lines_Grid(1, 1, 1);
    PST.Mirror.On = Model_Word(1, 0);
    PST.Mirror.WPCS = Model_Word(0, 2);
    Model& body = PST.WPCS(2);
    Q2D_Fields_Stale(body, 6, 4.0);
    Load_Section(Q2d_Flow_Lines_Section(4), 4, "mirror");
    Q2DSRF_Flow_Lines_Of_Step(unit, 0, 0);
    EXPECT_EQ(body.R1.nVal, 3);
    EXPECT_EQ(body.R1.Val1.Count(), 3 * 3 * 3);
    EXPECT_EQ(body.R1.Val2.Count(), 3 * 3 * 3);
    EXPECT_EQ(body.R1.Val1(6), 4.0);
    EXPECT_EQ(body.R1.Val1(7), 0.0);
}

// Calls that change nothing: the Mother Ring shown or no workpiece body, in either mode; a section
// whose records lie past the end of the file, silently (its lists already made ready).
TEST_F(Q2DSRF_Flow_Lines_Test, CallsThatLeaveTheFlowLinesAsTheyWere) {
    struct Case {
        const char* Name;
        std::int32_t Mode;
        bool Ring, No_Workpiece, Past_End;
        bool Values_Ready;
    };
    const Case cases[] = {
        {"Mother Ring, step", 0, true, false, false, false},
        {"Mother Ring, reference", 1, true, false, false, false},
        {"no workpiece, step", 0, false, true, false, false},
        {"no workpiece, reference", 1, false, true, false, false},
        {"section past the end of the file", 0, false, false, true, true},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder hooks;
        PST_Reset(PST);
        PST_Resize_WPCS(PST.WPCS, 2);
        PST.Kind = Model_Word(2, 1);
        PST.Time = -1;
        Q2d_Flow_Lines_Grid(1, 1, 1);
        PST.Flow2D.Point(4) = 8.0; // point 2 at (8, 0, 0)
        PST.Flow2D.Bound[0] = 5.0;
        Q2D_Fields_Stale(PST.WPCS(2), 6, 4.0);
        PST.Ring_Switch = c.Ring ? 1 : 0;
        if (c.No_Workpiece) PST.nWPCS = 0;
        Q2D_Fields_Step step;
        step.NUMNP = 3;
        step.N[35] = Q2d_Flow_Lines_Section(4);
        if (c.Past_End) step.Table[135] = 100000;
        Load(step, "unchanged" + std::to_string(++file));
        Q2DSRF_Global().IGRID[3] = 4;
        Q2DSRF_Flow_Lines_Of_Step(unit, c.Mode, 0);
        const PST_Flow_2D& flow = PST.Flow2D;
        EXPECT_EQ(flow.Setting[GRID_NXYZ], 4);
        EXPECT_EQ(flow.Setting[GRID_NI], 1);
        ASSERT_EQ(flow.Point.Count(), 12);
        EXPECT_EQ(Q2d_Flow_Lines_Point(2), (std::array<double, 3>{8.0, 0.0, 0.0}));
        EXPECT_EQ(flow.Bound[0], 5.0);
        EXPECT_EQ(PST.Time, -1);
        EXPECT_TRUE(hooks.Boxes.empty());
        EXPECT_EQ(PST.WPCS(2).R1.nVal, c.Values_Ready ? 3 : 2);
    }
}

namespace {

// The flow-line call of the step read installed as the program installs it, for the life of the
// object.
struct Q2d_Flow_Lines_Installed {
    Q2DSRF_Later_Readers Before;
    Q2d_Flow_Lines_Installed() {
        Q2DSRF_Later_Readers later;
        later.Flow_Lines = Q2DSRF_Flow_Lines_Of_Step;
        Before = Q2DSRF_Set_Later_Readers(later);
    }
    ~Q2d_Flow_Lines_Installed() { Q2DSRF_Set_Later_Readers(Before); }
};

// The reference flow net of a grid of nI x nJ intervals, point (i, j) at (sx j, sy i + y0).
Q2D_Test_Flow_Net Q2d_Flow_Lines_Grid_Net(int nI, int nJ, double sx, double sy, double y0) {
    Q2D_Test_Flow_Net net;
    net.Kind = 2;
    net.nI = nI;
    net.nJ = nJ;
    for (int j = 1; j <= nJ + 1; ++j)
        for (int i = 1; i <= nI + 1; ++i) {
            net.XY.push_back(sx * j);
            net.XY.push_back(sy * i + y0);
        }
    return net;
}

// A 2-D result of one step with the flow net `net`, written to a file of its own named by `name`.
std::string Q2d_Flow_Lines_Write(const std::string& name, const Q2D_Test_Flow_Net& net,
                                 const Q2D_Test_Step& step) {
    Q2D_Test_File file;
    file.Flow_Net = net;
    file.Steps.push_back(step);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("q2dsrf_" + name + "_" + std::to_string(::getpid()) + ".q2dsrf"))
                                 .string();
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    return path;
}

// A 2-D result of one step whose workpiece is the square 0 .. 4 and whose flow net is a grid of 8 x 2
// intervals, reference point (i, j) at (j, 0.4 i - 0.2): the step holds the reference positions but
// for point (5, 3), number 23, moved out of the square to x = 7.
std::string Q2d_Flow_Lines_Result() {
    const Q2D_Test_Flow_Net net = Q2d_Flow_Lines_Grid_Net(8, 2, 1, 0.4, -0.2);
    Q2D_Test_Step step;
    step.Number = 10;
    step.XY = {0, 0, 4, 0, 4, 4, 0, 4};
    step.Elements = {1, 2, 3, 4};
    step.Touch = q2d_test::Loop_Codes(4, {{1, 2, 3, 4}});
    step.Time = {0.75, 0, 0, 0, 0};
    std::vector<double> at = net.XY;
    at[2 * 23 - 2] = 7.0;
    step.N_Sections[35] = at;
    return Q2d_Flow_Lines_Write("flow_lines", net, step);
}

} // namespace

// Through the program's entry, with the flow-line call installed as the program installs it: opening
// the result reads its reference net; reading the step for the flow lines (code 10) puts the step's
// positions into the net, sets the marks and clips the selected lines at the workpiece. The one
// selected line of the default Full pattern is i = 5 (nFull1 2, line step 4): its edge (5, 1) lies
// inside the square and is drawn whole, its edge (5, 2) has stretched from 1 to 5 and runs out of it.
TEST(Q2DSRF_Flow_Lines, StepReadThroughTheEntry) {
    const Q2d_Flow_Lines_Installed installed;
    Scoped_Hook_Recorder hooks;
    PST_Reset(PST);
    const std::string path = Q2d_Flow_Lines_Result();
    PST.File.Set(path);
    PST.Kind = Model_Word(2, 0);
    ASSERT_TRUE(Q2DSRF_Open_Result(path));
    const PST_Flow_2D& flow = PST.Flow2D;
    ASSERT_EQ(flow.Setting[GRID_NXYZ], 27);
    EXPECT_EQ(flow.Setting[GRID_NFULL_H], 2);
    EXPECT_EQ(flow.Point(3 * 23 - 2), 0.0); // no step's positions yet

    PST.Variable = Model_Word(-10, 0);
    Read_QUELM2D_Q2DSRF(path, "R");
    EXPECT_TRUE(hooks.Boxes.empty()) << hooks.Boxes[0].Text;
    ASSERT_EQ(flow.Point.Count(), 3 * 27);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 9; ++i) {
            const int p = (j - 1) * 9 + i;
            const double x = p == 23 ? 7.0 : j;
            EXPECT_EQ(Q2d_Flow_Lines_Point(p), (std::array<double, 3>{x, 0.4 * i - 0.2, 0.0})) << p;
        }
    // Marks 1 and 2 at the right ends of rows 1 and 3 (points 9 and 27), none 3 and 4 (axisymmetric).
    EXPECT_EQ(Model_Word_High(PST.Kind), 1);
    const double expected_marks[12] = {1,          0.4 * 9 - 0.2, 0,          3,          0.4 * 9 - 0.2,
                                       0,          FLOW_UNSET,    FLOW_UNSET, FLOW_UNSET, FLOW_UNSET,
                                       FLOW_UNSET, FLOW_UNSET};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(flow.Bound[k], expected_marks[k]) << k;
    // Horizontal edge (5, m) is number 4 nJ + m.
    ASSERT_GE(flow.Flag1.Count(), 10);
    EXPECT_EQ(flow.Flag1(9), 1);
    EXPECT_EQ(flow.Flag1(10), 0);
    EXPECT_EQ(PST.Time, 0.75);

    PST_Reset(PST);
    std::filesystem::remove(path);
}

namespace {

// One step on the U: the square 0 .. 4 with the notch 1 .. 3 x 2 .. 4 cut from its top, the flow
// net's points at `at`.
Q2D_Test_Step Q2d_Flow_Lines_U_Step(const std::vector<double>& at) {
    Q2D_Test_Step step;
    step.Number = 10;
    step.XY = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0, 2, 1, 2, 2, 2, 3, 2, 4, 2, 0, 4, 1, 4, 3, 4, 4, 4};
    step.Elements = {1, 2, 7, 6, 2, 3, 8, 7, 3, 4, 9, 8, 4, 5, 10, 9, 6, 7, 12, 11, 9, 10, 14, 13};
    step.Touch = q2d_test::Loop_Codes(14, {{1, 2, 3, 4, 5, 10, 14, 13, 9, 8, 7, 12, 11, 6}});
    step.N_Sections[35] = at;
    return step;
}

// A 2-D result of one step on that U whose flow net is a grid of 8 x 3 intervals, reference point
// (i, j) at (j, 0.4 i - 0.2), so that the edges of the one line of the default pattern, i = 5, are 1
// long. The step stretches that line: its edge (5, 1) to run from (0.5, 3) across the notch to
// (3.5, 3), its edge (5, 3) to run down from (3.99, 3.2) to (3.99, 0.2), just inside the outer side
// x = 4.
std::string Q2d_Flow_Lines_Notch_Result() {
    const Q2D_Test_Flow_Net net = Q2d_Flow_Lines_Grid_Net(8, 3, 1, 0.4, -0.2);
    std::vector<double> at = net.XY;
    const std::pair<int, std::array<double, 2>> moved[] = {
        {5, {0.5, 3}}, {14, {3.5, 3}}, {23, {3.99, 3.2}}, {32, {3.99, 0.2}}};
    for (const auto& [p, xy] : moved) at[2 * p - 2] = xy[0], at[2 * p - 1] = xy[1];
    return Q2d_Flow_Lines_Write("flow_notch", net, Q2d_Flow_Lines_U_Step(at));
}

} // namespace

// The clipping of the flow line at the outline as the step read leaves it, whatever the mirror display
// shows: with the display on the sweep moves the section back under "Flip Direction" and the clipping
// moves the outline forward again; with it off the section stays where the result put it and is
// taken as it is. Either way the edge across the notch is cut where it meets the notch's sides, and
// the one just inside the outer side is drawn whole (a turn by one step too many moved that side
// inside the edge: the edge was lost, and the notch cut at the wrong place).
TEST(Q2DSRF_Flow_Lines, ClippedAtTheOutlineWhateverTheMirrorShows) {
    const Q2d_Flow_Lines_Installed installed;
    const std::string path = Q2d_Flow_Lines_Notch_Result();
    for (const bool mirror : {false, true})
        for (const bool flip : {false, true}) {
            SCOPED_TRACE(std::string(mirror ? "mirror display on" : "mirror display off") +
                         (flip ? ", flipped" : ""));
            Scoped_Hook_Recorder hooks;
            PST_Reset(PST);
            PST.File.Set(path);
            ASSERT_TRUE(Q2DSRF_Open_Result(path));
            ASSERT_EQ(Model_Word_High(PST.Kind), 1); // axisymmetric: the sweep turns about y
            PST.Mirror.On = Model_Word(mirror ? 1 : 0, 0);
            PST.Mirror.Flip = flip ? 1 : 0;
            PST.Variable = Model_Word(-10, 0);
            Read_QUELM2D_Q2DSRF(path, "R");
            EXPECT_TRUE(hooks.Boxes.empty());
            // The sweep ran with the display on only, and moved the section under the flip.
            const Model& w = PST.WPCS(PST.nWPCS);
            EXPECT_EQ(w.V3.nXYZ, mirror ? 14 * (1 + Model_Word_High(PST.Mirror.WPCS)) : 14);
            EXPECT_EQ(std::abs(w.V3.XYZ(13) - 4.0) < 1e-9, !(mirror && flip)) << w.V3.XYZ(13);

            const PST_Flow_2D& flow = PST.Flow2D;
            ASSERT_EQ(flow.Setting[GRID_NXYZ], 36);
            ASSERT_EQ(flow.Setting[GRID_NFULL_H], 2); // line step 4: the line i = 5 alone
            ASSERT_GE(flow.Flag1.Count(), 15);
            // Horizontal edge (5, m) is number 4 nJ + m.
            EXPECT_EQ(flow.Flag1(13), 0); // across the notch: cut
            EXPECT_EQ(flow.Flag1(14), 1); // not stretched
            EXPECT_EQ(flow.Flag1(15), 1); // stretched, inside
            ASSERT_EQ(flow.Setting[GRID_NCUT], 4);
            std::set<std::array<double, 4>> cuts;
            for (int s = 0; s < 2; ++s) {
                const double* p = flow.Point.At(3 * (36 + 2 * s) + 1);
                cuts.insert({std::round(p[0] * 1e9) / 1e9, std::round(p[1] * 1e9) / 1e9,
                             std::round(p[3] * 1e9) / 1e9, std::round(p[4] * 1e9) / 1e9});
            }
            // Each from the notch's side to the end of the edge.
            EXPECT_EQ(cuts, (std::set<std::array<double, 4>>{{1, 3, 0.5, 3}, {3, 3, 3.5, 3}}));
        }
    PST_Reset(PST);
    std::filesystem::remove(path);
}

namespace {

// A result of one step on the U of Q2d_Flow_Lines_U_Step whose flow net is a grid of 8 x 12 intervals,
// reference point (i, j) at (0.1 j, 0.1 i), its points at the step strewn by `random` about the outer side x
// = 4, the sides of the notch and the U, one of them absent: nearly every edge is stretched, many run just
// inside or just outside a side. The positions at the step into `at`.
std::string Q2d_Flow_Lines_Strewn_Result(Flow_Clip_Test_Random& random, std::vector<double>& at) {
    const Q2D_Test_Flow_Net net = Q2d_Flow_Lines_Grid_Net(8, 12, 0.1, 0.1, 0);
    at.clear();
    for (int p = 1; p <= 117; ++p) {
        const double kind = random.Next(), a = random.Next(), b = random.Next();
        if (kind < 0.4) {
            at.push_back(3.85 + 0.3 * a), at.push_back(-0.3 + 4.6 * b);
        } else if (kind < 0.7) {
            at.push_back((a < 0.5 ? 1 : 3) - 0.15 + 0.6 * (a < 0.5 ? a : a - 0.5)), at.push_back(2 + 2.3 * b);
        } else {
            at.push_back(-0.5 + 5 * a), at.push_back(-0.5 + 5 * b);
        }
    }
    at[2 * 40] = 2e6; // point 41 absent
    return Q2d_Flow_Lines_Write("flow_strewn", net, Q2d_Flow_Lines_U_Step(at));
}

} // namespace

// The same road over nets strewn about the U, every inner line of both families shown: in each of the
// four states of the mirror display and "Flip Direction" the flags and cut segments are those of the
// clipping as described, taken on the U where the result puts it.
TEST(Q2DSRF_Flow_Lines, StrewnNetsClipAsDescribedWhateverTheMirrorShows) {
    const Q2d_Flow_Lines_Installed installed;
    Flow_Clip_Test_Random random;
    constexpr int nI = 8, nJ = 12;
    const auto knot = [](int i, int j) { return (j - 1) * (nI + 1) + i; };
    int cut_edges = 0;
    for (int net = 0; net < 4; ++net) {
        std::vector<double> at;
        const std::string path = Q2d_Flow_Lines_Strewn_Result(random, at);
        Flow_Clip_Brute brute;
        std::vector<int> flags1, flags2;
        for (const bool mirror : {false, true})
            for (const bool flip : {false, true}) {
                SCOPED_TRACE(testing::Message() << "net " << net << (mirror ? ", mirror display on" : "")
                                                << (flip ? ", flipped" : ""));
                Scoped_Hook_Recorder hooks;
                PST_Reset(PST);
                PST.File.Set(path);
                ASSERT_TRUE(Q2DSRF_Open_Result(path));
                PST_Flow_2D& flow = PST.Flow2D;
                // Every inner line of both families, as the flow-grid settings choose them.
                flow.Options = Model_Word(1, 3);
                flow.Setting[GRID_NFULL_H] = nI;
                flow.Setting[GRID_NFULL_V] = nJ;
                PST.Mirror.On = Model_Word(mirror ? 1 : 0, 0);
                PST.Mirror.Flip = flip ? 1 : 0;
                PST.Variable = Model_Word(-10, 0);
                Read_QUELM2D_Q2DSRF(path, "R");
                EXPECT_TRUE(hooks.Boxes.empty());
                if (!mirror && !flip) {
                    // The second reading, on the outline of the U as the step read leaves it (the
                    // reader's loop order decides which crossing comes first): horizontal lines
                    // i = 2 .. 8, then vertical lines j = 2 .. 12.
                    const Model& w = PST.WPCS(PST.nWPCS);
                    for (int e = 1; e <= w.Line_Point.nLinePt; ++e)
                        for (int c = 0; c < 2; ++c)
                            brute.Poly.push_back(w.V3.XYZ(3 * w.Line_Point.Point_Vtx(e) - 2 + c));
                    ASSERT_EQ(brute.Poly.size(), 28u); // the 14 nodes of the U, each once
                    for (int i = 2; i <= nI; ++i)
                        for (int m = 1; m <= nJ; ++m)
                            flags1.push_back(brute.Edge(&at[2 * knot(i, m) - 2], &at[2 * knot(i, m + 1) - 2],
                                                        0.1, FLOW_FACTOR_DEFAULT));
                    for (int j = 2; j <= nJ; ++j)
                        for (int m = 1; m <= nI; ++m)
                            flags2.push_back(brute.Edge(&at[2 * knot(m, j) - 2], &at[2 * knot(m + 1, j) - 2],
                                                        0.1, FLOW_FACTOR_DEFAULT));
                    cut_edges += static_cast<int>(brute.Segments.size());
                }
                ASSERT_EQ(flow.Setting[GRID_NXYZ], 117);
                ASSERT_GE(flow.Flag1.Count(), nI * nJ);
                ASSERT_GE(flow.Flag2.Count(), (nJ + 1) * nI);
                int k = 0;
                for (int i = 2; i <= nI; ++i)
                    for (int m = 1; m <= nJ; ++m)
                        EXPECT_EQ(flow.Flag1((i - 1) * nJ + m), flags1[k++])
                            << "horizontal " << i << " " << m;
                k = 0;
                for (int j = 2; j <= nJ; ++j)
                    for (int m = 1; m <= nI; ++m)
                        EXPECT_EQ(flow.Flag2((j - 1) * nI + m), flags2[k++]) << "vertical " << j << " " << m;
                ASSERT_EQ(flow.Setting[GRID_NCUT], 2 * static_cast<int>(brute.Segments.size()));
                for (std::size_t s = 0; s < brute.Segments.size(); ++s) {
                    const double* p = flow.Point.At(3 * (117 + 2 * static_cast<int>(s)) + 1);
                    const double got[4] = {p[0], p[1], p[3], p[4]};
                    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], brute.Segments[s][c], 1e-9) << s;
                }
            }
        std::filesystem::remove(path);
    }
    EXPECT_GT(cut_edges, 40); // the nets cross the notch often enough to be cut there
    PST_Reset(PST);
}
