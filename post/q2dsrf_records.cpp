#include "post/q2dsrf_records.h"

#include "base/message_box.h"
#include "files/formatted_file.h"
#include "platform/hooks.h"
#include "post/q2dsrf_texts.h"

#include <algorithm>

namespace {

std::string Number(std::int64_t v) { return std::to_string(v); }

// How well the directory fits the file under a record length: -1 when the directory itself does
// not fit or the key record cannot be read, else the number of steps whose record table lies in the
// file.
std::int64_t Directory_Score(Q2DSRF_Unit& unit, std::int32_t record_bytes) {
    unit.Record_Bytes = record_bytes;
    std::int32_t status = 0;
    std::vector<std::int32_t> dir;
    std::int32_t key[20] = {};
    std::int32_t record = 1;
    if (!Q2DSRF_Run_Fits(unit, 1, 20)) return -1;
    Q2DSRF_Record_IO(unit, record, key, 20, 2, status);
    if (status != 1) return -1;
    const std::int32_t first = ((key[0] % 100 == 1 || key[0] % 100 == 2) && key[1] == 60) ? 2 : 1;
    if (!Q2DSRF_Run_Fits(unit, first, Q2DSRF_DIRECTORY_WORDS)) return -1;
    dir.assign(Q2DSRF_DIRECTORY_WORDS, 0);
    record = first;
    Q2DSRF_Record_IO(unit, record, dir.data(), Q2DSRF_DIRECTORY_WORDS, 2, status);
    if (status != 1) return -1;
    const std::int32_t kept = std::clamp(dir[0], 0, Q2DSRF_STEP_CAPACITY);
    std::int64_t fit = 0;
    for (std::int32_t i = 2; i <= kept; ++i)
        fit += Q2DSRF_Run_Fits(unit, dir[499 + i], Q2DSRF_TABLE_WORDS) ? 1 : 0;
    return fit;
}

// Reads a fixed block of the step from the record that RECTAB word `word` names.
bool Read_Block(Q2DSRF_Unit& unit, std::int32_t step, int word, const char* name, std::int32_t* to,
                std::int32_t count) {
    std::int32_t record = unit.Head.Table[word];
    if (!Q2DSRF_Run_Fits(unit, record, count))
        return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {Number(step), name, Number(record)}));
    std::int32_t status = 0;
    Q2DSRF_Record_IO(unit, record, to, count, 2, status);
    if (status != 1) return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
    return true;
}

} // namespace

Q2DSRF_Unit& Q2DSRF_Reader() {
    static Q2DSRF_Unit unit;
    return unit;
}

void Q2DSRF_Clear_State(Q2DSRF_Unit& unit) {
    unit.Steps = Q2DSRF_Step_Store{};
    unit.Head = Q2DSRF_Step_Header{};
    std::fill(std::begin(unit.Range_Table), std::end(unit.Range_Table), 0.0);
    unit.Range_Loaded = false;
    std::fill(unit.History_Old.begin(), unit.History_Old.end(), 0.0);
    std::fill(unit.History_New.begin(), unit.History_New.end(), 0.0);
    unit.State_Path.clear();
    unit.Reported.clear();
    unit.Fault.clear();
}

void Q2DSRF_Close(Q2DSRF_Unit& unit) { Result_Records_Close(unit); }

int Q2DSRF_Open(std::string_view path, Q2DSRF_Unit& unit, int& error) {
    if (unit.State_Path != path) Q2DSRF_Clear_State(unit);
    unit.Fault.clear();
    const int opened = Result_Records_Open(path, unit, error);
    if (opened != 1) return opened;
    unit.State_Path = std::string(path);
    // The record length: the one under which the directory and its record tables lie in the file
    // (a file of 1024-byte records read as 256 bytes finds the unused rest of record 1 where its
    // directory should be, and the other way round the directory's middle).
    const std::int64_t small = Directory_Score(unit, 256);
    const std::int64_t large = Directory_Score(unit, 1024);
    unit.Record_Bytes = large > small ? 1024 : 256;
    return 1;
}

bool Q2DSRF_Run_Fits(const Q2DSRF_Unit& unit, std::int64_t record, std::int64_t count) {
    return Result_Run_Fits(unit, record, count);
}

void Q2DSRF_Record_IO(Q2DSRF_Unit& unit, std::int32_t& record, void* words, std::int32_t count,
                      std::int32_t mode, std::int32_t& status) {
    Result_Record_IO(unit, record, words, count, mode, status);
}

void Q2DSRF_Check_Capacity(Q2DSRF_Unit& unit, std::int32_t& status) {
    status = -1;
    unit.Steps = Q2DSRF_Step_Store{};
    std::int32_t key[20] = {};
    std::int32_t record = 1, io = 0;
    if (!Q2DSRF_Run_Fits(unit, 1, 20)) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_DIRECTORY_PAST, {"1"}));
        return;
    }
    Q2DSRF_Record_IO(unit, record, key, 20, 2, io);
    if (io != 1) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
        return;
    }
    Q2DSRF_Step_Store store;
    store.Layout = key[0];
    store.Directory_Record = ((key[0] % 100 == 1 || key[0] % 100 == 2) && key[1] == 60) ? 2 : 1;
    if (!Q2DSRF_Run_Fits(unit, store.Directory_Record, Q2DSRF_DIRECTORY_WORDS)) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_DIRECTORY_PAST, {Number(store.Directory_Record)}));
        return;
    }
    std::vector<std::int32_t> dir(Q2DSRF_DIRECTORY_WORDS);
    record = store.Directory_Record;
    Q2DSRF_Record_IO(unit, record, dir.data(), Q2DSRF_DIRECTORY_WORDS, 2, io);
    if (io != 1) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
        return;
    }
    store.nEntry = std::clamp(dir[0], 0, Q2DSRF_STEP_CAPACITY);
    for (std::int32_t i = 1; i <= store.nEntry; ++i) {
        store.Step.push_back(dir[i]);
        store.Table.push_back(i >= 2 ? dir[499 + i] : 0);
    }
    unit.Steps = std::move(store);
    status = 0;
    if (dir[0] > Q2DSRF_STEP_CAPACITY) {
        MsgBox_Set_Text(MsgBox.Text, Q2DSRF_Text(Q2DSRF_TEXT_CAPACITY, {Number(Q2DSRF_STEP_CAPACITY)}) +
                                         "\r\r" + Q2DSRF_Text(Q2DSRF_TEXT_CONTACT));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
        Show_Message_Box_UTF8(MsgBox);
    }
}

void Q2DSRF_Read_Step_Directory(Q2DSRF_Unit& unit, std::int32_t step, std::int32_t& answer) {
    answer = 0;
    Q2DSRF_Step_Header& h = unit.Head;
    h = Q2DSRF_Step_Header{};
    // The first entry with the step number; the initial state (entry 1) is no step.
    std::int32_t entry = 0;
    for (std::int32_t i = 1; i <= unit.Steps.nEntry && entry == 0; ++i)
        if (unit.Steps.Step[i - 1] == step) entry = i;
    if (entry <= 1) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_NO_STEP, {Number(step)}));
        return;
    }
    std::int32_t record = unit.Steps.Table[entry - 1];
    if (!Q2DSRF_Run_Fits(unit, record, Q2DSRF_TABLE_WORDS)) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {Number(step), "RECTAB", Number(record)}));
        return;
    }
    std::int32_t io = 0;
    Q2DSRF_Record_IO(unit, record, h.Table + 1, Q2DSRF_TABLE_WORDS, 2, io);
    if (io != 1) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
        return;
    }
    std::int32_t head[104] = {};
    if (!Read_Block(unit, step, 2, "N", h.N + 1, 40) || !Read_Block(unit, step, 4, "A", h.R + 1, 10) ||
        !Read_Block(unit, step, 5, "BC", h.C + 1, 20) || !Read_Block(unit, step, 7, "B", h.I + 1, 10) ||
        !Read_Block(unit, step, 8, "STEPHEAD", head, 104) ||
        !Read_Block(unit, step, 11, "RECTAB(11)", &h.Body_Count, 1)) {
        h = Q2DSRF_Step_Header{};
        return;
    }
    h.NUMNP = head[0];
    h.NUMEL = head[1];
    h.Step = step;
    h.Entry = entry;
    answer = 1;
}

namespace {

struct Q2DSRF_Family_Place {
    const std::int32_t* Index; // index table, 1-based
    int Words;                 // its entries
    int Base;                  // record-table word of section k is Base + k
};

Q2DSRF_Family_Place Q2DSRF_Place(const Q2DSRF_Unit& unit, Q2DSRF_Family family) {
    const Q2DSRF_Step_Header& h = unit.Head;
    switch (family) {
    case Q2DSRF_Family::N:
        return {h.N, 40, 100};
    case Q2DSRF_Family::NQ:
        return {h.NQ, 30, 150};
    case Q2DSRF_Family::C:
        return {h.C, 20, 400};
    }
    return {h.N, 0, 0};
}

template <class T>
Result_Section Q2DSRF_Read_Family(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                  std::string_view check, std::vector<T>& values) {
    if (needed <= 0) return Result_Section::Empty;
    const std::int64_t length = Q2DSRF_Section_Length(unit, family, k);
    if (length <= 0) return Result_Section::Empty;
    if (length < needed) {
        Q2DSRF_Section_Length_Message(unit, check);
        return Result_Section::Short;
    }
    return Result_Read_Run(unit, Q2DSRF_Section_Record(unit, family, k), needed, values);
}

template <class T>
Result_Section Q2DSRF_Read_Block_At(Q2DSRF_Unit& unit, int word, std::int64_t count, std::vector<T>& values) {
    if (count <= 0) return Result_Section::Empty;
    if (word < 1 || word > Q2DSRF_TABLE_WORDS) return Result_Section::Failed;
    return Result_Read_Run(unit, unit.Head.Table[word], count, values);
}

} // namespace

std::int64_t Q2DSRF_Section_Length(const Q2DSRF_Unit& unit, Q2DSRF_Family family, int k) {
    const Q2DSRF_Family_Place place = Q2DSRF_Place(unit, family);
    if (k < 1 || k >= place.Words) return 0;
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(place.Index[k + 1]) - place.Index[k]);
}

std::int32_t Q2DSRF_Section_Record(const Q2DSRF_Unit& unit, Q2DSRF_Family family, int k) {
    const Q2DSRF_Family_Place place = Q2DSRF_Place(unit, family);
    if (k < 1 || place.Base + k > Q2DSRF_TABLE_WORDS) return 0;
    return unit.Head.Table[place.Base + k];
}

Result_Section Q2DSRF_Read_Reals(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<double>& values) {
    return Q2DSRF_Read_Family(unit, family, k, needed, check, values);
}

Result_Section Q2DSRF_Read_Words(Q2DSRF_Unit& unit, Q2DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<std::int32_t>& values) {
    return Q2DSRF_Read_Family(unit, family, k, needed, check, values);
}

Result_Section Q2DSRF_Read_Reals_At(Q2DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<double>& values) {
    return Q2DSRF_Read_Block_At(unit, word, count, values);
}

Result_Section Q2DSRF_Read_Words_At(Q2DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<std::int32_t>& values) {
    return Q2DSRF_Read_Block_At(unit, word, count, values);
}

void Q2DSRF_Section_Length_Message(Q2DSRF_Unit& unit, std::string_view check) {
    Q2DSRF_Report_Once(unit, std::string(check) + "\r\r" + Q2DSRF_Text(Q2DSRF_TEXT_CONTACT));
}

void Q2DSRF_Report_Once(Q2DSRF_Unit& unit, const std::string& text) {
    if (unit.Quiet || !unit.Reported.insert(text).second) return;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box_UTF8(MsgBox);
}

bool Q2DSRF_Refuse(Q2DSRF_Unit& unit, std::string text) {
    unit.Fault = std::move(text);
    return false;
}

std::string Q2DSRF_Illegal_Message(const Q2DSRF_Unit& unit) {
    return File_Illegal_Message(File_Kind{"Q2DSRF", {}}, unit.Path, 0, unit.Fault, false);
}
