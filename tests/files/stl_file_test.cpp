#include "files/stl_file.h"

#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"
#include "tests/files/stl_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class STL_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        STL_Clear(STL);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        STL_Clear(STL);
        STL.Join = 0;
    }
    std::vector<std::string> Captions(const Hook_Recorder& rec) const {
        std::vector<std::string> c;
        for (const Recorded_Progress& p : rec.Progress_Calls)
            if (p.Code == 999) c.push_back(p.Caption);
        return c;
    }
    Scratch_Folder dir_{"stl_file"};
    std::vector<std::string> log_;
};

TEST_F(STL_File_Test, SizeRuleFirstThenHighBytes) {
    const float c[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string solid_header = "solid part" + std::string(70, ' ');
    const std::string high_header = "\xC3\xA9t\xC3\xA9" + std::string(74, ' ');
    struct Case {
        const char* what;
        std::string bytes;
        int mode;
    };
    const std::vector<Case> cases = {
        {"empty", "", 1},
        {"shorter than 128 bytes", std::string(100, '\xFF'), 1},
        {"binary, header beginning with solid", solid_header + STL_U32(1) + STL_Facet(c), 0},
        {"binary of two blocks", solid_header + STL_U32(1) + STL_Facet(c) + STL_U32(1) + STL_Facet(c), 0},
        {"cut binary with high bytes", high_header + STL_U32(3) + STL_Facet(c) + STL_Facet(c), 0},
        {"cut binary, plain header", solid_header + STL_U32(3) + std::string(60, '\0'), 1},
        {"text with accented name", "solid \xC3\xA9t\xC3\xA9\n" + std::string(200, ' '), 1},
        {"text", "solid a\n" + std::string(200, ' '), 1},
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
    rec.Script_Buttons({IDNO});
    Open_STL_File(STL_Fixture("two_solids.stl"), "R  ");
    EXPECT_EQ(STL.nModel, 2);
    EXPECT_EQ(STL.Mode, 1);
    ASSERT_EQ(rec.Boxes.size(), 1u); // only the question
    const std::vector<std::string> per_model = {"STL Topology Info. Assigning...", "STL CCW Sorting...",
                                                "STL Outline Info. Extracting..."};
    std::vector<std::string> expected = {"STL File Aanlyzing...", "STL File Reading..."};
    for (int m = 0; m < 2; ++m) expected.insert(expected.end(), per_model.begin(), per_model.end());
    expected.push_back("STL Range Calculating...");
    expected.push_back("STL Volume Calculating...");
    EXPECT_EQ(Captions(rec), expected);
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    EXPECT_NE(std::find(log_.begin(), log_.end(), "STL.Mode 1"), log_.end());
    // The square of the first solid lies in z = 0 between 0 and 1.
    const float range[6] = {0, 1, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(STL.Model(1).Range[i], range[i]);
}

TEST_F(STL_File_Test, ImportMeasuresEveryModel) {
    Scoped_Hook_Recorder rec;
    Open_STL_File(STL_Fixture("tetra_binary.stl"), "R");
    ASSERT_EQ(STL.nModel, 1);
    EXPECT_EQ(STL.Mode, 0);
    EXPECT_NEAR(STL.Model(1).Volume, 1.0f / 6.0f, 1e-6f);
    const float range[6] = {0, 1, 0, 1, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(STL.Model(1).Range[i], range[i]);

    // A text file without facets: one empty model, range and volume 0.
    const std::string path = dir_.Path("empty.stl");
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
    Open_STL_File(STL_Fixture("two_solids.stl"), "R");
    EXPECT_EQ(STL.nModel, 0);
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

TEST_F(STL_File_Test, MalformedFilesAreRefusedWithTheRowAndLeaveTheRecordCleared) {
    const float c[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string tetra = Read_Raw(STL_Fixture("tetra_binary.stl"));
    const std::string text = Read_Raw(STL_Fixture("utf8_name.stl"));
    struct Case {
        const char* what;
        std::string bytes;
        int row;
    };
    const std::vector<Case> cases = {
        {"binary cut inside the last facet", tetra.substr(0, tetra.size() - 7), 2},
        {"binary with a count above its facets",
         std::string(80, '\x90') + STL_U32(9) + STL_Facet(c) + STL_Facet(c), 2},
        {"text cut inside a facet", text.substr(0, 120), 7},
        {"text without endsolid", text.substr(0, text.find("endsolid")), 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("bad.stl");
        Write_Raw(path, k.bytes);
        // A record left from an earlier read must not survive either.
        STL.nModel = 1;
        STL_Resize_Model_List(STL);
        Open_STL_File(path, "R");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("STL", path, k.row));
        EXPECT_EQ(rec.Boxes[0].Style, 8208u);
        EXPECT_EQ(STL.nModel, 0);
        EXPECT_FALSE(STL.Model.Allocated());
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
        for (const std::string& caption : Captions(rec))
            EXPECT_NE(caption, "STL Topology Info. Assigning...");
    }
}

TEST_F(STL_File_Test, MissingFileShowsItsStatusAndUnknownModesDoNothing) {
    {
        Scoped_Hook_Recorder rec;
        Open_STL_File(dir_.Path("missing.stl"), "R");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text.rfind("severe (29)", 0), 0u);
        EXPECT_EQ(STL.nModel, 0);
    }
    for (const char* mode : {"r", "w", "", "RW", " R"}) {
        SCOPED_TRACE(mode);
        Scoped_Hook_Recorder rec;
        Open_STL_File(STL_Fixture("two_solids.stl"), mode);
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_TRUE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    }
}

// A unit cube of twelve triangles, counter-clockwise seen from outside, with shared corners.
STL_Model Unit_Cube() {
    const float p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                           {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int t[12][3] = {{1, 3, 2}, {1, 4, 3}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                          {2, 3, 7}, {2, 7, 6}, {3, 4, 8}, {3, 8, 7}, {4, 1, 5}, {4, 5, 8}};
    STL_Model m;
    STL_Resize_V3(m.V3, 8);
    STL_Resize_T3(m.T3, 12);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 3; ++j) m.V3.XYZ(3 * i + j + 1) = p[i][j] + 1000.0f; // far from the origin
        m.V3.Type(i + 1) = 1;
    }
    for (int k = 0; k < 12; ++k) {
        for (int j = 0; j < 3; ++j) m.T3.Face(3 * k + j + 1) = t[k][j];
        m.T3.Type(k + 1) = 1;
    }
    m.V3.nXYZ = 8;
    m.T3.nFace = 12;
    return m;
}

TEST_F(STL_File_Test, VolumeAndRangeOfTheActiveItems) {
    Scoped_Hook_Recorder rec;
    STL_Model m = Unit_Cube();
    STL_Volume(m);
    EXPECT_FLOAT_EQ(m.Volume, 1.0f);
    STL_Range(m);
    const float range[6] = {1000, 1001, 1000, 1001, 1000, 1001};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.Range[i], range[i]);

    // Inactive triangles do not count.
    for (int k = 1; k <= 12; ++k) std::swap(m.T3.Face(3 * k - 1), m.T3.Face(3 * k));
    m.T3.Type(1) = 0;
    m.T3.Type(2) = -1;
    STL_Volume(m);
    // Turned, the closed cube gives -1; the missing base at z = 1000 took +1000 / 3 with it.
    EXPECT_NEAR(m.Volume, -1.0f - 1000.0f / 3.0f, 1.0e-2f);

    // Vertices not in use are left out; without any in use the range is all 0.
    m.V3.Type(7) = 0;
    STL_Range(m);
    EXPECT_EQ(m.Range[1], 1001.0f);
    for (int i = 1; i <= 8; ++i) m.V3.Type(i) = -1;
    STL_Range(m);
    for (float r : m.Range) EXPECT_EQ(r, 0.0f);
    STL_Model empty;
    STL_Volume(empty);
    STL_Range(empty);
    EXPECT_EQ(empty.Volume, 0.0f);
    for (float r : empty.Range) EXPECT_EQ(r, 0.0f);
}

} // namespace
