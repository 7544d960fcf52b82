/*
 * Runs the STL import on fixture files and on files built byte by byte, then checks the models,
 * message boxes and progress calls it leaves. The import tests hand a path to Open_STL_File and
 * inspect the global STL record, while a Scoped_Hook_Recorder catches boxes, progress and cursor
 * calls and supplies scripted button presses. Other tests call STL_Detect_Mode, STL_Volume or
 * STL_Range directly on bytes or on hand-built models. The language and the thread settings are
 * global too, so a test that changes them sets them back before it ends.
 */
#include "files/stl_file.h"

#include "base/parallel_parts.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"
#include "tests/files/stl_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each test, so dir_ is constructed anew and no test
// may count on a file that another one wrote.
class STL_File_Test : public STL_Record_Test {
protected:
    // Keeps call order and repeated captions, so comparing the list checks both the sequence and
    // the number of stages. Calls with another code are skipped, which is why the tests look at
    // Progress_Calls.back() separately for the closing call.
    std::vector<std::string> Captions(const Hook_Recorder& rec) const {
        std::vector<std::string> c;
        for (const Recorded_Progress& p : rec.Progress_Calls)
            if (p.Code == 999) c.push_back(p.Caption);
        return c;
    }
    Scratch_Folder dir_{"stl_file"};
};

// A text file of n facets (seven lines each) after its "solid" line, all different, without its end.
std::string Long_Text(int n) {
    // The text has 1 + 7 * n lines, and the expected rows of the malformed files are computed from
    // that: after 20000 facets the next line is row 140002. Adding or joining a line per facet
    // here would shift those rows.
    std::string text = "solid long\n";
    for (int k = 0; k < n; ++k) {
        const std::string x = std::to_string(k);
        text += "facet normal 0 0 1\nouter loop\nvertex " + x + " 0 0\nvertex " + x + ".5 0 0\nvertex " + x +
                " 1 0\nendloop\nendfacet\n";
    }
    return text;
}

TEST_F(STL_File_Test, SizeRuleFirstThenHighBytes) {
    const float c[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // Ten characters and 70 blanks make exactly 80 bytes, so the triangle count starts at byte 80,
    // where the size rule needs it.
    const std::string solid_header = "solid part" + std::string(70, ' ');
    const std::string high_header = "\xC3\xA9t\xC3\xA9" + std::string(74, ' ');
    struct Case {
        const char* what;
        std::string bytes;
        int mode;
    };
    // Mode 0 is binary and 1 is text. A file whose length matches its counts is binary whatever
    // its header says: one facet gives 80 + 4 + 50 = 134 bytes, two blocks give 188. When the
    // length does not match, as with a count of 3 (234 bytes) in a file of 144, the content
    // decides, and a leading "solid" alone does not make it text. Below 128 bytes such a file
    // counts as text, even when every byte is 0xFF.
    const std::vector<Case> cases = {
        {"empty", "", 1},
        {"shorter than 128 bytes", std::string(100, '\xFF'), 1},
        {"binary, header beginning with solid", solid_header + STL_U32(1) + STL_Facet(c), 0},
        {"binary of two blocks", solid_header + STL_U32(1) + STL_Facet(c) + STL_U32(1) + STL_Facet(c), 0},
        {"cut binary with high bytes", high_header + STL_U32(3) + STL_Facet(c) + STL_Facet(c), 0},
        {"cut binary, header beginning with solid", solid_header + STL_U32(3) + std::string(60, '\0'), 0},
        {"cut binary, accented header beginning with solid",
         "solid \xC3\xA9" + solid_header.substr(8) + STL_U32(3) + STL_Facet(c), 0},
        {"cut binary shorter than 128 bytes", solid_header + STL_U32(1) + STL_Facet(c).substr(0, 20), 1},
        {"text with accented name", "solid \xC3\xA9t\xC3\xA9\n" + std::string(200, ' '), 1},
        {"text with accented word before solid", "\xC3\xA9 solid\n" + std::string(200, ' '), 0},
        {"text", "solid a\n" + std::string(200, ' '), 1},
        {"text after the byte-order mark of UTF-8", "\xEF\xBB\xBFsolid a\n" + std::string(200, ' '), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(STL_Detect_Mode(k.bytes), k.mode);
    }
    // An 84-byte file with a zero count fits the size rule.
    EXPECT_EQ(STL_Detect_Mode(std::string(80, 'x') + STL_U32(0)), 0);
}

TEST_F(STL_File_Test, ReadRunsTheStagesWithTheirCaptionsAndKeepsTheModels) {
    Scoped_Hook_Recorder rec;
    // Answers the one question asked for a file of two solids. With IDNO both models stay; the
    // cancel test below gives the other answer and ends with none.
    rec.Script_Buttons({IDNO});
    // Blanks after the mode letter are accepted, so "R  " works like "R"; a blank before it is
    // refused, as the test of unknown modes shows.
    EXPECT_TRUE(Open_STL_File(STL_Fixture("two_solids.stl"), "R  "));
    EXPECT_EQ(STL.nModel, 2);
    EXPECT_EQ(STL.Mode, 1);
    ASSERT_EQ(rec.Boxes.size(), 1u); // only the question
    const std::vector<std::string> per_model = {"STL Topology Info. Assigning...", "STL CCW Sorting...",
                                                "STL Outline Info. Extracting..."};
    // Ten captions in all: two for the whole file, three for each of the two models, and two at
    // the end. A model goes through its three stages before the next one starts, so the order
    // would differ if a stage ran over all models first.
    std::vector<std::string> expected = {"STL File Aanlyzing...", "STL File Reading..."};
    for (int m = 0; m < 2; ++m) expected.insert(expected.end(), per_model.begin(), per_model.end());
    expected.push_back("STL Range Calculating...");
    expected.push_back("STL Volume Calculating...");
    EXPECT_EQ(Captions(rec), expected);
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    // The wait cursor goes on once and off once, with no nested pair from an inner stage.
    EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    EXPECT_NE(std::find(log_.begin(), log_.end(), "STL.Mode 1"), log_.end());
    // The square of the first solid lies in z = 0 between 0 and 1.
    const float range[6] = {0, 1, 0, 1, 0, 0};
    // Range holds the low and the high bound of x, then of y, then of z. Exact comparison is right
    // because the bounds are copied coordinates, and 0 and 1 have no rounding.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(STL.Model(1).Range[i], range[i]);
}

TEST_F(STL_File_Test, ImportMeasuresEveryModel) {
    Scoped_Hook_Recorder rec;
    Open_STL_File(STL_Fixture("tetra_binary.stl"), "R");
    ASSERT_EQ(STL.nModel, 1);
    EXPECT_EQ(STL.Mode, 0);
    // Base area 1/2 times height 1, divided by 3. Unlike the bounds, the volume is computed and
    // 1/6 has no exact float, hence the tolerance.
    EXPECT_NEAR(STL.Model(1).Volume, 1.0f / 6.0f, 1e-6f);
    const float range[6] = {0, 1, 0, 1, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(STL.Model(1).Range[i], range[i]);

    // A text file without facets: one empty model, range and volume 0.
    const std::string path = dir_.Path("empty.stl");
    // The lines end in CR LF here, so the reader must also cope with the extra carriage return
    // after the keyword and the name.
    Write_Raw(path, "solid nothing\r\nendsolid nothing\r\n");
    Open_STL_File(path, "R");
    ASSERT_EQ(STL.nModel, 1);
    EXPECT_EQ(STL.Model(1).T3.nFace, 0);
    EXPECT_EQ(STL.Model(1).Volume, 0.0f);
    for (float r : STL.Model(1).Range) EXPECT_EQ(r, 0.0f);
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(STL_File_Test, CancelAtTheQuestionLeavesNoModelAndNoMessage) {
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons({IDCANCEL});
    // Cancelling is not a failure: the call returns true although no model is left. A caller must
    // look at nModel, not at the return value, to learn whether there is anything to work on.
    EXPECT_TRUE(Open_STL_File(STL_Fixture("two_solids.stl"), "R"));
    EXPECT_EQ(STL.nModel, 0);
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

// The box names the file and the row, and says what was expected there and what was found.
TEST_F(STL_File_Test, MalformedFilesAreRefusedWithTheRowAndLeaveTheRecordCleared) {
    const float c[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // Both fixtures are taken as raw bytes so that a case can cut them at a chosen byte. The
    // tetrahedron has four facets; dropping its last 7 bytes leaves three whole ones, hence "at
    // most 3 ... found 4".
    const std::string tetra = Read_Raw(STL_Fixture("tetra_binary.stl"));
    const std::string text = Read_Raw(STL_Fixture("utf8_name.stl"));
    const std::string zero_byte = "Line, characters: expected text, found a zero byte";
    struct Case {
        const char* what;
        std::string bytes;
        int row;
        std::string detail;
    };
    // Rows of a binary file are counted as if it were lines: the header is row 1, the count row 2,
    // and each facet takes five rows, its normal first and its corners next. Corner 3 of facet 2
    // is therefore row 2 + 5 + 1 + 3 = 11, and a second count after one facet is row 8. In text, a
    // file that ends too early is reported at the row after its last complete line.
    const std::vector<Case> cases = {
        {"binary cut inside the last facet", tetra.substr(0, tetra.size() - 7), 2,
         "Block 1, triangle count: expected at most 3, the facets that follow, found 4"},
        {"binary with a count above its facets",
         std::string(80, '\x90') + STL_U32(9) + STL_Facet(c) + STL_Facet(c), 2,
         "Block 1, triangle count: expected at most 2, the facets that follow, found 9"},
        {"binary with a second count cut short",
         std::string(80, '\x90') + STL_U32(1) + STL_Facet(c) + "\x01\x02", 8,
         "Block 2, triangle count: expected 4 bytes, found 2 bytes"},
        {"binary with a corner that is not finite",
         std::string(80, '\x90') + STL_U32(2) + STL_Facet(c) +
             STL_Facet({0, 0, 0, 1, 0, 0, 0, std::numeric_limits<float>::infinity(), 0}),
         11, "Facet 2, vertex 3, y coordinate: expected a finite number, found \"inf\""},
        {"text cut inside a facet", text.substr(0, 120), 7,
         "Facet 1, keyword: expected \"endfacet\", found the end of the file"},
        {"text without endsolid", text.substr(0, text.find("endsolid")), 9,
         "Solid 1, keyword: expected \"endsolid\", found the end of the file"},
        // A binary file cut short whose header and first facet hold no byte above 127.
        {"binary with a plain header cut short", std::string(80, 'h') + STL_U32(2) + STL_Facet(c), 2,
         "Block 1, triangle count: expected at most 1, the facets that follow, found 2"},
        // Shorter than 128 bytes it is read as text, where its zero bytes refuse it.
        {"binary cut before 128 bytes", std::string(80, 'h') + STL_U32(1) + STL_Facet(c).substr(0, 20), 1,
         zero_byte},
        {"text with a zero byte", "solid a\nfacet normal 0 0 1\n" + std::string(1, '\0') + "\n", 3,
         zero_byte},
        {"text with a word for a number",
         "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
         "vertex 0 one 0\nendloop\nendfacet\nendsolid a\n",
         6,
         "Facet 1, vertex 3, y coordinate: expected a number of at most 3.4028235E+38 in magnitude, found "
         "\"one\""},
        // Files longer than the pieces they are read in: the rows still count from the start.
        {"long text cut inside its last facet", Long_Text(20000) + "facet normal 0 0 1\nouter loop\n",
         1 + 7 * 20000 + 2 + 1, "Facet 20001, keyword: expected \"endfacet\", found the end of the file"},
        {"long text with a bad number late",
         Long_Text(20000) +
             "facet\nouter loop\nvertex 0 0 0\nvertex 1 x 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid\n",
         1 + 7 * 20000 + 4,
         "Facet 20001, vertex 2, y coordinate: expected a number of at most 3.4028235E+38 in magnitude, "
         "found \"x\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A recorder for each case, so that the single box expected below is the one from this
        // file and not one left from an earlier case.
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("bad.stl");
        Write_Raw(path, k.bytes);
        // A record left from an earlier read must not survive either.
        STL.nModel = 1;
        // Allocates the list to go with the count of 1. Without it, the later check that Model is
        // not allocated would hold even if the import cleared nothing.
        STL_Resize_Model_List(STL);
        EXPECT_FALSE(Open_STL_File(path, "R"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("STL", path, k.row) + "\r\r" + k.detail);
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        EXPECT_EQ(STL.nModel, 0);
        EXPECT_FALSE(STL.Model.Allocated());
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
        // The refusal must come while reading, before the first stage that works on a model; no
        // half-read model may reach the topology step.
        for (const std::string& caption : Captions(rec))
            EXPECT_NE(caption, "STL Topology Info. Assigning...");
    }
    // In the user's language.
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("bad.stl");
    Write_Raw(path, text.substr(0, 120));
    // Language_Index is global. It is set back right after the call and before ASSERT_EQ, because
    // a failing ASSERT leaves the function at once and later tests would then run in Chinese. The
    // keyword "endfacet" stays untranslated inside the message, since it is the word expected in
    // the file.
    Language_Index = LANGUAGE_CHINESE_SIMPLIFIED;
    EXPECT_FALSE(Open_STL_File(path, "R"));
    Language_Index = LANGUAGE_ENGLISH;
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              Illegal_Box("STL", path, 7) + "\r\r面片 1，关键字：应为\"endfacet\"，读到文件结尾");
}

TEST_F(STL_File_Test, MissingFileShowsItsStatusAndUnknownModesDoNothing) {
    {
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_STL_File(dir_.Path("missing.stl"), "R"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        // With a start position of 0, rfind can match only at the beginning, so this checks how
        // the message starts and leaves the rest of it open.
        EXPECT_EQ(rec.Boxes[0].Text.rfind("severe (29)", 0), 0u);
        EXPECT_EQ(STL.nModel, 0);
    }
    // The mode is case-sensitive, and "RW" is not taken as "R". The call returns false without a
    // box or progress, yet the wait cursor still goes on and off, so the mode is looked at between
    // those two calls.
    for (const char* mode : {"r", "w", "", "RW", " R"}) {
        SCOPED_TRACE(mode);
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_STL_File(STL_Fixture("two_solids.stl"), mode));
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_TRUE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    }
}

TEST_F(STL_File_Test, CountersOfAnImportedModelGoPast255) {
    // Binary files of 300 items of one kind each: fins on one edge (each further triangle on the edge
    // is counted, and every fin has two open edges), separate triangles (three open edges each), and
    // triangles whose corners lie on a line, each sharing its long edge with a proper triangle.
    const int n = 300;
    std::string fins, apart, flat;
    for (int k = 0; k < n; ++k) {
        // Spreads the fins evenly over a full turn around the x axis, so that no two share their
        // third corner and the only common edge is the one from (0, 0, 0) to (1, 0, 0).
        const float w = 6.2831853f * static_cast<float>(k) / n;
        const float fin[9] = {0, 0, 0, 1, 0, 0, 0.5f, std::cos(w), std::sin(w)};
        fins += STL_Facet(fin);
        // Steps of 10 keep neighbours apart: no shape is wider than 2 along x, so corners of
        // different items can't merge and create shared edges.
        const float x = 10.0f * static_cast<float>(k);
        const float one[9] = {x, 0, 0, x + 1, 0, 0, x, 1, 0};
        apart += STL_Facet(one);
        const float line[9] = {x, 0, 0, x + 1, 0, 0, x + 2, 0, 0};
        // Uses the same end points as the line, x and x + 2, so the long edge of the flat triangle
        // has a partner; its own third corner lies below, at y = -1.
        const float cap[9] = {x, 0, 0, x + 1, -1, 0, x + 2, 0, 0};
        flat += STL_Facet(line) + STL_Facet(cap);
    }
    const std::string header(80, 'c');
    struct Case {
        const char* what;
        std::string bytes;
        std::int32_t multi, open, null; // -1: not looked at
    };
    // Each count that is looked at and not zero lies above 255: 298 further triangles and 600 open
    // edges for the fins, 900 open edges for the separate triangles, 300 flat ones. In an
    // eight-bit counter 300 would come back as 44.
    const std::vector<Case> cases = {
        {"fins on one edge", header + STL_U32(n) + fins, n - 2, 2 * n, 0},
        {"separate triangles", header + STL_U32(n) + apart, 0, 3 * n, 0},
        {"triangles on a line", header + STL_U32(2 * n) + flat, 0, -1, n},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("counters.stl");
        Write_Raw(path, k.bytes);
        ASSERT_TRUE(Open_STL_File(path, "R"));
        ASSERT_EQ(STL.nModel, 1);
        EXPECT_EQ(STL.Model(1).nMulti, k.multi);
        if (k.open >= 0) {
            EXPECT_EQ(STL.Model(1).nOpen, k.open);
        }
        EXPECT_EQ(STL.Model(1).nNull, k.null);
        EXPECT_TRUE(rec.Boxes.empty());
    }
}

// A unit cube of twelve triangles, counter-clockwise seen from outside, with shared corners.
STL_Model Unit_Cube() {
    // Corner numbers in t start at 1, so the number 1 means p[0]. The order of the three corners
    // sets the facing, and with it the sign of the volume.
    const float p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                           {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int t[12][3] = {{1, 3, 2}, {1, 4, 3}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                          {2, 3, 7}, {2, 7, 6}, {3, 4, 8}, {3, 8, 7}, {4, 1, 5}, {4, 5, 8}};
    STL_Model m;
    STL_Resize_V3(m.V3, 8);
    STL_Resize_T3(m.T3, 12);
    for (int i = 0; i < 8; ++i) {
        // The coordinates lie in one flat list indexed from 1: y of vertex 3 (i = 2, j = 1) is
        // element 8. The values 1000 and 1001 are exact in float, so the range can be compared
        // exactly.
        for (int j = 0; j < 3; ++j) m.V3.XYZ(3 * i + j + 1) = p[i][j] + 1000.0f; // far from the origin
        m.V3.Type(i + 1) = 1;
    }
    for (int k = 0; k < 12; ++k) {
        for (int j = 0; j < 3; ++j) m.T3.Face(3 * k + j + 1) = t[k][j];
        m.T3.Type(k + 1) = 1;
    }
    // The number of items in use is held apart from the size of the lists, so both counts are set
    // here along with the resizing.
    m.V3.nXYZ = 8;
    m.T3.nFace = 12;
    return m;
}

TEST_F(STL_File_Test, VolumeAndRangeOfTheActiveItems) {
    Scoped_Hook_Recorder rec;
    STL_Model m = Unit_Cube();
    // The volume is a signed sum over the triangles. At this distance from the origin a half side
    // can add about 0.5 * 1000 / 3 = 167, and only a closed, evenly turned surface lets these
    // amounts cancel to 1.
    STL_Volume(m);
    EXPECT_FLOAT_EQ(m.Volume, 1.0f);
    STL_Range(m);
    const float range[6] = {1000, 1001, 1000, 1001, 1000, 1001};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.Range[i], range[i]);

    // Inactive triangles do not count.
    for (int k = 1; k <= 12; ++k) std::swap(m.T3.Face(3 * k - 1), m.T3.Face(3 * k));
    // Switches off the two triangles of the base, one with type 0 and one with -1, as both must
    // count as inactive. The swap above exchanged the second and third corner of every triangle,
    // which turns the cube inside out and flips the sign.
    m.T3.Type(1) = 0;
    m.T3.Type(2) = -1;
    STL_Volume(m);
    // Turned, the closed cube gives -1; the missing base at z = 1000 took +1000 / 3 with it.
    EXPECT_NEAR(m.Volume, -1.0f - 1000.0f / 3.0f, 1.0e-2f);

    // Vertices not in use are left out; without any in use the range is all 0.
    m.V3.Type(7) = 0;
    // Vertex 7 is the corner at (1001, 1001, 1001), but vertices 2, 3 and 6 also have x = 1001, so
    // the upper bound must not move.
    STL_Range(m);
    EXPECT_EQ(m.Range[1], 1001.0f);
    for (int i = 1; i <= 8; ++i) m.V3.Type(i) = -1;
    STL_Range(m);
    for (float r : m.Range) EXPECT_EQ(r, 0.0f);
    // Its lists were never sized, so both functions have to manage with counts of zero and give 0
    // instead of the starting bounds of a search.
    STL_Model empty;
    STL_Volume(empty);
    STL_Range(empty);
    EXPECT_EQ(empty.Volume, 0.0f);
    for (float r : empty.Range) EXPECT_EQ(r, 0.0f);
}

// The range is taken over runs of vertices on the threads: on any thread count it is that of one walk
// over the vertices in order, down to the sign of a zero bound (the first of 0 and -0 met stays).
TEST_F(STL_File_Test, RangeIsTheSameOnAnyThreadCount) {
    STL_Model m;
    const int n = 40;
    m.V3.XYZ.Resize(3 * n);
    m.V3.Type.Resize(n);
    for (int i = 1; i <= n; ++i) {
        // Vertices 7, 14, 21, 28 and 35 are inactive. Vertex 7 has y = 50 and z = -40, so a thread
        // that overlooks the type of even one of them pushes a bound far out.
        m.V3.Type(i) = i % 7 == 0 ? 0 : 1; // inactive vertices hold the far values
        const float far = i % 7 == 0 ? 50.0f : 0.0f;
        m.V3.XYZ(3 * i - 2) = i % 2 == 0 ? 0.0f : -0.0f;
        m.V3.XYZ(3 * i - 1) = far + static_cast<float>(i % 5) - 2.0f;
        m.V3.XYZ(3 * i) = -far + static_cast<float>((i * 3) % 11);
    }
    m.V3.nXYZ = n;
    // x is -0 for odd and 0 for even vertices; vertex 1 comes first, so both x bounds are -0. The
    // lowest z is a plain 0 from vertex 11 (33 % 11), and the highest is 10 from vertex 18,
    // because vertex 7, which also gives 10, is inactive.
    const float want[6] = {-0.0f, -0.0f, -2.0f, 2.0f, 0.0f, 10.0f};
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        Set_Parallel_Threads(threads);
        // Forty vertices are few, so short runs are switched on to have them split among the
        // threads at all.
        Set_Parallel_Short_Runs(threads > 1);
        STL_Range(m);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(m.Range[i], want[i]);
            // EXPECT_EQ treats -0 and 0 as equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(m.Range[i]), std::signbit(want[i])) << i;
        }
    }
    // Puts the global thread settings back for the tests that follow. The loop uses only EXPECT,
    // which carries on after a failure, so this point is still reached; an ASSERT above would skip
    // it.
    Set_Parallel_Threads(0);
    Set_Parallel_Short_Runs(false);
}

} // namespace

namespace {

TEST_F(STL_File_Test, ByteOrderMarkLongLinesAndLargeFilesRead) {
    // One recorder serves all the cases, so the check after the loop covers every import.
    Scoped_Hook_Recorder rec;
    const std::string facet = "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                              "endloop\nendfacet\n";
    const float c[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::string binary = std::string(80, ' ') + STL_U32(30000);
    for (int k = 0; k < 30000; ++k) {
        // A shift by k makes every facet different, and whole numbers of this size are exact in
        // float. Neighbours still share a point: (1, 0, 0) belongs to facets 0 and 1.
        const float shifted[9] = {c[0] + k, c[1], c[2], c[3] + k, c[4], c[5], c[6] + k, c[7], c[8]};
        binary += STL_Facet(shifted);
    }
    struct Case {
        const char* what;
        std::string bytes;
        int triangles;
    };
    // The long name has 3 << 20 = 3145728 letters, so its line can't end within the piece in which
    // it starts. The binary file takes 84 + 30000 * 50 = 1500084 bytes, which makes its length fit
    // its count.
    const std::vector<Case> cases = {
        {"text after the byte-order mark of UTF-8",
         "\xEF\xBB\xBFsolid part with a long name\n" + facet + "endsolid part with a long name\n", 1},
        {"text with a name line longer than a piece",
         "solid " + std::string(3 << 20, 'n') + "\n" + facet + "endsolid\n", 1},
        {"text over several pieces", Long_Text(20000) + "endsolid long\n", 20000},
        {"binary over several pieces", binary, 30000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = dir_.Path("good.stl");
        Write_Raw(path, k.bytes);
        ASSERT_TRUE(Open_STL_File(path, "R"));
        ASSERT_EQ(STL.nModel, 1);
        EXPECT_EQ(STL.Model(1).T3.nFace, k.triangles);
        // Empties the record between cases, so the counts checked next can only come from the next
        // file.
        STL_Clear(STL);
    }
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(STL_File_Test, FacetsDroppedAsDegenerateLeaveNoVertexAndDoNotWidenTheRange) {
    Scoped_Hook_Recorder rec;
    // One triangle, and far from it a facet whose corners are one point and one whose corners lie
    // within the merge distance of each other.
    const std::string text = "solid part\n"
                             "facet\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendfacet\n"
                             "facet\nvertex 100 100 100\nvertex 100 100 100\nvertex 100 100 100\nendfacet\n"
                             "facet\nvertex -50 7 7\nvertex -50 7 7.00001\nvertex -50 7.00001 7\nendfacet\n"
                             "endsolid part\n";
    // The facets in this text have no normal and no loop lines, and the reader is expected to
    // accept them that way.
    const std::string path = dir_.Path("degenerate.stl");
    Write_Raw(path, text);
    ASSERT_TRUE(Open_STL_File(path, "R"));
    const STL_Model& m = STL.Model(1);
    EXPECT_EQ(m.T3.nFace, 1);
    // Nine corners are read but only the three of the remaining triangle may stay. Dropping a
    // facet without its vertices would leave points at x = 100 and x = -50, and the range would
    // become -50 to 100 instead of 0 to 1.
    EXPECT_EQ(m.V3.nXYZ, 3);
    const float range[6] = {0, 1, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.Range[i], range[i]) << i;
}

} // namespace
