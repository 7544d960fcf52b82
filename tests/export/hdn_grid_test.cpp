#include "export/hdn_grid.h"

#include "model_cut_fixture.h"

#include "export/hdn_model_view.h"
#include "export/hdn_visible.h"
#include "mesh/hidden_line_records.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

class HDN_Grid : public ::testing::Test {
protected:
    void SetUp() override { HDN_Clear(HDN); }
    void TearDown() override {
        Log_Capture(nullptr);
        HDN_Clear(HDN);
    }
};

// Unused vertices that bring the vertex count to n (the grid's size follows it).
void Grid_Pad_Vertices(int n) {
    HDN_Reserve_Vertices(HDN, n);
    const double origin[3] = {0, 0, 0};
    while (HDN.V3.nXYZ < n) HDN_Append_Vertex(HDN, origin);
}

std::vector<int> Grid_Cell_Faces(int ix, int iy) {
    const Grid_Cell& cell = HDN.Cell(ix + HDN.nGx * (iy - 1));
    return std::vector<int>(cell.Entry.begin(), cell.Entry.begin() + cell.nEntry);
}

bool Grid_Has_Line(const std::vector<std::string>& log, const std::string& start) {
    for (const std::string& line : log)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

TEST_F(HDN_Grid, ScaleMakesTheLargerExtentOne) {
    struct Case {
        const char* Name;
        std::vector<std::array<double, 3>> Vertices;
        bool Sorted;   // the collection ended with the sort and range
        double Factor; // 1 when nothing is scaled
    };
    const Case cases[] = {
        {"4 wide, 2 high", {{0, 0, 1}, {4, 0, 2}, {0, 2, 3}}, true, 0.25},
        {"2 wide, 4 high, off the origin", {{-1, 5, 1}, {1, 5, 2}, {0, 9, -3}}, true, 0.25},
        {"a point", {{1, 2, 3}, {1 + 1e-13, 2, 3}, {1, 2 + 1e-13, 3}}, true, 1.0},
        {"the extent still cleared", {{0, 0, 1}, {4, 0, 2}, {0, 2, 3}}, false, 1.0},
    };
    for (const Case& c : cases) {
        HDN_Clear(HDN);
        for (const auto& p : c.Vertices) cut_test::Add_Vertex(p[0], p[1], p[2]);
        cut_test::Add_Face(1, 2, 3);
        cut_test::Add_Edge(1, 2);
        if (c.Sorted) HDN_Model_Sort_and_Range();
        std::vector<double> xyz(HDN.V3.XYZ.begin(), HDN.V3.XYZ.end());
        std::vector<double> range(HDN.T3.Face_Range.begin(), HDN.T3.Face_Range.end());
        std::vector<double> box(HDN.Range, HDN.Range + 6);
        std::vector<std::string> log;
        Log_Capture(&log);
        HDN_Grid_Scale(HDN);
        Log_Capture(nullptr);
        EXPECT_DOUBLE_EQ(HDN.scale, 1.0 / c.Factor) << c.Name;
        for (std::size_t i = 0; i < xyz.size(); ++i)
            EXPECT_EQ(HDN.V3.XYZ(int(i) + 1), xyz[i] * c.Factor) << c.Name;
        for (std::size_t i = 0; i < range.size(); ++i)
            EXPECT_EQ(HDN.T3.Face_Range(int(i) + 1), range[i] * c.Factor) << c.Name;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(HDN.Range[i], c.Factor == 1.0 ? box[i] : box[i] * c.Factor) << c.Name;
        if (c.Factor == 1.0)
            EXPECT_FALSE(Grid_Has_Line(log, "scale")) << c.Name;
        else
            EXPECT_EQ(log, std::vector<std::string>{"scale 0.25"}) << c.Name;
    }
}

TEST_F(HDN_Grid, SetupSizesTheGridByTheVertexCount) {
    struct Case {
        int Vertices;
        double Width, Height; // of the normalised extent
        int Nx, Ny;
    };
    const Case cases[] = {
        {150, 1, 1, 1, 1},        {9999, 1, 1, 99, 99},     {10000, 1, 1, 100, 100}, {10100, 1, 1, 100, 100},
        {20000, 1, 0.5, 100, 83}, {20000, 0.5, 1, 83, 100}, {-4, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        HDN_Clear(HDN);
        HDN.V3.nXYZ = c.Vertices;
        const double box[6] = {0.5, 0.5 + c.Width, -2, -2 + c.Height, 0, 1};
        std::copy(box, box + 6, HDN.Range);
        std::vector<std::string> log;
        Log_Capture(&log);
        HDN_Grid_Setup(HDN);
        Log_Capture(nullptr);
        const std::string name = std::to_string(c.Vertices) + " vertices";
        EXPECT_EQ(HDN.nGx, c.Nx) << name;
        EXPECT_EQ(HDN.nGy, c.Ny) << name;
        EXPECT_EQ(HDN.nGrid, c.Nx * c.Ny) << name;
        EXPECT_EQ(HDN.Cell.Count(), c.Nx * c.Ny) << name;
        EXPECT_DOUBLE_EQ(HDN.Bmin[0], -0.5) << name;
        EXPECT_DOUBLE_EQ(HDN.Bmin[1], -3.0) << name;
        EXPECT_DOUBLE_EQ(HDN.Bdim[0], 2 + c.Width) << name;
        EXPECT_DOUBLE_EQ(HDN.Bdim[1], 2 + c.Height) << name;
        EXPECT_DOUBLE_EQ(HDN.Bmax[0], 1.5 + c.Width) << name;
        EXPECT_DOUBLE_EQ(HDN.Gdim[0], (2 + c.Width) / c.Nx) << name;
        EXPECT_DOUBLE_EQ(HDN.Gdim[1], (2 + c.Height) / c.Ny) << name;
        ASSERT_EQ(log.size(), 7u) << name;
        const char* labels[] = {"HDN.Bmin ", "HDN.Bmax ", "HDN.Bdim ", "HDN.nGx  ",
                                "HDN.nGy  ", "HDN.nGrid", "HDN.Gdim "};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(log[i].rfind(labels[i], 0), 0u) << name << ": " << log[i];
        EXPECT_EQ(log[3], "HDN.nGx   " + std::to_string(c.Nx)) << name;
    }
}

TEST_F(HDN_Grid, AClearedExtentGivesNoGridAndTheEdgesStayWhole) {
    // Faces and an edge, but the extent never set: no grid of no use is laid, and the pass writes the
    // edge whole instead of testing it against cells of no size.
    cut_test::Add_Vertex(0, 0, 0);
    cut_test::Add_Vertex(1, 0, 0);
    cut_test::Add_Vertex(0, 1, 0);
    cut_test::Add_Vertex(0, 0.5, -1);
    cut_test::Add_Vertex(1, 0.5, -1);
    cut_test::Add_Face(1, 2, 3);
    cut_test::Add_Edge(4, 5);
    HDN_Grid_Setup(HDN);
    EXPECT_EQ(HDN.nGx, 0);
    EXPECT_EQ(HDN.nGy, 0);
    EXPECT_EQ(HDN.nGrid, 0);
    EXPECT_EQ(HDN.Cell.Count(), 0);
    int ix = -1, iy = -1;
    HDN_Cell_Of_Point(HDN, 0.5, 0.5, ix, iy);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 0);

    HDN_Grid_Scale(HDN);
    HDN_Grid_Build(HDN);
    ASSERT_EQ(HDN.L2.nLine, 1);
    EXPECT_EQ(HDN.L2.Segment(1), 0.0);
    EXPECT_EQ(HDN.L2.Segment(3), 1.0);
    EXPECT_EQ(HDN.nGrid, 0);
}

TEST_F(HDN_Grid, PointsFallIntoTheirCellsAndOutsidePointsIntoBorderCells) {
    // Extent 0..1 on both axes, 600 vertices: 6 x 6 cells of 0.5 from -1.
    HDN.V3.nXYZ = 600;
    const double box[6] = {0, 1, 0, 1, 0, 1};
    std::copy(box, box + 6, HDN.Range);
    HDN_Grid_Setup(HDN);
    ASSERT_EQ(HDN.nGx, 6);
    ASSERT_DOUBLE_EQ(HDN.Gdim[0], 0.5);
    struct Case {
        double X, Y;
        int Ix, Iy;
    };
    const Case cases[] = {
        {0.0, 0.0, 3, 3}, {-0.25, 0.75, 2, 4}, {-1.0, -1.0, 1, 1},    {-5, 7, 1, 6},
        {2.0, 2.0, 6, 6}, {1.999, 0.5, 6, 4},  {1e300, -1e300, 6, 1}, {-1e300, 1e300, 1, 6},
    };
    for (const Case& c : cases) {
        int ix = 0, iy = 0;
        HDN_Cell_Of_Point(HDN, c.X, c.Y, ix, iy);
        EXPECT_EQ(ix, c.Ix) << c.X << ", " << c.Y;
        EXPECT_EQ(iy, c.Iy) << c.X << ", " << c.Y;
    }
}

// Faces, sorted and ranged, in a 3 x 3 grid over the box -1..2 (300 vertices, the extent set to
// 0..1), so that cell (2, 2) is the unit square.
void Grid_Unit_Extent() {
    HDN.Range[0] = HDN.Range[2] = 0.0;
    HDN.Range[1] = HDN.Range[3] = 1.0;
}

void Grid_Three_By_Three(const std::vector<std::array<double, 9>>& faces,
                         const std::vector<int>& skipped = {}) {
    HDN_Clear(HDN);
    for (const auto& f : faces) {
        const int a = cut_test::Add_Vertex(f[0], f[1], f[2]);
        const int b = cut_test::Add_Vertex(f[3], f[4], f[5]);
        const int c = cut_test::Add_Vertex(f[6], f[7], f[8]);
        cut_test::Add_Face(a, b, c);
    }
    for (int f : skipped) HDN.T3.Face_Flag(f) = -1;
    Grid_Pad_Vertices(300);
    HDN_Model_Sort_and_Range();
    Grid_Unit_Extent();
    HDN_Grid_Setup(HDN);
}

TEST_F(HDN_Grid, ACellListsTheFacesOverItNearestFirst) {
    Grid_Three_By_Three(
        {
            {0.1, 0.1, 0.2, 0.9, 0.1, 0.0, 0.1, 0.9, 0.1}, // face 1 (by smallest x), largest z 0.2
            {0.2, 0.2, 0.7, 0.8, 0.2, 0.7, 0.2, 0.8, 0.7}, // 2: 0.7
            {0.3, 0.3, 0.5, 0.6, 0.3, 0.5, 0.3, 0.6, 0.5}, // 3: 0.5, skipped: still listed
            {0.4, 0.4, 0.5, 0.6, 0.4, 0.5, 0.4, 0.6, 0.5}, // 4: level with 3, listed after it
            {1.5, 0.2, 9.0, 1.8, 0.2, 9.0, 1.5, 0.8, 9.0}, // 5: in the cell to the right only
            {0.9, 1.9, 8.0, 1.9, 0.9, 8.0, 1.9, 1.9,
             8.0}, // 6: its box reaches the cell, the triangle does not
            {-0.5, 0.5, 3.0, 0.0, 0.5, 3.0, -0.5, 0.9, 3.0}, // 7: touches the cell's left side
        },
        {3});
    ASSERT_EQ(HDN.nGx, 3);
    HDN_Grid_Fill_Cell(HDN, 2, 2);
    // Faces are numbered by smallest x after the sort: 7 becomes 1, the others move up by one.
    EXPECT_EQ(Grid_Cell_Faces(2, 2), (std::vector<int>{1, 3, 4, 5, 2}));
    EXPECT_EQ(HDN.T3.Face_Flag(4), -1);
    HDN_Grid_Fill_Cell(HDN, 3, 2);
    EXPECT_EQ(Grid_Cell_Faces(3, 2), (std::vector<int>{7, 6}));
    HDN_Grid_Fill_Cell(HDN, 1, 3);
    EXPECT_EQ(Grid_Cell_Faces(1, 3), (std::vector<int>{}));
}

TEST_F(HDN_Grid, ACellListIsReusedWhenItGetsFewerFaces) {
    std::vector<std::array<double, 9>> faces;
    for (int i = 0; i < 10; ++i) {
        const double x = 0.05 * i, z = 0.1 * i;
        faces.push_back({x, 0.2, z, x + 0.3, 0.2, z, x, 0.6, z});
    }
    Grid_Three_By_Three(faces);
    HDN_Grid_Fill_Cell(HDN, 2, 2);
    EXPECT_EQ(Grid_Cell_Faces(2, 2), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    const int room = HDN.Work.nWork;
    EXPECT_GE(room, 10);

    // The next drawing puts six of the faces into another cell; the cells survive the new setup.
    for (int f = 1; f <= 6; ++f)
        for (int c = 1; c <= 3; ++c) HDN.V3.XYZ(3 * HDN.T3.Face(3 * f - 3 + c) - 1) += 1.0;
    HDN_Model_Sort_and_Range();
    Grid_Unit_Extent();
    HDN_Grid_Setup(HDN);
    const Grid_Cell& cell = HDN.Cell(2 + 3 * 1);
    EXPECT_EQ(cell.Entry.Count(), 10);
    EXPECT_EQ(cell.nEntry, 10); // not filled yet in this pass: what the last fill left
    HDN_Grid_Fill_Cell(HDN, 2, 2);
    EXPECT_EQ(cell.Entry.Count(), 10);
    EXPECT_EQ(Grid_Cell_Faces(2, 2).size(), 4u);
    for (int f : Grid_Cell_Faces(2, 2)) EXPECT_LT(HDN.T3.Face_Range(5 * f - 2), 1.0) << f;
    EXPECT_EQ(HDN.Work.nWork, room); // the candidate buffer had room
}

} // namespace
