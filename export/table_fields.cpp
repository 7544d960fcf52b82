/*
 * Writes the table of a post-processing window from the shared record PST. Write_PST_Variable
 * tries the high word of PST.Variable first: a history code there gives one curve table and ends
 * the call. Otherwise the low word is the field code, which shapes the header lines and goes to
 * the zone writers of the workpieces, upper dies and lower dies, in that order. Header and node
 * rows are built separately from this one code, so a column added to one must be added to the
 * other.
 */
#include "export/table_fields.h"

#include "export/table_geometry.h"
#include "export/table_writers.h"
#include "export/table_zones.h"
#include "mesh/model_record.h"
#include "model/post_view/variable_titles.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"

#include <cstdlib>
#include <string_view>

namespace {

struct Field_History_Caption {
    int First, Last;
    const char* Caption;
};

// The ranges run from 115 to 123 without gap or overlap, so a code matches one row at most: 119
// falls in 118 to 120 and gets the Work caption.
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
        // With the title and column VARIABLE 130, the 3-D form gives TITLE = "QUELM3D to
        // TECPLOT(VARIABLE 130)" and VARIABLES = "X", "Y", "Z", "VARIABLE 130".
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
    const PST_Variable_Title_Row* row = PST_Variable_Title_Of(code);
    const std::string title = row ? PST_Variable_Title_For(*row, PST_Title_Use::Table) : std::string();
    if (title.empty()) {
        const std::string name = "VARIABLE " + std::to_string(code);
        return {name, {name}};
    }
    // The row is not null from here on, since a missing row leaves the title empty and has
    // returned above. A row without a column name repeats its title as the column.
    Result_Header header{title, {row->Column ? row->Column : title}};
    if (Zone_Vector_Field(code))
        for (const char* axis : {"x", "y", "z"})
            header.Columns.push_back(std::string(1, row->Direction) + axis);
    return header;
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
    // Returns before the header lines, so field code 5 puts nothing at all into the sink.
    if (code == 5) return;
    Field_Header_Lines(sink, form, code);
    // The lambdas bind the field code, because Table_Body_Zone calls its writer without one.
    const auto workpiece = [code](const Model& body, Table_Sink& s, bool progress, std::string_view name) {
        Write_Zone_WPCS(body, s, progress, name, code);
    };
    const bool every_group = Table_Form_Dimension(form) == 2;
    const auto die = [code, every_group](const Model& body, Table_Sink& s, bool progress,
                                         std::string_view name) {
        Write_Zone_DIES(body, s, progress, name, code, every_group);
    };
    // The sink's error is tested before each body, so a failed write ends all three loops.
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
