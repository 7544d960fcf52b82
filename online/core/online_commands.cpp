/*
 * Carries out the online pane's commands. Stop, Remove and Download check the selection, then call
 * the client; a stop, a removal or a started run ends in an update that fetches the list again and
 * merges it into VEQ_Module. The client counts cases from 0 and the table from 1, and the two
 * agree only as far as the last fetch and merge brought them in step. Stop, Remove and Download
 * also use the owner window that an earlier update gave to the client.
 */
#include "online/core/online_commands.h"

#include "base/message_box.h"
#include "model/records/online_module.h"
#include "model/shell/file_names.h"
#include "online/core/case_list_contents.h"
#include "online/core/case_list_merge.h"
#include "online/core/case_list_page_rules.h"
#include "online/core/online_client.h"
#include "online/core/online_command_texts.h"
#include "online/core/online_run.h"
#include "platform/hooks.h"

#include <string>
#include <vector>

namespace {

constexpr int QUESTION_STYLE = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
constexpr int ERROR_STYLE = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);

int Ask(const std::string& text, int style) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = style;
    return Show_Message_Box_UTF8(MsgBox);
}

VEQ_Case* Command_Case() {
    VEQ_Module_Record& m = VEQ_Module;
    // Both upper bounds are tested, so neither the recorded count nor the table's own size is
    // exceeded. The pointer leads into the table, so copy what is needed before the table changes.
    if (m.iCase < 1 || m.iCase > m.nCase || m.iCase > m.Case.Count()) return nullptr;
    return &m.Case(m.iCase);
}

// `say_why`: a refusal because the private network stayed silent at the start is explained, so that
// the command does not seem to do nothing.
std::int32_t Update(const VEQ_Command_Acts& acts, bool say_why = false) {
    // Stored ahead of the early returns, so that Run still has an owner window for the upload when
    // this update stops at the login state.
    Online_Set_Owner(acts.Owner);
    VEQ_Module_Record& m = VEQ_Module;
    if (Edition == 0 || m.Online_State == VEQ_LOGIN_OFFLINE) return 0;
    if (m.Online_State == VEQ_LOGIN_FAILED) {
        if (say_why)
            Ask(VEQ_Pane_Text(VEQ_PANE_TEXT_NETWORK_SILENT, {m.Settings.VPN_Check_Host.View()}), ERROR_STYLE);
        return 0;
    }
    // One missing text is enough to ask for the log-in; the module's texts are read again below,
    // after the dialog has ended.
    if (m.UserID.View().empty() || m.Password.View().empty() || m.UserName.View().empty()) {
        if (!acts.Login || acts.Login() != 1) return 0;
    }
    if (Online_Set_Module_User(m) != 1) {
        Ask(VEQ_Pane_Text(VEQ_PANE_TEXT_USER_TOO_LONG), ERROR_STYLE);
        return 0;
    }
    if (Online_Get_Cases() != 1) return 0; // the library has told the user
    return VEQ_Case_Merge();
}

std::int32_t Stop(const VEQ_Command_Acts& acts) {
    if (!Command_Case()) return 0;
    if (Online_Cancel_Case(VEQ_Module.iCase - 1) != 1) return 0;
    return Update(acts);
}

std::int32_t Remove(const VEQ_Command_Acts& acts) {
    VEQ_Module_Record& m = VEQ_Module;
    const VEQ_Case* c = Command_Case();
    if (!c) return 0;
    const std::string name(c->CaseName.View());
    // No and Cancel have the same effect here: only IDYES goes on to delete.
    if (Ask(VEQ_Pane_Text(VEQ_PANE_TEXT_REMOVE_QUESTION, {name}), QUESTION_STYLE) != IDYES) return 0;
    if (Online_Delete_Case(m.iCase - 1) != 1) return 0;
    // The local row goes only after the service call has succeeded. Rows count from 0, so
    // selection 3 is row 2.
    VEQ_Case_List_Delete_Row(m.iCase - 1);
    VEQ_Details_Clear();
    VEQ_Delete_Cases(m, m.iCase, m.iCase);
    m.iCase_Prev = m.iCase;
    // If nCase is now 2, selection 3 moves to 2; if it is 0, the selection becomes 0, which
    // Command_Case refuses.
    if (m.nCase < m.iCase) m.iCase = m.nCase;
    if (m.iCase != m.iCase_Prev) {
        VEQ_Case_Set_All_Changed(m.iCase_Prev);
        VEQ_Case_Set_All_Changed(m.iCase);
        VEQ_Details_Update();
        VEQ_Toolbar_States();
    }
    // The client's own list still holds the deleted case, so its indexes can match the table again
    // only after this fetch.
    return Update(acts);
}

// The download folder chosen in folder slot 7, stored with its trailing '/'. False when the user
// cancelled or the folder does not fit the record.
bool Choose_Download_Folder(const VEQ_Command_Acts& acts) {
    VEQ_Module_Record& m = VEQ_Module;
    Library_Folder_Index = VEQ_DOWNLOAD_FOLDER_SLOT;
    if (m.Download_Path.View().size() > 1)
        Library_Folder[VEQ_DOWNLOAD_FOLDER_SLOT].Set(m.Download_Path.View());
    if (!acts.Choose_Folder || acts.Choose_Folder() == 0) return false;
    std::string folder(Library_Folder[VEQ_DOWNLOAD_FOLDER_SLOT].View());
    if (folder.empty()) return false;
    if (folder.back() != '/') folder += '/';
    // Measured after the slash is added, so the slash counts towards the limit.
    if (folder.size() > VEQ_TEXT_LENGTH) {
        Ask(VEQ_Pane_Text(VEQ_PANE_TEXT_PATH_TOO_LONG, {folder}), ERROR_STYLE);
        return false;
    }
    m.Download_Path.Set(folder);
    return true;
}

std::int32_t Download(const VEQ_Command_Acts& acts) {
    VEQ_Module_Record& m = VEQ_Module;
    const VEQ_Case* c = Command_Case();
    if (!c) return 0;
    if (c->CaseState != VEQ_CASE_SUCCESS && c->CaseState != VEQ_CASE_ERROR &&
        c->CaseState != VEQ_CASE_CANCELLED)
        return 0;
    if (c->CaseKind == 0) return 0;
    // Name, kind and index are taken before the dialogs, so the rest of the command does not read
    // the case record again.
    const std::string name(c->CaseName.View());
    const std::int32_t kind = c->CaseKind;
    const int index = m.iCase - 1;
    // The name becomes a folder under the download folder: refused before the folder is asked for.
    if (!VEQ_Case_Folder_Name_Valid(name)) {
        Ask(VEQ_Pane_Text(VEQ_PANE_TEXT_NAME_REFUSED, {name}), ERROR_STYLE);
        return 0;
    }
    if (!Choose_Download_Folder(acts)) return 0;
    const std::string folder(m.Download_Path.View());
    Online_Set_Download_Folder(folder);
    // The library has told the user why a download failed; what it wrote stays where it wrote it.
    if (Online_Download_Case(index) != 1) return 0;
    const std::string_view extension = VEQ_Open_Extension(kind);
    const std::string open_file = extension.empty() ? std::string() : name + std::string(extension);
    if (acts.Reapply_Position) acts.Reapply_Position();
    // Folder "/d/", name "A" and kind 2 give "/d/A/A.q2dprj"; a kind without an extension leaves a
    // path that ends at the case folder.
    const std::string open_path = folder + name + "/" + open_file;
    if (open_file.size() > VEQ_TEXT_LENGTH || open_path.size() > VEQ_TEXT_LENGTH) {
        // The records would hold a cut path, which names another file.
        m.Open_File.Clear();
        m.Open_Path.Clear();
        Ask(VEQ_Pane_Text(VEQ_PANE_TEXT_PATH_TOO_LONG, {open_path}), ERROR_STYLE);
        return 0;
    }
    m.Open_File.Set(open_file);
    m.Open_Path.Set(open_path);
    if (Ask(VEQ_Pane_Text(VEQ_PANE_TEXT_OPEN_QUESTION, {name}), QUESTION_STYLE) == IDYES && acts.Open_Case)
        acts.Open_Case();
    return 0;
}

std::int32_t Run(const VEQ_Command_Acts& acts) {
    // The flag returned at the end speaks only for the second update, so a change found by this
    // first one is shown at once.
    if (Update(acts) == 1) VEQ_Lists_Refresh();
    if (VEQ_Run_Hand_Over() != 1) return 0;
    if (Online_Run() != 1) return 0; // the library has told the user
    if (acts.Reapply_Position) acts.Reapply_Position();
    // The case went up: where the list cannot follow it, the user is told why, once.
    return Update(acts, true);
}

} // namespace

bool VEQ_Case_Folder_Name_Valid(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    for (const char ch : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters, so names in Chinese, for example, would be refused.
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '/' || ch == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string_view VEQ_Open_Extension(std::int32_t kind) {
    switch (kind) {
    case 1:
    case 2:
        return ".q2dprj";
    case 3:
        return ".e2ddrf";
    case 6:
    case 7:
        return ".q3dprj";
    case 8:
        return ".e3ddrf";
    default:
        return {};
    }
}

std::int32_t VEQ_Command(std::int32_t command, const VEQ_Command_Acts& acts) {
    switch (command) {
    case VEQ_COMMAND_UPDATE:
        return Update(acts, true);
    case VEQ_COMMAND_STOP:
        return Stop(acts);
    case VEQ_COMMAND_REMOVE:
        return Remove(acts);
    case VEQ_COMMAND_DOWNLOAD:
        return Download(acts);
    case VEQ_COMMAND_USER:
        // The dialog's answer is not needed: nothing is fetched here, so the changed flag stays 0.
        if (acts.Login) acts.Login();
        return 0;
    case VEQ_COMMAND_RUN:
        return Run(acts);
    default:
        return 0;
    }
}
