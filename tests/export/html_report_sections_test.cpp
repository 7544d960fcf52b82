// The report's sections on records set by hand: the number texts, the ranges of each kind of
// series at their edges, the simulation-mode and unit texts by analysis kind, and the Simulation
// section of a cleared job in either edition.
#include "export/html_report_sections.h"

#include "base/message_box.h"
#include "model/module_init.h"
#include "model/records/history_curves.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The value cells of a page, in order.
std::vector<std::string> Html_Values(const Html_Page& page) {
    // The match is byte for byte, indentation and unquoted attributes included, so a change to the
    // cell markup makes this return an empty list instead of wrong texts.
    const std::string head = "        <th width=80% align=left>", tail = "</th>\r\n";
    std::vector<std::string> values;
    for (std::size_t at = page.Text.find(head); at != std::string::npos; at = page.Text.find(head, at + 1)) {
        const std::size_t start = at + head.size();
        // The text runs up to the nearest closing tag. With no closing tag, find gives npos and
        // substr takes the rest of the page, so the comparison fails visibly and nothing is read
        // out of range.
        values.push_back(page.Text.substr(start, page.Text.find(tail, start) - start));
    }
    return values;
}

// Fills a record's series, whose first element is 1, not 0. It leaves the record's row and curve
// counts alone, so each case sets those itself and can store more entries than it counts.
void Html_Fill(Array_R8& series, const std::vector<double>& values) {
    series.Alloc(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) series(static_cast<int>(i + 1)) = values[i];
}

// The records are globals shared by all tests, so they are initialised before and after each one.
// Edition is put back separately because one test assigns it directly.
class Html_Sections_Test : public ::testing::Test {
protected:
    void SetUp() override { Init_Modules(1); }
    void TearDown() override {
        Edition = QUELM_EDITION;
        Init_Modules(1);
    }
};

// Only the file name's own extension gives way to ".files"; the reference names the folder beside
// the page.
TEST_F(Html_Sections_Test, PictureFolderAndReference) {
    // The cases pin down what counts as an extension: "a.b.htm" loses only ".htm", and the dot in
    // the folder "/o.d" is not taken for one. The reference carries its own quotes and escapes a
    // blank as %20 and each UTF-8 byte of "é" as %C3 and %A9.
    const struct {
        const char* Page;
        const char* Folder;
        const char* Reference;
    } cases[] = {
        {"/out/run 7.htm", "/out/run 7.files", "\"./run%207.files/p.jpg\""},
        {"/out/a.b.htm", "/out/a.b.files", "\"./a.b.files/p.jpg\""},
        {"/o.d/run", "/o.d/run.files", "\"./run.files/p.jpg\""},
        {"report.htm", "report.files", "\"./report.files/p.jpg\""},
        {"/out/\xC3\xA9t\xC3\xA9.htm", "/out/\xC3\xA9t\xC3\xA9.files", "\"./%C3%A9t%C3%A9.files/p.jpg\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Html_Picture_Folder(c.Page), c.Folder) << c.Page;
        EXPECT_EQ(Html_Picture_Reference(c.Page, "p.jpg"), c.Reference) << c.Page;
    }
}

TEST_F(Html_Sections_Test, NumberTexts) {
    // In these cases the scientific text stays short for zero and for magnitudes from 1 to below
    // 10, so 5.5 stays "5.5" but 12.5 becomes "1.250000E+01". The fixed text always has a sign and
    // at most six decimals without trailing zeros, so 2.5e-10 ends as "+0". Negative zero must not
    // show a minus in either.
    const struct {
        double Value;
        const char* Scientific;
        const char* Fixed;
    } cases[] = {
        {1234.5, "1.234500E+03", "+1234.5"},
        {-0.05, "-5.000000E-02", "-0.05"},
        {5.5, "5.5", "+5.5"},
        {1.0, "1", "+1"},
        {0.0, "0", "+0"},
        {-0.0, "0", "+0"},
        {-9.99, "-9.99", "-9.99"},
        {1.0e10, "1.000000E+10", "+10000000000"},
        {2.5e-10, "2.500000E-10", "+0"},
        {12.5, "1.250000E+01", "+12.5"},
        {1234567.0, "1.234567E+06", "+1234567"},
        {0.1234567, "1.234567E-01", "+0.123457"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Html_Scientific_Text(c.Value), c.Scientific) << c.Value;
        EXPECT_EQ(Html_Fixed_Text(c.Value), c.Fixed) << c.Value;
    }
}

// Each section's two values from its record at the edges of its rule.
TEST_F(Html_Sections_Test, RangesOfEachKindOfSeries) {
    // Low and High are the first and second value cells. For most writers these are the smallest
    // and largest value, but the simulation result puts "min / max" of the nodes in the first and
    // of the elements in the second.
    const struct {
        const char* What;
        std::function<void()> Set;
        void (*Write)(Html_Page&, std::string_view);
        const char* Low;
        const char* High;
    } cases[] = {
        {"counts rounded, halves away from zero, entries past the count ignored",
         [] {
             // With three rows counted, the nodes round to 1520, 1520 and 1519, giving "1519 /
             // 1520"; 99999 lies past the count and must not become the maximum.
             Html_Fill(PST.Node_Element_History.Nodes, {1519.99999, 1519.5, 1519.4, 99999.0});
             // -2.5 rounds to -3, away from zero, where rounding half up or half to even would
             // give -2.
             Html_Fill(PST.Node_Element_History.Elements, {-2.5, 7.0, 7.0, 0.0});
             PST.Node_Element_History.nRow = 3;
         },
         Write_Html_Simulation_Result, "1519 / 1520", "-3 / 7"},
        {"no counts", [] { PST.Node_Element_History.nRow = 0; }, Write_Html_Simulation_Result, "&nbsp",
         "&nbsp"},
        {"no load curve: zero, not empty",
         [] {
             // Values and rows are present here, so only the curve count of zero can lead to the
             // "0" texts.
             Html_Fill(PST.Load_History.V, {5.0, 6.0});
             PST.Load_History.nRow = 2;
             PST.nLoad_Curves = 0;
         },
         Write_Html_Load_YY, "0", "0"},
        {"second curve counts, beyond the limit clamped",
         [] {
             // Two rows times two curves make all four entries count. If only the first two were
             // read, the result would be 1 and 2; instead -3.0e12 and 4.0e11 are held to -1.0e10
             // and 1.0e10.
             Html_Fill(PST.Load_History.V, {1.0, 2.0, -3.0e12, 4.0e11});
             PST.Load_History.nRow = 2;
             PST.nLoad_Curves = 2;
         },
         Write_Html_Load_ZZ, "-1.000000E+10", "1.000000E+10"},
        {"torque of zeros",
         [] {
             Html_Fill(PST.Torque_History.V, {0.0, 0.0, 0.0});
             PST.Torque_History.nRow = 3;
             PST.nTorque_Curves = 1;
         },
         Write_Html_Power, "0", "0"},
        {"no volume", [] { PST.Volume_History.nRow = 0; }, Write_Html_Volume_Change, "&nbsp", "&nbsp"},
        {"constant volume",
         [] {
             // A volume change of zero keeps its sign, "+0", unlike the plain "0" of the load and
             // torque sections.
             Html_Fill(PST.Volume_History.V, {0.0, 0.0});
             PST.Volume_History.nRow = 2;
         },
         Write_Html_Volume_Change, "+0", "+0"},
        {"large volume change widens its field",
         [] {
             // The volume section puts a blank between the minus and the digits, which
             // Html_Fixed_Text does not do: it gives "-0.05" in the number cases.
             Html_Fill(PST.Volume_History.V, {-1234567.0, 1234567.0});
             PST.Volume_History.nRow = 2;
         },
         Write_Html_Volume_Change, "- 1234567", "+1234567"},
        {"time steps",
         [] {
             // Only the first two steps count, so the smallest is 0.0001 and not the 5.0e-10
             // stored after them.
             Html_Fill(PST.Time_Step_History.DT, {0.00025, 0.0001, 5.0e-10});
             PST.Time_Step_History.nRow = 2;
         },
         Write_Html_Time_Step, "1.000000E-04", "2.500000E-04"},
        {"no time step", [] { PST.Time_Step_History.nRow = 0; }, Write_Html_Time_Step, "&nbsp", "&nbsp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Initialising must come before Set, or counts and series left by the previous case would
        // leak into this one.
        Init_Modules(1);
        c.Set();
        Html_Page page;
        c.Write(page, "\"./r.files/p.jpg\"");
        // Comparing whole vectors also checks that the section has exactly two value cells.
        EXPECT_EQ(Html_Values(page), (std::vector<std::string>{c.Low, c.High}));
        EXPECT_NE(page.Text.find("<img src=\"./r.files/p.jpg\" align=left border=0>"), std::string::npos);
    }
}

TEST_F(Html_Sections_Test, SimulationModeAndUnitsByAnalysisKind) {
    // Run_Kind goes into the job's analysis type and picks the words: 2 is heat transfer, 3 is
    // coupled, and the other values tried here are flow. The dimension comes from the project type
    // without its sign, so -3 gives "3D"; 0x00050002 has the low half 2 and gives "2D". The 2-D
    // writer says "2D" even for type 3. Units 1 and 2 have names, while 0 and 3 give "Unknown".
    const struct {
        bool Two_D_Writer;
        std::int32_t Type, Run_Kind, Unit;
        const char* Mode;
        const char* Units;
    } cases[] = {
        {false, 3, 0, 1, "3D Flow", "kgf"},
        {false, -2, 2, 2, "2D Heat Transfer", "Newton"},
        {false, -3, 3, 0, "3D Coupled", "Unknown"},
        {false, 0x00050002, 3, 3, "2D Coupled", "Unknown"}, // judged by the low half
        {false, 3, -1, 2, "3D Flow", "Newton"},
        {true, 3, 4, 1, "2D Flow", "kgf"},
        {true, -3, 2, 2, "2D Heat Transfer", "Newton"},
    };
    for (const auto& c : cases) {
        // All three fields are assigned on every pass, since the records are not initialised again
        // between cases.
        PRJ.Info.Type = c.Type;
        PRJ.Info.Unit = c.Unit;
        JOB.Job.Analysis_Type = c.Run_Kind;
        Html_Page page;
        if (c.Two_D_Writer)
            Write_Html_Simulation_Information_2D(page);
        else
            Write_Html_Simulation_Information(page);
        EXPECT_EQ(Html_Values(page), (std::vector<std::string>{c.Mode, c.Units}))
            << c.Type << " " << c.Run_Kind;
        // Counts the CR LF pairs, blank lines included. The total must be the same for both
        // writers and for every mode and unit text.
        std::size_t lines = 0;
        for (std::size_t at = page.Text.find("\r\n"); at != std::string::npos;
             at = page.Text.find("\r\n", at + 2))
            ++lines;
        EXPECT_EQ(lines, 28u);
        EXPECT_TRUE(page.Text.ends_with("\r\n</td></tr>\r\n"));
    }
}

// The labels of a field table, in order.
std::vector<std::string> Html_Labels(const Html_Page& page) {
    // Labels sit in the 20% cells and values in the 80% ones, so the two readers never pick up
    // each other's cells.
    const std::string head = "        <th width=20% align=left><li><strong>",
                      tail = "</strong></li></th>\r\n";
    std::vector<std::string> labels;
    for (std::size_t at = page.Text.find(head); at != std::string::npos; at = page.Text.find(head, at + 1)) {
        const std::size_t start = at + head.size();
        labels.push_back(page.Text.substr(start, page.Text.find(tail, start) - start));
    }
    return labels;
}

// The page in the user's language: banners, labels, the simulation mode and the unknown unit system;
// the markup's comments, the units' names and the values as they are.
TEST_F(Html_Sections_Test, ThePageSpeaksTheUsersLanguage) {
    PRJ.Info.Type = -2;
    JOB.Job.Analysis_Type = 3;
    // The leading blanks must go and the word "days" must follow the language, while the number
    // and the clock time stay as they are.
    JOB.Job.Elapsed.Set("    3 days 04:05:06");
    const struct {
        std::int32_t Language;
        std::vector<std::string> Simulation_Labels, Information;
        const char* Run_Time;
        const char* Banner;
    } cases[] = {
        {LANGUAGE_JAPANESE,
         {"バージョン番号", "シミュレーション日時", "実行時間", "ファイル名"},
         {"2D 伝熱(素材+金型)", "不明"},
         "3 日 04:05:06",
         "シミュレーション情報"},
        {LANGUAGE_KOREAN,
         {"버전 번호", "시뮬레이션 날짜", "경과시간", "파일 이름"},
         {"2D 열전달(소재+금형)", "알 수 없음"},
         "3 일 04:05:06",
         "시뮬레이션 정보"},
        {LANGUAGE_ENGLISH,
         {"Version No.", "Simulation Date", "Run Time", "File Name"},
         {"2D Coupled", "Unknown"},
         "3 days 04:05:06",
         "Simulation Information"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        // The language has to be set before the writers run, as their texts are compared in this
        // language straight afterwards.
        Language_Index = c.Language;
        // Each pass ends with unit 2, so it goes back to 0 here to get the unknown-unit text
        // again.
        PRJ.Info.Unit = 0;
        Html_Page simulation, information;
        Write_Html_Simulation(simulation);
        Write_Html_Simulation_Information(information);
        EXPECT_EQ(Html_Labels(simulation), c.Simulation_Labels);
        // Cell 2 is the third value and belongs to the third label, the run time.
        EXPECT_EQ(Html_Values(simulation).at(2), c.Run_Time);
        EXPECT_EQ(Html_Values(information), c.Information);
        EXPECT_NE(information.Text.find(c.Banner), std::string::npos);
        // The markup comment stays English on every pass, although the banner below it is
        // translated.
        EXPECT_TRUE(information.Text.starts_with("\r\n<!--Simulation Information-->\r\n"));
        PRJ.Info.Unit = 2;
        Html_Page newton;
        Write_Html_Simulation_Information(newton);
        EXPECT_EQ(Html_Values(newton).at(1), "Newton");
    }
    // TearDown has no line of its own for the language, so the test puts English back itself.
    Language_Index = LANGUAGE_ENGLISH;
}

// A cleared job: no dates, the run time without its blanks, no name; the online edition names
// itself in the 3-D comment only.
TEST_F(Html_Sections_Test, SimulationSectionOfAClearedJobInEitherEdition) {
    JOB_Clear_Record(JOB.Job);
    for (const std::int32_t edition : {0, 1}) {
        Edition = edition;
        // The caption is set along with the edition because the first value cell shows the
        // caption's text; changing Edition alone would leave the two out of step.
        MsgBox_Set_Text(MsgBox.Caption, edition ? CAPTION_ONLINE_EDITION : CAPTION_OFFLINE_EDITION);
        Html_Page three_d, two_d;
        Write_Html_Simulation(three_d);
        Write_Html_Simulation_2D(two_d);
        // With both dates empty only the separator " ~ " is left between them, and the file name
        // cell is present but empty.
        const std::string caption = edition ? "ZOVIvovodu_SP3" : "QUELM_2014_SP0";
        for (const Html_Page* page : {&three_d, &two_d})
            EXPECT_EQ(Html_Values(*page), (std::vector<std::string>{caption, " ~ ", "00:00:00", ""}));
        EXPECT_TRUE(three_d.Text.starts_with(edition ? "\r\n<!--ZOVIvovodu Simulation-->\r\n"
                                                     : "\r\n<!--QUELM Simulation-->\r\n"));
        // The 2-D page keeps the same comment in both editions, so its visible title, checked
        // next, is where the edition shows.
        EXPECT_TRUE(two_d.Text.starts_with("\r\n<!--QUELM Simulation-->\r\n"));
        const std::string title = std::string("\r\n                <allign = left>") +
                                  (edition ? "ZOVIvovodu" : "QUELM") + " Simulation</allign>\r\n";
        EXPECT_NE(two_d.Text.find(title), std::string::npos);
    }
}

} // namespace
