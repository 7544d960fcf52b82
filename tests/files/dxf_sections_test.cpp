/*
 * Drives the DXF reader and writer end to end: each test builds a small drawing as text or fills
 * the global record DXF, calls Open_DXF_File with "R" or "W", then compares the record, the
 * written bytes, the message boxes and the log with what is expected. The fixture gives a test its
 * own empty folder and an emptied record, because DXF is shared by the whole program and would
 * otherwise carry entities from one test to the next. Record indexes start at 1. A few tests call
 * the counting pass, the frame writers or the expansion limit directly, where Open_DXF_File would
 * hide the value of interest.
 */
#include "files/dxf_blocks.h"
#include "files/dxf_count.h"
#include "files/dxf_file.h"
#include "files/dxf_open.h"
#include "files/dxf_sections.h"
#include "files/dxf_write.h"

#include "base/vector.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/entity_2d.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "tests/files/dxf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A DXF text from blank-separated words, one line each (no value here holds a blank), CR LF ends.
std::string D(const std::string& words) {
    // Splitting on whitespace makes each word one row, so D("0 EOF") gives "0\r\nEOF\r\n". An
    // empty value cannot be written this way, and the blank in front of " EOF" has to be appended
    // outside D.
    std::istringstream in(words);
    std::string word, out;
    while (in >> word) out += word + "\r\n";
    return out;
}

// A whole drawing: TABLES only when given, BLOCKS only when given, then ENTITIES and EOF.
std::string Drawing(const std::string& tables, const std::string& blocks, const std::string& entities) {
    // An empty argument leaves out the whole section, frame included. This matters for expected
    // row numbers: a section opens with four rows, so without tables and blocks the first word of
    // the entities stands on row 5.
    std::string text;
    if (!tables.empty()) text += D("0 SECTION 2 TABLES " + tables + " 0 ENDSEC");
    if (!blocks.empty()) text += D("0 SECTION 2 BLOCKS " + blocks + " 0 ENDSEC");
    return text + D("0 SECTION 2 ENTITIES " + entities + " 0 ENDSEC 0 EOF");
}

// Block "B" with base point (1, 0, 0) holding the line (1, 0, 0)-(2, 0, 0).
const std::string BLOCK_B = "0 BLOCK 8 0 2 B 70 0 10 1 20 0 30 0 3 B "
                            "0 LINE 8 0 10 1 20 0 30 0 11 2 21 0 31 0 0 ENDBLK 8 0";

// Four vertices with the closed bit (1) in group 70: the closing side counts too, so one SQUARE
// gives four lines and one loop.
const std::string SQUARE = "0 LWPOLYLINE 8 0 90 4 70 1 10 0 20 0 10 1 20 0 10 1 20 1 10 0 20 1";
// Degree 3 with 4 control points needs 4 + 3 + 1 = 8 knots, which is what group 72 announces and
// the eight groups 40 supply.
const std::string SPLINE = "0 SPLINE 8 0 70 8 71 3 72 8 73 4 74 0 40 0 40 0 40 0 40 0 40 1 40 1 40 1 40 1 "
                           "10 0 20 0 30 0 10 1 20 1 30 0 10 2 20 1 30 0 10 3 20 0 30 0";

std::vector<double> Dxf_Sections_Line(int i) {
    const double* v = DXF.Line.Data.At(6 * i - 5);
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// ASSERT_EQ leaves only this helper when the sizes differ. That protects the loop from reading
// past the shorter list, but the calling test goes on.
void Expect_Near(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "value " << i;
}

// World start and end point of the arc record at p.
std::vector<double> Arc_Ends(const double* a) {
    // The record holds the centre in the arc's own axes (0 to 2), the radius (3), both angles in
    // radians (4, 5) and the extrusion (6 to 8). The three axes are built from the extrusion
    // alone, and the sum below turns the local point into world coordinates. The start point comes
    // first in the result, then the end point, six values in all.
    double s[9];
    DXF_Arbitrary_Axis(a + 6, s);
    std::vector<double> out;
    for (double angle : {a[4], a[5]})
        for (int i = 0; i < 3; ++i)
            out.push_back(a[0] * s[i] + a[1] * s[3 + i] + a[2] * s[6 + i] +
                          a[3] * (std::cos(angle) * s[i] + std::sin(angle) * s[3 + i]));
    return out;
}

// Gives each test a scratch folder, an empty record and a captured log, with helpers that write a
// text and read it back through the public entry point.
class DXF_Sections_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's folders.
        // Tests in one process share the name, which works because TearDown removes the folder
        // before the next SetUp.
        dir_ = fs::temp_directory_path() / ("dxf_sections_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        DXF_Free(DXF);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The capture holds a pointer to log_, a member of this fixture, so it has to be detached
        // before the fixture is destroyed. Later log lines would otherwise be written to a dead
        // vector.
        Log_Capture(nullptr);
        DXF_Free(DXF);
        fs::remove_all(dir_);
    }
    std::string Path(const char* name = "t.dxf") const { return (dir_ / name).string(); }
    bool Read(const std::string& text, const char* name = "t.dxf") {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the reader opens the file. Binary mode keeps the CR LF ends as they were
        // built.
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << text;
        return Open_DXF_File(Path(name), "R");
    }
    std::string File_Text(const char* name = "t.dxf") const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Logged(const std::string& line) const {
        // Compares whole lines, so the padding blanks in an expected label count. Tests that look
        // for part of a line search log_ themselves.
        for (const std::string& l : log_)
            if (l == line) return true;
        return false;
    }

    // Boxes and progress calls pile up here until Clear is called, so tests that expect one box
    // per case clear it at the start of each case.
    Scoped_Hook_Recorder hooks_;
    std::vector<std::string> log_;
    fs::path dir_;
};

TEST_F(DXF_Sections_Test, MinimalFileReadsWithEveryCountZero) {
    ASSERT_TRUE(Read(D("0 SECTION 2 ENTITIES 0 ENDSEC 0 EOF")));
    EXPECT_TRUE(hooks_.Boxes.empty());
    for (const char* label :
         {" DXF.Layer.nLayer    = 0", " DXF.Insert.nInsert  = 0", " DXF.Point.nPoint    = 0",
          " DXF.Line.nLine      = 0", " DXF.Arc.nArc        = 0", " DXF.Circle.nCircle  = 0",
          " DXF.PLine.nPLine    = 0", " DXF.Spline.nSpline  = 0"})
        EXPECT_TRUE(Logged(label)) << label;
    EXPECT_EQ(DXF.Layer.nLayer + DXF.Insert.nInsert + DXF.Point.nPoint + DXF.Line.nLine + DXF.Arc.nArc +
                  DXF.Circle.nCircle + DXF.PLine.nPLine + DXF.Spline.nSpline,
              0);
    // Without inserts the duplicate check ends up switched on.
    // InsertsKeepTheirValuesAndSkipAnonymousBlocks expects 0 for a drawing with inserts.
    EXPECT_EQ(DXF.Check_Same, 1);
}

// The box names the file and the row, then the entity or section, the group code and what was
// expected there.
TEST_F(DXF_Sections_Test, MalformedFilesNameTheFailingRowAndFreeTheRecord) {
    const std::string tables = "0 TABLE 2 LAYER 0 LAYER 2 A 62 7 0 ENDTAB";
    const std::string no_eof = "The file ends before its closing line \"EOF\" (in the first column)";
    struct Case {
        const char* Name;
        std::string Text;
        int Row;
        std::string Detail;
    };
    // Row is the 1-based line of the value that cannot be used, or one past the last line when the
    // file runs out. In the third case the TABLES section fills rows 1 to 18 and the head of
    // ENTITIES rows 19 to 22, so "x" is row 23. In the first case six lines exist and the row is
    // 7. A change to the helper texts above shifts these numbers.
    const Case cases[] = {
        {"no EOF: the line after the last", D("0 SECTION 2 ENTITIES 0 ENDSEC"), 7, no_eof},
        {"EOF not in the first column", D("0 SECTION 2 ENTITIES 0 ENDSEC 0") + " EOF\r\n", 9, no_eof},
        {"group code not an integer", Drawing(tables, "", "x LINE"), 23,
         "ENTITIES section, group code line: expected a group code (an integer), found \"x\""},
        {"$ACADVER without a number", D("0 SECTION 2 HEADER 9 $ACADVER 1 ACx 0 ENDSEC 0 EOF"), 8,
         "HEADER section, $ACADVER: expected \"AC\" and a release number, found \"ACx\""},
        {"layer colour not an integer", Drawing("0 TABLE 2 LAYER 0 LAYER 2 A 62 red 0 ENDTAB", "", ""), 14,
         "LAYER table entry, group code 62: expected an integer, found \"red\""},
        {"INSERT at the end of the file", D("0 SECTION 2 ENTITIES 0 INSERT 2 B"), 9, no_eof},
        {"line coordinate not a number", Drawing("", "", "0 LINE 8 0 10 1 20 1,5 30 0 11 2 21 2 31 0"), 12,
         "LINE entity, group code 20: expected a number, found \"1,5\""},
        {"polyline flags in the counting pass", Drawing("", "", "0 POLYLINE 8 0 70 x 0 SEQEND"), 10,
         "POLYLINE entity, group code 70: expected an integer, found \"x\""},
        {"block base point", Drawing("", "0 BLOCK 8 0 2 B 10 x 20 0 30 0 0 ENDBLK", "0 INSERT 2 B"), 12,
         "BLOCK B, group code 10: expected a number, found \"x\""},
        {"entity of a block",
         Drawing("", BLOCK_B.substr(0, BLOCK_B.find("11 2")) + "11 ? 0 ENDBLK", "0 INSERT 2 B"), 32,
         "LINE entity of block B, group code 11: expected a number, found \"?\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        hooks_.Clear();
        ASSERT_FALSE(Read(c.Text));
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text, "severe : DXF file is illegal\r\rfile : " + Path() + "\r\rCheck on " +
                                            std::to_string(c.Row) + " row\r\r" + c.Detail);
        EXPECT_EQ(hooks_.Boxes[0].Style, 8208u);
        // Some cases fail only after a layer was read, as with the bad group code that follows a
        // full LAYER table, so zero here shows that a failed read gives back what it had already
        // stored. The colour table is checked as well because a completed counting pass fills it
        // with 256 entries.
        EXPECT_EQ(DXF.Layer.nLayer, 0);
        EXPECT_FALSE(DXF.Layer.Layer_Name.Allocated());
        EXPECT_EQ(DXF.Color_Table.nColor, 0);
    }
}

// In a translated frame the box's detail reads in that language: what the refusal names (the file's
// own names standing as they are), the field and what was expected there, or where the file ended.
TEST_F(DXF_Sections_Test, MalformedFilesAreToldInTheInterfaceLanguage) {
    const std::string tables = "0 TABLE 2 LAYER 0 LAYER 2 A 62 7 0 ENDTAB";
    struct Case {
        const char* Name;
        std::int32_t Language;
        std::string Text;
        std::string Detail;
    };
    const Case cases[] = {
        {"no EOF", LANGUAGE_JAPANESE, D("0 SECTION 2 ENTITIES 0 ENDSEC"),
         "終わりの行 \"EOF\"（1 桁目）の前でファイルが終わっています"},
        {"group code not an integer", LANGUAGE_CHINESE_SIMPLIFIED, Drawing(tables, "", "x LINE"),
         "ENTITIES 段，组码行：应为组码（整数），读到“x”"},
        {"layer colour not an integer", LANGUAGE_CHINESE_TRADITIONAL,
         Drawing("0 TABLE 2 LAYER 0 LAYER 2 A 62 red 0 ENDTAB", "", ""),
         "LAYER 表項，組碼 62：應為整數，讀到「red」"},
        {"line coordinate not a number", LANGUAGE_KOREAN,
         Drawing("", "", "0 LINE 8 0 10 1 20 1,5 30 0 11 2 21 2 31 0"),
         "LINE 엔티티, 그룹 코드 20: 숫자이(가) 필요하지만 \"1,5\"입니다"},
        {"entity of a block", LANGUAGE_JAPANESE,
         Drawing("", BLOCK_B.substr(0, BLOCK_B.find("11 2")) + "11 ? 0 ENDBLK", "0 INSERT 2 B"),
         "ブロック B の LINE エンティティ、グループコード 11：数値 が必要ですが \"?\" でした"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        hooks_.Clear();
        // The language is a global that the message text depends on. It is set back before the
        // first ASSERT, since a failing ASSERT returns at once and would leave the following tests
        // in a foreign language.
        Language_Index = c.Language;
        const bool read = Read(c.Text);
        Language_Index = LANGUAGE_ENGLISH;
        ASSERT_FALSE(read);
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        const std::string& text = hooks_.Boxes[0].Text;
        // The detail is the last part of the box, after the final pair of carriage returns. Only
        // that part is compared here; file and row are covered by the English test.
        EXPECT_EQ(text.substr(text.rfind("\r\r") + 2), c.Detail);
    }
}

TEST_F(DXF_Sections_Test, EofValueEndsThePassWhateverItsCode) {
    // The value EOF closes the drawing even after the comment code 999. The next read adds a line
    // after the end that is no group code and has no value: it would be refused if the reader went
    // on past EOF.
    ASSERT_TRUE(Read(D("0 SECTION 2 ENTITIES 0 ENDSEC 999 EOF")));
    ASSERT_TRUE(Read(D("0 SECTION 2 ENTITIES 0 ENDSEC 0 EOF") + "trailing\r\n"));
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(DXF_Sections_Test, OpenFailureShowsOnlyTheStatusAndFreesTheRecord) {
    // The record is filled beforehand so that the zero count below proves the failed open emptied
    // it, not that it was empty all along.
    DXF.Layer.nLayer = 1;
    DXF_Resize_Layer(DXF.Layer, 1);
    EXPECT_FALSE(Open_DXF_File(Path("missing.dxf"), "R"));
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text.find("DXF file is illegal"), std::string::npos);
    EXPECT_EQ(DXF.Layer.nLayer, 0);

    hooks_.Clear();
    DXF.Point.nPoint = 1;
    DXF_Resize_Point(DXF.Point, 1);
    // The parent folder does not exist, so the file cannot be created. The box must then tell of
    // the file error and not carry the wording used for malformed drawings.
    EXPECT_FALSE(Open_DXF_File((dir_ / "no_such_folder" / "out.dxf").string(), "W"));
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text.find("DXF file is illegal"), std::string::npos);
    EXPECT_EQ(DXF.Point.nPoint, 0);
}

TEST_F(DXF_Sections_Test, UnknownModeDoesNothing) {
    DXF.Point.nPoint = 1;
    DXF_Resize_Point(DXF.Point, 1);
    // The mode is compared exactly: lower case, a trailing blank or an empty string are not
    // accepted. Unlike a failed open, an unknown mode leaves the record filled, creates no file
    // and shows no box.
    for (const char* mode : {"r", "R ", "w", ""}) {
        EXPECT_FALSE(Open_DXF_File(Path(), mode)) << mode;
        EXPECT_EQ(DXF.Point.nPoint, 1) << mode;
    }
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(DXF_Sections_Test, LayerTableCountsItsHeaderAndSetsStates) {
    // The table's own header, "2 LAYER", becomes entry 1 without a name, so four layers give a
    // count of 5. The state follows the sign of group 62: 7 gives 1, -7 and 0 give -1 (off), and
    // no group 62 at all gives 0, which does not hide the layer.
    const std::string tables =
        "0 TABLE 2 LAYER 70 4 0 LAYER 2 A 70 0 62 7 0 LAYER 2 B 62 -7 0 LAYER 2 C 62 0 "
        "0 LAYER 2 D 70 0 0 ENDTAB";
    // Each line has its layer's position as its y value, 0 to 3, so the y values left over tell
    // which layers were kept: 0 for A and 3 for D.
    const std::string entities = "0 LINE 8 A 10 0 20 0 30 0 11 1 21 0 31 0 "
                                 "0 LINE 8 B 10 0 20 1 30 0 11 1 21 1 31 0 "
                                 "0 LINE 8 C 10 0 20 2 30 0 11 1 21 2 31 0 "
                                 "0 LINE 8 D 10 0 20 3 30 0 11 1 21 3 31 0";
    ASSERT_TRUE(Read(Drawing(tables, "", entities)));
    ASSERT_EQ(DXF.Layer.nLayer, 5);
    const char* names[] = {"", "A", "B", "C", "D"};
    const int shows[] = {0, 1, -1, -1, 0};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(DXF.Layer.Layer_Name(i).View(), names[i - 1]) << i;
        EXPECT_EQ(DXF.Layer.Show(i), shows[i - 1]) << i;
    }
    // Entities on the layers that are off (B, C) are dropped.
    ASSERT_EQ(DXF.Line.nLine, 2);
    EXPECT_DOUBLE_EQ(Dxf_Sections_Line(1)[1], 0);
    EXPECT_DOUBLE_EQ(Dxf_Sections_Line(2)[1], 3);
}

// Entity names count only after a group 0: a text on a layer called "POINT" that reads "LINE" is no
// point and no line.
TEST_F(DXF_Sections_Test, EntityNamesOnlyAfterGroupZero) {
    ASSERT_TRUE(Read(Drawing("", "",
                             "0 TEXT 8 POINT 10 7 20 7 30 0 40 1 1 LINE "
                             "0 LINE 8 0 10 0 20 0 30 0 11 1 21 0 31 0")));
    EXPECT_EQ(DXF.Point.nPoint, 0);
    ASSERT_EQ(DXF.Line.nLine, 1);
    Expect_Near(Dxf_Sections_Line(1), {0, 0, 0, 1, 0, 0});
}

TEST_F(DXF_Sections_Test, HeaderVersion) {
    struct Case {
        const char* Header;
        int Version;
    };
    // Text that does not begin with "AC" leaves the version at 0, and so does a header without
    // $ACADVER. "AC" followed by something other than a number is an error instead, as the "ACx"
    // case of the malformed files shows.
    const Case cases[] = {
        {"9 $ACADVER 1 AC1015", 1015}, {"9 $ACADVER 1 R14", 0}, {"9 $INSBASE 10 0 20 0 30 0", 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Read(D(std::string("0 SECTION 2 HEADER ") + c.Header + " 0 ENDSEC 0 EOF"))) << c.Header;
        EXPECT_EQ(DXF.Version, c.Version) << c.Header;
    }
}

TEST_F(DXF_Sections_Test, InsertsKeepTheirValuesAndSkipAnonymousBlocks) {
    // Of the five inserts two are kept. The names *D12 and *X3 are skipped as anonymous, and the
    // fourth insert has no name at all. *U7 is anonymous too but stays, so the first character
    // alone must not decide.
    const std::string entities = "0 INSERT 8 0 2 B "
                                 "0 INSERT 2 *D12 10 5 "
                                 "0 INSERT 2 *X3 "
                                 "0 INSERT 10 1 20 2 "
                                 "0 INSERT 8 0 2 *U7 10 1 20 2 30 3 41 4 42 5 43 6 50 7 210 0 220 1 230 0";
    ASSERT_TRUE(Read(Drawing("", "", entities)));
    // Neither block is defined: each scan reads the whole file and adds nothing.
    ASSERT_EQ(DXF.Insert.nInsert, 2);
    EXPECT_EQ(DXF.Insert.Block_Name(1).View(), "B");
    EXPECT_EQ(DXF.Insert.Block_Name(2).View(), "*U7");
    // An insert takes ten values: position (groups 10, 20, 30), scale (41, 42, 43), rotation (50)
    // and extrusion (210, 220, 230). What the file leaves out is stored as 0, apart from the
    // extrusion's z of 1. A scale of 0 in the record thus means "not given" and is taken as 1 when
    // the block is placed.
    const double first[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const double second[10] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(DXF.Insert.Data(1 + i), first[i]) << i;
        EXPECT_EQ(DXF.Insert.Data(11 + i), second[i]) << i;
    }
    EXPECT_EQ(DXF.Line.nLine + DXF.Point.nPoint, 0);
    EXPECT_EQ(DXF.Check_Same, 0);
}

TEST_F(DXF_Sections_Test, BlockEntitiesEnterOnlyThroughTheirInserts) {
    // A block that is defined but not inserted adds no line to the record.
    ASSERT_TRUE(Read(Drawing("", BLOCK_B, "")));
    EXPECT_EQ(DXF.Line.nLine, 0);

    struct Case {
        const char* Name;
        std::string Inserts;
        std::vector<std::vector<double>> Lines;
    };
    // A block point has the base point taken off, is scaled, turned and then moved to the insert.
    // With scale 2 and rotation 90 the end (2, 0, 0) becomes (1, 0, 0), (2, 0, 0), (0, 2, 0) and
    // at last (10, 2, 0). The start is the base point itself and lands on the insert, (10, 0, 0).
    const Case cases[] = {
        {"scale 0 taken as 1, rotation 90", "0 INSERT 2 B 10 10 20 0 30 0 50 90", {{10, 0, 0, 10, 1, 0}}},
        {"scale 2", "0 INSERT 2 B 10 10 20 0 30 0 41 2 42 2 43 2 50 90", {{10, 0, 0, 10, 2, 0}}},
        {"two inserts of one block",
         "0 INSERT 2 B 10 10 20 0 30 0 50 90 0 INSERT 2 B 10 0 20 5 30 0",
         {{10, 0, 0, 10, 1, 0}, {0, 5, 0, 1, 5, 0}}},
        {"undefined block", "0 INSERT 2 C 10 10", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Read(Drawing("", BLOCK_B, c.Inserts)));
        ASSERT_EQ(DXF.Line.nLine, static_cast<int>(c.Lines.size()));
        for (std::size_t i = 0; i < c.Lines.size(); ++i)
            Expect_Near(Dxf_Sections_Line(static_cast<int>(i) + 1), c.Lines[i]);
    }
}

TEST_F(DXF_Sections_Test, SkippedBlocksAddNothing) {
    const std::string tables = "0 TABLE 2 LAYER 0 LAYER 2 OFF 62 -1 0 ENDTAB";
    // Block B is skipped because the BLOCK entry lies on a layer that is off, even though its line
    // is on layer 0. *D1 goes earlier: its insert is not stored, which is why the insert count is
    // 1 and not 2.
    const std::string blocks = "0 BLOCK 8 OFF 2 B 70 0 10 0 20 0 30 0 "
                               "0 LINE 8 0 10 1 20 0 30 0 11 2 21 0 31 0 0 ENDBLK "
                               "0 BLOCK 8 0 2 *D1 70 0 10 0 20 0 30 0 "
                               "0 LINE 8 0 10 1 20 0 30 0 11 2 21 0 31 0 0 ENDBLK";
    ASSERT_TRUE(Read(Drawing(tables, blocks, "0 INSERT 2 B 0 INSERT 2 *D1")));
    EXPECT_EQ(DXF.Insert.nInsert, 1);
    EXPECT_EQ(DXF.Line.nLine, 0);
}

// Texts, attribute definitions and nested inserts inside a block carry groups 10, 2 and 3 of their
// own: neither the base point nor the block's name may be taken from them.
TEST_F(DXF_Sections_Test, GroupsOfOtherEntitiesInABlockAreNotItsHeader) {
    // The stray values are chosen to show up. If the text's 10 7 replaced the base point 10 1, the
    // first line would start at x = 1 - 7 + 10 = 4 and not at 10. The second line stands after all
    // the foreign entities, so reading must also pick up again behind them.
    const std::string blocks = "0 BLOCK 8 0 2 B 70 2 10 1 20 0 30 0 3 B "
                               "0 LINE 8 0 10 1 20 0 30 0 11 2 21 0 31 0 "
                               "0 TEXT 8 0 10 7 20 7 30 0 40 1 1 LINE "
                               "0 ATTDEF 8 0 10 8 20 8 30 0 40 1 1 x 2 TAG 3 PROMPT 70 0 "
                               "0 INSERT 8 0 2 OTHER 10 9 20 9 "
                               "0 LINE 8 0 10 1 20 1 30 0 11 2 21 1 31 0 0 ENDBLK";
    ASSERT_TRUE(Read(Drawing("", blocks, "0 INSERT 2 B 10 10 20 0 30 0")));
    // The insert of OTHER inside the block does not enter the drawing's own insert list.
    EXPECT_EQ(DXF.Insert.nInsert, 1);
    ASSERT_EQ(DXF.Line.nLine, 2);
    Expect_Near(Dxf_Sections_Line(1), {10, 0, 0, 11, 0, 0});
    Expect_Near(Dxf_Sections_Line(2), {10, 1, 0, 11, 1, 0});
}

// A block that ends with its section instead of ENDBLK adds nothing, and nothing unplaced stays.
TEST_F(DXF_Sections_Test, BlockWithoutEndAddsNothing) {
    const std::string blocks = "0 BLOCK 8 0 2 B 10 0 20 0 30 0 0 LINE 8 0 10 1 20 0 30 0 11 2 21 0 31 0";
    ASSERT_TRUE(Read(Drawing("", blocks, "0 INSERT 2 B 10 10")));
    EXPECT_EQ(DXF.Line.nLine, 0);
}

TEST_F(DXF_Sections_Test, ArcsArePlacedAsWholeArcs) {
    // Measured from the base point, the arc has its centre at (1, 0) and runs from (2, 0) to (1,
    // 1).
    const std::string blocks = "0 BLOCK 8 0 2 A 10 1 20 0 30 0 "
                               "0 ARC 8 0 10 2 20 0 30 0 40 1 50 0 51 90 0 ENDBLK";
    struct Case {
        const char* Name;
        const char* Insert;
        std::vector<double> Ends;
        double Radius;
    };
    // Ends holds world points, start before end. In the first case (2, 0) is scaled to (4, 0),
    // turned to (0, 4) and moved to (10, 4), while (1, 1) ends at (8, 2). In the mirrored case (2,
    // 0) and (1, 1) go to (-2, 0) and (-1, 1), and the expected order is swapped so that the arc
    // keeps running counter-clockwise about its extrusion.
    const Case cases[] = {
        {"scale 2, rotation 90", "0 INSERT 2 A 10 10 20 0 30 0 41 2 42 2 43 2 50 90", {10, 4, 0, 8, 2, 0}, 2},
        {"scale out of the arc's plane only", "0 INSERT 2 A 41 1 42 1 43 3", {2, 0, 0, 1, 1, 0}, 1},
        // The image runs clockwise: it is kept counter-clockwise about (0, 0, 1), from the image of
        // the old end point to that of the old start point.
        {"mirrored", "0 INSERT 2 A 41 -1 42 1 43 1", {-1, 1, 0, -2, 0, 0}, 1},
        // Mirrored in z as well: the extrusion turns to (0, 0, -1), about which the image runs
        // counter-clockwise from the image of the old end point.
        {"negative uniform scale", "0 INSERT 2 A 41 -2 42 -2 43 -2", {-2, -2, 0, -4, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Read(Drawing("", blocks, c.Insert)));
        ASSERT_EQ(DXF.Arc.nArc, 1);
        const double* a = DXF.Arc.Data.At(1);
        EXPECT_NEAR(a[3], c.Radius, 1e-9);
        // The extrusion must come back with length 1 even where the insert scales z by 3 or -2.
        // Its sign is left open here, since the comparison of the end points depends on it.
        EXPECT_NEAR(std::fabs(a[8]), 1.0, 1e-12);
        if (!c.Ends.empty()) Expect_Near(Arc_Ends(a), c.Ends);
    }
}

// Unequal scale factors in an arc's plane make an ellipse: no arc of any radius stands for it, so the
// arc and the circle are kept as chords of the placed curve, with a warning.
TEST_F(DXF_Sections_Test, UnevenlyScaledArcsBecomeLines) {
    const std::string blocks = "0 BLOCK 8 0 2 A 10 0 20 0 30 0 "
                               "0 ARC 8 0 10 0 20 0 30 0 40 1 50 0 51 90 "
                               "0 CIRCLE 8 0 10 5 20 0 30 0 40 1 0 ENDBLK";
    ASSERT_TRUE(Read(Drawing("", blocks, "0 INSERT 2 A 41 1 42 2 43 1")));
    EXPECT_EQ(DXF.Arc.nArc, 0);
    EXPECT_EQ(DXF.Circle.nCircle, 0);
    ASSERT_GE(DXF.Line.nLine, 8);
    bool warned = false;
    for (const std::string& l : log_) warned = warned || l.find("scaled unevenly") != std::string::npos;
    EXPECT_TRUE(warned);
    // The quarter arc from (1, 0) to (0, 1) becomes chords from (1, 0) to (0, 2) on the ellipse
    // x^2 + (y / 2)^2 = 1, joined end to end.
    const std::vector<double> first = Dxf_Sections_Line(1);
    EXPECT_NEAR(first[0], 1, 1e-12);
    EXPECT_NEAR(first[1], 0, 1e-12);
    // Follows the chords of the arc until one ends at (0, 2). Each chord end passed must satisfy
    // the ellipse equation, for example 0 + 4 / 4 = 1 at (0, 2), and each chord must start where
    // the one before it ended.
    int k = 1;
    for (; k < DXF.Line.nLine; ++k) {
        const std::vector<double> a = Dxf_Sections_Line(k), b = Dxf_Sections_Line(k + 1);
        EXPECT_NEAR(a[3] * a[3] + a[4] * a[4] / 4, 1, 1e-12);
        if (std::fabs(a[3]) < 1e-12 && std::fabs(a[4] - 2) < 1e-12) break;
        Expect_Near({a[3], a[4], a[5]}, {b[0], b[1], b[2]});
    }
    // The arc's chords come first and the circle's follow, so the end point has to be found before
    // the last line. If the loop runs out without meeting (0, 2), k equals nLine and this fails.
    EXPECT_LT(k, DXF.Line.nLine);
}

// Every insert of a block adds its closed polylines and splines again, beyond the counting pass.
TEST_F(DXF_Sections_Test, TwoInsertsOfABlockWithALoopAndASpline) {
    // The text holds the square and the spline once, while two inserts yield 2 loops, 2 * 4 = 8
    // lines and 2 splines. Lists sized by what the text contains would be too short, so they have
    // to grow while the blocks are placed.
    const std::string blocks = "0 BLOCK 8 0 2 P 10 0 20 0 30 0 " + SQUARE + " " + SPLINE + " 0 ENDBLK";
    ASSERT_TRUE(Read(Drawing("", blocks, "0 INSERT 2 P 0 INSERT 2 P 10 100 20 0 30 0")));
    EXPECT_EQ(DXF.PLine.nPLine, 2);
    EXPECT_EQ(DXF.Line.nLine, 8);
    ASSERT_EQ(DXF.Spline.nSpline, 2);
    // The second copy of the spline sits at its insert.
    const double* p1 = DXF.Spline.Data.At(DXF.Spline.First_Data(1));
    const double* p2 = DXF.Spline.Data.At(DXF.Spline.First_Data(2));
    // Control points are stored as x, y, z one after another, so index 3 is the x of the second
    // point: 1 in the first copy and 1 + 100 in the second. Its y at index 4 stays 1.
    EXPECT_DOUBLE_EQ(p1[3], 1);
    EXPECT_DOUBLE_EQ(p2[3], 101);
    EXPECT_DOUBLE_EQ(p2[4], 1);
}

// Drawing programs set the linetype-generation bit (128) of group 70 freely: a closed polyline with it
// is still a loop, an open one still its segments; other flags keep the polyline out.
TEST_F(DXF_Sections_Test, PolylinesWithLinetypeGenerationAreRead) {
    // Group 70 is a sum of bits: 129 is 128 + 1 (closed), 128 alone is open, and 130 is 128 + 2,
    // where the 2 keeps the polyline out. Three vertices give three lines when closed and two when
    // open.
    const struct {
        std::string Entity;
        std::int32_t Lines, Loops;
    } cases[] = {
        {"0 LWPOLYLINE 8 0 90 4 70 129 10 0 20 0 10 1 20 0 10 1 20 1 10 0 20 1", 4, 1},
        {"0 LWPOLYLINE 8 0 90 3 70 128 10 0 20 0 10 1 20 0 10 1 20 1", 2, 0},
        {"0 POLYLINE 8 0 66 1 70 129 0 VERTEX 8 0 10 0 20 0 0 VERTEX 8 0 10 1 20 0 "
         "0 VERTEX 8 0 10 1 20 1 0 SEQEND 8 0",
         3, 1},
        {"0 POLYLINE 8 0 66 1 70 8 0 VERTEX 8 0 10 0 20 0 0 VERTEX 8 0 10 1 20 0 0 SEQEND 8 0", 0, 0},
        {"0 LWPOLYLINE 8 0 90 2 70 130 10 0 20 0 10 1 20 0", 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read(Drawing("", "", c.Entity))) << c.Entity;
        EXPECT_EQ(DXF.Line.nLine, c.Lines) << c.Entity;
        ASSERT_EQ(DXF.PLine.nPLine, c.Loops) << c.Entity;
        if (c.Loops == 1) {
            // The sides of a loop are stored as ordinary lines and also listed as its members, so
            // both counts must agree.
            EXPECT_EQ(DXF.PLine.Member_Count(1), c.Lines) << c.Entity;
        }
    }
}

// A second read must not filter by the first file's layers nor keep its entities.
TEST_F(DXF_Sections_Test, SecondReadStartsFromAnEmptyRecord) {
    // Layer A is off in the first file, and the second file has a square on A but no layer table.
    // If the old table survived, the square would be dropped. The version must likewise fall back
    // from 1015 to 0.
    const std::string off = "0 TABLE 2 LAYER 0 LAYER 2 A 62 -1 0 ENDTAB";
    ASSERT_TRUE(Read(D("0 SECTION 2 HEADER 9 $ACADVER 1 AC1015 0 ENDSEC") +
                     Drawing(off, "", "0 LINE 8 0 10 0 20 0 30 0 11 1 21 0 31 0")));
    ASSERT_EQ(DXF.Version, 1015);
    ASSERT_EQ(DXF.Layer.nLayer, 2);
    ASSERT_EQ(DXF.Line.nLine, 1);
    std::string square = SQUARE;
    // Replaces the first "8 0", which in SQUARE is the layer group. A change to that text must
    // keep it the first match.
    square.replace(square.find("8 0"), 3, "8 A");
    ASSERT_TRUE(Read(Drawing("", "", square), "u.dxf"));
    EXPECT_EQ(DXF.Version, 0);
    EXPECT_EQ(DXF.Layer.nLayer, 0);
    EXPECT_EQ(DXF.PLine.nPLine, 1);
    EXPECT_EQ(DXF.Line.nLine, 4);
}

// The counting pass counts the keywords for the log and sizes nothing: the lists follow what is read.
TEST_F(DXF_Sections_Test, CountingPassCountsButSizesNothing) {
    struct Case {
        const char* Name;
        std::string Text;
        int Lines, Arcs, Circles, PLines;
    };
    const std::string lw = "0 LWPOLYLINE 8 0 90 4 70 ";
    // Group 42 belongs to the third vertex, so the side from (2, 0) to (2, 1) is an arc. Closed,
    // the four sides are three lines and one arc; open, the closing side goes and two lines and
    // one arc remain.
    const std::string vertices = " 10 0 20 0 10 1 20 0 10 2 20 0 42 0.5 10 2 20 1";
    // The last case expects one line from the pair "2 LINE", which is no entity. The figures are
    // therefore only a count of keywords for the log and may differ from what reading stores, so
    // nothing should be sized by them.
    const Case cases[] = {
        {"closed LWPOLYLINE", D(lw + "1" + vertices + " 0 EOF"), 3, 1, 0, 1},
        {"open LWPOLYLINE", D(lw + "0" + vertices + " 0 EOF"), 2, 1, 0, 0},
        {"LWPOLYLINE flags 129 (closed, linetype generation)", D(lw + "129" + vertices + " 0 EOF"), 3, 1, 0,
         1},
        {"LWPOLYLINE flags 130", D(lw + "130" + vertices + " 0 EOF"), 0, 0, 0, 0},
        {"closed POLYLINE, arc closes",
         D("0 POLYLINE 8 0 66 1 70 1 0 VERTEX 10 0 20 0 0 VERTEX 10 1 20 0 0 VERTEX 10 1 20 1 42 1 0 SEQEND "
           "0 EOF"),
         2, 1, 0, 1},
        {"POLYLINE with group 71", D("0 POLYLINE 70 1 71 3 0 VERTEX 10 0 20 0 0 SEQEND 0 EOF"), 0, 0, 0, 0},
        {"3 ARC and 2 CIRCLE", D("0 ARC 0 ARC 0 ARC 0 CIRCLE 0 CIRCLE 2 LINE 0 EOF"), 1, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both are reset for each case: the checks below need lists that nothing has allocated
        // yet, and Logged would also find a matching line left by an earlier case.
        DXF_Free(DXF);
        log_.clear();
        DXF_File file;
        DXF_File_Load(file, c.Text);
        std::int32_t row = 0;
        DXF_Count_Entities(file, row);
        EXPECT_EQ(row, static_cast<int>(file.Lines.size()));
        // The pass has read all lines but sets the position back to the start, because the reading
        // pass goes over the same loaded lines from the top.
        EXPECT_EQ(file.Next, 0u);
        EXPECT_TRUE(Logged("nLine   " + std::to_string(c.Lines)));
        EXPECT_TRUE(Logged("nArc    " + std::to_string(c.Arcs)));
        EXPECT_TRUE(Logged("nCircle " + std::to_string(c.Circles)));
        EXPECT_TRUE(Logged("nPLine  " + std::to_string(c.PLines)));
        EXPECT_FALSE(DXF.Line.Used.Allocated());
        EXPECT_FALSE(DXF.Arc.Data.Allocated());
        EXPECT_FALSE(DXF.PLine.First_Member.Allocated());
        EXPECT_EQ(DXF.Color_Table.nColor, 256);
        EXPECT_EQ(DXF.Line.nLine + DXF.Arc.nArc + DXF.PLine.nPLine, 0);
    }

    DXF_Free(DXF);
    DXF_File file;
    DXF_File_Load(file, D("0 SECTION 2 TABLES 0 LAYER 2 LINE 0 ENDSEC"));
    std::int32_t row = 0;
    DXF_Count_Entities(file, row);
    EXPECT_EQ(row, -11);
    EXPECT_FALSE(DXF.Line.Used.Allocated());
    EXPECT_EQ(DXF.Color_Table.nColor, 0);
}

TEST_F(DXF_Sections_Test, EmptyRecordIsWrittenAsFourBareSections) {
    ASSERT_TRUE(Open_DXF_File(Path(), "W"));
    EXPECT_EQ(File_Text(),
              D("0 SECTION 2 HEADER 0 ENDSEC 0 SECTION 2 TABLES 0 ENDSEC 0 SECTION 2 BLOCKS 0 ENDSEC "
                "0 SECTION 2 ENTITIES 0 ENDSEC 0 EOF"));
    DXF_File file;
    std::int32_t row = 0;
    DXF_Write_File(file, row);
    // Four sections of six rows each plus the two rows of EOF make 26. The row counter goes up
    // with each line written.
    EXPECT_EQ(row, 26);

    // The frame lines are written only in mode "W" and with a valid row counter.
    const std::string written = file.Out;
    std::string text;
    // A negative row means that an earlier step has failed. The writer then adds nothing and
    // leaves the value alone, so the first failing row survives to the message.
    row = -3;
    DXF_Write_Section_Start(file, text, row, "W");
    EXPECT_EQ(row, -3);
    row = 0;
    DXF_Write_EOF(file, text, row, "R");
    EXPECT_EQ(row, 0);
    EXPECT_EQ(file.Out, written);
}

TEST_F(DXF_Sections_Test, LayersAreWrittenWithHandlesAndReadBack) {
    DXF.Layer.nLayer = 3;
    // Entry 1 stays nameless, as it does after reading a table. The writer passes over it: three
    // entries give "70 2" and the handles 1 and 2, and reading the file back restores the count of
    // 3.
    DXF_Resize_Layer(DXF.Layer, 3);
    DXF.Layer.Layer_Name(2).Set("A"); // entry 1: the nameless table header of a read table
    DXF.Layer.Layer_Name(3).Set("B");
    // The off state is not written. B gets colour 7 like A and comes back with state 1.
    DXF.Layer.Show(3) = -1;
    ASSERT_TRUE(Open_DXF_File(Path(), "W"));
    // A write that succeeds leaves the record filled; a write that fails empties it.
    EXPECT_EQ(DXF.Layer.nLayer, 3);
    EXPECT_NE(File_Text().find(D("2 TABLES 0 TABLE 2 LAYER 70 2 0 LAYER 5 1 2 A 70 0 62 7 6 CONTINUOUS "
                                 "0 LAYER 5 2 2 B 70 0 62 7 6 CONTINUOUS 0 ENDTAB 0 ENDSEC")),
              std::string::npos);
    ASSERT_TRUE(Open_DXF_File(Path(), "R"));
    ASSERT_EQ(DXF.Layer.nLayer, 3);
    EXPECT_EQ(DXF.Layer.Layer_Name(2).View(), "A");
    EXPECT_EQ(DXF.Layer.Layer_Name(3).View(), "B");
    EXPECT_EQ(DXF.Layer.Show(3), 1);
}

TEST_F(DXF_Sections_Test, PointsAndLinesRoundTrip) {
    DXF.Point.nPoint = 1;
    DXF_Resize_Point(DXF.Point, 1);
    for (int k = 1; k <= 3; ++k) DXF.Point.Data(k) = 0.1 * k;
    DXF.Line.nLine = 2;
    DXF_Resize_Line(DXF.Line, 2);
    const double lines[12] = {0, 0, 0, 1.5, 0, 0, 1.5, 0, 0, 1.5, 2.25, 0};
    for (int k = 1; k <= 12; ++k) DXF.Line.Data(k) = lines[k - 1];
    ASSERT_TRUE(Open_DXF_File(Path(), "W"));
    // Reading starts from an emptied record, so the values checked below come from the file and
    // not from what was put in above.
    ASSERT_TRUE(Open_DXF_File(Path(), "R"));
    ASSERT_EQ(DXF.Point.nPoint, 1);
    ASSERT_EQ(DXF.Line.nLine, 2);
    EXPECT_NEAR(DXF.Point.Data(3), 0.3, 1e-12);
    Expect_Near(Dxf_Sections_Line(2), {1.5, 0, 0, 1.5, 2.25, 0});
}

// Everything the writer writes comes back: entities to the last digit written, layer names outside
// ASCII through their \U+ form.
TEST_F(DXF_Sections_Test, WrittenDrawingReadsBack) {
    dxf_test::Put_Layers({"Kontur_ä", "轮廓"});
    // The values are picked to reveal lost digits: 1/3 has no finite decimal form, and 2e-7 would
    // vanish if only a few decimals were written. The arc uses an extrusion of -1 so that its own
    // axes have to survive as well.
    const std::vector<double> lines = {0, 0, 0, 1.0 / 3, 0, 0, 1.0 / 3, 0, 0, 1.0 / 3, 2e-7, -5};
    const std::vector<double> arc = {10, 7, 0, 2, 4.71238898038469, 6.283185307179586, 0, 0, -1};
    const std::vector<double> circle = {5, 5, 0, 1.5, 0, 6.283185307179586, 0, 0, 1};
    dxf_test::Put_Lines(lines);
    dxf_test::Put_Arcs(arc);
    dxf_test::Put_Circles(circle);
    ASSERT_TRUE(Open_DXF_File(Path(), "W"));
    const std::string text = File_Text();
    EXPECT_NE(text.find("Kontur_\\U+00E4\r\n"), std::string::npos);
    EXPECT_NE(text.find("\\U+8F6E\\U+5ED3\r\n"), std::string::npos);
    // Only 7-bit characters may reach the file. The bytes are taken as unsigned, because a signed
    // char above 0x7F would be negative and pass the test.
    for (unsigned char c : text) EXPECT_LT(c, 0x80);

    ASSERT_TRUE(Open_DXF_File(Path(), "R"));
    ASSERT_EQ(DXF.Layer.nLayer, 3); // the table's own header is the first entry
    EXPECT_EQ(DXF.Layer.Layer_Name(2).View(), "Kontur_ä");
    EXPECT_EQ(DXF.Layer.Layer_Name(3).View(), "轮廓");
    ASSERT_EQ(DXF.Line.nLine, 2);
    ASSERT_EQ(DXF.Arc.nArc, 1);
    ASSERT_EQ(DXF.Circle.nCircle, 1);
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(DXF.Line.Data(k), lines[k - 1], 1e-14) << k;
    // The angles are radians in the record and degrees in the file, so this tolerance is wider
    // than the one for lines. A DXF CIRCLE has no angle groups, so the reader itself must supply
    // the full turn from 0 to 2 pi expected in values 5 and 6.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_NEAR(DXF.Arc.Data(k), arc[k - 1], 1e-13) << k;
        EXPECT_NEAR(DXF.Circle.Data(k), circle[k - 1], 1e-13) << k;
    }
}

// A write that fails on the disk keeps the old file as it was and says so.
TEST_F(DXF_Sections_Test, FailedWriteKeepsTheOldFile) {
    std::ofstream(Path(), std::ios::binary) << "old drawing";
    DXF.Line.nLine = 1;
    DXF_Resize_Line(DXF.Line, 1);
    DXF.Line.Data(4) = 1;
    // The two steps stand for a failure while the new text is being written and one while the
    // finished file is put in place of the old one.
    for (Replace_Step step : {Replace_Step::Write, Replace_Step::Rename}) {
        hooks_.Clear();
        Replace_Fail_At(step, 0);
        EXPECT_FALSE(Open_DXF_File(Path(), "W"));
        // The forced failure is switched off at once, so that it cannot strike a later write in
        // this or another test.
        Replace_Fail_At(Replace_Step::None, 0);
        EXPECT_EQ(File_Text(), "old drawing");
        EXPECT_EQ(hooks_.Boxes.size(), 1u);
        // The failed write has emptied the record, so a line is put back for the next round.
        DXF.Line.nLine = 1;
        DXF_Resize_Line(DXF.Line, 1);
    }
    // Only the old drawing may be left in the folder. A second entry would be a leftover of the
    // replacement file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A value that is not finite is no drawing: the write fails, names the entity and its group code, and
// the old file stays.
TEST_F(DXF_Sections_Test, NonFiniteValuesFailTheWriteAndKeepTheOldFile) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        const char* Name;
        std::vector<double> Points, Lines, Arcs, Circles;
        int Row;
        std::string Detail;
    };
    const std::vector<double> line = {0, 0, 0, 1, 0, 0};
    const std::vector<double> arc = {0, 0, 0, 1, 0, 1, 0, 0, 1};
    // Row is the row of the bad value in the text being written. The empty HEADER, TABLES and
    // BLOCKS sections take 18 rows and the head of ENTITIES 4, so row 34 is the twelfth row of the
    // point. The values before the bad one are finite, which shows that the message picks out the
    // right entity and group and not just the first.
    const Case cases[] = {
        {"point z", {0, 0, nan}, {}, {}, {}, 34, "POINT 1, group code 30 is not a finite number"},
        {"second line's end y",
         {},
         {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, inf, 0},
         {},
         {},
         56,
         "LINE 2, group code 21 is not a finite number"},
        {"arc radius",
         {},
         line,
         {0, 0, 0, -inf, 0, 1, 0, 0, 1},
         {},
         54,
         "ARC 1, group code 40 is not a finite number"},
        {"circle extrusion",
         {},
         line,
         arc,
         {0, 0, 0, 1, 0, 0, 0, 0, nan},
         88,
         "CIRCLE 1, group code 230 is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        hooks_.Clear();
        std::ofstream(Path(), std::ios::binary | std::ios::trunc) << "old drawing";
        // The record is emptied before it is filled again, so that the entity numbers and rows in
        // the message start afresh for each case.
        DXF_Free(DXF);
        dxf_test::Put_Points(c.Points);
        dxf_test::Put_Lines(c.Lines);
        dxf_test::Put_Arcs(c.Arcs);
        dxf_test::Put_Circles(c.Circles);
        EXPECT_FALSE(Open_DXF_File(Path(), "W"));
        EXPECT_EQ(File_Text(), "old drawing");
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text, "severe : DXF file is illegal\r\rfile : " + Path() + "\r\rCheck on " +
                                            std::to_string(c.Row) + " row\r\r" + c.Detail);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A large drawing reports its progress in whole percents, rising, and closes the progress at the end.
TEST_F(DXF_Sections_Test, ReadingShowsProgress) {
    std::string entities;
    for (int i = 0; i < 20000; ++i) {
        const std::string x = std::to_string(i);
        entities += "0 LINE 8 0 10 " + x + " 20 0 30 0 11 " + x + " 21 1 31 0 ";
    }
    ASSERT_TRUE(Read(Drawing("", "", entities)));
    ASSERT_EQ(DXF.Line.nLine, 20000);
    // Only codes from 1 to 99 are percents; others, such as the closing code, are filtered out.
    // The upper bound of 100 entries shows that the 20000 lines do not each trigger a call.
    std::vector<int> percents;
    for (const Recorded_Progress& p : hooks_.Progress_Calls)
        if (p.Code >= 1 && p.Code <= 99) percents.push_back(p.Code);
    EXPECT_GE(percents.size(), 3u);
    EXPECT_LE(percents.size(), 100u);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    ASSERT_FALSE(hooks_.Progress_Calls.empty());
    EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

// Entities in paper space (group 67 = 1, or inside a paper-space block) are no model geometry.
TEST_F(DXF_Sections_Test, PaperSpaceIsLeftOut) {
    const std::string blocks = "0 BLOCK 8 0 2 *Paper_Space0 10 0 20 0 30 0 "
                               "0 LINE 8 0 10 0 20 0 30 0 11 9 21 0 31 0 0 ENDBLK";
    // The only line that stays has group 67 = 0, which means the same as leaving the group out.
    // The entities with 67 = 1 differ from it in size or kind, so one that slipped through would
    // be noticed.
    const std::string entities = "0 LINE 8 0 67 1 10 0 20 0 30 0 11 5 21 0 31 0 "
                                 "0 CIRCLE 8 0 67 1 10 0 20 0 30 0 40 3 "
                                 "0 LWPOLYLINE 8 0 67 1 90 2 70 1 10 0 20 0 10 1 20 1 "
                                 "0 INSERT 67 1 2 B "
                                 "0 INSERT 2 *Paper_Space0 "
                                 "0 LINE 8 0 67 0 10 0 20 0 30 0 11 1 21 0 31 0";
    ASSERT_TRUE(Read(Drawing("", blocks, entities)));
    EXPECT_EQ(DXF.Circle.nCircle + DXF.PLine.nPLine, 0);
    // The insert marked 67 = 1 is dropped, while the insert of *Paper_Space0 is itself in model
    // space and is stored. It is the block that is refused when it comes to be placed, so its line
    // of length 9 does not appear.
    EXPECT_EQ(DXF.Insert.nInsert, 1);
    ASSERT_EQ(DXF.Line.nLine, 1);
    Expect_Near(Dxf_Sections_Line(1), {0, 0, 0, 1, 0, 0});
}

// Nested blocks deeper than the limit are cut there, without a hang, with a log line.
TEST_F(DXF_Sections_Test, NestingDeeperThanTheLimitIsRefused) {
    // Each of the 40 blocks holds one line and inserts the next block one unit higher, so the line
    // of block Bi ends up at y = i. With 32 levels placed, B0 to B31, the last line lies at y =
    // 31. The read still succeeds; only the deeper part is left out.
    std::string blocks;
    for (int i = 0; i < 40; ++i)
        blocks += "0 BLOCK 8 0 2 B" + std::to_string(i) +
                  " 10 0 20 0 30 0 0 LINE 8 0 10 0 20 0 30 0 11 1 21 0 31 0 " + "0 INSERT 2 B" +
                  std::to_string(i + 1) + " 10 0 20 1 30 0 0 ENDBLK ";
    ASSERT_TRUE(Read(Drawing("", blocks, "0 INSERT 2 B0")));
    EXPECT_EQ(DXF.Line.nLine, 32);
    Expect_Near(Dxf_Sections_Line(32), {0, 31, 0, 1, 31, 0});
    bool logged = false;
    for (const std::string& l : log_) logged = logged || l.find("nested deeper than 32") != std::string::npos;
    EXPECT_TRUE(logged);
}

// Hostile drawings take memory by what is really read, and block copies only as far as the drawing
// may expand (DXF_Expansion_Limit): each list holds at most half as much again as it stores.
TEST_F(DXF_Sections_Test, HostileDrawingsTakeMemoryByWhatTheyHold) {
    // Blocks B0 .. B<levels>: B0 holds `content`, every other block inserts the one below ten times.
    const auto nested = [](int levels, const std::string& content) {
        std::string blocks = "0 BLOCK 8 0 2 B0 10 0 20 0 30 0 " + content + " 0 ENDBLK ";
        // Each level multiplies the content by ten, so four levels give 10^4 copies from a short
        // text. Many copies fall on the same place, because only the sum of the k values along the
        // path counts: 1 then 2 lands where 2 then 1 does. The expected count is still the full
        // 10000, so copies from blocks are not thinned out as duplicates.
        for (int i = 1; i <= levels; ++i) {
            blocks += "0 BLOCK 8 0 2 B" + std::to_string(i) + " 10 0 20 0 30 0 ";
            for (int k = 0; k < 10; ++k)
                blocks += "0 INSERT 2 B" + std::to_string(i - 1) + " 10 " + std::to_string(k * 10000 + i) +
                          " 20 " + std::to_string(k) + " 30 0 ";
            blocks += "0 ENDBLK ";
        }
        return Drawing("", blocks, "0 INSERT 2 B" + std::to_string(levels));
    };
    const std::string line = "0 LINE 8 0 10 0 20 0 30 0 11 0.5 21 0 31 0";
    const std::string square = "0 LWPOLYLINE 8 0 70 1 10 0 20 0 10 0.5 20 0 10 0.5 20 0.5 10 0 20 0.5";
    std::string comments;
    // These are 400000 comment values that spell entity names. The capacity checks below allow no
    // more than 100 places for arcs and circles here, so the words must not make the lists grow.
    for (int i = 0; i < 200000; ++i) comments += "999 CIRCLE 999 ARC ";
    std::string empty_circles;
    for (int i = 0; i < 100000; ++i) empty_circles += "0 CIRCLE ";
    struct Case {
        const char* Name;
        std::string Text;
        const char* Refused; // the block of the refused insert, or nullptr
        int Lines, Arcs, Circles, Loops;
    };
    // The refused cases expect zero in all the lists, as the refusal empties the record like any
    // other failed read. B6 and B5 are the outermost blocks, the ones inserted in ENTITIES, and
    // the message names these and not the nested block at which the limit was reached.
    const Case cases[] = {
        {"comment pairs naming CIRCLE and ARC", Drawing("", "", comments + line), nullptr, 1, 0, 0, 0},
        {"circles without a radius", Drawing("", "", empty_circles), nullptr, 0, 0, 0, 0},
        {"ten thousand lines through four levels", nested(4, line), nullptr, 10000, 0, 0, 0},
        {"ten thousand squares through four levels", nested(4, square), nullptr, 40000, 0, 0, 10000},
        {"a million lines through six levels", nested(6, line), "B6", 0, 0, 0, 0},
        {"a hundred thousand squares through five levels", nested(5, square), "B5", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        hooks_.Clear();
        ASSERT_EQ(Read(c.Text), c.Refused == nullptr);
        EXPECT_EQ(DXF.Line.nLine, c.Lines);
        EXPECT_EQ(DXF.Arc.nArc, c.Arcs);
        EXPECT_EQ(DXF.Circle.nCircle, c.Circles);
        EXPECT_EQ(DXF.PLine.nPLine, c.Loops);
        // Capacity is checked, not just the count: for 10000 lines at most 10000 + 5000 + 100 =
        // 15100 places. The constant leaves room for the first allocation of a small list.
        EXPECT_LE(DXF.Line.Used.Count(), c.Lines + c.Lines / 2 + 100);
        EXPECT_LE(DXF.Arc.Used.Count(), c.Arcs + c.Arcs / 2 + 100);
        EXPECT_LE(DXF.Circle.Used.Count(), c.Circles + c.Circles / 2 + 100);
        EXPECT_LE(DXF.PLine.First_Member.Count(), c.Loops + c.Loops / 2 + 100);
        if (!c.Refused) {
            EXPECT_TRUE(hooks_.Boxes.empty());
            continue;
        }
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        // The size in the message is that of the file, CR LF ends included. It equals the length
        // of the text because Read writes in binary mode.
        const std::string bytes = std::to_string(c.Text.size());
        EXPECT_EQ(hooks_.Boxes[0].Text,
                  "severe : DXF file is illegal\r\rfile : " + Path() + "\r\rThe INSERT of block " +
                      c.Refused +
                      " with the blocks it nests makes more than 32 MB of entities, more than a drawing of " +
                      bytes + " bytes may expand to: the drawing is not read.");
    }
}

// What a drawing may expand to: 64 times its size, within 32 MB and 512 MB, and at most a quarter of
// the memory still free.
TEST(DXF_Expansion, LimitFollowsTheFileAndTheFreeMemory) {
    constexpr std::int64_t MB = std::int64_t{1} << 20;
    struct Case {
        std::int64_t File;
        bool Known;
        std::uint64_t Available;
        std::int64_t Limit;
    };
    // Sixty-four times 2900 bytes is far below the lower bound, so 32 MB applies; 64 * 100 MB is
    // cut to 512 MB. Free memory counts only when it is known, and then it outranks the lower
    // bound: a quarter of 100 MB gives 25 MB, and none free gives 0. A negative file size is
    // treated like a small file.
    const Case cases[] = {
        {2900, false, 0, 32 * MB},      {MB, false, 0, 64 * MB},       {100 * MB, false, 0, 512 * MB},
        {MB, true, 1024 * MB, 64 * MB}, {MB, true, 100 * MB, 25 * MB}, {0, true, 0, 0},
        {-5, false, 0, 32 * MB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DXF_Expansion_Limit(c.File, c.Known, c.Available), c.Limit) << c.File << " " << c.Available;
}

} // namespace
