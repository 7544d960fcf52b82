// The reference flow net of a 2-D result read from files of the test writer: grid and edge nets in
// both header walks and record lengths, nets that are absent (silently none) and nets whose counts,
// corners or coordinates lie (one box, the record left reset).
#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_flow_net.h"

#include "platform/recorder.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Q2d_Flow_Net_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_flow_net_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A grid net of gi x gj intervals: point (i, j) at x = 3 (j - 1), y = i - 1, so that every edge along
// j is 3 long and every edge along i 1 long.
Q2D_Test_Flow_Net Q2d_Flow_Net_Grid(int gi, int gj) {
    Q2D_Test_Flow_Net net;
    net.Kind = 2;
    net.nI = gi;
    net.nJ = gj;
    for (int j = 1; j <= gj + 1; ++j)
        for (int i = 1; i <= gi + 1; ++i) {
            net.XY.push_back(3.0 * (j - 1));
            net.XY.push_back(i - 1.0);
        }
    return net;
}

// An edge net of nine points (2, 4 and 6 unused) and two cells sharing the edge 5-7, the second
// listing it as 7, 5; points 1 and 5 share the least x, 9 has the greatest.
Q2D_Test_Flow_Net Q2d_Flow_Net_Edges() {
    Q2D_Test_Flow_Net net;
    net.Kind = 1;
    net.XY = {0, 0, 0.5, 9, 1, 0, 0.5, 9, 0, 1, 0.5, 9, 1, 1, 1.5, 2, 2, 2};
    net.Cells = {1, 3, 7, 5, 7, 5, 8, 9};
    return net;
}

// Writes a file of one step with the net and reads the net back into `flow`.
bool Q2d_Flow_Net_Read(const std::string& name, Q2D_Test_File file, PST_Flow_2D& flow,
                       Q2DSRF_Global_Block& global, std::int64_t cut = 0) {
    // A step after the global block, unless the file is to end inside the block.
    Q2D_Test_Step st;
    st.Number = 10;
    st.XY = {0, 0, 1, 0, 1, 1};
    file.Steps.clear();
    if (cut == 0) file.Steps.push_back(st);
    file.Cut_Bytes = cut;
    const std::string path = Q2d_Flow_Net_Path(name);
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    Q2DSRF_Unit unit;
    int error = 0;
    EXPECT_EQ(Q2DSRF_Open(path, unit, error), 1);
    const bool read = Q2DSRF_Read_Reference_Flow_Net(unit, flow, global);
    Q2DSRF_Close(unit);
    std::filesystem::remove(path);
    return read;
}

void Q2d_Flow_Net_Expect_Reset(const PST_Flow_2D& flow) {
    for (std::int32_t s : flow.Setting) EXPECT_EQ(s, 0);
    EXPECT_FALSE(flow.Point.Allocated());
    EXPECT_FALSE(flow.List1.Allocated());
    EXPECT_FALSE(flow.List2.Allocated());
    EXPECT_FALSE(flow.Value1.Allocated());
    EXPECT_FALSE(flow.Value2.Allocated());
    EXPECT_FALSE(flow.Flag1.Allocated());
}

} // namespace

// The record of the global block follows the walk of the header: 2920 in the keyed layout, 398 in
// older files; a grid net reads alike in both, under either record length, with the grid words in
// IGRID's order, the default line counts, room for the points and the reference lengths of the inner
// lines' edges only.
TEST(Q2DSRF_Reference_Flow_Net, GridNetInBothWalks) {
    EXPECT_EQ(Q2DSRF_Global_Table_Record(true), 2920);
    EXPECT_EQ(Q2DSRF_Global_Table_Record(false), 398);
    for (bool keyed : {true, false})
        for (int bytes : {256, 1024}) {
            SCOPED_TRACE(std::string(keyed ? "keyed" : "older") + " " + std::to_string(bytes));
            Q2D_Test_File file;
            file.Current_Layout = keyed;
            file.Record_Bytes = bytes;
            file.Flow_Net = Q2d_Flow_Net_Grid(10, 3);
            file.Flow_Net->Points = 9;
            file.Flow_Net->Cell_Count = 4;
            PST_Flow_2D flow;
            Q2DSRF_Global_Block global;
            Scoped_Hook_Recorder recorder;
            ASSERT_TRUE(Q2d_Flow_Net_Read("grid", file, flow, global));
            EXPECT_TRUE(recorder.Boxes.empty());
            EXPECT_EQ(std::vector<std::int32_t>(global.IGRID + 1, global.IGRID + 6),
                      (std::vector<std::int32_t>{2, 4, 9, 10, 3}));
            const std::int32_t expected[11] = {10, 3, 2, 1, 4, 1, 0, 0, 44, 0, 0};
            for (int k = 0; k < 11; ++k) EXPECT_EQ(flow.Setting[k], expected[k]) << "setting " << k;
            ASSERT_EQ(flow.Point.Count(), 3 * 44);
            for (double v : flow.Point) EXPECT_EQ(v, 0.0);
            ASSERT_EQ(flow.Value1.Count(), 44);
            ASSERT_EQ(flow.Value2.Count(), 44);
            EXPECT_EQ(flow.Flag1.Count(), 44);
            EXPECT_EQ(flow.Flag2.Count(), 44);
            for (int k = 1; k <= 44; ++k) {
                EXPECT_EQ(flow.Value1(k), k >= 4 && k <= 30 ? 3.0 : 0.0) << "Leng1 " << k;
                EXPECT_EQ(flow.Value2(k), k >= 11 && k <= 30 ? 1.0 : 0.0) << "Leng2 " << k;
            }
            EXPECT_EQ(flow.Factor, FLOW_FACTOR_DEFAULT);
            EXPECT_EQ(flow.Options, FLOW2D_OPTIONS_DEFAULT);
            EXPECT_FALSE(flow.List1.Allocated());
        }
}

// Small grids and odd sections: one interval across gives no horizontal lengths, an odd real count
// of 65 reals (130 words over three records) holds 32 points.
TEST(Q2DSRF_Reference_Flow_Net, GridNetEdgeCases) {
    PST_Flow_2D flow;
    Q2DSRF_Global_Block global;
    Q2D_Test_File file;
    file.Flow_Net = Q2d_Flow_Net_Grid(1, 4);
    ASSERT_TRUE(Q2d_Flow_Net_Read("one_across", file, flow, global));
    EXPECT_EQ(flow.Setting[GRID_NFULL_H], 1);
    EXPECT_EQ(flow.Setting[GRID_NBOUND_H], 0);
    for (double v : flow.Value1) EXPECT_EQ(v, 0.0);
    // Vertical lines 2 .. 4 one edge each; the outer lines none.
    EXPECT_EQ(std::vector<double>(flow.Value2.begin(), flow.Value2.begin() + 6),
              (std::vector<double>{0, 1, 1, 1, 0, 0}));

    file.Flow_Net = Q2d_Flow_Net_Grid(3, 3); // 16 points, 32 reals
    file.Flow_Net->XY.resize(65, 7.0);
    ASSERT_TRUE(Q2d_Flow_Net_Read("odd", file, flow, global));
    EXPECT_EQ(flow.Setting[GRID_NXYZ], 32);
    EXPECT_EQ(flow.Point.Count(), 96);
}

// Edge net: the points with z 0, the cells as written, the edges sorted as (lower, higher) with the
// shared edge 5-7 twice side by side and of equal length, a flag per edge, and nI, nJ naming the
// points of least x (the higher of 1 and 5) and greatest x. Cells sections of 64 and 65 words read
// the first 4 * NUMELORG. A net without cells keeps its points.
TEST(Q2DSRF_Reference_Flow_Net, EdgeNet) {
    for (int bytes : {256, 1024}) {
        SCOPED_TRACE(bytes);
        Q2D_Test_File file;
        file.Record_Bytes = bytes;
        file.Flow_Net = Q2d_Flow_Net_Edges();
        PST_Flow_2D flow;
        Q2DSRF_Global_Block global;
        Scoped_Hook_Recorder recorder;
        ASSERT_TRUE(Q2d_Flow_Net_Read("edges", file, flow, global));
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_EQ(flow.Setting[GRID_NXYZ], 9);
        EXPECT_EQ(flow.Setting[GRID_NCELL], 2);
        EXPECT_EQ(flow.Setting[GRID_NSEG], 8);
        EXPECT_EQ(flow.Setting[GRID_NI], 5);
        EXPECT_EQ(flow.Setting[GRID_NJ], 9);
        EXPECT_EQ(flow.Setting[GRID_NFULL_H], 0);
        ASSERT_EQ(flow.Point.Count(), 27);
        EXPECT_EQ(flow.Point(22), 1.5);
        EXPECT_EQ(flow.Point(23), 2.0);
        EXPECT_EQ(flow.Point(24), 0.0);
        EXPECT_EQ(std::vector<std::int32_t>(flow.List1.begin(), flow.List1.end()),
                  (std::vector<std::int32_t>{1, 3, 7, 5, 7, 5, 8, 9}));
        EXPECT_EQ(std::vector<std::int32_t>(flow.List2.begin(), flow.List2.end()),
                  (std::vector<std::int32_t>{1, 3, 1, 5, 3, 7, 5, 7, 5, 7, 5, 8, 7, 9, 8, 9}));
        ASSERT_EQ(flow.Value1.Count(), 8);
        EXPECT_DOUBLE_EQ(flow.Value1(1), 1.0);
        EXPECT_DOUBLE_EQ(flow.Value1(4), 1.0);
        EXPECT_DOUBLE_EQ(flow.Value1(5), 1.0);
        EXPECT_DOUBLE_EQ(flow.Value1(6), std::hypot(1.5, 1.0));
        EXPECT_EQ(flow.Flag1.Count(), 8);
        EXPECT_FALSE(flow.Value2.Allocated());
        for (double b : flow.Bound) EXPECT_EQ(b, FLOW_UNSET);
    }
    for (int extra : {56, 57}) { // 64 and 65 words: 16 cells, then one more word
        Q2D_Test_File file;
        file.Flow_Net = Q2d_Flow_Net_Edges();
        std::vector<std::int32_t>& cells = file.Flow_Net->Cells;
        for (int k = 0; k < extra; ++k) cells.push_back(cells[static_cast<std::size_t>(k % 8)]);
        file.Flow_Net->Cell_Count = 16;
        PST_Flow_2D flow;
        Q2DSRF_Global_Block global;
        ASSERT_TRUE(Q2d_Flow_Net_Read("cells", file, flow, global));
        EXPECT_EQ(flow.Setting[GRID_NCELL], 16);
        EXPECT_EQ(flow.List1.Count(), 64);
        EXPECT_EQ(flow.List2.Count(), 128);
    }
    Q2D_Test_File file;
    file.Flow_Net = Q2d_Flow_Net_Edges();
    file.Flow_Net->Cell_Count = 0;
    PST_Flow_2D flow;
    Q2DSRF_Global_Block global;
    ASSERT_TRUE(Q2d_Flow_Net_Read("no_cells", file, flow, global));
    EXPECT_EQ(flow.Setting[GRID_NCELL], 0);
    EXPECT_EQ(flow.Setting[GRID_NSEG], 0);
    EXPECT_EQ(flow.Setting[GRID_NXYZ], 9);
    EXPECT_EQ(flow.Setting[GRID_NI], 5);
}

// A result without a stored net, an empty grid section, a grid kind of 0 or 3 and empty coordinates
// leave the record reset without a message; for another kind IGRID still holds the grid words.
TEST(Q2DSRF_Reference_Flow_Net, AbsentNetsSilent) {
    struct Case {
        const char* Name;
        std::function<void(Q2D_Test_File&)> Make;
        std::int32_t Kind; // IGRID(1) afterwards
    };
    const std::vector<Case> cases = {
        {"no global block", [](Q2D_Test_File& f) { f.Flow_Net.reset(); }, 0},
        {"empty grid section", [](Q2D_Test_File& f) { f.Flow_Net->Grid_Length = 0; }, 0},
        {"kind 0", [](Q2D_Test_File& f) { f.Flow_Net->Kind = 0; }, 0},
        {"kind 3", [](Q2D_Test_File& f) { f.Flow_Net->Kind = 3; }, 3},
        {"no coordinates", [](Q2D_Test_File& f) { f.Flow_Net->XY.clear(); }, 2},
        {"edge net without cells section",
         [](Q2D_Test_File& f) {
             f.Flow_Net = Q2d_Flow_Net_Edges();
             f.Flow_Net->Cells.clear();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        file.Flow_Net = Q2d_Flow_Net_Grid(2, 2);
        c.Make(file);
        PST_Flow_2D flow;
        Q2DSRF_Global_Block global;
        Scoped_Hook_Recorder recorder;
        EXPECT_FALSE(Q2d_Flow_Net_Read("absent", file, flow, global));
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_EQ(global.IGRID[1], c.Kind);
        Q2d_Flow_Net_Expect_Reset(flow);
    }
}

// Nets that lie are refused with one box naming the failed check, and the record is left reset (its
// earlier net gone too): counts past their sections, corners 0 and NUMNPORG + 1, a coordinate that is
// no number, a grid larger than its points, a grid section of one word, a section whose record lies
// past the end, a file ending inside the coordinates.
TEST(Q2DSRF_Reference_Flow_Net, LyingNetsRefusedWithOneBox) {
    struct Case {
        const char* Name;
        std::function<void(Q2D_Test_Flow_Net&)> Make;
        std::string Check;
        std::int64_t Cut = 0;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"points past coordinates", [](Q2D_Test_Flow_Net& n) { n.Points = 10; },
         "NG(36) - NG(35) < NUMNPORG * 2"},
        {"cells past section", [](Q2D_Test_Flow_Net& n) { n.Cell_Count = 3; },
         "NIG(4) - NIG(3) < NUMELORG * 4"},
        {"negative points", [](Q2D_Test_Flow_Net& n) { n.Points = -1; }, "NUMNPORG = -1 < 0"},
        {"corner 0", [](Q2D_Test_Flow_Net& n) { n.Cells[6] = 0; }, "CELL(7) = 0 outside 1 .. NUMNPORG (9)"},
        {"corner F + 1", [](Q2D_Test_Flow_Net& n) { n.Cells[2] = 10; },
         "CELL(3) = 10 outside 1 .. NUMNPORG (9)"},
        {"coordinate no number", [nan](Q2D_Test_Flow_Net& n) { n.XY[13] = nan; }, "REF(14) is no number"},
        {"grid larger than its points",
         [](Q2D_Test_Flow_Net& n) {
             n = Q2d_Flow_Net_Grid(2, 2);
             n.nJ = 3;
         },
         "(NG(36) - NG(35)) / 2 < (nI + 1) * (nJ + 1)"},
        // A point count the file does not hold: 179 million points would ask for some 7 GB.
        {"grid points past the end of the file",
         [](Q2D_Test_Flow_Net& n) {
             n = Q2d_Flow_Net_Grid(2, 2);
             n.NG_Words[36] = 1 + 2 * 179000000;
         },
         "NRECG(135): record past the end of the file"},
        {"grid section of one word", [](Q2D_Test_Flow_Net& n) { n.Grid_Length = 1; },
         "NIG(11) - NIG(10) < 5"},
        {"cells record past the end", [](Q2D_Test_Flow_Net& n) { n.NRECG_Words[503] = 1 << 28; },
         "NRECG(503): record past the end of the file"},
        {"file ends inside the coordinates", [](Q2D_Test_Flow_Net&) {},
         "NRECG(135): record past the end of the file", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        file.Flow_Net = Q2d_Flow_Net_Edges();
        c.Make(*file.Flow_Net);
        PST_Flow_2D flow;
        PST_Grow_Flow_Lines_2D(flow, 5); // an earlier net
        flow.Setting[GRID_NXYZ] = 5;
        Q2DSRF_Global_Block global;
        Scoped_Hook_Recorder recorder;
        EXPECT_FALSE(Q2d_Flow_Net_Read("lying", file, flow, global, c.Cut));
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text.substr(0, c.Check.size() + 2), c.Check + "\r\r");
        Q2d_Flow_Net_Expect_Reset(flow);
    }
}
