/*
 * Routes requests for the 3-D result file to the code that reads it. A mode letter selects a full
 * read, an import read or a watch step; the watch in turn gets the full read as a callback, so a
 * refresh and a direct read take the same path. The dialog services are lambdas that mostly open
 * the shared reader on the current result, run one read and close it again.
 */
#include "post/q3dsrf_entry.h"

#include "post/q3dsrf_import.h"

#include "files/result_file_access.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"
#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_flow.h"
#include "post/q3dsrf_mirror.h"

#include <string>

namespace {

void Q3DSRF_Entry_Read(std::string_view path) {
    Wait_Cursor_Scope wait;
    Open_QUELM3D_Q3DSRF(path);
}

} // namespace

void Read_QUELM3D_Q3DSRF(std::string_view path, std::string_view mode) {
    const std::string_view m = Result_Access_Text(mode);
    if (m == "R") {
        Q3DSRF_Entry_Read(path);
    } else if (m == "I") {
        Wait_Cursor_Scope wait;
        Q3DSRF_Read_Step_Info(path);
    } else if (m == "U") {
        Q3DSRF_Watch_File_Time(path, 1);
    }
}

void Q3DSRF_Keep_File_Time(std::string_view path, std::int32_t mode) { Q3DSRF_Watch_File_Time(path, mode); }

void Q3DSRF_Watch_File_Time(std::string_view path, std::int32_t mode) {
    path = Result_Access_Text(path);
    if (path.size() < 8) return;
    if (mode == 0) {
        Result_File_Keep_Time(path);
    } else if (mode == 1) {
        Q3DSRF_Watch_Step(path, Result_Watch_Tick());
    }
}

void Q3DSRF_Watch_Step(std::string_view path, std::uint32_t now) {
    // The shared watch code knows no file format; the two callbacks supply the read and the
    // pending test for this one.
    Result_Watch_Step(path, now, {Q3DSRF_Entry_Read, Q3DSRF_Refresh_Pending});
}

bool Q3DSRF_Open_Result(std::string_view path) {
    return Result_Open_Newest_Step(path, [](std::string_view p) { Read_QUELM3D_Q3DSRF(p, "R"); });
}

namespace {

// Runs `read` on the reader opened on the file PST.File names; false when it cannot be opened.
template <class Read> bool Q3DSRF_Entry_On_Result(Read read) {
    // This is the one shared reader, so `read` must not call this function again: the inner call
    // would close the unit under the outer one.
    Q3DSRF_Unit& unit = Q3DSRF_Reader();
    int error = 0;
    if (Q3DSRF_Open(Result_Access_Text(PST.File.View()), unit, error) != 1) return false;
    read(unit);
    Q3DSRF_Close(unit);
    return true;
}

} // namespace

Post_Service_Hooks Q3DSRF_Service_Hooks() {
    Post_Service_Hooks hooks;
    hooks.Read_Flow_Lines = [](std::int32_t mode) {
        Q3DSRF_Entry_On_Result([mode](Q3DSRF_Unit& unit) { Q3DSRF_Read_Flow_Lines(unit, mode, 0); });
    };
    hooks.Mirror_Bodies = [](std::int32_t mode, std::int32_t second, std::int32_t third) {
        PST_Mirror_Bodies(mode, second, third);
    };
    hooks.Read_Step_Directory = [](std::int32_t step, std::int32_t& status) {
        // Set first because the lambda is skipped when the file does not open, and the caller must
        // then see 0.
        status = 0;
        Q3DSRF_Entry_On_Result([step, &status](Q3DSRF_Unit& unit) {
            Q3DSRF_Read_Step_Directory(unit, Q3DSRF_File_Step_Number(unit, step), status);
        });
    };
    hooks.Step_First_Record = [](std::int32_t step) -> std::int32_t {
        const PST_Step_Directory& steps = PST.Step;
        // Both the count and the list's own size bound the place: place 6 of a 5-step list answers
        // 0.
        if (step < 1 || step > steps.nStep || step > steps.Step_Number.Count()) return 0;
        // The listed number stands as the answer if the file cannot be opened.
        std::int32_t number = steps.Step_Number(step);
        Q3DSRF_Entry_On_Result([step, &number](Q3DSRF_Unit& unit) { number = Q3DSRF_Place_Step_Number(unit, step); });
        return number;
    };
    return hooks;
}
