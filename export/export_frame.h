// The frame every File, Export entry runs: the wait cursor, mode 'R', the window kind, and for a
// post-processing window showing a field the loop over the chosen steps (File_Names.Step_Flag),
// each step read into the post records in turn, its file written, and the shown step put back.
// An entry tells the frame only its writer, extension, progress caption, result reader (2-D or
// 3-D), log label and whether each step's display data are rebuilt before it is written.
//
// A model window (project, workspace, pre-processing) gives one file under the path, and so does a
// shown history curve for an entry that writes the curve itself (Curve_Once); a curve of the
// post-processing window that holds no points (PST_History_Points) is told in one box and gives no
// file, whatever the format, the old one kept. Otherwise the one loop
// over the chosen steps serves every format: one file per chosen step, named by
// Export_Step_File_Name alike whatever the format, or, for an entry with One_File, every chosen step
// as a frame of the one file under the path. A file that cannot be opened or written is told in
// one error box naming it and why (Show_IOSTAT_File_Error); the old file stays, no further step is
// written and the entry answers false. A step that cannot be read gets no file; the steps skipped
// are told in one box at the end. However a per-step export ends, the progress dialog is closed, the
// step shown before is read again when another one was read last, and the display data of the post
// view are rebuilt.
#pragma once

#include "export/table_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Replacing_File;

// What an export that would hold nothing lacks, for the box that tells it: the shown history curve
// holds no points (every format of the curve: TXT, DAT, CSV, DXF), the section cut keeps no facet of
// the bodies (STL), or the window shows no body with a facet (STL).
enum class Export_Nothing { History_Curve, STL_Cut, STL_Bodies };

// What tells one export entry apart from the others.
struct Export_Frame_Entry {
    const char* Name;       // the entry's name: mode 'R' logs it with "-R"; step skips are logged with it
    const char* Extension;  // of the per-step files: ".csv", ".dat", ".dxf", ".stl"
    const char* Caption;    // of the progress dialog: "Saving File: CSV..."
    bool Two_D;             // the 2-D result reader, else the 3-D one
    bool Refresh_Each_Step; // each step's display data rebuilt after its read, before its file
    // Writes the whole file `name` of document window `window_id`; `single` for the one file of a
    // model window or a history curve (the writer then captions the progress dialog with Caption once
    // the file is open, and may show its own progress), false in the step loop. False after a failure,
    // which the writer has told (Export_Write_Table_File and Export_Write_Replacing do).
    std::function<bool(const std::string& name, std::int32_t window_id, bool single)> Write;
    // The frames of one movie file: every chosen step in order, each a frame, all under the path
    // itself (Write is called once per step; the captions count the frames).
    bool One_File = false;
    // When set, every chosen step is read first and handed to it (the records holding the step),
    // before the first file: what the files share across the steps (the extended view's box).
    std::function<void()> Survey_Step = nullptr;
    // The bar set to the middle of each step's share before the step is read and its file made.
    bool Mark_Step_Middle = false;
    // A shown history curve is written as one file of the curve, the same for every step (the tables
    // and drawings of the curve). The other entries write the chosen steps while a curve is shown as
    // well: a picture shows the curve's mark at each step, an STL file the step's bodies.
    bool Curve_Once = false;
};

// Runs `entry` on `path` for mode 'W' and the active window's record in MDI.MDI_Table (0: no
// document window, nothing is written). True when every file was written; false after a failure
// (told to the user), when no file was due (no step chosen) or when the window is none. Mode 'R' only
// logs the entry's label; any other mode does nothing. Both answer false.
bool Export_Frame_Run(const Export_Frame_Entry& entry, const std::string& path, char mode,
                      std::int32_t window_id);

// The percentages of the export's progress that the file being written may fill while it is made:
// 0 .. 100 for the one file of a model window or history curve, the step's part in the step loop;
// (0, 0) outside a Write.
void Export_Frame_File_Share(int& first, int& last);

// The two ways a writer fills one file through a Replacing_File. Each refuses a name longer than
// EXPORT_PATH_MAX, opens the file (a failure told, false), shows Set_Progress 999 with `caption`
// when it is not null, lets `fill` write, commits, and tells a failed write, flush, close or rename
// in one box with the old file kept (false). Before any box the progress dialog is closed.
// Through a Table_Sink of CR LF lines handed on in chunks. A table the sink refused (a value that is
// no finite number) is told in the malformed-file box of `word` ("TXT", "DAT", "CSV"): the file, the
// row and the value's zone or table, point or node and column; the old file stays (false). `fill`
// answers whether the file holds anything: a file that holds nothing of what it is for (an STL file
// without a facet) is no file: Export_Tell_Nothing_To_Write of what it lacks, the old file stays
// (false). A table may stay empty (a window of another kind, field code 5): it is written so.
struct Export_Held {
    bool Anything = true;
    Export_Nothing Lacking = Export_Nothing::History_Curve; // what is missing when nothing is held
};
bool Export_Write_Table_File(const std::string& name, const char* caption, std::string_view word,
                             const std::function<Export_Held(Table_Sink&)>& fill);
// Through the file itself (binary files, own streams): `fill` answers 0 or the errno of its first
// failed Write and writes nothing after it, or EXPORT_WRITE_TOLD when it has told its refusal itself
// (no second box).
inline constexpr int EXPORT_WRITE_TOLD = -1;
bool Export_Write_Replacing(const std::string& name, const char* caption,
                            const std::function<int(Replacing_File&)>& fill);

// The refusal of file `name` for a value that is no finite number, the one box of every writer that
// refuses one: the progress dialog closed, the malformed-file box of `word` ("TXT", "CSV", "DXF")
// naming the file, the row `row`, the value's `item` (zone, table or graph), its `field` (node or
// point and column) and the text it would have had (`found`: "NAN", "INF"), in the user's language,
// and the same in the log. Answers EXPORT_WRITE_TOLD, for a `fill` of Export_Write_Replacing to hand
// back, so that the old file stays.
int Export_Tell_Not_Finite(const std::string& name, std::string_view word, long long row,
                           std::string_view item, std::string_view field, std::string_view found);
// The same for a file with nothing to write: an exclamation box that says what is missing and names
// the file, which is not written (the old one stays).
int Export_Tell_Nothing_To_Write(const std::string& name, Export_Nothing what);

// The file of the k-th of `chosen` steps: the path itself for one step, else the path with
// "_" and the step number (at least six digits) before the file name's last dot (appended when
// the name has none), the extension replaced by `extension` (".txt", ".dat", ".csv").
std::string Export_Step_File_Name(const std::string& path, std::int32_t step_number, std::int32_t chosen,
                                  const char* extension);

// The longest file path an export writes; a longer per-step name is refused before anything is
// read or written.
constexpr std::size_t EXPORT_PATH_MAX = 260;

// What the per-step exports ask of the rest of the program. Read_Step reads the current step of
// the shown result (PST.File) with mode "R": the 2-D reader when `two_d`, else the 3-D reader; left
// empty, the result readers of post/ are called. Face_Facing is the drawing layer's
// View_Update_Face_Facing for document window `id`, run last when the display is rebuilt; the
// program installs it.
struct Export_Frame_Services {
    std::function<void(const std::string& path, bool two_d)> Read_Step;
    std::function<void(std::int32_t id)> Face_Facing;
};
// Installs the services and answers the ones installed before.
Export_Frame_Services Export_Frame_Set_Services(Export_Frame_Services services);
