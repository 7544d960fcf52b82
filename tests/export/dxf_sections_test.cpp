// The DXF drawing export's file: number and colour forms, the section skeleton, the LINE and TEXT
// entities of a drawing, failed writes, and whole files on disk read by ezdxf.
#include "tests/export/dxf_export_fixture.h"

#include "base/io_status.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace dxf_export_fixture;

namespace {

struct Dxf_Sections_Real_Case {
    double Value;
    const char* Text;
};

// The plain form carries fifteen significant digits whatever the magnitude: 1.0 gets fourteen
// decimals and 123.456 gets twelve. Values too small or too large for it switch to an exponent
// form with fifteen decimals and a three-digit exponent, as 0.05 and 1e20 do. Zero takes the
// exponent form too, while -0.25 stays plain and keeps its leading zero.
TEST(DxfSections, RealsAsTheEntityWritersWriteThem) {
    const Dxf_Sections_Real_Case cases[] = {
        {1.0, "1.00000000000000"},        {123.456, "123.456000000000"},   {0.05, "5.000000000000000E-002"},
        {1e20, "1.000000000000000E+020"}, {0.0, "0.000000000000000E+000"}, {-0.25, "-0.250000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(DXF_Format_Real(c.Value), c.Text) << c.Value;
}

struct Dxf_Sections_Real4_Case {
    float Value;
    const char* Text;
};

// The four-byte form has its own shape: seven significant digits when plain, seven decimals and a
// two-digit exponent otherwise. The pair 9999999 and 1.0e7 marks the upper switch: the first fills
// all seven digits and is written without a decimal point, the second needs an eighth digit and
// becomes 1.0000000E+07.
TEST(DxfSections, FourByteRealsWithSevenDigits) {
    const Dxf_Sections_Real4_Case cases[] = {
        {1.0f, "1.000000"},        {12.5f, "12.50000"},     {0.0625f, "6.2500000E-02"},
        {0.0f, "0.0000000E+00"},   {-3.5f, "-3.500000"},    {0.25f, "0.2500000"},
        {1.0e7f, "1.0000000E+07"}, {9999999.0f, "9999999"}, {1.8f, "1.800000"},
    };
    for (const auto& c : cases) EXPECT_EQ(DXF_Format_Real4(c.Value), c.Text) << c.Value;
}

struct Dxf_Sections_Color_Case {
    std::uint8_t R, G, B;
    const char* Number;
};

// The number is padded with zeros to three characters. Colours need not match an entry exactly:
// the light greys 250 and 224 both give 007, the number of pure white, while mid grey 128 gives
// 009.
TEST(DxfSections, ColourNumbersHaveThreeDigits) {
    DXF_Color_Table table;
    DXF_Init_Color_Table(table);
    const Dxf_Sections_Color_Case cases[] = {
        {255, 0, 0, "001"}, {255, 255, 255, "007"}, {250, 250, 250, "007"}, {200, 100, 50, "032"},
        {0, 0, 0, "000"},   {128, 128, 128, "009"}, {224, 224, 224, "007"}, {0, 0, 255, "005"},
    };
    // EXPECT rather than ASSERT keeps the loop going after a mismatch, so the table is still
    // released below.
    for (const auto& c : cases)
        EXPECT_EQ(DXF_Color_Number_Text(table, c.R, c.G, c.B), c.Number)
            << int(c.R) << "," << int(c.G) << "," << int(c.B);
    DXF_Free_Color_Table(table);
}

// The index is padded to at least two digits but not cut to two. Were 100 and 101 shortened, two
// dies would share one layer name, which the last check rules out.
TEST(DxfSections, DieNamesWidenFromOneHundred) {
    EXPECT_EQ(DXF_Die_Name(true, 1), "Upper_Die_01");
    EXPECT_EQ(DXF_Die_Name(false, 99), "Lower_Die_99");
    EXPECT_EQ(DXF_Die_Name(true, 100), "Upper_Die_100");
    EXPECT_NE(DXF_Die_Name(true, 100), DXF_Die_Name(true, 101));
}

using DxfSectionsFile = Dxf_Records;

// A project window whose drawing holds no segment: the frame, the tables and an empty ENTITIES.
TEST_F(DxfSectionsFile, DrawingWithoutSegments) {
    // The comparison covers the whole text, so any change to the frame, the tables or the line
    // ends shows up here. Other tests lean on the same golden file.
    EXPECT_EQ(Write(MDI_KIND_PROJECT), Dxf_Golden("empty_drawing.dxf"));
    // Workspace and pre-processing windows write the same file.
    EXPECT_EQ(Write(MDI_KIND_WORKSPACE), Dxf_Golden("empty_drawing.dxf"));
    EXPECT_EQ(Write(MDI_KIND_PREPROCESSING), Dxf_Golden("empty_drawing.dxf"));
}

TEST_F(DxfSectionsFile, LineEntitiesOfTheDrawing) {
    Dxf_Add_Segment(0.0, 0.0, 1.0, 0.5, 255, 0, 0);
    Dxf_Add_Segment(-2.5, 1e20, 0.05, 0.0, 200, 100, 50);
    const std::vector<std::string> lines = Dxf_Lines_Of(Write(MDI_KIND_WORKSPACE));
    // The first LINE starts after 88 lines (8 + 68 + 2 + 8 + 2), at index 88. An entity takes 16
    // lines, eight groups of a code line and a value line, so the two segments fill the 32 lines
    // up to index 120. A change to the tables or the frame shifts this offset, and the row numbers
    // expected further down shift with it.
    const std::vector<std::string> first(lines.begin() + 8 + 68 + 2 + 8 + 2,
                                         lines.begin() + 8 + 68 + 2 + 8 + 2 + 32);
    // The groups of a segment come in a fixed order: layer, line type, colour, start point, end
    // point. The second segment mixes negative, huge, small and zero coordinates so that both
    // number forms appear inside an entity, and its colour 200,100,50 becomes 032.
    const std::vector<std::string> expected = {"0",  "LINE",
                                               "8",  "0",
                                               "6",  "CONTINUOUS",
                                               "62", "001",
                                               "10", "0.000000000000000E+000",
                                               "20", "0.000000000000000E+000",
                                               "11", "1.00000000000000",
                                               "21", "0.500000000000000",
                                               "0",  "LINE",
                                               "8",  "0",
                                               "6",  "CONTINUOUS",
                                               "62", "032",
                                               "10", "-2.50000000000000",
                                               "20", "1.000000000000000E+020",
                                               "11", "5.000000000000000E-002",
                                               "21", "0.000000000000000E+000"};
    EXPECT_EQ(first, expected);
    // No z groups; after the entities the section closes and the file ends.
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"0", "ENDSEC", "0", "EOF"}));
}

TEST_F(DxfSectionsFile, PostWindowWritesLinesThenTexts) {
    // Texts and segments are added alternately, so the order checked below comes from the writer
    // and not from the order of adding. Text positions are four-byte values and therefore carry
    // seven digits, where segments carry fifteen.
    Dxf_Add_Text("Effective Strain", 12.5f, 0.0625f, 1.0f, 255, 255, 255);
    Dxf_Add_Segment(0, 0, 1, 1, 0, 0, 0);
    // A text of 260 characters must come back whole, neither cut nor wrapped onto a second line.
    const std::string long_text(260, 'x');
    Dxf_Add_Text(long_text, -1.0f, 0.0f, 0.25f, 250, 250, 250);
    Dxf_Add_Segment(1, 1, 2, 2, 0, 0, 255);
    Dxf_Show(0);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    ASSERT_EQ(p.Entities.size(), 4u);
    EXPECT_EQ(p.Entities[0].Type, "LINE");
    EXPECT_EQ(p.Entities[1].Type, "LINE");
    EXPECT_EQ(p.Entities[1].Get(62), "005");
    const Dxf_Entity& t = p.Entities[2];
    EXPECT_EQ(t.Type, "TEXT");
    const std::vector<std::pair<int, std::string>> groups = {
        {8, "0"},         {10, "12.50000"},        {20, "6.2500000E-02"},
        {40, "1.000000"}, {1, "Effective Strain"}, {62, "007"}};
    // Comparing the full group list also fixes the order of the groups and rules out extra ones,
    // which single lookups would miss.
    EXPECT_EQ(t.Groups, groups);
    EXPECT_EQ(p.Entities[3].Get(1), long_text);
    EXPECT_EQ(p.Entities[3].Get(10), "-1.000000");
    EXPECT_EQ(p.Entities[3].Get(62), "007");
    // The project window writes no texts.
    EXPECT_EQ(Dxf_Parse(Write(MDI_KIND_PROJECT)).Entities.size(), 2u);
}

TEST_F(DxfSectionsFile, HistoryWindowWritesOnlyTheGraph) {
    // The red segment and the caption act as markers. Colour 001 or the word caption among the
    // entities would mean that the drawing leaked into the graph's file.
    Dxf_Add_Segment(0, 0, 1, 1, 255, 0, 0);
    Dxf_Add_Text("caption", 0, 0, 1, 255, 255, 255);
    Dxf_Show(121);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    // The check is fatal because the next line reads the first entity.
    ASSERT_FALSE(p.Entities.empty());
    EXPECT_EQ(p.Entities[0].Get(1), "VOLUME CHANGE vs. STROKE");
    for (const Dxf_Entity& e : p.Entities) {
        EXPECT_NE(e.Get(1), "caption");
        EXPECT_NE(e.Get(62), "001");
    }
}

// A window of another kind has no drawing: an empty one that readers still open, every section
// named.
TEST_F(DxfSectionsFile, OtherWindowKindsGiveAnEmptyDrawing) {
    // The segment is there on purpose: without it an empty result would not show that the window
    // kind decides.
    Dxf_Add_Segment(0, 0, 1, 1, 255, 0, 0);
    EXPECT_EQ(Write(MDI_KIND_GRAPH_FIRST), Dxf_Golden("empty_drawing.dxf"));
    EXPECT_EQ(Write(MDI_KIND_PLOT), Dxf_Golden("empty_drawing.dxf"));
}

TEST_F(DxfSectionsFile, ProgressOfTheLineEntities) {
    // Four segments make each one worth 25 percent, so the codes run 25, 50, 75, 100. With the
    // opening call that carries the caption and the closing call, that gives six.
    for (int i = 0; i < 4; ++i) Dxf_Add_Segment(i, 0, i + 1, 0, 255, 0, 0);
    Scoped_Hook_Recorder hooks;
    Write(MDI_KIND_PROJECT, 1);
    ASSERT_EQ(hooks.Progress_Calls.size(), 6u);
    EXPECT_EQ(hooks.Progress_Calls[0].Code, 999);
    EXPECT_EQ(hooks.Progress_Calls[0].Caption, "Entities, Writting...");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(hooks.Progress_Calls[i].Code, 25 * i);
    EXPECT_EQ(hooks.Progress_Calls[5].Code, PROGRESS_CLOSE);
    // Clearing first keeps the calls of the first write out of the second check. With the progress
    // argument at 0 only closing calls may remain.
    hooks.Clear();
    Write(MDI_KIND_PROJECT, 0);
    for (const Recorded_Progress& p : hooks.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE);
}

// A write that fails in the middle of a LINE entity: the file ends with the line before it, the
// counter names the failed line and stays negative, and the caller is told.
TEST_F(DxfSectionsFile, FailedWriteEndsTheFileAndIsReported) {
    Dxf_Add_Segment(0, 0, 1, 1, 255, 0, 0);
    Dxf_Add_Segment(1, 1, 2, 2, 255, 0, 0);
    const std::int32_t first_entity = 8 + 68 + 2 + 8 + 2; // lines before the first LINE
    // The first line of the file, one inside the second LINE, the "0" of ENDSEC and that of EOF.
    for (const std::int32_t fail : {1, first_entity + 16 + 7, first_entity + 32 + 1, first_entity + 32 + 3}) {
        Dxf_Sink sink;
        sink.Fail_At = fail;
        // Chunk size 0 hands the lines on one at a time, so the failing line and the reported row
        // agree exactly.
        DXF_Export_Out out(sink.Writer(), 0);
        std::int32_t row = 0;
        EXPECT_FALSE(DXF_Write_Sections(out, 0, row, Dxf_Window(MDI_KIND_PROJECT))) << fail;
        EXPECT_EQ(row, -fail);
        EXPECT_EQ(out.Error, EIO);
        const std::vector<std::string> lines = Dxf_Lines_Of(sink.Text);
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(fail - 1));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "EOF"), 0);
        // Nothing is handed on after the failure.
        EXPECT_EQ(sink.Calls_After_Failure, 0);
    }
}

// A large drawing goes out in pieces of about the chunk size, the same text as line by line; a piece
// that fails names its first line, and what reached the file ends at a line end.
TEST_F(DxfSectionsFile, LargeDrawingGoesOutInChunks) {
    // At roughly 127 bytes a LINE this makes some 635,000 bytes, enough for about 155 pieces of
    // 4096 bytes and well above the 100 asked for below.
    for (int i = 0; i < 5000; ++i) Dxf_Add_Segment(i, 0.5 * i, i + 1, 0.25 * i, 255, 0, 0);
    const std::string whole = Write(MDI_KIND_PROJECT);
    std::vector<std::size_t> sizes;
    std::string joined;
    DXF_Export_Out out(
        [&](std::string_view chunk) {
            sizes.push_back(chunk.size());
            joined.append(chunk);
            // Zero means the piece was accepted; any failure is returned as an error number, which
            // the output object keeps in Error.
            return 0;
        },
        4096);
    std::int32_t row = 0;
    ASSERT_TRUE(DXF_Write_Sections(out, 0, row, Dxf_Window(MDI_KIND_PROJECT)));
    EXPECT_EQ(joined, whole);
    ASSERT_GT(sizes.size(), 100u);
    // The last piece holds whatever is left and may be shorter, so the loop stops before it. The
    // others are sent once they reach 4096 bytes, and may overshoot by at most 260 because the
    // text is not split within a line.
    for (std::size_t k = 0; k + 1 < sizes.size(); ++k) {
        EXPECT_GE(sizes[k], 4096u);
        EXPECT_LT(sizes[k], 4096u + 261u);
    }

    Dxf_Sink sink;
    sink.Fail_At = 40000;
    DXF_Export_Out failing(sink.Writer(), 4096);
    row = 0;
    EXPECT_FALSE(DXF_Write_Sections(failing, 0, row, Dxf_Window(MDI_KIND_PROJECT)));
    // The row points at the first line of the refused piece, one past the lines the sink took. It
    // can therefore be lower than the line that caused the failure, but not higher.
    EXPECT_EQ(-row, sink.Lines + 1);
    EXPECT_LE(sink.Lines + 1, 40000);
    EXPECT_EQ(sink.Text, whole.substr(0, sink.Text.size()));
    EXPECT_EQ(sink.Text.substr(sink.Text.size() - 2), "\r\n");
}

// The value is checked before it is written. The bad number is the end x of the first segment,
// whose value is the fourteenth line of the LINE, so the row is -(88 + 14) = -102. Neither a nan
// nor an end of file mark may reach the sink.
TEST_F(DxfSectionsFile, NumberThatIsNoNumberIsRefused) {
    Dxf_Add_Segment(0, 0, std::numeric_limits<double>::quiet_NaN(), 1, 255, 0, 0);
    Dxf_Sink sink;
    DXF_Export_Out out(sink.Writer());
    std::int32_t row = 0;
    EXPECT_FALSE(DXF_Write_Sections(out, 0, row, Dxf_Window(MDI_KIND_PROJECT)));
    EXPECT_EQ(row, -(8 + 68 + 2 + 8 + 2 + 14));
    EXPECT_EQ(sink.Text.find("nan"), std::string::npos);
    EXPECT_EQ(sink.Text.find("EOF"), std::string::npos);
}

// A DXF file is read as pairs of lines, so a line break inside a value would shift everything
// after it by one line. The carriage return and the line feed each become a space, hence the two
// spaces expected. The second text shows that the pairs still line up.
TEST_F(DxfSectionsFile, LineBreakInATextKeepsThePairs) {
    Dxf_Add_Text("Stress\r\n(MPa)", 0, 0, 1, 0, 0, 0);
    Dxf_Add_Text("next", 0, 0, 1, 0, 0, 0);
    Dxf_Show(0);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    ASSERT_EQ(p.Entities.size(), 2u);
    EXPECT_EQ(p.Entities[0].Get(1), "Stress  (MPa)");
    EXPECT_EQ(p.Entities[1].Get(1), "next");
}

TEST_F(DxfSectionsFile, CountsBeyondTheListsAreNotRead) {
    Dxf_Add_Segment(0, 0, 1, 1, 255, 0, 0);
    Dxf_Add_Text("t", 0, 0, 1, 0, 0, 0);
    // The counts claim five segments and three texts while the lists hold one of each. The writer
    // must stop at the shorter of the two, which leaves two entities.
    HDN.L2.nLine = 5;
    HDN.nLabel = 3;
    Dxf_Show(0);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    EXPECT_EQ(p.Entities.size(), 2u);
}

// Adds a directory on disk to the record fixture. The process id in its name keeps test runs at
// the same time apart, and the directory is removed after each test, so a test may count the files
// it finds there.
class DxfSectionsDisk : public Dxf_Records {
protected:
    void SetUp() override {
        Dxf_Records::SetUp();
        dir_ = fs::temp_directory_path() / ("dxf_sections_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Disarms the injected failure even when a test ended early; otherwise the next export in
        // this process would fail too.
        Replace_Fail_At(Replace_Step::None, 0);
        fs::remove_all(dir_);
        Dxf_Records::TearDown();
    }
    fs::path dir_;
};

TEST_F(DxfSectionsDisk, WrittenDrawingsPassTheAudit) {
    // A missing python module fails the test instead of skipping it, so the audit cannot drop out
    // unnoticed.
    ASSERT_EQ(Test_Run_Program({"/usr/bin/python3", "-c", "import ezdxf"}, (dir_ / "probe.txt").string()), 0)
        << "python3-ezdxf is not installed";
    Dxf_Add_Segment(0, 0, 10, 0, 255, 0, 0);
    Dxf_Add_Segment(10, 0, 10, 5, 0, 255, 0);
    Dxf_Add_Text("Effective Stress (MPa)", 1.0f, 6.0f, 0.5f, 255, 255, 255);
    struct Drawing {
        const char* Name;
        std::int32_t Kind;
        std::int32_t History;
        std::size_t Entities;
    };
    // The same two segments and one text serve all three files. Only the window kind changes the
    // count: the project window leaves out the text, the post window writes all three, and the
    // other kind writes none.
    const Drawing drawings[] = {{"project.dxf", MDI_KIND_PROJECT, 0, 2},
                                {"post.dxf", MDI_KIND_POSTPROCESSING, 0, 3},
                                {"other.dxf", MDI_KIND_GRAPH_FIRST, 0, 0}};
    Scoped_Hook_Recorder hooks;
    for (const Drawing& d : drawings) {
        Dxf_Show(d.History);
        const fs::path file = dir_ / d.Name;
        ASSERT_TRUE(DXF_Export_File(file.string(), Dxf_Window(d.Kind), true)) << d.Name;
        std::string report;
        EXPECT_EQ(Dxf_Ezdxf_Audit(file, report), 0) << d.Name << "\n" << report;
        EXPECT_NE(report.find("entities " + std::to_string(d.Entities)), std::string::npos) << report;
    }
    EXPECT_TRUE(hooks.Boxes.empty());
    EXPECT_EQ(hooks.Progress_Calls.front().Caption, "Saving File: DXF...");
    // A single file captions the progress; closing it after the last file is the caller's.
    EXPECT_EQ(hooks.Progress_Calls.front().Code, 999);
}

// Coordinates just below a power of ten keep their fifteen digits: 999.9999999999994 is written
// 999.999999999999, not rounded up a digit early to 1000.00000000000; a carry into a new digit still
// gives fifteen digits.
TEST_F(DxfSectionsDisk, CoordinatesKeepFifteenDigitsNextToAPowerOfTen) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {999.9999999999994, "999.999999999999"},       {-99999.99999999994, "-99999.9999999999"},
        {9999999.999999994, "9999999.99999999"},       {0.9999999999999994, "0.999999999999999"},
        {99999999999999.94, "99999999999999.9"},       {9.9999999999999999, "10.0000000000000"},
        {0.99999999999999995, "1.00000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DXF_Format_Real(c.Value), c.Text);
        // The base class versions are called by name to drop the segment of the previous case
        // while keeping dir_. The overrides of this class would delete the directory as well.
        Dxf_Records::TearDown();
        Dxf_Records::SetUp();
        Dxf_Add_Segment(c.Value, 0, 1, 1, 255, 0, 0);
        Dxf_Show(0);
        const fs::path file = dir_ / "digits.dxf";
        Scoped_Hook_Recorder hooks;
        ASSERT_TRUE(DXF_Export_File(file.string(), Dxf_Window(MDI_KIND_PROJECT), true));
        // The line ends on both sides make the match cover whole lines, so a value with extra
        // digits does not pass.
        EXPECT_NE(Dxf_Read_File(file).find("\r\n10\r\n" + std::string(c.Text) + "\r\n"), std::string::npos);
        const std::vector<Dxf_Read_Entity> read = Dxf_Ezdxf_Entities(file);
        ASSERT_EQ(read.size(), 1u);
        // Exact equality is right here because both sides parse the same decimal text. Comparing
        // with c.Value would fail where digits past the fifteenth were dropped.
        EXPECT_EQ(read[0].X1, std::strtod(c.Text, nullptr));
    }
}

TEST_F(DxfSectionsDisk, FailedWriteKeepsTheOldFile) {
    const fs::path file = dir_ / "part.dxf";
    // The stream is a temporary and closes at the end of the statement, so the old content is on
    // disk before the first export.
    std::ofstream(file, std::ios::binary) << "old drawing";
    Dxf_Add_Segment(0, 0, 1, 1, 255, 0, 0);
    // Each step fails at a different point of replacing the file, the last one when the new
    // content is already written. In all three the old file must survive untouched and one box
    // must name both the path and the reason.
    for (const Replace_Step step : {Replace_Step::Write, Replace_Step::Flush, Replace_Step::Rename}) {
        Scoped_Hook_Recorder hooks;
        Replace_Fail_At(step, ENOSPC);
        EXPECT_FALSE(DXF_Export_File(file.string(), Dxf_Window(MDI_KIND_PROJECT), true));
        Replace_Fail_At(Replace_Step::None, 0);
        EXPECT_EQ(Dxf_Read_File(file), "old drawing");
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_NE(hooks.Boxes[0].Text.find(file.string()), std::string::npos) << hooks.Boxes[0].Text;
        EXPECT_NE(hooks.Boxes[0].Text.find(IO_Failure_Reason(ENOSPC, IO_Purpose::Write)), std::string::npos)
            << hooks.Boxes[0].Text;
        // The progress is closed before the box.
        EXPECT_EQ(hooks.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
    // A write that failed and a drawing that holds a number that is none: the log names the row.
    std::vector<std::string> log;
    Log_Capture(&log);
    {
        Scoped_Hook_Recorder hooks;
        Replace_Fail_At(Replace_Step::Write, ENOSPC);
        EXPECT_FALSE(DXF_Export_File(file.string(), Dxf_Window(MDI_KIND_PROJECT), false));
        Replace_Fail_At(Replace_Step::None, 0);
        // The third number of the first segment is its end x, written as group 11, which is the
        // code the log line must name.
        HDN.L2.Segment(3) = std::numeric_limits<double>::infinity();
        EXPECT_FALSE(DXF_Export_File(file.string(), Dxf_Window(MDI_KIND_PROJECT), false));
        // The last argument is false here, yet both failures still bring up a box.
        EXPECT_EQ(hooks.Boxes.size(), 2u);
        EXPECT_EQ(Dxf_Read_File(file), "old drawing");
    }
    Log_Capture(nullptr);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], " DXF file is illegal : " + file.string() + " Check on 1 row");
    EXPECT_EQ(log[1], " DXF file is illegal : " + file.string() + " Check on " + std::to_string(88 + 14) +
                          " row: group code 11 is not a finite number");
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1); // no temporary file left behind
}

TEST_F(DxfSectionsDisk, FailedOpenIsShownWithThePath) {
    const fs::path plain = dir_ / "plain";
    std::ofstream(plain) << "x";
    // The open cannot succeed because a parent in the path is a regular file. No percentage or
    // caption may have been shown by then; only closing calls are accepted.
    const fs::path file = plain / "part.dxf"; // a path under a regular file
    Scoped_Hook_Recorder hooks;
    EXPECT_FALSE(DXF_Export_File(file.string(), Dxf_Window(MDI_KIND_PROJECT), true));
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_NE(hooks.Boxes[0].Text.find(file.string()), std::string::npos);
    for (const Recorded_Progress& p : hooks.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE);
}

} // namespace
