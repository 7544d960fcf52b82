/*
 * Checks how a display record is filled and put in order: HDN_Model_Sort_and_Range on records
 * built by hand, HDN_Add_Model_View on small bodies, and HDN_Collect_PST_Stage, which takes the
 * bodies a stage lists and ends with the sort. The tests work on the one global record HDN, and
 * the later ones also on the global window and post tables, so the fixtures reset that state
 * before and after each test. Vertices, edges and faces are numbered from 1 and their corners lie
 * in flat arrays: face i has its corners at 3i-2, 3i-1 and 3i.
 */
#include "export/hdn_model_view.h"

#include "hdn_fixture.h"
#include "model_cut_fixture.h"

#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using hdn_test::Edge_Spec;
using hdn_test::Face_Spec;

// Corners are numbers into the case's Vertices, counted from 1. A negative Flag marks a face the
// box must leave out, though it is still sorted and given its range.
struct Sort_Face {
    int A, B, C, Flag;
};
struct Sort_Edge {
    int A, B, Flag;
};
// One record to sort and the box expected afterwards, in the order smallest x, largest x, smallest
// y, largest y, smallest z, largest z. The points (1, 2, 3), (4, 0, 5) and (2, 6, -1) give {1, 4,
// 0, 6, -1, 5}.
struct Sort_Case {
    const char* Name;
    std::vector<std::array<double, 3>> Vertices;
    std::vector<Sort_Edge> Edges;
    std::vector<Sort_Face> Faces;
    std::array<double, 6> Box;
};

class HDN_Sort_Range : public ::testing::Test {
protected:
    void SetUp() override { HDN_Clear(HDN); }
    void TearDown() override { HDN_Clear(HDN); }
};

// The sort key of a face, worked out here apart from the code under test: the smallest x of its
// three corners.
double Sort_Smallest_X(int a, int b, int c) {
    return std::min({cut_test::Vertex(a)[0], cut_test::Vertex(b)[0], cut_test::Vertex(c)[0]});
}

TEST_F(HDN_Sort_Range, FacesSortedRangedAndBoxed) {
    // Box values are compared exactly, so the coordinates are chosen to pass through unrounded. In
    // "equal keys" the flagged face sits on (-1, 9, 9): its key -1 puts it first, yet the box
    // stays at x 0 .. 2 and y 0 .. 7. A vertex counts towards the box only through an edge or face
    // that is not flagged.
    const Sort_Case cases[] = {
        {"one face", {{1, 2, 3}, {4, 0, 5}, {2, 6, -1}}, {}, {{1, 2, 3, 0}}, {1, 4, 0, 6, -1, 5}},
        {"equal keys",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 5, 3}, {2, 5, 3}, {0, 7, 3}, {-1, 9, 9}},
         {},
         {{4, 5, 6, 0}, {1, 2, 3, 0}, {7, 7, 7, -1}},
         {0, 2, 0, 7, 0, 3}},
        {"every edge and face flagged negative: the unit box",
         {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}, {9, 9, 9}},
         {{1, 4, -1}},
         {{1, 2, 3, -1}},
         {0, 1, 0, 1, 0, 1}},
        {"flat model", {{0, 0, 2}, {3, 0, 2}, {0, 4, 2}}, {}, {{1, 2, 3, 0}}, {0, 3, 0, 4, 2, 2}},
        {"keys apart in their last bits only",
         {{1 + 3 * DBL_EPSILON, 0, 0},
          {1 + 2 * DBL_EPSILON, 0, 0},
          {1 + DBL_EPSILON, 0, 0},
          {-1 + DBL_EPSILON, 0, 0},
          {-1, 0, 0},
          {2, 0, 0}},
         {},
         {{1, 6, 6, 0}, {2, 6, 6, 0}, {3, 6, 6, 0}, {5, 6, 6, 0}, {4, 6, 6, 0}},
         {-1, 2, 0, 0, 0, 0}},
        {"edges only, the skipped one left out",
         {{0, 0, 0}, {2, 1, 1}, {50, 50, 50}},
         {{1, 2, 0}, {2, 3, -1}},
         {},
         {0, 2, 0, 1, 0, 1}},
        {"a skipped face far away keeps its range, not the box",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-9, 0, 0}, {-8, 0, 0}, {-9, 1, 4}},
         {},
         {{1, 2, 3, 0}, {4, 5, 6, -1}},
         {0, 1, 0, 1, 0, 0}},
    };
    for (const Sort_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HDN_Clear(HDN);
        for (const auto& v : c.Vertices) cut_test::Add_Vertex(v[0], v[1], v[2]);
        // The edge just added has the number nEdge, so its flag can be set only after the add; the
        // faces below follow the same pattern.
        for (const Sort_Edge& e : c.Edges) {
            cut_test::Add_Edge(e.A, e.B);
            HDN.E2.Edge_Flag(HDN.E2.nEdge) = static_cast<std::int8_t>(e.Flag);
        }
        // Corners and flag are kept together as one row, so a flag that lands on another face
        // shows up as a changed row, not only as a changed order.
        std::vector<std::array<int, 4>> before;
        for (const Sort_Face& f : c.Faces) {
            cut_test::Add_Face(f.A, f.B, f.C);
            HDN.T3.Face_Flag(HDN.T3.nFace) = static_cast<std::int8_t>(f.Flag);
            before.push_back({f.A, f.B, f.C, f.Flag});
        }
        HDN_Model_Sort_and_Range();

        std::vector<std::array<int, 4>> after;
        for (int i = 1; i <= HDN.T3.nFace; ++i) {
            const int a = HDN.T3.Face(3 * i - 2), b = HDN.T3.Face(3 * i - 1), cc = HDN.T3.Face(3 * i);
            after.push_back({a, b, cc, HDN.T3.Face_Flag(i)});
            // Elements 3i-5 to 3i-3 are the corners of the face before; for i = 2 these are
            // elements 1, 2 and 3. Equal keys pass here in either order; their order is checked by
            // the test with many shuffled faces.
            if (i > 1) {
                const int pa = HDN.T3.Face(3 * i - 5), pb = HDN.T3.Face(3 * i - 4),
                          pc = HDN.T3.Face(3 * i - 3);
                EXPECT_LE(Sort_Smallest_X(pa, pb, pc), Sort_Smallest_X(a, b, cc)) << "face " << i;
            }
            const double* p[3] = {cut_test::Vertex(a), cut_test::Vertex(b), cut_test::Vertex(cc)};
            // Five values per face: smallest and largest x, smallest and largest y, and the
            // largest z alone. Face i starts at element 5i-4, so face 2 fills 6 to 10. Flagged
            // faces are checked too, as they need a range like the others.
            const double range[5] = {
                std::min({p[0][0], p[1][0], p[2][0]}), std::max({p[0][0], p[1][0], p[2][0]}),
                std::min({p[0][1], p[1][1], p[2][1]}), std::max({p[0][1], p[1][1], p[2][1]}),
                std::max({p[0][2], p[1][2], p[2][2]})};
            for (int k = 0; k < 5; ++k) EXPECT_EQ(HDN.T3.Face_Range(5 * i - 4 + k), range[k]) << "face " << i;
        }
        // The same faces with their own flags, only reordered.
        std::sort(before.begin(), before.end());
        // Sorting both lists takes the face order out of the comparison. The corners inside a row
        // are not sorted, so a face whose corners were swapped would still fail.
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(HDN.Range[k], c.Box[static_cast<std::size_t>(k)]) << k;
        // The sort must leave its three work arrays empty when it returns.
        EXPECT_EQ(HDN.Work.List1.Count() + HDN.Work.List2.Count() + HDN.Work.Key.Count(), 0);
    }
}

// The faces have the keys 5, 1 and 3, so the order must become second, third, first. Faces found
// out of order also leave exactly one log line, which begins with the function's name.
TEST_F(HDN_Sort_Range, OutOfOrderFacesEndAscending) {
    const std::vector<std::array<double, 3>> v = {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {1, 0, 1}, {2, 0, 1},
                                                  {1, 1, 1}, {3, 0, 2}, {4, 0, 2}, {3, 1, 2}};
    for (const auto& p : v) cut_test::Add_Vertex(p[0], p[1], p[2]);
    cut_test::Add_Face(1, 2, 3);
    cut_test::Add_Face(4, 5, 6);
    cut_test::Add_Face(7, 8, 9);
    HDN.T3.Face_Flag(1) = -1; // the flag travels with its face
    std::vector<std::string> log;
    // The capture writes to a local vector, so it is ended with a null pointer before the vector
    // is read and goes out of scope.
    Log_Capture(&log);
    HDN_Model_Sort_and_Range();
    Log_Capture(nullptr);
    EXPECT_EQ(hdn_test::Faces_Of_HDN(), (std::vector<std::array<int, 3>>{{4, 5, 6}, {7, 8, 9}, {1, 2, 3}}));
    EXPECT_EQ(HDN.T3.Face_Flag(3), -1);
    EXPECT_EQ(HDN.T3.Face_Flag(1), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("HDN_Model_Sort_and_Range", 0), 0u) << log[0];
}

// Many faces in a shuffled order, each face (key vertex, own vertex, far vertex) with the key its key
// vertex's x: keys of every sign and size, pairs and triples of faces on one key vertex (equal keys),
// keys that differ only in their last bits, -0 beside 0. The faces must end in ascending key order
// with -0 before 0 and equal keys (a few faces each) in the order the faces had, at sizes on both sides of
// the ways the sort takes (a few hundred faces, tens of thousands).
TEST_F(HDN_Sort_Range, ManyShuffledFacesEndInKeyOrderWithEqualKeysInTheirOrder) {
    for (const int n : {200, 300, 5000, 70000}) {
        HDN_Clear(HDN);
        // The seed depends on the size alone, so each size gets the same faces in every run and a
        // failure can be repeated. The unsigned arithmetic in next wraps modulo 2^32, which the
        // generator relies on.
        std::uint32_t seed = 12345u + static_cast<std::uint32_t>(n);
        const auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
        std::vector<double> key_x;
        std::vector<int> key_of(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const std::uint32_t r = next();
            if (!key_x.empty() && r % 4 == 0) { // shares one of the last key vertices
                // Picks one of the last three keys, or fewer while fewer exist, so the index
                // cannot fall before the first. With 5 keys and back = 2 the face shares the key
                // at index 2.
                const std::size_t back = next() % std::min<std::size_t>(key_x.size(), 3);
                key_of[static_cast<std::size_t>(i)] = static_cast<int>(key_x.size() - 1 - back);
                continue;
            }
            // A whole number from 1 to 100000 scaled by 2^-30 up to 2^9, so no key goes beyond
            // 51,200,000 in size. That stays far below the 1e12 where the other vertices begin.
            double x = std::ldexp(static_cast<double>(next() % 100000) + 1, static_cast<int>(r % 40) - 30);
            if (r % 3 == 0) x = -x;
            // One representable step above the previous key: a sort that compared keys in lower
            // precision would take the two as equal and leave them in the wrong order.
            if (r % 11 == 0 && !key_x.empty()) x = std::nextafter(key_x.back(), HUGE_VAL); // last bits
            if (i == n / 3 || i == n / 2) x = i == n / 3 ? -0.0 : 0.0;
            key_of[static_cast<std::size_t>(i)] = static_cast<int>(key_x.size());
            key_x.push_back(x);
        }
        // Vertices: the keys, then one own vertex per face (right of every key), then the far one.
        const int own = static_cast<int>(key_x.size());
        // Room for the key vertices, one own vertex per face and the single far one.
        HDN_Reserve_Vertices(HDN, own + n + 1);
        HDN_Reserve_Faces(HDN, n);
        for (const double x : key_x) {
            const double p[3] = {x, 0, 0};
            HDN_Append_Vertex(HDN, p);
        }
        // Own vertices start at x = 1e12, right of every key, so the smallest x of a face is
        // always that of its key vertex.
        for (int i = 0; i < n; ++i) {
            const double p[3] = {1e12 + i, 1, 0};
            HDN_Append_Vertex(HDN, p);
        }
        const double far_point[3] = {2e12, 2, 1};
        const int far = HDN_Append_Vertex(HDN, far_point);
        // The second corner, own + i + 1, belongs to face i alone and serves as its name after the
        // sort; key vertices may be shared and the far vertex is the same for all.
        for (int i = 0; i < n; ++i)
            HDN_Append_Face(HDN, key_of[static_cast<std::size_t>(i)] + 1, own + i + 1, far);
        // The expected order: by key, -0 before 0, equal keys in face order.
        std::vector<int> expected(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) expected[static_cast<std::size_t>(i)] = i;
        const auto key = [&](int i) {
            return key_x[static_cast<std::size_t>(key_of[static_cast<std::size_t>(i)])];
        };
        // A stable sort keeps equal keys in face order. Since -0 and 0 compare equal, the sign bit
        // decides between them.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const double ka = key(a), kb = key(b);
            return ka < kb || (ka == kb && std::signbit(ka) && !std::signbit(kb));
        });
        HDN_Model_Sort_and_Range();
        // Stops the test on a wrong count, because the loop below reads n faces by number.
        ASSERT_EQ(HDN.T3.nFace, n);
        int wrong = 0;
        for (int i = 0; i < n; ++i) {
            // Reads the face's identity back from its second corner. With own = 150, corner 151 at
            // element 2 means that place 0 holds face 0.
            const int face = HDN.T3.Face(3 * i + 2) - own - 1;
            // The counter moves for every misplaced face, but only the first five are described,
            // which keeps a failure among 70000 faces readable.
            if (face != expected[static_cast<std::size_t>(i)] && wrong++ < 5)
                ADD_FAILURE() << n << " faces: place " << i << " holds face " << face << ", not "
                              << expected[static_cast<std::size_t>(i)] << " keys " << key(face) << " "
                              << key(expected[static_cast<std::size_t>(i)]);
            EXPECT_EQ(HDN.T3.Face_Range(5 * i + 1), key(expected[static_cast<std::size_t>(i)])) << i;
        }
        EXPECT_EQ(wrong, 0) << n << " faces";
    }
}

// A square of two up-facing triangles (1, 2, 3) and (1, 3, 4), an inactive face, a back face, and edges
// of every kind the display modes tell apart.
Model View_Test_Body() {
    // An edge row gives its two nodes, the faces on either side (0 for none), its type and its
    // facing. The two up faces turn the same way, so e2 is no silhouette and appears only where
    // smooth edges are drawn.
    return hdn_test::Make_Body({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}},
                               {{{1, 2, 3}, {0, 0, 1}},
                                {{1, 3, 4}, {0, 0, 1}},
                                {{1, 2, 5}, {0, 0, 1}, -1},
                                {{2, 4, 3}, {0, 0, -1}, 1, -1}},
                               {{1, 2, 1, 0, 2},     // e1 feature edge
                                {1, 3, 1, 2, 1},     // e2 smooth edge between the two up faces
                                {3, 4, 2, 0, 9999},  // e3 never drawn
                                {4, 1, 2, 0, 1},     // e4 smooth edge with one face
                                {2, 3, 1, 4, 2, -1}, // e5 feature edge facing away
                                {1, 5, 0, 0, 0}});   // e6 deleted
}

// Gives each test an empty record and a post-processing window. MDI_Init at the end keeps a view
// matrix set by one test from reaching the next.
class HDN_Model_View : public ::testing::Test {
protected:
    void SetUp() override {
        HDN_Clear(HDN);
        hdn_test::Set_Up_Window(MDI_KIND_POSTPROCESSING);
    }
    void TearDown() override {
        HDN_Clear(HDN);
        MDI_Init(MDI);
    }
};

TEST_F(HDN_Model_View, DisplayModesChooseFacesAndEdges) {
    using Pairs = std::vector<std::array<int, 2>>;
    using Triples = std::vector<std::array<int, 3>>;
    const Triples up = {{1, 2, 3}, {1, 3, 4}};
    const Triples up_and_back = {{1, 2, 3}, {1, 3, 4}, {2, 4, 3}};
    struct Case {
        int Mode, Option, Cull;
        Triples Faces;
        Pairs Edges;
    };
    // Modes 1, 2 and 4 take feature edges, 3 and 5 smooth ones as well; faces come with modes 2
    // and 3, and with mode 1 under option -1. Modes 0 and 6 take neither, yet the five vertices
    // are added in every case. Turning the cull switch off adds the back face (2, 4, 3) and the
    // edge (2, 3); the inactive face and the edges of type 9999 and 0 stay out throughout.
    const Case cases[] = {
        {1, 1, 1, {}, {{1, 2}}},
        {1, -1, 1, up, {{1, 2}}},
        {2, 1, 1, up, {{1, 2}}},
        {3, 1, 1, up, {{1, 2}, {1, 3}, {4, 1}}},
        {4, 1, 1, {}, {{1, 2}}},
        {5, 1, 1, {}, {{1, 2}, {1, 3}, {4, 1}}},
        {0, -1, 1, {}, {}},
        {6, -1, 1, {}, {}},
        {3, 1, 0, up_and_back, {{1, 2}, {1, 3}, {4, 1}, {2, 3}}},
        {4, 1, 0, {}, {{1, 2}, {2, 3}}},
    };
    const Model body = View_Test_Body();
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.Mode) + " option " + std::to_string(c.Option) + " cull " +
                     std::to_string(c.Cull));
        HDN_Clear(HDN);
        HDN.Switch = static_cast<std::uint8_t>(c.Cull);
        HDN_Add_Model_View(hdn_test::WINDOW, c.Mode, c.Option, body, HDN);
        EXPECT_EQ(HDN.V3.nXYZ, 5);
        EXPECT_EQ(hdn_test::Faces_Of_HDN(), c.Faces);
        EXPECT_EQ(hdn_test::Edges_Of_HDN(), c.Edges);
        for (int i = 1; i <= HDN.E2.nEdge; ++i) {
            EXPECT_EQ(HDN.E2.Edge_Flag(i), 0);
            EXPECT_EQ(HDN.E2.Edge_RGB(3 * i - 2), 10);
            EXPECT_EQ(HDN.E2.Edge_RGB(3 * i), 30);
        }
    }
}

TEST_F(HDN_Model_View, SilhouettesByTheNormalsInView) {
    struct Case {
        const char* Name;
        double Za, Zb;
        int Face_B, Type_B, Show, Mode;
        bool Silhouette;
    };
    // Za and Zb are the z components of the two face normals in the view, and their product
    // decides. 1 times -1 is negative and 0.5 times 0 is zero, so both show; 6e-7 squared is
    // 3.6e-13 and still shows, while 1e-6 squared is 1e-12 and does not.
    const Case cases[] = {
        {"front and back", 1, -1, 2, 1, 1, 1, true},
        {"one face edge-on", 0.5, 0, 2, 1, 1, 2, true},
        {"product just at the tolerance", 6e-7, 6e-7, 2, 1, 1, 1, true},
        {"product above the tolerance", 1e-6, 1e-6, 2, 1, 1, 1, false},
        {"both front", 1, 1, 2, 1, 1, 1, false},
        {"one face only", 1, -1, 0, 1, 1, 1, false},
        {"second face inactive", 1, -1, 2, -1, 1, 1, false},
        {"edge facing away", 1, -1, 2, 1, -1, 1, false},
        {"mode 3 takes no silhouette", 1, -1, 2, 1, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool quads : {false, true}) {
            HDN_Clear(HDN);
            HDN.Switch = 0; // the silhouette test asks for the facing edge whatever the cull switch
            // The y component fills each normal up to unit length, so only its z differs from case
            // to case.
            std::vector<Face_Spec> faces = {
                {{1, 2, 3}, {0, std::sqrt(1 - c.Za * c.Za), c.Za}},
                {{2, 1, 4}, {0, std::sqrt(1 - c.Zb * c.Zb), c.Zb}, c.Type_B},
            };
            // Repeating the last node moves both faces into the quadrilateral group with the same
            // normals. The body then has no triangles, and the test must read the normals from the
            // quadrilaterals.
            if (quads) faces[0].Corners.push_back(3), faces[1].Corners.push_back(4);
            const Model body = hdn_test::Make_Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}, faces,
                                                   {{1, 2, 1, c.Face_B, 1, c.Show}});
            HDN_Add_Model_View(hdn_test::WINDOW, c.Mode, 1, body, HDN);
            // Mode 3 takes the smooth edge as an ordinary one (the cull switch is off).
            const int expected = (c.Silhouette ? 1 : 0) + (c.Mode == 3 ? 1 : 0);
            EXPECT_EQ(HDN.E2.nEdge, expected) << (quads ? "quadrilaterals" : "triangles");
        }
    }
}

TEST_F(HDN_Model_View, QuadSplitViewAndOffsetsAcrossTwoBodies) {
    // The view turns x into y and y into -x, then moves by (10, 20, 30).
    double* m = MDI.MDI_Table(hdn_test::WINDOW).View_Matrix;
    // Stored row by row with the move as the fourth entry of each row: x becomes -y + 10, y
    // becomes x + 20 and z becomes z + 30.
    const double turn[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    std::copy(turn, turn + 16, m);
    Model first = hdn_test::Make_Body({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{{1, 2, 3}, {0, 0, 1}}}, {{1, 2}});
    Model second = hdn_test::Make_Body({{0, 0, 5}, {2, 0, 5}, {2, 3, 5}, {0, 3, 5}},
                                       {{{1, 2, 3, 4}, {0, 0, 1}}}, {{3, 4}, {4, 1}});
    // The body's own box, in model coordinates. It reaches HDN.Range unturned: x stays 0 .. 2
    // although the added vertices lie at x 7 .. 10.
    const double range[6] = {0, 2, 0, 3, 5, 5};
    std::copy(range, range + 6, second.Range);
    second.Volume = 7;
    second.Measure_2 = 8;
    HDN_Add_Model_View(hdn_test::WINDOW, 2, 0, first, HDN);
    HDN_Add_Model_View(hdn_test::WINDOW, 2, 0, second, HDN);
    EXPECT_EQ(HDN.V3.nXYZ, 7);
    // The first body leaves three vertices, so the second body's numbers move up by 3. Its
    // quadrilateral 1, 2, 3, 4 becomes 4, 5, 6, 7 and is split into (4, 5, 6) and (4, 6, 7); its
    // edge (4, 1) becomes (7, 4).
    EXPECT_EQ(hdn_test::Faces_Of_HDN(), (std::vector<std::array<int, 3>>{{1, 2, 3}, {4, 5, 6}, {4, 6, 7}}));
    EXPECT_EQ(hdn_test::Edges_Of_HDN(), (std::vector<std::array<int, 2>>{{1, 2}, {6, 7}, {7, 4}}));
    // Vertex 6 is (2, 3, 5) of the second body: (-3 + 10, 2 + 20, 5 + 30) in view coordinates.
    EXPECT_DOUBLE_EQ(cut_test::Vertex(6)[0], 7);
    EXPECT_DOUBLE_EQ(cut_test::Vertex(6)[1], 22);
    EXPECT_DOUBLE_EQ(cut_test::Vertex(6)[2], 35);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(HDN.Range[k], range[k]); // the last body's box until sorted
    EXPECT_EQ(HDN.Aux[0], 7);
    EXPECT_EQ(HDN.Aux[1], 8);
}

// The body holds nodes 1 to 3, so 9 lies beyond the end and 0 before the start. Only the face and
// the edge that name them are dropped; those after them are still taken.
TEST_F(HDN_Model_View, BrokenVertexNumbersAreNotTaken) {
    const Model body =
        hdn_test::Make_Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                            {{{1, 2, 9}, {0, 0, 1}}, {{1, 2, 3}, {0, 0, 1}}}, {{0, 2}, {1, 3}});
    HDN_Add_Model_View(hdn_test::WINDOW, 2, 0, body, HDN);
    EXPECT_EQ(hdn_test::Faces_Of_HDN(), (std::vector<std::array<int, 3>>{{1, 2, 3}}));
    EXPECT_EQ(hdn_test::Edges_Of_HDN(), (std::vector<std::array<int, 2>>{{1, 3}}));
}

// A post window whose stage lists three entries but which holds a single body. Entries 1 and 3
// both name that body, the third with a negative mode that hides it. Were the hidden entry drawn
// by mode 2, faces would appear and the first test would fail.
class HDN_Stage_Collect : public ::testing::Test {
protected:
    void SetUp() override {
        cut_test::Reset_All();
        post_view::Set_Up_Post_Window();
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        PST.WPCS(1) = View_Test_Body();
        PST_Stage& stage = PST.PROC(1);
        PST_Resize_Model_List(stage.Models, 3);
        stage.nMODL = 3;
        stage.Models(1).Kind = 30, stage.Models(1).Index = 1, stage.Models(1).Display_Word = Model_Word(4, 1);
        stage.Models(2).Kind = 34, stage.Models(2).Index = 1, stage.Models(2).Display_Word = Model_Word(2, 1);
        stage.Models(3).Kind = 30, stage.Models(3).Index = 1,
        stage.Models(3).Display_Word = Model_Word(-2, 1);
    }
    void TearDown() override { cut_test::Reset_All(); }
};

// The collector's last three log lines are checked from the end, so other lines may come before
// them. The size is asserted first because the unsigned log.size() - 3 would wrap on a shorter
// log.
TEST_F(HDN_Stage_Collect, ShownBodiesAppendedSortedAndLogged) {
    std::vector<std::string> log;
    Log_Capture(&log);
    HDN_Collect_PST_Stage(post_view::WINDOW);
    Log_Capture(nullptr);
    // The workpiece by mode 4 (edges only); the upper die has no body; the hidden entry is passed over.
    EXPECT_EQ(HDN.T3.nFace, 0);
    EXPECT_EQ(hdn_test::Edges_Of_HDN(), (std::vector<std::array<int, 2>>{{1, 2}}));
    EXPECT_EQ(HDN.Range[1], 1.0); // the box of the edge, set by the sort
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3].rfind("HDN.V3.nXYZ ", 0), 0u);
    EXPECT_EQ(log.back().rfind("HDN.T3.nFace", 0), 0u);
}

// The entry's own mode 4 takes no faces, so any face found here comes from the replaced mode. The
// two are the up-facing triangles; the back face and the inactive one stay out.
TEST_F(HDN_Stage_Collect, TwoDimensionalFlowLinesShowTheWorkpieceFaces) {
    PST.Kind = 2;
    PST.Variable = -10;
    HDN_Collect_PST_Stage(post_view::WINDOW);
    EXPECT_EQ(HDN.T3.nFace, 2); // mode 1 with option -1 in place of the entry's mode 4
}

TEST_F(HDN_Stage_Collect, StageOutsideTheListCollectsAndLogsNothing) {
    // The numbers just below and just above the valid stage 1, and its negative, which must not be
    // read as stage 1.
    for (const int stage : {0, 2, -1}) {
        HDN_Clear(HDN);
        PST.Step.Stage_Word(1) = stage;
        std::vector<std::string> log;
        Log_Capture(&log);
        HDN_Collect_PST_Stage(post_view::WINDOW);
        Log_Capture(nullptr);
        EXPECT_TRUE(log.empty()) << stage;
        EXPECT_EQ(HDN.V3.nXYZ, 0) << stage;
        // The first box value is still the huge starting one, so the sort has not run either: with
        // nothing to box it would have written a unit box beginning at 0.
        EXPECT_EQ(HDN.Range[0], HUGE_R8) << stage;
    }
    // The stage word is valid again, so the step number 2 alone must keep the collector from
    // adding anything.
    PST.Step.Stage_Word(1) = 1;
    PST.Step.Current = 2;
    HDN_Collect_PST_Stage(post_view::WINDOW);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
}

} // namespace
