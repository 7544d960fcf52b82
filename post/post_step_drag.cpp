/*
 * Tells when a mouse drag has gone far enough to count, and loads the current step's bodies of a
 * two-dimensional result into SRF, closing the reader unit on each path after the open attempt.
 */
#include "post/post_step_drag.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_records.h"
#include "post/q2dsrf_step_bodies.h"
#include "post/result_access.h"

#include <cstdlib>
#include <string>

bool Pst_Drag_Beyond_Start(std::int32_t dx, std::int32_t dy, std::int32_t drag_distance) {
    // Doubled in 64 bits so that it cannot overflow. For a distance of 4, a move of 8 is not yet
    // beyond and 9 is.
    const std::int64_t limit = 2LL * drag_distance;
    return std::llabs(dx) > limit || std::llabs(dy) > limit;
}

bool Pst_Drag_Read_Step_Bodies() {
    const std::int16_t analysis = Model_Word_Low(PST.Kind);
    if (analysis != 2 && analysis != -2) return true;
    SRF_Reset(SRF);
    const PST_Step_Directory& s = PST.Step;
    if (s.Current < 1 || s.Current > s.nStep || s.Current > s.Step_Number.Count()) return false;
    const std::string path(Result_Access_Text(PST.File.View()));
    Q2DSRF_Unit& unit = Q2DSRF_Reader();
    int error = 0;
    if (Q2DSRF_Open(path, unit, error) != 1) {
        Q2DSRF_Close(unit);
        return false;
    }
    // The directory first: the place's own entry names the step.
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    // The directory is read only after the capacity check leaves status 0; success is then status
    // 1.
    if (status == 0) Q2DSRF_Read_Step_Directory(unit, Q2DSRF_Place_Step_Number(unit, s.Current), status);
    Q2DSRF_Close(unit);
    if (status != 1) return false;
    return Q2DSRF_Load_Step_Bodies(unit, path);
}
