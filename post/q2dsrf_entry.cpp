/*
 * Sends a mode letter to a step read, a step-information read or a watch step, and hands the
 * shared result-access code the 2-D reader as callbacks. Mode R and the watch read through one
 * wrapper, so both hold the wait cursor.
 */
#include "post/q2dsrf_entry.h"

#include "files/result_file_access.h"
#include "model/records/online_module.h"
#include "platform/hooks.h"
#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_import.h"
#include "post/q2dsrf_later.h"
#include "post/result_access.h"

namespace {

void Q2DSRF_Entry_Read(std::string_view path) {
    Wait_Cursor_Scope wait;
    Open_QUELM2D_Q2DSRF(path);
}

} // namespace

void Read_QUELM2D_Q2DSRF(std::string_view path, std::string_view mode) {
    const std::string_view m = Result_Access_Text(mode);
    if (m == "R") {
        Q2DSRF_Entry_Read(path);
    } else if (m == "I") {
        Wait_Cursor_Scope wait;
        Q2DSRF_Read_Step_Info(Result_Access_Text(path));
    } else if (m == "U") {
        Q2DSRF_Watch_File_Time(path, 1);
    }
}

void Q2DSRF_Keep_File_Time(std::string_view path, std::int32_t mode) { Q2DSRF_Watch_File_Time(path, mode); }

void Q2DSRF_Watch_File_Time(std::string_view path, std::int32_t mode) {
    path = Result_Access_Text(path);
    // Measured after trailing blanks are dropped: a 5-character name padded to 20 is still
    // ignored.
    if (path.size() < 8) return;
    if (mode == 0) {
        Result_File_Keep_Time(path);
    } else if (mode == 1 && Edition == 0) {
        Q2DSRF_Watch_Step(path, Result_Watch_Tick());
    }
}

void Q2DSRF_Watch_Step(std::string_view path, std::uint32_t now) {
    // The second callback reports on the last directory load, so its answer belongs to this file
    // only once the first has run.
    Result_Watch_Step(path, now, {Q2DSRF_Entry_Read, Q2DSRF_Refresh_Pending});
}

bool Q2DSRF_Open_Result(std::string_view path) {
    return Result_Open_Newest_Step(path, [](std::string_view p) { Read_QUELM2D_Q2DSRF(p, "R"); });
}
