#include "post/q3dsrf_driver.h"

#include "base/message_box.h"
#include "files/project_save.h"
#include "model/records/cutting_planes.h"
#include "model/records/history_curves.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/q3dsrf_bodies.h"
#include "post/q3dsrf_dies.h"
#include "post/q3dsrf_flow.h"
#include "post/q3dsrf_history.h"
#include "post/q3dsrf_keep.h"
#include "post/q3dsrf_mirror.h"
#include "post/q3dsrf_misc.h"
#include "post/q3dsrf_nodal.h"
#include "post/q3dsrf_scalars.h"
#include "post/q3dsrf_stages.h"
#include "post/q3dsrf_symmetry.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"
#include "post/result_access.h"
#include "post/result_whole_steps.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Set by a refresh that found the file still being written.
bool Q3DSRF_Driver_Pending = false;

// A section reader: (unit, values per node, component).
using Q3DSRF_Driver_Reader = void (*)(Q3DSRF_Unit&, std::int32_t&, std::int32_t&);

// The section readers by field code: codes First..Last run Reader, then Then (when set), with
// (Values, component); the component is Component, or the code minus Offset when Offset is not 0.
struct Q3DSRF_Driver_Entry {
    std::int32_t First, Last;
    Q3DSRF_Driver_Reader Reader, Then;
    std::int32_t Values, Component, Offset;
};
constexpr Q3DSRF_Driver_Entry Q3DSRF_DRIVER_READERS[] = {
    {5, 5, Q3DSRF_Read_Clear, nullptr, 1, 1, 0},
    {12, 12, Q3DSRF_Read_Velocity, nullptr, 1, 1, 0},
    {13, 13, Q3DSRF_Read_Folding, nullptr, 1, 1, 0},
    {14, 14, Q3DSRF_Read_Strain_Tensor, Q3DSRF_Mark_Plastic_Region, 7, 7, 0},
    {21, 21, Q3DSRF_Read_Strain_Tensor, nullptr, 7, 7, 0},
    {22, 27, Q3DSRF_Read_Strain_Tensor, nullptr, 7, 0, 21},
    {28, 33, Q3DSRF_Read_Principal_Strain, nullptr, 7, 0, 27},
    {40, 40, Q3DSRF_Read_Effective_Strain, nullptr, 1, 1, 0},
    {41, 41, Q3DSRF_Read_Strain_Tensor, nullptr, 7, 7, 0},
    {42, 47, Q3DSRF_Read_Strain_Tensor, nullptr, 7, 0, 41},
    {48, 53, Q3DSRF_Read_Principal_Strain, nullptr, 7, 0, 47},
    {60, 60, Q3DSRF_Read_Pressure, nullptr, 1, 1, 0},
    {61, 61, Q3DSRF_Read_Stress, nullptr, 7, 7, 0},
    {62, 67, Q3DSRF_Read_Stress, nullptr, 7, 0, 61},
    {68, 73, Q3DSRF_Read_Principal_Stress, nullptr, 7, 0, 67},
    {75, 75, Q3DSRF_Read_Relative_Density, nullptr, 1, 1, 0},
    {76, 76, Q3DSRF_Read_Volumetric_Strain_Rate, nullptr, 1, 1, 0},
    {77, 77, Q3DSRF_Read_Volumetric_Strain, nullptr, 1, 1, 0},
    {78, 78, Q3DSRF_Read_Crack_Possibility, nullptr, 1, 1, 0},
    {80, 80, Q3DSRF_Read_WPCS_Temperature, nullptr, 1, 1, 0},
    {81, 81, Q3DSRF_Read_Die_Temperature, nullptr, 1, 1, 0},
    {82, 82, Q3DSRF_Read_Both_Temperatures, nullptr, 1, 1, 0},
    {90, 90, Q3DSRF_Read_Underfill, nullptr, 1, 1, 0},
    {91, 91, Q3DSRF_Read_Die_Contact, nullptr, 1, 1, 0},
    {92, 92, Q3DSRF_Read_Minimum_Distance, nullptr, 1, 1, 0},
    {93, 93, Q3DSRF_Read_Die_Wear, nullptr, 1, 1, 0},
    {94, 94, Q3DSRF_Read_Nodal_Force, nullptr, 1, 1, 0},
    {95, 95, Q3DSRF_Read_Interfacial_Stress, nullptr, 1, 1, 0},
    {101, 101, Q3DSRF_Read_Damage, nullptr, 1, 1, 0},
    {102, 102, Q3DSRF_Read_Microstructure, nullptr, 1, 1, 0},
    {103, 103, Q3DSRF_Read_Hardness, nullptr, 1, 1, 0},
    {106, 106, Q3DSRF_Read_Boundary_Conditions, nullptr, 1, 2, 0},
    {107, 107, Q3DSRF_Read_Die_Velocity, nullptr, 1, 1, 0},
    {108, 108, Q3DSRF_Read_Boundary_Conditions, nullptr, 2, 1, 0},
    {109, 111, Q3DSRF_Read_Boundary_Conditions, nullptr, 3, 0, 108},
};

// Runs the section reader(s) of field code `code` (its absolute value) and the mirror copies of
// their values; false when the code has no reader (the caller refreshes the step list then).
bool Q3DSRF_Driver_Section(Q3DSRF_Unit& unit, std::int32_t code) {
    if (code == 104 || code == 130) return true; // the bodies of the full read serve
    if (code == 10 || code == 11) {
        Q3DSRF_Symmetry_Outlines(unit);
        Q3DSRF_Read_Flow_Lines(unit, 0, 0);
    } else {
        const Q3DSRF_Driver_Entry* entry = nullptr;
        for (const Q3DSRF_Driver_Entry& e : Q3DSRF_DRIVER_READERS)
            if (code >= e.First && code <= e.Last) entry = &e;
        if (!entry) return false;
        for (const Q3DSRF_Driver_Reader reader : {entry->Reader, entry->Then}) {
            if (!reader) continue;
            std::int32_t values = entry->Values;
            std::int32_t component = entry->Offset != 0 ? code - entry->Offset : entry->Component;
            reader(unit, values, component);
        }
    }
    // The values of the mirror copies.
    if (code <= 27) {
        if (Model_Word_Low(PST.Mirror.On) != 0) {
            PST_Mirror_Sector_Pass1();
            PST_Mirror_Sector_Pass2();
            PST_Mirror_Sector_Pass3();
        }
    } else {
        PST_Mirror_Bodies(1, 0, 0);
    }
    return true;
}

// The bodies of the current step (field code negative).
void Q3DSRF_Driver_Read_Bodies(Q3DSRF_Unit& unit, const std::string& path) {
    const std::int32_t current = PST.Step.Current;
    const std::int32_t step = current <= PST.Step.Step_Number.Count() ? PST.Step.Step_Number(current) : 0;
    if (step == 0) {
        Q3DSRF_Close(unit); // the initial state: no step to read
        return;
    }
    Busy_Mark busy;
    const Result_File_Measure before = Result_Measure(unit);
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, Q3DSRF_Place_Step_Number(unit, current), status);
    const bool readable = status != 0 && Q3DSRF_Step_Bodies_Readable(unit);
    if (!readable && !Result_Settled(unit, path, before)) {
        // The file changed under a solver still writing it: what is shown stays until it is whole.
        Q3DSRF_Close(unit);
        Q3DSRF_Driver_Pending = true;
        return;
    }
    if (status == 0) {
        Result_Empty_Shown_Step();
        Q3DSRF_Close(unit);
        Q3DSRF_Report_Once(unit, Result_Missing_Step_Text(step, path));
        return;
    }
    // The heading names the step chosen, also when its bodies are refused below.
    PST.Time = unit.Head.Header[1];
    // A step whose counts or coordinates are refused leaves the bodies held as they are.
    if (!readable) {
        Q3DSRF_Close(unit);
        Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
        return;
    }
    Result_Read_Progress progress(std::max<std::int64_t>(unit.Head.NUMNP, unit.Head.NUMNPRING) >=
                                  RESULT_READ_PROGRESS_NODES);
    Q3DSRF_Read_Header_Coordinates(unit);
    progress.Show(50);
    Q3DSRF_Read_Die_Bodies(unit);
    progress.Show(70);
    PST_Keep_Group_Counts(1, 1, 1);
    PST_Mark_WPCS_Symmetry_Faces();
    PST_Mark_Die_Symmetry_Faces();
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
    if (code == 10 || code == 11) Q3DSRF_Symmetry_Outlines(unit);
    progress.Show(80);
    PST_Mirror_Bodies(-1, 1, 1);
    QUELM3D_Q3DSRF_COMPARE();
}

bool Q3DSRF_Driver_Die_Code(std::int32_t word) {
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_Low(word)));
    return code == 81 || code == 82;
}

// Ends a refresh that found the file still being written: what is shown stays.
void Q3DSRF_Driver_Defer() { Q3DSRF_Driver_Pending = true; }

} // namespace

bool Q3DSRF_Refresh_Pending() { return Q3DSRF_Driver_Pending; }

std::int32_t Q3DSRF_File_Step_Number(const Q3DSRF_Unit& unit, std::int32_t step) {
    const std::int32_t n = std::min(unit.Dir.nEntry, Q3DSRF_STEP_CAPACITY);
    for (std::int32_t i = 1; i <= n; ++i)
        if (unit.Dir.Step[i] == step) return step;
    for (std::int32_t i = 1; i <= n; ++i)
        if (step != INT32_MIN && unit.Dir.Step[i] == -step) return -step;
    return step;
}

std::int32_t Q3DSRF_Place_Step_Number(Q3DSRF_Unit& unit, std::int32_t place) {
    const PST_Step_Directory& list = PST.Step;
    if (place < 1 || place > list.nStep || place > list.Step_Number.Count()) return 0;
    const std::int32_t shown = list.Step_Number(place);
    // Place p of the list is directory entry p + 1 of the file as it is now (entries are only ever
    // appended); its own number tells it from an entry listing the same number with the other sign.
    std::int32_t status = 0;
    Q3DSRF_Check_Capacity(unit, status);
    const std::int32_t entry = place + 1;
    if (status == 0 && entry <= unit.Dir.nEntry) {
        const std::int32_t listed = unit.Dir.Step[entry];
        if (listed == shown || (listed != INT32_MIN && -listed == shown)) return listed;
    }
    return Q3DSRF_File_Step_Number(unit, shown);
}

void Q3DSRF_Full_Reset() {
    Project_Post_Step_Empty();
    PST_Free_PROC(PST.PROC);
}

void Q3DSRF_Read_Clear(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t&) {
    Model* body = Q3DSRF_Value_Body();
    if (!body) return;
    body->R1.nVal = 0;
    body->R2.nVal = 0;
    Q3DSRF_Reserve_Values(*body, Q3DSRF_Node_Count(unit), Q3DSRF_Copy_Count(PST.Mirror.WPCS));
    PST.Time = unit.Head.Header[1];
}

void Open_QUELM3D_Q3DSRF(std::string_view path_text) {
    Q3DSRF_Unit& unit = Q3DSRF_Reader();
    const std::string path(Result_Access_Text(path_text));
    std::error_code ec;
    const bool exists = !path.empty() && std::filesystem::is_regular_file(path, ec) && !ec;
    int error = 0;
    if (!exists) {
        Q3DSRF_Close(unit);
        Log_Write(" Open_QUELM3D_Q3DSRF " + path);
        Q3DSRF_Full_Reset();
        return;
    }
    if (PST.Step.Current < 0 || PST.Step.Current > PST.Step.nStep) return;
    if (Q3DSRF_Open(path, unit, error) != 1) {
        Q3DSRF_Close(unit);
        Log_Write(" Open_QUELM3D_Q3DSRF " + path);
        Q3DSRF_Full_Reset();
        return;
    }
    const std::int32_t low = Model_Word_Low(PST.Variable);
    const std::int32_t code = std::abs(low);
    if (PST.Step.Current != 0) {
        if (low < 0) {
            Q3DSRF_Driver_Read_Bodies(unit, path);
            if (unit.Fd < 0) return; // refused or no step: closed already
        } else if (Q3DSRF_Driver_Die_Code(PST.Variable) != Q3DSRF_Driver_Die_Code(PST.Variable_Previous)) {
            Q3DSRF_Read_Die_Bodies(unit);
            PST_Keep_Group_Counts(0, 1, 0);
            PST_Mark_Die_Symmetry_Faces();
            PST_Mirror_Bodies(-1, 0, 1);
            QUELM3D_Q3DSRF_COMPARE();
        }
    }
    Q3DSRF_Read_History(unit, Model_Word_High(PST.Variable));
    if (!Q3DSRF_Driver_Section(unit, code)) Q3DSRF_Refresh_Step_List(unit);
    Q3DSRF_Close(unit);
}

std::vector<std::int32_t> Q3DSRF_Decode_Step_Kinds(const std::int32_t* kinds, std::int32_t n,
                                                   std::int32_t version) {
    return Result_Decode_Step_Kinds(kinds, n, version < 20);
}

namespace {

// Every block and section the loaded step's record table names, with its length in words.
std::vector<Result_Step_Block> Q3DSRF_Step_Blocks(Q3DSRF_Unit& unit) {
    const Q3DSRF_Step_Tables& h = unit.Head;
    const bool die_table = unit.Dir.JVERSION >= 14;
    std::vector<Result_Step_Block> blocks = {{2, 40},  {3, h.NE_Words},
                                             {4, 10},  {5, 20},
                                             {6, 20},  {7, 10},
                                             {8, 4},   {11, die_table ? 4 : 3},
                                             {12, 10}, {13, 4 * Q3DSRF_RANGE_PAIRS},
                                             {15, 2},  {22, 30}};
    if (die_table) blocks.push_back({701, h.Die_Table_Old ? 11 : 41});
    if (h.Die_Table[1] > 0) blocks.push_back({702, h.Die_Table_Old ? 60 : 240});
    // NQ is loaded by the porous readers only: read here without a word, as it names sections too.
    std::int32_t nq[31] = {};
    if (h.NQ_Loaded) {
        std::copy(std::begin(h.NQ), std::end(h.NQ), nq);
    } else if (std::int32_t record = h.Table[22], io = 0; record >= 1 && Q3DSRF_Run_Fits(unit, record, 30)) {
        Q3DSRF_Record_IO(unit, record, nq + 1, 30, 2, io);
        if (io != 1) std::fill(std::begin(nq), std::end(nq), 0);
    }
    Result_Add_Family(blocks, h.N, 40, 100, 2);
    Result_Add_Family(blocks, h.NE, h.NE_Words, 200, 2);
    Result_Add_Family(blocks, nq, 30, 150, 2);
    Result_Add_Family(blocks, h.D, 10, 300, 2);
    Result_Add_Family(blocks, h.W5, 20, 400, 1);
    Result_Add_Family(blocks, h.W6, 20, 500, 1);
    Result_Add_Family(blocks, h.E, 10, 600, 1);
    if (h.Die_Table_Loaded) Result_Add_Die_Meshes(blocks, h.Die_Table, 6, 8);
    return blocks;
}

} // namespace

bool Q3DSRF_Step_In_File(Q3DSRF_Unit& unit, std::int32_t entry) {
    if (entry < 2 || entry > unit.Dir.nEntry) return false;
    const bool loaded = unit.Head.Entry == entry;
    return Result_Step_In_File(unit, unit.Dir.Table[entry], Q3DSRF_TABLE_WORDS, loaded, unit.Head.Table,
                               loaded ? Q3DSRF_Step_Blocks(unit) : std::vector<Result_Step_Block>{});
}

void Q3DSRF_Refresh_Step_List(Q3DSRF_Unit& unit) {
    Q3DSRF_Driver_Pending = false;
    // The solver writes a step under a write lock: a step is read once the lock is gone.
    if (Result_Write_Locked(unit)) {
        Log_Write(" EXCLUSIVE_ACCESS");
        Q3DSRF_Driver_Defer();
        return;
    }
    // What the directory read finds is told only when the file stayed as measured here.
    const Result_File_Measure before = Result_Measure(unit);
    std::int32_t status = 0;
    Q3DSRF_Check_Capacity(unit, status);
    if (status < 0) {
        // A file too short to hold its directory is one a solver is still writing, or one left cut
        // (told, with nothing shown); one that holds it and is refused (a version the reader does not
        // know, a directory that is none) is told as malformed, once nothing writes it.
        if (!unit.Past_End && Result_Settled(unit, unit.State_Path, before))
            Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
        else if (!unit.Past_End ||
                 Result_Directory_Cut(unit, unit.Reported, unit.Quiet, unit.State_Path, unit.Fault, before))
            Q3DSRF_Driver_Defer();
        Q3DSRF_Full_Reset();
        return;
    }
    PST.JVERSION = unit.Dir.JVERSION;
    PST.Unit = unit.Dir.Unit_System;
    const std::int32_t entries = std::min(unit.Dir.nEntry, Q3DSRF_STEP_CAPACITY);
    if (entries <= 1) {
        Q3DSRF_Full_Reset();
        return;
    }
    // The newest step whole, or the newest whole one before a step the file ends inside or that is
    // refused (its refusal kept to be told).
    std::string refusal;
    const Result_Whole_Steps whole = Result_Find_Whole_Steps(
        unit, unit.State_Path, entries, before, [&unit, &refusal, entries](std::int32_t entry) {
            std::int32_t read = 0;
            Q3DSRF_Read_Step_Directory(unit, unit.Dir.Step[entry], read);
            const Result_Entry_State state =
                Result_Entry_State_Of(read == 1, Q3DSRF_Step_In_File(unit, entry), unit.Past_End);
            if (entry == entries) refusal = unit.Fault;
            return state;
        });
    if (whole.What == Result_Whole_Steps::Outcome::Being_Written) {
        Q3DSRF_Driver_Defer();
        return;
    }
    if (whole.What == Result_Whole_Steps::Outcome::Refused) {
        // Told as malformed; the whole steps before it are shown.
        const std::string fault = unit.Fault;
        unit.Fault = refusal;
        Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
        unit.Fault = fault;
    }
    Result_Tell_Cut(unit.Reported, unit.Quiet, unit.State_Path, whole,
                    [&unit](std::int32_t entry) { return unit.Dir.Step[entry]; });
    const std::int32_t n = whole.Newest;
    if (n <= 1) {
        Q3DSRF_Full_Reset();
        return;
    }

    PST_Step_Directory& list = PST.Step;
    const std::int32_t previous = list.nStep_Previous;
    PST_Resize_Step_Directory(list, n - 1);
    list.nStep = list.Current = n - 1;
    const std::vector<std::int32_t> words = Q3DSRF_Decode_Step_Kinds(unit.Dir.Kind, n, unit.Dir.JVERSION);
    for (std::int32_t i = 2; i <= n; ++i) {
        const std::int32_t number = unit.Dir.Step[i];
        list.Step_Number(i - 1) = number == INT32_MIN ? 0 : (number < 0 ? -number : number);
        list.Stage_Word(i - 1) = words[static_cast<std::size_t>(i - 2)];
        list.Step_Word(i - 1) = unit.Dir.JVERSION >= 18 ? unit.Dir.Flag[i] : 0;
    }
    if (list.nStep == 1 || previous == 0) {
        Q3DSRF_Read_Header_Coordinates(unit);
        Q3DSRF_Read_Symmetry_Surfaces(unit);
        QUELM3D_Q3DSRF_MIRROR_PLANE();
        if (list.nStep != 1) {
            Q3DSRF_Read_Step_Directory(unit, unit.Dir.Step[2], status);
            if (status == 0) return;
        }
        Q3DSRF_Read_Flow_Lines(unit, 1, 0);
    }
}
