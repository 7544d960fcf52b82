#include "post/q3dsrf_entry.h"

#include "post/q3dsrf_import.h"

#include "files/result_file_access.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/project/post_toolbar_column.h"
#include "model/records/post_record.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_flow.h"
#include "post/q3dsrf_mirror.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace {

Q3DSRF_Watch_Frame Q3DSRF_Entry_Frame;
Q3DSRF_Pane_Sinks Q3DSRF_Entry_Pane;

const Hook_Registration Q3DSRF_Set_Watch_Frame_Registration(
    "Q3DSRF_Set_Watch_Frame",
    [] {
        return Hooks_Set(Q3DSRF_Entry_Frame.Pane_Exists, Q3DSRF_Entry_Frame.Pane_Visible,
                         Q3DSRF_Entry_Frame.Show_Pane, Q3DSRF_Entry_Frame.Layout);
    },
    [] { Q3DSRF_Entry_Frame = {}; });
const Hook_Registration Q3DSRF_Set_Pane_Sinks_Registration(
    "Q3DSRF_Set_Pane_Sinks",
    [] { return Hooks_Set(Q3DSRF_Entry_Pane.Step_List, Q3DSRF_Entry_Pane.Last_Step); },
    [] { Q3DSRF_Entry_Pane = {}; });

// The text up to its terminating zero, trailing blanks dropped.
std::string_view Q3DSRF_Entry_Text(std::string_view text) {
    const std::size_t end = text.find('\0');
    if (end != std::string_view::npos) text = text.substr(0, end);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool Q3DSRF_Entry_Pane_Exists() { return Q3DSRF_Entry_Frame.Pane_Exists && Q3DSRF_Entry_Frame.Pane_Exists(); }
bool Q3DSRF_Entry_Pane_Visible() {
    return Q3DSRF_Entry_Frame.Pane_Visible && Q3DSRF_Entry_Frame.Pane_Visible();
}
void Q3DSRF_Entry_Show_Pane() {
    if (Q3DSRF_Entry_Frame.Show_Pane) Q3DSRF_Entry_Frame.Show_Pane();
    Pst_Enable_Controls(5);
    if (Q3DSRF_Entry_Frame.Layout) Q3DSRF_Entry_Frame.Layout();
}
void Q3DSRF_Entry_Step_List() {
    if (Q3DSRF_Entry_Pane.Step_List) Q3DSRF_Entry_Pane.Step_List();
}
void Q3DSRF_Entry_Last_Step() {
    if (Q3DSRF_Entry_Pane.Last_Step) Q3DSRF_Entry_Pane.Last_Step();
}

void Q3DSRF_Entry_Read(std::string_view path) {
    Wait_Cursor_Scope wait;
    Open_QUELM3D_Q3DSRF(path);
}

} // namespace

Q3DSRF_Watch_Frame Q3DSRF_Set_Watch_Frame(Q3DSRF_Watch_Frame frame) {
    return std::exchange(Q3DSRF_Entry_Frame, std::move(frame));
}

Q3DSRF_Pane_Sinks Q3DSRF_Set_Pane_Sinks(Q3DSRF_Pane_Sinks sinks) {
    return std::exchange(Q3DSRF_Entry_Pane, std::move(sinks));
}

std::uint32_t Q3DSRF_Watch_Tick() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<std::uint32_t>(ms / 100);
}

void Read_QUELM3D_Q3DSRF(std::string_view path, std::string_view mode) {
    const std::string_view m = Q3DSRF_Entry_Text(mode);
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
    path = Q3DSRF_Entry_Text(path);
    if (path.size() < 8) return;
    if (mode == 0) {
        PST.File_Time = Result_File_Write_Time(path);
    } else if (mode == 1) {
        Q3DSRF_Watch_Step(path, Q3DSRF_Watch_Tick());
    }
}

void Q3DSRF_Watch_Step(std::string_view path, std::uint32_t now) {
    path = Q3DSRF_Entry_Text(path);
    if (path.size() < 8) return;
    // Unsigned difference: a tick counter that wrapped still counts forward.
    if (now - static_cast<std::uint32_t>(PST.File_Watch_Tick) < 5) return;
    PST.File_Watch_Tick = static_cast<std::int32_t>(now);
    const PST_File_Time w = Result_File_Write_Time(path);
    if (w == 0) {
        PST.File_Time = 0;
        return;
    }
    PST_Step_Directory& steps = PST.Step;
    if (w == PST.File_Time && steps.nStep_Previous == steps.nStep && !Q3DSRF_Refresh_Pending()) return;

    const bool pane = Q3DSRF_Entry_Pane_Exists();
    PST.File_Loaded = 1;
    const std::int32_t word = PST.Variable;
    const std::int16_t l = Model_Word_Low(word);
    const std::int16_t h = Model_Word_High(word);
    const std::int32_t current = steps.Current;
    const std::int32_t count = steps.nStep;
    PST.Variable = 0;
    steps.Current = 0;
    steps.nStep_Previous = steps.nStep;
    steps.nStep = 0;
    Q3DSRF_Entry_Read(PST.File.View());
    const std::int32_t v = Model_Word(static_cast<std::int16_t>(-std::abs(l)), h);
    if (Q3DSRF_Refresh_Pending()) {
        // The solver is still writing: the view keeps its steps and the next step of the watch tries
        // again. The refresh may have loaded the tables of the step being written, so the shown
        // variable asks for a full read of the shown step before its next section read.
        steps.nStep = count;
        steps.Current = current;
        PST.Variable = v;
        return;
    }
    const std::int32_t previous = steps.nStep_Previous;
    if (!pane) {
        PST.Variable = v;
        if (steps.nStep > 0) {
            Q3DSRF_Entry_Show_Pane();
            Q3DSRF_Entry_Last_Step();
            PST_Window_Zoom_Extents();
            PST.File_Time = w;
        } else {
            PST.File_Time = 0;
        }
        return;
    }
    if (steps.nStep > 0) {
        PST.Variable = v;
        if (steps.Header_Count[0] != 0 && steps.Header_Count[1] != 0) {
            if (!Q3DSRF_Entry_Pane_Visible()) Q3DSRF_Entry_Show_Pane();
            Q3DSRF_Entry_Step_List();
            Q3DSRF_Entry_Last_Step();
            PST.File_Time = w;
            if (previous == 0) PST_Window_Zoom_Extents();
        } else {
            PST.File_Time = 0; // the next poll refreshes again
        }
        return;
    }
    PST.Variable = v;
    Q3DSRF_Entry_Step_List();
    Pst_Update('U');
    PST.File_Time = 0;
    if (previous == 0) PST_Window_Zoom_Extents();
}

bool Q3DSRF_Open_Result(std::string_view path) {
    PST_Step_Directory& steps = PST.Step;
    steps.Current = steps.nStep = steps.nStep_Previous = 0;
    PST.Variable = 0;
    Read_QUELM3D_Q3DSRF(path, "R");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::string(Q3DSRF_Entry_Text(path)), ec) || ec) return false;
    if (steps.nStep > 0) {
        // The newest step whole: bodies, stages and mirror copies, the mesh alone shown.
        steps.Current = steps.nStep;
        PST.Variable_Previous = 0;
        PST.Variable = Model_Word(-5, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        PST.Variable = Model_Word(5, 0);
    }
    // The watch refreshes when the solver writes again, not for the steps read here.
    steps.nStep_Previous = steps.nStep;
    return true;
}

namespace {

// Runs `read` on the reader opened on the file PST.File names; false when it cannot be opened.
template <class Read> bool Q3DSRF_Entry_On_Result(Read read) {
    Q3DSRF_Unit& unit = Q3DSRF_Reader();
    int error = 0;
    if (Q3DSRF_Open(Q3DSRF_Entry_Text(PST.File.View()), unit, error) != 1) return false;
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
        status = 0;
        Q3DSRF_Entry_On_Result([step, &status](Q3DSRF_Unit& unit) {
            Q3DSRF_Read_Step_Directory(unit, Q3DSRF_File_Step_Number(unit, step), status);
        });
    };
    hooks.Step_First_Record = [](std::int32_t step) -> std::int32_t {
        const PST_Step_Directory& steps = PST.Step;
        if (step < 1 || step > steps.nStep || step > steps.Step_Number.Count()) return 0;
        return steps.Step_Number(step);
    };
    return hooks;
}
