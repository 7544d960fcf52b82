#include "export/table_history.h"

#include "export/table_writers.h"
#include "export/table_zones.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// The title word and the ordinate's column name of a history code; nullptr outside 115..123.
struct Table_History_Code_Names {
    const char* Title;
    const char* Column;
};

const Table_History_Code_Names* Table_History_Names(std::int32_t code) {
    static constexpr Table_History_Code_Names names[] = {
        {"LOAD_XX", "Load(ton)"},
        {"LOAD_YY", "Load(ton)"},
        {"LOAD_ZZ", "Load(ton)"},
        {"TORQUE", "Torque"},
        {"POWER", "Power"},
        {"ENERGY", "Energy"},
        {"VOLUME_CHANGE", "Volume Change(%)"},
        {"Node / Element", nullptr},
        {"Time Step", "Time step"},
    };
    return code >= 115 && code <= 123 ? &names[code - 115] : nullptr;
}

std::string Table_History_Title(bool csv, int dimension, const char* word) {
    std::string title = dimension == 2 ? "QUELM2D" : "QUELM3D";
    title += csv ? " to EXCEL(" : " to TECPLOT(";
    title += word;
    title += ')';
    return title;
}

// Closes the line being built; false once the sink has failed, so the table stops there.
bool Table_History_End_Line(Table_Sink& sink) {
    sink.End_Line();
    return sink.Error() == 0;
}

bool Table_History_Tecplot_Head(Table_Sink& sink, int dimension, const char* word,
                                std::initializer_list<const char*> columns) {
    std::string& title = sink.Line();
    title += "TITLE = \"";
    title += Table_History_Title(false, dimension, word);
    title += '"';
    if (!Table_History_End_Line(sink)) return false;
    std::string& variables = sink.Line();
    variables += "VARIABLES = ";
    bool first = true;
    for (const char* column : columns) {
        if (!first) variables += ", ";
        first = false;
        variables += '"';
        variables += column;
        variables += '"';
    }
    return Table_History_End_Line(sink);
}

bool Table_History_CSV_Head(Table_Sink& sink, int dimension, const char* word, const std::string& header) {
    sink.Line() += Table_History_Title(true, dimension, word);
    if (!Table_History_End_Line(sink)) return false;
    sink.Line() += header;
    return Table_History_End_Line(sink);
}

// The points every list holds: nRow, or fewer where a list is shorter (a record filled elsewhere
// than by the readers must never be read past its end).
int Table_History_Points(std::int32_t rows, std::initializer_list<const Array_R8*> lists) {
    int points = std::max(rows, 0);
    for (const Array_R8* list : lists)
        points = list->Allocated() && list->Lower() == 1 ? std::min(points, list->Upper()) : 0;
    return points;
}

// The point's value of a column, checked: false, with the table refused, for a value that is no
// finite number (`word` the table's title word, `column` the value's column).
bool Table_History_Finite(Table_Sink& sink, const char* word, int point, std::string_view column,
                          double value) {
    return sink.Finite(value, word, [&] { return Table_Point_Field(point, column); });
}

// Two reals of a row: TECPLOT fields three blanks apart, or CSV numbers joined by ", ".
void Table_History_Append_Reals(std::string& row, bool csv, double a, double b) {
    if (csv) {
        Append_CSV_Real(row, a);
        row += ", ";
        Append_CSV_Real(row, b);
    } else {
        Append_Table_Real(row, a);
        row += "   ";
        Append_Table_Real(row, b);
    }
}

// The die curves of a load or torque record: the record's curve count, fewer where its value list
// does not hold that many whole curves.
struct Table_History_Die_Curves {
    const PST_Die_History& Record;
    int Curves;
    int Points;
};

Table_History_Die_Curves Table_History_Die_Table(const PST_Die_History& record, std::int32_t curve_count) {
    const int points = Table_History_Points(record.nRow, {&record.X});
    long long curves = std::max(curve_count, 0);
    if (points > 0) {
        const long long held = record.V.Allocated() && record.V.Lower() == 1 ? record.V.Upper() : 0;
        curves = held < points ? 0 : std::min(curves, (held - points) / record.nRow + 1);
    }
    return {record, static_cast<int>(curves), points};
}

double Table_History_Die_Value(const Table_History_Die_Curves& table, int curve, int point) {
    return table.Record.V(static_cast<int>(static_cast<long long>(curve - 1) * table.Record.nRow + point));
}

// Column `curve` of a load or torque record is upper die 1..nUDIE, then lower die 1..nLDIE, then the
// average: the die's kind (1 upper, 2 lower, 0 average) and number.
int Table_History_Die_Of_Curve(int curve, int& number) {
    const int upper = std::max(PST.nUDIE, 0);
    const int lower = std::max(PST.nLDIE, 0);
    if (curve <= upper) {
        number = curve;
        return 1;
    }
    if (curve <= upper + lower) {
        number = curve - upper;
        return 2;
    }
    number = 0;
    return 0;
}

// The name of die curve `curve` in the CSV header and in a refusal: "UDIE1", "LDIE2", "Average".
std::string Table_History_Curve_Name(int curve) {
    int number = 0;
    const int kind = Table_History_Die_Of_Curve(curve, number);
    if (kind == 0) return "Average";
    std::string name = kind == 1 ? "UDIE" : "LDIE";
    Append_CSV_Integer(name, number);
    return name;
}

// Point i of die curve c, both values checked.
bool Table_History_Die_Point_Finite(Table_Sink& sink, const char* word, const Table_History_Die_Curves& table,
                                    int c, int i) {
    return Table_History_Finite(sink, word, i, "Stroke(s)", table.Record.X(i)) &&
           Table_History_Finite(sink, word, i, Table_History_Curve_Name(c),
                                Table_History_Die_Value(table, c, i));
}

void Table_History_Tecplot_Dies(Table_Sink& sink, int dimension, std::int32_t code,
                                const PST_Die_History& record, std::int32_t curve_count) {
    const Table_History_Code_Names* names = Table_History_Names(code);
    if (sink.Error() != 0 || !names) return;
    if (!Table_History_Tecplot_Head(sink, dimension, names->Title, {"Stroke(s)", names->Column})) return;
    const Table_History_Die_Curves table = Table_History_Die_Table(record, curve_count);
    for (int c = 1; c <= table.Curves; ++c) {
        int number = 0;
        const int kind = Table_History_Die_Of_Curve(c, number);
        std::string& zone = sink.Line();
        zone += "ZONE T=";
        zone += kind == 1   ? Zone_Name("Upper_Die_", number)
                : kind == 2 ? Zone_Name("Lower_Die_", number)
                            : "Average";
        if (!Table_History_End_Line(sink)) return;
        Progress_Steps progress;
        for (int i = 1; i <= table.Points; ++i) {
            if (!Table_History_Die_Point_Finite(sink, names->Title, table, c, i)) return;
            Table_History_Append_Reals(sink.Line(), false, record.X(i), Table_History_Die_Value(table, c, i));
            if (!Table_History_End_Line(sink)) return;
            progress.Show(100LL * i / table.Points);
        }
    }
}

void Table_History_CSV_Dies(Table_Sink& sink, int dimension, std::int32_t code, const PST_Die_History& record,
                            std::int32_t curve_count, bool load) {
    const Table_History_Code_Names* names = Table_History_Names(code);
    if (sink.Error() != 0 || !names) return;
    const Table_History_Die_Curves table = Table_History_Die_Table(record, curve_count);
    std::string header = "Stroke(s)";
    for (int c = 1; c <= table.Curves; ++c) {
        header += ", " + Table_History_Curve_Name(c);
        if (load) header += "(ton)";
    }
    if (!Table_History_CSV_Head(sink, dimension, names->Title, header)) return;
    Progress_Steps progress;
    for (int i = 1; i <= table.Points; ++i) {
        // The stroke leads the row, whether or not any curve follows it.
        if (!Table_History_Finite(sink, names->Title, i, "Stroke(s)", record.X(i))) return;
        for (int c = 1; c <= table.Curves; ++c)
            if (!Table_History_Finite(sink, names->Title, i, Table_History_Curve_Name(c),
                                      Table_History_Die_Value(table, c, i)))
                return;
        std::string& row = sink.Line();
        Append_CSV_Real(row, record.X(i));
        for (int c = 1; c <= table.Curves; ++c) {
            row += ", ";
            Append_CSV_Real(row, Table_History_Die_Value(table, c, i));
        }
        if (!Table_History_End_Line(sink)) return;
        progress.Show(100LL * i / table.Points);
    }
}

// A step function's rows: point 1 one row (abscissa 1, value 1), every later point i two rows,
// (abscissa i, value i - 1) and (abscissa i, value i). `row(line, i, j)` builds the row of abscissa
// i and value j. The percentage follows every row, or with `per_point` once per point. The CSV
// tables of 2-D analyses have one row per point instead (Table_History_Plain_Rows).
template <typename Row>
void Table_History_Step_Rows(Table_Sink& sink, int points, bool per_point, bool plain, Row row) {
    Progress_Steps progress;
    for (int i = 1; i <= points; ++i) {
        const int percent = static_cast<int>(100LL * i / points);
        for (int j = i > 1 && !plain ? i - 1 : i; j <= i; ++j) {
            row(sink.Line(), i, j);
            if (!Table_History_End_Line(sink)) return;
            if (!per_point) progress.Show(percent);
        }
        if (per_point) progress.Show(percent);
    }
}

bool Table_History_Is_Load(std::int32_t code) { return code >= 115 && code <= 117; }
// The CSV tables of 2-D analyses write each point once, where the others draw a step function.
bool Table_History_Plain_Rows(bool csv, int dimension) { return csv && dimension == 2; }
bool Table_History_Is_Torque(std::int32_t code) { return code >= 118 && code <= 120; }

// Step rows of two reals, each checked: `word` the table's title word, `columns` the names of x and y.
void Table_History_Step_Reals(Table_Sink& sink, bool csv, int dimension, int points, const Array_R8& x,
                              const Array_R8& y, const char* word, const char* const (&columns)[2]) {
    Table_History_Step_Rows(sink, points, csv, Table_History_Plain_Rows(csv, dimension),
                            [&](std::string& row, int i, int j) {
                                if (Table_History_Finite(sink, word, i, columns[0], x(i)) &&
                                    Table_History_Finite(sink, word, j, columns[1], y(j)))
                                    Table_History_Append_Reals(row, csv, x(i), y(j));
                            });
}

// The node and element counts, against the step (integers) or the time (a real abscissa); nothing
// until both curves are read.
void Table_History_Node_Element_Table(Table_Sink& sink, int dimension, bool csv) {
    const PST_Node_Element_History& record = PST.Node_Element_History;
    if (sink.Error() != 0 || PST.nNode_Element_Curves < 2) return;
    const bool time = record.Versus_Time == 1;
    const bool head = csv ? Table_History_CSV_Head(sink, dimension, "Node / Element",
                                                   time ? "Stroke(s), Node, Element" : "Step, Node, Element")
                          : Table_History_Tecplot_Head(sink, dimension, "Node / Element",
                                                       {time ? "vsTime" : "vsStep", "Node", "Element"});
    if (!head) return;
    const int points = Table_History_Points(record.nRow, {&record.X, &record.Nodes, &record.Elements});
    const bool plain = Table_History_Plain_Rows(csv, dimension);
    Table_History_Step_Rows(sink, points, csv, plain, [&](std::string& row, int i, int j) {
        const char* const word = "Node / Element";
        if (!Table_History_Finite(sink, word, i, time ? "Stroke(s)" : "Step", record.X(i)) ||
            !Table_History_Finite(sink, word, j, "Node", record.Nodes(j)) ||
            !Table_History_Finite(sink, word, j, "Element", record.Elements(j)))
            return;
        const double counts[2] = {record.Nodes(j), record.Elements(j)};
        if (csv) {
            if (time)
                Append_CSV_Real(row, record.X(i));
            else
                Append_CSV_Count(row, record.X(i));
            for (double count : counts) {
                row += ", ";
                Append_CSV_Count(row, count);
            }
            return;
        }
        if (time) {
            Append_Table_Real(row, record.X(i));
            row += "   ";
        } else {
            Append_Table_Count(row, record.X(i), 10);
        }
        for (double count : counts) Append_Table_Count(row, count, 10);
    });
}

// The time step; nothing until its curve is read.
void Table_History_Time_Step_Table(Table_Sink& sink, int dimension, bool csv) {
    const PST_Time_Step_History& record = PST.Time_Step_History;
    if (sink.Error() != 0 || PST.nTime_Step_Curves <= 0) return;
    const bool head = csv ? Table_History_CSV_Head(sink, dimension, "Time Step", "Stroke(s), Time step")
                          : Table_History_Tecplot_Head(sink, dimension, "Time Step", {"vsTime", "Time step"});
    if (head)
        Table_History_Step_Reals(sink, csv, dimension,
                                 Table_History_Points(record.nRow, {&record.X, &record.DT}), record.X,
                                 record.DT, "Time Step", {"Stroke(s)", "Time step"});
}

} // namespace

void Write_Tecplot_Load_History(Table_Sink& sink, int dimension, std::int32_t history_code) {
    if (Table_History_Is_Load(history_code))
        Table_History_Tecplot_Dies(sink, dimension, history_code, PST.Load_History, PST.nLoad_Curves);
}

void Write_Tecplot_Torque_History(Table_Sink& sink, int dimension, std::int32_t history_code) {
    if (Table_History_Is_Torque(history_code))
        Table_History_Tecplot_Dies(sink, dimension, history_code, PST.Torque_History, PST.nTorque_Curves);
}

void Write_Tecplot_Volume_History(Table_Sink& sink, int dimension) {
    const PST_Volume_History& record = PST.Volume_History;
    if (sink.Error() != 0) return;
    if (!Table_History_Tecplot_Head(sink, dimension, "VOLUME_CHANGE", {"Stroke(s)", "Volume Change(%)"}))
        return;
    sink.Line() += "ZONE T=Volume_change";
    if (!Table_History_End_Line(sink)) return;
    const int points = Table_History_Points(record.nRow, {&record.X, &record.V});
    Progress_Steps progress;
    for (int i = 1; i <= points; ++i) {
        if (!Table_History_Finite(sink, "VOLUME_CHANGE", i, "Stroke(s)", record.X(i)) ||
            !Table_History_Finite(sink, "VOLUME_CHANGE", i, "Volume Change(%)", record.V(i)))
            return;
        Table_History_Append_Reals(sink.Line(), false, record.X(i), record.V(i));
        if (!Table_History_End_Line(sink)) return;
        progress.Show(100LL * i / points);
    }
}

void Write_Tecplot_Node_Element_History(Table_Sink& sink, int dimension) {
    Table_History_Node_Element_Table(sink, dimension, false);
}

void Write_Tecplot_Time_Step_History(Table_Sink& sink, int dimension) {
    Table_History_Time_Step_Table(sink, dimension, false);
}

void Write_CSV_Load_History(Table_Sink& sink, int dimension, std::int32_t history_code) {
    if (Table_History_Is_Load(history_code))
        Table_History_CSV_Dies(sink, dimension, history_code, PST.Load_History, PST.nLoad_Curves, true);
}

void Write_CSV_Torque_History(Table_Sink& sink, int dimension, std::int32_t history_code) {
    if (Table_History_Is_Torque(history_code))
        Table_History_CSV_Dies(sink, dimension, history_code, PST.Torque_History, PST.nTorque_Curves, false);
}

void Write_CSV_Volume_History(Table_Sink& sink, int dimension) {
    const PST_Volume_History& record = PST.Volume_History;
    if (sink.Error() != 0) return;
    if (!Table_History_CSV_Head(sink, dimension, "VOLUME_CHANGE", "Stroke(s), Volume Change(%)")) return;
    Table_History_Step_Reals(sink, true, dimension, Table_History_Points(record.nRow, {&record.X, &record.V}),
                             record.X, record.V, "VOLUME_CHANGE", {"Stroke(s)", "Volume Change(%)"});
}

void Write_CSV_Node_Element_History(Table_Sink& sink, int dimension) {
    Table_History_Node_Element_Table(sink, dimension, true);
}

void Write_CSV_Time_Step_History(Table_Sink& sink, int dimension) {
    Table_History_Time_Step_Table(sink, dimension, true);
}

void Write_History_Table(Table_Sink& sink, Table_Form form, std::int32_t history_code) {
    const int dimension = Table_Form_Dimension(form);
    const bool csv = Table_Form_CSV(form);
    if (Table_History_Is_Load(history_code))
        csv ? Write_CSV_Load_History(sink, dimension, history_code)
            : Write_Tecplot_Load_History(sink, dimension, history_code);
    else if (Table_History_Is_Torque(history_code))
        csv ? Write_CSV_Torque_History(sink, dimension, history_code)
            : Write_Tecplot_Torque_History(sink, dimension, history_code);
    else if (history_code == 121)
        csv ? Write_CSV_Volume_History(sink, dimension) : Write_Tecplot_Volume_History(sink, dimension);
    else if (history_code == 122)
        csv ? Write_CSV_Node_Element_History(sink, dimension)
            : Write_Tecplot_Node_Element_History(sink, dimension);
    else if (history_code == 123)
        csv ? Write_CSV_Time_Step_History(sink, dimension) : Write_Tecplot_Time_Step_History(sink, dimension);
}
