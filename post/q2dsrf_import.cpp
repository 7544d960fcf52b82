/*
 * Walks one import from file name to filled SRF through a reader unit that lives as long as the
 * program. Q2DSRF_Read_Step_Info opens the file, checks the directory, lets the user pick an
 * entry, loads that step's directory and then reads workpiece and dies. Every way out closes the
 * unit and calls Q2DSRF_Restore_Shown_Result, so a new early return must do both.
 */
#include "post/q2dsrf_import.h"

#include "base/io_status.h"
#include "model/post_view/extract_step_list.h"
#include "model/records/result_models.h"
#include "platform/log.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_restore.h"
#include "post/q2dsrf_step_bodies.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_import.h"

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

// The message is built after the close, so it depends on Q2DSRF_Close leaving unit.Fault in place.
// An empty Fault ends the import without a box.
void Q2DSRF_Import_Fail(Q2DSRF_Unit& unit) {
    Q2DSRF_Close(unit);
    Q2DSRF_Restore_Shown_Result();
    if (!unit.Fault.empty()) Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
}

} // namespace

Q2DSRF_Unit& Q2DSRF_Import_Reader() {
    static Q2DSRF_Unit unit;
    return unit;
}

void Q2DSRF_Choose_Step(Q2DSRF_Unit& unit, std::int32_t& k, std::int32_t& step) {
    k = 0;
    step = 0;
    const Q2DSRF_Step_Store& dir = unit.Steps;
    std::string told;
    // The smallest of the entry count, the capacity and the three list sizes bounds the entries,
    // so no list is indexed past its end.
    const std::int32_t entries = Result_Import_Offered_Entries(
        std::min({dir.nEntry, Q2DSRF_STEP_CAPACITY, static_cast<std::int32_t>(dir.Step.size()),
                  static_cast<std::int32_t>(dir.Kind.size()), static_cast<std::int32_t>(dir.Table.size())}),
        dir.nEntry_File,
        [&](std::int32_t i) {
            // Entries count from 1 and the lists from 0. An entry passes only if its whole record
            // table lies in the file.
            const std::int32_t record = dir.Table[static_cast<std::size_t>(i - 1)];
            return record >= 1 && Q2DSRF_Run_Fits(unit, record, Q2DSRF_TABLE_WORDS);
        },
        told);
    if (!told.empty()) Q2DSRF_Report_Once(unit, told);
    if (entries < 2) {
        Q2DSRF_Report_Once(unit, Result_Import_No_Step_Text() + "\r\rfile : " + unit.State_Path);
        return;
    }
    // Skipping element 0 makes row 1 the second entry: with 5 entries there are rows 1 to 4, and
    // row 3 gives k = 4 and the step in Step[3].
    const std::vector<Extract_Step_Row> rows =
        Extract_Step_Rows(dir.Step.data() + 1, dir.Kind.data() + 1, entries - 1);
    const std::int32_t row = Result_Import_Choose_Row(rows, Extract_Step_File_Of(unit.State_Path));
    if (row < 1 || row > entries - 1) return;
    k = row + 1;
    step = dir.Step[static_cast<std::size_t>(k - 1)];
}

void Q2DSRF_Read_Step_Info(std::string_view path_text) {
    const std::string path(path_text.substr(0, path_text.find('\0')));
    Q2DSRF_Unit& unit = Q2DSRF_Import_Reader();
    Q2DSRF_Close(unit);
    Q2DSRF_Clear_State(unit); // each import tells its messages afresh
    int error = 0;
    const int opened = Q2DSRF_Open(path, unit, error);
    if (opened != 1) {
        Q2DSRF_Close(unit);
        Q2DSRF_Restore_Shown_Result();
        // A result of 0 from the open carries no error number of its own here and is told as
        // ENOENT.
        Show_IOSTAT_File_Error(path, opened == 0 ? ENOENT : error, IO_Operation::Open, IO_Purpose::Read);
        return;
    }
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    // SRF has not been touched yet, so this refusal keeps its contents, unlike the two below.
    if (status < 0) return Q2DSRF_Import_Fail(unit);
    std::int32_t k = 0, step = 0;
    Q2DSRF_Choose_Step(unit, k, step);
    if (k <= 0) {
        Q2DSRF_Close(unit);
        Q2DSRF_Restore_Shown_Result();
        return;
    }
    Q2DSRF_Read_Step_Directory(unit, step, status);
    if (status <= 0) {
        SRF_Reset(SRF);
        return Q2DSRF_Import_Fail(unit);
    }
    const bool read = Q2DSRF_Read_Step_Workpiece(unit) && Q2DSRF_Read_Step_Dies(unit);
    Q2DSRF_Close(unit);
    if (!read) {
        SRF_Reset(SRF); // nothing of a refused step is imported
        return Q2DSRF_Import_Fail(unit);
    }
    // The order must match the kind numbers the text function gets: 0 workpiece, 1 upper die, 2
    // lower die. A missing kind is only told; the other bodies stay imported.
    const std::int32_t counts[3] = {SRF.nWPCS, SRF.nUDIE, SRF.nLDIE};
    for (int kind = 0; kind < 3; ++kind)
        if (counts[kind] <= 0) Q2DSRF_Report_Once(unit, Result_Import_Missing_Body_Text(kind, step, path));
    Q2DSRF_Restore_Shown_Result();
}

bool Q2DSRF_Result_Step_Reader(std::string_view path) {
    Read_QUELM2D_Q2DSRF(path, "I");
    return SRF.nWPCS > 0 || SRF.nUDIE > 0 || SRF.nLDIE > 0;
}
