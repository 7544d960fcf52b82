/*
 * Checks the 3D file that describes the planes of a die run or a springback run, and the routine
 * that turns a symmetry plane into a rectangle. The file tests build entries with Fill_Entry and
 * Set_Triangles in the global E3D record, write them and compare text, field widths or the row at
 * which a bad count is refused. The rectangle test instead fills the global project tables with
 * bodies and a symmetry model, calls E3D_Plane_Rectangles, and inspects the points and triangles
 * it leaves in the run.
 */
#include "files/e3ddif_file.h"

#include "base/current_plane.h"
#include "mesh/analysis_records.h"
#include "model/records/project_record.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

class E3DDIF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E3D_Clear(E3D);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        E3D_Clear(E3D);
        // The project tables are global and outlive the fixture. The rectangle test fills several
        // of them, so they are released here before another test can see its bodies.
        PRJ_Free_WPCS(PRJ_WPCS);
        PRJ_Free_UDIE(PRJ_UDIE);
        PRJ_Free_LDIE(PRJ_LDIE);
        PRJ_Free_SYMM(PRJ_SYMM);
    }
    Scratch_Folder dir_{"e3ddif_file"};
    std::vector<std::string> log_;
};

const std::string E3DDIF_FILE_GAP(10, ' ');
// A zero in the 20 columns with eleven decimals used for coordinates, vectors and table values.
const std::string ZERO = "       0.00000000000";

// An entry as the launcher fills it: kind 1 for an odd number, 2 for an even one, the contact values
// from the run's touch limit, a table of `rows` rows of `table_kind`.
void Fill_Entry(Analysis_Body& b, int number, const std::vector<double>& points, int table_kind, int rows) {
    b.Plane_Number = number;
    b.Plane_Option_1 = b.Plane_Option_2 = b.Plane_Option_3 = 1;
    b.Plane_Kind = number % 2 == 1 ? 1 : 2;
    // Points are a flat list of x, y, z, so nine values make three points. The count is derived
    // from the list and therefore agrees with it until a test overwrites it.
    b.Point_Count = static_cast<int>(points.size() / 3);
    Array_Alloc_R8(b.Points, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) b.Points.Data()[i] = points[i];
    // Gives 0.001, which the contact row shows as 0.00100000000.
    b.Plane_Touch_Limit = 0.01 / 10;
    b.Plane_Value_4 = 1.0e7;
    b.Plane_Value_5 = 1.0e15;
    b.Plane_Table_Kind = table_kind;
    b.Plane_Table_Rows = rows;
    // All columns get the same length, so one row number is valid across the whole table.
    for (Array_R8& column : b.Plane_Table) Array_Alloc_R8(column, rows);
}

void Set_Triangles(Analysis_Body& b, const std::vector<std::int32_t>& corners) {
    // Four values per triangle: three corner numbers counted from 1 and a fourth that these tests
    // leave at 0.
    b.Triangle_Count = static_cast<int>(corners.size() / 4);
    Array_Alloc_I4(b.Triangles, static_cast<int>(corners.size()));
    for (std::size_t i = 0; i < corners.size(); ++i) b.Triangles.Data()[i] = corners[i];
}

TEST_F(E3DDIF_File_Test, WithoutPlanesTheFileIsItsFourHeaderLines) {
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("die1.e3ddif");
    ASSERT_TRUE(Open_QUELM3D_E3DDIF(path, "W"));
    // Blank header lines hold a single space, not nothing. The third line is the number of planes,
    // so a run without planes writes 0 there.
    EXPECT_EQ(Read_Raw(path), " \r\n \r\n         0\r\n \r\n");
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "E3DDIF Writting...");
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(E3DDIF_File_Test, ThreePlanesOfKindsOneTwoOneWithTheirTables) {
    E3D_Run& run = E3D.Spring_Run;
    run.nBody = 3;
    run.Body.Alloc(3);
    Fill_Entry(run.Body(1), 1, {0, 0, 0, 10, 0, 0, 0, 5.5, -2}, 1, 1);
    Set_Triangles(run.Body(1), {1, 2, 3, 0});
    // An overlong coordinate widens its field, keeping a blank before it; a table of kind 2 with values.
    Fill_Entry(run.Body(2), 2, {1e300, 0, 0}, 2, 2);
    run.Body(2).Plane_Vector_1[2] = 1.0;
    run.Body(2).Plane_Vector_2[0] = -0.5;
    // Twelve digits survive, five of them before the point: the expected text is
    // -12345.6789012E-11, with the remaining digits rounded away.
    run.Body(2).Plane_Value_4 = -1.234567890123456e-7;
    // The first index picks the column and the second the row, both from 0. So 0.5 stands first in
    // row 1, while -2.25 and 123 are the second and fifth values of row 2.
    run.Body(2).Plane_Table[0].Data()[0] = 0.5;
    run.Body(2).Plane_Table[1].Data()[1] = -2.25;
    run.Body(2).Plane_Table[4].Data()[1] = 123.0;
    // A table kind other than 1 and 2 writes no count line.
    Fill_Entry(run.Body(3), 3, {}, 3, 0);
    E3D.Die_Run.nBody = 0; // the springback file reads the springback run only

    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("ring.e3dsif");
    ASSERT_TRUE(Open_QUELM3D_E3DSIF(path, "W"));
    // The contact row starts with 10 blank columns, the touch value and two zeros. The two values
    // that follow use the exponent field and are added per entry, because entry 2 has its own.
    const std::string contact = E3DDIF_FILE_GAP + "       0.00100000000" + ZERO + ZERO;
    // Each entry gives a blank line, a row with its number and kind, two vectors, the points and
    // triangles behind their counts, the contact row and then the table. A table of kind 1 has one
    // line before its rows and a table of kind 2 has two.
    const std::string expected =
        " \r\n \r\n         3\r\n \r\n"
        // entry 1
        " \r\n"
        "         1         1         1         1         1\r\n" +
        E3DDIF_FILE_GAP + ZERO + ZERO + ZERO + "\r\n" + E3DDIF_FILE_GAP + ZERO + ZERO + ZERO +
        "\r\n"
        "         3\r\n"
        "         1" +
        ZERO + ZERO + ZERO +
        "\r\n"
        "         2      10.00000000000" +
        ZERO + ZERO +
        "\r\n"
        "         3" +
        ZERO + "       5.50000000000      -2.00000000000\r\n" +
        "         1\r\n"
        "         1         1         2         3         0\r\n" +
        contact + "   10000.0000000E+03   10000.0000000E+11\r\n" +
        "         1\r\n"
        "         1" +
        ZERO + ZERO + ZERO + ZERO + ZERO +
        "\r\n"
        // entry 2
        " \r\n"
        "         2         1         2         1         1\r\n" +
        E3DDIF_FILE_GAP + ZERO + ZERO + "       1.00000000000\r\n" + E3DDIF_FILE_GAP +
        "      -0.50000000000" + ZERO + ZERO +
        "\r\n"
        "         1\r\n"
        "         1 1e+300" +
        ZERO + ZERO +
        "\r\n"
        "         0\r\n" +
        contact + "  -12345.6789012E-11   10000.0000000E+11\r\n" +
        "         2\r\n"
        "         2\r\n"
        "         1       0.50000000000" +
        ZERO + ZERO + ZERO + ZERO +
        "\r\n"
        "         2" +
        ZERO + "      -2.25000000000" + ZERO + ZERO + "     123.00000000000\r\n" +
        // entry 3: no points, no triangles, no table lines
        " \r\n"
        "         3         1         1         1         1\r\n" +
        E3DDIF_FILE_GAP + ZERO + ZERO + ZERO + "\r\n" + E3DDIF_FILE_GAP + ZERO + ZERO + ZERO +
        "\r\n"
        "         0\r\n"
        "         0\r\n" +
        contact + "   10000.0000000E+03   10000.0000000E+11\r\n";
    EXPECT_EQ(Read_Raw(path), expected);
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "E3DSIF Writting...");
    EXPECT_TRUE(rec.Boxes.empty());
}

// Values that fill their 20 columns (eight digits before the point, or seven and a minus sign) stay
// apart from the value before them, so that a reader taking the numbers apart by blanks gets each one.
TEST_F(E3DDIF_File_Test, ValuesThatFillTheirFieldStayApartFromTheirNeighbours) {
    E3D_Run& run = E3D.Die_Run;
    run.nBody = 1;
    run.Body.Alloc(1);
    Analysis_Body& b = run.Body(1);
    // With eleven decimals, 12345678.5 takes 8 + 1 + 11 = 20 characters and leaves no padding. The
    // same holds for -1234567.25, whose minus sign takes the place of a digit.
    Fill_Entry(b, 1, {0.5, 12345678.5, -1234567.25, -9999999.5, 99999999.25, 10000000.0}, 1, 1);
    // These two are the second and third values of the contact row, which puts a full field
    // directly before another full field.
    b.Plane_Value_2 = 10000000.0;
    b.Plane_Value_3 = -2924926.5;
    b.Plane_Table[0].Data()[0] = -1000000.0;
    b.Plane_Table[1].Data()[0] = 55555555.5;
    E3D.Spring_Run.nBody = 0;

    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("wide.e3ddif");
    ASSERT_TRUE(Open_QUELM3D_E3DDIF(path, "W"));
    EXPECT_TRUE(rec.Boxes.empty());
    const std::string text = Read_Raw(path);
    // (line, the numbers on it) of the lines that hold such values.
    const struct {
        std::string line;
        std::vector<double> numbers;
    } cases[] = {
        {"         1       0.50000000000 12345678.50000000000 -1234567.25000000000",
         {1, 0.5, 12345678.5, -1234567.25}},
        {"         2 -9999999.50000000000 99999999.25000000000 10000000.00000000000",
         {2, -9999999.5, 99999999.25, 10000000.0}},
        {E3DDIF_FILE_GAP + "       0.00100000000 10000000.00000000000 -2924926.50000000000"
                           "   10000.0000000E+03   10000.0000000E+11",
         {0.001, 10000000.0, -2924926.5, 1e7, 1e15}},
        {"         1 -1000000.00000000000 55555555.50000000000" + ZERO + ZERO + ZERO,
         {1, -1000000.0, 55555555.5, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Searching with CR LF on both sides matches the whole row, so extra characters before or
        // after the expected text would fail.
        EXPECT_NE(text.find("\r\n" + c.line + "\r\n"), std::string::npos) << text;
        std::istringstream in(c.line);
        std::vector<double> read;
        // Reads the way a consumer splitting at blanks would. Without the added blank, 0.5 and
        // 12345678.5 would run together as 0.5000000000012345678.5 and the list would come out
        // wrong. The exponent fields read back as plain numbers too: 10000.0000000E+03 gives 1e7.
        for (double v; in >> v;) read.push_back(v);
        EXPECT_EQ(read, c.numbers);
    }
}

TEST_F(E3DDIF_File_Test, TheExponentFieldKeepsTwelveDigitsFiveBeforeThePoint) {
    // With five digits before the point, the printed exponent is the usual decimal exponent less
    // 4: 1.0e7 gives 7 - 4 = 3, and -0.0123 gives -2 - 4 = -6. Seven decimals follow. The field
    // stays 20 columns wide even when the exponent needs three digits, as in E-304, which takes up
    // one leading blank. Zero has no leading digit to scale by and is written as zeros with
    // exponent +00.
    const std::pair<double, const char*> cases[] = {
        {1.0e7, "   10000.0000000E+03"},
        {1.0e15, "   10000.0000000E+11"},
        {1.0, "   10000.0000000E-04"},
        {-0.0123, "  -12300.0000000E-06"},
        {99999.99999999951, "   10000.0000000E+01"}, // rounding carries into a sixth digit
        {2.5e-300, "  25000.0000000E-304"},
        {0.0, "   00000.0000000E+00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(E3D_Exponent_Field(value), text) << value;
}

TEST_F(E3DDIF_File_Test, ACountItsListCannotBackFailsAtTheCountLine) {
    struct Case {
        const char* what;
        int bodies, points, point_values, triangles, triangle_values, rows, row_values;
        int row;
    };
    // The header takes rows 1 to 4 with the plane count on row 3. Entry 1 then has its blank line,
    // number row and two vectors on rows 5 to 8, the point count on 9, the triangle count on 10,
    // the contact row on 11 and the table count on 12. The lists before the bad count are empty,
    // so no extra rows shift these numbers.
    const Case cases[] = {
        {"more entries than the run holds", 2, 0, 0, 0, 0, 0, 0, 3},
        {"point count beyond the list", 1, 2, 3, 0, 0, 0, 0, 9},
        {"negative triangle count", 1, 0, 0, -1, 0, 0, 0, 10},
        {"table rows beyond a column", 1, 0, 0, 0, 0, 2, 1, 12},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        log_.clear();
        E3D_Clear(E3D);
        E3D_Run& run = E3D.Die_Run;
        run.Body.Alloc(1);
        // Set apart from the allocation, which holds one entry: with a count of 2 the file must be
        // refused on row 3, before any entry is written.
        run.nBody = c.bodies;
        Analysis_Body& b = run.Body(1);
        Fill_Entry(b, 1, std::vector<double>(static_cast<std::size_t>(c.point_values)), 1, c.row_values);
        // The helpers set counts that fit their lists, so the bad counts have to be stored after
        // them. Reversing the order would repair the very mismatch under test. For example, three
        // point values give a count of 1, which becomes 2 here and would need six values.
        b.Point_Count = c.points;
        b.Plane_Table_Rows = c.rows;
        Set_Triangles(b, std::vector<std::int32_t>(static_cast<std::size_t>(c.triangle_values)));
        b.Triangle_Count = c.triangles;
        const std::string path = dir_.Path("die1.e3ddif");
        Write_Raw(path, "old\r\n");
        EXPECT_FALSE(Open_QUELM3D_E3DDIF(path, "W")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("E3DDIF", path, c.row)) << c.what;
        ASSERT_EQ(log_.size(), 1u) << c.what;
        EXPECT_EQ(log_[0], " Error at Column(Open_QUELM3D_E3DDIF) -" + std::to_string(c.row)) << c.what;
        EXPECT_EQ(Read_Raw(path), "old\r\n") << c.what;
    }
}

// A symmetry-plane model in the plane x = 0: three vertices, one triangle with its stored normal.
Model Plane_Model(const double normal[3], std::int32_t type) {
    Model m;
    // The corners are (0, 1, 1), (0, 2, 1) and (0, 1, 3), so all of them have x = 0 and the plane
    // is normal to x.
    const double xyz[9] = {0, 1, 1, 0, 2, 1, 0, 1, 3};
    Array_Alloc_R8(m.V3.XYZ, 9);
    std::copy(xyz, xyz + 9, m.V3.XYZ.Data());
    m.V3.nXYZ = 3;
    Array_Alloc_I4(m.T3.Face, 3);
    m.T3.Face.Data()[0] = 1;
    m.T3.Face.Data()[1] = 2;
    m.T3.Face.Data()[2] = 3;
    Array_Alloc_R8(m.T3.Norm, 3);
    // The normal is stored as given and not computed from the corners, which lets a case combine a
    // sound triangle with a zero normal.
    std::copy(normal, normal + 3, m.T3.Norm.Data());
    Array_Alloc_I4(m.T3.Type, 1);
    m.T3.Type.Data()[0] = type;
    m.T3.nFace = 1;
    return m;
}

TEST_F(E3DDIF_File_Test, PlaneRectanglesCoverTwiceTheBodiesInTheirPlane) {
    const double x_normal[3] = {1, 0, 0};
    const double zero_normal[3] = {0, 0, 0};
    struct Case {
        const char* what;
        Model model;
        int workpieces;
        bool fitted;
    };
    Model two_vertices = Plane_Model(x_normal, 1);
    // Only the count shrinks; the coordinates and the triangle naming vertex 3 stay as they were.
    two_vertices.V3.nXYZ = 2;
    Model beyond = Plane_Model(x_normal, 1);
    beyond.T3.nFace = 2; // more triangles than its lists hold
    // One case can be fitted. Each of the others spoils a single condition, so a failure points at
    // the condition that was not checked.
    Case cases[] = {
        {"a triangle in use", Plane_Model(x_normal, 1), 1, true},
        {"only deleted triangles", Plane_Model(x_normal, -1), 1, false},
        {"a zero normal", Plane_Model(zero_normal, 1), 1, false},
        {"two vertices", std::move(two_vertices), 1, false},
        {"counts beyond the lists", std::move(beyond), 1, false},
        {"no workpiece", Plane_Model(x_normal, 1), 0, false},
    };
    for (Case& c : cases) {
        E3D_Clear(E3D);
        // Empties the table before resizing, so the case with no workpiece does not inherit the
        // one from the pass before.
        PRJ_Free_WPCS(PRJ_WPCS);
        PRJ_Resize_WPCS(PRJ_WPCS, c.workpieces);
        if (c.workpieces > 0) {
            // Ranges are minimum and maximum for x, y and z in turn. This body spans y 0 to 20 and
            // z 0 to 5.
            const double box[6] = {0, 10, 0, 20, 0, 5};
            std::copy(box, box + 6, PRJ_WPCS(1).Range);
        }
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        // Extends the common range to y 24 and z 9. If the dies were ignored, the doubled y range
        // would be -10 to 30 instead of -12 to 36, so the extents checked below depend on this
        // box.
        const double die_box[6] = {0, 1, 20, 24, 5, 9}; // the dies count too
        std::copy(die_box, die_box + 6, PRJ_UDIE(1).Range);
        PRJ_Resize_SYMM(PRJ_SYMM, 1);
        PRJ_SYMM(1) = c.model;

        E3D_Run& run = E3D.Die_Run;
        run.nBody = 1;
        run.Body.Alloc(1);
        // The entry starts with three points and one triangle. An untouched entry is therefore
        // easy to tell from a fitted one, which has four points and two triangles.
        Fill_Entry(run.Body(1), 1, {0, 1, 1, 0, 2, 1, 0, 1, 3}, 1, 1);
        Set_Triangles(run.Body(1), {1, 2, 3, 0});
        E3D_Plane_Rectangles(run);

        const Analysis_Body& b = run.Body(1);
        if (!c.fitted) {
            EXPECT_EQ(b.Point_Count, 3) << c.what;
            EXPECT_EQ(b.Triangle_Count, 1) << c.what;
            // Index 4 is the y of the second point. Its old value shows that the coordinates, and
            // not just the counts, are unchanged when no rectangle can be fitted.
            EXPECT_EQ(b.Points.Data()[4], 2.0) << c.what;
            continue;
        }
        ASSERT_EQ(b.Point_Count, 4) << c.what;
        ASSERT_EQ(b.Triangle_Count, 2) << c.what;
        ASSERT_EQ(b.Points.Count(), 12);
        ASSERT_EQ(b.Triangles.Count(), 8);
        const std::vector<std::int32_t> triangles(b.Triangles.begin(), b.Triangles.end());
        // Both triangles share the diagonal from corner 1 to corner 3, so together they cover the
        // rectangle once, provided the corners are stored in order around it.
        EXPECT_EQ(triangles, (std::vector<std::int32_t>{1, 2, 3, 0, 1, 3, 4, 0}));
        // y spans 0 to 24 and z 0 to 9 over the bodies: twice about the centres, -12 to 36 and -4.5 to 13.5.
        double y_min = 1e9, y_max = -1e9, z_min = 1e9, z_max = -1e9;
        for (int k = 0; k < 4; ++k) {
            // The test does not fix which corner comes first, so it collects the extents over all
            // four. The limits start far outside the expected range and the first corner replaces
            // them.
            const double* p = b.Points.Data() + 3 * k;
            EXPECT_NEAR(p[0], 0.0, 1e-12) << c.what << ": corner " << k + 1 << " lies in the plane";
            y_min = std::min(y_min, p[1]);
            y_max = std::max(y_max, p[1]);
            z_min = std::min(z_min, p[2]);
            z_max = std::max(z_max, p[2]);
        }
        // The y centre is 12 and the half width 12, doubled to 24, which gives 12 - 24 = -12 and
        // 12 + 24 = 36. For z, the centre 4.5 and the doubled half width 9 give -4.5 and 13.5.
        EXPECT_NEAR(y_min, -12.0, 1e-12);
        EXPECT_NEAR(y_max, 36.0, 1e-12);
        EXPECT_NEAR(z_min, -4.5, 1e-12);
        EXPECT_NEAR(z_max, 13.5, 1e-12);
        // The corners go round the rectangle: 1 and 3, 2 and 4 are opposite.
        const double* p = b.Points.Data();
        // Offsets 1 and 2 are y and z of corner 1, 7 and 8 those of corner 3; 4, 5 and 10, 11
        // belong to corners 2 and 4. Equal distances mean that both pairs are diagonals. With
        // corners out of order, one pair would be a side of length 48 or 18.
        EXPECT_NEAR(std::hypot(p[1] - p[7], p[2] - p[8]), std::hypot(p[4] - p[10], p[5] - p[11]), 1e-9);
        // Ties the common length to the sides: 36 + 12 = 48 in y and 13.5 + 4.5 = 18 in z, a
        // diagonal of about 51.26.
        EXPECT_NEAR(std::hypot(p[1] - p[7], p[2] - p[8]), std::hypot(48.0, 18.0), 1e-9);
    }
}

} // namespace
