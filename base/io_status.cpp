/*
 * Turns a failed file operation into the text of an error box and shows it. A failure arrives as
 * an errno value or a stream state, is mapped to a status code, and the code is looked up in the
 * explanation table through an index built on first use. There are two ways to a box: a bare
 * status code, which may be silent and then shows nothing, and a path with its errno, which shows
 * a box whatever the code is. The second way puts a plain reason in the user's language above the
 * status code's own title and explanation. Apart from the index, which is constant once built, the
 * code here keeps no state; the language and the caption are read from globals at the time of the
 * call.
 */
#include "base/io_status.h"

#include "base/io_status_texts.h"
#include "base/message_box.h"
#include "base/ui_language.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

// The gap at 120 matters: that code is what IOSTAT_From_Errno gives for ESPIPE, and it has an
// entry in the table, so it must still raise a box. None of the codes listed here has a table
// entry. The array size is part of the declaration in the header, so adding a code means changing
// the 28 in both places.
const std::array<int, 28> IOSTAT_Silent_Codes = {76,  110, 111, 112, 113, 114, 115, 116, 117, 118,
                                                 119, 121, 122, 123, 124, 125, 126, 127, 128, 129,
                                                 130, 131, 132, 133, 134, 135, 136, 137};

// Code 0 belongs to no table entry, so a caller can tell the fallback from a real explanation by
// it. The title names no number, so the box does not show which code was met.
const IOSTAT_Explanation IOSTAT_Fallback = {0, "severe", "severe : Error not defined",
                                            "This error is not defined among the input/output status codes."};

namespace {

// The highest code in the table, and the bound for both filling and reading the index. An entry
// with a larger code would be left out of the index and looked up as the fallback, so this must
// grow with the table.
constexpr int Max_Code = 759;

// Direct index of the table by code.
const std::array<const IOSTAT_Explanation*, Max_Code + 1>& Index() {
    // Built on the first call and only once, even when several threads call at the same time, as
    // the language guarantees for a local static. The pointers refer straight into the table,
    // which therefore has to live as long as the program.
    static const std::array<const IOSTAT_Explanation*, Max_Code + 1> index = [] {
        // The empty braces set every slot to null, and null is how IOSTAT_Lookup recognises a code
        // without an entry, such as 2.
        std::array<const IOSTAT_Explanation*, Max_Code + 1> a{};
        for (const IOSTAT_Explanation& e : IOSTAT_Explanation_Table()) {
            // The range test keeps an entry from writing outside the array. Should a code occur
            // twice, the later entry would win.
            if (e.Code >= 1 && e.Code <= Max_Code) a[e.Code] = &e;
        }
        return a;
    }();
    return index;
}

} // namespace

bool IOSTAT_Is_Silent(int code) {
    return std::find(IOSTAT_Silent_Codes.begin(), IOSTAT_Silent_Codes.end(), code) !=
           IOSTAT_Silent_Codes.end();
}

// The result is a reference to a table entry or to the fallback, both of static storage, so it may
// be kept. For example, 29 gives the entry of the missing file, while 0, 76 and 760 give the
// fallback.
const IOSTAT_Explanation& IOSTAT_Lookup(int code) {
    // The range test has to come first, since a negative code or one above Max_Code would index
    // outside the array.
    if (code >= 1 && code <= Max_Code && Index()[code]) return *Index()[code];
    return IOSTAT_Fallback;
}

std::string IOSTAT_Box_Text(const IOSTAT_Explanation& entry) {
    return std::string(entry.Title_Line) + "\r\r" + entry.Explanation;
}

// For a code that is neither silent nor in the table the box still appears, with the fallback
// text.
void Show_IOSTAT_Error(const int& code) {
    // The code comes by reference; the copy makes the silent test and the lookup work on one and
    // the same value even if the caller's variable changes in between.
    const int c = code;
    if (IOSTAT_Is_Silent(c)) return;
    const Window_Key no_owner = 0;
    Show_IOSTAT_Message(IOSTAT_Lookup(c), no_owner);
}

void Show_IOSTAT_Message(const IOSTAT_Explanation& entry, [[maybe_unused]] const Window_Key& owner) {
    Hook_Message_Box(IOSTAT_Box_Text(entry), MsgBox_Text_Of(MsgBox.Caption), MB_TASKMODAL | MB_ICONERROR);
}

// First the errno values that have a status code of their own, whatever the operation was, then
// the operation's general code for the rest. For example, ENOSPC gives 608 on a write and on a
// close alike, while EIO gives 39 on a read and 38 on a write. Each code returned here has an
// entry in the table, so the file box does not fall back to the undefined-error text.
int IOSTAT_From_Errno(int error_number, IO_Operation operation) {
    switch (error_number) {
    case ENOENT:
        return 29;
    case EACCES:
    case EPERM:
        return 9;
    case EEXIST:
        return 10;
    case ENAMETOOLONG:
    case ENOTDIR:
    case ELOOP:
        return 43;
    case ENODEV:
    case ENXIO:
        return 42;
    case ENOMEM:
        return 41;
    case EMFILE:
    case ENFILE:
        return 603;
    case EROFS:
    case ETXTBSY:
        return 607;
    case ENOSPC:
    case EDQUOT:
        return 608;
    case ESPIPE:
        return 120;
    // EISDIR, EBUSY and EIO also end up here. Opening a folder thus gives 30, whose explanation
    // lists a folder among the causes, while Failure_Reason_Id names the folder outright.
    default:
        break;
    }
    switch (operation) {
    case IO_Operation::Open:
        return 30;
    case IO_Operation::Read:
        return 39;
    case IO_Operation::Write:
        return 38;
    case IO_Operation::Close:
        return 28;
    }
    // Reached only by a value outside the four enumerators; it gives the same code as a failed
    // open.
    return 30;
}

// A stream keeps no errno, so only its state bits and the operation decide. Having met the end of
// the file is not a failure in itself: reading the number 12 from a file that ends right after it
// sets eof but not fail, and the result is 0.
int IOSTAT_From_Stream(const std::ios& stream, IO_Operation operation) {
    if (!stream.fail()) return 0;
    switch (operation) {
    case IO_Operation::Open:
        return 30;
    case IO_Operation::Close:
        return 28;
    case IO_Operation::Write:
        return 38;
    case IO_Operation::Read:
        break;
    }
    // The order of these tests decides the code, because several bits can be set at once. A lost
    // stream counts before the end of the file, and the end of the file before a malformed value:
    // a read that finds nothing left sets both eof and fail and must give 24, not 64.
    if (stream.bad()) return 39;
    if (stream.eof()) return 24;
    return 64;
}

namespace {

// Finer than the mapping to status codes: EROFS and ETXTBSY share code 607 but get different
// reasons here. The writing flag matters only where the same errno has two meanings, as with
// ENOENT: a reader's file is missing, whereas a writer would have created the file, so its folder
// is missing.
IO_Text_Id Failure_Reason_Id(int error_number, bool writing) {
    switch (error_number) {
    case ENOENT:
        return writing ? IO_TEXT_FOLDER_MISSING : IO_TEXT_FILE_MISSING;
    case ENOTDIR:
        return writing ? IO_TEXT_FOLDER_IS_FILE : IO_TEXT_FILE_FOLDER_IS_FILE;
    case EACCES:
    case EPERM:
        return writing ? IO_TEXT_NO_WRITE_PERMISSION : IO_TEXT_NO_READ_PERMISSION;
    case EROFS:
        return IO_TEXT_READ_ONLY;
    case ETXTBSY:
    case EBUSY:
        return IO_TEXT_IN_USE;
    case ENOSPC:
    case EDQUOT:
        return IO_TEXT_DISK_FULL;
    case EISDIR:
        return IO_TEXT_IS_FOLDER;
    case ENAMETOOLONG:
        return IO_TEXT_NAME_TOO_LONG;
    case ELOOP:
        return IO_TEXT_TOO_MANY_LINKS;
    case EEXIST:
        return IO_TEXT_EXISTS;
    case ENOMEM:
        return IO_TEXT_NO_MEMORY;
    case EMFILE:
    case ENFILE:
        return IO_TEXT_TOO_MANY_FILES;
    case ENODEV:
    case ENXIO:
        return IO_TEXT_NO_DEVICE;
    case EIO:
        return IO_TEXT_DISK_ERROR;
    // No system error was recorded, so the reason can only say that the transfer stayed
    // incomplete. Without this case the default would quote the system's message for error 0.
    case 0:
        return writing ? IO_TEXT_NOT_WRITTEN_COMPLETELY : IO_TEXT_NOT_READ_COMPLETELY;
    // This identifier also tells IO_Failure_Reason to supply the system's own message, so an errno
    // without a case still gets a specific text.
    default:
        return IO_TEXT_SYSTEM_REPORTS;
    }
}

} // namespace

std::string IO_Failure_Reason(int error_number, IO_Purpose purpose) {
    // Only the purpose Write selects the writer's wording. The system message is fetched for the
    // catch-all reason alone; the other reasons are passed an empty string in its place.
    const IO_Text_Id id = Failure_Reason_Id(error_number, purpose == IO_Purpose::Write);
    // The system's own words stay as it gives them.
    return IO_Text(id, Language_Index,
                   id == IO_TEXT_SYSTEM_REPORTS ? std::generic_category().message(error_number)
                                                : std::string());
}

// Puts the box together from top to bottom. For ENOENT on opening a file to read, that is the "not
// read" line with the path, the reason that the file is missing, an empty line, "severe (29): File
// not found", another empty line and the explanation of 29. Operation and purpose are separate
// because they steer different parts: the operation picks the fallback status code, the purpose
// picks the wording of the first line and of the reason.
std::string IOSTAT_File_Box_Text(std::string_view path, int error_number, IO_Operation operation,
                                 IO_Purpose purpose) {
    std::string text =
        IO_Text(purpose == IO_Purpose::Write ? IO_TEXT_NOT_WRITTEN : IO_TEXT_NOT_READ, Language_Index);
    text += path;
    // Line breaks in box texts are single carriage returns, as in the table's explanations; two of
    // them make an empty line.
    text += "\r";
    text += IO_Failure_Reason(error_number, purpose);
    text += "\r\r";
    // The status code's title line stays the run time's; its cause and remedy are in the user's language.
    const IOSTAT_Explanation& entry = IOSTAT_Lookup(IOSTAT_From_Errno(error_number, operation));
    text += entry.Title_Line;
    text += "\r\r";
    // The entry's own code is passed, not the mapped one, so the fallback would go in as 0. The
    // table's explanation goes along with the code and the language.
    text += IO_Explanation_Text(entry.Code, entry.Explanation, Language_Index);
    return text;
}

// Goes to the message box directly instead of through Show_IOSTAT_Error, since that would drop
// silent codes and has no place for the path and the reason.
void Show_IOSTAT_File_Error(std::string_view path, int error_number, IO_Operation operation,
                            IO_Purpose purpose) {
    Hook_Message_Box(IOSTAT_File_Box_Text(path, error_number, operation, purpose),
                     MsgBox_Text_Of(MsgBox.Caption), MB_TASKMODAL | MB_ICONERROR);
}
