#include "export/table_zones.h"

#include "export/table_fields.h"

#include "mesh/model_record.h"
#include "platform/hooks.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

enum class Zone_Kind { Brick, Tetrahedron, Quadrilateral, Triangle };

// What the writer puts after X, Y, Z in the node rows.
// Die_Every_Group: a die whose own value goes into every element group (the 2-D tables).
enum class Zone_Columns { None, Workpiece, Die, Die_Every_Group };

struct Zone_Element_List {
    Zone_Kind Kind;
    const char* Type_Text;
    int Corners;
    int Count;
    const Array_I4* Nodes;
    const Array_I4* Type; // faces only: Type below 0 marks a deleted face
};

int Zone_Live_Faces(const Array_I4& type, int count) {
    int live = 0;
    for (int j = 1; j <= count; ++j)
        if (j > type.Upper() || type(j) >= 0) ++live;
    return live;
}

// The node's value of list `values` at `index`, 0 where the list is shorter.
double Zone_List_Value(const Array_R8& values, long long index) {
    return index >= values.Lower() && index <= values.Upper() ? values(static_cast<int>(index)) : 0.0;
}

int Zone_Row_Values(const Model& body, int node, Zone_Kind kind, Zone_Columns columns, int code,
                    double row[7]) {
    const long long base = 3LL * (node - 1);
    for (int c = 0; c < 3; ++c) row[c] = Zone_List_Value(body.V3.XYZ, base + c + 1);
    if (columns == Zone_Columns::None) return 3;
    const bool vector = Zone_Vector_Field(code);
    const double v = Zone_List_Value(body.R1.Val1, node);
    if (columns == Zone_Columns::Workpiece) {
        row[3] = v;
        if (!vector) return 4;
        for (int c = 0; c < 3; ++c) row[4 + c] = v * Zone_List_Value(body.R1.Val2, base + c + 1);
        return 7;
    }
    std::fill(row + 3, row + 7, 0.0);
    if (vector) return 7;
    if ((code == 81 || code == 82) &&
        (kind != Zone_Kind::Triangle || columns == Zone_Columns::Die_Every_Group))
        row[3] = v;
    return 4;
}

// The name of column `c` (from 0) of a node row of field `code`, for a refusal.
std::string Zone_Column_Name(Zone_Columns columns, int code, int c) {
    static constexpr const char* axes[] = {"X", "Y", "Z"};
    if (c < 3) return axes[c];
    const Result_Header header = Result_Header_Table(columns == Zone_Columns::None ? 0 : code);
    const std::size_t k = static_cast<std::size_t>(c - 3);
    return k < header.Columns.size() ? header.Columns[k] : "VALUE " + std::to_string(c + 1);
}

// The zone line: TECPLOT's "ZONE T=name,N=..,E=..,DATAPACKING=..", or in a CSV table the same
// entries as values joined by ", " after "ZONE".
void Zone_Line(Table_Sink& sink, std::string_view zone_name, int nodes, int elements,
               std::string_view type_text) {
    const bool csv = sink.CSV();
    std::string& out = sink.Line();
    out += csv ? "ZONE, T=" : "ZONE T=";
    out += zone_name.substr(0, std::min(zone_name.find('\0'), zone_name.size()));
    out += csv ? ", N=" : ",N=";
    out += std::to_string(nodes);
    out += csv ? ", E=" : ",E=";
    out += std::to_string(elements);
    if (!csv) {
        out += type_text;
    } else {
        for (char c : type_text) c == ',' ? out += ", " : out += c;
    }
    sink.End_Line();
}

void Zone_Write_One(const Model& body, Table_Sink& sink, bool show_progress, std::string_view zone_name,
                    const Zone_Element_List& list, Zone_Columns columns, int code) {
    if (sink.Error() != 0) return;
    const bool csv = sink.CSV();
    const int nodes = body.V3.nXYZ;
    const int elements = list.Type ? Zone_Live_Faces(*list.Type, list.Count) : list.Count;
    Zone_Line(sink, zone_name, nodes, elements, list.Type_Text);
    Progress_Steps progress;
    double row[7];
    for (int i = 1; i <= nodes && sink.Error() == 0; ++i) {
        const int k = Zone_Row_Values(body, i, list.Kind, columns, code, row);
        for (int c = 0; c < k; ++c)
            if (!sink.Finite(row[c], zone_name,
                             [&] { return Table_Node_Field(i, Zone_Column_Name(columns, code, c)); }))
                return;
        std::string& line = sink.Line();
        for (int c = 0; c < k; ++c) {
            if (c > 0) line += csv ? ", " : "   ";
            csv ? Append_CSV_Real(line, row[c]) : Append_Table_Real(line, row[c]);
        }
        sink.End_Line();
        if (show_progress) progress.Show(100LL * i / nodes);
    }
    for (int j = 1; j <= list.Count && sink.Error() == 0; ++j) {
        if (list.Type && j <= list.Type->Upper() && (*list.Type)(j) < 0) continue;
        std::string& line = sink.Line();
        const long long first = static_cast<long long>(j - 1) * list.Corners;
        for (int c = 1; c <= list.Corners; ++c) {
            const long long node =
                first + c <= list.Nodes->Upper() ? (*list.Nodes)(static_cast<int>(first + c)) : 0;
            if (!csv) {
                Append_Table_Node(line, node);
                continue;
            }
            if (c > 1) line += ", ";
            Append_CSV_Integer(line, node);
        }
        sink.End_Line();
        if (show_progress) progress.Show(100LL * j / list.Count);
    }
}

void Zone_Write_Body(const Model& body, Table_Sink& sink, bool show_progress, std::string_view zone_name,
                     Zone_Columns columns, int field_code) {
    const int code = std::abs(field_code);
    const Zone_Element_List bricks{
        Zone_Kind::Brick, ",DATAPACKING=POINT,ZONETYPE=FEBRICK,C=BLACK", 8, body.H8.nPoly, &body.H8.Poly,
        nullptr};
    const Zone_Element_List tetrahedra{Zone_Kind::Tetrahedron,
                                       ",DATAPACKING=POINT,ZONETYPE=FETETRAHEDRON,C=BLACK",
                                       4,
                                       body.T4.nPoly,
                                       &body.T4.Poly,
                                       nullptr};
    const Zone_Element_List quadrilaterals{Zone_Kind::Quadrilateral,
                                           ",DATAPACKING=POINT,ZONETYPE=FEQUADRILATERAL,C=BLACK",
                                           4,
                                           body.Q4.nFace,
                                           &body.Q4.Face,
                                           &body.Q4.Type};
    const Zone_Element_List triangles{Zone_Kind::Triangle,
                                      ",DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK",
                                      3,
                                      body.T3.nFace,
                                      &body.T3.Face,
                                      &body.T3.Type};
    if (bricks.Count > 0 || tetrahedra.Count > 0) {
        // Each cell kind is a zone of its own, so a body of both kinds keeps all its cells.
        if (bricks.Count > 0) Zone_Write_One(body, sink, show_progress, zone_name, bricks, columns, code);
        if (tetrahedra.Count > 0)
            Zone_Write_One(body, sink, show_progress, zone_name, tetrahedra, columns, code);
    } else if (quadrilaterals.Count > 0) {
        Zone_Write_One(body, sink, show_progress, zone_name, quadrilaterals, columns, code);
    } else if (triangles.Count > 0) {
        Zone_Write_One(body, sink, show_progress, zone_name, triangles, columns, code);
    }
}

} // namespace

std::string Zone_Name(std::string_view prefix, int number) {
    std::string digits = std::to_string(number);
    if (number >= 0 && digits.size() < 2) digits.insert(0, 1, '0');
    return std::string(prefix) + digits;
}

bool Zone_Vector_Field(int field_code) {
    static constexpr int vector_codes[] = {12, 28, 29, 30, 32, 48,  49,  50,  52,  68,
                                           69, 70, 72, 94, 95, 106, 107, 109, 110, 111};
    const int code = std::abs(field_code);
    return std::find(std::begin(vector_codes), std::end(vector_codes), code) != std::end(vector_codes);
}

void Write_Zone_WPCS(const Model& body, Table_Sink& sink, bool show_progress, std::string_view zone_name,
                     int field_code) {
    Zone_Write_Body(body, sink, show_progress, zone_name, Zone_Columns::Workpiece, field_code);
}

void Write_Zone_DIES(const Model& body, Table_Sink& sink, bool show_progress, std::string_view zone_name,
                     int field_code, bool value_in_every_group) {
    Zone_Write_Body(body, sink, show_progress, zone_name,
                    value_in_every_group ? Zone_Columns::Die_Every_Group : Zone_Columns::Die, field_code);
}

void Write_Zone_Geometry(const Model& body, Table_Sink& sink, bool show_progress,
                         std::string_view zone_name) {
    Zone_Write_Body(body, sink, show_progress, zone_name, Zone_Columns::None, 0);
}
