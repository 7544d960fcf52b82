// The tables of 2-D analyses: the CSV files ("QUELM2D to EXCEL") and the TECPLOT ".dat" files of
// result steps, history curves and model windows, through the entries File_QUELM2D_CSV and
// File_QUELM2D_DAT, each read back by the reference readers.
#include "export/drawing_entries.h"
#include "export/table_export.h"
#include "export/table_writers.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"
#include "tests/export/table_fixture.h"
#include "tests/q2dsrf_test_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace table_fixture;

// The unit square as one quadrilateral, at x offset `x0`; every node's value is `value` and its
// vector (0.6, 0.8, 0).
Model Table_2D_Quad(double x0, double value) {
    Model m;
    Fill(m.V3.XYZ, {x0, 0, 0, x0 + 1, 0, 0, x0 + 1, 1, 0, x0, 1, 0});
    m.V3.nXYZ = 4;
    Fill(m.Q4.Face, {1, 2, 3, 4});
    Fill(m.Q4.Type, {1});
    m.Q4.nFace = 1;
    Fill(m.R1.Val1, {value, value, value, value});
    Fill(m.R1.Val2, {0.6, 0.8, 0, 0.6, 0.8, 0, 0.6, 0.8, 0, 0.6, 0.8, 0});
    return m;
}

const char* const TABLE_2D_QUAD_CELL = "       1       2       3       4\r\n";

class Table_2D : public Table_Records {
protected:
    void SetUp() override {
        Table_Records::SetUp();
        dir_ = fs::temp_directory_path() / ("table_2d_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        PST_Reset(PST);
    }
    void TearDown() override {
        PST_Reset(PST);
        File_Names.Step_Flag.Resize(0);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        fs::remove_all(dir_);
        Table_Records::TearDown();
    }

    // The step shown in a post-processing window: one workpiece and one upper die of one quadrilateral
    // each, the workpiece's node values 2; field `code` shown. Answers the window's id.
    static std::int32_t Show_Two_Bodies(std::int32_t code) {
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = Table_2D_Quad(0, 2.0);
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST.UDIE(1) = Table_2D_Quad(1, 7.0);
        PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = 1;
        PST.Step.Current = 1;
        PST.Step.Step_Number(1) = 12;
        File_Names.Step_Flag.Resize(1);
        File_Names.Step_Flag(1) = 1;
        return Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
    }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    static std::string Content(const std::string& path) { return table_fixture::File_Content(path); }

    fs::path dir_;
};

} // namespace

// Field code 21 of a step with a workpiece and an upper die: the two heading lines, the workpiece
// zone with its own values, the die zone with zeros; read back as two zones of four values a node.
TEST_F(Table_2D, CsvOfAFieldHoldsEveryBodyAsAZone) {
    const std::int32_t window = Show_Two_Bodies(21);
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM2D_CSV(Path("part.csv"), 'W', window));
    const std::string text = Content(Path("part.csv"));
    EXPECT_EQ(text, std::string("QUELM2D to EXCEL(EFFECTIVE STRAIN)\r\n"
                                "X, Y, Z, EFFECTIVE STRAIN\r\n") +
                        Csv_Rows(Zone_Line("Workpiece_01", 4, 1, "FEQUADRILATERAL") +
                                 "  0.0000000E+00     0.0000000E+00     0.0000000E+00     2.0000000E+00\r\n"
                                 "  1.0000000E+00     0.0000000E+00     0.0000000E+00     2.0000000E+00\r\n"
                                 "  1.0000000E+00     1.0000000E+00     0.0000000E+00     2.0000000E+00\r\n"
                                 "  0.0000000E+00     1.0000000E+00     0.0000000E+00     2.0000000E+00\r\n" +
                                 TABLE_2D_QUAD_CELL + Zone_Line("Upper_Die_01", 4, 1, "FEQUADRILATERAL") +
                                 "  1.0000000E+00     0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                                 "  2.0000000E+00     0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                                 "  2.0000000E+00     1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                                 "  1.0000000E+00     1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n" +
                                 TABLE_2D_QUAD_CELL));
    EXPECT_EQ(Reference_Parse(text), "title QUELM2D to EXCEL(EFFECTIVE STRAIN)\n"
                                     "variables X|Y|Z|EFFECTIVE STRAIN\n"
                                     "zone Workpiece_01 FEQUADRILATERAL 4 1 4\n"
                                     "zone Upper_Die_01 FEQUADRILATERAL 4 1 4\n");
    EXPECT_TRUE(rec.Boxes.empty());
}

// Each field code gets headings of its own whose columns match its node rows: a vector field's
// three components, one value for the symmetry plane, a name of its own for a code without one; and
// a code exported after another never carries the other's headings. Code 5 gives an empty file.
TEST_F(Table_2D, EveryFieldCodeHasHeadingsMatchingItsRows) {
    struct Case {
        std::int32_t Code;
        const char* Title;
        const char* Variables; // as the reference reader reports them
        int Columns;
    };
    const Case cases[] = {
        {12, "QUELM2D to EXCEL(NODAL VELOCITY)", "X|Y|Z|NODAL VELOCITY|Vx|Vy|Vz", 7},
        {95, "QUELM2D to EXCEL(INTERFACIAL STRESS)", "X|Y|Z|INTERFACIAL STRESS|Sx|Sy|Sz", 7},
        {103, "QUELM2D to EXCEL(HARDNESS)", "X|Y|Z|HARDNESS: VICKERS", 4},
        {108, "QUELM2D to EXCEL(SYMMETRY PLANE)", "X|Y|Z|SYMMETRY PLANE", 4},
        {76, "QUELM2D to EXCEL(POROUS: VOLUMETRIC STRAIN RATE)", "X|Y|Z|POROUS: VOLUMETRIC STRAIN RATE", 4},
        {17, "QUELM2D to EXCEL(VARIABLE 17)", "X|Y|Z|VARIABLE 17", 4},
        {-130, "QUELM2D to EXCEL(VARIABLE 130)", "X|Y|Z|VARIABLE 130", 4},
    };
    const std::int32_t window = Show_Two_Bodies(21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        ASSERT_TRUE(File_QUELM2D_CSV(Path("part.csv"), 'W', window));
        const std::string columns = std::to_string(c.Columns);
        EXPECT_EQ(Reference_Parse(Content(Path("part.csv"))),
                  std::string("title ") + c.Title + "\nvariables " + c.Variables +
                      "\nzone Workpiece_01 FEQUADRILATERAL 4 1 " + columns +
                      "\nzone Upper_Die_01 FEQUADRILATERAL 4 1 " + columns + "\n");
    }
    // The vector node line: the value and the value times each component.
    PST.Variable = Model_Word(12, 0);
    ASSERT_TRUE(File_QUELM2D_CSV(Path("part.csv"), 'W', window));
    EXPECT_NE(Content(Path("part.csv"))
                  .find("\r\n0.0000000E+00, 0.0000000E+00, 0.0000000E+00, 2.0000000E+00, "
                        "1.2000000E+00, 1.6000000E+00, 0.0000000E+00\r\n"),
              std::string::npos);

    // Code 5 (no field shown) writes nothing at all: the file is created and stays empty, in every
    // form, with no box.
    PST.Variable = Model_Word(5, 0);
    Scoped_Hook_Recorder rec;
    for (const auto entry : {File_QUELM2D_CSV, File_QUELM2D_TXT, File_QUELM2D_DAT, File_QUELM3D_CSV}) {
        std::ofstream(Path("part.csv"), std::ios::binary) << "old";
        EXPECT_TRUE(entry(Path("part.csv"), 'W', window));
        EXPECT_TRUE(fs::exists(Path("part.csv")));
        EXPECT_EQ(Content(Path("part.csv")), "");
    }
    EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
}

// Code 81 writes a die's own node values whatever its element group: a die outline of triangles as
// the 2-D reader makes it carries them too (the 3-D tables leave triangle dies at 0).
TEST_F(Table_2D, DieTemperatureOfATriangleDie) {
    const std::int32_t window = Show_Two_Bodies(81);
    Model& die = PST.UDIE(1);
    die.Q4.nFace = 0;
    Fill(die.T3.Face, {1, 2, 3});
    Fill(die.T3.Type, {1});
    die.T3.nFace = 1;
    ASSERT_TRUE(File_QUELM2D_CSV(Path("part.csv"), 'W', window));
    const std::string row = "\r\n2.0000000E+00, 1.0000000E+00, 0.0000000E+00, ";
    EXPECT_NE(Content(Path("part.csv")).find(row + "7.0000000E+00\r\n"), std::string::npos);
    ASSERT_TRUE(File_QUELM3D_CSV(Path("part.csv"), 'W', window));
    EXPECT_NE(Content(Path("part.csv")).find(row + "0.0000000E+00\r\n"), std::string::npos);
}

// The history tables of a 2-D CSV file: the load with a column per die and the average; the volume,
// node/element and time-step tables with one row per point (no step function, unlike the 3-D CSV
// files and the TECPLOT tables).
TEST_F(Table_2D, CsvHistoryTablesHaveOneRowPerPoint) {
    const std::int32_t window = Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
    PST.nUDIE = 1;
    PST.nLDIE = 1;
    PST_Die_History& load = PST.Load_History;
    load.nRow = 1;
    load.Average = 1;
    Fill(load.X, {0.01});
    Fill(load.V, {12.5, 10.0, 11.25});
    PST.nLoad_Curves = 3;
    PST_Volume_History& volume = PST.Volume_History;
    volume.nRow = 2;
    Fill(volume.X, {0.5, 1.0});
    Fill(volume.V, {-0.25, -0.5});
    PST.nVolume_Curves = 1;
    PST_Node_Element_History& counts = PST.Node_Element_History;
    counts.nRow = 2;
    counts.Versus_Time = 0;
    Fill(counts.X, {3.99999, 4.99999});
    Fill(counts.T, {0.1, 0.2});
    Fill(counts.Nodes, {1203.99999, 1210.99999});
    Fill(counts.Elements, {1099.99999, 1104.99999});
    PST.nNode_Element_Curves = 2;
    PST_Time_Step_History& dt = PST.Time_Step_History;
    dt.nRow = 2;
    Fill(dt.X, {0.5, 1.5});
    Fill(dt.DT, {0.5, 1.0});
    PST.nTime_Step_Curves = 1;

    struct Case {
        std::int32_t History;
        const char* Caption;
        std::string Text;
    };
    const Case cases[] = {
        {115, "Load, Writting...",
         "QUELM2D to EXCEL(LOAD_XX)\r\nStroke(s), UDIE1(ton), LDIE1(ton), Average(ton)\r\n"
         "1.0000000E-02, 1.2500000E+01, 1.0000000E+01, 1.1250000E+01\r\n"},
        {121, "Volume Change, Writting...",
         "QUELM2D to EXCEL(VOLUME_CHANGE)\r\nStroke(s), Volume Change(%)\r\n"
         "5.0000000E-01, -2.5000000E-01\r\n1.0000000E+00, -5.0000000E-01\r\n"},
        {122, "Node / Element, Writting...",
         "QUELM2D to EXCEL(Node / Element)\r\nStep, Node, Element\r\n4, 1204, 1100\r\n5, 1211, 1105\r\n"},
        {123, "Time Step, Writting...",
         "QUELM2D to EXCEL(Time Step)\r\nStroke(s), Time step\r\n"
         "5.0000000E-01, 5.0000000E-01\r\n1.5000000E+00, 1.0000000E+00\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.History);
        PST.Variable = Model_Word(21, static_cast<std::int16_t>(c.History));
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(File_QUELM2D_CSV(Path("curve.csv"), 'W', window));
        const std::string text = Content(Path("curve.csv"));
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(Reference_Parse(text, "history_reference.py").find("status"), std::string::npos);
        std::vector<std::string> captions;
        for (const Recorded_Progress& p : rec.Progress_Calls)
            if (p.Code == 999) captions.push_back(p.Caption);
        EXPECT_EQ(captions, (std::vector<std::string>{"Saving File: CSV...", c.Caption}));
    }
    // A node/element history not read: the curve shown holds no points, and the file written before
    // stays.
    PST.nNode_Element_Curves = 0;
    PST.Variable = Model_Word(21, 122);
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(File_QUELM2D_CSV(Path("curve.csv"), 'W', window));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("the history curve shown holds no points"), std::string::npos)
        << rec.Boxes[0].Text;
    EXPECT_EQ(Content(Path("curve.csv")), cases[3].Text);
}

// A pre-processing stage window with one quadrilateral workpiece: the ".dat" file is its geometry
// under the 2-D TECPLOT headings, the ".csv" file the same zone under the 2-D CSV ones.
TEST_F(Table_2D, StageWindowGivesItsGeometry) {
    PRE_Resize_Model1(PRE.WPCS, 1);
    PRE.WPCS(1) = Table_2D_Quad(0, 0);
    PRE_Resize_PROC(PRE.PROC, 1);
    PRE_Add_Stage_Model(PRE.PROC(1), 30, 1, Model());
    const std::int32_t window = Open_Window(MDI_KIND_PREPROCESSING, 0, 1);
    const std::string zone = Zone_Line("Workpiece_01", 4, 1, "FEQUADRILATERAL") +
                             "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                             "  1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                             "  1.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
                             "  0.0000000E+00     1.0000000E+00     0.0000000E+00\r\n" +
                             TABLE_2D_QUAD_CELL;
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM2D_DAT(Path("stage.dat"), 'W', window));
    const std::string dat = Content(Path("stage.dat"));
    EXPECT_EQ(dat, "TITLE = \"QUELM2D to TECPLOT\"\r\nVARIABLES = \"X\", \"Y\", \"Z\"\r\n" + zone);
    EXPECT_EQ(Reference_Parse(dat), "title QUELM2D to TECPLOT\nvariables X|Y|Z\n"
                                    "zone Workpiece_01 FEQUADRILATERAL 4 1 3\n");
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "Saving File: DAT...");
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);

    ASSERT_TRUE(File_QUELM2D_CSV(Path("stage.csv"), 'W', window));
    EXPECT_EQ(Content(Path("stage.csv")), "QUELM2D to EXCEL\r\nX, Y, Z\r\n" + Csv_Rows(zone));
}

// The ".dat" export writes what the 2-D ".txt" export writes, line for line, for fields and history
// curves alike.
TEST_F(Table_2D, DatFilesHoldTheTextOfTxtFiles) {
    const std::int32_t window = Show_Two_Bodies(12);
    PST.Volume_History.nRow = 2;
    Fill(PST.Volume_History.X, {0.5, 1.0});
    Fill(PST.Volume_History.V, {1.0, 2.0});
    PST.nVolume_Curves = 1;
    for (const std::int32_t variable : {Model_Word(12, 0), Model_Word(21, 121)}) {
        PST.Variable = variable;
        ASSERT_TRUE(File_QUELM2D_TXT(Path("part.txt"), 'W', window));
        ASSERT_TRUE(File_QUELM2D_DAT(Path("part.dat"), 'W', window));
        const std::string txt = Content(Path("part.txt"));
        EXPECT_NE(txt.find("QUELM2D to TECPLOT("), std::string::npos);
        EXPECT_EQ(Content(Path("part.dat")), txt);
    }
}

// Mode "R" logs one line, a blank and the entry's label, and returns; nothing is written.
TEST_F(Table_2D, ModeRLogsTheLabel) {
    const std::int32_t window = Show_Two_Bodies(21);
    using Entry = bool (*)(const std::string&, char, std::int32_t);
    const struct {
        Entry Run;
        const char* Line;
    } cases[] = {
        {File_QUELM2D_CSV, " File_QUELM2D_CSV-R"}, {File_QUELM2D_DAT, " File_QUELM2D_DAT-R"},
        {File_QUELM3D_DXF, " File_QUELM3D_DXF-R"}, {File_QUELM2D_DXF, " File_QUELM2D_DXF-R"},
        {File_QUELM3D_STL, " File_QUELM3D_STL-R"}, {File_QUELM2D_STL, " File_QUELM2D_STL-R"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        Log_Capture(&lines);
        EXPECT_FALSE(c.Run(Path("part.out"), 'R', window));
        Log_Capture(nullptr);
        EXPECT_EQ(lines, std::vector<std::string>{c.Line});
    }
    EXPECT_TRUE(fs::is_empty(dir_));
}

// A real 2-D result of three steps (numbers 10, 20, 30; the effective strain of a node 0.1 times the
// step's number and the node's place): the chosen steps 1 and 3 are read by the 2-D reader, each file
// holds its own step, and the shown step 2 comes back.
TEST_F(Table_2D, RealStepsOfATwoDimensionalResult) {
    Q2D_Test_File file;
    for (int s = 1; s <= 3; ++s) {
        Q2D_Test_Step step;
        step.Number = 10 * s;
        step.XY = {0, 0, 1, 0, 1, 1, 0, 1};
        step.Elements = {1, 2, 3, 4};
        step.Time = {static_cast<double>(s)};
        step.N_Sections[18] = {0.1 * s, 0.2 * s, 0.3 * s, 0.4 * s};
        step.Ranges.assign(60, 0.0);
        step.Ranges[1] = 2.0;
        file.Steps.push_back(step);
    }
    const std::string result = Path("case.q2dsrf");
    ASSERT_TRUE(Q2D_Write_Test_File(result, file));
    PST.File.Set(result);
    ASSERT_TRUE(Q2DSRF_Open_Result(result));
    ASSERT_EQ(PST.Step.nStep, 3);
    PST.Step.Current = 2;
    PST.Variable = Model_Word(-40, 0);
    Read_QUELM2D_Q2DSRF(result, "R");
    ASSERT_EQ(PST.nWPCS, 1);
    Choose_Steps({1, 3});
    const std::int32_t window = Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);

    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM2D_CSV(Path("part.csv"), 'W', window));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(PST.Step.Current, 2);
    EXPECT_FALSE(fs::exists(dir_ / "part_000020.csv"));
    for (const auto& [name, own, other] : {std::tuple{"part_000010.csv", "4.0000000E-01", "1.2000000E+00"},
                                           std::tuple{"part_000030.csv", "1.2000000E+00", "4.0000000E-01"}})
        Expect_Step_File(Path(name),
                         "title QUELM2D to EXCEL(EFFECTIVE STRAIN)\nvariables X|Y|Z|EFFECTIVE STRAIN\n"
                         "zone Workpiece_01 FEQUADRILATERAL 4 1 4\n",
                         own, other);
}
