/*
 * Checks how a polygon is read from text into the shared record Tess and the list Tess_Ring_Node,
 * and how triangles and points are written out as debug files. Reading takes two passes: the
 * counts come first, the record and list are sized from them, and then the polygon is read from
 * the same channel. Malformed input, a node outside the record and a file that cannot be written
 * must each end in a Fatal_Stop_Error. A separate table covers the trimming of fixed-length text.
 */
#include "base/tess_debug.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "base/tess_mesh.h"
#include "platform/fatal.h"
#include "tess_test_support.h"

namespace {

// The record and the ring list are global, so they are emptied after each test to keep one test
// from seeing the sizes of another.
class Tess_Debug : public ::testing::Test {
protected:
    void TearDown() override { Tess_Reset(); }
    // A record sized for n nodes and a ring list of m entries.
    void Size(int n, int m) {
        // The order matters: the reset clears the old counts, and the resize is given nothing but
        // the record, so the node count must be in place before it.
        Tess_Reset();
        Tess.V2.nXYZ = n;
        Tess_Mesh_Resize(Tess);
        Array_Resize_I4(Tess_Ring_Node, m);
    }
};

// A node count, lines of node number, x and y in any order, then a ring count and lines of ring
// position and node. The text mixes blanks with commas, both kinds of line end and a D exponent,
// where 1.5D+01 is 15. Ring position 2 has its node on the following line.
const char* const POLYGON_FILE = "3\r\n"
                                 "1 0.5 -2\r\n"
                                 "3, 4, 1.5D+01\r\n"
                                 "2 1e-3 7\r\n"
                                 "4\r\n"
                                 "1 2\r\n"
                                 "2\n"
                                 "3\n"
                                 "3 1 extra values are dropped\n"
                                 "4 2\n";

} // namespace

TEST_F(Tess_Debug, CountsThenPolygonFromTheStart) {
    std::istringstream channel(POLYGON_FILE);
    int n = 0, m = 0;
    Tess_Read_Counts(channel, n, m);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(m, 4);

    Size(n, m);
    // A stale triangle count, set after the sizing; reading a polygon has to bring it back to 0.
    Tess.T3.nFace = 5;
    // The channel was already read by the counting pass and is not rewound here, so the reader has
    // to return to the start itself.
    Tess_Read_Polygon(channel, Tess_Ring_Node);
    // Coordinates are stored by node number, not by line: node 3 comes second in the text but last
    // here.
    EXPECT_EQ(std::vector<double>(Tess.V2.XY.begin(), Tess.V2.XY.end()),
              (std::vector<double>{0.5, -2, 1e-3, 7, 4, 15}));
    EXPECT_EQ(std::vector<int>(Tess.V2.Type.begin(), Tess.V2.Type.end()), (std::vector<int>{1, 1, 1}));
    // A read that lacks values on its line takes them from the next one.
    EXPECT_EQ(std::vector<int>(Tess_Ring_Node.begin(), Tess_Ring_Node.end()), (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(Tess.E2.nEdge, 4);
    EXPECT_EQ(Tess.T3.nFace, 0);
    EXPECT_EQ(Tess.V2.nXYZ, 3);
}

TEST_F(Tess_Debug, MalformedInputStopsWithoutWritingOutsideTheRecord) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not a number", "2\n1 0 0\n2 x 0\n1\n1 1\n"},
        {"node number beyond the record", "1\n4 0 0\n1\n1 1\n"},
        {"node number zero", "1\n0 0 0\n1\n1 1\n"},
        {"ring position beyond the list", "1\n1 0 0\n1\n3 1\n"},
        {"short file", "2\n1 0 0\n"},
        {"negative count", "-1\n"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three nodes and two ring entries, so node 4 and ring position 3 are each the first one
        // outside. Sizing again for each case removes what a half-finished read left behind.
        Size(3, 2);
        std::istringstream channel(c.text);
        EXPECT_THROW(Tess_Read_Polygon(channel, Tess_Ring_Node), Fatal_Stop_Error);
    }
    // The second count stands after all the node lines, so the counting pass must also stop when
    // two of the three are missing.
    std::istringstream channel("3\n1 0 0\n");
    int n = 0, m = 0;
    EXPECT_THROW(Tess_Read_Counts(channel, n, m), Fatal_Stop_Error);
}

TEST_F(Tess_Debug, WritesTrianglesAndPointsToTheTemporaryFolder) {
    // The writer is given no path; its files are expected in this folder.
    tess_test::Scoped_Temp_Folder temp;
    Tess_Reset();
    Tess.V2.nXYZ = 3;
    Tess.T3.nFace = 1;
    Tess_Mesh_Resize(Tess);
    const double xy[] = {0, 0, 100, 0.5, -1.25, 123456789.5}; // the last too wide for its field
    for (int k = 1; k <= 6; ++k) Tess.V2.XY(k) = xy[k - 1];
    Tess.T3.Face(1) = 2, Tess.T3.Face(2) = 3, Tess.T3.Face(3) = 1;

    const int nodes[] = {3, 1};
    const int marks[] = {7, -1234567890};
    Tess_Write_Debug(nodes, marks, 2);

    // The triangle count, then corners 2, 3, 1 and corner 2 again to close the outline. Each
    // number takes 20 places with 11 decimals; 123456789.5 would need 21, so it appears in short
    // form after a blank.
    const std::string inp = "1\r\n"
                            "     100.00000000000       0.50000000000\r\n"
                            "      -1.25000000000 123456789.5\r\n"
                            "       0.00000000000       0.00000000000\r\n"
                            "     100.00000000000       0.50000000000\r\n";
    EXPECT_EQ(tess_test::Read_File(temp.Path() + "poly.inp"), inp);
    // The point count, then x, y, a zero and the mark for nodes 3 and 1. Marks take 10 places; the
    // second needs 11 and is set off by a blank instead.
    const std::string wir = "2\r\n"
                            "      -1.25000000000 123456789.5       0.00000000000         7\r\n"
                            "       0.00000000000       0.00000000000       0.00000000000 -1234567890\r\n";
    EXPECT_EQ(tess_test::Read_File(temp.Path() + "poly.wir"), wir);
    EXPECT_FALSE(tess_test::File_Exists(temp.Path() + "poly.inp.tmp"));

    // Without triangles and points: an empty "poly.inp" and the single line 0, over the old files.
    Tess.T3.nFace = 0;
    // Null lists are accepted as long as the count is 0.
    Tess_Write_Debug(nullptr, nullptr, 0);
    EXPECT_EQ(tess_test::Read_File(temp.Path() + "poly.inp"), "");
    EXPECT_EQ(tess_test::Read_File(temp.Path() + "poly.wir"), "0\r\n");
}

TEST_F(Tess_Debug, FileThatCannotBeWrittenStops) {
    tess_test::Scoped_Temp_Folder temp;
    ASSERT_EQ(::mkdir((temp.Path() + "poly.inp").c_str(), 0755), 0); // a folder in the file's place
    Size(1, 0);
    try {
        Tess_Write_Debug(nullptr, nullptr, 0);
        // Without this the test would pass when nothing is thrown, as the check of the message
        // sits in the handler.
        ADD_FAILURE() << "no stop";
    } catch (const Fatal_Stop_Error& stop) {
        EXPECT_EQ(std::string(stop.what()), "Tess_Write_Debug: cannot write poly.inp");
    }
    // The working copy must be gone after a failed write too.
    EXPECT_FALSE(tess_test::File_Exists(temp.Path() + "poly.inp.tmp"));
}

TEST_F(Tess_Debug, NodeOutsideTheRecordStops) {
    tess_test::Scoped_Temp_Folder temp;
    Size(2, 0);
    const int nodes[] = {3};
    const int marks[] = {0};
    EXPECT_THROW(Tess_Write_Debug(nodes, marks, 1), Fatal_Stop_Error);
}

TEST(Text_Trim_Terminate, LeftJustifiesAndTerminates) {
    struct Case {
        // Only the first len characters are worked on, in place. In "  ab  " the text moves two
        // places left and a zero follows it; the old b behind the zero stays. Text that is blank
        // once its last place is left out, such as " x", is not changed at all.
        std::string text;
        int len;
        std::string expected;
    };
    const Case cases[] = {
        {"  ab  ", 6, std::string("ab\0b  ", 6)},
        {"abc", 3, std::string("ab\0", 3)}, // the last place is never kept
        {"   ", 3, "   "},
        {std::string("\0 x", 3), 3, std::string("\0 x", 3)},
        {std::string(" a\0 b", 5), 5, std::string("a\0\0 b", 5)}, // stops at the zero character
        {"x", 1, "x"},
        {" x", 2, " x"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        Text_Trim_Terminate(text.data(), c.len);
        EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
    }
}
