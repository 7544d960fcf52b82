#include "files/stl_read.h"

#include "mesh/stl_compact.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"
#include "tests/files/stl_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

class STL_Read_Test : public STL_Record_Test {};

// Corner j (1..3) of triangle k of model m, as read.
std::vector<float> Corner(int m, int k, int j) {
    const STL_Model& model = STL.Model(m);
    const int v = model.T3.Face(3 * k - 3 + j);
    return {model.V3.XYZ(3 * v - 2), model.V3.XYZ(3 * v - 1), model.V3.XYZ(3 * v)};
}

// After reading, every triangle has three corners of its own, in use, and a recomputed normal.
void Expect_Separate_Corners(const STL_Model& m) {
    EXPECT_EQ(m.V3.nXYZ, 3 * m.T3.nFace);
    EXPECT_EQ(m.E2.nEdge, 0);
    for (int k = 1; k <= m.T3.nFace; ++k) {
        EXPECT_EQ(m.T3.Type(k), 1);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(m.T3.Face(3 * k - 3 + j), 3 * k - 3 + j);
            EXPECT_EQ(m.V3.Type(3 * k - 3 + j), 1);
        }
    }
}

TEST_F(STL_Read_Test, SeveralTextSolidsAreJoinedOrKeptApartAsTheUserAnswers) {
    const std::string bytes = Read_Raw(STL_Fixture("two_solids.stl"));
    {
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons({IDNO});
        ASSERT_EQ(STL_Read_Passes(bytes), 25); // the rows are the file's lines
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text,
                  "There are Multiple objects...\r\nAre you want to combine them into one object?");
        EXPECT_EQ(rec.Boxes[0].Style, 8227u);
        EXPECT_EQ(STL.Join, 0);
        ASSERT_EQ(STL.nModel, 2);
        EXPECT_EQ(STL.Model(1).T3.nFace, 2);
        EXPECT_EQ(STL.Model(2).T3.nFace, 1);
        Expect_Separate_Corners(STL.Model(1));
        Expect_Separate_Corners(STL.Model(2));
        // Upper-case keywords, commas and a D exponent in the second solid.
        EXPECT_EQ(Corner(2, 1, 1), (std::vector<float>{0, 0, 1}));
        EXPECT_EQ(Corner(2, 1, 2), (std::vector<float>{2.5f, 0, 1}));
        EXPECT_EQ(Corner(2, 1, 3), (std::vector<float>{0, 0, 3}));
        // The normal is computed from the corners: the file's normal (0, 1, 0) has the other sign.
        EXPECT_FLOAT_EQ(STL.Model(2).T3.Norm(2), -1.0f);
        EXPECT_EQ(Corner(1, 2, 3), (std::vector<float>{0, 1, 0}));
    }
    STL_Clear(STL);
    {
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons({IDYES});
        ASSERT_EQ(STL_Read_Passes(bytes), 25);
        EXPECT_EQ(STL.Join, 1);
        ASSERT_EQ(STL.nModel, 1);
        ASSERT_EQ(STL.Model(1).T3.nFace, 3);
        Expect_Separate_Corners(STL.Model(1));
        EXPECT_EQ(Corner(1, 3, 2), (std::vector<float>{2.5f, 0, 1})); // file order kept
    }
    STL_Clear(STL);
    {
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons({IDCANCEL});
        EXPECT_GE(STL_Read_Passes(bytes), 0);
        EXPECT_EQ(STL.nModel, 0);
        EXPECT_FALSE(STL.Model.Allocated());
    }
}

TEST_F(STL_Read_Test, TextWithAccentedNameAndBinaryWithSolidHeaderReadInTheirForms) {
    Scoped_Hook_Recorder rec;
    const std::string text = Read_Raw(STL_Fixture("utf8_name.stl"));
    ASSERT_EQ(STL_Read_Passes(text), 9);
    EXPECT_EQ(STL.Mode, 1);
    ASSERT_EQ(STL.nModel, 1);
    ASSERT_EQ(STL.Model(1).T3.nFace, 1);
    EXPECT_EQ(Corner(1, 1, 2), (std::vector<float>{4, 0, 0}));

    STL_Clear(STL);
    const std::string binary = Read_Raw(STL_Fixture("solid_header_binary.stl"));
    ASSERT_EQ(STL_Read_Passes(binary), 1 + 1 + 2 * 5);
    EXPECT_EQ(STL.Mode, 0);
    ASSERT_EQ(STL.nModel, 1);
    ASSERT_EQ(STL.Model(1).T3.nFace, 2);
    EXPECT_EQ(Corner(1, 2, 2), (std::vector<float>{2, 2, 0}));
    EXPECT_FLOAT_EQ(STL.Model(1).T3.Norm(3), 1.0f);

    STL_Clear(STL);
    const std::string tetra = Read_Raw(STL_Fixture("tetra_binary.stl"));
    ASSERT_EQ(STL_Read_Passes(tetra), 1 + 1 + 4 * 5);
    ASSERT_EQ(STL.Model(1).T3.nFace, 4);
    Expect_Separate_Corners(STL.Model(1));
    EXPECT_EQ(Corner(1, 4, 2), (std::vector<float>{0, 0, 1}));
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(STL_Read_Test, BinaryBlocksAreSolidsAndCountsMustMatchTheBytes) {
    Scoped_Hook_Recorder rec;
    const float a[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float b[9] = {5, 5, 5, 6, 5, 5, 5, 6, 5};
    const std::string header(80, 'h');
    const std::string two_blocks =
        header + STL_U32(1) + STL_Facet(a) + STL_U32(2) + STL_Facet(b) + STL_Facet(a);
    rec.Script_Buttons({IDNO});
    ASSERT_EQ(STL_Read_Passes(two_blocks), 1 + 1 + 5 + 1 + 10);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    ASSERT_EQ(STL.nModel, 2);
    EXPECT_EQ(STL.Model(1).T3.nFace, 1);
    EXPECT_EQ(STL.Model(2).T3.nFace, 2);
    EXPECT_EQ(Corner(2, 1, 1), (std::vector<float>{5, 5, 5}));

    // Malformed binary files: the row names the item where the bytes stop matching the counts.
    struct Case {
        const char* what;
        std::string bytes;
        std::int32_t row;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float bad[9] = {0, 0, 0, 1, nan, 0, 0, 1, 0};
    const std::vector<Case> cases = {
        {"count above the facets that follow", header + STL_U32(3) + STL_Facet(a) + STL_Facet(a), -2},
        {"facet cut short", header + STL_U32(1) + STL_Facet(a).substr(0, 30), -2},
        {"stray bytes after the last facet", header + STL_U32(1) + STL_Facet(a) + "xy", -8},
        {"negative count", header + STL_U32(0xFFFFFFFFu) + STL_Facet(a) + STL_Facet(a), -2},
        {"second block cut short", header + STL_U32(1) + STL_Facet(a) + STL_U32(2) + STL_Facet(b), -8},
        {"coordinate not a number", header + STL_U32(1) + STL_Facet(bad), -5},
        // Empty blocks fit the size rule, but each is a model: their number is bounded.
        {"more blocks than a file may hold",
         header +
             [] {
                 std::string blocks;
                 for (std::int64_t i = 0; i <= STL_MAX_SOLIDS; ++i) blocks += STL_U32(0);
                 return blocks;
             }(),
         -static_cast<std::int32_t>(1 + STL_MAX_SOLIDS + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STL_Clear(STL);
        STL.Mode = 0;
        std::int32_t row = 0;
        STL_Count_Binary(c.bytes, row);
        if (row >= 0) {
            row = 0;
            STL_Read_Binary(c.bytes, row);
        }
        EXPECT_EQ(row, c.row);
    }
}

// Each refusal names the row and says what was expected there and what was found.
TEST_F(STL_Read_Test, MalformedTextIsRefusedAtTheRowWhereItFails) {
    Scoped_Hook_Recorder rec;
    const std::string f1 =
        "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\n"
        "endfacet\n";
    const std::string single = "expected a number of at most 3.4028235E+38 in magnitude";
    struct Case {
        const char* what;
        std::string text;
        std::int32_t row;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"cut inside a facet", "solid a\n" + f1.substr(0, 40), -5,
         "Facet 1, keyword: expected \"endfacet\", found the end of the file"},
        {"no endsolid after the facets", "solid a\n" + f1, -9,
         "Solid 1, keyword: expected \"endsolid\", found the end of the file"},
        {"facets after the last endsolid", "solid a\n" + f1 + "endsolid a\n" + f1, -17,
         "Solid 2, keyword: expected \"endsolid\", found the end of the file"},
        {"two vertices only",
         "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nendloop\n"
         "endfacet\nendsolid\n",
         -7, "Facet 1, vertex lines: expected three \"vertex\" lines, found 2"},
        {"four vertices",
         "solid a\nfacet\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 1\n", -7,
         "Facet 1, vertex lines: expected three \"vertex\" lines, found a fourth"},
        {"facet inside a facet", "solid a\nfacet\nouter loop\nFacet\n", -4,
         "Facet 1, keyword: expected \"endfacet\", found \"Facet\""},
        {"endsolid inside the second facet", "solid a\n" + f1 + "facet\nouter loop\nendsolid a\n", -11,
         "Facet 2, keyword: expected \"endfacet\", found \"endsolid\""},
        {"vertex outside a facet", "solid a\n" + f1 + "vertex 0 0 0\nendsolid\n", -9,
         "Line, keyword: expected \"facet\" before \"vertex\""},
        {"a number that does not read",
         "solid a\n" + f1.substr(0, 37) + "1 x 0\n" + f1.substr(43) + "endsolid\n", -4,
         "Facet 1, vertex 1, y coordinate: " + single + ", found \"x\""},
        {"two numbers only",
         "solid a\nfacet\nouter loop\nvertex 0 0 0\nvertex 1 0\nvertex 0 1 0\nendloop\n"
         "endfacet\nendsolid\n",
         -5, "Facet 1, vertex 2, z coordinate: " + single},
        {"coordinate out of single range",
         "solid a\nfacet\nvertex 0 0 0\nvertex 1e39 0 0\nvertex 0 1 0\n"
         "endfacet\nendsolid\n",
         -4, "Facet 1, vertex 2, x coordinate: " + single + ", found \"1e39\""},
        {"nan coordinate in the second facet",
         "solid a\n" + f1 + "facet\nvertex 0 0 0\nvertex 0 0 1\nvertex 0 nan 0\nendfacet\nendsolid\n", -12,
         "Facet 2, vertex 3, y coordinate: " + single + ", found \"nan\""},
        {"zero byte in a line that is no keyword",
         "solid a\n" + f1 + "  comment " + std::string(1, '\0') + "\nendsolid\n", -9,
         "Line, characters: expected text, found a zero byte"},
        {"more solids than a file may hold",
         [] {
             std::string solids;
             for (std::int64_t i = 0; i <= STL_MAX_SOLIDS; ++i) solids += "solid\nendsolid\n";
             return solids;
         }(),
         -static_cast<std::int32_t>(2 * STL_MAX_SOLIDS + 2), "File, solids: expected at most 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STL_Clear(STL);
        EXPECT_EQ(STL_Detect_Mode(c.text), 1);
        EXPECT_EQ(STL_Read_Passes(c.text), c.row);
        EXPECT_EQ(STL_Refusal_Detail(), c.detail);
    }
    EXPECT_TRUE(rec.Boxes.empty());
    // A file that reads leaves nothing to say.
    STL_Clear(STL);
    EXPECT_EQ(STL_Read_Passes("solid a\n" + f1 + "endsolid\n"), 9);
    EXPECT_EQ(STL_Refusal_Detail(), "");
}

TEST_F(STL_Read_Test, TextKeywordsFollowTheWordRules) {
    Scoped_Hook_Recorder rec;
    // A word longer than eight letters is judged by its first eight; "facets" is no keyword; lines of
    // blanks and lines of other words are passed over; facets need not have seven lines.
    const std::string text = "solid x\n\n   \nFacet normal 0 0 1\n  vertex 0 0 0\n vertex +1. 0 0\n"
                             "vertex .5,1,0\n  note  \nEndFacetX\nfacets\nEndSolidXYZ\n";
    ASSERT_EQ(STL_Read_Passes(text), 11);
    ASSERT_EQ(STL.nModel, 1);
    ASSERT_EQ(STL.Model(1).T3.nFace, 1);
    EXPECT_EQ(Corner(1, 1, 3), (std::vector<float>{0.5f, 1, 0}));

    // Without any facet: one model with nothing in it.
    for (const std::string& empty : {std::string(), std::string("solid nothing\nendsolid nothing\n")}) {
        STL_Clear(STL);
        ASSERT_EQ(STL_Read_Passes(empty), empty.empty() ? 0 : 2);
        ASSERT_EQ(STL.nModel, 1);
        EXPECT_EQ(STL.Model(1).T3.nFace, 0);
        EXPECT_EQ(STL.Model(1).V3.nXYZ, 0);
    }
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(STL_Read_Test, TouchSetsTheRangeAndTheMergeTolerance) {
    Scoped_Hook_Recorder rec;
    STL_Read_Passes("solid t\nfacet\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendfacet\nendsolid\n");
    const STL_Model& m = STL.Model(1);
    // The floor 2.9802322e-05 wins; every side is longer than 100 times it.
    EXPECT_FLOAT_EQ(m.Tol, 0.0029802322f);
    const float range[6] = {0, 1, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.Range[i], range[i]);
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.back().rfind("STL_Touch ", 0), 0u);

    // A short side above the tolerance becomes the merge tolerance; one below it is passed over.
    STL_Clear(STL);
    STL_Read_Passes("solid t\nfacet\nvertex 0 0 0\nvertex 0.001 0 0\nvertex 0 1 0\nendfacet\n"
                    "facet\nvertex 0 0 0\nvertex 0.00001 0 0\nvertex 0 1 0\nendfacet\nendsolid\n");
    EXPECT_FLOAT_EQ(STL.Model(1).Tol, 0.001f);

    // Far from the origin the tolerance grows with the spacing of the coordinates.
    STL_Clear(STL);
    STL_Read_Passes("solid t\nfacet\nvertex 1e5 1e5 1e5\nvertex 100001 1e5 1e5\nvertex 1e5 100001 1e5\n"
                    "endfacet\nendsolid\n");
    const float spacing = 0.0078125f; // 2^(16 - 23) for 65536 <= x < 131072
    // Every side (1 and 1.41) is below the tolerance, which leaves 100 times it.
    EXPECT_FLOAT_EQ(STL.Model(1).Tol, 100 * 200 * spacing);
}

// Detection and the two passes with the corners stored as given; the final row counter.
std::int32_t Read_With(const std::string& bytes, STL_Corners corners) {
    STL.Mode = STL_Detect_Mode(bytes);
    std::int32_t row = 0;
    if (STL.Mode == 1)
        STL_Count_Ascii(bytes, row, corners);
    else
        STL_Count_Binary(bytes, row, corners);
    if (row < 0) return row;
    row = 0;
    if (STL.Mode == 1)
        STL_Read_Ascii(bytes, row, corners);
    else
        STL_Read_Binary(bytes, row, corners);
    return row;
}

// The lists of a model in use and its scalars, bit for bit (so that 0 and -0 differ), for comparing
// models whole.
std::vector<std::vector<std::uint32_t>> Lists_In_Use(const STL_Model& m) {
    auto bits = [](const auto* data, int n) {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(n));
        if (n > 0) std::memcpy(out.data(), data, out.size() * 4);
        return out;
    };
    const float scalars[8] = {m.Tol,      m.Range[0], m.Range[1], m.Range[2],
                              m.Range[3], m.Range[4], m.Range[5], float(m.nMulti)};
    return {bits(m.V3.Type.Data(), m.V3.nXYZ),      bits(m.V3.Edge.Data(), m.V3.nXYZ),
            bits(m.V3.Face.Data(), m.V3.nXYZ),      bits(m.V3.XYZ.Data(), 3 * m.V3.nXYZ),
            bits(m.E2.Edge.Data(), 2 * m.E2.nEdge), bits(m.E2.Face.Data(), 2 * m.E2.nEdge),
            bits(m.E2.Type.Data(), m.E2.nEdge),     bits(m.T3.Face.Data(), 3 * m.T3.nFace),
            bits(m.T3.Edge.Data(), 3 * m.T3.nFace), bits(m.T3.Norm.Data(), 3 * m.T3.nFace),
            bits(m.T3.Type.Data(), m.T3.nFace),     bits(scalars, 8)};
}

// Equal corners merged while reading give the compaction what it gets from separate corners: the
// same vertices (also where 0 and -0 meet), triangles, edges and tolerance, per solid and joined.
TEST_F(STL_Read_Test, MergedCornersGiveTheCompactionTheSameModel) {
    const float a[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float b[9] = {-0.0f, 0, 0, 0, 0, 1, 1, 0, 0};
    const float c[9] = {0, -0.0f, 0, 0, 1, 0, 0, 0, 1};
    const float d[9] = {1, 0, 0, 0, 0, 1.00001f, 0, 1, 0}; // one corner a hair from (0, 0, 1)
    const float e[9] = {1, 0, 0, 0, 1, 0, 1, 0, 0};        // degenerate
    const std::string header(80, 'h');
    const std::string text = "solid one\n"
                             "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 0 1 0\nvertex 1 0 0\n"
                             "endloop\nendfacet\n"
                             "facet normal 0 0 1\nouter loop\nvertex -0 0 0\nvertex 1 0 0\nvertex 0 0 1\n"
                             "endloop\nendfacet\nendsolid one\nsolid two\n"
                             "facet normal 0 0 1\nouter loop\nvertex 0 0 1e-3\nvertex 0 1 0\nvertex 1 0 0\n"
                             "endloop\nendfacet\n"
                             "facet normal 0 0 1\nouter loop\nvertex 0 -0 0\nvertex 0 1 0\nvertex 0 0 1e-3\n"
                             "endloop\nendfacet\nendsolid two\n";
    struct Case {
        const char* what;
        std::string bytes;
        int answer;
    };
    const std::vector<Case> cases = {
        {"binary, one block",
         header + STL_U32(6) + STL_Facet(b) + STL_Facet(a) + STL_Facet(c) + STL_Facet(d) + STL_Facet(e) +
             STL_Facet(a),
         IDNO},
        {"binary, blocks apart",
         header + STL_U32(2) + STL_Facet(a) + STL_Facet(b) + STL_U32(2) + STL_Facet(c) + STL_Facet(d), IDNO},
        {"binary, blocks joined",
         header + STL_U32(2) + STL_Facet(a) + STL_Facet(b) + STL_U32(2) + STL_Facet(c) + STL_Facet(d), IDYES},
        {"text, solids apart", text, IDNO},
        {"text, solids joined", text, IDYES},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<std::vector<std::vector<std::uint32_t>>> expected;
        for (STL_Corners corners : {STL_Corners::Own, STL_Corners::Merged}) {
            STL_Clear(STL);
            Scoped_Hook_Recorder rec;
            rec.Script_Buttons({k.answer});
            ASSERT_GT(Read_With(k.bytes, corners), 0);
            ASSERT_GE(STL.nModel, 1);
            for (int m = 1; m <= STL.nModel; ++m) {
                STL_Model& model = STL.Model(m);
                if (corners == STL_Corners::Merged) {
                    // Every corner where the file has it, and no two vertices equal.
                    for (int v = 1; v <= model.V3.nXYZ; ++v)
                        for (int w = 1; w < v; ++w) {
                            const float* p = model.V3.XYZ.At(3 * v - 2);
                            const float* q = model.V3.XYZ.At(3 * w - 2);
                            EXPECT_FALSE(p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) << v << " " << w;
                        }
                    EXPECT_EQ(model.E2.nEdge, 0);
                }
                STL_Compact(model, corners == STL_Corners::Merged);
                if (corners == STL_Corners::Own)
                    expected.push_back(Lists_In_Use(model));
                else
                    EXPECT_EQ(Lists_In_Use(model), expected[static_cast<std::size_t>(m - 1)])
                        << "model " << m;
            }
            EXPECT_EQ(static_cast<std::size_t>(STL.nModel), expected.size());
        }
    }
}

} // namespace
