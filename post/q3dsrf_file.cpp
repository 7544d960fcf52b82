#include "post/q3dsrf_file.h"

#include "base/message_box.h"
#include "files/formatted_file.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_texts.h"

#include <algorithm>
#include <cstring>

namespace {

std::string Q3DSRF_Number(std::int64_t v) { return std::to_string(v); }

// A refusal for a block that runs past the end of the file.
bool Q3DSRF_Refuse_Past_End(Q3DSRF_Unit& unit, std::string text) {
    unit.Past_End = true;
    return Q3DSRF_Refuse(unit, std::move(text));
}

// The layout of the file as its first records give it, under the unit's record length. False (Fault
// set) when the key record or the directory cannot be read or the version is unknown.
bool Q3DSRF_Read_Layout(Q3DSRF_Unit& unit, Q3DSRF_Directory& dir, std::vector<std::int32_t>& words) {
    dir = Q3DSRF_Directory{};
    unit.Past_End = false;
    std::int32_t record = 1, io = 0;
    std::int32_t key[20] = {};
    if (!Q3DSRF_Run_Fits(unit, 1, 20))
        return Q3DSRF_Refuse_Past_End(unit, Q2DSRF_Text(Q2DSRF_TEXT_DIRECTORY_PAST, {"1"}));
    Q3DSRF_Record_IO(unit, record, key, 20, 2, io);
    if (io != 1) return Q3DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Q3DSRF_Number(record)}));
    std::copy(key, key + 20, dir.Key + 1);
    // A keyed file names its kind in word 1 and its version 20 in word 2. A key record of that kind
    // with another version is refused below rather than read as something else (a later version is
    // one this reader does not know; no earlier layout has a key record, so an earlier one is a
    // damaged file), unless record 1 holds a directory after all: its entry count 3 modulo 100 and
    // its first state's step number (a run continued from that step) look like a key record.
    const bool key_kind = key[0] % 100 == 3;
    bool keyed = key_kind && key[1] == 20;
    const bool later_key = key_kind && key[1] > 20;
    std::int32_t version = keyed ? key[1] : 0;
    std::int32_t unit_system = keyed ? key[3] : 0;
    const auto refuse_later = [&] {
        return Q3DSRF_Refuse(unit, Q3DSRF_Text(Q3DSRF_TEXT_VERSION, {Q3DSRF_Number(key[1])}));
    };
    if (!keyed) {
        if (!Q3DSRF_Run_Fits(unit, 1, Q3DSRF_PLAIN_DIRECTORY_WORDS))
            return later_key ? refuse_later()
                             : Q3DSRF_Refuse_Past_End(unit, Q2DSRF_Text(Q2DSRF_TEXT_DIRECTORY_PAST, {"1"}));
        words.assign(Q3DSRF_PLAIN_DIRECTORY_WORDS + 1, 0);
        record = 1;
        Q3DSRF_Record_IO(unit, record, words.data() + 1, Q3DSRF_PLAIN_DIRECTORY_WORDS, 2, io);
        if (io != 1) return Q3DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Q3DSRF_Number(record)}));
        version = words[1001];
        unit_system = words[1501];
        // Record 1 read as the directory of the older layout its version gives (one of version 20
        // or later is the keyed one after all, whatever the key record's version).
        const std::int32_t older_words =
            version >= 18 ? Q3DSRF_WIDE_DIRECTORY_WORDS : Q3DSRF_PLAIN_DIRECTORY_WORDS;
        // A key record of a later version stands against an older directory that has written no step:
        // such a file is refused as one this reader does not know, not opened empty.
        const std::int64_t after = 1 + (older_words - 1) / RESULT_RECORD_WORDS;
        const bool older =
            version < 20 &&
            (later_key ? Result_Directory_Written_Steps(after, Result_Directory_Tables(words)) > 0
                       : Result_Record_One_Is_Directory(unit, words, after, Q3DSRF_WIDE_DIRECTORY_WORDS));
        if (key_kind && (later_key || version < 20) && !older)
            return later_key ? refuse_later()
                             : Q3DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_HEADER_VERSION,
                                                               {Q3DSRF_Number(key[1]), Q3DSRF_Number(20)}));
        if (version >= 20) {
            // Keyed after all: the key record gives the unit system, the directory follows it.
            keyed = true;
            unit_system = key[3];
        }
    }
    if (version > Q3DSRF_NEWEST_VERSION)
        return Q3DSRF_Refuse(unit, Q3DSRF_Text(Q3DSRF_TEXT_VERSION, {Q3DSRF_Number(version)}));
    dir.Keyed = keyed;
    dir.Wide = version >= 18;
    dir.Directory_Record = keyed ? 2 : 1;
    dir.JVERSION = version;
    dir.Unit_System = unit_system;
    const std::int32_t count = dir.Wide ? Q3DSRF_WIDE_DIRECTORY_WORDS : Q3DSRF_PLAIN_DIRECTORY_WORDS;
    if (!Q3DSRF_Run_Fits(unit, dir.Directory_Record, count))
        return Q3DSRF_Refuse_Past_End(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_DIRECTORY_PAST, {Q3DSRF_Number(dir.Directory_Record)}));
    words.assign(Q3DSRF_WIDE_DIRECTORY_WORDS + 1, 0);
    record = dir.Directory_Record;
    Q3DSRF_Record_IO(unit, record, words.data() + 1, count, 2, io);
    if (io != 1) return Q3DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Q3DSRF_Number(record)}));
    dir.nEntry_File = words[1];
    dir.nEntry = std::clamp(words[1], 0, Q3DSRF_STEP_CAPACITY);
    for (std::int32_t i = 1; i <= Q3DSRF_STEP_CAPACITY; ++i) {
        dir.Step[i] = words[1 + i];
        dir.Table[i] = i >= 2 ? words[500 + i] : 0;
        dir.Kind[i] = words[1001 + i];
        dir.Flag[i] = dir.Wide ? words[1521 + i] : 0;
    }
    // Outside the keyed layout the last place of the kind list holds the unit system.
    if (!keyed) dir.Kind[Q3DSRF_STEP_CAPACITY] = 0;
    std::copy(words.begin() + 1502, words.begin() + 1522, dir.Param + 1);
    return true;
}

// The directory of the file, with the capacity message once per file when it holds more entries
// than the lists keep.
bool Q3DSRF_Load_Directory(Q3DSRF_Unit& unit) {
    std::vector<std::int32_t> words;
    if (!Q3DSRF_Read_Layout(unit, unit.Dir, words)) {
        unit.Dir = Q3DSRF_Directory{};
        return false;
    }
    if (unit.Dir.nEntry_File > Q3DSRF_STEP_CAPACITY)
        Q3DSRF_Report_Once(unit, Result_Contact_Message(Q2DSRF_Text(Q2DSRF_TEXT_CAPACITY,
                                                                    {Q3DSRF_Number(Q3DSRF_STEP_CAPACITY)})));
    return true;
}

// How plausible the directory is under the unit's record length (Result_Directory_Score);
// RESULT_DIRECTORY_REFUSED when it cannot be read under it.
std::int64_t Q3DSRF_Layout_Score(Q3DSRF_Unit& unit) {
    Q3DSRF_Directory dir;
    std::vector<std::int32_t> words;
    if (!Q3DSRF_Read_Layout(unit, dir, words)) return RESULT_DIRECTORY_REFUSED;
    const std::int32_t count = dir.Wide ? Q3DSRF_WIDE_DIRECTORY_WORDS : Q3DSRF_PLAIN_DIRECTORY_WORDS;
    const std::int64_t after = dir.Directory_Record + (count - 1) / RESULT_RECORD_WORDS;
    std::vector<std::int32_t> tables;
    for (std::int32_t i = 2; i <= dir.nEntry; ++i) tables.push_back(dir.Table[i]);
    return Result_Directory_Score(unit, after, dir.nEntry, tables, Q3DSRF_TABLE_WORDS,
                                  Result_Directory_Lists_Nothing(words));
}

// Reads a fixed block of the step from the record that record-table word `word` names.
bool Q3DSRF_Read_Block(Q3DSRF_Unit& unit, std::int32_t step, int word, std::int32_t* to, std::int32_t count) {
    std::int32_t record = unit.Head.Table[word];
    if (!Q3DSRF_Run_Fits(unit, record, count))
        return Q3DSRF_Refuse_Past_End(
            unit,
            Q2DSRF_Text(Q2DSRF_TEXT_PAST_END,
                        {Q3DSRF_Number(step), "RECTAB(" + Q3DSRF_Number(word) + ")", Q3DSRF_Number(record)}));
    std::int32_t io = 0;
    Q3DSRF_Record_IO(unit, record, to, count, 2, io);
    if (io != 1) return Q3DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Q3DSRF_Number(record)}));
    return true;
}

// A block the readers take without a check: a record-table word of 0 or a block past the end of the
// file leaves it zero.
void Q3DSRF_Read_Optional(Q3DSRF_Unit& unit, int word, std::int32_t* to, std::int32_t count) {
    std::int32_t record = unit.Head.Table[word], io = 0;
    if (record < 1 || !Q3DSRF_Run_Fits(unit, record, count)) return;
    Q3DSRF_Record_IO(unit, record, to, count, 2, io);
    if (io != 1) std::fill(to, to + count, 0);
}

// The die table (word 701) and die block (word 702), in the current form whatever form the file
// holds. The old form holds 5 meshes in 11 words: count, node counts, element counts; it is told from
// a current table by its count of at most 5, an empty element count of mesh 1 and nothing in words 12
// to 41 (a current table whose first mesh is empty keeps its other meshes' counts there).
bool Q3DSRF_Read_Die_Table(Q3DSRF_Unit& unit, std::int32_t step) {
    Q3DSRF_Step_Tables& h = unit.Head;
    std::int32_t* t = h.Die_Table;
    Q3DSRF_Read_Optional(unit, 701, t + 1, 41);
    h.Die_Table_Loaded = true;
    if (t[1] <= 0) {
        std::fill(t, t + 42, 0);
        return true;
    }
    const bool rest_empty = std::all_of(t + 12, t + 42, [](std::int32_t v) { return v == 0; });
    const bool old_form = t[1] <= 5 && (t[2] <= 0 || t[22] <= 0) && rest_empty;
    h.Die_Table_Old = old_form;
    if (old_form) {
        for (int j = 0; j < 5; ++j) {
            t[22 + j] = t[7 + j];
            t[7 + j] = 0;
        }
        std::int32_t block[61] = {};
        if (!Q3DSRF_Read_Block(unit, step, 702, block + 1, 60)) return false;
        std::copy(block + 1, block + 31, h.Die_Block + 1);
        std::copy(block + 31, block + 61, h.Die_Block + 121);
        return true;
    }
    if (t[1] > Q3DSRF_DIE_MESH_LIMIT)
        return Q3DSRF_Refuse(unit,
                             Q3DSRF_Text(Q3DSRF_TEXT_DIE_TABLE, {Q3DSRF_Number(step), Q3DSRF_Number(t[1]),
                                                                 Q3DSRF_Number(Q3DSRF_DIE_MESH_LIMIT)}));
    return Q3DSRF_Read_Block(unit, step, 702, h.Die_Block + 1, 240);
}

// The legends' global ranges that the result range table gives, by variable code: effective
// strain, hydrostatic pressure, damage, the strain section (XX .. ZX, effective), the stress section,
// the workpiece temperature.
void Q3DSRF_Copy_Global_Ranges(const Q3DSRF_Unit& unit) {
    auto put = [&](int code, int pair) {
        PST.Global_Min[code] = unit.Range_Table[2 * pair - 1];
        PST.Global_Max[code] = unit.Range_Table[2 * pair];
    };
    put(40, 1);
    put(60, 2);
    put(101, 3);
    for (int c = 1; c <= 6; ++c) {
        put(21 + c, 3 + c);
        put(61 + c, 10 + c);
    }
    put(21, 10);
    put(61, 17);
    put(80, 18);
}

struct Q3DSRF_Family_Place {
    const std::int32_t* Table; // pointer table, 1-based
    int Words;                 // its entries
    int Base;                  // record-table word of section k is Base + k
};

Q3DSRF_Family_Place Q3DSRF_Place(const Q3DSRF_Unit& unit, Q3DSRF_Family family) {
    const Q3DSRF_Step_Tables& h = unit.Head;
    switch (family) {
    case Q3DSRF_Family::N:
        return {h.N, 40, 100};
    case Q3DSRF_Family::NE:
        return {h.NE, h.NE_Words, 200};
    case Q3DSRF_Family::NQ:
        return {h.NQ, h.NQ_Loaded ? 30 : 0, 150};
    case Q3DSRF_Family::D:
        return {h.D, 10, 300};
    case Q3DSRF_Family::W5:
        return {h.W5, 20, 400};
    case Q3DSRF_Family::W6:
        return {h.W6, 20, 500};
    case Q3DSRF_Family::E:
        return {h.E, 10, 600};
    }
    return {h.N, 0, 0};
}

template <class T>
Q3DSRF_Section Q3DSRF_Read_Family(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                  std::string_view check, std::vector<T>& values) {
    // The signed length: a pointer table that runs backwards is a short section, told, not an empty one.
    const auto place = Q3DSRF_Place(unit, family);
    const std::int64_t length =
        k >= 1 && k < place.Words ? static_cast<std::int64_t>(place.Table[k + 1]) - place.Table[k] : 0;
    return Result_Read_Section(
        unit, length, Q3DSRF_Section_Record(unit, family, k), needed,
        [&] { Q3DSRF_Section_Length_Message(unit, check); }, values);
}

} // namespace

Q3DSRF_Unit& Q3DSRF_Reader() {
    static Q3DSRF_Unit unit;
    return unit;
}

void Q3DSRF_Clear_State(Q3DSRF_Unit& unit) {
    unit.Dir = Q3DSRF_Directory{};
    unit.Head = Q3DSRF_Step_Tables{};
    std::fill(std::begin(unit.Range_Table), std::end(unit.Range_Table), 0.0);
    unit.Range_Loaded = false;
    unit.NUMNPORG = 0;
    unit.NUMELORG = 0;
    unit.State_Path.clear();
    unit.Fault.clear();
    unit.Reported.clear();
    std::vector<double>().swap(unit.Die_Reals);
    std::vector<std::int32_t>().swap(unit.Die_Words);
}

int Q3DSRF_Open(std::string_view path, Q3DSRF_Unit& unit, int& error) {
    if (unit.State_Path != path) Q3DSRF_Clear_State(unit);
    unit.Fault.clear();
    const int opened = Result_Records_Open(path, unit, error);
    if (opened != 1) return opened;
    unit.State_Path = std::string(path);
    // The record length: the one under which the directory and its record tables lie in the file.
    Result_Choose_Record_Bytes(unit, [&unit](Result_Record_File&) { return Q3DSRF_Layout_Score(unit); });
    unit.Fault.clear();
    return 1;
}

void Q3DSRF_Close(Q3DSRF_Unit& unit) { Result_Records_Close(unit); }

bool Q3DSRF_Run_Fits(const Q3DSRF_Unit& unit, std::int64_t record, std::int64_t count) {
    return Result_Run_Fits(unit, record, count);
}

void Q3DSRF_Record_IO(Q3DSRF_Unit& unit, std::int32_t& record, void* data, std::int64_t n, std::int32_t mode,
                      std::int32_t& status) {
    if (n > 0 && !Q3DSRF_Run_Fits(unit, record, n)) {
        status = 0;
        return;
    }
    Result_Record_IO(unit, record, data, n, mode, status);
}

void Q3DSRF_Check_Capacity(Q3DSRF_Unit& unit, std::int32_t& status) {
    status = Q3DSRF_Load_Directory(unit) ? 0 : -1;
}

void Q3DSRF_Read_Step_Directory(Q3DSRF_Unit& unit, std::int32_t step, std::int32_t& status) {
    status = 0;
    // Nothing of an earlier step may stand for this one.
    unit.Head = Q3DSRF_Step_Tables{};
    if (!Q3DSRF_Load_Directory(unit)) return;
    const Q3DSRF_Directory& dir = unit.Dir;
    std::int32_t entry = 0;
    for (std::int32_t i = 1; i <= dir.nEntry && entry == 0; ++i)
        if (dir.Step[i] == step) entry = i;
    if (entry == 0) {
        Q3DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_NO_STEP, {Q3DSRF_Number(step)}));
        return;
    }
    if (entry == 1) {
        Q3DSRF_Refuse(unit, Q3DSRF_Text(Q3DSRF_TEXT_INITIAL_STATE, {Q3DSRF_Number(step)}));
        return;
    }
    Q3DSRF_Step_Tables& h = unit.Head;
    std::int32_t record = dir.Table[entry], io = 0;
    if (!Q3DSRF_Run_Fits(unit, record, Q3DSRF_TABLE_WORDS)) {
        Q3DSRF_Refuse_Past_End(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {Q3DSRF_Number(step), "RECTAB", Q3DSRF_Number(record)}));
        h = Q3DSRF_Step_Tables{};
        return;
    }
    Q3DSRF_Record_IO(unit, record, h.Table + 1, Q3DSRF_TABLE_WORDS, 2, io);
    if (io != 1) {
        Q3DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {Q3DSRF_Number(record)}));
        h = Q3DSRF_Step_Tables{};
        return;
    }
    bool ok = Q3DSRF_Read_Block(unit, step, 2, h.N + 1, 40);
    if (ok) {
        // Some files hold a table of 20 entries for the element family.
        const bool wide = Q3DSRF_Read_Block(unit, step, 3, h.NE + 1, 30);
        if (!wide || std::all_of(h.NE + 21, h.NE + 31, [](std::int32_t v) { return v == 0; })) {
            std::fill(std::begin(h.NE), std::end(h.NE), 0);
            h.NE_Words = 20;
            ok = Q3DSRF_Read_Block(unit, step, 3, h.NE + 1, 20);
        }
    }
    ok = ok && Q3DSRF_Read_Block(unit, step, 4, h.D + 1, 10) &&
         Q3DSRF_Read_Block(unit, step, 5, h.W5 + 1, 20) && Q3DSRF_Read_Block(unit, step, 6, h.W6 + 1, 20) &&
         Q3DSRF_Read_Block(unit, step, 7, h.E + 1, 10) && Q3DSRF_Read_Block(unit, step, 8, h.Counts + 1, 4);
    if (ok) {
        if (dir.JVERSION >= 14) {
            ok = Q3DSRF_Read_Block(unit, step, 11, h.DC + 1, 4);
        } else {
            std::int32_t dc[3] = {};
            ok = Q3DSRF_Read_Block(unit, step, 11, dc, 3);
            h.DC[1] = dc[0];
            h.DC[2] = 0;
            h.DC[3] = dc[1];
            h.DC[4] = dc[2];
        }
    }
    ok = ok && Q3DSRF_Read_Block(unit, step, 12, reinterpret_cast<std::int32_t*>(h.Header + 1), 10);
    // The range table stands only in the file's own last entry: a directory cut to 500 entries has none.
    if (ok && entry == dir.nEntry_File) {
        double range[2 * Q3DSRF_RANGE_PAIRS] = {};
        ok =
            Q3DSRF_Read_Block(unit, step, 13, reinterpret_cast<std::int32_t*>(range), 4 * Q3DSRF_RANGE_PAIRS);
        if (ok) {
            std::copy(range, range + 2 * Q3DSRF_RANGE_PAIRS, unit.Range_Table + 1);
            unit.Range_Loaded = true;
            // The legends are the shown result's: a reader state of its own (an import, a query of
            // the project tree) leaves them alone.
            if (&unit == &Q3DSRF_Reader()) Q3DSRF_Copy_Global_Ranges(unit);
        }
    }
    if (ok) {
        std::int32_t ring[2] = {};
        Q3DSRF_Read_Optional(unit, 15, ring, 2);
        h.NUMNPRING = ring[0];
        h.NUMELRING = ring[1];
        if (dir.JVERSION >= 14) ok = Q3DSRF_Read_Die_Table(unit, step);
    }
    if (!ok) {
        h = Q3DSRF_Step_Tables{};
        return;
    }
    h.NUMNP = h.Counts[1];
    h.NUMEL = h.Counts[2];
    h.Step = step;
    h.Entry = entry;
    status = 1;
}

bool Q3DSRF_Load_NQ(Q3DSRF_Unit& unit) {
    Q3DSRF_Step_Tables& h = unit.Head;
    if (h.NQ_Loaded) return true;
    if (h.Step == 0) return false;
    if (!Q3DSRF_Read_Block(unit, h.Step, 22, h.NQ + 1, 30)) {
        std::fill(std::begin(h.NQ), std::end(h.NQ), 0);
        return false;
    }
    h.NQ_Loaded = true;
    return true;
}

std::int64_t Q3DSRF_Section_Length(const Q3DSRF_Unit& unit, Q3DSRF_Family family, int k) {
    const Q3DSRF_Family_Place place = Q3DSRF_Place(unit, family);
    if (k < 1 || k >= place.Words) return 0;
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(place.Table[k + 1]) - place.Table[k]);
}

std::int32_t Q3DSRF_Section_Record(const Q3DSRF_Unit& unit, Q3DSRF_Family family, int k) {
    const Q3DSRF_Family_Place place = Q3DSRF_Place(unit, family);
    if (k < 1 || k >= place.Words) return 0;
    return unit.Head.Table[place.Base + k];
}

Q3DSRF_Section Q3DSRF_Read_Reals(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<double>& values) {
    return Q3DSRF_Read_Family(unit, family, k, needed, check, values);
}

Q3DSRF_Section Q3DSRF_Read_Words(Q3DSRF_Unit& unit, Q3DSRF_Family family, int k, std::int64_t needed,
                                 std::string_view check, std::vector<std::int32_t>& values) {
    return Q3DSRF_Read_Family(unit, family, k, needed, check, values);
}

Q3DSRF_Section Q3DSRF_Read_Reals_At(Q3DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<double>& values) {
    return Result_Read_Table_Block(unit, unit.Head.Table, Q3DSRF_TABLE_WORDS, word, count, values);
}

Q3DSRF_Section Q3DSRF_Read_Words_At(Q3DSRF_Unit& unit, int word, std::int64_t count,
                                    std::vector<std::int32_t>& values) {
    return Result_Read_Table_Block(unit, unit.Head.Table, Q3DSRF_TABLE_WORDS, word, count, values);
}

void Q3DSRF_Section_Length_Message(Q3DSRF_Unit& unit, std::string_view check) {
    Q3DSRF_Report_Once(unit, Result_Contact_Message(check));
}

void Q3DSRF_Report_Once(Q3DSRF_Unit& unit, const std::string& text) {
    if (unit.Quiet || !unit.Reported.insert(text).second) return;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box_UTF8(MsgBox);
}

bool Q3DSRF_Refuse(Q3DSRF_Unit& unit, std::string text) {
    unit.Fault = std::move(text);
    return false;
}

std::string Q3DSRF_Illegal_Message(const Q3DSRF_Unit& unit) {
    return File_Illegal_Message(File_Kind{"Q3DSRF", {}}, unit.Path, 0, unit.Fault, false);
}
