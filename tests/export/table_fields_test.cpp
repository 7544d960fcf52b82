#include "export/table_fields.h"
#include "export/table_writers.h"
#include "export/table_zones.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "tests/export/table_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace table_fixture;

using Table_Fields = Table_Records;

// The shown variable: history code in the high half, field code in the low half.
void Table_Fields_Show(int history, int field) {
    PST.Variable = static_cast<std::int32_t>((static_cast<std::uint32_t>(history) << 16) |
                                             (static_cast<std::uint32_t>(field) & 0xFFFFu));
}

// A node row as printf("%15.7E") gives it, values joined by three blanks.
std::string Table_Fields_Row(std::initializer_list<double> values) {
    std::string row;
    for (double v : values) {
        char field[32];
        std::snprintf(field, sizeof field, "%15.7E", v);
        if (!row.empty()) row += "   ";
        row += field;
    }
    return row + "\r\n";
}

// The node rows of `body`, each followed by `extra` (the value columns of a die, say).
std::string Table_Fields_Rows(const Model& body, const std::vector<std::vector<double>>& extra) {
    std::string rows;
    for (int i = 1; i <= body.V3.nXYZ; ++i) {
        std::string row =
            Table_Fields_Row({body.V3.XYZ(3 * i - 2), body.V3.XYZ(3 * i - 1), body.V3.XYZ(3 * i)});
        row.resize(row.size() - 2);
        for (double v : extra[static_cast<std::size_t>(i - 1)]) {
            char field[32];
            std::snprintf(field, sizeof field, "   %15.7E", v);
            row += field;
        }
        rows += row + "\r\n";
    }
    return rows;
}

// The two header lines of each form for a table of codes: the title name, the value column and the
// vector's components; the sign of the code is not read, and codes of no name of their own are named
// by number, never by the table written before.
TEST_F(Table_Fields, TitleAndVariablesPerForm) {
    const struct {
        int Code;
        Table_Form Form;
        const char* Lines;
    } cases[] = {
        {12, Table_Form::CSV_3D,
         "QUELM3D to EXCEL(NODAL VELOCITY)\r\nX, Y, Z, NODAL VELOCITY, Vx, Vy, Vz\r\n"},
        {12, Table_Form::Tecplot_3D,
         "TITLE = \"QUELM3D to TECPLOT(NODAL VELOCITY)\"\r\n"
         "VARIABLES = \"X\", \"Y\", \"Z\", \"NODAL VELOCITY\", \"Vx\", \"Vy\", \"Vz\"\r\n"},
        {93, Table_Form::CSV_3D, "QUELM3D to EXCEL(DIE WEAR)\r\nX, Y, Z, DIE WEAR\r\n"},
        {93, Table_Form::Tecplot_2D,
         "TITLE = \"QUELM2D to TECPLOT(DIE WEAR)\"\r\nVARIABLES = \"X\", \"Y\", \"Z\", \"DIE WEAR\"\r\n"},
        {-61, Table_Form::Tecplot_3D,
         "TITLE = \"QUELM3D to TECPLOT(EFFECTIVE STRESS)\"\r\n"
         "VARIABLES = \"X\", \"Y\", \"Z\", \"EFFECTIVE STRESS\"\r\n"},
        {40, Table_Form::CSV_3D, "QUELM3D to EXCEL(EFFECTIVE STRAIN)\r\nX, Y, Z, EFFECTIVE STRAIN\r\n"},
        {94, Table_Form::CSV_3D, "QUELM3D to EXCEL(NODAL FORCE)\r\nX, Y, Z, NODAL FORCE, Fx, Fy, Fz\r\n"},
        {95, Table_Form::CSV_3D,
         "QUELM3D to EXCEL(INTERFACIAL STRESS)\r\nX, Y, Z, INTERFACIAL STRESS, Sx, Sy, Sz\r\n"},
        {103, Table_Form::CSV_3D, "QUELM3D to EXCEL(HARDNESS)\r\nX, Y, Z, HARDNESS: VICKERS\r\n"},
        {106, Table_Form::CSV_3D,
         "QUELM3D to EXCEL(BOUNDARY CONDITION NDIE1)\r\nX, Y, Z, BOUNDARY CONDITION, Bx, By, Bz\r\n"},
        {111, Table_Form::CSV_3D,
         "QUELM3D to EXCEL(BOUNDARY CONDITION NBCD3)\r\nX, Y, Z, BOUNDARY CONDITION, Bx, By, Bz\r\n"},
        // One flag per node: no direction columns over rows of four values.
        {108, Table_Form::CSV_3D, "QUELM3D to EXCEL(SYMMETRY PLANE)\r\nX, Y, Z, SYMMETRY PLANE\r\n"},
        {10, Table_Form::CSV_3D, "QUELM3D to EXCEL(FLOW LINE)\r\nX, Y, Z, FLOW LINE\r\n"},
        {75, Table_Form::CSV_3D,
         "QUELM3D to EXCEL(POROUS: RELATIVE DENSITY)\r\nX, Y, Z, POROUS: RELATIVE DENSITY\r\n"},
        {130, Table_Form::CSV_3D, "QUELM3D to EXCEL(VARIABLE 130)\r\nX, Y, Z, VARIABLE 130\r\n"},
        {130, Table_Form::Tecplot_3D,
         "TITLE = \"QUELM3D to TECPLOT(VARIABLE 130)\"\r\nVARIABLES = \"X\", \"Y\", \"Z\", \"VARIABLE "
         "130\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        Table_Fields_Show(0, c.Code);
        Output out;
        Write_PST_Variable(out.Sink, false, c.Form);
        EXPECT_EQ(out.Flushed(), c.Lines);
        EXPECT_EQ(out.Sink.Lines(), 2);
    }
    PST.Variable = 0;
}

// Every field code's header names as many columns as the zone writers write on a node row.
TEST(Table_Fields_Header, ColumnsMatchTheNodeRowsOfEveryCode) {
    for (int code = 0; code <= 200; ++code) {
        const Result_Header header = Result_Header_Table(code);
        EXPECT_EQ(header.Columns.size(), Zone_Vector_Field(code) ? 4u : 1u) << code;
        EXPECT_FALSE(header.Title.empty()) << code;
    }
}

// Vector code 12: workpiece rows carry the value and the value times the vector; die zones as many
// columns of zeros. Bodies come workpieces, upper dies, lower dies, each numbered in its kind.
TEST_F(Table_Fields, VectorFieldOfEveryBody) {
    PST_Resize_WPCS(PST.WPCS, 1);
    Model& hex = PST.WPCS(1) = Hex_Body();
    hex.R1.Val1.Resize(8);
    hex.R1.Val2.Resize(24);
    std::vector<std::vector<double>> hex_values;
    for (int i = 1; i <= 8; ++i) {
        const double v = -1.25 + 0.5 * i, w[3] = {1.0, -2.0, 1e-101 * i};
        hex.R1.Val1(i) = v;
        for (int c = 0; c < 3; ++c) hex.R1.Val2(3 * i - 2 + c) = w[c];
        hex_values.push_back({v, v * w[0], v * w[1], v * w[2]});
    }
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST.UDIE(1) = Quad_Die();
    PST_Resize_Lower_Die(PST.LDIE, 2);
    PST.LDIE(2) = Tet_Body();
    PST.LDIE(1) = Tet_Body();
    PST.LDIE(1).R1.Val1.Resize(4);
    PST.LDIE(1).R1.Val1(1) = 7.0; // a die's own values are not written for a vector field
    Table_Fields_Show(0, -12);

    const std::vector<std::vector<double>> zeros(8, std::vector<double>(4, 0.0));
    Output out;
    Write_PST_Variable(out.Sink, false, Table_Form::Tecplot_3D);
    const std::string expected =
        "TITLE = \"QUELM3D to TECPLOT(NODAL VELOCITY)\"\r\n"
        "VARIABLES = \"X\", \"Y\", \"Z\", \"NODAL VELOCITY\", \"Vx\", \"Vy\", \"Vz\"\r\n" +
        Zone_Line("Workpiece_01", 8, 1, "FEBRICK") + Table_Fields_Rows(hex, hex_values) + HEX_CELL +
        Zone_Line("Upper_Die_01", 6, 2, "FEQUADRILATERAL") + Table_Fields_Rows(PST.UDIE(1), zeros) +
        QUAD_CELLS + Zone_Line("Lower_Die_01", 4, 1, "FETETRAHEDRON") +
        Table_Fields_Rows(PST.LDIE(1), zeros) + TET_CELL + Zone_Line("Lower_Die_02", 4, 1, "FETETRAHEDRON") +
        Table_Fields_Rows(PST.LDIE(2), zeros) + TET_CELL;
    EXPECT_EQ(out.Flushed(), expected);
    EXPECT_NE(out.Text.find(
                  "  2.0000000E+00     1.0000000E+00     0.0000000E+00     7.5000000E-01     7.5000000E-01"
                  "    -1.5000000E+00    3.0000000E-101\r\n"),
              std::string::npos);
    EXPECT_EQ(out.Sink.Lines(), 2 + 10 + 9 + 6 + 6);
    EXPECT_EQ(Reference_Parse(out.Text), "title QUELM3D to TECPLOT(NODAL VELOCITY)\n"
                                         "variables X|Y|Z|NODAL VELOCITY|Vx|Vy|Vz\n"
                                         "zone Workpiece_01 FEBRICK 8 1 7\n"
                                         "zone Upper_Die_01 FEQUADRILATERAL 6 2 7\n"
                                         "zone Lower_Die_01 FETETRAHEDRON 4 1 7\n"
                                         "zone Lower_Die_02 FETETRAHEDRON 4 1 7\n");
}

// Die temperature 81 in CSV: the dies carry their own node values, except in a triangulated die;
// the workpiece its value; code 80 leaves the dies at zero.
TEST_F(Table_Fields, DieTemperatureInTheDies) {
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.WPCS(1) = Tet_Body();
    Fill(PST.WPCS(1).R1.Val1, {20, 21, 22, 23});
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST.UDIE(1) = Quad_Die();
    Fill(PST.UDIE(1).R1.Val1, {300, 301.5, 302, 303, 304, -1e-5});
    PST_Resize_Lower_Die(PST.LDIE, 1);
    Model& tri = PST.LDIE(1);
    Fill(tri.V3.XYZ, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    tri.V3.nXYZ = 3;
    Fill(tri.T3.Face, {1, 2, 3});
    Fill(tri.T3.Type, {0});
    tri.T3.nFace = 1;
    Fill(tri.R1.Val1, {400, 401, 402});
    const auto one = [](std::initializer_list<double> v) {
        std::vector<std::vector<double>> rows;
        for (double x : v) rows.push_back({x});
        return rows;
    };
    const std::string workpiece = Zone_Line("Workpiece_01", 4, 1, "FETETRAHEDRON") +
                                  Table_Fields_Rows(PST.WPCS(1), one({20, 21, 22, 23})) + TET_CELL;
    for (int code : {81, 80}) {
        SCOPED_TRACE(code);
        Table_Fields_Show(0, code);
        Output out;
        Write_PST_Variable(out.Sink, false, Table_Form::CSV_3D);
        const std::string die_values = Table_Fields_Rows(
            PST.UDIE(1), code == 81 ? one({300, 301.5, 302, 303, 304, -1e-5}) : one({0, 0, 0, 0, 0, 0}));
        const char* name = code == 81 ? "DIE TEMPERATURE" : "WORKPIECE TEMPERATURE";
        EXPECT_EQ(out.Flushed(),
                  "QUELM3D to EXCEL(" + std::string(name) + ")\r\nX, Y, Z, " + name + "\r\n" +
                      Csv_Rows(workpiece + Zone_Line("Upper_Die_01", 6, 2, "FEQUADRILATERAL") + die_values +
                               QUAD_CELLS + Zone_Line("Lower_Die_01", 3, 1, "FETRIANGLE") +
                               Table_Fields_Rows(tri, one({0, 0, 0})) + "       1       2       3\r\n"));
        EXPECT_EQ(Reference_Parse(out.Text), "title QUELM3D to EXCEL(" + std::string(name) +
                                                 ")\nvariables X|Y|Z|" + name +
                                                 "\nzone Workpiece_01 FETETRAHEDRON 4 1 4\n"
                                                 "zone Upper_Die_01 FEQUADRILATERAL 6 2 4\n"
                                                 "zone Lower_Die_01 FETRIANGLE 3 1 4\n");
    }
}

// What the shown variable selects: a history code hands over to the history table whatever the low
// half holds, code 5 writes nothing, a step without bodies gives the header lines, and the 100th
// body of a kind keeps its three digits.
TEST_F(Table_Fields, WhatTheShownVariableWrites) {
    {
        Scoped_Hook_Recorder hooks;
        Table_Fields_Show(116, 61);
        Output out;
        Write_PST_Variable(out.Sink, true, Table_Form::Tecplot_3D);
        EXPECT_EQ(out.Flushed().find("EFFECTIVE STRESS"), std::string::npos);
        EXPECT_EQ(out.Text.find("ZONE"), std::string::npos);
        ASSERT_GE(hooks.Progress_Calls.size(), 2u);
        EXPECT_EQ(hooks.Progress_Calls.front().Code, 999);
        EXPECT_EQ(hooks.Progress_Calls.front().Caption, "Load, Writting...");
        EXPECT_EQ(hooks.Progress_Calls.back().Code, -999);
    }
    for (int field : {5, -5}) {
        Table_Fields_Show(0, field);
        Output out;
        Write_PST_Variable(out.Sink, true, Table_Form::Tecplot_3D);
        EXPECT_EQ(out.Flushed(), "");
        EXPECT_EQ(out.Sink.Lines(), 0);
    }
    Table_Fields_Show(0, 61);
    {
        Output out;
        Write_PST_Variable(out.Sink, false, Table_Form::Tecplot_2D);
        EXPECT_EQ(out.Sink.Lines(), 2);
    }
    PST_Resize_WPCS(PST.WPCS, 100);
    for (int i = 1; i <= 100; ++i) PST.WPCS(i) = Tet_Body();
    PST_Resize_Lower_Die(PST.LDIE, 1);
    PST.LDIE(1) = Tet_Body();
    Scoped_Hook_Recorder hooks;
    Output out;
    Write_PST_Variable(out.Sink, true, Table_Form::Tecplot_3D);
    const std::string report = Reference_Parse(out.Flushed());
    EXPECT_NE(report.find("zone Workpiece_99 FETETRAHEDRON 4 1 4\n"), std::string::npos) << report;
    EXPECT_NE(report.find("zone Workpiece_100 FETETRAHEDRON 4 1 4\nzone Lower_Die_01 FETETRAHEDRON 4 1 4\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(out.Sink.Lines(), 2 + 101 * 6);
    int captions = 0;
    for (const Recorded_Progress& p : hooks.Progress_Calls) captions += p.Code == 999;
    EXPECT_EQ(captions, 101);
    EXPECT_EQ(hooks.Progress_Calls[0].Caption, "Workpiece geometry, Writting...");
    EXPECT_EQ(hooks.Progress_Calls.back().Code, -999);
}

// A failed write ends the field table: the writer is not called again and no later body is started.
TEST_F(Table_Fields, FailedWriteStopsTheTable) {
    PST_Resize_WPCS(PST.WPCS, 3);
    for (int i = 1; i <= 3; ++i) PST.WPCS(i) = Hex_Body();
    Table_Fields_Show(0, 21);
    Scoped_Hook_Recorder hooks;
    int writes = 0;
    Table_Sink sink(
        [&](std::string_view) {
            ++writes;
            return writes == 2 ? EIO : 0;
        },
        200);
    Write_PST_Variable(sink, true, Table_Form::CSV_3D);
    EXPECT_EQ(sink.Flush(), EIO);
    EXPECT_EQ(writes, 2);
    int captions = 0;
    for (const Recorded_Progress& p : hooks.Progress_Calls) captions += p.Code == 999;
    EXPECT_EQ(captions, 1);
}

} // namespace
