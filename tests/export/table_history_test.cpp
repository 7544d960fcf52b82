/*
 * Checks Write_History_Table by filling the global PST records, collecting the text a Table_Sink
 * hands on and comparing it with the exact lines expected. Much of that text is also read back by
 * a separate reference reader, so layout and values are judged apart. The code picks the record:
 * 115 to 117 the load, 118 to 120 the torque, 121 the volume, 122 the node and element counts, 123
 * the time step. A test must store both the record and its curve count in PST before it writes.
 * Later tests cover empty records, overstated counts, failing writes, progress and non-finite
 * values.
 */
#include "export/table_history.h"
#include "export/table_writers.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "tests/export/table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ends every line with CR LF, the last one too, so the result can be compared with a whole table
// byte for byte. An empty list gives an empty text.
std::string Table_History_Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Collects the table of one code from a sink that accepts every piece. The text is declared before
// the sink because the sink's callback appends to it by reference.
std::string Table_History_Text(Table_Form form, int code) {
    std::string text;
    Table_Sink sink([&](std::string_view piece) {
        text.append(piece);
        return 0;
    });
    Write_History_Table(sink, form, code);
    // The sink may still hold the tail of the table, so it has to be flushed before the text is
    // returned. A failure here is recorded but does not stop the test.
    EXPECT_EQ(sink.Flush(), 0);
    return text;
}

// The history tables read back by tests/export/history_reference.py.
std::string Table_History_Reference(const std::string& text) {
    // When the reader exits with a nonzero code the report ends in "status <n>", which is why
    // callers search it for "status" before they rely on its rows.
    return table_fixture::Reference_Parse(text, "history_reference.py");
}

// The "row" lines of the reference reader's report, as numbers.
std::vector<std::vector<double>> Table_History_Reference_Rows(const std::string& report) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        // The trailing blank in "row " belongs to the match, and the same four characters are cut
        // off before the values are split.
        if (line.rfind("row ", 0) != 0) continue;
        std::istringstream values(line.substr(4));
        std::vector<double> row;
        // strtod gives 0 for a token that is no number, so this helper does not detect bad text
        // itself; that is left to the reader's status.
        for (std::string v; values >> v;) row.push_back(std::strtod(v.c_str(), nullptr));
        rows.push_back(row);
    }
    return rows;
}

// The report's lines that are not rows (title, variables or header, zones).
std::vector<std::string> Table_History_Reference_Heads(const std::string& report) {
    // Whatever does not start with "row " is kept in report order, a final "status <n>" line
    // included, so comparing the heads also shows up a refused table.
    std::vector<std::string> heads;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("row ", 0) != 0) heads.push_back(line);
    return heads;
}

// Copies a zero-based vector into a one-based Array_R8, so values[0] lands in list(1). The array
// takes the vector's size, and an empty vector leaves it with no elements.
void Table_History_Fill(Array_R8& list, const std::vector<double>& values) {
    list.Resize(static_cast<int>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k) list(static_cast<int>(k) + 1) = values[k];
}

// A load or torque record of `upper` and `lower` dies (and the average curve) at the strokes `x`;
// value(c, i) is curve c at point i. Returns the curve count for PST.nLoad_Curves / nTorque_Curves.
int Table_History_Dies(PST_Die_History& record, int upper, int lower, bool average,
                       const std::vector<double>& x, const std::function<double(int, int)>& value) {
    // The die counts are shared by the load and the torque record. Filling one record after the
    // other with different dies leaves the counts of the last call, and a test below makes use of
    // that.
    PST.nUDIE = upper;
    PST.nLDIE = lower;
    // Curves are numbered upper dies first, then lower dies, then the average. Two upper dies, one
    // lower die and the average make 4 curves, with the average as curve 4. The caller has to
    // store this count, since only the caller knows whether the record is load or torque.
    const int curves = upper + lower + (average ? 1 : 0);
    record.Average = average ? 1 : 0;
    record.nRow = static_cast<int>(x.size());
    Table_History_Fill(record.X, x);
    // V holds one whole curve after another, so curve c at point i sits at (c - 1) * nRow + i.
    // With 2 points, curve 3 at point 2 is element 6.
    std::vector<double> v;
    for (int c = 1; c <= curves; ++c)
        for (int i = 1; i <= record.nRow; ++i) v.push_back(value(c, i));
    Table_History_Fill(record.V, v);
    return curves;
}

// PST is global and outlives a test, so the fixture clears the history records both before and
// after each one. A test then starts without the curves of its predecessor and leaves none to
// other suites.
class Table_History_Test : public ::testing::Test {
protected:
    void SetUp() override { Table_History_Clear(); }
    void TearDown() override { Table_History_Clear(); }

    // Brings the five history records and the die counts back to an empty start. Versus_Time is
    // set after the record's own reset, so node and element tables run against the time unless a
    // test asks for the step.
    static void Table_History_Clear() {
        PST_Reset_Load_History(PST.Load_History);
        PST_Reset_Torque_History(PST.Torque_History);
        PST_Reset_Volume_History(PST.Volume_History);
        PST_Reset_Node_Element_History(PST.Node_Element_History);
        PST_Reset_Time_Step_History(PST.Time_Step_History);
        PST.nUDIE = 0;
        PST.nLDIE = 0;
        PST.Node_Element_History.Versus_Time = 1;
    }

    // Two upper dies, one lower die and the average, two points, one value negative.
    static void Table_History_Small_Load() {
        // One line per curve: upper die 1, upper die 2, lower die 1, average. The average is plain
        // data and not the mean of the dies (1.5 against 1 for the first point), so a writer that
        // computed its own average would fail the comparison.
        const double values[4][2] = {{1, 2}, {-1, 0.25}, {3, 4}, {1.5, 2.5}};
        PST.nLoad_Curves = Table_History_Dies(PST.Load_History, 2, 1, true, {0.5, 1.0},
                                              [&](int c, int i) { return values[c - 1][i - 1]; });
    }

    // X and T receive the same abscissas, so the expected numbers do not depend on which list is
    // read for the chosen mode. The row count is fixed at 2, so `x` must hold two values.
    static void Table_History_Node_Element(int versus_time, std::vector<double> x) {
        PST_Node_Element_History& record = PST.Node_Element_History;
        record.Versus_Time = versus_time;
        record.nRow = 2;
        Table_History_Fill(record.X, x);
        Table_History_Fill(record.T, x);
        // The fractions lie on both sides of a half: 1600.49999 must come out as 1600, while
        // 1000.5 must go up to 1001.
        Table_History_Fill(record.Nodes, {1523.99999, 1600.49999});
        Table_History_Fill(record.Elements, {999.99999, 1000.5});
        // Both curves, nodes and elements, count as read. With a count of 1 the writer gives no
        // table at all, as the empty-curve cases show.
        PST.nNode_Element_Curves = 2;
    }
};

// The same record in both shapes: TECPLOT gives each curve a zone of its own and repeats the
// strokes in it, while CSV sets the curves side by side with one row per point.
TEST_F(Table_History_Test, LoadTablesOfTwoUpperDiesOneLowerDieAndTheAverage) {
    Table_History_Small_Load();
    const std::string tecplot = Table_History_Text(Table_Form::Tecplot_3D, 115);
    // A real fills 15 characters and three blanks separate two of them. A minus sign takes one of
    // the leading blanks, so -1.0 follows four blanks where 1.0 follows five.
    EXPECT_EQ(tecplot, Table_History_Lines({
                           R"q(TITLE = "QUELM3D to TECPLOT(LOAD_XX)")q",
                           R"q(VARIABLES = "Stroke(s)", "Load(ton)")q",
                           "ZONE T=Upper_Die_01",
                           "  5.0000000E-01     1.0000000E+00",
                           "  1.0000000E+00     2.0000000E+00",
                           "ZONE T=Upper_Die_02",
                           "  5.0000000E-01    -1.0000000E+00",
                           "  1.0000000E+00     2.5000000E-01",
                           "ZONE T=Lower_Die_01",
                           "  5.0000000E-01     3.0000000E+00",
                           "  1.0000000E+00     4.0000000E+00",
                           "ZONE T=Average",
                           "  5.0000000E-01     1.5000000E+00",
                           "  1.0000000E+00     2.5000000E+00",
                       }));
    EXPECT_EQ(Table_History_Reference(tecplot), "title QUELM3D to TECPLOT(LOAD_XX)\n"
                                                "variables Stroke(s)|Load(ton)\n"
                                                "zone Upper_Die_01\nrow 0.5 1.0\nrow 1.0 2.0\n"
                                                "zone Upper_Die_02\nrow 0.5 -1.0\nrow 1.0 0.25\n"
                                                "zone Lower_Die_01\nrow 0.5 3.0\nrow 1.0 4.0\n"
                                                "zone Average\nrow 0.5 1.5\nrow 1.0 2.5\n");

    const std::string csv = Table_History_Text(Table_Form::CSV_3D, 115);
    // The second row gathers the second value of every curve, elements 2, 4, 6 and 8 of V: 2.0,
    // 0.25, 4.0 and 2.5.
    EXPECT_EQ(csv, Table_History_Lines({
                       "QUELM3D to EXCEL(LOAD_XX)",
                       "Stroke(s), UDIE1(ton), UDIE2(ton), LDIE1(ton), Average(ton)",
                       "5.0000000E-01, 1.0000000E+00, -1.0000000E+00, 3.0000000E+00, 1.5000000E+00",
                       "1.0000000E+00, 2.0000000E+00, 2.5000000E-01, 4.0000000E+00, 2.5000000E+00",
                   }));
    EXPECT_EQ(Table_History_Reference(csv), "title QUELM3D to EXCEL(LOAD_XX)\n"
                                            "header Stroke(s)|UDIE1(ton)|UDIE2(ton)|LDIE1(ton)|Average(ton)\n"
                                            "row 0.5 1.0 -1.0 3.0 1.5\n"
                                            "row 1.0 2.0 0.25 4.0 2.5\n");
}

// Sixteen dies and the average: a CSV row of 18 values runs far past 260 characters and must come
// out whole; both flavours read back to the record's values.
TEST_F(Table_History_Test, SixteenDiesAndTheAverageReadBackWhole) {
    // Gives every curve and point a value of its own, with odd curves negative, so that a swapped
    // curve or point shows. Curve 1 at point 1 is -(12345.678 + 0.125) = -12345.803, written as
    // -1.2345803E+04.
    const auto value = [](int c, int i) { return (c % 2 ? -1.0 : 1.0) * (12345.678 * c + 0.125 * i); };
    const std::vector<double> x = {0.0, 2.5, 5.0};
    PST.nLoad_Curves = Table_History_Dies(PST.Load_History, 10, 6, true, x, value);
    // 10 upper dies, 6 lower dies and the average. The indexing below is built on 17 curves, so
    // the test stops here if the count differs.
    ASSERT_EQ(PST.nLoad_Curves, 17);

    const std::string csv = Table_History_Text(Table_Form::CSV_3D, 117);
    // The CSV column names carry the die number without a leading zero, UDIE1 to UDIE10, unlike
    // the two-digit zone names of the TECPLOT form.
    std::string header = "Stroke(s)";
    for (int k = 1; k <= 10; ++k) header += ", UDIE" + std::to_string(k) + "(ton)";
    for (int k = 1; k <= 6; ++k) header += ", LDIE" + std::to_string(k) + "(ton)";
    header += ", Average(ton)";
    // getline splits at the LF and leaves the CR on the line, so the expected lines below end in
    // "\r".
    std::istringstream lines(csv);
    std::string line1, line2, line3;
    std::getline(lines, line1);
    std::getline(lines, line2);
    std::getline(lines, line3);
    EXPECT_EQ(line1, "QUELM3D to EXCEL(LOAD_ZZ)\r");
    EXPECT_EQ(line2, header + "\r");
    // 18 values of 13 characters, 17 separators of two, 9 minus signs and the CR make 278
    // characters, so a row cut near 260 fails here.
    EXPECT_GT(line3.size(), 270u);
    EXPECT_EQ(line3.substr(0, 46), "0.0000000E+00, -1.2345803E+04, 2.4691481E+04, ");
    // The last 17 characters are the separator, the average curve and the CR. Curve 17 at point 1
    // is -(209876.526 + 0.125) = -209876.651, which seven decimals turn into -2.0987665E+05.
    EXPECT_EQ(line3.substr(line3.size() - 17), ", -2.0987665E+05\r");

    const std::string report = Table_History_Reference(csv);
    ASSERT_EQ(report.find("status"), std::string::npos) << report;
    auto rows = Table_History_Reference_Rows(report);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(rows[i - 1].size(), 18u);
        EXPECT_EQ(rows[i - 1][0], x[i - 1]);
        // Seven decimals after the leading digit keep the rounding error within half of 1e-7 of
        // the value, so this tolerance accepts the rounding but not a wrong digit further up. The
        // strokes 0, 2.5 and 5 lose nothing in the text and are compared exactly.
        for (int c = 1; c <= 17; ++c) EXPECT_NEAR(rows[i - 1][c], value(c, i), 1e-7 * std::fabs(value(c, i)));
    }

    const std::string tecplot = Table_History_Text(Table_Form::Tecplot_3D, 117);
    const std::string tecplot_report = Table_History_Reference(tecplot);
    ASSERT_EQ(tecplot_report.find("status"), std::string::npos) << tecplot_report;
    std::vector<std::string> heads = {"title QUELM3D to TECPLOT(LOAD_ZZ)",
                                      "variables Stroke(s)|Load(ton)",
                                      "zone Upper_Die_01",
                                      "zone Upper_Die_02",
                                      "zone Upper_Die_03",
                                      "zone Upper_Die_04",
                                      "zone Upper_Die_05",
                                      "zone Upper_Die_06",
                                      "zone Upper_Die_07",
                                      "zone Upper_Die_08",
                                      "zone Upper_Die_09",
                                      "zone Upper_Die_10",
                                      "zone Lower_Die_01",
                                      "zone Lower_Die_02",
                                      "zone Lower_Die_03",
                                      "zone Lower_Die_04",
                                      "zone Lower_Die_05",
                                      "zone Lower_Die_06",
                                      "zone Average"};
    EXPECT_EQ(Table_History_Reference_Heads(tecplot_report), heads);
    rows = Table_History_Reference_Rows(tecplot_report);
    ASSERT_EQ(rows.size(), 17u * 3u);
    for (int c = 1; c <= 17; ++c)
        for (int i = 1; i <= 3; ++i) {
            // The rows of all zones come in one list, three per curve. Curve 2 at point 1 is
            // therefore rows[3].
            const std::vector<double>& row = rows[(c - 1) * 3 + (i - 1)];
            ASSERT_EQ(row.size(), 2u);
            EXPECT_EQ(row[0], x[i - 1]);
            EXPECT_NEAR(row[1], value(c, i), 1e-7 * std::fabs(value(c, i)));
        }
}

// Every code's title and its variables or header line, which names exactly the columns of its rows
// (the reference reader checks the rows against it).
TEST_F(Table_History_Test, TitlesAndColumnNamesOfEveryCode) {
    // One point per record is enough for a header and a row to check it against. Both calls use
    // the same dies, so the die counts left in PST fit the load and the torque record alike.
    PST.nLoad_Curves = Table_History_Dies(PST.Load_History, 1, 0, false, {1.0}, [](int, int) { return 2.0; });
    PST.nTorque_Curves =
        Table_History_Dies(PST.Torque_History, 1, 0, false, {1.0}, [](int, int) { return 3.0; });
    PST.Volume_History.nRow = 1;
    Table_History_Fill(PST.Volume_History.X, {1.0});
    Table_History_Fill(PST.Volume_History.V, {-0.5});
    PST.nVolume_Curves = 1;
    PST.Time_Step_History.nRow = 1;
    Table_History_Fill(PST.Time_Step_History.X, {1.0});
    Table_History_Fill(PST.Time_Step_History.DT, {1.0});
    PST.nTime_Step_Curves = 1;

    // Versus_Time matters to code 122 alone; it changes the name of the first column, and TECPLOT
    // and CSV use different names for it.
    struct Case {
        Table_Form Form;
        int Code;
        int Versus_Time;
        const char* Title;
        const char* Columns;
    };
    // Codes that share a record differ in their title but not in their columns: 115 and 116 both
    // show the load in tons, while 118, 119 and 120 show the torque record without a unit.
    const Case cases[] = {
        {Table_Form::Tecplot_3D, 115, 1, R"q(TITLE = "QUELM3D to TECPLOT(LOAD_XX)")q",
         R"q(VARIABLES = "Stroke(s)", "Load(ton)")q"},
        {Table_Form::Tecplot_2D, 116, 1, R"q(TITLE = "QUELM2D to TECPLOT(LOAD_YY)")q",
         R"q(VARIABLES = "Stroke(s)", "Load(ton)")q"},
        {Table_Form::Tecplot_3D, 117, 1, R"q(TITLE = "QUELM3D to TECPLOT(LOAD_ZZ)")q",
         R"q(VARIABLES = "Stroke(s)", "Load(ton)")q"},
        {Table_Form::Tecplot_3D, 118, 1, R"q(TITLE = "QUELM3D to TECPLOT(TORQUE)")q",
         R"q(VARIABLES = "Stroke(s)", "Torque")q"},
        {Table_Form::Tecplot_2D, 119, 1, R"q(TITLE = "QUELM2D to TECPLOT(POWER)")q",
         R"q(VARIABLES = "Stroke(s)", "Power")q"},
        {Table_Form::Tecplot_3D, 120, 1, R"q(TITLE = "QUELM3D to TECPLOT(ENERGY)")q",
         R"q(VARIABLES = "Stroke(s)", "Energy")q"},
        {Table_Form::Tecplot_3D, 121, 1, R"q(TITLE = "QUELM3D to TECPLOT(VOLUME_CHANGE)")q",
         R"q(VARIABLES = "Stroke(s)", "Volume Change(%)")q"},
        {Table_Form::Tecplot_3D, 122, 0, R"q(TITLE = "QUELM3D to TECPLOT(Node / Element)")q",
         R"q(VARIABLES = "vsStep", "Node", "Element")q"},
        {Table_Form::Tecplot_2D, 122, 1, R"q(TITLE = "QUELM2D to TECPLOT(Node / Element)")q",
         R"q(VARIABLES = "vsTime", "Node", "Element")q"},
        {Table_Form::Tecplot_3D, 123, 1, R"q(TITLE = "QUELM3D to TECPLOT(Time Step)")q",
         R"q(VARIABLES = "vsTime", "Time step")q"},
        {Table_Form::CSV_3D, 115, 1, "QUELM3D to EXCEL(LOAD_XX)", "Stroke(s), UDIE1(ton)"},
        {Table_Form::CSV_3D, 116, 1, "QUELM3D to EXCEL(LOAD_YY)", "Stroke(s), UDIE1(ton)"},
        {Table_Form::CSV_3D, 118, 1, "QUELM3D to EXCEL(TORQUE)", "Stroke(s), UDIE1"},
        {Table_Form::CSV_3D, 119, 1, "QUELM3D to EXCEL(POWER)", "Stroke(s), UDIE1"},
        {Table_Form::CSV_3D, 120, 1, "QUELM3D to EXCEL(ENERGY)", "Stroke(s), UDIE1"},
        {Table_Form::CSV_3D, 121, 1, "QUELM3D to EXCEL(VOLUME_CHANGE)", "Stroke(s), Volume Change(%)"},
        {Table_Form::CSV_3D, 122, 0, "QUELM3D to EXCEL(Node / Element)", "Step, Node, Element"},
        {Table_Form::CSV_3D, 122, 1, "QUELM3D to EXCEL(Node / Element)", "Stroke(s), Node, Element"},
        {Table_Form::CSV_3D, 123, 1, "QUELM3D to EXCEL(Time Step)", "Stroke(s), Time step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + " " + c.Title);
        // Refilled for every case because the cases switch between step and time.
        Table_History_Node_Element(c.Versus_Time, {1.0, 2.0});
        const std::string text = Table_History_Text(c.Form, c.Code);
        EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
                  Table_History_Lines({c.Title, c.Columns}));
        const std::string report = Table_History_Reference(text);
        EXPECT_EQ(report.find("status"), std::string::npos) << report;
        // A table without rows would pass the reader with any header, so at least one row must
        // have been read.
        EXPECT_FALSE(Table_History_Reference_Rows(report).empty());
    }
    // The neighbours of the range 115 to 123, zero and a negative code. The records are still
    // filled at this point, so the empty text comes from the code and not from missing data.
    for (int code : {0, 114, 124, -115})
        for (Table_Form form : {Table_Form::Tecplot_3D, Table_Form::CSV_3D})
            EXPECT_EQ(Table_History_Text(form, code), "") << code;
}

// The volume change: plain rows in TECPLOT, a step function in CSV.
TEST_F(Table_History_Test, VolumeTables) {
    PST_Volume_History& record = PST.Volume_History;
    record.nRow = 3;
    Table_History_Fill(record.X, {0.0, 1.0, 2.0});
    Table_History_Fill(record.V, {0.0, -0.5, -1.25});
    PST.nVolume_Curves = 1;
    EXPECT_EQ(Table_History_Text(Table_Form::Tecplot_2D, 121),
              Table_History_Lines({
                  R"q(TITLE = "QUELM2D to TECPLOT(VOLUME_CHANGE)")q",
                  R"q(VARIABLES = "Stroke(s)", "Volume Change(%)")q",
                  "ZONE T=Volume_change",
                  "  0.0000000E+00     0.0000000E+00",
                  "  1.0000000E+00    -5.0000000E-01",
                  "  2.0000000E+00    -1.2500000E+00",
              }));
    const std::string csv = Table_History_Text(Table_Form::CSV_3D, 121);
    // Each point after the first gives two rows, the old value at the new stroke and then the new
    // value there. Three points thus make 2 * 3 - 1 = 5 rows, and the curve jumps at strokes 1 and
    // 2 without sloping.
    EXPECT_EQ(csv, Table_History_Lines({
                       "QUELM3D to EXCEL(VOLUME_CHANGE)",
                       "Stroke(s), Volume Change(%)",
                       "0.0000000E+00, 0.0000000E+00",
                       "1.0000000E+00, 0.0000000E+00",
                       "1.0000000E+00, -5.0000000E-01",
                       "2.0000000E+00, -5.0000000E-01",
                       "2.0000000E+00, -1.2500000E+00",
                   }));
    EXPECT_EQ(Table_History_Reference(csv),
              "title QUELM3D to EXCEL(VOLUME_CHANGE)\n"
              "header Stroke(s)|Volume Change(%)\n"
              "row 0.0 0.0\nrow 1.0 0.0\nrow 1.0 -0.5\nrow 2.0 -0.5\nrow 2.0 -1.25\n");
}

// Counts stored just below the integer come out rounded (1523.99999 as 1524, step 11.99999 as 12,
// 1000.5 as 1001); against the step every value is an integer field, against the time the abscissa
// is a real.
TEST_F(Table_History_Test, NodeElementTablesAgainstStepAndTime) {
    Table_History_Node_Element(0, {0.99999, 11.99999});
    const std::string by_step = Table_History_Text(Table_Form::Tecplot_3D, 122);
    // Each count takes a field of ten characters. Two points give three rows because the counts
    // are drawn as steps, here in the TECPLOT form too, and no zone line precedes them.
    EXPECT_EQ(by_step, Table_History_Lines({
                           R"q(TITLE = "QUELM3D to TECPLOT(Node / Element)")q",
                           R"q(VARIABLES = "vsStep", "Node", "Element")q",
                           "         1      1524      1000",
                           "        12      1524      1000",
                           "        12      1600      1001",
                       }));
    EXPECT_EQ(Table_History_Reference(by_step), "title QUELM3D to TECPLOT(Node / Element)\n"
                                                "variables vsStep|Node|Element\n"
                                                "row 1 1524 1000\nrow 12 1524 1000\nrow 12 1600 1001\n");
    // The CSV form writes the same integers without their padding and without decimals.
    EXPECT_EQ(Table_History_Text(Table_Form::CSV_3D, 122), Table_History_Lines({
                                                               "QUELM3D to EXCEL(Node / Element)",
                                                               "Step, Node, Element",
                                                               "1, 1524, 1000",
                                                               "12, 1524, 1000",
                                                               "12, 1600, 1001",
                                                           }));

    Table_History_Node_Element(1, {0.0, 2.5e-3});
    const std::string by_time = Table_History_Text(Table_Form::Tecplot_3D, 122);
    // Against the time the first column is a 15-character real, and three blanks plus the
    // ten-character field put nine blanks before 1524.
    EXPECT_EQ(by_time, Table_History_Lines({
                           R"q(TITLE = "QUELM3D to TECPLOT(Node / Element)")q",
                           R"q(VARIABLES = "vsTime", "Node", "Element")q",
                           "  0.0000000E+00         1524      1000",
                           "  2.5000000E-03         1524      1000",
                           "  2.5000000E-03         1600      1001",
                       }));
    EXPECT_EQ(Table_History_Reference(by_time),
              "title QUELM3D to TECPLOT(Node / Element)\n"
              "variables vsTime|Node|Element\n"
              "row 0.0 1524 1000\nrow 0.0025 1524 1000\nrow 0.0025 1600 1001\n");
    EXPECT_EQ(Table_History_Text(Table_Form::CSV_3D, 122), Table_History_Lines({
                                                               "QUELM3D to EXCEL(Node / Element)",
                                                               "Stroke(s), Node, Element",
                                                               "0.0000000E+00, 1524, 1000",
                                                               "2.5000000E-03, 1524, 1000",
                                                               "2.5000000E-03, 1600, 1001",
                                                           }));
}

// The time step is a step function in both forms: its old value 0.1 is carried to time 0.3 before
// the jump to 0.2, so two points give three rows.
TEST_F(Table_History_Test, TimeStepTables) {
    PST_Time_Step_History& record = PST.Time_Step_History;
    record.nRow = 2;
    Table_History_Fill(record.X, {0.1, 0.3});
    Table_History_Fill(record.DT, {0.1, 0.2});
    PST.nTime_Step_Curves = 1;
    const std::string tecplot = Table_History_Text(Table_Form::Tecplot_3D, 123);
    EXPECT_EQ(tecplot, Table_History_Lines({
                           R"q(TITLE = "QUELM3D to TECPLOT(Time Step)")q",
                           R"q(VARIABLES = "vsTime", "Time step")q",
                           "  1.0000000E-01     1.0000000E-01",
                           "  3.0000000E-01     1.0000000E-01",
                           "  3.0000000E-01     2.0000000E-01",
                       }));
    EXPECT_EQ(Table_History_Reference(tecplot), "title QUELM3D to TECPLOT(Time Step)\n"
                                                "variables vsTime|Time step\n"
                                                "row 0.1 0.1\nrow 0.3 0.1\nrow 0.3 0.2\n");
    EXPECT_EQ(Table_History_Text(Table_Form::CSV_3D, 123), Table_History_Lines({
                                                               "QUELM3D to EXCEL(Time Step)",
                                                               "Stroke(s), Time step",
                                                               "1.0000000E-01, 1.0000000E-01",
                                                               "3.0000000E-01, 1.0000000E-01",
                                                               "3.0000000E-01, 2.0000000E-01",
                                                           }));
}

// No points, no dies, or a curve never read.
TEST_F(Table_History_Test, EmptyCurves) {
    // Setup runs on cleared records, and Text is the complete table expected from what it leaves
    // there.
    struct Case {
        const char* Name;
        std::function<void()> Setup;
        Table_Form Form;
        int Code;
        std::string Text;
    };
    // Claims three curves, one per die and the average, but stores no strokes or values. The zones
    // and columns must still be named, with no rows under them.
    const auto load_without_points = [] {
        PST.nUDIE = 1;
        PST.nLDIE = 1;
        PST.Load_History.Average = 1;
        PST.nLoad_Curves = 3;
    };
    const auto node_element_read = [] { PST.nNode_Element_Curves = 2; };
    const auto time_step_read = [] { PST.nTime_Step_Curves = 1; };
    // Load, torque and volume tables keep their header lines even with nothing in the record.
    // Codes 122 and 123 do so only once their curves count as read, which takes a count of 2 and
    // 1; below that the text is empty.
    const Case cases[] = {
        {"load, no points", load_without_points, Table_Form::Tecplot_3D, 115,
         Table_History_Lines({R"q(TITLE = "QUELM3D to TECPLOT(LOAD_XX)")q",
                              R"q(VARIABLES = "Stroke(s)", "Load(ton)")q", "ZONE T=Upper_Die_01",
                              "ZONE T=Lower_Die_01", "ZONE T=Average"})},
        {"load, no points, csv", load_without_points, Table_Form::CSV_3D, 115,
         Table_History_Lines(
             {"QUELM3D to EXCEL(LOAD_XX)", "Stroke(s), UDIE1(ton), LDIE1(ton), Average(ton)"})},
        {"torque, no dies", [] {}, Table_Form::Tecplot_3D, 118,
         Table_History_Lines(
             {R"q(TITLE = "QUELM3D to TECPLOT(TORQUE)")q", R"q(VARIABLES = "Stroke(s)", "Torque")q"})},
        {"torque, no dies, csv", [] {}, Table_Form::CSV_3D, 118,
         Table_History_Lines({"QUELM3D to EXCEL(TORQUE)", "Stroke(s)"})},
        {"volume, no points", [] {}, Table_Form::Tecplot_3D, 121,
         Table_History_Lines({R"q(TITLE = "QUELM3D to TECPLOT(VOLUME_CHANGE)")q",
                              R"q(VARIABLES = "Stroke(s)", "Volume Change(%)")q", "ZONE T=Volume_change"})},
        {"volume, no points, csv", [] {}, Table_Form::CSV_3D, 121,
         Table_History_Lines({"QUELM3D to EXCEL(VOLUME_CHANGE)", "Stroke(s), Volume Change(%)"})},
        {"node/element read, no points", node_element_read, Table_Form::Tecplot_3D, 122,
         Table_History_Lines({R"q(TITLE = "QUELM3D to TECPLOT(Node / Element)")q",
                              R"q(VARIABLES = "vsTime", "Node", "Element")q"})},
        {"node/element read, no points, csv", node_element_read, Table_Form::CSV_3D, 122,
         Table_History_Lines({"QUELM3D to EXCEL(Node / Element)", "Stroke(s), Node, Element"})},
        {"time step read, no points", time_step_read, Table_Form::Tecplot_2D, 123,
         Table_History_Lines(
             {R"q(TITLE = "QUELM2D to TECPLOT(Time Step)")q", R"q(VARIABLES = "vsTime", "Time step")q"})},
        {"time step read, no points, csv", time_step_read, Table_Form::CSV_3D, 123,
         Table_History_Lines({"QUELM3D to EXCEL(Time Step)", "Stroke(s), Time step"})},
        {"node/element not read", [] { PST.nNode_Element_Curves = 1; }, Table_Form::Tecplot_3D, 122, ""},
        {"node/element not read, csv", [] { PST.nNode_Element_Curves = 1; }, Table_Form::CSV_3D, 122, ""},
        {"time step not read", [] {}, Table_Form::Tecplot_3D, 123, ""},
        {"time step not read, csv", [] {}, Table_Form::CSV_3D, 123, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the counts of an earlier case would stay: "time step not read" relies on
        // the 1 set by "time step read" being gone.
        Table_History_Clear();
        c.Setup();
        EXPECT_EQ(Table_History_Text(c.Form, c.Code), c.Text);
    }
}

// The curves written are those the record holds: its own curve count, never more values than its
// lists carry, and die numbers past 99 in full.
TEST_F(Table_History_Test, CurvesAreThoseTheRecordHolds) {
    // A torque curve read for two dies while the step shows three.
    PST.nTorque_Curves =
        Table_History_Dies(PST.Torque_History, 2, 0, false, {1.0}, [](int c, int) { return 10.0 * c; });
    PST.nLDIE = 1;
    PST.nLoad_Curves = Table_History_Dies(PST.Load_History, 2, 1, true, {1.0}, [](int, int) { return 9.0; });
    // PST now shows three dies and the load record has four curves, yet the torque table must stop
    // at its own two, with the values 10 * 1 and 10 * 2.
    EXPECT_EQ(Table_History_Text(Table_Form::Tecplot_3D, 119),
              Table_History_Lines({R"q(TITLE = "QUELM3D to TECPLOT(POWER)")q",
                                   R"q(VARIABLES = "Stroke(s)", "Power")q", "ZONE T=Upper_Die_01",
                                   "  1.0000000E+00     1.0000000E+01", "ZONE T=Upper_Die_02",
                                   "  1.0000000E+00     2.0000000E+01"}));
    EXPECT_EQ(Table_History_Text(Table_Form::CSV_3D, 120),
              Table_History_Lines({"QUELM3D to EXCEL(ENERGY)", "Stroke(s), UDIE1, UDIE2",
                                   "1.0000000E+00, 1.0000000E+01, 2.0000000E+01"}));

    // A count beyond the lists: three curves claimed over two points with the values of two curves,
    // and three points claimed with two strokes.
    PST.nLoad_Curves = Table_History_Dies(PST.Load_History, 1, 1, false, {1.0, 2.0},
                                          [](int c, int i) { return 10.0 * c + i; }) +
                       1;
    // V holds four values, but three curves over two points would need six. The third curve is
    // left out of the header as well as the rows, so both still have the same number of columns.
    EXPECT_EQ(Table_History_Text(Table_Form::CSV_3D, 115),
              Table_History_Lines({"QUELM3D to EXCEL(LOAD_XX)", "Stroke(s), UDIE1(ton), LDIE1(ton)",
                                   "1.0000000E+00, 1.1000000E+01, 2.1000000E+01",
                                   "2.0000000E+00, 1.2000000E+01, 2.2000000E+01"}));
    // Only two strokes back the three points claimed, so the third point is dropped and its value
    // 7 does not appear. The two points left give three step rows.
    PST.Volume_History.nRow = 3;
    Table_History_Fill(PST.Volume_History.X, {1.0, 2.0});
    Table_History_Fill(PST.Volume_History.V, {5.0, 6.0, 7.0});
    EXPECT_EQ(Table_History_Text(Table_Form::CSV_3D, 121),
              Table_History_Lines({"QUELM3D to EXCEL(VOLUME_CHANGE)", "Stroke(s), Volume Change(%)",
                                   "1.0000000E+00, 5.0000000E+00", "2.0000000E+00, 5.0000000E+00",
                                   "2.0000000E+00, 6.0000000E+00"}));

    // A hundred upper dies: the last zone name keeps its three digits.
    Table_History_Clear();
    PST.nUDIE = 100;
    PST.nLoad_Curves = 100;
    const std::string text = Table_History_Text(Table_Form::Tecplot_3D, 116);
    // No points are stored, so every zone is only its name line and the names of dies 99 and 100
    // follow each other directly.
    EXPECT_NE(text.find("\r\nZONE T=Upper_Die_99\r\nZONE T=Upper_Die_100\r\n"), std::string::npos);
    // Asterisks are what Fortran-style formatting puts in a field too narrow for its number, as a
    // two-digit field would be for 100.
    EXPECT_EQ(text.find('*'), std::string::npos);
}

// A failed write ends the table at once, in both flavours and every code, header lines included;
// a sink that failed before gets nothing more.
TEST_F(Table_History_Test, FailedWriteStopsTheTable) {
    // Every record gets two points, so the shortest table, the CSV load or torque with two header
    // lines and two rows, has four lines. A failure at write 4 is thus reached in every
    // combination below.
    Table_History_Small_Load();
    PST.nTorque_Curves =
        Table_History_Dies(PST.Torque_History, 2, 1, true, {0.5, 1.0}, [](int, int) { return 1.0; });
    Table_History_Node_Element(0, {1.0, 2.0});
    PST.Volume_History.nRow = 2;
    Table_History_Fill(PST.Volume_History.X, {1.0, 2.0});
    Table_History_Fill(PST.Volume_History.V, {1.0, 2.0});
    PST.Time_Step_History.nRow = 2;
    Table_History_Fill(PST.Time_Step_History.X, {1.0, 2.0});
    Table_History_Fill(PST.Time_Step_History.DT, {1.0, 1.0});
    PST.nTime_Step_Curves = 1;

    for (Table_Form form : {Table_Form::Tecplot_3D, Table_Form::CSV_3D})
        for (int code : {115, 118, 121, 122, 123})
            for (int fail_at : {1, 2, 3, 4}) {
                SCOPED_TRACE(std::to_string(code) + " failing write " + std::to_string(fail_at));
                int calls = 0;
                std::string written;
                // A chunk of one byte hands on every line by itself.
                Table_Sink sink(
                    [&](std::string_view piece) {
                        // Returns before the append, so `written` holds only the lines accepted
                        // ahead of the failure.
                        if (++calls == fail_at) return EIO;
                        written.append(piece);
                        return 0;
                    },
                    1);
                Write_History_Table(sink, form, code);
                EXPECT_EQ(sink.Error(), EIO);
                EXPECT_EQ(calls, fail_at);
                // The refused line is counted by the sink although it was not accepted: with a
                // failure at write 3, Lines() is 3 while two line ends were kept.
                EXPECT_EQ(sink.Lines(), fail_at);
                EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), fail_at - 1);

                // The second call uses the same sink, which still holds its error, so neither the
                // count of writes nor the count of lines may move.
                Write_History_Table(sink, form, code);
                EXPECT_EQ(calls, fail_at);
                EXPECT_EQ(sink.Lines(), fail_at);
            }
}

// The percentage of the points written: after every row in TECPLOT, once per point in CSV, each
// value passed on once.
TEST_F(Table_History_Test, ProgressFollowsThePoints) {
    // 250 points advance the percentage by 0.4 each, so every whole number from 0 to 100 comes up,
    // and more than once, which tests that repeats are held back. The 100 points of the time step
    // advance it by 1 each and so begin at 1.
    std::vector<double> x(250);
    for (int i = 0; i < 250; ++i) x[i] = i;
    PST.nLoad_Curves = Table_History_Dies(PST.Load_History, 1, 0, false, x, [](int, int i) { return i; });
    PST.Time_Step_History.nRow = 100;
    Table_History_Fill(PST.Time_Step_History.X, std::vector<double>(x.begin(), x.begin() + 100));
    Table_History_Fill(PST.Time_Step_History.DT, std::vector<double>(100, 1.0));
    PST.nTime_Step_Curves = 1;

    std::vector<int> zero_to_hundred, one_to_hundred;
    for (int p = 0; p <= 100; ++p) zero_to_hundred.push_back(p);
    one_to_hundred.assign(zero_to_hundred.begin() + 1, zero_to_hundred.end());
    struct Case {
        Table_Form Form;
        int Code;
        // A reference to one of the two lists above, which outlive the loop over the cases.
        const std::vector<int>& Percentages;
    };
    for (const Case& c :
         {Case{Table_Form::Tecplot_3D, 115, zero_to_hundred}, Case{Table_Form::CSV_3D, 115, zero_to_hundred},
          Case{Table_Form::Tecplot_3D, 123, one_to_hundred}, Case{Table_Form::CSV_3D, 123, one_to_hundred}}) {
        SCOPED_TRACE(c.Code);
        Scoped_Hook_Recorder hooks;
        Table_History_Text(c.Form, c.Code);
        std::vector<int> codes;
        for (const Recorded_Progress& p : hooks.Progress_Calls) {
            // Percentage calls carry no caption.
            EXPECT_EQ(p.Caption, "");
            codes.push_back(p.Code);
        }
        EXPECT_EQ(codes, c.Percentages);
    }
}

} // namespace

namespace {

// The history reference reader refuses the faults it is there to catch, so that its reports above
// mean something.
TEST(Table_History_Reference, RefusesMalformedTables) {
    // The texts that take a bad row have a correct header before it, so the row is the only thing
    // the reader can object to. No record of PST is involved, hence a plain TEST without the
    // fixture.
    const std::string head = "TITLE = \"T\"\r\nVARIABLES = \"Stroke(s)\", \"Load(ton)\"\r\nZONE T=A\r\n";
    const std::string counts = "TITLE = \"T\"\r\nVARIABLES = \"vsStep\", \"Node\", \"Element\"\r\n";
    const std::string csv = "T\r\nStroke(s), Node, Element\r\n";
    const struct {
        const char* Fault;
        std::string Text;
    } cases[] = {
        {"a row short of a value", head + "  5.0000000E-01\r\n"},
        {"a row with a value too many", head + "  5.0000000E-01     1.0000000E+00     1.0000000E+00\r\n"},
        {"reals not three blanks apart", head + "  5.0000000E-01  1.0000000E+00\r\n"},
        {"an exponent without its E", head + "  5.0000000E-01      1.0000000-100\r\n"},
        {"a count field of nine characters", counts + "         1      1524     1000\r\n"},
        {"a trailing blank", head + "  5.0000000E-01     1.0000000E+00 \r\n"},
        {"LF line ends", "TITLE = \"T\"\nVARIABLES = \"Stroke(s)\", \"Load(ton)\"\n"},
        {"variables not quoted", "TITLE = \"T\"\r\nVARIABLES = Stroke(s), Load(ton)\r\n"},
        {"a CSV row short of a value", csv + "1, 1524\r\n"},
        {"CSV values not joined by a comma and a blank", csv + "1,1524,1000\r\n"},
        {"a blank inside a CSV value", csv + "1, 15 24, 1000\r\n"},
    };
    for (const auto& c : cases) {
        const std::string report = Table_History_Reference(c.Text);
        EXPECT_NE(report.find("status 1"), std::string::npos) << c.Fault << ": " << report;
    }
    // The counterpart of the nine-character case, with the last field at its full ten characters,
    // is accepted. The refusal above therefore comes from the width of the field and not from the
    // header.
    EXPECT_EQ(Table_History_Reference(counts + "         1      1524      1000\r\n"),
              "title T\nvariables vsStep|Node|Element\nrow 1 1524 1000\n");
}

} // namespace

// A history value that is no finite number refuses the table at its row in both forms, naming the
// table, the point and the column: nothing of the row (no "NAN", no "INF") and nothing after it is
// handed on. The node and element counts, rounded to integers, are checked before rounding.
TEST_F(Table_History_Test, NonFiniteValuesRefuseTheTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Line is the one-based line at which the table is refused, so Line - 1 lines are expected to
    // have been handed on.
    struct Case {
        int Code;
        Table_Form Form;
        std::function<void()> Fill;
        long long Line;
        const char* Item;
        const char* Field;
        const char* Found;
    };
    // Each of these helpers returns a function that fills the record only when its case runs,
    // after the clearing. Here the bad value goes to curve 2, the second upper die, at point 2.
    const auto load = [](double bad) {
        return [bad] {
            PST.nLoad_Curves =
                Table_History_Dies(PST.Load_History, 2, 1, true, {0.5, 1.0, 1.5},
                                   [bad](int c, int i) { return c == 2 && i == 2 ? bad : 1.0; });
        };
    };
    // The bad number is the abscissa this time, so the refusal must name the stroke column and not
    // the volume.
    const auto volume = [](double bad) {
        return [bad] {
            PST.Volume_History.nRow = 3;
            Table_History_Fill(PST.Volume_History.X, {0.0, bad, 1.0});
            Table_History_Fill(PST.Volume_History.V, {0.0, 1.0, 2.0});
        };
    };
    const auto counts = [nan] {
        Table_History_Node_Element(0, {1.0, 2.0});
        // Has to follow the fill, which would otherwise write 1000.5 over it.
        PST.Node_Element_History.Elements(2) = nan;
    };
    const auto steps = [inf] {
        PST_Time_Step_History& record = PST.Time_Step_History;
        record.nRow = 2;
        Table_History_Fill(record.X, {0.1, 0.3});
        Table_History_Fill(record.DT, {-inf, 0.2});
        PST.nTime_Step_Curves = 1;
    };
    const Case cases[] = {
        // TECPLOT: the zone of upper die 2 follows the 2 header lines, zone 1 and its 3 rows.
        {116, Table_Form::Tecplot_3D, load(nan), 9, "LOAD_YY", "point 2 (UDIE2)", "NAN"},
        {116, Table_Form::CSV_3D, load(inf), 4, "LOAD_YY", "point 2 (UDIE2)", "INF"},
        {121, Table_Form::Tecplot_3D, volume(nan), 5, "VOLUME_CHANGE", "point 2 (Stroke(s))", "NAN"},
        {121, Table_Form::CSV_2D, volume(inf), 4, "VOLUME_CHANGE", "point 2 (Stroke(s))", "INF"},
        {122, Table_Form::CSV_3D, counts, 5, "Node / Element", "point 2 (Element)", "NAN"},
        {122, Table_Form::Tecplot_2D, counts, 5, "Node / Element", "point 2 (Element)", "NAN"},
        {123, Table_Form::Tecplot_3D, steps, 3, "Time Step", "point 1 (Time step)", "-INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + " form " + std::to_string(static_cast<int>(c.Form)));
        Table_History_Clear();
        c.Fill();
        std::string text;
        // With a chunk of one byte no finished line waits in the sink, so the text shows exactly
        // what was handed on before the refusal.
        Table_Sink sink(
            [&](std::string_view piece) {
                text.append(piece);
                return 0;
            },
            1);
        Write_History_Table(sink, c.Form, c.Code);
        // A refused value is kept as the sink's error in the same way as a failed write, but with
        // EINVAL as its code.
        EXPECT_EQ(sink.Flush(), EINVAL);
        EXPECT_EQ(sink.Refused_Line(), c.Line);
        EXPECT_EQ(sink.Refused_Item(), c.Item);
        EXPECT_EQ(sink.Refused_Field(), c.Field);
        EXPECT_EQ(sink.Refused_Found(), c.Found);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.Line - 1) << text;
        EXPECT_EQ(text.find("NAN"), std::string::npos) << text;
        EXPECT_EQ(text.find("INF"), std::string::npos) << text;
    }
}
