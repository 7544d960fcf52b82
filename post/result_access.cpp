/*
 * Polls a result file that a solver may still be writing and moves the post view to its newest
 * step, beside small helpers the result readers share. Result_Watch_Step spaces the polls by tick,
 * compares the write time and step counts kept in PST, refreshes through the caller's reader and
 * then drives the pane through the hooks held in two file-level structs. PST.Variable and PST.Step
 * carry the request into a read and its outcome back, so they are set before the reader runs and
 * restored or replaced afterwards. Result_Open_Newest_Step uses the same convention for a first
 * opening.
 */
#include "post/result_access.h"

#include "files/result_file_access.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/project/post_toolbar_column.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "post/q3dsrf_texts.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Shared by the whole process and empty until the setters below fill them. The wrappers test a
// hook before calling it, so the watch also runs with no frame attached.
Result_Watch_Frame Result_Access_Frame;
Result_Pane_Sinks Result_Access_Pane;

const Hook_Registration Result_Set_Watch_Frame_Registration(
    "Result_Set_Watch_Frame",
    [] {
        return Hooks_Set(Result_Access_Frame.Pane_Exists, Result_Access_Frame.Pane_Visible,
                         Result_Access_Frame.Show_Pane, Result_Access_Frame.Layout);
    },
    [] { Result_Access_Frame = {}; });
const Hook_Registration Result_Set_Pane_Sinks_Registration(
    "Result_Set_Pane_Sinks",
    [] { return Hooks_Set(Result_Access_Pane.Step_List, Result_Access_Pane.Last_Step); },
    [] { Result_Access_Pane = {}; });

bool Result_Access_Pane_Exists() {
    return Result_Access_Frame.Pane_Exists && Result_Access_Frame.Pane_Exists();
}
bool Result_Access_Pane_Visible() {
    return Result_Access_Frame.Pane_Visible && Result_Access_Frame.Pane_Visible();
}
// The controls are enabled between showing and layout, and also when neither hook is set.
void Result_Access_Show_Pane() {
    if (Result_Access_Frame.Show_Pane) Result_Access_Frame.Show_Pane();
    Pst_Enable_Controls(5);
    if (Result_Access_Frame.Layout) Result_Access_Frame.Layout();
}
void Result_Access_Step_List() {
    if (Result_Access_Pane.Step_List) Result_Access_Pane.Step_List();
}
void Result_Access_Last_Step() {
    if (Result_Access_Pane.Last_Step) Result_Access_Pane.Last_Step();
}

} // namespace

// The cut at the zero comes first, so blanks in front of the terminator are trimmed too: "AB", two
// blanks, a zero and leftover bytes give "AB". The result is a view into the caller's buffer and
// lives no longer than it.
std::string_view Result_Access_Text(std::string_view text) {
    const std::size_t end = text.find('\0');
    if (end != std::string_view::npos) text = text.substr(0, end);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::uint32_t Result_Watch_Tick() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<std::uint32_t>(ms / 100);
}

// A closed file or a failed query counts as not locked. F_GETLK reports locks of other processes,
// not those this process holds itself.
bool Result_Write_Locked(const Result_Record_File& file) {
    if (file.Fd < 0) return false;
    struct flock probe = {};
    probe.l_type = F_RDLCK; // conflicts with a write lock only
    probe.l_whence = SEEK_SET;
    // Start 0 with length 0 covers the file to its end, however far it grows.
    probe.l_start = 0;
    probe.l_len = 0;
    if (fcntl(file.Fd, F_GETLK, &probe) != 0) return false;
    // The query overwrites the probe with a conflicting lock, or sets its type to F_UNLCK when
    // there is none.
    return probe.l_type != F_UNLCK;
}

// Hands back the former hooks, so a caller can put them back when it is done.
Result_Watch_Frame Result_Set_Watch_Frame(Result_Watch_Frame frame) {
    return std::exchange(Result_Access_Frame, std::move(frame));
}

Result_Pane_Sinks Result_Set_Pane_Sinks(Result_Pane_Sinks sinks) {
    return std::exchange(Result_Access_Pane, std::move(sinks));
}

void Pst_Step_Label() { Result_Access_Step_List(); }

void Result_Watch_Step(std::string_view path, std::uint32_t now, const Result_Watch_Reader& reader) {
    path = Result_Access_Text(path);
    if (path.size() < 8) return;
    // Unsigned difference: a tick counter that wrapped still counts forward.
    if (now - static_cast<std::uint32_t>(PST.File_Watch_Tick) < 5) return;
    // Stored before the file is looked at, so a missing file is also polled no more than once in
    // five ticks.
    PST.File_Watch_Tick = static_cast<std::int32_t>(now);
    const PST_File_Time w = Result_File_Write_Time(path);
    if (w == 0) {
        // With 0 stored, the file differs from the record as soon as it appears.
        PST.File_Time = 0;
        // A run of the program's job that ended with Success and wrote nothing is told, once.
        Result_File_Tell_Not_Written(path);
        return;
    }
    const auto pending = [&reader] { return reader.Pending && reader.Pending(); };
    PST_Step_Directory& steps = PST.Step;
    // A refresh that took the count from 3 to 4 leaves 3 as the previous count, so the next poll
    // refreshes once more even if the write time stands still; after that both are 4 and the watch
    // rests.
    if (w == PST.File_Time && steps.nStep_Previous == steps.nStep && !pending()) return;

    const bool pane = Result_Access_Pane_Exists();
    PST.File_Loaded = 1; // the watch flag (PST.Watch_On, Result_Watch)
    const std::int32_t word = PST.Variable;
    const std::int16_t l = Model_Word_Low(word);
    const std::int16_t h = Model_Word_High(word);
    const std::int32_t current = steps.Current;
    const std::int32_t count = steps.nStep;
    // Variable 0 asks the reader for the step list alone. The count is cleared as well, so that a
    // read which finds nothing leaves 0 and not the old number.
    PST.Variable = 0;
    steps.Current = 0;
    steps.nStep_Previous = steps.nStep;
    steps.nStep = 0;
    if (reader.Read) reader.Read(PST.File.View());
    // Makes the low half negative whatever its sign was and keeps the high half: 5 and -5 both
    // become -5.
    const std::int32_t v = Model_Word(static_cast<std::int16_t>(-std::abs(l)), h);
    if (pending()) {
        // The solver is still writing: the view keeps its steps and the next step of the watch tries
        // again. The refresh may have loaded the tables of the step being written, so the shown
        // variable asks for a full read of the shown step before its next section read.
        steps.nStep = count;
        steps.Current = current;
        PST.Variable = v;
        // PST.File_Time keeps its old value here, so the changed write time brings the next poll
        // back as well.
        return;
    }
    const std::int32_t previous = steps.nStep_Previous;
    if (!pane) {
        PST.Variable = v;
        if (steps.nStep > 0) {
            Result_Access_Show_Pane();
            Result_Access_Last_Step();
            PST_Window_Zoom_Extents();
            // Recorded after the step is on show; a refresh without steps stores 0 instead and is
            // repeated at the next poll.
            PST.File_Time = w;
        } else {
            PST.File_Time = 0;
        }
        return;
    }
    if (steps.nStep > 0) {
        PST.Variable = v;
        // Steps may be listed while a header count of the shown step is still 0; the pane is then
        // left as it is.
        if (steps.Header_Count[0] != 0 && steps.Header_Count[1] != 0) {
            if (!Result_Access_Pane_Visible())
                Result_Access_Show_Pane();
            else if (previous == 0)
                Pst_Enable_Controls(PST_TOOLBAR_PANE_SHOWN); // shown before the first step came: greyed
            Result_Access_Step_List();
            Result_Access_Last_Step();
            PST.File_Time = w;
            if (previous == 0) PST_Window_Zoom_Extents();
        } else {
            PST.File_Time = 0; // the next poll refreshes again
        }
        return;
    }
    // The pane exists but the file now lists no steps: the list is rebuilt from the empty
    // directory, and the stored 0 keeps the watch refreshing.
    PST.Variable = v;
    Result_Access_Step_List();
    Pst_Update('U');
    PST.File_Time = 0;
    if (previous == 0) PST_Window_Zoom_Extents();
}

// Reads twice: first with variable 0 for the step list, then, if there are steps, with Current on
// the last one and -5 in the low half for a full read. The word is turned to 5 afterwards so that
// later reads do not ask for the full step again. `read` must be callable, as it is not tested.
bool Result_Open_Newest_Step(std::string_view path, const std::function<void(std::string_view)>& read) {
    PST_Step_Directory& steps = PST.Step;
    steps.Current = steps.nStep = steps.nStep_Previous = 0;
    PST.Variable = 0;
    read(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::string(Result_Access_Text(path)), ec) || ec) return false;
    if (steps.nStep > 0) {
        // The newest step whole: bodies, stages and mirror copies, the mesh alone shown.
        steps.Current = steps.nStep;
        PST.Variable_Previous = 0;
        PST.Variable = Model_Word(-5, 0);
        read(path);
        PST.Variable = Model_Word(5, 0);
    }
    // The watch refreshes when the solver writes again, not for the steps read here.
    steps.nStep_Previous = steps.nStep;
    return true;
}

// The array is indexed from 1, so it must reach kinds[n]; fewer than two entries give an empty
// list.
std::vector<std::int32_t> Result_Decode_Step_Kinds(const std::int32_t* kinds, std::int32_t n,
                                                   bool stage_alone) {
    std::vector<std::int32_t> words;
    if (n < 2) return words;
    words.reserve(static_cast<std::size_t>(n - 1));
    std::int64_t carried = 0;
    for (std::int32_t i = 2; i <= n; ++i) {
        const std::int64_t v = kinds[i];
        // Widened to 64 bits so that the lowest 32-bit value can be negated.
        const std::int64_t a = v < 0 ? -v : v;
        std::int64_t stage = 0;
        std::int32_t kind = 0;
        if (stage_alone) {
            stage = std::max<std::int64_t>(a, 1);
        } else if (v < 0) {
            // The last two digits are the stage: -103 gives stage 3, kind 1.
            stage = a % 100;
            kind = 1;
        } else if (v >= 1 && v <= 99) {
            stage = v;
        } else if (carried == 0) {
            // With no stage carried from the word before, a word outside 1 to 99 that is not
            // negative starts at stage 1, kind 0.
            stage = 1;
        } else if (v == 0) {
            stage = carried;
            kind = 2;
        } else if (v >= 101 && v <= 199) {
            stage = v - 100;
            kind = 2;
        } else if (v >= 201 && v <= 299) {
            stage = v - 200;
            kind = 3;
        } else {
            stage = v % 100;
        }
        // The next word sees this stage only if it equals the word's last two digits: after 3, the
        // word 205 gives stage 5, kind 3, and carries 5.
        carried = stage == a % 100 ? stage : 0;
        // A stage the 16-bit half cannot hold is no stage.
        if (stage > 32767) stage = 0;
        words.push_back(Model_Word(static_cast<std::int16_t>(stage), static_cast<std::int16_t>(kind)));
    }
    return words;
}

std::string Result_Missing_Step_Text(std::int32_t step, std::string_view path) {
    std::string text = Q3DSRF_Text(Q3DSRF_TEXT_MISSING_STEP, {std::to_string(step), path});
    // The message record holds 260 characters and its end; a path is cut at a character boundary.
    std::size_t keep = std::min<std::size_t>(text.size(), 260);
    while (keep > 0 && keep < text.size() && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    // If a three-byte character starts at byte 259, byte 260 is a continuation byte, so the cut
    // moves back to 259 and drops the character whole.
    text.resize(keep);
    return text;
}

void Result_Empty_Shown_Step() {
    PST_Free_WPCS(PST.WPCS);
    PST_Free_Upper_Die(PST.UDIE);
    PST_Free_Lower_Die(PST.LDIE);
    PST.Step.Header_Count[0] = PST.Step.Header_Count[1] = 0;
    PST.Time = 0;
    ISO_Reset(ISO);
    CUT_Reset(CUT);
}

// The destructor closes the display on early returns and exceptions too; with `shown` false no
// call reaches it.
Result_Read_Progress::Result_Read_Progress(bool shown) : shown_(shown) {
    if (shown_) Set_Progress(999, "Result Step...");
}

Result_Read_Progress::~Result_Read_Progress() {
    if (shown_) Set_Progress(PROGRESS_CLOSE);
}

void Result_Read_Progress::Show(int percent) {
    if (shown_) Set_Progress(percent);
}
