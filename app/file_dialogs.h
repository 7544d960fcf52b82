// The program's file dialogs and what they share: every dialog only chooses a path and hands it back
// through the file-name tables (model/shell/file_dialog_names.h); its caller reads or writes the file.
//
// The dialogs run through one replaceable runner, so that tests answer them without showing
// anything; the program's runner is a QFileDialog (the toolkit's own dialog, not the desktop's).
// While a dialog of the family is up the status bar shows its menu path; it is cleared afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// Request flags, with the values the file dialogs have always used.
constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x00000002;
constexpr std::uint32_t OFN_HIDEREADONLY = 0x00000004;
constexpr std::uint32_t OFN_ALLOWMULTISELECT = 0x00000200;
constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x00000800;
constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x00001000;
constexpr std::uint32_t OFN_EXPLORER = 0x00080000;
constexpr std::uint32_t OFN_LONGNAMES = 0x00200000;
constexpr std::uint32_t FILE_DIALOG_SAVE_FLAGS = 0x280802;   // overwrite prompt, folder must exist
constexpr std::uint32_t FILE_DIALOG_OPEN_FLAGS = 0x281804;   // one file, which must exist
constexpr std::uint32_t FILE_DIALOG_INSERT_FLAGS = 0x281A04; // several files, which must exist

// Failure code of a choice that does not fit the caller's buffer.
constexpr std::int32_t FNERR_BUFFERTOOSMALL = 0x3003;

struct File_Dialog_Filter {
    std::string Label;   // shown in the dialog
    std::string Pattern; // "*.q2dprj;*.q3dprj"
};

struct File_Dialog_Request {
    QWidget* Owner = nullptr; // the frame when nullptr
    bool Save = false;        // a save dialog, else an open dialog
    std::string Title;
    std::vector<File_Dialog_Filter> Filters;
    std::int32_t Filter_Index = 1; // 1-based, the filter shown first
    std::string Default_Extension; // without its dot
    std::string Initial_Folder;
    std::string File_Name; // proposed name
    std::uint32_t Flags = 0;
    // Characters the caller can take: every chosen path, each followed by a NUL, and a closing NUL
    // must fit, else the dialog fails with FNERR_BUFFERTOOSMALL.
    std::size_t Max_File_Length = 260;
};

struct File_Dialog_Answer {
    std::vector<std::string> Paths; // full paths; empty when nothing was chosen
    std::int32_t Filter_Index = 0;  // 1-based filter of the choice: the file type the user left picked
    std::int32_t Error = 0;         // nonzero when the dialog failed (then Paths is empty)
};

using File_Dialog_Runner = std::function<File_Dialog_Answer(const File_Dialog_Request&)>;

// Replaces the runner (tests); an empty one puts the QFileDialog back.
void Set_File_Dialog_Runner(File_Dialog_Runner runner);
// Runs the standard file dialog for a request; a choice too long for Max_File_Length becomes the
// failure FNERR_BUFFERTOOSMALL. In a save dialog a name typed without an extension gets the one of
// the file type picked (its first pattern's, else Default_Extension). A save dialog whose request
// names no folder opens in the project's folder (PRJ.Info.File_Folder), or, when there is none, in
// the folder the program was started in.
File_Dialog_Answer Run_File_Dialog(const File_Dialog_Request& request);

// A text of the file dialogs (a filter label, a failure text, a library dialog's title or the kind
// word it names: "Material" .. "TypeDIES") in the
// interface language; a text the dialogs do not hold as it stands. Run_File_Dialog shows every filter
// label through it, so callers pass the English labels.
std::string File_Dialog_Text(std::string_view english);

// The text the system gives for a failure code of the file dialogs, in the interface language; empty
// when it has none.
std::string File_Dialog_Error_Text(std::int32_t code);
// The one failure message of the family: the system's text for the code, two line breaks and
// "Please, disable visual themes.", cut to the message record, in a task-modal error box under the
// caption the record holds.
void Show_File_Dialog_Failure(std::int32_t code);
// "Too many files are selected !!" in the same kind of box.
void Show_Too_Many_Files();
// Shows a failed choice: FNERR_BUFFERTOOSMALL as too many files when `multiple_message`, every
// other nonzero code as the failure message; 0 (a cancel) shows nothing.
void Show_File_Dialog_Error(std::int32_t code, bool multiple_message);

// The project file dialog, "File >> Save as". The caller sets File_Names.File_Kind to 1 and
// File_Names_Analysis_Kind to the project's analysis kind first (another File_Kind is an internal
// error); a name chosen earlier in entry 1 of the save-as table is proposed without its extension.
// On a choice it lands in that entry and File_Names_Filter; otherwise File_Kind becomes 0 and the
// entry is unchanged.
void Dialog_File_Save_As_Proc();

// Thin wrappers whose caller supplies every setting: `file` in: the proposed name, out: the chosen
// full path; `filter_index` in: the filter to preselect, out: the one chosen; `result` nonzero when a
// file was chosen. The chosen path must fit in `file_length` - 1 characters. They touch neither the
// file-name tables nor the status bar.
void Save_File_Dialog_Plain(QWidget* owner, const std::vector<File_Dialog_Filter>& filters, std::string& file,
                            std::size_t file_length, const std::string& title, const std::string& extension,
                            const std::string& folder, std::int32_t& filter_index, std::uint32_t flags,
                            std::int32_t& result);
void Open_File_Dialog_Multi(QWidget* owner, const std::vector<File_Dialog_Filter>& filters, std::string& file,
                            std::size_t file_length, const std::string& title, const std::string& extension,
                            const std::string& folder, std::int32_t& filter_index, std::uint32_t flags,
                            std::int32_t& result);

// Runs a save dialog of the family for entry File_Names.File_Kind of `table` (the caller has filled
// the request, its proposal included): shows `status` while it is up and takes a choice back into
// the entry, File_Names_Filter and `remembered_filter`; a cancel or a failure (shown) sets File_Kind
// to 0. True when a file was chosen. An export (FILE_NAME_TABLE_EXPORT, FILE_NAME_TABLE_MODEL_OUT)
// whose request names no folder opens in the folder of the last export chosen
// (File_Names.Export_Folder, which a choice of theirs sets), else as Run_File_Dialog says.
bool Run_Save_Dialog_For_Entry(int table, const std::string& status, const File_Dialog_Request& request,
                               std::int32_t& remembered_filter);
