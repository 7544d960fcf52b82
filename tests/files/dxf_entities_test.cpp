// The DXF entity readers and writers on small fragments: what each entity stores, what it drops
// (layer off, duplicates, too small), how polylines become lines, arcs and loops, the spline count
// checks, and the exact lines the writers produce.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/vector.h"
#include "files/dxf_file.h"
#include "files/dxf_open.h"
#include "files/dxf_same.h"
#include "model/dxf/dxf_import.h"
#include "platform/log.h"
#include "platform/recorder.h"

namespace {

// A file of group pairs; the pair "0" / name of the entity has been read already.
struct Fragment {
    DXF_File File;
    std::string Text;
    std::int32_t Row = 2;
    explicit Fragment(const std::string& body) { DXF_File_Load(File, body + "0\nEOF\n"); }
};

std::string Pairs(std::initializer_list<std::pair<int, std::string>> pairs) {
    std::string s;
    for (const auto& [code, value] : pairs) s += std::to_string(code) + "\n" + value + "\n";
    return s;
}

class DXF_Entities : public ::testing::Test {
protected:
    void SetUp() override {
        DXF_Free(DXF);
        DXF.Check_Same = 1;
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        DXF_Free(DXF);
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Reads one entity and checks that the reader left the closing "0" for its caller.
    template <class Reader> void Read(const std::string& body, Reader reader) {
        Fragment f(body);
        reader(f);
        ASSERT_GE(f.Row, 0);
        std::int32_t code = -1;
        ASSERT_TRUE(DXF_Read_Code(f.File, code, f.Row));
        EXPECT_EQ(code, 0);
    }
    void Line(const std::string& body) {
        Read(body, [](Fragment& f) { DXF_Entity_Line(f.File, f.Text, f.Row, "R"); });
    }
    void Point(const std::string& body) {
        Read(body, [](Fragment& f) { DXF_Entity_Point(f.File, f.Text, f.Row, "R"); });
    }
    void Arc(const std::string& body) {
        Read(body, [](Fragment& f) { DXF_Entity_Arc(f.File, f.Text, f.Row, "R"); });
    }
    void Circle(const std::string& body) {
        Read(body, [](Fragment& f) { DXF_Entity_Circle(f.File, f.Text, f.Row, "R"); });
    }
    void LW(const std::string& body) {
        Read(body, [](Fragment& f) { DXF_Entity_LWPolyline(f.File, f.Text, f.Row); });
    }
    void Spline(const std::string& body) {
        Read(body, [](Fragment& f) { DXF_Entity_Spline(f.File, f.Text, f.Row); });
    }
    std::vector<std::string> log;
};

std::string Line_Pairs(double x1, double y1, double z1, double x2, double y2, double z2) {
    auto s = [](double v) { return std::to_string(v); };
    return Pairs({{8, "0"}, {10, s(x1)}, {20, s(y1)}, {30, s(z1)}, {11, s(x2)}, {21, s(y2)}, {31, s(z2)}});
}

// A closed outline whose straight sides carry a slight bulge (as converters write a side that is
// nearly straight): read and built into profiles as the import does, it is one closed profile, a
// bulge of 1e-6 an arc through the side's two corners, 1e-9 and below a straight side. The radius of
// such an arc is millions of chords; an arc cosine for its start angle, or an arc record for a still
// slighter bulge, put its ends off the corners (1e-9: by 0.035) and left the outline open.
TEST(DXF_Slight_Bulges, ClosedOutlineStaysOneProfile) {
    const Scoped_Hook_Recorder hooks;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("slight_bulge_" + std::to_string(::getpid()) + ".dxf"))
            .string();
    const struct {
        const char* Bulge;
        int Arcs; // -1: an arc or a straight side, the radius being at the digits' edge
    } cases[] = {{"1e-6", 1}, {"1e-7", -1}, {"1e-9", 0}, {"1e-13", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bulge);
        // The square 0..100; the side from (100, 0) up to (100, 100) carries the bulge.
        std::ofstream(path) << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n"
                            << "10\n0\n20\n0\n10\n100\n20\n0\n42\n"
                            << c.Bulge << "\n10\n100\n20\n100\n10\n0\n20\n100\n0\nENDSEC\n0\nEOF\n";
        ASSERT_TRUE(Open_DXF_File(path, "R"));
        if (c.Arcs >= 0) {
            EXPECT_EQ(DXF.Arc.nArc, c.Arcs);
        }
        EXPECT_EQ(DXF.Line.nLine + DXF.Arc.nArc, 4);
        for (int i = 1; i <= DXF.Arc.nArc; ++i) {
            const double* a = DXF.Arc.Data.At(9 * i - 8);
            for (const double angle : {a[4], a[5]}) {
                const double x = a[0] + a[3] * std::cos(angle), y = a[1] + a[3] * std::sin(angle);
                EXPECT_NEAR(x, 100, 1e-6);
                EXPECT_TRUE(std::fabs(y) < 1e-6 || std::fabs(y - 100) < 1e-6) << y;
            }
        }
        EXPECT_EQ(DXF_Import_Profiles(), 1);
        EXPECT_EQ(DXF_Import_Open_Entities(), 0);
        DXF_Free(DXF);
    }
    std::filesystem::remove(path);
}

} // namespace

TEST_F(DXF_Entities, LinesDropDuplicatesAndShortOnesIn3D) {
    Line(Line_Pairs(0, 0, 0, 10, 0, 0));
    Line(Line_Pairs(10, 0, 0, 0, 0, 0)); // reversed: same line
    EXPECT_TRUE(Logged(" ### Warning - Same Line Segment Exist !!"));
    Line(Line_Pairs(0, 0, 0, 10, 0, 0.001)); // differs in z only: a new line
    Line(Line_Pairs(1, 1, 0, 1, 1, 0.0001)); // too short
    EXPECT_TRUE(Logged(" Too Small Line Segment ="));
    Line(Line_Pairs(5, 5, 0, 5, 5, 0.0002));
    EXPECT_EQ(DXF.Line.nLine, 3);
    EXPECT_DOUBLE_EQ(DXF.Line.Data(6 * 3), 0.0002);
    EXPECT_GE(DXF.Line.Used.Count(), 3);

    DXF.Check_Same = 0; // block expansion keeps repeats
    Line(Line_Pairs(0, 0, 0, 10, 0, 0));
    EXPECT_EQ(DXF.Line.nLine, 4);
}

TEST_F(DXF_Entities, PointsAndTheLayerFilter) {
    DXF_Resize_Layer(DXF.Layer, 3);
    DXF.Layer.nLayer = 3;
    DXF.Layer.Layer_Name(2).Set("Hidden");
    DXF.Layer.Show(2) = -1;
    DXF.Layer.Layer_Name(3).Set("Shown");
    DXF.Layer.Show(3) = 1;

    Point(Pairs({{8, "Hidden"}, {10, "1"}, {20, "2"}, {30, "3"}}));
    EXPECT_EQ(DXF.Point.nPoint, 0);
    Point(Pairs({{8, " Shown "}, {10, "1"}, {20, "2"}, {30, "3"}}));
    Point(Pairs({{10, "1.00005"}, {20, "2"}, {30, "3"}})); // 5e-5 away: same point
    EXPECT_TRUE(Logged(" ### Warning - Same Point Exist !!"));
    Point(Pairs({{10, "1.0002"}, {20, "2"}, {30, "3"}}));
    Point(""); // no coordinates: the origin
    EXPECT_EQ(DXF.Point.nPoint, 3);
    EXPECT_DOUBLE_EQ(DXF.Point.Data(4), 1.0002);
    EXPECT_DOUBLE_EQ(DXF.Point.Data(9), 0.0);
}

TEST_F(DXF_Entities, ArcsAndCirclesSizeAndDuplicateRules) {
    Arc(Pairs({{10, "0"}, {20, "0"}, {40, "5"}})); // no angles: sweep 0, too small
    EXPECT_TRUE(Logged(" Too Small Arc Segment ="));
    Arc(Pairs({{10, "0"}, {20, "0"}, {40, "5"}, {50, "350"}, {51, "10"}}));
    Arc(Pairs({{10, "0"}, {20, "0"}, {40, "5"}, {50, "10"}, {51, "350"}}));
    ASSERT_EQ(DXF.Arc.nArc, 2);
    EXPECT_NEAR(DXF.Arc.Data(5), 350 * PI_R8 / 180, 1e-12);
    EXPECT_DOUBLE_EQ(DXF.Arc.Data(9), 1.0); // default extrusion
    // The same upper half circle drawn about the opposite extrusion (object x reversed): same arc.
    Arc(Pairs({{10, "0"}, {20, "0"}, {40, "5"}, {50, "0"}, {51, "180"}}));
    Arc(Pairs({{10, "0"}, {20, "0"}, {40, "5"}, {50, "0"}, {51, "180"}, {230, "-1"}}));
    EXPECT_TRUE(Logged(" ### Warning - Same Arc Segment Exist !!"));
    EXPECT_EQ(DXF.Arc.nArc, 3);

    Circle(Pairs({{10, "0"}, {20, "0"}, {40, "0.0001"}}));
    EXPECT_TRUE(Logged(" Too Small CIRCLE Segment ="));
    Circle(Pairs({{10, "0"}, {20, "0"}, {40, "10"}}));
    Circle(Pairs({{10, "0"}, {20, "0"}, {40, "20"}}));
    Circle(Pairs({{10, "0"}, {20, "0"}, {40, "10"}, {230, "-1"}}));
    EXPECT_TRUE(Logged(" ### Warning - Same CIRCLE Segment Exist !!"));
    ASSERT_EQ(DXF.Circle.nCircle, 2);
    EXPECT_DOUBLE_EQ(DXF.Circle.Data(6), 2 * PI_R8);
}

TEST_F(DXF_Entities, OppositeExtrusionCirclesCompareInWorldCoordinates) {
    // Centre (3, 0) about -z lies at world (-3, 0): not the circle at world (3, 0).
    Circle(Pairs({{10, "3"}, {20, "0"}, {40, "1"}}));
    Circle(Pairs({{10, "3"}, {20, "0"}, {40, "1"}, {230, "-1"}}));
    EXPECT_EQ(DXF.Circle.nCircle, 2);
    Circle(Pairs({{10, "-3"}, {20, "0"}, {40, "1"}, {230, "-1"}}));
    EXPECT_EQ(DXF.Circle.nCircle, 2);
}

TEST_F(DXF_Entities, WritersGiveTheFixedLinesWithUniqueHandles) {
    DXF_Resize_Circle(DXF.Circle, 1);
    DXF.Circle.nCircle = 1;
    const double c[9] = {10, 0, 0, 5, 0, 2 * PI_R8, 0, 0, 1};
    for (int k = 0; k < 9; ++k) DXF.Circle.Data(k + 1) = c[k];
    DXF_Resize_Point(DXF.Point, 2);
    DXF.Point.nPoint = 2;
    DXF.Point.Data(1) = 0.001;

    DXF_File file;
    std::int32_t row = 0;
    std::string scratch;
    DXF_Entity_Circle(file, scratch, row, "W");
    const std::string circle =
        "0\r\nCIRCLE\r\n5\r\n1\r\n8\r\n0\r\n10\r\n10.0000000000000\r\n20\r\n"
        "0.000000000000000E+000\r\n30\r\n0.000000000000000E+000\r\n40\r\n5.00000000000000\r\n"
        "50\r\n0.000000000000000E+000\r\n51\r\n360.000000000000\r\n210\r\n"
        "0.000000000000000E+000\r\n220\r\n0.000000000000000E+000\r\n230\r\n"
        "1.00000000000000\r\n";
    EXPECT_EQ(file.Out, circle);
    EXPECT_EQ(row, 24);
    std::string text;
    DXF_Entity_Point(file, text, row, "W");
    EXPECT_EQ(row, 24 + 2 * 12);
    EXPECT_NE(file.Out.find("POINT\r\n5\r\n2\r\n"), std::string::npos);
    EXPECT_NE(file.Out.find("POINT\r\n5\r\n3\r\n"), std::string::npos);
    EXPECT_NE(file.Out.find("1.000000000000000E-003"), std::string::npos);

    DXF_File none;
    std::int32_t zero = 0;
    DXF_Entity_Line(none, text, zero, "W");
    std::int32_t negative = -4;
    DXF_Entity_Circle(none, text, negative, "W");
    EXPECT_TRUE(none.Out.empty());
    EXPECT_EQ(zero, 0);
}

TEST(DXF_Format, RealsInFixedAndExponentForm) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "1.00000000000000"},
        {0.5, "0.500000000000000"},
        {360.0, "360.000000000000"},
        {-2.5, "-2.50000000000000"},
        {0.001, "1.000000000000000E-003"},
        {0.0, "0.000000000000000E+000"},
        {1e15, "1.000000000000000E+015"},
        {9.9999999999999999, "10.0000000000000"},
        {-0.0625, "-6.250000000000000E-002"},
        {std::nan(""), "nan"},
        {HUGE_VAL, "inf"},
        {-HUGE_VAL, "-inf"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DXF_Format_Real(value), text) << value;
}

TEST_F(DXF_Entities, LWPolylineOpenClosedAndBulges) {
    const std::string vertices =
        Pairs({{90, "3"}, {70, "0"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "10"}, {20, "5"}});
    LW(vertices);
    EXPECT_EQ(DXF.Line.nLine, 2);
    EXPECT_EQ(DXF.PLine.nPLine, 0);

    LW(Pairs({{70, "1"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "10"}, {20, "5"}}));
    ASSERT_EQ(DXF.PLine.nPLine, 1);
    EXPECT_EQ(DXF.PLine.First_Member(1), 1);
    EXPECT_EQ(DXF.PLine.Member_Count(1), 3);
    EXPECT_EQ(DXF.PLine.nMember, 3);
    EXPECT_EQ(DXF.PLine.Member(1), 3.0); // lines 3, 4, 5 (1 and 2 belong to the open polyline)
    EXPECT_EQ(DXF.PLine.Member(3), 5.0);
    EXPECT_EQ(DXF.PLine.Member_Kind(2), 2);

    // Bulge 1 from (0,0) to (2,0): the lower half, counter-clockwise; bulge -1 the upper, clockwise.
    LW(Pairs({{70, "0"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "2"}, {20, "0"}}));
    LW(Pairs({{70, "0"}, {10, "0"}, {20, "0"}, {42, "-1"}, {10, "2"}, {20, "0"}}));
    LW(Pairs({{70, "0"}, {10, "0"}, {20, "0"}, {42, "1e-14"}, {10, "2"}, {20, "0"}}));
    ASSERT_EQ(DXF.Arc.nArc, 2);
    const double lower[6] = {1, 0, 0, 1, PI_R8, 2 * PI_R8};
    const double upper[6] = {1, 0, 0, 1, 0, PI_R8};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(DXF.Arc.Data(k + 1), lower[k], 1e-12) << k;
        EXPECT_NEAR(DXF.Arc.Data(k + 10), upper[k], 1e-12) << k;
    }
    EXPECT_EQ(DXF.Line.nLine, 6);

    // Flags other than open and closed (here curve-fit vertices) store nothing; the linetype-generation
    // bit 128 changes no shape: an open polyline with it still gives its line.
    LW(Pairs({{70, "2"}, {10, "0"}, {20, "0"}, {10, "9"}, {20, "9"}}));
    EXPECT_EQ(DXF.Line.nLine, 6);
    LW(Pairs({{70, "128"}, {10, "0"}, {20, "0"}, {10, "9"}, {20, "9"}}));
    EXPECT_EQ(DXF.Line.nLine, 7);
}

TEST_F(DXF_Entities, ClosedLoopsGrowPastTheCountedRoom) {
    // No counting pass: every list starts empty and grows.
    for (int i = 0; i < 150; ++i) {
        const std::string x = std::to_string(i * 10);
        LW(Pairs(
            {{70, "1"}, {10, x}, {20, "0"}, {42, "0.5"}, {10, x + ".5"}, {20, "1"}, {10, x}, {20, "2"}}));
    }
    EXPECT_EQ(DXF.PLine.nPLine, 150);
    EXPECT_EQ(DXF.PLine.nMember, 450);
    EXPECT_EQ(DXF.PLine.First_Member(150), 448);
    EXPECT_EQ(DXF.PLine.Member_Kind(448), 3);
    EXPECT_GE(DXF.PLine.kMember, 450);
}

TEST_F(DXF_Entities, PolylineVerticesKeepMissingCoordinates) {
    Fragment f(Pairs({{66, "1"},
                      {70, "1"},
                      {0, "VERTEX"},
                      {10, "0"},
                      {20, "0"},
                      {0, "VERTEX"},
                      {10, "4"},
                      {0, "VERTEX"},
                      {20, "3"},
                      {0, "SEQEND"},
                      {8, "0"}}));
    DXF_Entity_Polyline(f.File, f.Text, f.Row);
    ASSERT_GE(f.Row, 0);
    EXPECT_EQ(f.Text, "SEQEND");
    ASSERT_EQ(DXF.Line.nLine, 3);
    EXPECT_DOUBLE_EQ(DXF.Line.Data(6 + 2), 0.0); // second segment starts at (4, 0)
    EXPECT_DOUBLE_EQ(DXF.Line.Data(6 + 4), 4.0); // and ends at (4, 3)
    EXPECT_DOUBLE_EQ(DXF.Line.Data(6 + 5), 3.0);
    EXPECT_EQ(DXF.PLine.Member_Count(1), 3);

    // One vertex, closed: a zero-length closing line and a loop of one.
    DXF_Free(DXF);
    Fragment g(Pairs({{70, "1"}, {0, "VERTEX"}, {10, "1"}, {20, "1"}, {0, "SEQEND"}}));
    DXF_Entity_Polyline(g.File, g.Text, g.Row);
    EXPECT_EQ(DXF.PLine.nPLine, 1);
    EXPECT_EQ(DXF.PLine.Member_Count(1), 1);

    // A polygon mesh (flag 16) is passed over before its first VERTEX.
    DXF_Free(DXF);
    Fragment h(Pairs({{70, "16"}, {0, "VERTEX"}, {10, "1"}, {0, "SEQEND"}}));
    DXF_Entity_Polyline(h.File, h.Text, h.Row);
    std::int32_t code = -1;
    ASSERT_TRUE(DXF_Read_Pair(h.File, code, h.Text, h.Row));
    EXPECT_EQ(h.Text, "VERTEX");
    EXPECT_EQ(DXF.PLine.nPLine, 0);
}

TEST_F(DXF_Entities, SplineCountChecks) {
    auto spline = [](int degree, int n_ctrl, int n_knot, int ctrl_given, int knot_given) {
        std::string s = Pairs({{8, "0"},
                               {70, "8"},
                               {71, std::to_string(degree)},
                               {72, std::to_string(n_knot)},
                               {73, std::to_string(n_ctrl)},
                               {74, "0"}});
        for (int k = 0; k < knot_given; ++k) s += Pairs({{40, std::to_string(k)}});
        for (int k = 0; k < ctrl_given; ++k)
            s += Pairs({{10, std::to_string(k)}, {20, std::to_string(k * 2)}, {30, "0"}});
        return s;
    };
    Spline(spline(3, 4, 8, 4, 8));
    ASSERT_EQ(DXF.Spline.nSpline, 1);
    EXPECT_EQ(DXF.Spline.First_Data(1), 1);
    EXPECT_EQ(DXF.Spline.nData, 20);
    EXPECT_DOUBLE_EQ(DXF.Spline.Data(5), 2.0);  // y of control point 2
    EXPECT_DOUBLE_EQ(DXF.Spline.Data(13), 0.0); // first knot
    EXPECT_DOUBLE_EQ(DXF.Spline.Data(20), 7.0);

    Spline(spline(3, 4, 7, 4, 7));
    EXPECT_TRUE(Logged("nKnt /= nDeg+1 + nCPS"));
    Spline(spline(3, 5, 9, 4, 9));
    EXPECT_TRUE(Logged("nC /= nCPS"));
    Spline(spline(3, 4, 8, 4, 6));
    EXPECT_TRUE(Logged("nS /= nKnt"));
    Spline(spline(3, 120, 124, 120, 124));
    ASSERT_EQ(DXF.Spline.nSpline, 2);
    EXPECT_EQ(DXF.Spline.First_Data(2), 21);
    EXPECT_EQ(DXF.Spline.nData, 20 + 360 + 124);
    EXPECT_GE(DXF.Spline.kData, DXF.Spline.nData);
}

TEST_F(DXF_Entities, ReadFailuresNameTheLine) {
    Fragment f(Pairs({{10, "abc"}}));
    DXF_Entity_Line(f.File, f.Text, f.Row, "R");
    EXPECT_EQ(f.Row, -4);
    EXPECT_EQ(DXF.Line.nLine, 0);

    DXF_File cut;
    DXF_File_Load(cut, "10\n1\n20\n");
    std::int32_t row = 2;
    std::string text;
    DXF_Entity_Point(cut, text, row, "R");
    EXPECT_EQ(row, -6);
}
