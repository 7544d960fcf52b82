// The online pane's commands without widgets: Update, Stop, Remove, Download, User and Run on the
// user's cases on the service. They work through the online client (online/core/online_client.h),
// keep the case table of VEQ_Module in step with the service through the merge
// (online/core/case_list_merge.h) and the case list contents (online/core/case_list_contents.h), and
// reach the windows (the log-in dialog, the folder chooser, the frame's placement, the opening of a
// downloaded case) only through the acts their caller gives.
//
// Every command answers a changed flag: 1 when the case table was rebuilt from the service and the
// lists must be refreshed, else 0. A command that needs a selected case does nothing without one (the
// selection iCase must lie in 1 .. nCase); the client's index of that case is iCase - 1. Every message
// goes through the shared MsgBox record.
//
// Names from the service become folder names on the download: a case name that holds a separator, a
// control character, or is empty, "." or "..", is refused with a message before anything is
// downloaded. The network library writes the case's files straight into the case folder (the download
// folder followed by the case name) and the sub-folders its download settings name; the command opens
// the case from there and moves or deletes nothing in that folder, so no folder of the user's there
// (one called "Web" included) is touched, and a failed download keeps the whole files it brought.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

struct VEQ_Command_Acts {
    void* Owner = nullptr; // the window that owns the library's progress dialogs (the case list)
    // The service log-in dialog over VEQ_Module: 1 when it ended with OK.
    std::function<int()> Login;
    // The folder chooser on the folder slot Library_Folder_Index: IDOK when a folder was chosen.
    std::function<int()> Choose_Folder;
    // Puts the frame window back where its placement says, after a library dialog.
    std::function<void()> Reapply_Position;
    // Opens the case at VEQ_Module.Open_Path (files/open_case_files.h).
    std::function<bool()> Open_Case;
};

// The folder slot in which the download folder is chosen.
constexpr std::int32_t VEQ_DOWNLOAD_FOLDER_SLOT = 7;

// Runs one command (28841 Update to 28846 Run; any other identifier does nothing and gives 0).
std::int32_t VEQ_Command(std::int32_t command, const VEQ_Command_Acts& acts);

// Whether a case name from the service may become one folder name: not empty, not "." or "..",
// no '/', '\\' or control character, at most 255 bytes.
bool VEQ_Case_Folder_Name_Valid(std::string_view name);

// The extension of the file a downloaded case of `kind` is opened by (".q2dprj", ".q3dprj",
// ".e2ddrf", ".e3ddrf"); empty for a kind without one.
std::string_view VEQ_Open_Extension(std::int32_t kind);
