#include "post/q2dsrf_driver.h"

#include "files/project_save.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/q2dsrf_boundary.h"
#include "post/q2dsrf_dies.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_models.h"
#include "post/q2dsrf_plastic.h"
#include "post/q2dsrf_scalars.h"
#include "post/q2dsrf_stages.h"
#include "post/q2dsrf_sweep.h"
#include "post/q2dsrf_tensors.h"
#include "post/q2dsrf_vectors.h"
#include "post/q2dsrf_wpcs.h"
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

// Set by a directory load that found the file still being written.
bool Q2DSRF_Driver_Pending = false;

using Q2DSRF_Driver_Reader = Q2DSRF_Section_Reader;

void Q2DSRF_Driver_Clear(Q2DSRF_Unit& unit, std::int32_t, std::int32_t) { Q2DSRF_Clear_Field(unit); }

// The section readers by field code: codes First..Last run Reader, then Then (when set), each with
// (A, b); b is B, or the code minus Offset when Offset is not 0.
struct Q2DSRF_Driver_Entry {
    std::int32_t First, Last;
    Q2DSRF_Driver_Reader Reader, Then;
    std::int32_t A, B, Offset;
};
constexpr Q2DSRF_Driver_Entry Q2DSRF_DRIVER_READERS[] = {
    {5, 5, Q2DSRF_Driver_Clear, nullptr, 1, 1, 0},
    {10, 11, Q2DSRF_Read_Flow_Lines, nullptr, 0, 0, 0},
    {12, 12, Q2DSRF_Read_Velocity, nullptr, 1, 1, 0},
    {13, 13, Q2DSRF_Read_Folding, nullptr, 1, 1, 0},
    {14, 14, Q2DSRF_Read_Strain_Tensor, Q2DSRF_Read_Plastic_Region, 5, 5, 0},
    {21, 21, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 5, 0},
    {22, 25, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 0, 21},
    {28, 33, Q2DSRF_Read_Principal_Strain, nullptr, 5, 0, 27},
    {40, 40, Q2DSRF_Read_Effective_Strain, nullptr, 1, 1, 0},
    {41, 41, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 5, 0},
    {42, 45, Q2DSRF_Read_Strain_Tensor, nullptr, 5, 0, 41},
    {48, 53, Q2DSRF_Read_Principal_Strain, nullptr, 5, 0, 47},
    {60, 60, Q2DSRF_Read_Pressure, nullptr, 1, 1, 0},
    {61, 61, Q2DSRF_Read_Stress, nullptr, 5, 5, 0},
    {62, 65, Q2DSRF_Read_Stress, nullptr, 5, 0, 61},
    {68, 73, Q2DSRF_Read_Principal_Stress, nullptr, 5, 0, 67},
    {75, 75, Q2DSRF_Read_Relative_Density, nullptr, 1, 1, 0},
    {76, 76, Q2DSRF_Read_Volumetric_Strain_Rate, nullptr, 1, 1, 0},
    {77, 77, Q2DSRF_Read_Volumetric_Strain, nullptr, 1, 1, 0},
    {78, 78, Q2DSRF_Read_Crack_Possibility, nullptr, 1, 1, 0},
    {80, 80, Q2DSRF_Read_WPCS_Temperature, nullptr, 1, 1, 0},
    {81, 81, Q2DSRF_Read_Die_Temperature, nullptr, 1, 1, 0},
    {82, 82, Q2DSRF_Read_WPCS_Temperature, Q2DSRF_Read_Die_Temperature, 1, 1, 0},
    {90, 90, Q2DSRF_Read_Underfill, nullptr, 1, 1, 0},
    {91, 91, Q2DSRF_Read_Die_Contact, nullptr, 1, 1, 0},
    {92, 92, Q2DSRF_Read_Minimum_Distance, nullptr, 1, 1, 0},
    {93, 93, Q2DSRF_Read_Die_Wear, nullptr, 1, 1, 0},
    {94, 94, Q2DSRF_Read_Nodal_Force, nullptr, 1, 1, 0},
    {95, 95, Q2DSRF_Read_Interfacial_Stress, nullptr, 1, 1, 0},
    {101, 101, Q2DSRF_Read_Damage, nullptr, 1, 1, 0},
    {102, 102, Q2DSRF_Read_Microstructure, nullptr, 1, 1, 0},
    {103, 103, Q2DSRF_Read_Hardness, nullptr, 1, 1, 0},
    {104, 104, Q2DSRF_Read_Flow_Lines, Q2DSRF_Read_Grain_Flow, 0, 0, 0},
    {106, 106, Q2DSRF_Read_Boundary_Conditions, nullptr, 1, 2, 0},
    {107, 107, Q2DSRF_Read_Die_Velocity, nullptr, 1, 1, 0},
    {109, 110, Q2DSRF_Read_Boundary_Conditions, nullptr, 3, 0, 108},
};

// The mirror display on: the step read sweeps the bodies it reads and extends their values over the
// copies.
bool Q2DSRF_Driver_Mirror_On() { return Q2DSRF_Mirror_Sweeps(); }

// Runs the section reader(s) of field code `code` (its absolute value) and the passes over the
// mirror copies of their values; false when the code has no reader (the caller loads the
// directory then).
bool Q2DSRF_Driver_Section(Q2DSRF_Unit& unit, std::int32_t code) {
    Q2DSRF_Field_Readers readers;
    if (!Q2DSRF_Field_Readers_Of(code, readers)) return false;
    if (code == 130) return true; // its data come with the die bodies of a full read
    for (const Q2DSRF_Driver_Reader reader : {readers.Reader, readers.Then})
        if (reader) reader(unit, readers.A, readers.B);
    if (code == 82) PST.Time = unit.Head.Time[1];
    if (Q2DSRF_Driver_Mirror_On()) {
        if (code == 93) {
            // The wear arrows ride on the die bodies: sweep those again.
            Q2DSRF_Upper_Die_Bodies();
            Q2DSRF_Lower_Die_Bodies();
        } else {
            Q2DSRF_Contact_Flag_Passes();
        }
    }
    return true;
}

bool Q2DSRF_Driver_Die_Code(std::int32_t word) {
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_Low(word)));
    return code == 81 || code == 82;
}

// The step number of place `current` of the step list; 0 when the list does not hold it.
std::int32_t Q2DSRF_Driver_Step_Number(std::int32_t current) {
    return current >= 1 && current <= PST.Step.Step_Number.Count() ? PST.Step.Step_Number(current) : 0;
}

// True when the directory of the open file lists the step number.
bool Q2DSRF_Driver_Listed(const Q2DSRF_Unit& unit, std::int32_t step) {
    for (std::int32_t i = 2; i <= unit.Steps.nEntry && i <= static_cast<std::int32_t>(unit.Steps.Step.size());
         ++i)
        if (unit.Steps.Step[static_cast<std::size_t>(i - 1)] == step) return true;
    return false;
}

// The step list keeps step numbers by their absolute value: the number the file's directory lists
// for step number `step` (itself, or its negative when only that is listed).
std::int32_t Q2DSRF_Driver_File_Step(const Q2DSRF_Unit& unit, std::int32_t step) {
    if (Q2DSRF_Driver_Listed(unit, step) || step == INT32_MIN || !Q2DSRF_Driver_Listed(unit, -step))
        return step;
    return -step;
}

// The number the open file's directory lists for place `place` of the step list: directory entry
// place + 1 with its sign (entries are only ever appended), so that a number the file lists twice,
// once with each sign, names the entry of that place; else as Q2DSRF_Driver_File_Step.
std::int32_t Q2DSRF_Driver_Place_Step(const Q2DSRF_Unit& unit, std::int32_t place) {
    const std::int32_t shown = Q2DSRF_Driver_Step_Number(place);
    const std::int32_t entry = place + 1;
    if (shown != 0 && entry <= unit.Steps.nEntry &&
        entry <= static_cast<std::int32_t>(unit.Steps.Step.size())) {
        const std::int32_t listed = unit.Steps.Step[static_cast<std::size_t>(entry - 1)];
        if (listed == shown || (listed != INT32_MIN && -listed == shown)) return listed;
    }
    return Q2DSRF_Driver_File_Step(unit, shown);
}

// The bodies of the current step (field code negative); false when the step cannot be read (the
// file is closed then).
bool Q2DSRF_Driver_Read_Bodies(Q2DSRF_Unit& unit, const std::string& path) {
    const std::int32_t step = Q2DSRF_Driver_Step_Number(PST.Step.Current);
    if (step == 0) {
        Q2DSRF_Close(unit); // the initial state: no step to read
        return false;
    }
    Busy_Mark busy;
    const Result_File_Measure before = Result_Measure(unit);
    std::int32_t status = 0;
    Q2DSRF_Read_Step_Directory(unit, Q2DSRF_Driver_Place_Step(unit, PST.Step.Current), status);
    const bool finite = status == 1 && Q2DSRF_Step_Coordinates_Finite(unit);
    if (!finite && !Result_Settled(unit, path, before)) {
        // The file changed under a solver still writing it: what is shown stays until it is whole.
        Q2DSRF_Close(unit);
        Q2DSRF_Driver_Pending = true;
        return false;
    }
    if (status != 1) {
        Result_Empty_Shown_Step();
        Q2DSRF_Close(unit);
        // A step the directory lists whose tables cannot be read is a malformed file.
        Q2DSRF_Report_Once(unit, Q2DSRF_Driver_Listed(unit, Q2DSRF_Driver_File_Step(unit, step))
                                     ? Q2DSRF_Illegal_Message(unit)
                                     : Result_Missing_Step_Text(step, path));
        return false;
    }
    // The heading names the step chosen, also when its bodies are refused below.
    PST.Time = unit.Head.Time[1];
    // A step whose coordinates are no finite numbers leaves the bodies held as they are.
    if (!finite) {
        Q2DSRF_Close(unit);
        Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
        return false;
    }
    Result_Read_Progress progress(unit.Head.NUMNP >= RESULT_READ_PROGRESS_NODES);
    Q2DSRF_Read_Workpiece(unit);
    progress.Show(50);
    Q2DSRF_Read_Dies(unit);
    progress.Show(70);
    Q2DSRF_Sync_Capacities(1, 1, 1);
    if (Q2DSRF_Driver_Mirror_On()) {
        Q2DSRF_Workpiece_Bodies();
        progress.Show(85);
        Q2DSRF_Upper_Die_Bodies();
        Q2DSRF_Lower_Die_Bodies();
    }
    QUELM2D_Q2DSRF_COMPARE();
    return true;
}

// Ends a directory load that found the file still being written: what is shown stays.
void Q2DSRF_Driver_Defer() { Q2DSRF_Driver_Pending = true; }

// The relocation of tracked points after a full read: only when every tracked point lies in a body.
void Q2DSRF_Driver_Tracking(Q2DSRF_Unit& unit, std::int32_t low) {
    const PST_Track& track = PST.Track;
    // Dialog_State[0] is the tracking state: 1 while points are tracked.
    if (track.Dialog_State[0] != 1 || track.nPoint < 1 || low >= 0) return;
    const std::int32_t code = std::abs(low);
    if (code == 5) return;
    if (track.Location.Count() < track.nPoint) return;
    for (std::int32_t j = 1; j <= track.nPoint; ++j)
        if (Model_Word_Low(track.Location(j)) == 0) return; // a point outside every body
    if (code != 10 && code != 11) {
        Q2DSRF_Read_Flow_Lines(unit, 0, 0);
        if (Q2DSRF_Driver_Mirror_On()) Q2DSRF_Contact_Flag_Passes();
    }
    Tracking_Update_Step_2D();
}

} // namespace

std::int32_t Q2DSRF_File_Step_Number(const Q2DSRF_Unit& unit, std::int32_t step) {
    return Q2DSRF_Driver_File_Step(unit, step);
}

std::int32_t Q2DSRF_Place_Step_Number(const Q2DSRF_Unit& unit, std::int32_t place) {
    return Q2DSRF_Driver_Place_Step(unit, place);
}

bool Q2DSRF_Refresh_Pending() { return Q2DSRF_Driver_Pending; }

bool Q2DSRF_Field_Readers_Of(std::int32_t code, Q2DSRF_Field_Readers& readers) {
    readers = {};
    if (code == INT32_MIN) return false;
    code = std::abs(code);
    if (code == 130) return true;
    for (const Q2DSRF_Driver_Entry& e : Q2DSRF_DRIVER_READERS)
        if (code >= e.First && code <= e.Last) {
            readers = {e.Reader, e.Then, e.A, e.Offset != 0 ? code - e.Offset : e.B};
            return true;
        }
    return false;
}

void Q2DSRF_Reset_Result() {
    // The post records emptied as for any result without a step to show, the stages and the play
    // state with them; the shown variable is the caller's.
    const std::int32_t variable = PST.Variable, previous = PST.Variable_Previous;
    const std::int32_t display[2] = {PST.Display[0], PST.Display[1]};
    const std::int32_t flags[2] = {PST.View_Flags[0], PST.View_Flags[1]};
    Project_Post_Step_Empty();
    PST_Free_PROC(PST.PROC);
    PST_Reset_Play_State(PST.Play);
    PST.Variable = variable;
    PST.Variable_Previous = previous;
    std::copy(display, display + 2, PST.Display);
    std::copy(flags, flags + 2, PST.View_Flags);
}

void Open_QUELM2D_Q2DSRF(std::string_view path_text) {
    Q2DSRF_Unit& unit = Q2DSRF_Reader();
    const std::string path(Result_Access_Text(path_text));
    std::error_code ec;
    const bool exists = !path.empty() && std::filesystem::is_regular_file(path, ec) && !ec;
    int error = 0;
    if (!exists || (PST.Step.Current >= 0 && PST.Step.Current <= PST.Step.nStep &&
                    Q2DSRF_Open(path, unit, error) != 1)) {
        Q2DSRF_Close(unit);
        Log_Write(" Open_QUELM2D_Q2DSRF " + std::string(Result_Access_Text(PST.File.View())));
        Q2DSRF_Reset_Result();
        return;
    }
    if (PST.Step.Current < 0 || PST.Step.Current > PST.Step.nStep) return;
    const std::int32_t low = Model_Word_Low(PST.Variable);
    const std::int32_t code = std::abs(low);
    if (PST.Step.Current != 0) {
        if (low < 0) {
            if (!Q2DSRF_Driver_Read_Bodies(unit, path)) return; // no step, or refused: closed already
        } else if (Q2DSRF_Driver_Die_Code(PST.Variable) != Q2DSRF_Driver_Die_Code(PST.Variable_Previous)) {
            Q2DSRF_Read_Dies(unit);
            Q2DSRF_Sync_Capacities(0, 1, 0);
            if (Q2DSRF_Driver_Mirror_On()) {
                Q2DSRF_Upper_Die_Bodies();
                Q2DSRF_Lower_Die_Bodies();
            }
            QUELM2D_Q2DSRF_COMPARE();
        }
    }
    Q2DSRF_Read_History(unit, std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable))));
    if (!Q2DSRF_Driver_Section(unit, code)) Q2DSRF_Load_Directory(unit);
    Q2DSRF_Driver_Tracking(unit, low);
    Q2DSRF_Close(unit);
}

namespace {

// Every block and section the loaded step's record table names, with its length in words.
std::vector<Result_Step_Block> Q2DSRF_Step_Blocks(const Q2DSRF_Unit& unit) {
    const Q2DSRF_Step_Header& h = unit.Head;
    std::vector<Result_Step_Block> blocks = {
        {2, 40},
        {3, h.NE_Words},
        {4, 10},
        {5, 20},
        {6, 20},
        {7, 10},
        {8, 104},
        {11, 1},
        {12, unit.Steps.JVERSION >= 20 ? 10 : 8},
        {13, 4 * Q2DSRF_RANGE_PAIRS},
        {22, 30},
        {501, 12},
        {503, 4 * static_cast<std::int64_t>(std::max(h.NUMEL, 0))},
        // The die real and integer tables.
        {301, 2 * std::max<std::int64_t>(0, static_cast<std::int64_t>(h.R[2]) - h.R[1])},
        {601, std::max<std::int64_t>(0, static_cast<std::int64_t>(h.I[2]) - h.I[1])}};
    if (unit.Steps.JVERSION >= 12) blocks.push_back({701, h.Die_Info_Old ? 11 : 41});
    if (h.Die_Info_Old || (h.DIEINFO[2] > 0 && h.DIEINFO[22] > 0))
        blocks.push_back({702, h.Die_Info_Old ? 60 : 240});
    Result_Add_Family(blocks, h.N, 40, 100, 2);
    Result_Add_Family(blocks, h.NE, h.NE_Words, 200, 2);
    if (h.NQ_Loaded) Result_Add_Family(blocks, h.NQ, 30, 150, 2);
    Result_Add_Family(blocks, h.C, 20, 400, 1);
    Result_Add_Die_Meshes(blocks, h.DIEINFO, 4, 4);
    return blocks;
}

} // namespace

bool Q2DSRF_Step_In_File(Q2DSRF_Unit& unit, std::int32_t entry) {
    if (entry < 2 || entry > unit.Steps.nEntry || entry > static_cast<std::int32_t>(unit.Steps.Table.size()))
        return false;
    const bool loaded = unit.Head.Entry == entry;
    return Result_Step_In_File(unit, unit.Steps.Table[static_cast<std::size_t>(entry - 1)],
                               Q2DSRF_TABLE_WORDS, loaded, unit.Head.Table,
                               loaded ? Q2DSRF_Step_Blocks(unit) : std::vector<Result_Step_Block>{});
}

void Q2DSRF_Load_Directory(Q2DSRF_Unit& unit) {
    Q2DSRF_Driver_Pending = false;
    // The solver writes a step under a write lock: the directory is read once the lock is gone, at
    // a later watch step (nothing here waits).
    if (Result_Write_Locked(unit)) {
        Log_Write(" EXCLUSIVE_ACCESS");
        Q2DSRF_Driver_Defer();
        return;
    }
    // What the directory read finds is told only when the file stayed as measured here.
    const Result_File_Measure before = Result_Measure(unit);
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    if (status < 0) {
        // A file too short to hold its directory is one a solver is still writing, or one left cut
        // (told, with nothing shown); one that holds it and is refused (a version the reader does not
        // know, a directory that is none) is told as malformed, once nothing writes it.
        if (!unit.Past_End && Result_Settled(unit, unit.State_Path, before))
            Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
        else if (!unit.Past_End ||
                 Result_Directory_Cut(unit, unit.Reported, unit.Quiet, unit.State_Path, unit.Fault, before))
            Q2DSRF_Driver_Defer();
        Q2DSRF_Reset_Result();
        return;
    }
    PST.JVERSION = unit.Steps.JVERSION;
    PST.Unit = unit.Steps.Unit_System;
    const std::int32_t entries =
        std::min<std::int32_t>(unit.Steps.nEntry, static_cast<std::int32_t>(unit.Steps.Step.size()));
    if (entries <= 1) {
        Q2DSRF_Reset_Result();
        return;
    }
    // The number of directory entry `entry` (from 1) as the file lists it; 0 outside the directory.
    const auto listed = [&unit](std::int32_t entry) {
        return entry >= 1 && entry <= static_cast<std::int32_t>(unit.Steps.Step.size())
                   ? unit.Steps.Step[static_cast<std::size_t>(entry - 1)]
                   : 0;
    };
    // The newest step whole, or the newest whole one before a step the file ends inside or that is
    // refused (its refusal kept to be told).
    std::string refusal;
    const Result_Whole_Steps whole = Result_Find_Whole_Steps(
        unit, unit.State_Path, entries, before, [&unit, &listed, &refusal, entries](std::int32_t entry) {
            std::int32_t read = 0;
            Q2DSRF_Read_Step_Directory(unit, listed(entry), read);
            const Result_Entry_State state =
                Result_Entry_State_Of(read == 1, Q2DSRF_Step_In_File(unit, entry), unit.Past_End);
            if (entry == entries) refusal = unit.Fault;
            return state;
        });
    if (whole.What == Result_Whole_Steps::Outcome::Being_Written) {
        Q2DSRF_Driver_Defer();
        return;
    }
    if (whole.What == Result_Whole_Steps::Outcome::Refused) {
        // Told as malformed; the whole steps before it are shown.
        const std::string fault = unit.Fault;
        unit.Fault = refusal;
        Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
        unit.Fault = fault;
    }
    Result_Tell_Cut(unit.Reported, unit.Quiet, unit.State_Path, whole, listed);
    const std::int32_t n = whole.Newest;
    if (n <= 1) {
        Q2DSRF_Reset_Result();
        return;
    }
    const std::int32_t last = listed(n);

    PST_Step_Directory& list = PST.Step;
    const std::int32_t previous = list.nStep_Previous;
    PST_Resize_Step_Directory(list, n - 1);
    list.nStep = list.Current = n - 1;
    std::vector<std::int32_t> kinds(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n && i <= static_cast<std::int32_t>(unit.Steps.Kind.size()); ++i)
        kinds[static_cast<std::size_t>(i)] = unit.Steps.Kind[static_cast<std::size_t>(i - 1)];
    const std::vector<std::int32_t> words =
        Result_Decode_Step_Kinds(kinds.data(), n, unit.Steps.JVERSION == 0);
    for (std::int32_t i = 2; i <= n; ++i) {
        const std::int32_t number = unit.Steps.Step[static_cast<std::size_t>(i - 1)];
        list.Step_Number(i - 1) = number == INT32_MIN ? 0 : std::abs(number);
        list.Stage_Word(i - 1) = words[static_cast<std::size_t>(i - 2)];
        list.Step_Word(i - 1) = 0;
    }
    if (list.nStep == 1 || previous == 0) {
        Busy_Mark busy;
        Q2DSRF_Read_Workpiece(unit);
        Q2DSRF_Symmetry_Kind(unit);
        Q2DSRF_Mirror_Info(unit, last);
        if (list.nStep > 1) {
            Q2DSRF_Read_Step_Directory(unit, unit.Steps.Step[1], status);
            if (status != 1) return;
        }
        Q2DSRF_Read_Flow_Lines(unit, 1, 0);
    }
}
