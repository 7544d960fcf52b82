// Explanations of input/output status codes. A file routine whose open, read, write or close failed
// hands the status code to Show_IOSTAT_Error, which shows a task-modal error box under the program
// caption: a title line naming the severity, the code and the failure, an empty line, and the cause
// and remedy. The file layer's failures (errno values and stream states) map to these codes through
// IOSTAT_From_Errno and IOSTAT_From_Stream.
#pragma once

#include "base/window_key.h"

#include <array>
#include <ios>
#include <span>
#include <string>
#include <string_view>

struct IOSTAT_Explanation {
    int Code;                // 1 to 759
    const char* Severity;    // "severe", "error", "info", ...
    const char* Title_Line;  // shown as it stands, e.g. "severe (29): File not found"
    const char* Explanation; // symbolic name, full stop, cause and remedy; line breaks are CR
};

// The entries, in ascending code order, no code twice.
std::span<const IOSTAT_Explanation> IOSTAT_Explanation_Table();

// Codes that are passed over without a box.
extern const std::array<int, 28> IOSTAT_Silent_Codes;

// What a code without an entry shows.
extern const IOSTAT_Explanation IOSTAT_Fallback;

bool IOSTAT_Is_Silent(int code);

// The entry of a code; the fallback for 0, negative codes, codes above 759 and codes without one.
const IOSTAT_Explanation& IOSTAT_Lookup(int code);

// The box text: title line, two carriage returns, explanation.
std::string IOSTAT_Box_Text(const IOSTAT_Explanation& entry);

// Explains a status code in an error box (nothing for a silent code) and returns when the user has
// dismissed it. The code is only read; nothing is written to the log.
void Show_IOSTAT_Error(const int& code);

// Shows the box of one entry: style MB_TASKMODAL | MB_ICONERROR, caption MsgBox.Caption. MsgBox
// itself is neither used nor changed. The owner is kept for the interface; the box has the
// application as its owner (task-modal).
void Show_IOSTAT_Message(const IOSTAT_Explanation& entry, const Window_Key& owner);

// The file operation that failed.
enum class IO_Operation { Open, Read, Write, Close };

// What the file was opened for: the same errno means another thing to a reader and to a writer (a
// missing file, a missing folder).
enum class IO_Purpose { Read, Write };

// Why a file operation failed, in words a user reads first, from the errno, in the user-interface
// language (Language_Index): "The folder does not exist.", "You have no permission to write there.",
// "The disk is full." ...
std::string IO_Failure_Reason(int error_number, IO_Purpose purpose);

// The box text of a failed file operation: "The file could not be read : <path>" (or "written"),
// the reason in words, an empty line, then the status code's title line and explanation for
// support. All in the user-interface language but the title line and the status's symbolic name,
// which stay as the run time gives them.
std::string IOSTAT_File_Box_Text(std::string_view path, int error_number, IO_Operation operation,
                                 IO_Purpose purpose);

// Shows that text in the error box of Show_IOSTAT_Error (also for the codes it passes over: a file
// that could not be read or written is always told).
void Show_IOSTAT_File_Error(std::string_view path, int error_number, IO_Operation operation,
                            IO_Purpose purpose);

// The status code that explains an errno value met in an operation: missing file 29, denied access
// 9, existing file 10, bad name 43, no device 42, no memory 41, too many open files 603, read-only or
// locked 607, no space 608, no seek 120; anything else the operation's own code: open 30, read 39,
// write 38, close 28. Errno 0 gives the operation's code too (a failure without a system error).
int IOSTAT_From_Errno(int error_number, IO_Operation operation);

// The status code of a stream after an operation: 0 while it has not failed; reading past the end
// 24, a value that does not read 64, a lost stream 39 (read) or 38 (write); open 30, close 28.
int IOSTAT_From_Stream(const std::ios& stream, IO_Operation operation);
