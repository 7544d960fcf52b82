/*
 * Builds the die mesh in one run: check the step range, open the result, trace the outline twice,
 * gather the contact density, then remesh. The stages pass their data through the globals DIE2 and
 * Density and through E2D.Die_Run, so their order is fixed. Each failure shows its message and
 * returns false, while a scope object resets the running mark.
 */
#include "jobs/die_mesh_generation.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "jobs/die_density.h"
#include "jobs/die_mesh_texts.h"
#include "jobs/die_outline.h"
#include "mesh/analysis_records.h"
#include "mesh/density_regions.h"
#include "mesh/quad/looping_generate.h"
#include "mesh/quad/remesh_2d.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/q2dsrf_records.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// DIE2.Mesh_Running and the progress for the life of the generation, on every way out.
class Generation_Scope {
public:
    Generation_Scope() {
        DIE2.Mesh_Running = 1;
        Set_Progress(999, Die_Mesh_Text(DIE_MESH_TEXT_EXTRACT));
    }
    ~Generation_Scope() {
        Set_Progress(PROGRESS_CLOSE, {});
        DIE2.Mesh_Running = 0;
    }
    Generation_Scope(const Generation_Scope&) = delete;
    Generation_Scope& operator=(const Generation_Scope&) = delete;
};

// The progress is closed before the modal box opens. DIE2.Mesh_Running is still 1 while the box is
// shown, as the scope ends only when the caller returns. The result is false so that callers can
// return it directly.
bool Refuse(const std::string& text) {
    Set_Progress(PROGRESS_CLOSE, {});
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box_UTF8(MsgBox);
    return false;
}

// The geometry pass at step s: the outline of the analysed die.
bool Geometry_Pass(Q2DSRF_Unit& unit, std::int32_t s) {
    Log_Write("DIE2_Extract_Geom");
    Message_Loop_Step();
    std::int32_t answer = 0;
    Q2DSRF_Read_Step_Directory(unit, s, answer);
    // No message here: the caller builds one from what the unit recorded.
    if (answer != 1) return false;
    DIE2.Pass = 0;
    if (!DIE2_Gather_Die_Mesh(unit)) return false;
    DIE2_Log_Counts(s);
    return true;
}

} // namespace

bool DIE2_Mesh_Generation(std::string_view result_path) {
    Busy_Mark busy;
    Wait_Cursor_Scope wait;
    Generation_Scope running;
    E2D_Run& run = E2D.Die_Run;
    Analysis_Setting& setting = run.Setting;
    const std::int32_t target = setting.Elem_Count;
    // The smaller of the two counts, so that a checked position can be looked up in Step_List.
    const std::int32_t offered = std::min(run.nStep, run.Step_List.Count());
    const std::int32_t first = setting.Step_First, last = setting.Step_Last;
    // Both ends are checked singly. A first position after the last one passes, and the density
    // pass then reads no step.
    if (first < 1 || first > offered || last < 1 || last > offered)
        return Refuse(Die_Mesh_Text(DIE_MESH_TEXT_STEP_RANGE,
                                    {std::to_string(first), std::to_string(last), std::to_string(offered)}));

    Q2DSRF_Unit unit;
    int error = 0;
    const int opened = Q2DSRF_Open(result_path, unit, error);
    if (opened == 0) return Refuse(Die_Mesh_Text(DIE_MESH_TEXT_NO_RESULT, {unit.Path}));
    if (opened < 0) {
        Set_Progress(PROGRESS_CLOSE, {});
        Show_IOSTAT_File_Error(unit.Path, error, IO_Operation::Open, IO_Purpose::Read);
        return false;
    }
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    if (status != 0) return Refuse(Q2DSRF_Illegal_Message(unit));

    const std::int32_t s = run.Step_List(first);
    Density.BD = 1.0;
    if (!Geometry_Pass(unit, s)) return Refuse(Q2DSRF_Illegal_Message(unit));
    // An area of 8000 with a target of 1000 gives 8000 / 2000 = 4 and a spacing of 2. The floor of
    // 2000 affects only the spacing; Remesh_2D still gets the target itself. A negative area is
    // raised to 0 before the root.
    const double a = DIE2.Area / std::max(target, 2000);
    Density.BD = std::sqrt(std::max(a, 0.0));
    Log_Write_Values("Density.BD", {Density.BD, static_cast<double>(target)});
    // The second geometry pass replaces the outline with one at the new spacing and leaves the
    // directory of step s loaded, which the density pass relies on.
    if (!Geometry_Pass(unit, s) || !DIE2_Extract_Density(unit, first, last))
        return Refuse(Q2DSRF_Illegal_Message(unit));
    run.Reference_X = DIE2.Die_Reference[0];
    run.Reference_Y = DIE2.Die_Reference[1];

    Set_Progress(999, Die_Mesh_Text(DIE_MESH_TEXT_MESHING));
    int meshed = 0;
    Remesh_Failure failure;
    Remesh_2D(target, meshed, failure);
    if (meshed == 0) {
        std::string why = Die_Mesh_Failure_Text(failure);
        // Where the mesher last gave up, so that the user knows which part of the die outline to look at.
        const Looping_Place place = Looping_Unsound_Box();
        if (place.Known)
            why += "\r" +
                   Die_Mesh_Text(DIE_MESH_TEXT_UNSOUND_AT,
                                 {Die_Mesh_Place_Text(place.X_Min, place.X_Max, place.Y_Min, place.Y_Max)});
        return Refuse(Die_Mesh_Text(DIE_MESH_TEXT_NOT_GENERATED, {why}));
    }
    // Done last, so that a failure leaves positions behind. With steps 0, 10, 20, 30, positions 2
    // and 4 become 10 and 30; calling again without resetting them would take these as positions.
    setting.Step_First = run.Step_List(first);
    setting.Step_Last = run.Step_List(last);
    return true;
}
