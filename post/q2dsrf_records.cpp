#include "post/q2dsrf_records.h"

#include "base/message_box.h"
#include "files/formatted_file.h"
#include "platform/hooks.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_texts.h"

#include <algorithm>

namespace {

std::string Number(std::int64_t v) { return std::to_string(v); }

// A refusal for a block that runs past the end of the file.
bool Q2DSRF_Refuse_Past_End(Q2DSRF_Unit& unit, std::string text) {
    unit.Past_End = true;
    return Q2DSRF_Refuse(unit, std::move(text));
}

// The directory's last record when it begins at record `first`.
std::int64_t Q2DSRF_Directory_End(std::int64_t first) {
    return first + (Q2DSRF_DIRECTORY_WORDS - 1) / Q2DSRF_RECORD_WORDS;
}

// The key record and the step directory under the unit's record length, by the layout rule: keyed
// when KEY_DT word 1 modulo 100 is 1 or 2 and word 2 is 60 or more (more is a later version, refused
// unless record 1 is an older directory that has written steps),
// else older with the version in directory word 1001. A key record of the current layout with an
// older version that does not begin an older directory is a damaged file. False, Fault set, when a
// record cannot be read or the layout or version is not one this reader knows. `dir` takes the
// directory's words (1-based).
bool Q2DSRF_Read_Layout(Q2DSRF_Unit& unit, Q2DSRF_Step_Store& store, std::vector<std::int32_t>& dir) {
    store = Q2DSRF_Step_Store{};
    unit.Past_End = false;
    Result_Records_Measure(unit); // a solver may have appended since the file was opened
    std::int32_t key[20] = {};
    std::int32_t record = 1, io = 0;
    if (!Q2DSRF_Run_Fits(unit, 1, 20))
        return Q2DSRF_Refuse_Past_End(unit, Q2DSRF_Text(Q2DSRF_TEXT_DIRECTORY_PAST, {"1"}));
    Q2DSRF_Record_IO(unit, record, key, 20, 2, io);
    if (io != 1) return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
    store.Layout = key[0];
    const bool layout_code = key[0] % 100 == 1 || key[0] % 100 == 2;
    store.Keyed = layout_code && key[1] >= Q2DSRF_KEYED_VERSION;
    // A later version in a key record is one this reader does not know, unless record 1 is an older
    // directory that lays out the steps it has written past itself: its entry count 1 or 2 modulo
    // 100 and its first state's step number (a run continued from that step) look like such a key.
    if (store.Keyed && key[1] > Q2DSRF_KEYED_VERSION && Q2DSRF_Run_Fits(unit, 1, Q2DSRF_DIRECTORY_WORDS)) {
        std::vector<std::int32_t> older(Q2DSRF_DIRECTORY_WORDS + 1, 0);
        record = 1;
        Q2DSRF_Record_IO(unit, record, older.data() + 1, Q2DSRF_DIRECTORY_WORDS, 2, io);
        store.Keyed = io != 1 || Result_Directory_Written_Steps(Q2DSRF_Directory_End(1),
                                                                Result_Directory_Tables(older)) <= 0;
    }
    store.Directory_Record = store.Keyed ? 2 : 1;
    if (!Q2DSRF_Run_Fits(unit, store.Directory_Record, Q2DSRF_DIRECTORY_WORDS))
        return Q2DSRF_Refuse_Past_End(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_DIRECTORY_PAST, {Number(store.Directory_Record)}));
    dir.assign(Q2DSRF_DIRECTORY_WORDS + 1, 0);
    record = store.Directory_Record;
    Q2DSRF_Record_IO(unit, record, dir.data() + 1, Q2DSRF_DIRECTORY_WORDS, 2, io);
    if (io != 1) return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
    if (layout_code && !store.Keyed &&
        !Result_Record_One_Is_Directory(unit, dir, Q2DSRF_Directory_End(1), Q2DSRF_DIRECTORY_WORDS))
        return Q2DSRF_Refuse(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_HEADER_VERSION, {Number(key[1]), Number(Q2DSRF_KEYED_VERSION)}));
    store.JVERSION = store.Keyed ? key[1] : dir[1001];
    store.Unit_System = store.Keyed ? key[3] : dir[1501];
    const bool known = store.Keyed ? store.JVERSION == Q2DSRF_KEYED_VERSION
                                   : store.JVERSION >= 0 && store.JVERSION <= Q2DSRF_NEWEST_OLDER_VERSION;
    if (!known) return Q2DSRF_Refuse(unit, Q3DSRF_Text(Q3DSRF_TEXT_VERSION, {Number(store.JVERSION)}));
    store.nEntry_File = dir[1];
    store.nEntry = std::clamp(dir[1], 0, Q2DSRF_STEP_CAPACITY);
    for (std::int32_t i = 1; i <= store.nEntry; ++i) {
        store.Step.push_back(dir[1 + i]);
        store.Table.push_back(i >= 2 ? dir[500 + i] : 0);
        // In older files the kind word of entry 500 is the place of the unit system.
        store.Kind.push_back(i == Q2DSRF_STEP_CAPACITY && !store.Keyed ? 0 : dir[1001 + i]);
    }
    return true;
}

bool Q2DSRF_Read_Layout(Q2DSRF_Unit& unit, Q2DSRF_Step_Store& store) {
    std::vector<std::int32_t> dir;
    return Q2DSRF_Read_Layout(unit, store, dir);
}

// How plausible the directory is under the unit's record length (Result_Directory_Score);
// RESULT_DIRECTORY_REFUSED when it cannot be read or the reader refuses its layout or version.
std::int64_t Q2DSRF_Directory_Score(Q2DSRF_Unit& unit) {
    Q2DSRF_Step_Store store;
    std::vector<std::int32_t> dir;
    if (!Q2DSRF_Read_Layout(unit, store, dir)) return RESULT_DIRECTORY_REFUSED;
    return Result_Directory_Score(unit, Q2DSRF_Directory_End(store.Directory_Record), store.nEntry,
                                  Result_Directory_Tables(dir), Q2DSRF_TABLE_WORDS,
                                  Result_Directory_Lists_Nothing(dir));
}

// Reads a fixed block of the step from the record that RECTAB word `word` names.
bool Q2DSRF_Read_Fixed(Q2DSRF_Unit& unit, int word, const char* name, std::int32_t* to, std::int32_t count) {
    std::int32_t record = unit.Head.Table[word];
    if (!Q2DSRF_Run_Fits(unit, record, count))
        return Q2DSRF_Refuse_Past_End(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {Number(unit.Head.Step), name, Number(record)}));
    std::int32_t status = 0;
    Q2DSRF_Record_IO(unit, record, to, count, 2, status);
    if (status != 1) return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
    return true;
}

// NE: 30 words, or 20 in older files (a 30-word read that fails or whose words 21 .. 30 are zero).
bool Q2DSRF_Read_NE(Q2DSRF_Unit& unit) {
    Q2DSRF_Step_Header& h = unit.Head;
    const bool wide = Q2DSRF_Read_Fixed(unit, 3, "NE", h.NE + 1, 30);
    if (wide && !std::all_of(h.NE + 21, h.NE + 31, [](std::int32_t v) { return v == 0; })) return true;
    std::fill(std::begin(h.NE), std::end(h.NE), 0);
    h.NE_Words = 20;
    return Q2DSRF_Read_Fixed(unit, 3, "NE", h.NE + 1, 20);
}

// DIEINFO and DIEDATA (version 12 on), in the current form. The older form (five entries: node counts
// in words 2 .. 6, quadrilateral counts in 7 .. 11, and 60 words of DIEDATA) is told by a positive
// entry count of at most five whose first entry lacks a node or quadrilateral count, with nothing
// after word 11; a current table whose first entry is empty keeps its other counts in words 22 on.
bool Q2DSRF_Read_Die_Info(Q2DSRF_Unit& unit) {
    Q2DSRF_Step_Header& h = unit.Head;
    std::int32_t* t = h.DIEINFO;
    if (!Q2DSRF_Read_Fixed(unit, 701, "DIEINFO", t + 1, 41)) return false;
    if (t[1] == 0) {
        std::fill(std::begin(h.DIEINFO), std::end(h.DIEINFO), 0);
        return true;
    }
    if (t[1] < 0 || t[1] > Q2DSRF_DIE_MESH_LIMIT)
        return Q2DSRF_Refuse(unit,
                             Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE, {Number(h.Step), "DIEINFO(1)", Number(t[1]),
                                                                   "0", Number(Q2DSRF_DIE_MESH_LIMIT)}));
    const bool rest_empty = std::all_of(t + 12, t + 42, [](std::int32_t v) { return v == 0; });
    if (t[1] <= 5 && (t[2] <= 0 || t[22] <= 0) && rest_empty) {
        h.Die_Info_Old = true;
        for (int j = 0; j < 5; ++j) {
            t[22 + j] = t[7 + j];
            t[7 + j] = 0;
        }
        std::int32_t data[61] = {};
        if (!Q2DSRF_Read_Fixed(unit, 702, "DIEDATA", data + 1, 60)) return false;
        std::copy(data + 1, data + 31, h.DIEDATA + 1);
        std::copy(data + 31, data + 61, h.DIEDATA + 121);
        return true;
    }
    if (t[2] > 0 && t[22] > 0) return Q2DSRF_Read_Fixed(unit, 702, "DIEDATA", h.DIEDATA + 1, 240);
    return true;
}

// The fixed blocks of the step whose record table unit.Head holds, in the order the file lays them.
bool Q2DSRF_Read_Fixed_Blocks(Q2DSRF_Unit& unit) {
    Q2DSRF_Step_Header& h = unit.Head;
    const Q2DSRF_Step_Store& steps = unit.Steps;
    if (!Q2DSRF_Read_Fixed(unit, 2, "N", h.N + 1, 40) || !Q2DSRF_Read_NE(unit) ||
        !Q2DSRF_Read_Fixed(unit, 4, "A", h.R + 1, 10) || !Q2DSRF_Read_Fixed(unit, 5, "BC", h.C + 1, 20) ||
        !Q2DSRF_Read_Fixed(unit, 6, "RECTAB(6)", h.W6 + 1, 20) ||
        !Q2DSRF_Read_Fixed(unit, 7, "B", h.I + 1, 10) ||
        !Q2DSRF_Read_Fixed(unit, 8, "STEPHEAD", h.Head_Words + 1, 104) ||
        !Q2DSRF_Read_Fixed(unit, 11, "RECTAB(11)", &h.Body_Count, 1))
        return false;
    const std::int32_t time_words = steps.JVERSION >= 20 ? 10 : 8;
    if (!Q2DSRF_Read_Fixed(unit, 12, "STEPTIME", reinterpret_cast<std::int32_t*>(h.Time + 1), time_words))
        return false;
    // RANGES stands only in the file's own last entry: a directory cut to 500 entries has none.
    if (h.Entry == steps.nEntry_File) {
        double range[2 * Q2DSRF_RANGE_PAIRS] = {};
        if (!Q2DSRF_Read_Fixed(unit, 13, "RANGES", reinterpret_cast<std::int32_t*>(range),
                               4 * Q2DSRF_RANGE_PAIRS))
            return false;
        std::copy(std::begin(range), std::end(range), unit.Range_Table + 1);
        unit.Range_Loaded = true;
    }
    if (steps.JVERSION >= 12 && !Q2DSRF_Read_Die_Info(unit)) return false;
    // NQ is the porous readers' and only some steps hold it: none named, or none in the file, leaves
    // every porous section empty.
    std::int32_t record = h.Table[22], io = 0;
    if (record >= 1 && Q2DSRF_Run_Fits(unit, record, 30)) {
        Q2DSRF_Record_IO(unit, record, h.NQ + 1, 30, 2, io);
        h.NQ_Loaded = io == 1;
        if (io != 1) std::fill(std::begin(h.NQ), std::end(h.NQ), 0);
    }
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
    // The record length: the one under which the directory is the more plausible (256 on a tie).
    Result_Choose_Record_Bytes(unit, [&unit](Result_Record_File&) { return Q2DSRF_Directory_Score(unit); });
    unit.Fault.clear();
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
    if (!Q2DSRF_Read_Layout(unit, unit.Steps)) {
        // No step of a file whose directory cannot be read stands.
        unit.Steps = Q2DSRF_Step_Store{};
        unit.Head = Q2DSRF_Step_Header{};
        return;
    }
    status = 0;
    if (unit.Steps.nEntry_File > Q2DSRF_STEP_CAPACITY)
        Q2DSRF_Report_Once(
            unit, Result_Contact_Message(Q2DSRF_Text(Q2DSRF_TEXT_CAPACITY, {Number(Q2DSRF_STEP_CAPACITY)})));
}

void Q2DSRF_Read_Step_Directory(Q2DSRF_Unit& unit, std::int32_t step, std::int32_t& answer) {
    answer = 0;
    Q2DSRF_Step_Header& h = unit.Head;
    // Nothing of an earlier step may stand for this one.
    h = Q2DSRF_Step_Header{};
    if (!Q2DSRF_Read_Layout(unit, unit.Steps)) {
        unit.Steps = Q2DSRF_Step_Store{};
        return;
    }
    // The first entry with the step number; the initial state (entry 1) is no step.
    std::int32_t entry = 0;
    for (std::int32_t i = 1; i <= unit.Steps.nEntry && entry == 0; ++i)
        if (unit.Steps.Step[static_cast<std::size_t>(i - 1)] == step) entry = i;
    if (entry <= 1) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_NO_STEP, {Number(step)}));
        return;
    }
    std::int32_t record = unit.Steps.Table[static_cast<std::size_t>(entry - 1)];
    if (!Q2DSRF_Run_Fits(unit, record, Q2DSRF_TABLE_WORDS)) {
        Q2DSRF_Refuse_Past_End(unit,
                               Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {Number(step), "RECTAB", Number(record)}));
        return;
    }
    std::int32_t io = 0;
    Q2DSRF_Record_IO(unit, record, h.Table + 1, Q2DSRF_TABLE_WORDS, 2, io);
    if (io != 1) {
        Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Number(record)}));
        h = Q2DSRF_Step_Header{};
        return;
    }
    h.Step = step; // for the texts of the block reads; cleared again when one fails
    h.Entry = entry;
    if (!Q2DSRF_Read_Fixed_Blocks(unit)) {
        h = Q2DSRF_Step_Header{};
        return;
    }
    h.NUMNP = h.Head_Words[1];
    h.NUMEL = h.Head_Words[2];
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
    // The signed length: a pointer table that runs backwards is a short section, told, not an empty one.
    const auto place = Q2DSRF_Place(unit, family);
    const std::int64_t length =
        k >= 1 && k < place.Words ? static_cast<std::int64_t>(place.Index[k + 1]) - place.Index[k] : 0;
    return Result_Read_Section(
        unit, length, Q2DSRF_Section_Record(unit, family, k), needed,
        [&] { Q2DSRF_Section_Length_Message(unit, check); }, values);
}

template <class T>
Result_Section Q2DSRF_Read_Block_At(Q2DSRF_Unit& unit, int word, std::int64_t count, std::vector<T>& values) {
    return Result_Read_Table_Block(unit, unit.Head.Table, Q2DSRF_TABLE_WORDS, word, count, values);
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
    Q2DSRF_Report_Once(unit, Result_Contact_Message(check));
}

namespace {

void Q2DSRF_Box(Q2DSRF_Unit& unit, const std::string& text, unsigned icon) {
    if (unit.Quiet) return;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | icon);
    Show_Message_Box_UTF8(MsgBox);
}

void Q2DSRF_Box_Once(Q2DSRF_Unit& unit, const std::string& text, unsigned icon) {
    if (unit.Quiet || !unit.Reported.insert(text).second) return;
    Q2DSRF_Box(unit, text, icon);
}

} // namespace

void Q2DSRF_Report_Once(Q2DSRF_Unit& unit, const std::string& text) {
    Q2DSRF_Box_Once(unit, text, MB_ICONERROR);
}

void Q2DSRF_Notice_Once(Q2DSRF_Unit& unit, const std::string& text) {
    Q2DSRF_Box_Once(unit, text, MB_ICONINFORMATION);
}

void Q2DSRF_Notice(Q2DSRF_Unit& unit, const std::string& text) { Q2DSRF_Box(unit, text, MB_ICONINFORMATION); }

bool Q2DSRF_Refuse(Q2DSRF_Unit& unit, std::string text) {
    unit.Fault = std::move(text);
    return false;
}

std::string Q2DSRF_Illegal_Message(const Q2DSRF_Unit& unit) {
    return File_Illegal_Message(File_Kind{"Q2DSRF", {}}, unit.Path, 0, unit.Fault, false);
}
