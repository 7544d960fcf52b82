/*
 * Reloads the shown 2-D result's current step into the one shared reader: open, directory, then
 * step tables. An unreadable file or directory resets both reader and post data. An unreadable
 * step only zeroes the shown counts.
 */
#include "post/q2dsrf_restore.h"

#include "files/project_save.h"
#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_records.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

void Q2DSRF_Restore_Full_Reset(Q2DSRF_Unit& unit) {
    Q2DSRF_Close(unit);
    Q2DSRF_Clear_State(unit);
    Project_Post_Step_Empty();
    PST_Free_PROC(PST.PROC);
}

} // namespace

void Q2DSRF_Restore_Shown_Result() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    if (kind != 2 && kind != -2) return; // a 3-D result is the 3-D reader's
    Q2DSRF_Unit& unit = Q2DSRF_Reader();
    const std::string path(PST.File.View());
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec) || ec)
        return Q2DSRF_Restore_Full_Reset(unit);
    // Entry 1 is the initial state, which has no step tables.
    const std::int32_t index = PST.Step.Current;
    if (index < 1 || index > PST.Step.nStep) return;
    int error = 0;
    if (Q2DSRF_Open(path, unit, error) != 1) return Q2DSRF_Restore_Full_Reset(unit);
    std::int32_t status = 0;
    // Fills Steps first, because the step number looked up below comes from its entry list.
    Q2DSRF_Check_Capacity(unit, status);
    if (status < 0) return Q2DSRF_Restore_Full_Reset(unit);
    std::int32_t answer = 0;
    // The 0-based subscript skips entry 1: index 1 takes Step[1], which is entry 2. With nEntry 5,
    // index 4 reads entry 5, while index 5 leaves answer 0.
    if (index < unit.Steps.nEntry)
        Q2DSRF_Read_Step_Directory(unit, unit.Steps.Step[static_cast<std::size_t>(index)], answer);
    if (answer != 1) {
        PST.nWPCS = PST.nUDIE = PST.nLDIE = 0;
        PST.Step.nStep = PST.Step.nStep_Previous = 0;
        ISO.nWPCS = ISO.nUDIE = ISO.nLDIE = 0;
        CUT.nWPCS = CUT.nUDIE = CUT.nLDIE = 0;
    }
    // Closing keeps the loaded tables, which later field reads use.
    Q2DSRF_Close(unit);
}
