// What the 2-D and the 3-D result readers share around their step reads: the mode and path texts
// of their access routines, the watch that follows a solver still writing the shown result, the
// write-lock probe, the post-processing pane as the watch reaches it, the decoding of the packed
// step kind words, and the emptying of a step that cannot be read.
//
// The watch runs from the idle work with "U": at most every half second (tenths of a monotonic tick,
// compared by their unsigned difference, so the counter may wrap) it compares the file's write time
// with PST.File_Time; when it changed, or the step count of the last refresh differs from the one
// before it, or the last refresh found the file still being written, it has the reader refresh the
// step list and brings the post-processing pane to the newest step. It shows no message box and
// never waits for the solver: a step still being written is tried again at the next poll. A file
// that is missing after the program's job on it ended with Success is told once
// (Result_File_Tell_Not_Written).
#pragma once

#include "post/result_records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The text up to its terminating zero, trailing blanks dropped (paths and mode letters as the
// callers pass them in fixed-length fields).
std::string_view Result_Access_Text(std::string_view text);

// The tick of the watch: tenths of a second of the monotonic clock, wrapping at 2^32.
std::uint32_t Result_Watch_Tick();

// True while another process holds a write lock on (part of) the open file. Asks once, never waits.
bool Result_Write_Locked(const Result_Record_File& file);

// The post-processing pane as the watch reaches it in the frame.
struct Result_Watch_Frame {
    std::function<bool()> Pane_Exists;
    std::function<bool()> Pane_Visible;
    // Creates the pane when there is none, checks its menu item ("&Post Processing") and shows it.
    std::function<void()> Show_Pane;
    // Lays out the docked panes and the document area.
    std::function<void()> Layout;
};
Result_Watch_Frame Result_Set_Watch_Frame(Result_Watch_Frame frame);

// What the post-processing pane does when told: rebuild its step list and status texts from
// PST.Step; show the last step of the list as current.
struct Result_Pane_Sinks {
    std::function<void()> Step_List;
    std::function<void()> Last_Step;
};
Result_Pane_Sinks Result_Set_Pane_Sinks(Result_Pane_Sinks sinks);

// The post-processing pane rebuilds its step list from PST.Step (an empty directory empties it).
void Pst_Step_Label();

// The reader a watch step refreshes through: Read reads the file at the path with the shown
// variable 0 (a step list refresh, the wait cursor shown); Pending tells whether that refresh found
// the file still being written and changed nothing.
struct Result_Watch_Reader {
    std::function<void(std::string_view path)> Read;
    std::function<bool()> Pending;
};
// One watch step at tick `now` (tenths of a second) on the file at `path`. A path shorter than 8
// characters is ignored.
void Result_Watch_Step(std::string_view path, std::uint32_t now, const Result_Watch_Reader& reader);

// Opens the result at `path` for the post view through `read` (the reader's "R"): refreshes the step
// list (a first look) and reads the newest step whole, its bodies with the mesh alone shown. False
// when there is no file.
bool Result_Open_Newest_Step(std::string_view path, const std::function<void(std::string_view)>& read);

// The step kind words of directory entries 2..n (places 1..n - 1): stage in the low half, kind in the
// high half (0 forming, 1 dwelling, 2 transfer, 3 cooling), decoded from the packed kind words
// kinds[2..n]. With `stage_alone` (the oldest files) a word is the stage alone, at least 1. A stage
// that cannot be one (0 from the packed forms, or beyond the 16 bits the word holds) is kept as 0:
// the stage list registers no bodies for such a step.
std::vector<std::int32_t> Result_Decode_Step_Kinds(const std::int32_t* kinds, std::int32_t n,
                                                   bool stage_alone);

// The box text for a step the file does not hold, in the user's language: in English "Could not find
// information from <step> step", two carriage returns, "file : " and the path; cut at a character boundary to
// the 260 characters the message record holds.
std::string Result_Missing_Step_Text(std::int32_t step, std::string_view path);

// The shown step cannot be read: its bodies are freed and the counts, iso and section records and
// step time emptied, so nothing of the step shown before stands for it.
void Result_Empty_Shown_Step();

// The progress of a full read of a large step, closed however the read ends.
class Result_Read_Progress {
public:
    explicit Result_Read_Progress(bool shown);
    ~Result_Read_Progress();
    Result_Read_Progress(const Result_Read_Progress&) = delete;
    Result_Read_Progress& operator=(const Result_Read_Progress&) = delete;
    void Show(int percent);

private:
    bool shown_;
};
// A full read of a step with this many nodes or more shows its progress.
constexpr std::int64_t RESULT_READ_PROGRESS_NODES = 200000;
