#include "export/table_writers.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "platform/recorder.h"
#include "tests/export/table_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using namespace table_fixture;

using Table_Geometry = Table_Records;

struct Table_Geometry_Header {
    Table_Form Form;
    const char* Lines;
    const char* Parse;
};

const Table_Geometry_Header TABLE_GEOMETRY_HEADERS[] = {
    {Table_Form::Tecplot_3D, "TITLE = \"QUELM3D to TECPLOT\"\r\nVARIABLES = \"X\", \"Y\", \"Z\"\r\n",
     "title QUELM3D to TECPLOT\nvariables X|Y|Z\n"},
    {Table_Form::Tecplot_2D, "TITLE = \"QUELM2D to TECPLOT\"\r\nVARIABLES = \"X\", \"Y\", \"Z\"\r\n",
     "title QUELM2D to TECPLOT\nvariables X|Y|Z\n"},
    {Table_Form::CSV_3D, "QUELM3D to EXCEL\r\nX, Y, Z\r\n", "title QUELM3D to EXCEL\nvariables X|Y|Z\n"},
    {Table_Form::CSV_2D, "QUELM2D to EXCEL\r\nX, Y, Z\r\n", "title QUELM2D to EXCEL\nvariables X|Y|Z\n"},
};

// A project window shows one model: the workpiece, an upper or a lower die by its tree kind and
// ordinal; a symmetry plane, or an ordinal outside its array (the window shows a body the project no
// longer holds), gives the header lines only. Each form gives the same zones after its
// own header (the CSV forms as comma-separated rows), read back by the reference reader.
TEST_F(Table_Geometry, ProjectWindowWritesItsModel) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Hex_Body();
    PRJ_Resize_UDIE(PRJ.UDIE, 2);
    PRJ.UDIE(2) = Tet_Body();
    PRJ_Resize_LDIE(PRJ.LDIE, 1);
    PRJ.LDIE(1) = Quad_Die();
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    PRJ.SYMM(1) = Quad_Die();
    const struct {
        std::int32_t Sub_Kind, Index;
        std::string Zones, Parse;
    } cases[] = {
        {30, 1, Zone_Line("Workpiece_01", 8, 1, "FEBRICK") + HEX_ROWS + HEX_CELL,
         "zone Workpiece_01 FEBRICK 8 1 3\n"},
        {33, 1, Zone_Line("Workpiece_01", 8, 1, "FEBRICK") + HEX_ROWS + HEX_CELL,
         "zone Workpiece_01 FEBRICK 8 1 3\n"},
        {35, 2, Zone_Line("Upper_Die_02", 4, 1, "FETETRAHEDRON") + TET_ROWS + TET_CELL,
         "zone Upper_Die_02 FETETRAHEDRON 4 1 3\n"},
        {41, 1, Zone_Line("Lower_Die_01", 6, 2, "FEQUADRILATERAL") + QUAD_ROWS + QUAD_CELLS,
         "zone Lower_Die_01 FEQUADRILATERAL 6 2 3\n"},
        {16, 1, "", ""},
        {34, 3, "", ""},
        {38, 0, "", ""},
        {30, 2, "", ""},
        {42, 1, "", ""},
    };
    for (const Table_Geometry_Header& h : TABLE_GEOMETRY_HEADERS) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(h.Form)) + " kind " + std::to_string(c.Sub_Kind));
            const std::int32_t window = Open_Window(MDI_KIND_PROJECT, c.Sub_Kind, c.Index);
            Output direct, through_window;
            Write_PRJ_Geometry(direct.Sink, true, h.Form, window);
            Write_Window_Table(through_window.Sink, true, h.Form, window);
            EXPECT_EQ(direct.Flushed(), h.Lines + (Table_Form_CSV(h.Form) ? Csv_Rows(c.Zones) : c.Zones));
            EXPECT_EQ(through_window.Flushed(), direct.Text);
            EXPECT_EQ(Reference_Parse(direct.Text), h.Parse + c.Parse);
        }
    }
}

// A workspace window's model is named "Model_" with its ordinal; a body of bricks and tetrahedra
// gives a zone of each, sharing its nodes; a window of another sub-kind gives the header only.
TEST_F(Table_Geometry, WorkspaceWindowWritesItsModel) {
    WSP_Resize_Model(WSP.Model, 12);
    WSP.Model(12) = Mixed_Body();
    const std::string rows = std::string(HEX_ROWS) + MIXED_APEX_ROW;
    const std::int32_t model = Open_Window(MDI_KIND_WORKSPACE, 30, 12);
    const std::int32_t die = Open_Window(MDI_KIND_WORKSPACE, 34, 12);
    const std::int32_t beyond = Open_Window(MDI_KIND_WORKSPACE, 30, 13);
    for (const Table_Geometry_Header& h : TABLE_GEOMETRY_HEADERS) {
        Output out;
        Write_Window_Table(out.Sink, false, h.Form, model);
        const std::string zones = Zone_Line("Model_12", 9, 1, "FEBRICK") + rows + HEX_CELL +
                                  Zone_Line("Model_12", 9, 1, "FETETRAHEDRON") + rows +
                                  "       5       6       7       9\r\n";
        EXPECT_EQ(out.Flushed(), h.Lines + (Table_Form_CSV(h.Form) ? Csv_Rows(zones) : zones));
        EXPECT_EQ(Reference_Parse(out.Text),
                  std::string(h.Parse) + "zone Model_12 FEBRICK 9 1 3\nzone Model_12 FETETRAHEDRON 9 1 3\n");
        for (std::int32_t window : {die, beyond}) {
            Output header_only;
            Write_WSP_Geometry(header_only.Sink, false, h.Form, window);
            EXPECT_EQ(header_only.Flushed(), h.Lines);
        }
    }
}

// A stage window writes its models in list order, each named by its ordinal in its array; a
// symmetry plane and an ordinal beyond its array are skipped. The progress dialog is captioned per
// zone and closed after it, only when asked for.
TEST_F(Table_Geometry, StageWindowWritesItsModelsInListOrder) {
    PRE_Resize_Model1(PRE.WPCS, 2);
    PRE.WPCS(1) = Tet_Body();
    PRE.WPCS(2) = Hex_Body();
    PRE_Resize_Model2(PRE.UDIE, 1);
    PRE.UDIE(1) = Quad_Die();
    PRE_Resize_Model3(PRE.LDIE, 1);
    PRE.LDIE(1) = Tet_Body();
    PRE_Resize_PROC(PRE.PROC, 2);
    PROC& stage = PRE.PROC(2);
    for (auto [kind, index] : std::vector<std::pair<int, int>>{{31, 2}, {16, 1}, {30, 1}, {36, 1}, {38, 7}})
        PRE_Add_Stage_Model(stage, kind, index, Model());
    const std::int32_t window = Open_Window(MDI_KIND_PREPROCESSING, 0, 2);
    const std::int32_t empty_stage = Open_Window(MDI_KIND_PREPROCESSING, 0, 1);
    const std::int32_t no_stage = Open_Window(MDI_KIND_PREPROCESSING, 0, 3);

    Scoped_Hook_Recorder hooks;
    Output out;
    Write_Window_Table(out.Sink, true, Table_Form::Tecplot_3D, window);
    EXPECT_EQ(out.Flushed(), std::string(TABLE_GEOMETRY_HEADERS[0].Lines) +
                                 Zone_Line("Workpiece_02", 8, 1, "FEBRICK") + HEX_ROWS + HEX_CELL +
                                 Zone_Line("Workpiece_01", 4, 1, "FETETRAHEDRON") + TET_ROWS + TET_CELL +
                                 Zone_Line("Upper_Die_01", 6, 2, "FEQUADRILATERAL") + QUAD_ROWS + QUAD_CELLS);
    EXPECT_EQ(Reference_Parse(out.Text), std::string(TABLE_GEOMETRY_HEADERS[0].Parse) +
                                             "zone Workpiece_02 FEBRICK 8 1 3\n"
                                             "zone Workpiece_01 FETETRAHEDRON 4 1 3\n"
                                             "zone Upper_Die_01 FEQUADRILATERAL 6 2 3\n");
    std::vector<std::string> captions;
    for (const Recorded_Progress& p : hooks.Progress_Calls)
        if (p.Code == 999 || p.Code == -999) captions.push_back(std::to_string(p.Code) + " " + p.Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"999 Workpiece geometry, Writting...", "-999 ",
                                                  "999 Workpiece geometry, Writting...", "-999 ",
                                                  "999 Upper die geometry, Writting...", "-999 "}));
    EXPECT_EQ(hooks.Progress_Calls.back().Code, -999);

    hooks.Clear();
    for (std::int32_t w : {window, empty_stage, no_stage}) {
        Output quiet;
        Write_PRE_Geometry(quiet.Sink, false, Table_Form::CSV_3D, w);
        if (w == window)
            EXPECT_EQ(quiet.Flushed().substr(0, 27), "QUELM3D to EXCEL\r\nX, Y, Z\r\n");
        else
            EXPECT_EQ(quiet.Flushed(), "QUELM3D to EXCEL\r\nX, Y, Z\r\n");
    }
    EXPECT_TRUE(hooks.Progress_Calls.empty());
}

// Only model windows and the post-processing window have a table: any other kind, and an id outside
// the window table, write nothing.
TEST_F(Table_Geometry, OtherWindowsWriteNothing) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Hex_Body();
    const std::int32_t graph = Open_Window(MDI_KIND_GRAPH_FIRST, 30, 1);
    const std::int32_t plot = Open_Window(MDI_KIND_PLOT, 30, 1);
    const std::int32_t project = Open_Window(MDI_KIND_PROJECT, 30, 1);
    for (std::int32_t id : {0, -1, graph, plot, project + 1}) {
        Output out;
        Write_Window_Table(out.Sink, false, Table_Form::Tecplot_3D, id);
        EXPECT_EQ(out.Flushed(), "") << id;
        EXPECT_EQ(out.Sink.Lines(), 0);
    }
}

// A write that fails stops every table at once: nothing more reaches the file, the zones left do not
// run (no later caption, the percentage stops short), and the failure stays with the sink.
TEST_F(Table_Geometry, FailedWriteStopsTheTable) {
    PRE_Resize_Model1(PRE.WPCS, 2);
    PRE.WPCS(1) = Hex_Body();
    PRE.WPCS(2) = Hex_Body();
    PRE_Resize_PROC(PRE.PROC, 1);
    PRE_Add_Stage_Model(PRE.PROC(1), 30, 1, Model());
    PRE_Add_Stage_Model(PRE.PROC(1), 30, 2, Model());
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Hex_Body();
    WSP_Resize_Model(WSP.Model, 1);
    WSP.Model(1) = Hex_Body();
    const std::int32_t windows[] = {Open_Window(MDI_KIND_PREPROCESSING, 0, 1),
                                    Open_Window(MDI_KIND_PROJECT, 30, 1),
                                    Open_Window(MDI_KIND_WORKSPACE, 30, 1)};
    for (std::int32_t window : windows) {
        SCOPED_TRACE(window);
        Scoped_Hook_Recorder hooks;
        int writes = 0;
        // The first piece (the header lines and the zone line) fails.
        Table_Sink sink(
            [&](std::string_view) {
                ++writes;
                return ENOSPC;
            },
            100);
        Write_Window_Table(sink, true, Table_Form::Tecplot_3D, window);
        EXPECT_EQ(sink.Flush(), ENOSPC);
        EXPECT_EQ(writes, 1);
        int captions = 0, last_percent = 0;
        for (const Recorded_Progress& p : hooks.Progress_Calls) {
            if (p.Code == 999) ++captions;
            if (p.Code >= 0 && p.Code <= 100) last_percent = p.Code;
        }
        EXPECT_EQ(captions, 1);
        EXPECT_LT(last_percent, 100);
    }
}

} // namespace

namespace {

// The reference reader refuses the faults it is there to catch, so that its reports above mean
// something: a header naming more columns than the rows carry, counts that disagree with the rows, a
// corner outside the zone, bare LF line ends, a CSV header in TECPLOT dress.
TEST(Table_Reference, RefusesMalformedTables) {
    const std::string tecplot = "TITLE = \"T\"\r\nVARIABLES = \"X\", \"Y\", \"Z\"\r\n";
    const std::string row = "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n";
    const std::string tri = "ZONE T=A,N=1,E=1,DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK\r\n";
    const struct {
        const char* Fault;
        std::string Text;
    } cases[] = {
        {"more variables than values", "TITLE = \"T\"\r\nVARIABLES = \"X\", \"Y\", \"Z\", \"V\", \"Bx\"\r\n" +
                                           tri + row.substr(0, 51) +
                                           "     1.0000000E+00\r\n       1       1       1\r\n"},
        {"fewer node rows than N",
         tecplot + "ZONE T=A,N=2,E=0,DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK\r\n" + row},
        {"fewer element rows than E", tecplot + tri + row},
        {"corner outside 1..N", tecplot + tri + row + "       1       1       2\r\n"},
        {"a value that is no number", tecplot + tri +
                                          "  0.0000000E+00     0.0000000E+00    1.0000000-100\r\n" +
                                          "       1       1       1\r\n"},
        {"LF line ends", "TITLE = \"T\"\nVARIABLES = \"X\", \"Y\", \"Z\"\n"},
        {"CSV title in quotes", "\"QUELM3D to EXCEL\"\r\nX, Y, Z\r\n"},
        {"CSV names not joined by a comma and a blank", "QUELM3D to EXCEL\r\nX,Y,Z\r\n"},
    };
    for (const auto& c : cases) {
        const std::string report = Reference_Parse(c.Text);
        EXPECT_NE(report.find("status 1"), std::string::npos) << c.Fault << ": " << report;
    }
    EXPECT_EQ(Reference_Parse(tecplot + tri + row + "       1       1       1\r\n"),
              "title T\nvariables X|Y|Z\nzone A FETRIANGLE 1 1 3\n");
}

} // namespace
