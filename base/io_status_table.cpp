// The explanations of the input/output status codes, one entry per code, in code order. Each
// explanation starts with the status's symbolic name; a single carriage return breaks a line, two
// break a paragraph, and list items start with "   * ".
#include "base/io_status.h"

namespace {

// The lookup index is filled from the Code field, so a new entry needs a code from 1 to 759 that
// is not yet taken; gaps such as 2 to 7 are allowed and show the fallback. Titles carry severity
// and number in their own text and are shown unchanged, so altering Code or Severity does not
// alter the title. Adjacent literals join without a separator: each piece needs its own trailing
// blank, and a lost comma between title and explanation would merge the two and leave Explanation
// null, which IOSTAT_Box_Text cannot append. Some explanations consist of the symbolic name alone,
// as for 584.
const IOSTAT_Explanation Entries[] = {
    {1, "severe", "severe (1): Not an error specific to the run-time library",
     "IOS_NOT_RUN_TIME_ERROR. An error occurred that the run-time library does not report itself; the "
     "operating system or another library reported it. Check the message shown before this one, or the "
     "program log, for the original cause."},
    {8, "severe", "severe (8): Internal consistency check failure",
     "IOS_INTERNAL_CHECK_FAILED. An internal consistency check of the run-time library failed. This points "
     "to a fault in the program rather than in your data.\r\r"
     "Save your work under a new name, restart the program and repeat the operation. If the error comes "
     "back, report the steps that lead to it together with the program log."},
    {9, "severe", "severe (9): Permission to access file denied",
     "IOS_PERMISSION_DENIED. The file or folder could not be opened because you are not permitted to access "
     "it in the way requested, for example to write a file that is read-only or to create a file in a "
     "protected folder.\r\r"
     "Check the access rights of the file and of its folder, or choose another location."},
    {10, "severe", "severe (10): Cannot overwrite existing file",
     "IOS_CANNOT_OVERWRITE_EXISTING_FILE. A new file was to be created, but a file of that name exists "
     "already and may not be replaced. Choose another name, or remove or rename the existing file first."},
    {11, "info", "info (11): Unit not connected",
     "IOS_UNIT_NOT_CONNECTED. An input or output operation referred to a file that is not open (or no longer "
     "open). The file may have been closed by an earlier failure; repeat the operation from its start."},
    {17, "severe", "severe (17): Syntax error in NAMELIST input",
     "IOS_NAMELIST_SYNTAX_ERROR. The syntax of a NAMELIST record read from the file is not correct: a group "
     "name, a variable name, an equals sign or a value is missing or misplaced. Check the record in the "
     "file."},
    {18, "severe", "severe (18): Too many values for NAMELIST variable",
     "IOS_TOO_MANY_NAMELIST_VALUES. A NAMELIST record assigns more values to a variable than the variable "
     "can hold. Check the number of values in the record."},
    {19, "severe", "severe (19): Invalid reference to variable in NAMELIST input",
     "IOS_INVALID_NAMELIST_REFERENCE. A NAMELIST record names a variable or an element that does not belong "
     "to the group, or refers to it in a way that is not allowed (a subscript out of range, for example). "
     "Check the variable names in the record."},
    {20, "severe", "severe (20): REWIND error",
     "IOS_REWIND_ERROR. The file could not be set back to its beginning. The file may not support "
     "repositioning, or the device reported an error. Close the file and open it again."},
    {21, "severe", "severe (21): Duplicate file specifications",
     "IOS_DUPLICATE_FILE_NAMES. The file was named twice in conflicting ways when it was "
     "opened. This is a fault in the program; report it."},
    {22, "severe", "severe (22): Input record too long",
     "IOS_INPUT_RECORD_TOO_LONG. A record (line) read from the file is longer than the program allows. The "
     "file may be damaged or not of the expected kind; check that the right file was chosen."},
    {23, "severe", "severe (23): BACKSPACE error",
     "IOS_BACKSPACE_ERROR. The file could not be stepped back by one record. The file may not support "
     "repositioning, or the device reported an error."},
    {24, "severe", "severe (24): End-of-file during read",
     "IOS_END_OF_FILE_DURING_READ. The end of the file was reached while more data was still expected. The "
     "file is incomplete or truncated, or it is not of the expected kind.\r\r"
     "Check that the file was written completely (for example that the program that wrote it did not stop "
     "early) and that the right file was chosen."},
    {25, "severe", "severe (25): Record number outside range",
     "IOS_RECORD_NUMBER_OUT_OF_RANGE. A record number outside the range of the file was used for direct "
     "access. The file may be shorter than expected or damaged."},
    {26, "severe", "severe (26): OPEN or DEFINE FILE required",
     "IOS_OPEN_REQUIRED. An operation needed an open file, but the file had not been opened. This is a fault "
     "in the program; report it."},
    {27, "severe", "severe (27): Too many records in I/O statement",
     "IOS_TOO_MANY_RECORDS. An operation tried to read or write more records than the statement allows. This "
     "is a fault in the program; report it."},
    {28, "severe", "severe (28): CLOSE error",
     "IOS_CLOSE_ERROR. An error occurred while the file was closed. Data that was still to be written may "
     "not have reached the disk: the device may be full, removed or no longer reachable over the network.\r\r"
     "Check the device and write the file again."},
    {29, "severe", "severe (29): File not found",
     "IOS_FILE_NOT_FOUND. The file to be opened does not exist. Check the name and the folder of the file; "
     "it may have been moved, renamed or deleted, or a folder of its path may be missing."},
    {30, "severe", "severe (30): Open failure",
     "IOS_OPEN_FAILURE. The file could not be opened. Possible causes:\r"
     "   * the path names a folder rather than a file;\r"
     "   * the file is locked by another program;\r"
     "   * the device is not ready or no longer reachable.\r\r"
     "Remove the cause and repeat the operation."},
    {31, "severe", "severe (31): Mixed file access modes",
     "IOS_MIXED_FILE_ACCESS_MODES. Sequential and direct access were mixed on one file in a way that is not "
     "allowed. This is a fault in the program; report it."},
    {32, "severe", "severe (32): Invalid logical unit number",
     "IOS_INVALID_UNIT_NUMBER. An input or output operation named a file unit that is not valid. This is a "
     "fault in the program; report it."},
    {33, "severe", "severe (33): ENDFILE error",
     "IOS_ENDFILE_ERROR. The end of the file could not be written. The device may be full or may have "
     "reported an error."},
    {34, "severe", "severe (34): Unit already open",
     "IOS_UNIT_ALREADY_OPEN. A file was to be opened on a unit that is already in use by another file. Close "
     "the other file first, or report the fault."},
    {35, "severe", "severe (35): Segmented record format error",
     "IOS_SEGMENTED_RECORD_ERROR. A record of the file does not have the segmented form that was expected. "
     "The file is damaged or was written by another program."},
    {36, "severe", "severe (36): Attempt to access non-existent record",
     "IOS_NONEXISTENT_RECORD. A record that does not exist was read by direct access, for example a record "
     "beyond the end of the file or one that was never written."},
    {37, "severe", "severe (37): Inconsistent record length",
     "IOS_INCONSISTENT_RECORD_LENGTH. The record length given when the file was opened does not agree with "
     "the records in the file. The file is damaged or not of the expected kind."},
    {38, "severe", "severe (38): Error during write",
     "IOS_ERROR_DURING_WRITE. An error occurred while data was written to the file. The device may be full, "
     "write-protected, removed, or no longer reachable over the network.\r\r"
     "Free some space or choose another location, then write the file again."},
    {39, "severe", "severe (39): Error during read",
     "IOS_ERROR_DURING_READ. An error occurred while data was read from the file. The device may have been "
     "removed or may report a hardware error, or the file may be damaged."},
    {40, "severe", "severe (40): Recursive I/O operation",
     "IOS_RECURSIVE_IO. An input or output operation was started while another one on the same file was "
     "still going on. This is a fault in the program; report it."},
    {41, "severe", "severe (41): Insufficient virtual memory",
     "IOS_INSUFFICIENT_MEMORY. There is not enough memory to complete the operation.\r\r"
     "Close other programs or projects that you do not need and repeat the operation. If the data is very "
     "large, consider reducing it (a coarser mesh, fewer result steps)."},
    {42, "severe", "severe (42): No such device",
     "IOS_NO_SUCH_DEVICE. The device named in the path does not exist or is not available. Check the path, "
     "and that removable or network drives are connected."},
    {43, "severe", "severe (43): File name specification error",
     "IOS_FILE_NAME_ERROR. The file name or path is not valid: it may be too long, contain characters that "
     "are not allowed, or name a folder that is not a folder. Correct the name and repeat the operation."},
    {44, "severe", "severe (44): Inconsistent record type",
     "IOS_INCONSISTENT_RECORD_TYPE. The record type given when the file was opened does not agree with the "
     "file. The file may have been written by another program."},
    {45, "severe", "severe (45): Keyword value error in OPEN statement",
     "IOS_OPEN_KEYWORD_VALUE_ERROR. A value given when the file was opened is not valid. This is a fault in "
     "the program; report it."},
    {46, "severe", "severe (46): Inconsistent OPEN/CLOSE parameters",
     "IOS_INCONSISTENT_OPEN_CLOSE. The options given when the file was opened or closed contradict each "
     "other, for example deleting a read-only file on close. This is a fault in the program; report it."},
    {47, "severe", "severe (47): Write to READONLY file",
     "IOS_WRITE_TO_READONLY_FILE. Data was written to a file that was opened for reading only. This is a "
     "fault in the program; report it."},
    {48, "severe", "severe (48): Invalid argument to the run-time library",
     "IOS_INVALID_ARGUMENT. A routine of the run-time library was called with an argument that is not valid. "
     "This is a fault in the program; report it."},
    {51, "severe", "severe (51): Inconsistent file organization",
     "IOS_INCONSISTENT_FILE_ORGANIZATION. The organization given when the file was opened does not agree "
     "with the file. The file may have been written by another program."},
    {53, "severe", "severe (53): No current record",
     "IOS_NO_CURRENT_RECORD. An operation needed a current record, but none had been read. This is a fault "
     "in the program; report it."},
    {55, "severe", "severe (55): DELETE error",
     "IOS_DELETE_ERROR. A record or a file could not be deleted. Check that the file is not read-only and "
     "that you may change its folder."},
    {57, "severe", "severe (57): FIND error",
     "IOS_FIND_ERROR. A record could not be located by direct access. The file may be shorter than "
     "expected."},
    {58, "info", "info (58): Format syntax error at or near xx",
     "IOS_FORMAT_SYNTAX_NEAR. A format used to read or write the file has a syntax error at or near the "
     "place shown. This is a fault in the program; report it."},
    {59, "severe", "severe (59): List-directed I/O syntax error",
     "IOS_LIST_DIRECTED_SYNTAX_ERROR. A value read from the file in free format does not have the form of "
     "the item it was read into, for example letters where a number is expected. Check the file at the point "
     "where reading stopped."},
    {60, "severe", "severe (60): Infinite format loop",
     "IOS_INFINITE_FORMAT_LOOP. A format used for reading or writing repeats without transferring any data. "
     "This is a fault in the program; report it."},
    {61, "severe or info1", "severe or info1 (61): Format/variable-type mismatch",
     "IOS_FORMAT_TYPE_MISMATCH. A value was read or written with an edit descriptor that does not suit its "
     "type, for example a number read as text. This is a fault in the program, or the file does not have the "
     "expected layout."},
    {62, "severe", "severe (62): Syntax error in format",
     "IOS_FORMAT_SYNTAX_ERROR. A format used to read or write the file has a syntax error. This is a fault "
     "in the program; report it."},
    {63, "error or info1", "error or info1 (63): Output conversion error",
     "IOS_OUTPUT_CONVERSION_ERROR. A value could not be written in the width of its field, so the field was "
     "filled with asterisks. The value is larger than the file format allows."},
    {64, "severe", "severe (64): Input conversion error",
     "IOS_INPUT_CONVERSION_ERROR. A field read from the file does not hold a valid value of the kind "
     "expected, for example letters in a numeric field or a number too large for its kind. Check the file at "
     "the point where reading stopped."},
    {65, "error", "error (65): Floating invalid",
     "IOS_FLOATING_INVALID. A floating-point operation had no defined result, for example zero divided by "
     "zero or the square root of a negative number. The data may hold values that are out of range."},
    {66, "severe", "severe (66): Output statement overflows record",
     "IOS_OUTPUT_RECORD_OVERFLOW. An output statement tried to write more characters than a record of the "
     "file can hold. This is a fault in the program; report it."},
    {67, "severe", "severe (67): Input statement requires too much data",
     "IOS_INPUT_REQUIRES_TOO_MUCH_DATA. A read asked for more data than a record of the file holds. A line "
     "of the file is shorter than expected; the file may be damaged or not of the expected kind."},
    {68, "severe", "severe (68): Variable format expression value error",
     "IOS_VARIABLE_FORMAT_VALUE_ERROR. A variable used in a format has a value that is not allowed, for "
     "example a negative field width. This is a fault in the program; report it."},
    {70, "severe", "severe (70): Integer overflow",
     "IOS_INTEGER_OVERFLOW. An integer operation gave a result too large to be held. The data may hold "
     "values that are out of range."},
    {71, "severe", "severe (71): Integer divide by zero",
     "IOS_INTEGER_DIVIDE_BY_ZERO. An integer was divided by zero. The data may hold a zero where a non-zero "
     "value is needed."},
    {72, "error", "error (72): Floating overflow",
     "IOS_FLOATING_OVERFLOW. A floating-point operation gave a result too large to be held. The data may "
     "hold values that are out of range."},
    {73, "error", "error (73): Floating divide by zero",
     "IOS_FLOATING_DIVIDE_BY_ZERO. A floating-point value was divided by zero. The data may hold a zero "
     "where a non-zero value is needed."},
    {74, "error", "error (74): Floating underflow",
     "IOS_FLOATING_UNDERFLOW. A floating-point operation gave a result too small to be held; it was replaced "
     "by zero."},
    {75, "error", "error (75): Floating point exception",
     "IOS_FLOATING_POINT_EXCEPTION. A floating-point operation raised an exception that is not one of "
     "overflow, underflow, division by zero or invalid operation."},
    {77, "severe", "severe (77): Subscript out of range",
     "IOS_SUBSCRIPT_OUT_OF_RANGE. An array element outside the bounds of its array was referred to. This is "
     "a fault in the program, or the data holds a count or an index that is out of range."},
    {78, "error", "error (78): Process killed",
     "IOS_PROCESS_KILLED. The process received a signal to end at once. Work that was not saved is lost."},
    {79, "error", "error (79): Process quit",
     "IOS_PROCESS_QUIT. The process received a signal to quit. Work that was not saved is lost."},
    {95, "info", "info (95): Floating-point conversion failed",
     "IOS_FLOATING_CONVERSION_FAILED. A floating-point value could not be converted between the internal "
     "form and the form of the file. The value may be out of range of the target form."},
    {108, "Severe", "Severe (108): Cannot stat file",
     "IOS_CANNOT_STAT_FILE. The properties of the file (its size, type or times) could not be read. The file "
     "may have been removed while it was in use, or you may not be permitted to look into its folder."},
    {120, "severe", "severe (120): Operation requires seek ability",
     "IOS_OPERATION_REQUIRES_SEEK. The operation needs to move to another place in the file, but the file "
     "does not allow this, for example because it is a pipe or a terminal."},
    {138, "severe", "severe (138): Array index out of bounds",
     "IOS_ARRAY_INDEX_OUT_OF_BOUNDS. An array was indexed outside its bounds. This is a fault in the "
     "program, or the data holds an index that is out of range."},
    {139, "severe", "severe: (139): Array index out of bounds for index nn",
     "IOS_ARRAY_INDEX_OUT_OF_BOUNDS_NN. An array was indexed outside its bounds in the dimension shown. This "
     "is a fault in the program, or the data holds an index that is out of range."},
    {140, "error", "error (140): Floating inexact",
     "IOS_FLOATING_INEXACT. A floating-point result could not be represented exactly and was rounded."},
    {144, "severe", "severe (144): Reserved operand",
     "IOS_RESERVED_OPERAND. A floating-point operand was a reserved value that no operation accepts."},
    {145, "severe", "severe (145): Assertion error",
     "IOS_ASSERTION_ERROR. An assertion made by the program did not hold. This is a fault in the program; "
     "report it with the steps that lead to it."},
    {146, "severe", "severe (146): Null pointer error",
     "IOS_NULL_POINTER_ERROR. A pointer that does not point to anything was used. This is a fault in the "
     "program; report it."},
    {147, "severe", "severe (147): Stack overflow",
     "IOS_STACK_OVERFLOW. The program ran out of stack space, usually because of very deep recursion or very "
     "large local data.\r\r"
     "Save your work and restart the program. If it happens again, report the steps that lead to it."},
    {148, "severe", "severe (148): String length error",
     "IOS_STRING_LENGTH_ERROR. A text had a length that is not valid for the operation. This is a fault in "
     "the program; report it."},
    {149, "severe", "severe (149): Substring error",
     "IOS_SUBSTRING_ERROR. A part of a text outside the text was referred to. This is a fault in the "
     "program; report it."},
    {150, "severe", "severe (150): Range error",
     "IOS_RANGE_ERROR. A value was outside the range allowed for the operation. This is a fault in the "
     "program, or the data holds a value that is out of range."},
    {151, "severe", "severe (151): Dynamic array is already allocated",
     "IOS_ARRAY_ALREADY_ALLOCATED. An array that already holds storage was given storage again. This is a "
     "fault in the program; report it."},
    {152, "severe", "severe (152): Unresolved contention for a global resource of the run-time library",
     "IOS_RESOURCE_CONTENTION. Two threads waited for a shared resource of the run-time library and the "
     "contention could not be resolved. This is a fault in the program; report it."},
    {153, "severe", "severe (153): Dynamic array or pointer is not allocated",
     "IOS_ARRAY_NOT_ALLOCATED. An array or pointer without storage was used or released. This is a fault in "
     "the program; report it."},
    {154, "severe", "severe(154): Array index out of bounds",
     "IOS_ARRAY_INDEX_OUT_OF_BOUNDS_CHECKED. An array was indexed outside its bounds, found by the bounds "
     "checks of the program. This is a fault in the program, or the data holds an index that is out of "
     "range."},
    {155, "severe", "severe(155): Array index out of bounds for index nn",
     "IOS_ARRAY_INDEX_OUT_OF_BOUNDS_CHECKED_NN. An array was indexed outside its bounds in the dimension "
     "shown, found by the bounds checks of the program. This is a fault in the program, or the data holds an "
     "index that is out of range."},
    {156, "severe", "severe(156): GENTRAP code = hex dec",
     "IOS_GENTRAP. A general trap with the code shown occurred."},
    {157, "severe", "severe(157): Program Exception - access violation",
     "IOS_ACCESS_VIOLATION. The program tried to read or write memory that it may not access. This is a "
     "fault in the program.\r\r"
     "Save your work under a new name and restart the program. Report the steps that lead to the error."},
    {158, "severe", "severe(158): Program Exception - datatype misalignment",
     "IOS_DATATYPE_MISALIGNMENT. A value was read or written at an address that does not suit its type."},
    {159, "severe", "severe(159): Program Exception - breakpoint",
     "IOS_BREAKPOINT. A breakpoint was reached outside a debugger."},
    {160, "severe", "severe(160): Program Exception - single step",
     "IOS_SINGLE_STEP. A single-step trap occurred outside a debugger."},
    {161, "severe", "severe(161): Program Exception - array bounds exceeded",
     "IOS_ARRAY_BOUNDS_EXCEEDED. The processor found an array index outside its bounds."},
    {162, "severe", "severe(162): Program Exception - denormal floating-point operand",
     "IOS_DENORMAL_OPERAND. A floating-point operation met an operand too small to be held in normal form."},
    {163, "severe", "severe(163): Program Exception - floating stack check",
     "IOS_FLOATING_STACK_CHECK. The floating-point stack of the processor overflowed or underflowed."},
    {164, "severe", "severe(164): Program Exception - integer divide by zero",
     "IOS_PROGRAM_INTEGER_DIVIDE_BY_ZERO. The processor trapped an integer division by zero. The data may "
     "hold a zero where a non-zero value is needed."},
    {165, "severe", "severe(165): Program Exception - integer overflow",
     "IOS_PROGRAM_INTEGER_OVERFLOW. The processor trapped an integer result too large to be held."},
    {166, "severe", "severe(166): Program Exception - privileged instruction",
     "IOS_PRIVILEGED_INSTRUCTION. The program tried to execute an instruction that is not allowed in its "
     "mode. This is a fault in the program."},
    {167, "severe", "severe(167): Program Exception - in page error",
     "IOS_IN_PAGE_ERROR. A page of memory could not be loaded, for example because the program or a data "
     "file lies on a network drive that was disconnected."},
    {168, "severe", "severe(168): Program Exception - illegal instruction",
     "IOS_ILLEGAL_INSTRUCTION. The program tried to execute an instruction that the processor does not know. "
     "The program files may be damaged, or the processor may not support the program."},
    {169, "severe", "severe(169): Program Exception - noncontinuable exception",
     "IOS_NONCONTINUABLE_EXCEPTION. The program tried to go on after an exception that does not allow it."},
    {170, "severe", "severe(170): Program Exception - stack overflow",
     "IOS_PROGRAM_STACK_OVERFLOW. The program ran out of stack space.\r\r"
     "Save your work and restart the program. If it happens again, report the steps that lead to it."},
    {171, "severe", "severe(171): Program Exception - invalid disposition",
     "IOS_INVALID_DISPOSITION. An exception handler returned a disposition that is not valid."},
    {172, "severe", "severe(172): Program Exception - exception code = hex dec",
     "IOS_EXCEPTION_CODE. An exception with the code shown occurred."},
    {173, "severe",
     "severe(173): A pointer passed to DEALLOCATE points to an array that cannot be deallocated",
     "IOS_CANNOT_DEALLOCATE_POINTER. A pointer passed for release points to storage that cannot be released "
     "on its own, for example part of another array. This is a fault in the program; report it."},
    {175, "severe", "severe(175): DATE argument to DATE_AND_TIME is too short (LEN=n), required LEN=8",
     "IOS_SHORT_DATE_ARGUMENT. The text given to receive the date is shorter than 8 characters. This is a "
     "fault in the program; report it."},
    {176, "severe", "severe(176): TIME argument to DATE_AND_TIME is too short (LEN=n), required LEN=10",
     "IOS_SHORT_TIME_ARGUMENT. The text given to receive the time is shorter than 10 characters. This is a "
     "fault in the program; report it."},
    {177, "severe", "severe(177): ZONE argument to DATE_AND_TIME is too short (LEN=n), required LEN=5",
     "IOS_SHORT_ZONE_ARGUMENT. The text given to receive the time zone is shorter than 5 characters. This is "
     "a fault in the program; report it."},
    {178, "severe", "severe(178): Divide by zero",
     "IOS_DIVIDE_BY_ZERO. A value was divided by zero. The data may hold a zero where a non-zero value is "
     "needed."},
    {179, "severe", "severe(179): Cannot allocate array - overflow on array size calculation",
     "IOS_ARRAY_SIZE_OVERFLOW. The size of an array to be allocated is too large to be computed. The data "
     "may hold a count that is out of range."},
    {201, "severe", "severe (201): Processor fdiv flaw detected, please update the processor",
     "IOS_FDIV_FLAW. The processor has a known flaw in floating-point division and may give wrong results. "
     "Update the processor."},
    {256, "severe", "severe (256): Unformatted I/O to unit open for formatted transfers",
     "IOS_UNFORMATTED_IO_TO_FORMATTED_UNIT. An unformatted transfer was made on a file opened for formatted "
     "(text) transfers. This is a fault in the program; report it."},
    {257, "severe", "severe (257): Formatted I/O to unit open for unformatted transfers",
     "IOS_FORMATTED_IO_TO_UNFORMATTED_UNIT. A formatted transfer was made on a file opened for unformatted "
     "(binary) transfers. This is a fault in the program; report it."},
    {259, "severe", "severe (259): Sequential-access I/O to unit open for direct access",
     "IOS_SEQUENTIAL_IO_TO_DIRECT_UNIT. A sequential transfer was made on a file opened for direct access. "
     "This is a fault in the program; report it."},
    {264, "severe", "severe (264): operation requires file to be on disk or tape",
     "IOS_OPERATION_REQUIRES_DISK. The operation is possible only on a file kept on a disk or tape, not on a "
     "terminal or a pipe."},
    {265, "severe", "severe (265): operation requires sequential file organization and access",
     "IOS_OPERATION_REQUIRES_SEQUENTIAL. The operation is possible only on a file with sequential "
     "organization and access."},
    {266, "error", "error (266): Abort routine of the run-time library called",
     "IOS_PROGRAM_ABORT. The abort routine of the run-time library was called and the program is about to "
     "end. Work that was not saved may be lost."},
    {268, "severe", "severe (268): End of record during read",
     "IOS_END_OF_RECORD_DURING_READ. The end of a record (line) was reached while more data was still "
     "expected from it. A line of the file is shorter than expected; check the file."},
    {296, "info", "info(296): nn floating inexact traps",
     "IOS_FLOATING_INEXACT_TRAPS. The number of floating-point results that were rounded during the run."},
    {297, "info", "info (297): nn floating invalid traps",
     "IOS_FLOATING_INVALID_TRAPS. The number of floating-point operations without a defined result during "
     "the run."},
    {298, "info", "info (298): nn floating overflow traps",
     "IOS_FLOATING_OVERFLOW_TRAPS. The number of floating-point results too large to be held during the "
     "run."},
    {299, "info", "info (299): nn floating divide-by-zero traps",
     "IOS_FLOATING_DIVIDE_BY_ZERO_TRAPS. The number of floating-point divisions by zero during the run."},
    {300, "info", "info (300): nn floating underflow traps",
     "IOS_FLOATING_UNDERFLOW_TRAPS. The number of floating-point results too small to be held during the "
     "run."},
    {540, "severe", "severe (540): Array or substring subscript expression out of range",
     "IOS_SUBSCRIPT_EXPRESSION_OUT_OF_RANGE. An array or substring index was smaller than the lower bound or "
     "larger than the upper bound of its dimension. This is a fault in the program, or the data holds an "
     "index that is out of range."},
    {541, "severe", "severe (541): CHARACTER substring expression out of range",
     "IOS_SUBSTRING_EXPRESSION_OUT_OF_RANGE. A part of a text outside the text was referred to: its start "
     "lies before the first character or its end after the last. This is a fault in the program; report it."},
    {542, "severe", "severe (542): Label not found in assigned GOTO list",
     "IOS_LABEL_NOT_FOUND. A jump went to a label that is not in its list. This is a fault in the program; "
     "report it."},
    {543, "severe", "severe (543): INTEGER arithmetic overflow",
     "IOS_INTEGER_ARITHMETIC_OVERFLOW. An integer operation gave a result too large for its kind. The data "
     "may hold values that are out of range."},
    {544, "severe", "severe (544): INTEGER overflow on input",
     "IOS_INTEGER_OVERFLOW_ON_INPUT. An integer read from the file is too large for the variable it is read "
     "into. Check the value in the file."},
    {545, "severe", "severe (545): Invalid INTEGER",
     "IOS_INVALID_INTEGER. A field that should hold an integer holds something else, for example a decimal "
     "point or letters. Check the file at the point where reading stopped."},
    {546, "severe", "severe (546): REAL indefinite (uninitialized or previous error)",
     "IOS_REAL_INDEFINITE. A real value is indefinite: it was never given a value, or an earlier error left "
     "it undefined."},
    {547, "severe", "severe (547): Invalid REAL",
     "IOS_INVALID_REAL. A field that should hold a real number holds something else, for example letters or "
     "two decimal points. Check the file at the point where reading stopped."},
    {548, "severe", "severe (548): REAL math overflow",
     "IOS_REAL_MATH_OVERFLOW. A real value read or computed is too large for its kind. Check the value in "
     "the file."},
    {550, "severe", "severe (550): INTEGER assignment overflow",
     "IOS_INTEGER_ASSIGNMENT_OVERFLOW. A value was too large for the integer it was assigned to."},
    {551, "severe", "severe (551): Formatted I/O not consistent with OPEN options",
     "IOS_FORMATTED_IO_INCONSISTENT. A formatted transfer was made on a file whose open options do not allow "
     "it. This is a fault in the program; report it."},
    {552, "severe", "severe (552): List-directed I/O not consistent with OPEN options",
     "IOS_LIST_DIRECTED_IO_INCONSISTENT. A free-format transfer was made on a file whose open options do not "
     "allow it. This is a fault in the program; report it."},
    {553, "severe", "severe (553): Terminal I/O not consistent with OPEN options",
     "IOS_TERMINAL_IO_INCONSISTENT. A terminal transfer was made on a file whose open options do not allow "
     "it. This is a fault in the program; report it."},
    {554, "severe", "severe (554): Direct I/O not consistent with OPEN options",
     "IOS_DIRECT_IO_INCONSISTENT. A direct-access transfer was made on a file opened for sequential access. "
     "This is a fault in the program; report it."},
    {555, "severe", "severe (555): Unformatted I/O not consistent with OPEN options",
     "IOS_UNFORMATTED_IO_INCONSISTENT. An unformatted transfer was made on a file opened for formatted "
     "transfers. This is a fault in the program; report it."},
    {556, "severe", "severe (556): A edit descriptor expected for CHARACTER",
     "IOS_A_EDIT_DESCRIPTOR_EXPECTED. A text value was read or written with a descriptor meant for another "
     "type. This is a fault in the program, or the file does not have the expected layout."},
    {557, "severe", "severe (557): E, F, D, or G edit descriptor expected for REAL",
     "IOS_REAL_EDIT_DESCRIPTOR_EXPECTED. A real value was read or written with a descriptor meant for "
     "another type. This is a fault in the program, or the file does not have the expected layout."},
    {558, "severe", "severe (558): I edit descriptor expected for INTEGER",
     "IOS_I_EDIT_DESCRIPTOR_EXPECTED. An integer value was read or written with a descriptor meant for "
     "another type. This is a fault in the program, or the file does not have the expected layout."},
    {559, "severe", "severe (559): L edit descriptor expected for LOGICAL",
     "IOS_L_EDIT_DESCRIPTOR_EXPECTED. A logical value was read or written with a descriptor meant for "
     "another type. This is a fault in the program, or the file does not have the expected layout."},
    {560, "severe", "severe (560): File already open: parameter mismatch",
     "IOS_FILE_ALREADY_OPEN_MISMATCH. A file that is already open was opened again with different options. "
     "Close the file first, or report the fault."},
    {561, "severe", "severe (561): Namelist I/O not consistent with OPEN options",
     "IOS_NAMELIST_IO_INCONSISTENT. A NAMELIST transfer was made on a file whose open options do not allow "
     "it. This is a fault in the program; report it."},
    {562, "severe", "severe (562): IOFOCUS option illegal with non-window unit",
     "IOS_IOFOCUS_NON_WINDOW. The input focus option was given for a file that is not a window. This is a "
     "fault in the program; report it."},
    {563, "severe", "severe (563): IOFOCUS option illegal without the windowing library",
     "IOS_IOFOCUS_NO_WINDOWING. The input focus option was given although the program does not use the "
     "windowing library. This is a fault in the program; report it."},
    {564, "severe", "severe (564): TITLE illegal with non-window unit",
     "IOS_TITLE_NON_WINDOW. A title was given for a file that is not a window. This is a fault in the "
     "program; report it."},
    {565, "severe", "severe (565): TITLE illegal without the windowing library",
     "IOS_TITLE_NO_WINDOWING. A title was given although the program does not use the windowing library. "
     "This is a fault in the program; report it."},
    {566, "severe", "severe (566): KEEP illegal for scratch file",
     "IOS_KEEP_SCRATCH_FILE. A scratch file was to be kept on close; scratch files are always deleted. This "
     "is a fault in the program; report it."},
    {567, "severe", "severe (567): SCRATCH illegal for named file",
     "IOS_SCRATCH_NAMED_FILE. A file with a name was opened as a scratch file. This is a fault in the "
     "program; report it."},
    {568, "severe", "severe (568): Multiple radix specifiers",
     "IOS_MULTIPLE_RADIX_SPECIFIERS. A number has more than one radix specifier. Check the value in the "
     "file."},
    {569, "severe", "severe (569): Illegal radix specifier",
     "IOS_ILLEGAL_RADIX_SPECIFIER. A number has a radix specifier that is not allowed; only radixes from 2 "
     "to 36 are. Check the value in the file."},
    {570, "severe", "severe (570): Illegal STATUS value",
     "IOS_ILLEGAL_STATUS_VALUE. The status given when the file was opened or closed is not valid. This is a "
     "fault in the program; report it."},
    {571, "severe", "severe (571): Illegal MODE value",
     "IOS_ILLEGAL_MODE_VALUE. The mode given when the file was opened is not valid. This is a fault in the "
     "program; report it."},
    {572, "severe", "severe (572): Illegal ACCESS value",
     "IOS_ILLEGAL_ACCESS_VALUE. The access given when the file was opened is not valid. This is a fault in "
     "the program; report it."},
    {573, "severe", "severe (573): Illegal BLANK value",
     "IOS_ILLEGAL_BLANK_VALUE. The blank handling given when the file was opened is not valid. This is a "
     "fault in the program; report it."},
    {574, "severe", "severe (574): Illegal FORM value",
     "IOS_ILLEGAL_FORM_VALUE. The form given when the file was opened is not valid. This is a fault in the "
     "program; report it."},
    {575, "severe", "severe (575): Illegal SHARE value",
     "IOS_ILLEGAL_SHARE_VALUE. The sharing mode given when the file was opened is not valid. This is a fault "
     "in the program; report it."},
    {577, "severe", "severe (577): Illegal record number",
     "IOS_ILLEGAL_RECORD_NUMBER. A record number of zero or less was used for direct access. This is a fault "
     "in the program, or the data holds a record number that is out of range."},
    {578, "severe", "severe (578): No unit number associated with *",
     "IOS_NO_UNIT_FOR_ASTERISK. No file is associated with the default unit. This is a fault in the program; "
     "report it."},
    {580, "severe", "severe (580): Illegal unit number",
     "IOS_ILLEGAL_UNIT_NUMBER. A file unit number outside the allowed range was used. This is a fault in the "
     "program; report it."},
    {581, "severe", "severe (581): Illegal RECL value",
     "IOS_ILLEGAL_RECL_VALUE. The record length given when the file was opened is zero, negative or too "
     "large. This is a fault in the program; report it."},
    {582, "severe", "severe (582): Array already allocated",
     "IOS_ARRAY_ALREADY_ALLOCATED_582. An array that already holds storage was given storage again. This is "
     "a fault in the program; report it."},
    {583, "severe", "severe (583): Array size zero or negative",
     "IOS_ARRAY_SIZE_NOT_POSITIVE. Storage of zero or a negative number of elements was asked for. The data "
     "may hold a count that is out of range."},
    {584, "severe", "severe (584): Non-HUGE array exceeds 64K", "IOS_NON_HUGE_ARRAY_EXCEEDS_64K."},
    {585, "severe", "severe (585): Array not allocated",
     "IOS_ARRAY_NOT_ALLOCATED_585. An array without storage was released or used. This is a fault in the "
     "program; report it."},
    {586, "severe", "severe (586): BACKSPACE illegal on terminal device",
     "IOS_BACKSPACE_ON_TERMINAL. A terminal cannot be stepped back by one record. This is a fault in the "
     "program; report it."},
    {587, "severe", "severe (587): EOF illegal on terminal device",
     "IOS_EOF_ON_TERMINAL. The end-of-file test cannot be made on a terminal. This is a fault in the "
     "program; report it."},
    {588, "severe", "severe (588): ENDFILE illegal on terminal device",
     "IOS_ENDFILE_ON_TERMINAL. An end of file cannot be written to a terminal. This is a fault in the "
     "program; report it."},
    {589, "severe", "severe (589): REWIND illegal on terminal device",
     "IOS_REWIND_ON_TERMINAL. A terminal cannot be set back to its beginning. This is a fault in the "
     "program; report it."},
    {590, "severe", "severe (590): DELETE illegal for read-only file",
     "IOS_DELETE_READONLY_FILE. A file opened for reading only was to be deleted on close. Check the access "
     "rights of the file."},
    {591, "severe", "severe (591): External I/O illegal beyond end of file",
     "IOS_IO_BEYOND_END_OF_FILE. Data was read or written beyond the end of the file after the end had been "
     "reached. Close the file and repeat the operation."},
    {592, "severe", "severe (592): Truncation error: file closed", "IOS_TRUNCATION_ERROR_FILE_CLOSED."},
    {593, "severe", "severe (593): Terminal buffer overflow",
     "IOS_TERMINAL_BUFFER_OVERFLOW. More than the terminal buffer can hold was typed in one record."},
    {594, "severe", "severe (594): Comma delimiter disabled after left repositioning",
     "IOS_COMMA_DELIMITER_DISABLED. A comma ended a field after the reading position had been moved to the "
     "left.\r\r"
     "In a formatted read a comma may end a numeric field early, so that a short value need not fill the "
     "full width of its field. This shortcut is switched off for the rest of the record as soon as a tab or "
     "position descriptor moves back over characters already read, since the fields that follow may then "
     "overlap those already taken.\r\r"
     "The record is laid out differently from what the reading program expects. Typical causes are:\r"
     "   * the file was written by another program, or by another version of this one, with other columns;\r"
     "   * the file was edited by hand and a value was shortened with a comma instead of blanks;\r"
     "   * the file is damaged.\r\r"
     "Check the record where reading stopped. Write numeric values in their full field widths without "
     "commas, or write the file again with the program that made it."},
    {599, "severe", "severe (599): File already connected to a different unit",
     "IOS_FILE_CONNECTED_TO_OTHER_UNIT. The file is already open on another unit; a file may be open on one "
     "unit only. Close it there first, or report the fault."},
    {600, "severe", "severe (600): Access not allowed",
     "IOS_ACCESS_NOT_ALLOWED. The file or folder may not be accessed in the way requested, for example "
     "because it is read-only, belongs to another user, or is a folder. Check its access rights, or choose "
     "another location."},
    {601, "severe", "severe (601): File already exists",
     "IOS_FILE_ALREADY_EXISTS. A new file was to be created, but a file of that name exists already. Choose "
     "another name, or remove or rename the existing file first."},
    {602, "severe", "severe (602): File not found",
     "IOS_FILE_NOT_FOUND_602. The file named does not exist in the folder given. Check the spelling of the "
     "name and the folder; the file may have been moved, renamed or deleted."},
    {603, "severe", "severe (603): Too many open files",
     "IOS_TOO_MANY_OPEN_FILES. No more files can be opened: the program or the system has reached its limit "
     "of open files. Close documents that you do not need and repeat the operation."},
    {604, "severe", "severe (604): Too many units connected",
     "IOS_TOO_MANY_UNITS. No more file units can be connected at the same time. Close documents that you do "
     "not need and repeat the operation."},
    {605, "severe", "severe (605): Illegal structure for unformatted file",
     "IOS_ILLEGAL_UNFORMATTED_STRUCTURE. The binary structure of an unformatted file is not valid. The file "
     "is damaged or was written by another program."},
    {606, "severe", "severe (606): Unknown unit number",
     "IOS_UNKNOWN_UNIT_NUMBER. A file unit that was never opened was used. This is a fault in the program; "
     "report it."},
    {607, "severe", "severe (607): File read-only or locked against writing",
     "IOS_FILE_READONLY_OR_LOCKED. The file could not be written because it is read-only or locked by "
     "another program, or because it lies on a read-only device. Close the other program, remove the write "
     "protection, or choose another location."},
    {608, "severe", "severe (608): No space left on device",
     "IOS_NO_SPACE_LEFT. The device holding the file is full, or your share of it is used up. Free some "
     "space or choose another location, then write the file again."},
    {609, "severe", "severe (609): Too many threads",
     "IOS_TOO_MANY_THREADS. No more threads can be started. Close other programs and repeat the operation."},
    {610, "severe", "severe (610): Invalid argument", "IOS_INVALID_ARGUMENT_610."},
    {611, "severe", "severe (611): BACKSPACE illegal for SEQUENTIAL write-only files",
     "IOS_BACKSPACE_WRITE_ONLY. A sequential file opened for writing only cannot be stepped back. This is a "
     "fault in the program; report it."},
    {612, "severe", "severe (612): File not open for reading or file locked",
     "IOS_FILE_NOT_OPEN_FOR_READING. The file could not be read because it was opened for writing only or "
     "because another program holds a lock on it. Close the other program and repeat the operation."},
    {613, "severe", "severe (613): End of file encountered",
     "IOS_END_OF_FILE_ENCOUNTERED. The end of the file was reached before all the data expected had been "
     "read. The file is incomplete or not of the expected kind."},
    {614, "severe", "severe (614): Positive integer expected in repeat field",
     "IOS_POSITIVE_REPEAT_EXPECTED. A repeat count in free-format input is not a positive integer. Check the "
     "value in the file."},
    {615, "severe", "severe (615): Multiple repeat field",
     "IOS_MULTIPLE_REPEAT_FIELD. A value in free-format input carries more than one repeat count. Check the "
     "value in the file."},
    {616, "severe", "severe (616): Invalid number in input",
     "IOS_INVALID_NUMBER_IN_INPUT. A field that should hold a number does not, for example because it holds "
     "letters. Check the file at the point where reading stopped."},
    {617, "severe", "severe (617): Invalid string in input",
     "IOS_INVALID_STRING_IN_INPUT. A text in the input is not correctly written, for example a quoted text "
     "without its closing quote. Check the file at the point where reading stopped."},
    {618, "severe", "severe (618): Comma missing in COMPLEX input",
     "IOS_COMMA_MISSING_IN_COMPLEX. A complex value in the input lacks the comma between its two parts. "
     "Check the value in the file."},
    {619, "severe", "severe (619): T or F expected in LOGICAL read",
     "IOS_T_OR_F_EXPECTED. A logical value in the input does not begin with T or F. Check the value in the "
     "file."},
    {620, "severe", "severe (620): Too many bytes read from unformatted record",
     "IOS_TOO_MANY_BYTES_READ. More data was read from a record of a binary file than the record holds. The "
     "file is damaged or not of the expected kind."},
    {621, "severe", "severe (621): H or apostrophe edit descriptor illegal on input",
     "IOS_H_OR_APOSTROPHE_ON_INPUT. A format used for reading contains a literal text, which is allowed only "
     "for writing. This is a fault in the program; report it."},
    {622, "severe", "severe (622): Illegal character in hexadecimal input",
     "IOS_ILLEGAL_HEXADECIMAL_CHARACTER. A hexadecimal value in the input holds a character other than 0 to "
     "9 and A to F. Check the value in the file."},
    {623, "severe", "severe (623): Variable name not found",
     "IOS_VARIABLE_NAME_NOT_FOUND. A NAMELIST record names a variable that the group does not hold. Check "
     "the variable names in the file."},
    {624, "severe", "severe (624): Invalid NAMELIST input format",
     "IOS_INVALID_NAMELIST_FORMAT. A NAMELIST record does not have the expected form: it must begin with an "
     "ampersand and the group name and end with a slash or an ampersand and END. Check the record in the "
     "file."},
    {625, "severe", "severe (625): Wrong number of array dimensions",
     "IOS_WRONG_NUMBER_OF_DIMENSIONS. A NAMELIST record refers to an array with a different number of "
     "subscripts than the array has. Check the record in the file."},
    {626, "severe", "severe (626): Array subscript exceeds allocated area",
     "IOS_SUBSCRIPT_EXCEEDS_ALLOCATED_AREA. A NAMELIST record refers to an array element beyond the end of "
     "the array. Check the record in the file."},
    {627, "severe", "severe (627): Invalid subrange in NAMELIST input",
     "IOS_INVALID_NAMELIST_SUBRANGE. A NAMELIST record gives a range of array elements that is not valid. "
     "Check the record in the file."},
    {628, "severe", "severe (628): Substring range specified on non-CHARACTER item",
     "IOS_SUBSTRING_ON_NON_CHARACTER. A NAMELIST record takes a part of an item that is not text. Check the "
     "record in the file."},
    {629, "severe", "severe (629): Internal file overflow",
     "IOS_INTERNAL_FILE_OVERFLOW. More characters were written to a text in memory than it can hold. This is "
     "a fault in the program; report it."},
    {630, "severe", "severe (630): Direct record overflow",
     "IOS_DIRECT_RECORD_OVERFLOW. More data was written to a direct-access record than its length allows. "
     "This is a fault in the program; report it."},
    {631, "severe", "severe (631):Numeric field bigger than record size",
     "IOS_NUMERIC_FIELD_BIGGER_THAN_RECORD. A numeric field is wider than the record that holds it. This is "
     "a fault in the program, or the file does not have the expected layout."},
    {632, "severe", "severe (632): Heap space limit exceeded",
     "IOS_HEAP_SPACE_LIMIT_EXCEEDED. The program has used up the memory it may take. Close projects and "
     "documents that you do not need and repeat the operation."},
    {633, "severe", "severe (633): Scratch file name limit exceeded",
     "IOS_SCRATCH_FILE_NAME_LIMIT. No further name for a scratch file can be made. Remove old temporary "
     "files from the temporary folder and repeat the operation."},
    {634, "severe", "severe (634): D field exceeds W field in ES edit descriptor",
     "IOS_D_EXCEEDS_W_IN_ES. In a format, the number of digits after the point is not smaller than the width "
     "of the field. This is a fault in the program; report it."},
    {635, "severe", "severe (635): D field exceeds W field in EN edit descriptor",
     "IOS_D_EXCEEDS_W_IN_EN. In a format, the number of digits after the point is not smaller than the width "
     "of the field. This is a fault in the program; report it."},
    {636, "severe", "severe (636): Exponent of 0 not allowed in format", "IOS_EXPONENT_OF_ZERO_IN_FORMAT."},
    {637, "severe", "severe (637): Integer expected in format",
     "IOS_INTEGER_EXPECTED_IN_FORMAT. A format lacks an integer where one is needed. This is a fault in the "
     "program; report it."},
    {638, "severe", "severe (638): Initial left parenthesis expected in format",
     "IOS_LEFT_PARENTHESIS_EXPECTED. A format does not begin with a left parenthesis. This is a fault in the "
     "program; report it."},
    {639, "severe", "severe (639): Positive integer expected in format",
     "IOS_POSITIVE_INTEGER_IN_FORMAT. A format has zero or a negative number where a positive integer is "
     "needed. This is a fault in the program; report it."},
    {640, "severe", "severe (640): Repeat count on nonrepeatable descriptor",
     "IOS_REPEAT_ON_NONREPEATABLE. A format puts a repeat count before a descriptor that cannot be repeated. "
     "This is a fault in the program; report it."},
    {641, "severe", "severe (641): Integer expected preceding H, X, or P edit descriptor",
     "IOS_INTEGER_BEFORE_H_X_P. A format lacks the integer that must stand before an H, X or P descriptor. "
     "This is a fault in the program; report it."},
    {642, "severe", "severe (642): N or Z expected after B in format",
     "IOS_N_OR_Z_AFTER_B. A format has a B that is not followed by N or Z. This is a fault in the program; "
     "report it."},
    {643, "severe", "severe (643): Format nesting limit exceeded",
     "IOS_FORMAT_NESTING_LIMIT. A format nests parentheses more deeply than allowed. This is a fault in the "
     "program; report it."},
    {644, "severe", "severe (644): '.' expected in format",
     "IOS_POINT_EXPECTED_IN_FORMAT. A format lacks the point between the width and the number of digits of a "
     "field. This is a fault in the program; report it."},
    {645, "severe", "severe (645): Unexpected end of format",
     "IOS_UNEXPECTED_END_OF_FORMAT. A format ends before it is complete, for example without its closing "
     "parenthesis. This is a fault in the program; report it."},
    {646, "severe", "severe (646): Unexpected character in format",
     "IOS_UNEXPECTED_CHARACTER_IN_FORMAT. A format holds a character that is not allowed at its place. This "
     "is a fault in the program; report it."},
    {647, "severe", "severe (647): M field exceeds W field in I edit descriptor",
     "IOS_M_EXCEEDS_W_IN_I. In a format, the minimum number of digits of an integer field is larger than the "
     "field. This is a fault in the program; report it."},
    {648, "severe", "severe (648): Integer out of range in format",
     "IOS_INTEGER_OUT_OF_RANGE_IN_FORMAT. A format holds an integer that is too large. This is a fault in "
     "the program; report it."},
    {649, "severe", "severe (649): format not set by ASSIGN",
     "IOS_FORMAT_NOT_ASSIGNED. A format label was used that had not been assigned. This is a fault in the "
     "program; report it."},
    {650, "severe", "severe (650): Separator expected in format",
     "IOS_SEPARATOR_EXPECTED_IN_FORMAT. A format lacks a comma or slash between two descriptors. This is a "
     "fault in the program; report it."},
    {651, "severe", "severe (651): %c or $: nonstandard edit descriptor in format",
     "IOS_NONSTANDARD_C_OR_DOLLAR."},
    {652, "severe", "severe (652): Z: nonstandard edit descriptor in format",
     "IOS_NONSTANDARD_Z_DESCRIPTOR. A format uses a Z descriptor in a way that the standard does not allow. "
     "This is a fault in the program; report it."},
    {653, "severe", "severe (653): DOS graphics not supported under Windows NT",
     "IOS_DOS_GRAPHICS_NOT_SUPPORTED."},
    {654, "severe", "severe (654): Graphics error",
     "IOS_GRAPHICS_ERROR. A graphics routine of the run-time library failed. This is a fault in the program; "
     "report it."},
    {655, "severe", "severe (655): Using the windowing library is illegal in console application",
     "IOS_WINDOWING_IN_CONSOLE. A routine of the windowing library was called from a console program. This "
     "is a fault in the program; report it."},
    {656, "severe", "severe (656): Illegal 'ADVANCE' value",
     "IOS_ILLEGAL_ADVANCE_VALUE. The advance option of a transfer is neither YES nor NO. This is a fault in "
     "the program; report it."},
    {657, "severe", "severe (657): DIM argument to SIZE out of range",
     "IOS_SIZE_DIM_OUT_OF_RANGE. The dimension asked for by SIZE is not a dimension of the array. This is a "
     "fault in the program; report it."},
    {658, "severe", "severe (658): Undefined POINTER used as argument to ASSOCIATED function",
     "IOS_UNDEFINED_POINTER_IN_ASSOCIATED. A pointer whose state is undefined was tested for association. "
     "This is a fault in the program; report it."},
    {659, "severe", "severe (659): Reference to uninitialized POINTER",
     "IOS_UNINITIALIZED_POINTER. A pointer that was never given a target was used. This is a fault in the "
     "program; report it."},
    {660, "severe", "severe (660): Reference to POINTER which is not associated",
     "IOS_POINTER_NOT_ASSOCIATED. A pointer without a target was used. This is a fault in the program; "
     "report it."},
    {661, "severe", "severe (661): Reference to uninitialized POINTER 'pointer'",
     "IOS_UNINITIALIZED_POINTER_NAMED. The pointer named was used before it was given a target. This is a "
     "fault in the program; report it."},
    {662, "severe", "severe (662): reference to POINTER 'pointer' which is not associated",
     "IOS_POINTER_NOT_ASSOCIATED_NAMED. The pointer named was used without a target. This is a fault in the "
     "program; report it."},
    {663, "severe", "severe (663): Out of range: substring starting position 'pos' is less than 1",
     "IOS_SUBSTRING_START_BELOW_1. A part of a text was taken from a position before its first character. "
     "This is a fault in the program; report it."},
    {664, "severe",
     "severe (664): Out of range: substring ending position 'pos' is greater than string length 'len'",
     "IOS_SUBSTRING_END_BEYOND_LENGTH. A part of a text was taken up to a position after its last character. "
     "This is a fault in the program; report it."},
    {665, "severe", "severe (665): Subscript 'n' of 'str' (value 'val') is out of range ('first:last')",
     "IOS_SUBSCRIPT_OUT_OF_RANGE_NAMED. A subscript of the array named lies outside the bounds shown. This "
     "is a fault in the program, or the data holds an index that is out of range."},
    {666, "severe", "severe (666): Subscript 'n' of 'str' (value 'val') is out of range ('first:*')",
     "IOS_SUBSCRIPT_OUT_OF_RANGE_ASSUMED. A subscript of the array named lies below the lower bound shown. "
     "This is a fault in the program, or the data holds an index that is out of range."},
    {667, "severe", "severe (667): VECTOR argument to PACK has incompatible character length",
     "IOS_PACK_VECTOR_LENGTH. The texts of the VECTOR argument of PACK have a different length from those of "
     "the array. This is a fault in the program; report it."},
    {668, "severe", "severe (668): VECTOR argument to PACK is too small",
     "IOS_PACK_VECTOR_TOO_SMALL. The VECTOR argument of PACK has fewer elements than are selected. This is a "
     "fault in the program; report it."},
    {669, "severe", "severe (669): SOURCE and PAD arguments to RESHAPE have different character lengths",
     "IOS_RESHAPE_PAD_LENGTH. The texts of the SOURCE and PAD arguments of RESHAPE differ in length. This is "
     "a fault in the program; report it."},
    {670, "severe", "severe (670): Element 'n' of SHAPE argument to RESHAPE is negative",
     "IOS_RESHAPE_NEGATIVE_SHAPE. An element of the SHAPE argument of RESHAPE is negative. This is a fault "
     "in the program; report it."},
    {671, "severe", "severe (671): SOURCE too small for specified SHAPE in RESHAPE, and no PAD",
     "IOS_RESHAPE_SOURCE_TOO_SMALL. The SOURCE argument of RESHAPE has too few elements for the shape asked "
     "for, and no PAD was given. This is a fault in the program; report it."},
    {672, "severe", "severe (672): Out of memory",
     "IOS_OUT_OF_MEMORY. There is not enough memory to complete the operation. Close other programs, "
     "projects and documents that you do not need and repeat the operation."},
    {673, "severe",
     "severe (673): SHAPE and ORDER arguments to RESHAPE have different sizes ('size1' and 'size2')",
     "IOS_RESHAPE_ORDER_SIZE. The SHAPE and ORDER arguments of RESHAPE have different sizes. This is a fault "
     "in the program; report it."},
    {674, "severe", "severe (674): Element 'n' of ORDER argument to RESHAPE is out of range ('range')",
     "IOS_RESHAPE_ORDER_RANGE. An element of the ORDER argument of RESHAPE is out of range. This is a fault "
     "in the program; report it."},
    {675, "severe", "severe (675): Value 'val' occurs twice in ORDER argument to RESHAPE",
     "IOS_RESHAPE_ORDER_TWICE. A value occurs twice in the ORDER argument of RESHAPE. This is a fault in the "
     "program; report it."},
    {676, "severe", "severe (676): Impossible nextelt overflow in RESHAPE", "IOS_RESHAPE_NEXTELT_OVERFLOW."},
    {677, "severe", "severe (677): Invalid value 'dim' for argument DIM for SPREAD of rank 'rank' source",
     "IOS_SPREAD_DIM_INVALID. The DIM argument of SPREAD is not valid for the rank of its source. This is a "
     "fault in the program; report it."},
    {678, "severe", "severe (678): Complex zero raised to power zero",
     "IOS_COMPLEX_ZERO_TO_ZERO. A complex zero was raised to the power zero, which has no defined result."},
    {679, "severe", "severe (679): Complex zero raised to negative power",
     "IOS_COMPLEX_ZERO_TO_NEGATIVE. A complex zero was raised to a negative power, which has no defined "
     "result."},
    {680, "severe", "severe (680): Impossible error in NAMELIST input", "IOS_NAMELIST_IMPOSSIBLE_ERROR."},
    {681, "severe", "severe (681):DIM argument to CSHIFT ('dim') is out of range",
     "IOS_CSHIFT_DIM_OUT_OF_RANGE. The DIM argument of CSHIFT is out of range. This is a fault in the "
     "program; report it."},
    {682, "severe", "severe (682): DIM argument ('dim') to CSHIFT is out of range (1:'n')",
     "IOS_CSHIFT_DIM_RANGE. The DIM argument of CSHIFT lies outside the range of dimensions shown. This is a "
     "fault in the program; report it."},
    {683, "severe", "severe (683): Shape mismatch (dimension 'dim') between ARRAY and SHIFT in CSHIFT",
     "IOS_CSHIFT_SHAPE_MISMATCH. The ARRAY and SHIFT arguments of CSHIFT do not agree in the dimension "
     "shown. This is a fault in the program; report it."},
    {684, "severe", "severe (684): Internal error - bad arguments to CSHIFT_CA",
     "IOS_CSHIFT_CA_BAD_ARGUMENTS."},
    {685, "severe", "severe (685): Internal error - bad arguments to CSHIFT_CAA",
     "IOS_CSHIFT_CAA_BAD_ARGUMENTS."},
    {686, "severe", "severe (686): DATE argument to DATE_AND_TIME is too short (LEN='len')",
     "IOS_DATE_ARGUMENT_TOO_SHORT. The text given to receive the date is too short. This is a fault in the "
     "program; report it."},
    {687, "severe", "severe (687): TIME argument to DATE_AND_TIME is too short (LEN='len')",
     "IOS_TIME_ARGUMENT_TOO_SHORT. The text given to receive the time is too short. This is a fault in the "
     "program; report it."},
    {688, "severe", "severe (688): ZONE argument to DATE_AND_TIME is too short (LEN='len')",
     "IOS_ZONE_ARGUMENT_TOO_SHORT. The text given to receive the time zone is too short. This is a fault in "
     "the program; report it."},
    {689, "severe", "severe (689): VALUES argument to DATE_AND_TIME is too small ('size' elements)",
     "IOS_VALUES_ARGUMENT_TOO_SMALL. The array given to receive the date and time values has too few "
     "elements. This is a fault in the program; report it."},
    {690, "severe", "severe (690): Out of range: DIM argument to COUNT has value 'dim'",
     "IOS_COUNT_DIM_OUT_OF_RANGE. The DIM argument of COUNT is out of range. This is a fault in the program; "
     "report it."},
    {691, "severe",
     "severe (691): Out of range: DIM argument to COUNT has value 'dim' with MASK of rank 'rank'",
     "IOS_COUNT_DIM_RANK. The DIM argument of COUNT is larger than the rank of the mask. This is a fault in "
     "the program; report it."},
    {692, "severe", "severe (692): Out of range: DIM argument to PRODUCT has value 'dim'",
     "IOS_PRODUCT_DIM_OUT_OF_RANGE. The DIM argument of PRODUCT is out of range. This is a fault in the "
     "program; report it."},
    {693, "severe",
     "severe (693): Out of range: DIM argument to PRODUCT has value 'dim' with ARRAY of rank 'rank'",
     "IOS_PRODUCT_DIM_RANK. The DIM argument of PRODUCT is larger than the rank of the array. This is a "
     "fault in the program; report it."},
    {694, "severe",
     "severe (694): Out of range: DIM argument to SUM has value 'dim' with ARRAY of rank 'rank'",
     "IOS_SUM_DIM_RANK. The DIM argument of SUM is larger than the rank of the array. This is a fault in the "
     "program; report it."},
    {695, "severe", "severe (695): Real zero raised to zero power",
     "IOS_REAL_ZERO_TO_ZERO. A real zero was raised to the power zero, which has no defined result."},
    {696, "severe", "severe (696): Real zero raised to negative power",
     "IOS_REAL_ZERO_TO_NEGATIVE. A real zero was raised to a negative power, which has no defined result."},
    {697, "severe", "severe (697): Out of range: DIM argument to SUM has value 'dim'",
     "IOS_SUM_DIM_OUT_OF_RANGE. The DIM argument of SUM is out of range. This is a fault in the program; "
     "report it."},
    {698, "severe", "severe (698): DIM argument ('dim') to EOSHIFT is out of range (1:'n')",
     "IOS_EOSHIFT_DIM_RANGE. The DIM argument of EOSHIFT lies outside the range of dimensions shown. This is "
     "a fault in the program; report it."},
    {699, "severe", "severe (699): Shape mismatch (dimension 'dim') between ARRAY and BOUNDARY in EOSHIFT",
     "IOS_EOSHIFT_BOUNDARY_SHAPE. The ARRAY and BOUNDARY arguments of EOSHIFT do not agree in the dimension "
     "shown. This is a fault in the program; report it."},
    {700, "severe", "severe (700): DIM argument to EOSHIFT is out of range ('dim')",
     "IOS_EOSHIFT_DIM_OUT_OF_RANGE. The DIM argument of EOSHIFT is out of range. This is a fault in the "
     "program; report it."},
    {701, "severe", "severe (701): Shape mismatch (dimension 'dim') between ARRAY and SHIFT in EOSHIFT",
     "IOS_EOSHIFT_SHIFT_SHAPE. The ARRAY and SHIFT arguments of EOSHIFT do not agree in the dimension shown. "
     "This is a fault in the program; report it."},
    {702, "severe", "severe (702): BOUNDARY argument to EOSHIFT has wrong LEN ('len1 instead of len2')",
     "IOS_EOSHIFT_BOUNDARY_LENGTH. The texts of the BOUNDARY argument of EOSHIFT have the wrong length. This "
     "is a fault in the program; report it."},
    {703, "severe", "severe (703): BOUNDARY has LEN 'len' instead of 'len' to EOSHIFT",
     "IOS_EOSHIFT_BOUNDARY_LEN."},
    {704, "severe", "severe (704): Internal error - bad arguments to EOSHIFT", "IOS_EOSHIFT_BAD_ARGUMENTS."},
    {705, "severe", "severe (705): GETARG: value of argument 'num' is out of range",
     "IOS_GETARG_OUT_OF_RANGE. The number of the command-line argument asked for is out of range."},
    {706, "severe", "severe (706): FLUSH: value of LUNIT 'num' is out of range",
     "IOS_FLUSH_UNIT_OUT_OF_RANGE. The unit number given to FLUSH is out of range. This is a fault in the "
     "program; report it."},
    {707, "severe", "severe (707): FLUSH: Unit 'n' is not connected",
     "IOS_FLUSH_UNIT_NOT_CONNECTED. The unit given to FLUSH has no open file. This is a fault in the "
     "program; report it."},
    {708, "severe", "severe (708): Invalid string length ('len') to ICHAR",
     "IOS_ICHAR_LENGTH. The text given to ICHAR is not one character long. This is a fault in the program; "
     "report it."},
    {709, "severe", "severe (709): Invalid string length ('len') to IACHAR",
     "IOS_IACHAR_LENGTH. The text given to IACHAR is not one character long. This is a fault in the program; "
     "report it."},
    {710, "severe", "severe (710): Integer zero raised to negative power",
     "IOS_INTEGER_ZERO_TO_NEGATIVE. An integer zero was raised to a negative power, which has no defined "
     "result."},
    {711, "severe", "severe (711): INTEGER zero raised to zero power",
     "IOS_INTEGER_ZERO_TO_ZERO. An integer zero was raised to the power zero, which has no defined result."},
    {712, "severe", "severe (712): SIZE argument ('size') to ISHFTC function out of range",
     "IOS_ISHFTC_SIZE_OUT_OF_RANGE. The SIZE argument of ISHFTC is out of range. This is a fault in the "
     "program; report it."},
    {713, "severe", "severe (713): SHIFT argument ('shift') to ISHFTC function out of range",
     "IOS_ISHFTC_SHIFT_OUT_OF_RANGE. The SHIFT argument of ISHFTC is out of range. This is a fault in the "
     "program; report it."},
    {714, "severe", "severe (714): Out of range: DIM argument to LBOUND has value 'dim'",
     "IOS_LBOUND_DIM_OUT_OF_RANGE. The DIM argument of LBOUND is out of range. This is a fault in the "
     "program; report it."},
    {715, "severe",
     "severe (715): Out of range: DIM argument ('dim') to LBOUND greater than ARRAY rank 'rank'",
     "IOS_LBOUND_DIM_RANK. The DIM argument of LBOUND is larger than the rank of the array. This is a fault "
     "in the program; report it."},
    {716, "severe", "severe (716): Out of range: DIM argument to MAXVAL has value 'dim'",
     "IOS_MAXVAL_DIM_OUT_OF_RANGE. The DIM argument of MAXVAL is out of range. This is a fault in the "
     "program; report it."},
    {717, "severe",
     "severe (717): Out of range: DIM argument to MAXVAL has value 'dim' with ARRAY of rank 'rank'",
     "IOS_MAXVAL_DIM_RANK. The DIM argument of MAXVAL is larger than the rank of the array. This is a fault "
     "in the program; report it."},
    {718, "severe", "severe (718): Cannot allocate temporary array -- out of memory",
     "IOS_TEMPORARY_ARRAY_NO_MEMORY. There is not enough memory for a temporary array. Close other programs, "
     "projects and documents that you do not need and repeat the operation."},
    {719, "severe", "severe (719): Attempt to DEALLOCATE part of a larger object",
     "IOS_DEALLOCATE_PART_OF_OBJECT. Part of a larger object was to be released on its own. This is a fault "
     "in the program; report it."},
    {720, "severe", "severe (720): Pointer in DEALLOCATE is ASSOCIATED with a dynamic array",
     "IOS_DEALLOCATE_POINTER_TO_ARRAY. A pointer associated with a dynamic array was released through the "
     "pointer. This is a fault in the program; report it."},
    {721, "severe", "severe (721): Attempt to DEALLOCATE an object which was not allocated",
     "IOS_DEALLOCATE_NOT_ALLOCATED. An object that holds no storage was to be released. This is a fault in "
     "the program; report it."},
    {722, "severe", "severe (722): Cannot ALLOCATE scalar POINTER -- out of memory",
     "IOS_SCALAR_POINTER_NO_MEMORY. There is not enough memory for a new object. Close other programs, "
     "projects and documents that you do not need and repeat the operation."},
    {723, "severe", "severe (723): DEALLOCATE: object not allocated/associated",
     "IOS_DEALLOCATE_NOT_ASSOCIATED. An object to be released holds no storage and has no target. This is a "
     "fault in the program; report it."},
    {724, "severe", "severe (724): Cannot ALLOCATE POINTER array -- out of memory",
     "IOS_POINTER_ARRAY_NO_MEMORY. There is not enough memory for a new array. Close other programs, "
     "projects and documents that you do not need and repeat the operation."},
    {725, "severe", "severe (725): DEALLOCATE: Array not allocated",
     "IOS_DEALLOCATE_ARRAY_NOT_ALLOCATED. An array that holds no storage was to be released. This is a fault "
     "in the program; report it."},
    {726, "severe", "severe (726): DEALLOCATE: Character array not allocated",
     "IOS_DEALLOCATE_CHARACTER_ARRAY. A text array that holds no storage was to be released. This is a fault "
     "in the program; report it."},
    {727, "severe", "severe (727): Cannot ALLOCATE dynamic array -- out of memory",
     "IOS_DYNAMIC_ARRAY_NO_MEMORY. There is not enough memory for an array of the size needed. Close other "
     "programs, projects and documents that you do not need and repeat the operation; if the data is very "
     "large, consider reducing it."},
    {728, "severe", "severe (728): Cannot allocate automatic object -- out of memory",
     "IOS_AUTOMATIC_OBJECT_NO_MEMORY. There is not enough memory for the working data of a routine. Close "
     "other programs, projects and documents that you do not need and repeat the operation."},
    {729, "severe", "severe (729): DEALLOCATE failure: dynamic array is not ALLOCATED",
     "IOS_DEALLOCATE_FAILURE. A dynamic array that holds no storage was to be released. This is a fault in "
     "the program; report it."},
    {730, "severe", "severe (730): Out of range: DIM argument to MINVAL has value 'dim'",
     "IOS_MINVAL_DIM_OUT_OF_RANGE. The DIM argument of MINVAL is out of range. This is a fault in the "
     "program; report it."},
    {731, "severe",
     "severe (731): Out of range: DIM argument to MINVAL has value 'dim' with ARRAY of rank 'rank'",
     "IOS_MINVAL_DIM_RANK. The DIM argument of MINVAL is larger than the rank of the array. This is a fault "
     "in the program; report it."},
    {732, "severe", "severe (732): P argument to MOD is double precision zero",
     "IOS_MOD_DOUBLE_ZERO. The second argument of MOD is a double-precision zero, so the remainder has no "
     "defined value."},
    {733, "severe", "severe (733): P argument to MOD is integer zero",
     "IOS_MOD_INTEGER_ZERO. The second argument of MOD is an integer zero, so the remainder has no defined "
     "value."},
    {734, "severe", "severe (734): P argument to MOD is real zero",
     "IOS_MOD_REAL_ZERO. The second argument of MOD is a real zero, so the remainder has no defined value."},
    {735, "severe", "severe (735): P argument to MODULO is real zero",
     "IOS_MODULO_REAL_ZERO. The second argument of MODULO is a real zero, so the result has no defined "
     "value."},
    {736, "severe", "severe (736): P argument to MODULO is zero",
     "IOS_MODULO_ZERO. The second argument of MODULO is zero, so the result has no defined value."},
    {737, "severe", "severe (737): Argument S to NEAREST is zero",
     "IOS_NEAREST_ZERO_DIRECTION. The direction argument of NEAREST is zero. This is a fault in the program; "
     "report it."},
    {738, "severe", "severe (738): Heap storage exhausted", "IOS_HEAP_STORAGE_EXHAUSTED."},
    {739, "severe", "severe (739): PUT argument to RANDOM_SEED is too small",
     "IOS_RANDOM_SEED_PUT_TOO_SMALL. The array given to set the random seed is too small. This is a fault in "
     "the program; report it."},
    {740, "severe", "severe (740): GET argument to RANDOM_SEED is too small",
     "IOS_RANDOM_SEED_GET_TOO_SMALL. The array given to receive the random seed is too small. This is a "
     "fault in the program; report it."},
    {741, "severe", "severe (741): Recursive i/o reference", "IOS_RECURSIVE_IO_REFERENCE."},
    {742, "severe", "severe (742): Argument to SHAPE function is not PRESENT",
     "IOS_SHAPE_ARGUMENT_NOT_PRESENT."},
    {743, "severe", "severe (743): Out of range: DIM argument to UBOUND had value 'dim'",
     "IOS_UBOUND_DIM_OUT_OF_RANGE. The DIM argument of UBOUND is out of range. This is a fault in the "
     "program; report it."},
    {744, "severe", "severe (744): DIM argument ('dim') to UBOUND greater than ARRAY rank 'rank'",
     "IOS_UBOUND_DIM_RANK. The DIM argument of UBOUND is larger than the rank of the array. This is a fault "
     "in the program; report it."},
    {745, "severe", "severe (745): Out of range: UBOUND of assumed-size array with DIM==rank ('rank')",
     "IOS_UBOUND_ASSUMED_SIZE. The upper bound of the last dimension of an array of assumed size was asked "
     "for; it is not known. This is a fault in the program; report it."},
    {746, "severe", "severe (746): Out of range: DIM argument ('dim') to UBOUND greater than ARRAY rank",
     "IOS_UBOUND_DIM_GREATER_THAN_RANK. The DIM argument of UBOUND is larger than the rank of the array. "
     "This is a fault in the program; report it."},
    {747, "severe", "severe (747): Shape mismatch: Dimension 'shape' extents are 'ext1' and 'ext2'",
     "IOS_SHAPE_MISMATCH."},
    {748, "severe", "severe (748): Illegal POSITION value",
     "IOS_ILLEGAL_POSITION_VALUE. The position given when the file was opened is not one of ASIS, REWIND and "
     "APPEND. This is a fault in the program; report it."},
    {749, "severe", "severe (749): Illegal ACTION value",
     "IOS_ILLEGAL_ACTION_VALUE. The action given when the file was opened is not one of READ, WRITE and "
     "READWRITE. This is a fault in the program; report it."},
    {750, "severe", "severe (750): DELIM= specifier not allowed for an UNFORMATTED file",
     "IOS_DELIM_UNFORMATTED. A delimiter was given for a file opened for unformatted transfers. This is a "
     "fault in the program; report it."},
    {751, "severe", "severe (751): Illegal DELIM value",
     "IOS_ILLEGAL_DELIM_VALUE. The delimiter given when the file was opened is not one of APOSTROPHE, QUOTE "
     "and NONE. This is a fault in the program; report it."},
    {752, "severe", "severe (752): PAD= specifier not allowed for an UNFORMATTED file",
     "IOS_PAD_UNFORMATTED. Padding was given for a file opened for unformatted transfers. This is a fault in "
     "the program; report it."},
    {753, "severe", "severe (753): Illegal PAD= value",
     "IOS_ILLEGAL_PAD_VALUE. The padding given when the file was opened is neither YES nor NO. This is a "
     "fault in the program; report it."},
    {754, "severe", "severe (754): Illegal CARRIAGECONTROL= value",
     "IOS_ILLEGAL_CARRIAGECONTROL_VALUE. The carriage control given when the file was opened is not valid. "
     "This is a fault in the program; report it."},
    {755, "severe", "severe (755): SIZE= specifier only allowed with ADVANCE='NO'",
     "IOS_SIZE_WITHOUT_ADVANCE_NO. The size option was given for a transfer that advances to the next "
     "record. This is a fault in the program; report it."},
    {756, "severe", "severe (756): Illegal character in binary input", "IOS_ILLEGAL_BINARY_CHARACTER."},
    {757, "severe", "severe (757): Illegal character in octal input", "IOS_ILLEGAL_OCTAL_CHARACTER."},
    {758, "severe", "severe (758): End of record encountered", "IOS_END_OF_RECORD_ENCOUNTERED."},
    {759, "severe", "severe (759): Illegal subscript in namelist input record",
     "IOS_ILLEGAL_NAMELIST_SUBSCRIPT."},
};

} // namespace

// The array is local to its source, so this is the way other code reaches it. The span takes its
// length from the array, so adding an entry needs no count to be changed. It views static storage
// and copies nothing, which is why the lookup index may keep pointers to the entries for the whole
// run. The entries are made of constants and need no code to run at start-up, so the table can
// already be read while other globals are being initialised.
std::span<const IOSTAT_Explanation> IOSTAT_Explanation_Table() { return Entries; }
