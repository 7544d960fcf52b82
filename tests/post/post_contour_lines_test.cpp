// Contour lines of a body: the iso values taken from the legend, lines of f = x on a unit cube's
// surface that close into one loop per level (also where a level passes through a layer of nodes),
// the cases of single faces, and faces whose node numbers or values cannot be used.
#include "post/post_contour_lines.h"

#include "iso_test_bodies.h"
#include "model/post_view/color_maps.h"
#include "model/records/iso_lines.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "post/post_legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// PST and the colour tables are global, so a test holding one of these starts from reset state and
// leaves reset state behind. The destructor also runs when an ASSERT macro returns early from the
// test body, which a reset call at the end of the test would miss.
struct Contour_Test_Reset {
    Contour_Test_Reset() {
        PST_Reset(PST);
        Color_Set_Defaults(0);
    }
    ~Contour_Test_Reset() {
        PST_Reset(PST);
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
    }
};

double Contour_Test_Distance(const double* a, const double* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Whether p lies on the segment from a to b.
bool Contour_Test_On_Segment(const double* p, const double* a, const double* b) {
    // The detour over p is zero only on the segment itself, so a point on the line but beyond an
    // end fails too. The tolerance bounds the detour, not the offset: beside the middle of a unit
    // segment an offset d lengthens the way by about 2 d squared, so roughly 7e-7 still passes.
    return Contour_Test_Distance(a, p) + Contour_Test_Distance(p, b) - Contour_Test_Distance(a, b) < 1e-12;
}

} // namespace

TEST(Pst_Contour_Levels, IsoValuesSplitTheLegendIntoEqualPartsAndLeaveItsLabels) {
    Contour_Test_Reset reset;
    // A legend from First to Last with n bands is expected to give n levels, First + i (Last -
    // First) / (n + 1). For 10 to 4 with 2 bands the step is -6 / 3 = -2, giving 8 and 6, so a
    // falling legend keeps its order.
    struct Case {
        double First, Last;
        int Bands;
        std::vector<double> Levels;
    };
    const std::vector<Case> cases = {
        {0,
         1,
         11,
         {1 / 12., 2 / 12., 3 / 12., 4 / 12., 5 / 12., 6 / 12., 7 / 12., 8 / 12., 9 / 12., 10 / 12.,
          11 / 12.}},
        {0, 12, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {10, 4, 2, {8, 6}},
        {0, 10, 1, {5}},
    };
    // The block has 8 nodes and values from 0 to 1, and it serves all the cases. The legend from 0
    // to 12 still expects levels up to 11, which shows that the levels follow the legend and not
    // the range of the body.
    Model body;
    iso_test::Block(body, 1, 1, 1, 1.0, true);
    iso_test::Field(body, [](const double* x) { return x[0]; });
    for (const Case& c : cases) {
        iso_test::Legend(c.First, c.Last, c.Bands);
        // Marker values in the legend's own level table, set after the legend is built so that
        // building it cannot replace them. The checks after the call find them unchanged, since
        // the iso values belong in PST.Level.
        Color_Map[1].Level[1] = 0.25, Color_Map[1].nLevel = 11;
        ISO_Body_Field field;
        // A count that no case expects, so a call that returns without setting n fails the size
        // check.
        std::int32_t n = -1;
        EXPECT_TRUE(ISO_Body_Levels(body, field, n));
        // This has to stop the test, because the loop below indexes c.Levels by n.
        ASSERT_EQ(n, static_cast<int>(c.Levels.size()));
        EXPECT_EQ(PST.nLevel, n);
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(PST.Level[i], c.Levels[i - 1], 1e-14) << c.Last << " " << i;
        EXPECT_EQ(Color_Map[1].Level[1], 0.25);
        EXPECT_EQ(Color_Map[1].nLevel, 11);
        EXPECT_EQ(field.nNode, 8);
    }
    // A range mode other than local, global and user keeps the table as it stands.
    PST.Contour_Mode[40] = 7;
    // The legend left by the last case, 0 to 10 with one band, would give the single level 5.
    // Finding two levels with 0.3 first therefore proves that the table was not computed again.
    PST.nLevel = 2, PST.Level[1] = 0.3, PST.Level[2] = 0.7;
    ISO_Body_Field field;
    std::int32_t n = 0;
    EXPECT_TRUE(ISO_Body_Levels(body, field, n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(PST.Level[1], 0.3);
}

TEST(Pst_Contour_Levels, NothingForNoValuesAFlatBodyNoLegendAFlatLegendOrNoBands) {
    Contour_Test_Reset reset;
    // Spoil breaks one condition of a body and legend that would otherwise give lines. It is
    // applied after both are built, as building them would set the spoiled values again. The two
    // spans of 0.9e-4 lie just under the limit of 1e-4.
    struct Case {
        const char* Name;
        std::function<void(Model&)> Spoil;
    };
    const std::vector<Case> cases = {
        {"no values", [](Model& m) { m.R1.nVal = 0; }},
        {"body span below 1e-4", [](Model& m) { m.Value_Max = m.Value_Min + 0.9e-4; }},
        {"no legend", [](Model&) { Color_Map_Current = 0; }},
        {"legend span below 1e-4", [](Model&) { Color_Map[1].Stop[2] = Color_Map[1].Stop[1] + 0.9e-4; }},
        {"no bands", [](Model&) { Color_Map[1].nBand = 0; }},
    };
    for (const Case& c : cases) {
        Model body;
        iso_test::Cube_Surface(body, 2, false);
        iso_test::Field(body, [](const double* x) { return x[0]; });
        iso_test::Legend(0, 1, 3);
        c.Spoil(body);
        ISO_Record record;
        Pst_Contour_Body(body, record);
        EXPECT_EQ(record.Point.nPoint, 0) << c.Name;
        EXPECT_EQ(record.Segment.nSegment, 0) << c.Name;
    }
}

// f = x on the surface of the unit cube, legend 0 to 1 with 11 bands: each level 1/12 .. 11/12 is one
// closed loop of length 4 on the plane x = level, made of segments over the cube's faces. With 12
// divisions every level runs along a layer of nodes, or within rounding of one (i / 12 is not always
// i times 1 / 12); f = 12 x on a legend from 0 to 12 puts the levels 1 .. 11 on the layers exactly.
TEST(Pst_Contour_Body, FOfXOnACubeSurfaceGivesOneClosedLoopOfLength4PerLevel) {
    Contour_Test_Reset reset;
    struct Case {
        int Divisions;
        bool Quads;
        double Scale; // f = Scale x, legend 0 to Scale
    };
    for (const Case c : {Case{5, false, 1}, Case{5, true, 1}, Case{12, false, 1}, Case{12, true, 1},
                         Case{7, true, 1}, Case{12, false, 12}, Case{12, true, 12}}) {
        const std::string name = std::to_string(c.Divisions) + (c.Quads ? " quads" : " triangles") +
                                 " scale " + std::to_string(int(c.Scale));
        Model body;
        const iso_test::Edge_Numbers edges = iso_test::Cube_Surface(body, c.Divisions, c.Quads);
        // Cube_Surface numbers edges by their node pair, while a contour point names an edge by
        // number, so the map is inverted here to get from the number back to the two end nodes.
        std::map<int, std::pair<int, int>> edge_nodes;
        for (const auto& [nodes, number] : edges.Number) edge_nodes[number] = nodes;
        iso_test::Field(body, [&](const double* x) { return c.Scale * x[0]; });
        iso_test::Legend(0, c.Scale, 11);
        // The scale 12 cases are meant to have levels exactly equal to node values. This checks
        // that precondition: a value such as 2.9999999999999996 would turn them into cases of mere
        // rounding. For other scales the condition ends the loop at once.
        for (int i = 1; i <= body.R1.nVal && c.Scale == 12; ++i)
            ASSERT_EQ(body.R1.Val1(i), std::round(body.R1.Val1(i)));
        ISO_Record record;
        Pst_Contour_Body(body, record);
        const ISO_Point_Group& pt = record.Point;
        const ISO_Segment_Group& sg = record.Segment;
        ASSERT_GT(sg.nSegment, 0) << name;
        EXPECT_EQ(pt.nPoint2, pt.nPoint) << name;
        EXPECT_EQ(sg.nSegment2, sg.nSegment) << name;
        const double* node = body.V3.XYZ.Data();
        // Every point on its plane and on the body edge it names (on the face's diagonal for 0).
        for (int s = 1; s <= sg.nSegment; ++s) {
            EXPECT_EQ(sg.List1(s), 1);
            const int face = sg.List2(s);
            for (int end = 0; end < 2; ++end) {
                // Ends holds two point numbers per segment, counted from 1: segment 3 has its ends
                // at entries 5 and 6. The range check that follows must stop the test, because p
                // is used as an index right after it.
                const int p = sg.Ends(2 * s - 1 + end);
                ASSERT_TRUE(p >= 1 && p <= pt.nPoint) << name;
                const double* x = pt.XYZ.At(3 * p - 2);
                // Normal holds the iso value of the point here, so scaling x back must reproduce
                // it.
                EXPECT_NEAR(c.Scale * x[0], pt.Normal(p), 1e-12) << name;
                EXPECT_EQ(pt.List1(p), 1);
                const int e = pt.List2(p);
                if (e > 0) {
                    // An edge number that the body does not have makes at() throw, which fails the
                    // test. Node numbers count from 1 and the raw coordinates from 0, so node 4
                    // starts at offset 9.
                    const auto [a, b] = edge_nodes.at(e);
                    EXPECT_TRUE(Contour_Test_On_Segment(x, node + 3 * (a - 1), node + 3 * (b - 1)))
                        << name << " " << p;
                } else {
                    ASSERT_TRUE(c.Quads) << name;
                    // Edge number 0 stands for the diagonal from corner 1 to corner 3, along which
                    // a quadrilateral is divided into two triangles. A triangle has no such inner
                    // line, hence the assertion above.
                    const int* q = body.Q4.Face.At(4 * face - 3);
                    EXPECT_TRUE(Contour_Test_On_Segment(x, node + 3 * (q[0] - 1), node + 3 * (q[2] - 1)))
                        << name;
                }
            }
        }
        // Per level: points welded by their coordinates, every one meeting two segments, all connected,
        // length 4.
        for (int i = 1; i <= 11; ++i) {
            const double level = PST.Level[i];
            EXPECT_NEAR(level, c.Scale * i / 12.0, 1e-14);
            // Points are joined only when their coordinates are exactly equal. Neighbouring faces
            // must therefore compute the same crossing to the last bit on a shared edge; otherwise
            // the loop falls apart into ends that meet one segment.
            std::map<std::vector<double>, int> weld;
            std::vector<std::pair<int, int>> links;
            double length = 0;
            auto id = [&](int p) {
                const double* x = pt.XYZ.At(3 * p - 2);
                // emplace leaves an existing entry alone and returns it, so a repeated position
                // gets its first number. The size is taken before the insertion, which numbers new
                // positions 0, 1, 2 and so on without gaps.
                return weld.emplace(std::vector<double>(x, x + 3), static_cast<int>(weld.size()))
                    .first->second;
            };
            for (int s = 1; s <= sg.nSegment; ++s) {
                const int a = sg.Ends(2 * s - 1), b = sg.Ends(2 * s);
                if (std::fabs(pt.Normal(a) - level) > 1e-14) continue;
                EXPECT_EQ(pt.Normal(b), pt.Normal(a));
                length += Contour_Test_Distance(pt.XYZ.At(3 * a - 2), pt.XYZ.At(3 * b - 2));
                links.emplace_back(id(a), id(b));
            }
            std::vector<int> degree(weld.size());
            std::vector<int> root(weld.size());
            for (size_t k = 0; k < root.size(); ++k) root[k] = static_cast<int>(k);
            // Finds the representative of a connected set and shortens the path on the way back.
            // It is a std::function because the lambda has to call itself by name.
            std::function<int(int)> find = [&](int k) { return root[k] == k ? k : root[k] = find(root[k]); };
            for (const auto& [a, b] : links) {
                EXPECT_NE(a, b) << name << " level " << i << ": a segment of no length";
                ++degree[a], ++degree[b];
                root[find(a)] = find(b);
            }
            std::set<int> loops;
            for (size_t k = 0; k < degree.size(); ++k) {
                // Two segments at every point means closed loops with no loose ends or branches,
                // but possibly several of them. The single set checked next excludes that, and the
                // length of 4, the outline of a unit square, excludes a loop that strays. Edges
                // drawn by both neighbouring faces on a node layer would raise the degree.
                EXPECT_EQ(degree[k], 2) << name << " level " << i;
                loops.insert(find(static_cast<int>(k)));
            }
            EXPECT_EQ(loops.size(), 1u) << name << " level " << i;
            EXPECT_NEAR(length, 4.0, 1e-12) << name << " level " << i;
        }
    }
}

// One triangle (0,0,0), (1,0,0), (0,1,0) or one quadrilateral (0,0,0), (1,0,0), (1,1,0), (0,1,0),
// sides numbered 1, 2, 3 (, 4) from corner 1, at the level 5 (legend 0 to 10, one band).
TEST(Pst_Contour_Body, FaceCasesAtTheLevelAndThroughCorners) {
    Contour_Test_Reset reset;
    // Expected place in the plane z = 0, and the side the point lies on, with 0 for the diagonal
    // of a quadrilateral.
    struct Point {
        double X, Y;
        int Edge;
    };
    struct Case {
        const char* Name;
        std::vector<double> Values; // 3: a triangle, 4: a quadrilateral
        std::vector<Point> Points;
        std::vector<int> Ends; // two per segment
    };
    // The expected results fit one rule: a corner exactly at the level counts as above it. Values
    // 5, 5, 0 then cross sides 2 and 3 right at corners 2 and 1, while 5, 5, 10 has no crossing.
    // With 5, 0, 0 both crossings fall on corner 1, and that segment of no length is left out
    // together with its points.
    const std::vector<Case> cases = {
        {"triangle crossed", {0, 10, 10}, {{0.5, 0, 1}, {0, 0.5, 3}}, {1, 2}},
        {"corner 2 on the level: the crossing of the opposite side found",
         {0, 5, 10},
         {{1, 0, 1}, {0, 0.5, 3}},
         {1, 2}},
        {"corners 1 and 2 on the level, 3 below: along side 1", {5, 5, 0}, {{1, 0, 2}, {0, 0, 3}}, {1, 2}},
        {"corners 1 and 2 on the level, 3 above: the face below draws it", {5, 5, 10}, {}, {}},
        {"the level touches corner 1 alone", {5, 0, 0}, {}, {}},
        {"the level at the top of a flat face", {5, 5, 5}, {}, {}},
        {"quadrilateral, corners 1 and 3 against 2 and 4",
         {10, 0, 10, 0},
         {{0.5, 0, 1}, {1, 0.5, 2}, {0.5, 1, 3}, {0, 0.5, 4}},
         {1, 2, 3, 4}},
        {"quadrilateral crossed through its diagonal",
         {0, 0, 10, 10},
         {{1, 0.5, 2}, {0.5, 0.5, 0}, {0, 0.5, 4}},
         {1, 2, 2, 3}},
        {"quadrilateral, corners 2 and 3 on the level", {0, 5, 5, 0}, {{1, 0, 1}, {1, 1, 0}}, {1, 2}},
        {"quadrilateral, one triangle crossed", {0, 10, 0, 0}, {{0.5, 0, 1}, {1, 0.5, 2}}, {1, 2}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.Values.size());
        Model body;
        iso_test::Set_Nodes(body, n == 3 ? std::vector<double>{0, 0, 0, 1, 0, 0, 0, 1, 0}
                                         : std::vector<double>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
        iso_test::Edge_Numbers edges;
        iso_test::Set_Faces(body, n, n == 3 ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2, 3, 4},
                            edges);
        body.R1.nVal = n;
        body.R1.Val1.Alloc(n);
        for (int i = 0; i < n; ++i) body.R1.Val1(i + 1) = c.Values[i];
        // The range is set by hand and not taken from the corners. The flat face 5, 5, 5 would
        // otherwise have a body span of 0 and give nothing for that reason, without its face being
        // tested.
        body.Value_Min = 0, body.Value_Max = 10;
        iso_test::Legend(0, 10, 1);
        ISO_Record record;
        Pst_Contour_Body(body, record);
        // Both counts must hold before the loops below, which index the expected lists by the
        // numbers in the record.
        ASSERT_EQ(record.Point.nPoint, static_cast<int>(c.Points.size())) << c.Name;
        ASSERT_EQ(record.Segment.nSegment * 2, static_cast<int>(c.Ends.size())) << c.Name;
        for (int p = 1; p <= record.Point.nPoint; ++p) {
            EXPECT_NEAR(record.Point.XYZ(3 * p - 2), c.Points[p - 1].X, 1e-15) << c.Name << " " << p;
            EXPECT_NEAR(record.Point.XYZ(3 * p - 1), c.Points[p - 1].Y, 1e-15) << c.Name << " " << p;
            EXPECT_EQ(record.Point.List2(p), c.Points[p - 1].Edge) << c.Name << " " << p;
            EXPECT_EQ(record.Point.Normal(p), 5.0);
        }
        for (int k = 0; k < static_cast<int>(c.Ends.size()); ++k)
            EXPECT_EQ(record.Segment.Ends(k + 1), c.Ends[k]) << c.Name;
        for (int s = 1; s <= record.Segment.nSegment; ++s) EXPECT_EQ(record.Segment.List2(s), 1) << c.Name;
    }
}

// A plain cube gives the reference count of segments. Each case then damages one crossed triangle
// or one list, and the rest of the body must give the same lines as before.
TEST(Pst_Contour_Body, UnusableFacesAreSkippedAndASecondCallAppends) {
    Contour_Test_Reset reset;
    auto build = [](Model& m) {
        iso_test::Cube_Surface(m, 5, false);
        // With 5 divisions the node values lie between a multiple of 0.2 and 0.01 above it, so
        // none equals a level 0.25, 0.5 or 0.75 and the counts do not hang on ties at corners.
        iso_test::Field(m, [](const double* x) { return x[0] + 0.01 * x[1]; });
        iso_test::Legend(0, 1, 3);
    };
    // A node added behind the others at the place of `like`, with or without a value.
    auto extra_node = [](Model& m, int like, bool value, double v) {
        // The new node has the same place as the one it replaces, so the shape of the face is
        // unchanged and only the value, or its absence, can make it unusable. Without a value nVal
        // stays behind nXYZ.
        const int n = ++m.V3.nXYZ;
        m.V3.XYZ.Resize(3 * n);
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * n - 2 + k) = m.V3.XYZ(3 * like - 2 + k);
        if (value) {
            m.R1.nVal = n;
            m.R1.Val1.Resize(n);
            m.R1.Val1(n) = v;
        }
        return n;
    };
    Model plain;
    build(plain);
    ISO_Record all;
    Pst_Contour_Body(plain, all);
    ASSERT_GT(all.Segment.nSegment, 0);
    const int j = all.Segment.List2(1); // a crossed triangle
    int of_j = 0;
    // A triangle may carry several levels, so all its segments are counted; this is what the
    // record must lack when the triangle is skipped.
    for (int s = 1; s <= all.Segment.nSegment; ++s) of_j += all.Segment.List2(s) == j;
    struct Case {
        const char* Name;
        std::function<void(Model&)> Spoil;
        bool Skipped;
    };
    const std::vector<Case> cases = {
        {"face inactive", [&](Model& m) { m.T3.Type(j) = 0; }, true},
        {"face disabled", [&](Model& m) { m.T3.Type(j) = -1; }, true},
        {"node 0", [&](Model& m) { m.T3.Face(3 * j - 2) = 0; }, true},
        {"node beyond the nodes, with a value",
         [&](Model& m) {
             // The value list grows along with the number, so a check against the values alone
             // would let this node through. Only the comparison with nXYZ can reject it.
             m.R1.nVal = m.V3.nXYZ + 1;
             m.R1.Val1.Resize(m.R1.nVal);
             m.T3.Face(3 * j - 2) = m.V3.nXYZ + 1;
         },
         true},
        {"node without a value",
         [&](Model& m) { m.T3.Face(3 * j - 2) = extra_node(m, m.T3.Face(3 * j - 2), false, 0); }, true},
        {"value not a number",
         [&](Model& m) { m.T3.Face(3 * j - 2) = extra_node(m, m.T3.Face(3 * j - 2), true, std::nan("")); },
         true},
        {"face count beyond the lists", [&](Model& m) { m.T3.nFace += 1000; }, false},
        {"faces beyond the edge list: lines without edge numbers",
         [&](Model& m) { m.T3.Edge.Resize(3 * (j - 1)); }, false},
    };
    for (const Case& c : cases) {
        Model body;
        build(body);
        c.Spoil(body);
        ISO_Record record;
        Pst_Contour_Body(body, record);
        // Cases that are not skipped must keep the full count: an oversized nFace adds nothing,
        // and missing edge numbers remove no line.
        EXPECT_EQ(record.Segment.nSegment, all.Segment.nSegment - (c.Skipped ? of_j : 0)) << c.Name;
        for (int k = 1; k <= 2 * record.Segment.nSegment; ++k) {
            const int p = record.Segment.Ends(k);
            ASSERT_TRUE(p >= 1 && p <= record.Point.nPoint) << c.Name;
            EXPECT_TRUE(std::isfinite(record.Point.XYZ(3 * p - 2))) << c.Name;
        }
        for (int s = 1; s <= record.Segment.nSegment && c.Skipped; ++s)
            EXPECT_NE(record.Segment.List2(s), j) << c.Name;
        // Edge numbers name body edges; 0 only where the face has none listed.
        for (int s = 1; s <= record.Segment.nSegment; ++s)
            for (int k = 0; k < 2; ++k) {
                const int e = record.Point.List2(record.Segment.Ends(2 * s - 1 + k));
                const int face = record.Segment.List2(s);
                // Edge was cut to 3 (j - 1) entries in the last case, so faces from j on have
                // none. For j = 4 that leaves 9 entries: face 3 needs 9 and keeps its numbers,
                // face 4 needs 12 and gets 0.
                EXPECT_EQ(e == 0, 3 * face > body.T3.Edge.Count()) << c.Name;
                EXPECT_TRUE(e >= 0 && e <= body.E2.nEdge) << c.Name;
            }
    }

    Model body;
    iso_test::Cube_Surface(body, 5, false);
    iso_test::Field(body, [](const double* x) { return x[0]; });
    iso_test::Legend(0, 1, 3);
    ISO_Record record;
    Pst_Contour_Body(body, record);
    const int points = record.Point.nPoint, segments = record.Segment.nSegment;
    Pst_Contour_Body(body, record);
    EXPECT_EQ(record.Point.nPoint, 2 * points);
    EXPECT_EQ(record.Segment.nSegment, 2 * segments);
    // The second call adds its own points behind the first ones instead of sharing them, so its
    // segment ends must be shifted by the earlier point count.
    EXPECT_EQ(record.Segment.Ends(2 * segments + 1), record.Segment.Ends(1) + points);
    EXPECT_EQ(record.Point.nPoint2, 2 * points);
}

// One node of f = x on a cube's surface at +inf or NaN, as a file can hold: once the legend of the
// step is gathered it runs over the finite values alone, so the contour lines of the other faces are
// drawn at finite places, and none passes through the faces of that node.
TEST(Pst_Contour_Body, LinesBesideANodeWhoseValueIsNotFinite) {
    for (const double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        // Declared inside the loop so that each bad value starts from a reset PST and no legend or
        // body carries over from the one before.
        Contour_Test_Reset reset;
        SCOPED_TRACE(bad);
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        // Pst_Variable_Class takes no arguments and gathers the legend from PST, so the body has
        // to live there and not in a local variable.
        Model& body = PST.WPCS(1);
        iso_test::Cube_Surface(body, 5, false);
        const int odd = 7;
        iso_test::Field(body, [](const double* x) { return x[0]; });
        body.R1.Val1(odd) = bad;
        // The range a reader that takes every value in gives.
        body.Value_Max = std::max(bad, body.Value_Max);
        // The order of arguments matters for NaN: std::min and std::max return the first argument
        // when the comparison is false, so bad in first place gets into the range. Swapped, NaN
        // would be dropped and the case would lose its point.
        body.Value_Min = std::min(bad, body.Value_Min);
        iso_test::Legend(0, 1, 3);
        Pst_Variable_Class();
        // Other nodes still lie at x = 0 and x = 1, so leaving out the odd one keeps the finite
        // range at 0 to 1.
        EXPECT_EQ(Color_Map[1].Stop[1], 0);
        EXPECT_EQ(Color_Map[1].Stop[2], 1);
        ISO_Record record;
        Pst_Contour_Body(body, record);
        // Without any segments the loops below would pass without checking anything.
        ASSERT_GT(record.Segment.nSegment, 0);
        for (int p = 1; p <= record.Point.nPoint; ++p) {
            for (int k = 1; k <= 3; ++k) EXPECT_TRUE(std::isfinite(record.Point.XYZ(3 * (p - 1) + k))) << p;
            EXPECT_TRUE(std::isfinite(record.Point.Normal(p))) << p;
        }
        for (int s = 1; s <= record.Segment.nSegment; ++s) {
            const int face = record.Segment.List2(s);
            for (int k = 1; k <= 3; ++k) EXPECT_NE(body.T3.Face(3 * (face - 1) + k), odd) << s;
        }
    }
}
