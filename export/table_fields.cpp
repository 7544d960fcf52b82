#include "export/table_fields.h"

#include "export/table_geometry.h"
#include "export/table_writers.h"
#include "export/table_zones.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"

#include <cstdlib>
#include <string_view>

namespace {

// One field code's names: the title name, the name of the value column when it differs from the
// title, and the letter of the three component columns of a vector field.
struct Field_Header_Row {
    int Code;
    const char* Title;
    const char* Column;
    char Direction;
};

constexpr Field_Header_Row FIELD_HEADER_ROWS[] = {
    {10, "FLOW LINE", nullptr, 0},
    {11, "FLOW SURFACE", nullptr, 0},
    {12, "NODAL VELOCITY", nullptr, 'V'},
    {13, "FOLDING", nullptr, 0},
    {14, "ELASTIC/PLASTIC REGION", nullptr, 0},
    {21, "EFFECTIVE STRAIN", nullptr, 0},
    {22, "STRAIN: XX", nullptr, 0},
    {23, "STRAIN: YY", nullptr, 0},
    {24, "STRAIN: ZZ", nullptr, 0},
    {25, "STRAIN: XY", nullptr, 0},
    {26, "STRAIN: YZ", nullptr, 0},
    {27, "STRAIN: ZX", nullptr, 0},
    {28, "PRINCIPAL STRAIN: MAX", nullptr, 'V'},
    {29, "PRINCIPAL STRAIN: INTER", nullptr, 'V'},
    {30, "PRINCIPAL STRAIN: MIN", nullptr, 'V'},
    {31, "MEAN STRAIN", nullptr, 0},
    {32, "SHEAR STRAIN: MAX", nullptr, 'V'},
    {33, "VON MISES STRAIN", nullptr, 0},
    {40, "EFFECTIVE STRAIN", nullptr, 0},
    {41, "EFFECTIVE STRAIN RATE", nullptr, 0},
    {42, "STRAIN RATE: XX", nullptr, 0},
    {43, "STRAIN RATE: YY", nullptr, 0},
    {44, "STRAIN RATE: ZZ", nullptr, 0},
    {45, "STRAIN RATE: XY", nullptr, 0},
    {46, "STRAIN RATE: YZ", nullptr, 0},
    {47, "STRAIN RATE: ZX", nullptr, 0},
    {48, "PRINCIPAL STRAIN RATE: MAX", nullptr, 'V'},
    {49, "PRINCIPAL STRAIN RATE: INTER", nullptr, 'V'},
    {50, "PRINCIPAL STRAIN RATE: MIN", nullptr, 'V'},
    {51, "MEAN STRAIN RATE", nullptr, 0},
    {52, "SHEAR STRAIN RATE: MAX", nullptr, 'V'},
    {53, "VON MISES STRAIN RATE", nullptr, 0},
    {60, "HYDROSTATIC PRESSURE", nullptr, 0},
    {61, "EFFECTIVE STRESS", nullptr, 0},
    {62, "STRESS: XX", nullptr, 0},
    {63, "STRESS: YY", nullptr, 0},
    {64, "STRESS: ZZ", nullptr, 0},
    {65, "STRESS: XY", nullptr, 0},
    {66, "STRESS: YZ", nullptr, 0},
    {67, "STRESS: ZX", nullptr, 0},
    {68, "PRINCIPAL STRESS: MAX", nullptr, 'V'},
    {69, "PRINCIPAL STRESS: INTER", nullptr, 'V'},
    {70, "PRINCIPAL STRESS: MIN", nullptr, 'V'},
    {71, "MEAN STRESS", nullptr, 0},
    {72, "SHEAR STRESS: MAX", nullptr, 'V'},
    {73, "VON MISES STRESS", nullptr, 0},
    // The porous results, named as the legend names them.
    {75, "POROUS: RELATIVE DENSITY", nullptr, 0},
    {76, "POROUS: VOLUMETRIC STRAIN RATE", nullptr, 0},
    {77, "POROUS: VOLUMETRIC STRAIN", nullptr, 0},
    {78, "POROUS: CRACK POSSIBILITY", nullptr, 0},
    {80, "WORKPIECE TEMPERATURE", nullptr, 0},
    {81, "DIE TEMPERATURE", nullptr, 0},
    {82, "WORKPIECE AND DIE TEMPERATURE", nullptr, 0},
    {90, "UNDER FILL", nullptr, 0},
    {91, "DIE CONTACT", nullptr, 0},
    {92, "MIN DISTANCE", nullptr, 0},
    {93, "DIE WEAR", nullptr, 0},
    {94, "NODAL FORCE", nullptr, 'F'},
    {95, "INTERFACIAL STRESS", nullptr, 'S'},
    {101, "DAMAGE", nullptr, 0},
    {102, "MICROSTRUCTURE", nullptr, 0},
    {103, "HARDNESS", "HARDNESS: VICKERS", 0},
    {104, "GRAIN FLOW", nullptr, 0},
    {106, "BOUNDARY CONDITION NDIE1", "BOUNDARY CONDITION", 'B'},
    {107, "DIE VELOCITY", nullptr, 'B'},
    // The symmetry-plane flags are one value per node: no direction columns.
    {108, "SYMMETRY PLANE", nullptr, 0},
    {109, "BOUNDARY CONDITION NBCD1", "BOUNDARY CONDITION", 'B'},
    {110, "BOUNDARY CONDITION NBCD2", "BOUNDARY CONDITION", 'B'},
    {111, "BOUNDARY CONDITION NBCD3", "BOUNDARY CONDITION", 'B'},
};

struct Field_History_Caption {
    int First, Last;
    const char* Caption;
};

constexpr Field_History_Caption FIELD_HISTORY_CAPTIONS[] = {
    {115, 117, "Load, Writting..."},          {118, 120, "Work, Writting..."},
    {121, 121, "Volume Change, Writting..."}, {122, 122, "Node / Element, Writting..."},
    {123, 123, "Time Step, Writting..."},
};

// The two header lines of field code `code` in `form`.
void Field_Header_Lines(Table_Sink& sink, Table_Form form, int code) {
    sink.Set_CSV(Table_Form_CSV(form));
    const Result_Header header = Result_Header_Table(code);
    std::string title, variables;
    const char* const dimension = Table_Form_Dimension(form) == 2 ? "QUELM2D" : "QUELM3D";
    if (Table_Form_CSV(form)) {
        title = std::string(dimension) + " to EXCEL(" + header.Title + ")";
        variables = "X, Y, Z";
        for (const std::string& c : header.Columns) variables += ", " + c;
    } else {
        title = std::string("TITLE = \"") + dimension + " to TECPLOT(" + header.Title + ")\"";
        variables = "VARIABLES = \"X\", \"Y\", \"Z\"";
        for (const std::string& c : header.Columns) variables += ", \"" + c + "\"";
    }
    Table_Header_Line(sink, title);
    Table_Header_Line(sink, variables);
}

} // namespace

Result_Header Result_Header_Table(int field_code) {
    const int code = std::abs(field_code);
    for (const Field_Header_Row& row : FIELD_HEADER_ROWS) {
        if (row.Code != code) continue;
        Result_Header header{row.Title, {row.Column ? row.Column : row.Title}};
        if (Zone_Vector_Field(code))
            for (const char* axis : {"x", "y", "z"})
                header.Columns.push_back(std::string(1, row.Direction) + axis);
        return header;
    }
    const std::string name = "VARIABLE " + std::to_string(code);
    return {name, {name}};
}

void Write_PST_Variable(Table_Sink& sink, bool show_progress, Table_Form form) {
    const int history = std::abs(static_cast<int>(Model_Word_High(PST.Variable)));
    for (const Field_History_Caption& h : FIELD_HISTORY_CAPTIONS) {
        if (history < h.First || history > h.Last) continue;
        if (show_progress) Set_Progress(999, h.Caption);
        Write_History_Table(sink, form, history);
        if (show_progress) Set_Progress(-999, "");
        return;
    }
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if (code == 5) return;
    Field_Header_Lines(sink, form, code);
    const auto workpiece = [code](const Model& body, Table_Sink& s, bool progress, std::string_view name) {
        Write_Zone_WPCS(body, s, progress, name, code);
    };
    const bool every_group = Table_Form_Dimension(form) == 2;
    const auto die = [code, every_group](const Model& body, Table_Sink& s, bool progress,
                                         std::string_view name) {
        Write_Zone_DIES(body, s, progress, name, code, every_group);
    };
    for (int i = 1; i <= PST.nWPCS && sink.Error() == 0; ++i)
        Table_Body_Zone(sink, show_progress, PST.WPCS, PST.nWPCS, i, "Workpiece_", TABLE_WORKPIECE_CAPTION,
                        workpiece);
    for (int i = 1; i <= PST.nUDIE && sink.Error() == 0; ++i)
        Table_Body_Zone(sink, show_progress, PST.UDIE, PST.nUDIE, i, "Upper_Die_", TABLE_UPPER_DIE_CAPTION,
                        die);
    for (int i = 1; i <= PST.nLDIE && sink.Error() == 0; ++i)
        Table_Body_Zone(sink, show_progress, PST.LDIE, PST.nLDIE, i, "Lower_Die_", TABLE_LOWER_DIE_CAPTION,
                        die);
}
