// The program's one door to the network client library. One client per process keeps what the
// library's operations need between the online pane's commands: the window that owns the library's
// progress dialogs, the download folder, the user's credentials, the case being prepared for the next
// run and the user's cases as the service last listed them.
//
// The pane reaches it only through the flat functions below, which take and give integers, window
// keys and texts; per-case functions take a 0-based index and give 0 for an index out of range. The
// client builds the library's records, calls the library and copies what it gives back; the case
// records the library appends belong to the library and go back through its DeleteMemory before the
// next fetch and when the client is destroyed (at process exit).
//
// Texts are UTF-8. A text longer than its field on the wire (user identifier 19, user name 39,
// password 11, case name 255 bytes) is refused, never cut. The client's copies of the credentials are
// overwritten before they are released, and nothing here writes them anywhere.
//
// User-interface thread only: each library operation returns when its conversation has ended.
#pragma once

#include "netclient/veq_net_module.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct VEQ_Module_Record;

// The longest texts the service takes, in bytes without the terminating zero.
constexpr std::size_t ONLINE_USER_ID_BYTES = 19;
constexpr std::size_t ONLINE_USER_NAME_BYTES = 39;
constexpr std::size_t ONLINE_PASSWORD_BYTES = 11;
constexpr std::size_t ONLINE_CASE_NAME_BYTES = 255;

// The library's operations as the client calls them. The client calls the library's exports; tests
// put a fake library in their place.
struct Online_Library {
    std::int32_t (*RunSolver)(const DllRunSolverInfo* info, void* owner);
    std::int32_t (*GetCaseInfoExList)(const DllUserInfo* user, VEQ_Array* list, void* owner);
    std::int32_t (*GetFilesInCase)(const DllUserInfo* user, DllCaseInfo* info, const char* folder,
                                   void* owner, std::int32_t modal);
    std::int32_t (*DeleteCaseInfo)(const DllUserInfo* user, DllCaseInfo* info, void* owner);
    std::int32_t (*CancelCaseAnalysis)(const DllUserInfo* user, DllCaseInfo* info, void* owner);
    void (*DeleteMemory)(void* data, MEMORYDATA_TYPE type);
};

// The table of the network library's own exports.
const Online_Library& Online_Library_Exports();

// Makes the client call `library` from now on and returns the table it called before. Only tests
// call it; the program keeps the exports.
Online_Library Online_Set_Library(const Online_Library& library);

// A text the client owns, handed to the library as a Text_Entry. Its bytes are overwritten before
// they are released, so a credential does not stay behind in freed memory.
class Online_Text {
public:
    Online_Text() = default;
    Online_Text(const Online_Text&) = delete;
    Online_Text& operator=(const Online_Text&) = delete;
    ~Online_Text() { Wipe(); }

    void Set(std::string_view text);
    // Overwrites and releases the text; the entry is then empty (length 0, no text).
    void Wipe();
    // The library's view: length = bytes + 1 and the zero-terminated text; {0, null} while empty.
    Text_Entry Entry();
    std::string_view View() const;

private:
    std::vector<char> bytes_; // the text and its terminating zero; empty while unset
};

// A case of the client: a listed case copied from the library's record, or the case of the next run.
struct Online_Case {
    DllCaseInfoEx* Library_Record = nullptr; // the library's record of a listed case; null for the run
    std::vector<std::string> InputFiles;     // paths of the next run's input files, in upload order
    std::vector<std::string> PictureFiles;   // paths of its preview pictures
    std::int32_t CaseID = 0;
    std::int32_t CaseKind = 0; // analysis kind + 100
    std::int32_t CaseOption = 1;
    std::int32_t Progress = 0;
    std::int32_t ServerValue = 0;
    std::int32_t DataSize = 0;  // units of 1000 bytes
    std::int32_t CaseState = 0; // the service's code: 0 ready, 1 running, 2 and 4 cancelled, 3 done, 5 error
    std::string CaseName;
    std::string StartTime;
    std::string EndTime;
    std::string Message;
};

struct Online_Client {
    void* Owner = nullptr; // owner window of the library's dialogs; none until the pane sets it
    Online_Text Download_Folder;
    Online_Text User_ID;
    Online_Text User_Name;
    Online_Text Password;
    Online_Case Current_Case;
    // The library's case records (an array of DllCaseInfoEx pointers), which belong to the library.
    VEQ_Array Library_Cases{nullptr, 0, 0, 1};
    // One case per record of Library_Cases, in its order, up to its first null record.
    std::vector<std::unique_ptr<Online_Case>> Case_List;
};

// The client, built empty on the first call; it is destroyed at process exit.
Online_Client& Get_Online_Client();
// Gives the listed cases back to the library, releases the current case and overwrites every
// credential; the next Get_Online_Client builds an empty client. Also run at process exit.
void Online_Client_Destroy();

// The owner window for the library's dialogs; none when the pane has set none.
void* Online_Owner_Window();
// Empties both file lists, sets CaseID, CaseKind, Progress and CaseState to 0 and CaseOption to 1,
// empties the texts and forgets the library record.
void Online_Case_Reset(Online_Case& c);
// Starts `c` (the current case when null) on the service: 1 started, 0 failed. A started case is
// reset; a failed one stays as it was.
int Online_Run_Solver(Online_Case* c = nullptr);
// Lists the user's cases: 1 listed, 0 failed (the list is then empty).
int Online_Get_Case_List();
// Empties the list and gives the library's records back to it.
void Online_Clear_Case_List();
// The listed case at a 0-based index; null out of range.
Online_Case* Online_Case_At(int index);

// The flat interface of the pane.
void Online_Set_Owner(void* window);
void Online_Set_Download_Folder(std::string_view folder); // ends with '/'
// Replaces the credentials: 1, or 0 when a text is longer than its field (or holds a zero byte); the
// credentials are then empty.
int Online_Set_User(std::string_view user_id, std::string_view user_name, std::string_view password);
// Online_Set_User with the service texts of the module record, taken without copies.
int Online_Set_Module_User(const VEQ_Module_Record& module);
// Sets the run's case name: 1, or 0 (the name unchanged) when it is longer than 255 bytes.
int Online_Set_Case_Name(std::string_view name);
void Online_Set_Case_Kind(std::int32_t kind);
void Online_Set_Case_Option(std::int32_t option);
void Online_Add_Input_File(std::string_view path);
void Online_Add_Picture_File(std::string_view path);
int Online_Run();
int Online_Get_Cases();
int Online_Case_Count();
int Online_Download_Case(int index); // into the download folder, the library's dialog modal
int Online_Delete_Case(int index);
int Online_Cancel_Case(int index);
std::int32_t Online_Case_ID(int index);
std::int32_t Online_Case_Kind(int index);
std::int32_t Online_Case_Option(int index);
std::int32_t Online_Case_Progress(int index);
std::int32_t Online_Case_Data_Size(int index);
std::int32_t Online_Case_Server_Value(int index);
std::int32_t Online_Case_State(int index);
// Copy the text into the buffer, cut to capacity - 1 bytes at a character boundary, with a
// terminating zero: 1, or 0 with the buffer untouched for an index out of range or no room.
int Online_Case_Name(int index, char* buffer, int capacity);
int Online_Case_Start_Time(int index, char* buffer, int capacity);
int Online_Case_End_Time(int index, char* buffer, int capacity);
int Online_Case_Message(int index, char* buffer, int capacity);
