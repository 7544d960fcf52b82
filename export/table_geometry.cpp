/*
 * Writes the geometry tables of project, workspace and pre-processing windows and picks the table
 * writer for a window of any kind. Write_Window_Table looks the window up in MDI.MDI_Table and
 * branches on its kind; post-processing windows go to the field tables instead. The geometry
 * writers put out their header lines, look the window up again and pass its bodies to
 * Table_Body_Zone, which checks the ordinal, brackets the zone with progress calls and runs the
 * zone writer. Failures are kept in the sink, and later steps test it before they write.
 */
#include "export/table_geometry.h"

#include "export/table_writers.h"
#include "mesh/model_record.h"
#include "model/records/model_arrays.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* GEOMETRY_MODEL_CAPTION = "Model geometry, Writting...";

// The two header lines of a geometry table.
void Geometry_Header(Table_Sink& sink, Table_Form form) {
    sink.Set_CSV(Table_Form_CSV(form));
    const char* const dimension = Table_Form_Dimension(form) == 2 ? "QUELM2D" : "QUELM3D";
    if (Table_Form_CSV(form)) {
        Table_Header_Line(sink, std::string(dimension) + " to EXCEL");
        Table_Header_Line(sink, "X, Y, Z");
        return;
    }
    Table_Header_Line(sink, std::string("TITLE = \"") + dimension + " to TECPLOT\"");
    Table_Header_Line(sink, "VARIABLES = \"X\", \"Y\", \"Z\"");
}

// The window's record, or nullptr for an id outside the table.
const Window_View* Geometry_Window(std::int32_t window_id) {
    // The id has to lie within both the count in use and the bounds of the array, as the two are
    // held separately; 0 gives nullptr.
    if (window_id < 1 || window_id > MDI.nMDI || window_id > MDI.MDI_Table.Upper() ||
        window_id < MDI.MDI_Table.Lower())
        return nullptr;
    // Points at the table's own entry, not at a copy.
    return &MDI.MDI_Table(window_id);
}

// The zone of a project or pre-processing body of tree kind `kind` (30 to 41) and ordinal `number`
// from the three body arrays given; other kinds write nothing.
void Geometry_Body_Of_Kind(Table_Sink& sink, bool show_progress, std::int32_t kind, std::int32_t number,
                           const Model_Array& workpieces, int n_workpieces, const Model_Array& upper_dies,
                           int n_upper_dies, const Model_Array& lower_dies, int n_lower_dies) {
    // Kind and ordinal together name a body: kind 35 with number 2 is the second upper die.
    // Workpieces and dies differ in their zone writer as well as in array and prefix.
    if (kind >= 30 && kind <= 33)
        Table_Body_Zone(sink, show_progress, workpieces, n_workpieces, number, "Workpiece_",
                        TABLE_WORKPIECE_CAPTION, Write_Zone_Geometry);
    else if (kind >= 34 && kind <= 37)
        Table_Body_Zone(sink, show_progress, upper_dies, n_upper_dies, number, "Upper_Die_",
                        TABLE_UPPER_DIE_CAPTION, Write_Zone_Geometry_DIES);
    else if (kind >= 38 && kind <= 41)
        Table_Body_Zone(sink, show_progress, lower_dies, n_lower_dies, number, "Lower_Die_",
                        TABLE_LOWER_DIE_CAPTION, Write_Zone_Geometry_DIES);
}

} // namespace

void Table_Header_Line(Table_Sink& sink, std::string_view text) {
    // Once the sink holds an error, no further text is added to its line.
    if (sink.Error() != 0) return;
    sink.Line() += text;
    sink.End_Line();
}

void Table_Body_Zone(Table_Sink& sink, bool show_progress, const Model_Array& bodies, int count, int number,
                     std::string_view prefix, const char* caption, const Table_Zone_Writer& writer) {
    // An ordinal must fit both the recorded count and the array: with a count of 3 over an array
    // of 2, number 3 writes nothing and shows no progress.
    if (sink.Error() != 0 || number < 1 || number > std::min(count, bodies.Count())) return;
    if (show_progress) Set_Progress(999, caption);
    writer(bodies(number), sink, show_progress, Zone_Name(prefix, number));
    // Reached also when the writer has left an error in the sink, so the closing progress call
    // still follows the opening one.
    if (show_progress) Set_Progress(-999, "");
}

// In the CSV form the project and workspace tables are also known as Write_CSV_PRJ_Geometry and
// Write_CSV_WSP_Geometry: the CSV header lines, then the same zones.
// Every table starts with its header lines; a window showing a body the project no longer holds (its
// ordinal outside its array) adds no zone.
void Write_PRJ_Geometry(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id) {
    // The header comes before the window check, so a direct call with an id outside the table
    // still gives the two header lines.
    Geometry_Header(sink, form);
    const Window_View* window = Geometry_Window(window_id);
    if (!window) return;
    Geometry_Body_Of_Kind(sink, show_progress, window->Sub_Kind, window->Index, PRJ.WPCS, PRJ.nWPCS, PRJ.UDIE,
                          PRJ.nUDIE, PRJ.LDIE, PRJ.nLDIE);
}

void Write_WSP_Geometry(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id) {
    Geometry_Header(sink, form);
    const Window_View* window = Geometry_Window(window_id);
    if (!window || window->Sub_Kind < 30 || window->Sub_Kind > 33) return;
    Table_Body_Zone(sink, show_progress, WSP.Model, WSP.nModel, window->Index, "Model_",
                    GEOMETRY_MODEL_CAPTION, Write_Zone_Geometry);
}

void Write_PRE_Geometry(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id) {
    Geometry_Header(sink, form);
    const Window_View* window = Geometry_Window(window_id);
    if (!window) return;
    const std::int32_t stage = window->Index;
    // The window's index is the stage number here, tested against the stage count and the array
    // bounds before PRE.PROC is read.
    if (stage < 1 || stage > PRE.nPROC || stage > PRE.PROC.Upper() || stage < PRE.PROC.Lower()) return;
    const PROC& entry = PRE.PROC(stage);
    // The smaller of the stage's model count and its array's upper bound ends the loop: 5 models
    // recorded over an upper bound of 3 stop at 3.
    const int models = std::min<int>(entry.nMODL, entry.Models.Upper());
    for (int u = entry.Models.Lower(); u <= models && sink.Error() == 0; ++u) {
        // A stage entry holds no body itself, only the kind and ordinal of one in the PRE arrays.
        const PRE_Stage_Model& model = entry.Models(u);
        Geometry_Body_Of_Kind(sink, show_progress, model.Kind, model.Index, PRE.WPCS, PRE.nWPCS, PRE.UDIE,
                              PRE.nUDIE, PRE.LDIE, PRE.nLDIE);
    }
}

void Write_Window_Table(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id) {
    const Window_View* window = Geometry_Window(window_id);
    // Returns ahead of any table writer, so an unknown id leaves the sink without header lines, as
    // does a window kind not listed below.
    if (!window) return;
    switch (window->Kind) {
    case MDI_KIND_PROJECT:
        Write_PRJ_Geometry(sink, show_progress, form, window_id);
        break;
    case MDI_KIND_WORKSPACE:
        Write_WSP_Geometry(sink, show_progress, form, window_id);
        break;
    case MDI_KIND_PREPROCESSING:
        Write_PRE_Geometry(sink, show_progress, form, window_id);
        break;
    case MDI_KIND_POSTPROCESSING:
        // Takes no window id: the field table is read from PST, whichever post-processing window
        // was asked for.
        Write_PST_Variable(sink, show_progress, form);
        break;
    default:
        break;
    }
}
