// History curves through the export entries as the program runs them (the export dialog's call with
// mode 'W' on a post-processing window), on result files of the test writers read by the program's
// readers, and on records as the passes may leave them. A value that is no finite number never
// becomes a number: the reader refuses the file in the malformed-file box naming the value, and a
// writer refuses a record that holds one in the box naming it, the old file kept. A table with
// nothing to write is told and writes no file; counts keep every digit. Written files are read back
// by Python's csv module and by ezdxf.
#include "dxf_export_fixture.h"
#include "table_fixture.h"

#include "export/drawing_entries.h"
#include "export/export_frame.h"
#include "export/table_export.h"
#include "model/module_init.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "post/history_2d.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_entry.h"
#include "post/q3dsrf_file.h"
#include "tests/post/fake_q2d_solver.h"
#include "tests/post/fake_q3d_solver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

using Export_Entry = bool (*)(const std::string&, char, std::int32_t);

class History_Values_Test : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("history_values_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Clear();
        // The history curves of the 2-D step read, as the program installs them.
        Q2DSRF_Later_Readers later = Q2DSRF_Set_Later_Readers({});
        previous_later_ = later;
        later.History = PST_Read_History_2D;
        Q2DSRF_Set_Later_Readers(std::move(later));
    }
    void TearDown() override {
        Q2DSRF_Set_Later_Readers(std::move(previous_later_));
        Clear();
        fs::remove_all(dir_);
    }
    static void Clear() {
        Q2DSRF_Close(Q2DSRF_Reader());
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Q3DSRF_Close(Q3DSRF_Reader());
        Q3DSRF_Clear_State(Q3DSRF_Reader());
        Init_Modules(1);
        MDI_Init(MDI);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The result at `path` opened as the program opens it, its newest step shown with history code
    // `code` (the step read reads the curve); the post-processing window's record.
    std::int32_t Show(const std::string& path, bool two_d, std::int16_t code) {
        PST.File.Set(path);
        EXPECT_TRUE(two_d ? Q2DSRF_Open_Result(path) : Q3DSRF_Open_Result(path));
        PST.Step.Current = PST.Step.nStep;
        PST.Variable = Model_Word(5, code);
        two_d ? Read_QUELM2D_Q2DSRF(path, "R") : Read_QUELM3D_Q3DSRF(path, "R");
        MDI_Resize(MDI.MDI_Table, 1);
        MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
        return 1;
    }

    fs::path dir_;
    Q2DSRF_Later_Readers previous_later_;
};

// A 3-D upset of four steps on two plates whose history (loads in N, strokes, volumes, version 20)
// `edit` may change; its time steps after the load history.
Q3D_Test_File History_Values_3D(const std::function<void(Q3D_Test_Load_History&)>& edit) {
    Q3D_Test_File file = Fake_Q3D_Upset_File(20, 256, 2, 4, 4);
    Q3D_Test_Load_History h;
    h.Loads[0].resize(2);
    h.Loads[1].resize(2);
    for (int s = 1; s <= 4; ++s) {
        h.Stroke.push_back(FAKE_Q3D_UPSET_STROKE * s);
        h.Stage.push_back(1);
        for (int d = 0; d < 2; ++d) {
            h.Loads[0][d].push_back(0.5 * Fake_Q3D_Upset_Load(s));
            h.Loads[1][d].push_back(Fake_Q3D_Upset_Load(s));
        }
        h.Volume.push_back(1000.0 - s);
    }
    edit(h);
    file.Grid.Lead_In = Q3D_Test_Load_Lead_In(20, h);
    return file;
}

// A 2-D upset of four steps on two plates (version 60) whose history `edit` may change.
Q2D_Test_File History_Values_2D(const std::function<void(Q2D_Test_History&)>& edit) {
    Q2D_Test_File file;
    Q2D_Test_History h = Fake_Q2D_Solver_History(4);
    for (int s = 1; s <= 4; ++s) {
        h.Reals[q2d_test::History_XX(s, 1)] = 0.5 * Fake_Q2D_Solver_Load(s);
        h.Reals[q2d_test::History_Volume(true, s)] = 100.0 - s;
    }
    edit(h);
    file.History = h;
    for (int s = 1; s <= 4; ++s) file.Steps.push_back(Fake_Q2D_Solver_Upset_Step(2, s));
    return file;
}

// The rows of a table as the reference reader printed them ("row ..." lines), and the whole report
// when it found a fault.
std::vector<std::string> History_Values_Rows(const std::string& report) {
    std::vector<std::string> rows;
    std::size_t b = 0;
    while (b < report.size()) {
        const std::size_t e = report.find('\n', b);
        const std::string line = report.substr(b, e == std::string::npos ? std::string::npos : e - b);
        if (line.rfind("row ", 0) == 0) rows.push_back(line.substr(4));
        if (e == std::string::npos) break;
        b = e + 1;
    }
    return rows;
}

// The box of an export whose history curve holds nothing to write.
std::string History_Values_Nothing_Text(const std::string& path) {
    return "There is nothing to write: the history curve shown holds no points. The file was not written:\r" +
           path;
}

} // namespace

// Result files whose history holds a NaN or an infinity (a load, a stroke, a volume, a time step), in
// 3-D and in 2-D, shown as the program shows them, the load filter on as a new user finds it: the
// reader refuses the file in one malformed-file box naming the history, the point, the column and
// the value, and keeps no curve, so that no filter, percentage or limit shows the value as a number.
// The CSV and DXF exports of the window then hold no trace of it: Python's csv module reads the
// table's header without rows, ezdxf the graph's frame without a curve and no "nan" or "inf" among
// its texts. The same file with a finite value in its place gives the curve, in both.
TEST_F(History_Values_Test, ANonFiniteValueInTheResultIsRefusedWhereItIsRead) {
    struct Case {
        const char* Name;
        bool Two_D;
        std::int16_t Code;
        double Bad;
        std::function<void(Q3D_Test_Load_History&, double)> Edit_3D;
        std::function<void(Q2D_Test_History&, double)> Edit_2D;
        const char* Reason;
    };
    const Case cases[] = {
        {"3-D YY load NaN", false, 116, NaN, [](Q3D_Test_Load_History& h, double v) { h.Loads[1][0][1] = v; },
         nullptr, "LOAD vs. STROKE: YY, point 2 (Upper_Die_1): expected a finite number, found \"NAN\""},
        {"3-D stroke infinite", false, 115, Inf, [](Q3D_Test_Load_History& h, double v) { h.Stroke[2] = v; },
         nullptr, "LOAD vs. STROKE: XX, point 3 (Stroke(s)): expected a finite number, found \"INF\""},
        {"3-D volume -inf", false, 121, -Inf, [](Q3D_Test_Load_History& h, double v) { h.Volume[3] = v; },
         nullptr,
         "VOLUME CHANGE vs. STROKE, point 4 (Volume Change(%)): expected a finite number, found \"-INF\""},
        {"2-D XX load NaN", true, 115, NaN, nullptr,
         [](Q2D_Test_History& h, double v) { h.Reals[q2d_test::History_XX(3, 1)] = v; },
         "LOAD vs. STROKE: XX, point 3 (Upper_Die_1): expected a finite number, found \"NAN\""},
        {"2-D stroke infinite", true, 116, Inf, nullptr,
         [](Q2D_Test_History& h, double v) { h.Reals[2] = v; },
         "LOAD vs. STROKE: YY, point 2 (Stroke(s)): expected a finite number, found \"INF\""},
        {"2-D volume NaN", true, 121, NaN, nullptr,
         [](Q2D_Test_History& h, double v) { h.Reals[q2d_test::History_Volume(true, 2)] = v; },
         "VOLUME CHANGE vs. STROKE, point 2 (Volume Change(%)): expected a finite number, found \"NAN\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool bad : {false, true}) {
            SCOPED_TRACE(bad ? "the value as given" : "a finite value in its place");
            Clear();
            const double value = bad ? c.Bad : -3.0;
            const std::string result = Path(c.Two_D ? "upset.q2dsrf" : "upset.q3dsrf");
            if (c.Two_D)
                ASSERT_TRUE(Q2D_Write_Test_File(
                    result, History_Values_2D([&](Q2D_Test_History& h) { c.Edit_2D(h, value); })));
            else
                ASSERT_TRUE(Q3D_Test_Write(
                    result, History_Values_3D([&](Q3D_Test_Load_History& h) { c.Edit_3D(h, value); })));
            PST.Load_History.Filter = 1;
            Scoped_Hook_Recorder rec;
            const std::int32_t window = Show(result, c.Two_D, c.Code);
            const std::int32_t curves = c.Code == 121 ? PST.nVolume_Curves : PST.nLoad_Curves;
            const std::string csv = Path("history.csv");
            const std::string drawing = Path("history.dxf");
            if (bad) {
                ASSERT_EQ(rec.Boxes.size(), 1u) << "told once, when the step was shown";
                EXPECT_EQ(rec.Boxes[0].Text.rfind(std::string("severe : "), 0), 0u) << rec.Boxes[0].Text;
                EXPECT_NE(rec.Boxes[0].Text.find(result), std::string::npos) << rec.Boxes[0].Text;
                EXPECT_NE(rec.Boxes[0].Text.find(c.Reason), std::string::npos) << rec.Boxes[0].Text;
                EXPECT_EQ(curves, 0);
                // The curve holds nothing: no format writes a file of it.
                const std::string text = Path("history.txt");
                const Export_Entry entries[3] = {c.Two_D ? File_QUELM2D_TXT : File_QUELM3D_TXT,
                                                 c.Two_D ? File_QUELM2D_CSV : File_QUELM3D_CSV,
                                                 c.Two_D ? File_QUELM2D_DXF : File_QUELM3D_DXF};
                const std::string* names[3] = {&text, &csv, &drawing};
                for (int f = 0; f < 3; ++f) {
                    std::ofstream(*names[f], std::ios::binary) << "old";
                    Scoped_Hook_Recorder told;
                    EXPECT_FALSE(entries[f](*names[f], 'W', window)) << *names[f];
                    ASSERT_EQ(told.Boxes.size(), 1u) << *names[f];
                    EXPECT_EQ(told.Boxes[0].Text, History_Values_Nothing_Text(*names[f]));
                    EXPECT_EQ(table_fixture::File_Content(*names[f]), "old");
                }
                continue;
            }
            ASSERT_TRUE((c.Two_D ? File_QUELM2D_CSV : File_QUELM3D_CSV)(csv, 'W', window));
            ASSERT_TRUE((c.Two_D ? File_QUELM2D_DXF : File_QUELM3D_DXF)(drawing, 'W', window));
            const std::string report =
                table_fixture::Reference_Parse(table_fixture::File_Content(csv), "history_reference.py");
            ASSERT_EQ(report.find("status"), std::string::npos) << report;
            const std::vector<std::string> rows = History_Values_Rows(report);
            int curve_lines = 0;
            for (const dxf_export_fixture::Dxf_Read_Entity& e :
                 dxf_export_fixture::Dxf_Ezdxf_Entities(drawing))
                if (e.Type == "LINE" && e.X1 <= 103.0 && e.Layer != "0" && e.Layer != "DOT") ++curve_lines;
            EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
            EXPECT_GE(curves, 1);
            ASSERT_EQ(rows.size(), c.Code == 121 && !c.Two_D ? 7u : 4u) << report;
            EXPECT_GT(curve_lines, 0);
        }
    }
}

// A history that holds nothing, as the 2-D reader leaves it: a result whose stroke of row 2 is no
// number (the reader refuses the history) and one whose history has no row. Every curve of the load,
// stroke and history menus that the history carries, in TXT, CSV and DXF through the export entries:
// no file, the old one kept, the box saying that the curve shown holds no points, and false.
TEST_F(History_Values_Test, ACurveThatHoldsNothingIsNoFileInAnyFormat) {
    const struct {
        const char* Name;
        std::function<void(Q2D_Test_History&)> Edit;
    } files[] = {
        {"stroke NaN", [](Q2D_Test_History& h) { h.Reals[2] = NaN; }},
        {"no points", [](Q2D_Test_History& h) { h = Q2D_Test_History{}; }},
    };
    const struct {
        const char* Name;
        Export_Entry Entry;
    } formats[] = {
        {"curve.txt", File_QUELM2D_TXT}, {"curve.csv", File_QUELM2D_CSV}, {"curve.dxf", File_QUELM2D_DXF}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        const std::string result = Path("upset.q2dsrf");
        ASSERT_TRUE(Q2D_Write_Test_File(result, History_Values_2D(file.Edit)));
        for (const std::int16_t code : {115, 116, 117, 118, 119, 120, 121, 123}) {
            SCOPED_TRACE(code);
            Clear();
            std::int32_t window = 0;
            {
                Scoped_Hook_Recorder reading;
                window = Show(result, true, code);
            }
            for (const auto& format : formats) {
                SCOPED_TRACE(format.Name);
                const std::string path = Path(format.Name);
                std::ofstream(path, std::ios::binary) << "OLD";
                Scoped_Hook_Recorder rec;
                EXPECT_FALSE(format.Entry(path, 'W', window));
                ASSERT_EQ(rec.Boxes.size(), 1u);
                EXPECT_EQ(rec.Boxes[0].Text, History_Values_Nothing_Text(path));
                EXPECT_NE(rec.Boxes[0].Style & MB_ICONEXCLAMATION, 0u);
                EXPECT_EQ(table_fixture::File_Content(path), "OLD");
                ASSERT_FALSE(rec.Progress_Calls.empty());
                EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
            }
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names,
                      (std::vector<std::string>{"curve.csv", "curve.dxf", "curve.txt", "upset.q2dsrf"}));
        }
    }
}

// Records that hold a value that is no finite number where the readers never put one (a pass or a
// caller filled them): every export of the curve refuses it in the malformed-file box of its kind
// naming the file, the row, the table or graph, the point and column and the value, in the user's
// language; the old file stays and the entry answers false.
TEST_F(History_Values_Test, AWriterRefusesANonFiniteValueTheRecordHolds) {
    struct Case {
        const char* Name;
        const char* File;
        Export_Entry Entry;
        std::int16_t Code;
        std::function<void()> Fill;
        std::int32_t Language;
        const char* Box; // after the file's name
    };
    using table_fixture::Fill;
    const Case cases[] = {
        {"CSV torque stroke infinite", "torque.csv", File_QUELM2D_CSV, 118,
         [] {
             PST.nUDIE = 1;
             Fill(PST.Torque_History.X, {Inf, 1.0});
             Fill(PST.Torque_History.V, {2.0, 3.0});
             PST.Torque_History.nRow = 2;
             PST.nTorque_Curves = 1;
         },
         LANGUAGE_ENGLISH,
         "\r\rCheck on 3 row\r\rTORQUE, point 1 (Stroke(s)): expected a finite number, found \"INF\""},
        {"DXF load stroke NaN", "load.dxf", File_QUELM3D_DXF, 116,
         [] {
             PST.nUDIE = 1;
             Fill(PST.Load_History.X, {0.5, NaN});
             Fill(PST.Load_History.V, {1.0, 2.0});
             PST.Load_History.nRow = 2;
             PST.nLoad_Curves = 1;
         },
         LANGUAGE_ENGLISH,
         "\r\rLOAD vs. STROKE: YY, point 2 (Stroke(s)): expected a finite number, found \"NAN\""},
        {"DXF load stroke infinite", "load.dxf", File_QUELM2D_DXF, 115,
         [] {
             PST.nUDIE = 1;
             PST.nLDIE = 1;
             Fill(PST.Load_History.X, {0.5, 1.0, Inf});
             Fill(PST.Load_History.V, {1.0, 2.0, 3.0, 1.0, 2.0, 3.0});
             PST.Load_History.nRow = 3;
             PST.nLoad_Curves = 2;
         },
         LANGUAGE_ENGLISH,
         "\r\rLOAD vs. STROKE: XX, point 3 (Stroke(s)): expected a finite number, found \"INF\""},
        {"DXF lower die's energy", "energy.dxf", File_QUELM3D_DXF, 120,
         [] {
             PST.nUDIE = 1;
             PST.nLDIE = 1;
             Fill(PST.Torque_History.X, {0.5, 1.0});
             Fill(PST.Torque_History.V, {1.0, 2.0, 3.0, -Inf});
             PST.Torque_History.nRow = 2;
             PST.nTorque_Curves = 2;
         },
         LANGUAGE_JAPANESE,
         "\r\rENERGY vs. STROKE、点 2 (Lower_Die_01)：有限の数値 が必要ですが \"-INF\" でした"},
        {"DXF volume", "volume.dxf", File_QUELM3D_DXF, 121,
         [] {
             Fill(PST.Volume_History.X, {NaN, 1.0});
             Fill(PST.Volume_History.V, {0.0, 1.0});
             PST.Volume_History.nRow = 2;
             PST.nVolume_Curves = 1;
         },
         LANGUAGE_ENGLISH,
         "\r\rVOLUME CHANGE vs. STROKE, point 1 (Stroke(s)): expected a finite number, found \"NAN\""},
        {"DXF node count", "counts.dxf", File_QUELM3D_DXF, 122,
         [] {
             PST_Node_Element_History& h = PST.Node_Element_History;
             h.Versus_Time = 0;
             Fill(h.X, {0.99999, 1.99999});
             Fill(h.T, {0.1, 0.2});
             Fill(h.Nodes, {8.0, Inf});
             Fill(h.Elements, {1.0, 1.0});
             h.nRow = 2;
             PST.nNode_Element_Curves = 2;
         },
         LANGUAGE_KOREAN,
         "\r\rNODE / ELEMENT vs. STEP, 점 2 (Node): 유한한 숫자이(가) 필요하지만 \"INF\"입니다"},
        {"DXF time step", "dt.dxf", File_QUELM2D_DXF, 123,
         [] {
             Fill(PST.Time_Step_History.X, {0.1, 0.2, 0.3});
             Fill(PST.Time_Step_History.DT, {0.1, NaN, 0.1});
             PST.Time_Step_History.nRow = 3;
             PST.nTime_Step_Curves = 1;
         },
         LANGUAGE_ENGLISH,
         "\r\rTIME STEP vs. STROKE, point 2 (Time step): expected a finite number, found \"NAN\""},
    };
    const std::int32_t saved_language = Language_Index;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Clear();
        PST.Kind = Model_Word(3, 0);
        PST.Variable = Model_Word(5, c.Code);
        c.Fill();
        MDI_Resize(MDI.MDI_Table, 1);
        MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
        std::ofstream(Path(c.File), std::ios::binary) << "old";
        Language_Index = c.Language;
        Scoped_Hook_Recorder rec;
        const bool written = c.Entry(Path(c.File), 'W', 1);
        Language_Index = saved_language;
        EXPECT_FALSE(written);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        const std::string name = c.File;
        std::string word = name.substr(name.find('.') + 1);
        for (char& ch : word) ch = static_cast<char>(ch - 'a' + 'A');
        const std::string text = rec.Boxes[0].Text;
        const std::string head = "severe : " + word + " file is illegal\r\rfile : " + Path(c.File);
        EXPECT_EQ(text.substr(0, head.size()), head) << text;
        EXPECT_EQ(text.substr(text.size() - std::string(c.Box).size()), c.Box) << text;
        EXPECT_NE(rec.Boxes[0].Style & MB_ICONERROR, 0u);
        EXPECT_EQ(table_fixture::File_Content(Path(c.File)), "old");
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(dir_)) files.push_back(e.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{c.File});
        fs::remove(Path(c.File));
    }
}

// A history curve that holds nothing to write (the 3-D time steps of a result whose history count of
// 501 the reader refused, a node and element history not read, a load history of strokes without a
// die curve or with fewer values than strokes): the TXT, CSV and DXF exports tell that the curve holds no
// points, write no file and keep the old one, and answer false.
TEST_F(History_Values_Test, NothingToWriteIsToldAndTheOldFileStays) {
    // Version 15: a history of at most 500 points; the count says 501.
    Q3D_Test_File file = Fake_Q3D_Upset_File(15, 256, 2, 2, 2);
    Q3D_Test_Load_History h;
    h.Stroke = {0.1, 0.2};
    h.Stage = {1, 1};
    h.Count = 501;
    file.Grid.Lead_In = Q3D_Test_Load_Lead_In(15, h);
    const std::string result = Path("long.q3dsrf");
    ASSERT_TRUE(Q3D_Test_Write(result, file));
    const auto strokes_only = [] {
        table_fixture::Fill(PST.Load_History.X, {0.5, 1.0});
        PST.Load_History.nRow = 2;
        PST.nLoad_Curves = 0;
    };
    // A die curve counted but fewer values than strokes: no point of any curve is whole (the status
    // line shows none; TXT wrote its title and variables only, as success).
    const auto values_short = [] {
        PST.nUDIE = 1;
        table_fixture::Fill(PST.Load_History.X, {0.5, 1.0});
        table_fixture::Fill(PST.Load_History.V, {2.0});
        PST.Load_History.nRow = 2;
        PST.nLoad_Curves = 1;
    };
    struct Case {
        const char* File;
        Export_Entry Entry;
        std::int16_t Code;
        std::function<void()> Fill; // the records as a caller left them; none: the result read
    };
    const Case cases[] = {
        {"dt.txt", File_QUELM3D_TXT, 123, nullptr},
        {"dt.csv", File_QUELM3D_CSV, 123, nullptr},
        {"dt.dxf", File_QUELM3D_DXF, 123, nullptr},
        {"counts.txt", File_QUELM2D_TXT, 122, [] {}},
        {"counts.csv", File_QUELM2D_CSV, 122, [] {}},
        {"counts.dxf", File_QUELM2D_DXF, 122, [] {}},
        {"load.txt", File_QUELM3D_TXT, 116, strokes_only},
        {"load.csv", File_QUELM3D_CSV, 116, strokes_only},
        {"load.dxf", File_QUELM3D_DXF, 116, strokes_only},
        {"short.txt", File_QUELM3D_TXT, 116, values_short},
        {"short.csv", File_QUELM3D_CSV, 116, values_short},
        {"short.dxf", File_QUELM3D_DXF, 116, values_short},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Clear();
        std::int32_t window = 1;
        {
            Scoped_Hook_Recorder reading;
            if (!c.Fill) {
                window = Show(result, false, c.Code);
                ASSERT_EQ(reading.Boxes.size(), 1u) << "the count refused when read";
                EXPECT_NE(reading.Boxes[0].Text.find("501"), std::string::npos) << reading.Boxes[0].Text;
                ASSERT_EQ(PST.nTime_Step_Curves, 0);
            } else {
                PST.Variable = Model_Word(5, c.Code);
                c.Fill();
                MDI_Resize(MDI.MDI_Table, 1);
                MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
            }
        }
        std::ofstream(Path(c.File), std::ios::binary) << "old";
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(c.Entry(Path(c.File), 'W', window));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, History_Values_Nothing_Text(Path(c.File)));
        EXPECT_NE(rec.Boxes[0].Style & MB_ICONEXCLAMATION, 0u);
        EXPECT_EQ(table_fixture::File_Content(Path(c.File)), "old");
        ASSERT_FALSE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
}

// Node and element counts and step numbers too large for a 64-bit integer (1e19 and more) keep
// every digit: the CSV table, read back by Python's csv module, gives the very integers the record
// holds; the TECPLOT table widens the field with one blank before it, and a count that fits stays
// in its 10 columns.
TEST_F(History_Values_Test, CountsBeyondSixtyFourBitsKeepEveryDigit) {
    PST.Kind = Model_Word(3, 0);
    PST.Variable = Model_Word(5, 122);
    PST_Node_Element_History& h = PST.Node_Element_History;
    h.Versus_Time = 0;
    table_fixture::Fill(h.X, {0.99999, 1e20});
    table_fixture::Fill(h.T, {0.1, 0.2});
    table_fixture::Fill(h.Nodes, {1523.99999, 1e19});
    table_fixture::Fill(h.Elements, {-0.00001, std::ldexp(1.0, 70)});
    h.nRow = 2;
    PST.nNode_Element_Curves = 2;
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM3D_CSV(Path("counts.csv"), 'W', 1));
    ASSERT_TRUE(File_QUELM3D_TXT(Path("counts.txt"), 'W', 1));
    EXPECT_TRUE(rec.Boxes.empty());
    const std::string report = table_fixture::Reference_Parse(table_fixture::File_Content(Path("counts.csv")),
                                                              "history_reference.py");
    ASSERT_EQ(report.find("status"), std::string::npos) << report;
    // Step rows: point 1, then point 2 with the counts of point 1 and with its own.
    EXPECT_EQ(
        History_Values_Rows(report),
        (std::vector<std::string>{"1 1524 0", "100000000000000000000 1524 0",
                                  "100000000000000000000 10000000000000000000 1180591620717411303424"}));
    const std::string text = table_fixture::File_Content(Path("counts.txt"));
    EXPECT_NE(text.find("\r\n         1      1524         0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n 100000000000000000000 10000000000000000000 1180591620717411303424\r\n"),
              std::string::npos)
        << text;
    const std::string parsed = table_fixture::Reference_Parse(text, "history_reference.py");
    ASSERT_EQ(parsed.find("status"), std::string::npos) << parsed;
    EXPECT_EQ(History_Values_Rows(parsed), History_Values_Rows(report));
}

// Strokes at the top of the finite numbers (1.7e308, and a run from -1.7e308 to it), in a result
// the 3-D reader takes: the DXF graph of the curve is written, ezdxf's audit finds nothing, every
// label is a finite number and every line of the curve lies in the plot box, where the axis' span
// overflowed into "inf" and "-nan" labels.
TEST_F(History_Values_Test, StrokesAtTheTopOfTheNumbersGiveAFiniteGraph) {
    const struct {
        const char* Name;
        std::int16_t Code;
        double First, Last;
    } cases[] = {
        {"load, last stroke 1.7e308", 115, FAKE_Q3D_UPSET_STROKE, 1.7e308},
        {"volume, last stroke 1.7e308", 121, FAKE_Q3D_UPSET_STROKE, 1.7e308},
        {"load, strokes -1.7e308 to 1.7e308", 116, -1.7e308, 1.7e308},
        {"load, strokes -1.7e308 to 0.01", 115, -1.7e308, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Clear();
        const std::string result = Path("upset.q3dsrf");
        ASSERT_TRUE(Q3D_Test_Write(result, History_Values_3D([&](Q3D_Test_Load_History& h) {
                                       h.Stroke.front() = c.First;
                                       h.Stroke.back() = c.Last;
                                   })));
        Scoped_Hook_Recorder rec;
        const std::int32_t window = Show(result, false, c.Code);
        const std::string drawing = Path("huge.dxf");
        ASSERT_TRUE(File_QUELM3D_DXF(drawing, 'W', window));
        EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
        int labels = 0, curve_lines = 0;
        for (const dxf_export_fixture::Dxf_Read_Entity& e : dxf_export_fixture::Dxf_Ezdxf_Entities(drawing)) {
            EXPECT_TRUE(std::isfinite(e.X1) && std::isfinite(e.Y1) && std::isfinite(e.X2) &&
                        std::isfinite(e.Y2));
            if (e.Type == "TEXT" && e.Layer == "0" && e.Y1 < 88.0 && e.X1 < 104.0) {
                // A grid label: the whole text is one finite number.
                ++labels;
                char* end = nullptr;
                const double v = std::strtod(e.Text.c_str(), &end);
                EXPECT_TRUE(end && *end == '\0' && !e.Text.empty()) << e.Text;
                EXPECT_TRUE(std::isfinite(v)) << e.Text;
            }
            if (e.Type == "LINE" && e.Layer != "0" && e.Layer != "DOT" && e.X1 <= 103.0) {
                ++curve_lines;
                for (const double x : {e.X1, e.X2}) {
                    EXPECT_GE(x, 11.0 - 1e-9);
                    EXPECT_LE(x, 103.0 + 1e-9);
                }
                for (const double y : {e.Y1, e.Y2}) {
                    EXPECT_GE(y, 5.0 - 1e-9);
                    EXPECT_LE(y, 85.0 + 1e-9);
                }
            }
        }
        EXPECT_EQ(labels, 18);
        EXPECT_GT(curve_lines, 0);
    }
}

// Strokes at the bottom of the numbers, below the least normal one, in a result the 3-D reader
// takes: the stroke axis ends at the largest stroke rounded up to one digit (5e-324 where that is the
// largest), so every stroke label reads 0.000 and the curve spans the box to its right part; the
// power of ten of so small a number once ran past the largest finite one and put the axis top at
// 1.8e308 (labels of 310 digits, the curve squeezed onto the left edge), and a top of 5e-324 drew no
// curve at all.
TEST_F(History_Values_Test, StrokesBelowTheLeastNormalNumberSpanTheGraph) {
    const struct {
        const char* Name;
        double Stroke[4];
    } cases[] = {
        {"strokes 1e-321 to 4e-321", {1e-321, 2e-321, 3e-321, 4e-321}},
        {"strokes 0 to 5e-324", {0.0, 0.0, 5e-324, 5e-324}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Clear();
        const std::string result = Path("tiny.q3dsrf");
        ASSERT_TRUE(Q3D_Test_Write(result, History_Values_3D([&](Q3D_Test_Load_History& h) {
                                       h.Stroke.assign(std::begin(c.Stroke), std::end(c.Stroke));
                                   })));
        Scoped_Hook_Recorder rec;
        const std::int32_t window = Show(result, false, 115);
        ASSERT_EQ(PST.Load_History.nRow, 4);
        ASSERT_EQ(PST.Load_History.X(4), c.Stroke[3]) << "the reader keeps the stroke";
        const std::string drawing = Path("tiny.dxf");
        ASSERT_TRUE(File_QUELM3D_DXF(drawing, 'W', window));
        EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
        std::vector<std::string> stroke_labels;
        double right = 0.0;
        for (const dxf_export_fixture::Dxf_Read_Entity& e : dxf_export_fixture::Dxf_Ezdxf_Entities(drawing)) {
            if (e.Type == "TEXT" && e.Layer == "0" && e.Y1 == 2.0) stroke_labels.push_back(e.Text);
            if (e.Type == "LINE" && e.Layer != "0" && e.Layer != "DOT" && e.X1 <= 103.0)
                right = std::max({right, e.X1, e.X2});
        }
        EXPECT_EQ(stroke_labels, std::vector<std::string>(9, "0.000"));
        // The axis top is the largest stroke as held, rounded up to one digit (4.0019e-321 to 5e-321):
        // the last stroke lies in the right fifth of the box.
        EXPECT_GT(right, 11.0 + 0.75 * 92.0);
        EXPECT_LE(right, 103.0 + 1e-9);
    }
}
