#include "post/history_refresh.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_2d.h"
#include "post/history_read.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_history.h"
#include "post/result_access.h"
#include "post/result_whole_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double HISTORY_REFRESH_BELOW = 0.00001;      // counts and step numbers are kept this far below
constexpr int HISTORY_REFRESH_COUNT_WORD = 8;          // record-table word of the count block
constexpr int HISTORY_REFRESH_TIME_WORD = 12;          // record-table word of the time block
constexpr std::int32_t HISTORY_REFRESH_COUNT_3D = 4;   // words of the count block, 3-D
constexpr std::int32_t HISTORY_REFRESH_COUNT_2D = 104; // 2-D (STEPHEAD)
constexpr std::int32_t HISTORY_REFRESH_TIME_WORDS = 10;
constexpr std::int32_t HISTORY_REFRESH_TIME_WORDS_OLD = 8; // 2-D files below version 20

// The directory as the readers' copy holds it: entry i (from 1) at [i - 1].
struct History_Refresh_Directory {
    std::vector<std::int32_t> Step;  // step number
    std::vector<std::int32_t> Table; // first record of the entry's record table (0 for entry 1)
};

History_Refresh_Directory History_Refresh_Entries(const Q2DSRF_Unit& unit) {
    const Q2DSRF_Step_Store& s = unit.Steps;
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(0, s.nEntry)), s.Step.size(), s.Table.size()});
    History_Refresh_Directory dir;
    dir.Step.assign(s.Step.begin(), s.Step.begin() + static_cast<std::ptrdiff_t>(n));
    dir.Table.assign(s.Table.begin(), s.Table.begin() + static_cast<std::ptrdiff_t>(n));
    return dir;
}

History_Refresh_Directory History_Refresh_Entries(const Q3DSRF_Unit& unit) {
    const Q3DSRF_Directory& d = unit.Dir;
    History_Refresh_Directory dir;
    for (std::int32_t i = 1; i <= d.nEntry && i <= Q3DSRF_STEP_CAPACITY; ++i) {
        dir.Step.push_back(d.Step[i]);
        dir.Table.push_back(d.Table[i]);
    }
    return dir;
}

// The abscissa of a node / element row: the step time, or the step number's magnitude kept below it.
double History_Refresh_X(std::int32_t versus_time, double time, std::int32_t step_number) {
    return versus_time == 1 ? time : std::fabs(static_cast<double>(step_number)) - HISTORY_REFRESH_BELOW;
}

// The record layer and the messages of either side.
bool History_Refresh_Fits(const Q2DSRF_Unit& unit, std::int32_t record, std::int32_t count) {
    return Q2DSRF_Run_Fits(unit, record, count);
}
bool History_Refresh_Fits(const Q3DSRF_Unit& unit, std::int32_t record, std::int32_t count) {
    return Q3DSRF_Run_Fits(unit, record, count);
}
void History_Refresh_Record_IO(Q2DSRF_Unit& unit, std::int32_t& record, std::int32_t* words,
                               std::int32_t count, std::int32_t& status) {
    Q2DSRF_Record_IO(unit, record, words, count, 2, status);
}
void History_Refresh_Record_IO(Q3DSRF_Unit& unit, std::int32_t& record, std::int32_t* words,
                               std::int32_t count, std::int32_t& status) {
    Q3DSRF_Record_IO(unit, record, words, count, 2, status);
}
// The malformed-file box for the unit's file, `text` saying why (once per file and text), once nothing
// writes the file: a solver may not have filled the step yet.
void History_Refresh_Malformed(Q2DSRF_Unit& unit, std::string text) {
    if (!text.empty()) Q2DSRF_Refuse(unit, std::move(text));
    PST_History_Tell_Malformed(unit);
}
void History_Refresh_Malformed(Q3DSRF_Unit& unit, std::string text) {
    if (!text.empty()) Q3DSRF_Refuse(unit, std::move(text));
    PST_History_Tell_Malformed(unit);
}

// Reads `count` words of the block that starts at `record`, a block `name` of step `step`; a block
// outside the file, or one that cannot be read, gives the malformed-file box and false.
template <class Unit>
bool History_Refresh_Block(Unit& unit, std::int32_t step, const char* name, std::int32_t record,
                           std::int32_t* words, std::int32_t count) {
    if (!History_Refresh_Fits(unit, record, count)) {
        History_Refresh_Malformed(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {std::to_string(step), name, std::to_string(record)}));
        return false;
    }
    std::int32_t at = record, io = 0;
    History_Refresh_Record_IO(unit, at, words, count, io);
    if (io == 1) return true;
    History_Refresh_Malformed(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {std::to_string(at)}));
    return false;
}

// What one step of the directory gives the passes.
struct History_Refresh_Row {
    std::int32_t Step = 0;
    std::int32_t Nodes = 0, Elements = 0; // count block words 1 and 2
    double Time = 0.0;                    // the first real of the time block
};

// Reads the rows of directory entries 2 .. n: each step's record table, its count block of
// `count_words` words (none when 0) and its time block of `time_words` words. False at the first read
// that fails or names a record outside the file.
template <class Unit>
bool History_Refresh_Rows(Unit& unit, const History_Refresh_Directory& dir, std::int32_t count_words,
                          std::int32_t time_words, std::vector<History_Refresh_Row>& rows) {
    rows.clear();
    rows.reserve(dir.Step.size());
    std::vector<std::int32_t> table(Q3DSRF_TABLE_WORDS + 1, 0);
    std::int32_t counts[HISTORY_REFRESH_COUNT_2D] = {};
    std::int32_t times[HISTORY_REFRESH_TIME_WORDS] = {};
    for (std::size_t i = 1; i < dir.Step.size(); ++i) {
        const std::int32_t step = dir.Step[i];
        if (!History_Refresh_Block(unit, step, "RECTAB", dir.Table[i], table.data() + 1, Q3DSRF_TABLE_WORDS))
            return false;
        History_Refresh_Row& row = rows.emplace_back();
        row.Step = step;
        if (count_words > 0) {
            if (!History_Refresh_Block(unit, step, "RECTAB(8)", table[HISTORY_REFRESH_COUNT_WORD], counts,
                                       count_words))
                return false;
            row.Nodes = counts[0];
            row.Elements = counts[1];
        }
        if (!History_Refresh_Block(unit, step, "RECTAB(12)", table[HISTORY_REFRESH_TIME_WORD], times,
                                   time_words))
            return false;
        std::memcpy(&row.Time, times, sizeof row.Time);
    }
    return true;
}

// The readers' directory read; false when it fails, with the malformed-file box when the file is
// long enough to hold a directory (a shorter one is a file a solver has only begun).
bool History_Refresh_Read_Directory(Q2DSRF_Unit& unit) {
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    if (status == 0) return true;
    if (Q2DSRF_Run_Fits(unit, 1, 1 + Q2DSRF_DIRECTORY_WORDS)) History_Refresh_Malformed(unit, {});
    return false;
}
bool History_Refresh_Read_Directory(Q3DSRF_Unit& unit) {
    std::int32_t status = 0;
    Q3DSRF_Check_Capacity(unit, status);
    if (status == 0) return true;
    if (Q3DSRF_Run_Fits(unit, 1, 1 + Q3DSRF_PLAIN_DIRECTORY_WORDS)) History_Refresh_Malformed(unit, {});
    return false;
}

void History_Refresh_Take_Version(const Q2DSRF_Unit& unit) {
    PST.JVERSION = unit.Steps.JVERSION;
    PST.Unit = unit.Steps.Unit_System;
}
void History_Refresh_Take_Version(const Q3DSRF_Unit& unit) {
    PST.JVERSION = unit.Dir.JVERSION;
    PST.Unit = unit.Dir.Unit_System;
}

// The step times of the rows, checked as the file gave them for the history of `code`: false, with
// the malformed-file box naming it, at the first that is no finite number.
template <class Unit>
bool History_Refresh_Times_Finite(Unit& unit, std::int32_t code,
                                  const std::vector<History_Refresh_Row>& rows) {
    std::vector<double> times;
    times.reserve(rows.size());
    for (const History_Refresh_Row& row : rows) times.push_back(row.Time);
    std::string refused =
        PST_History_Not_Finite(code, "Stroke(s)", times.data(), static_cast<std::int64_t>(times.size()));
    if (refused.empty()) return true;
    History_Refresh_Malformed(unit, std::move(refused));
    return false;
}

// Rebuilds the abscissa of a node / element curve that holds one row per step of PST.Step from the
// kept times or the step list; false when the record or the list does not hold the rows.
bool History_Refresh_Abscissa(PST_Node_Element_History& h) {
    const Array_I4& steps = PST.Step.Step_Number;
    if (h.X.Count() < h.nRow || h.T.Count() < h.nRow || steps.Count() < h.nRow) return false;
    for (std::int32_t k = 1; k <= h.nRow; ++k) h.X(k) = History_Refresh_X(h.Versus_Time, h.T(k), steps(k));
    return true;
}

template <class Unit> void History_Refresh_Node_Element(Unit& unit, std::int32_t count_words, bool two_d) {
    PST_Node_Element_History& h = PST.Node_Element_History;
    const std::int32_t r = PST.Step.nStep;
    if (h.File_Time == PST.File_Time) {
        if (PST.nNode_Element_Curves == 2 && h.nRow == r && r > 0 && History_Refresh_Abscissa(h)) return;
        if (r < 1) {
            PST_Reset_Node_Element_History(h);
            return;
        }
    }
    PST.nNode_Element_Curves = 0;
    h.nRow = 0;
    if (!History_Refresh_Read_Directory(unit)) {
        PST_Reset_Node_Element_History(h);
        return;
    }
    History_Refresh_Take_Version(unit);
    const History_Refresh_Directory dir = History_Refresh_Entries(unit);
    const std::int32_t time_words =
        two_d && PST.JVERSION < 20 ? HISTORY_REFRESH_TIME_WORDS_OLD : HISTORY_REFRESH_TIME_WORDS;
    std::vector<History_Refresh_Row> rows;
    if (dir.Step.size() < 2 || !History_Refresh_Rows(unit, dir, count_words, time_words, rows) ||
        !History_Refresh_Times_Finite(unit, 122, rows)) {
        PST_Reset_Node_Element_History(h);
        return;
    }
    const std::int32_t n = static_cast<std::int32_t>(rows.size());
    PST_Grow_Node_Element_History(h, n);
    for (std::int32_t k = 1; k <= n; ++k) {
        const History_Refresh_Row& row = rows[static_cast<std::size_t>(k - 1)];
        h.T(k) = row.Time;
        h.X(k) = History_Refresh_X(h.Versus_Time, row.Time, row.Step);
        h.Nodes(k) = row.Nodes - HISTORY_REFRESH_BELOW;
        h.Elements(k) = row.Elements - HISTORY_REFRESH_BELOW;
    }
    h.nRow = n;
    PST.nNode_Element_Curves = 2;
    h.File_Time = PST.File_Time;
}

// Empties what the readers hold of a file that is gone: no directory of it stays for the next read.
void History_Refresh_Forget_Directory(bool two_d) {
    if (two_d)
        Q2DSRF_Reader().Steps = Q2DSRF_Step_Store{};
    else
        Q3DSRF_Reader().Dir = Q3DSRF_Directory{};
}

} // namespace

void PST_Refresh_History() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    const bool two_d = kind == 2 || kind == -2;
    const std::string path(Result_Access_Text(PST.File.View()));
    int error = 0;
    Q2DSRF_Unit& unit_2d = Q2DSRF_Reader();
    Q3DSRF_Unit& unit_3d = Q3DSRF_Reader();
    const int opened = two_d ? Q2DSRF_Open(path, unit_2d, error) : Q3DSRF_Open(path, unit_3d, error);
    if (opened != 1) {
        two_d ? Q2DSRF_Close(unit_2d) : Q3DSRF_Close(unit_3d);
        History_Refresh_Forget_Directory(two_d);
        PST_Reset_Step_Directory(PST.Step);
        PST_Reset_Load_History(PST.Load_History);
        PST_Reset_Torque_History(PST.Torque_History);
        PST_Reset_Volume_History(PST.Volume_History);
        PST_Reset_Node_Element_History(PST.Node_Element_History);
        return;
    }
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
    if (code >= 115 && code <= 123) {
        if (two_d)
            PST_Read_History_2D(unit_2d, code);
        else
            Q3DSRF_Read_History(unit_3d, code);
    }
    two_d ? Q2DSRF_Close(unit_2d) : Q3DSRF_Close(unit_3d);
}

void PST_Read_Node_Element_History_2D(Q2DSRF_Unit& unit) {
    History_Refresh_Node_Element(unit, HISTORY_REFRESH_COUNT_2D, true);
}

void PST_Read_Node_Element_History_3D(Q3DSRF_Unit& unit, std::int32_t, std::int32_t) {
    History_Refresh_Node_Element(unit, HISTORY_REFRESH_COUNT_3D, false);
}

void PST_Read_Time_Step_History_2D_Old(Q2DSRF_Unit& unit) {
    PST_Time_Step_History& h = PST.Time_Step_History;
    const std::int32_t r = PST.Step.nStep;
    if (h.File_Time == PST.File_Time) {
        if (PST.nTime_Step_Curves == 1 && h.nRow == r && r > 0) return;
        if (r < 1) {
            PST_Reset_Time_Step_History(h);
            return;
        }
    }
    PST.nTime_Step_Curves = 0;
    h.nRow = 0;
    // The directory only: the version stays the one the readers took.
    std::vector<History_Refresh_Row> rows;
    const std::int32_t time_words =
        PST.JVERSION < 20 ? HISTORY_REFRESH_TIME_WORDS_OLD : HISTORY_REFRESH_TIME_WORDS;
    if (!History_Refresh_Read_Directory(unit)) {
        PST_Reset_Time_Step_History(h);
        return;
    }
    const History_Refresh_Directory dir = History_Refresh_Entries(unit);
    if (dir.Step.size() < 2 || !History_Refresh_Rows(unit, dir, 0, time_words, rows) ||
        !History_Refresh_Times_Finite(unit, 123, rows)) {
        PST_Reset_Time_Step_History(h);
        return;
    }
    const std::int32_t n = static_cast<std::int32_t>(rows.size());
    PST_Grow_Time_Step_History(h, n);
    double previous = 0.0;
    for (std::int32_t k = 1; k <= n; ++k) {
        h.X(k) = rows[static_cast<std::size_t>(k - 1)].Time;
        h.DT(k) = h.X(k) - previous;
        previous = h.X(k);
    }
    h.nRow = n;
    PST.nTime_Step_Curves = 1;
    h.File_Time = PST.File_Time;
}
