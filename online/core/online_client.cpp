/*
 * Keeps one process-wide client and turns calls made with integers and texts into the records the
 * network library reads, then copies its answers back. Settings and file paths gather in the
 * client first; a run sends the current case, a fetch replaces the list, and download, delete and
 * cancel pick a case from that list by index. Library calls go through one replaceable function
 * table. The records point into strings that the client or the library still holds, so those
 * strings must stay unchanged until the call returns.
 */
#include "online/core/online_client.h"

#include "model/records/online_module.h"

#include <algorithm>
#include <cstring>
#include <string.h>

namespace {

constexpr Online_Library EXPORTS = {DLLInterface_RunSolver,          DLLInterface_GetCaseInfoExList,
                                    DLLInterface_GetFilesInCase,     DLLInterface_DeleteCaseInfo,
                                    DLLInterface_CancelCaseAnalysis, DLLInterface_DeleteMemory};

Online_Library Library = EXPORTS;

void Destroy(std::unique_ptr<Online_Client>& client);

// Destroys the client at process exit (before the library's own memory manager goes, since the
// client is built after the library is loaded).
struct Online_Client_Slot {
    std::unique_ptr<Online_Client> Client;
    // Passes the slot's own pointer, so teardown does not go through Get_Online_Client, which
    // would build a new client when none is left.
    ~Online_Client_Slot() { Destroy(Client); }
};

Online_Client_Slot& Slot() {
    static Online_Client_Slot slot;
    return slot;
}

// Counts bytes, not characters: four characters of three UTF-8 bytes make 12 and fail a limit of
// 11. An embedded zero is refused because a reader of the zero-terminated text would stop there.
bool Fits(std::string_view text, std::size_t bytes) {
    return text.size() <= bytes && text.find('\0') == std::string_view::npos;
}

// The text of a library record's entry, read within its stated length.
std::string Entry_Text(const Text_Entry& entry) {
    if (entry.text == nullptr || entry.length <= 0) return {};
    // strnlen stops at the first zero or at the stated length, so an entry without a terminator is
    // not read past its length, and length 4 over "abc" and its zero gives three characters.
    return std::string(entry.text, strnlen(entry.text, static_cast<std::size_t>(entry.length)));
}

Text_Entry Entry_Of(std::string& text) {
    // The length counts the terminating zero: "abc" gives 4 and an empty string 1. The entry
    // borrows the string's storage and is void once the string changes.
    return Text_Entry{static_cast<std::int32_t>(text.size() + 1), text.data()};
}

// The library's entries of a list of paths (pointing into the list), and the array that carries them.
VEQ_Array Array_Of(std::vector<Text_Entry>& entries, std::vector<std::string>& paths) {
    entries.clear();
    for (std::string& path : paths) entries.push_back(Entry_Of(path));
    // The array pointer is taken only after the loop, since push_back may move the entries. Both
    // `entries` and `paths` must outlive the returned array.
    const auto n = static_cast<std::int32_t>(entries.size());
    return VEQ_Array{entries.empty() ? nullptr : entries.data(), n, n, 1};
}

DllUserInfo User_Of(Online_Client& client) {
    return DllUserInfo{client.User_ID.Entry(), client.User_Name.Entry(), client.Password.Entry()};
}

// The short record of a listed case, which is all the library reads of it.
DllCaseInfo Short_Record_Of(const DllCaseInfoEx& record) {
    return DllCaseInfo{record.CaseID, {record.CaseKind, record.DataSize, record.Progress}, record.CaseName};
}

int Copy_Text(const std::string& text, char* buffer, int capacity) {
    if (buffer == nullptr || capacity < 1) return 0;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    // Stepping back while the first byte left out is a continuation byte (10xxxxxx) keeps
    // characters whole: for a single two-byte character and capacity 2, n falls from 1 to 0, and
    // the result is an empty text with return value 1.
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return 1;
}

void Clear_List(Online_Client& client) {
    // The cases go first because their Library_Record pointers lead into the records released
    // below.
    client.Case_List.clear();
    // Whatever the library put in the array is the library's, the block included: only it frees it.
    VEQ_Array& list = client.Library_Cases;
    if (list.count != 0 || list.items != nullptr) Library.DeleteMemory(&list, MEMORYDATA_CASE_LIST);
}

void Destroy(std::unique_ptr<Online_Client>& client) {
    if (!client) return;
    client->Owner = nullptr;
    Clear_List(*client);
    client.reset(); // the texts overwrite themselves
}

// An operation of the library on the listed case at `index`: 0 without calling it for an index out
// of range or when there is no owner window.
template <class Call> int Case_Operation(int index, Call call) {
    const Online_Case* c = Online_Case_At(index);
    if (c == nullptr) return 0;
    void* owner = Online_Owner_Window();
    if (owner == nullptr) return 0;
    const DllUserInfo user = User_Of(Get_Online_Client());
    // The library gets a local copy of the numbers, but CaseName still points into the listed
    // record, so the list must not be cleared before the call returns.
    DllCaseInfo info = Short_Record_Of(*c->Library_Record);
    return call(user, info, owner) != 0 ? 1 : 0;
}

// The field is a pointer to member, so one bounds check serves the integer getters. A 0 can also
// be a real value, so it does not by itself prove a bad index.
template <class Field> std::int32_t Case_Value(int index, Field field) {
    const Online_Case* c = Online_Case_At(index);
    return c ? c->*field : 0;
}

template <class Field> int Case_Text(int index, Field field, char* buffer, int capacity) {
    const Online_Case* c = Online_Case_At(index);
    return c ? Copy_Text(c->*field, buffer, capacity) : 0;
}

} // namespace

const Online_Library& Online_Library_Exports() { return EXPORTS; }

// A held list is later freed through whichever table is then in force, so swap tables while no
// list is held; otherwise one library gets another's records.
Online_Library Online_Set_Library(const Online_Library& library) {
    const Online_Library previous = Library;
    Library = library;
    return previous;
}

void Online_Text::Set(std::string_view text) {
    Wipe();
    // The exact size is allocated at once, so no regrowth leaves an unwiped copy behind. `text`
    // must not view this object's own bytes, which Wipe has just released.
    bytes_ = std::vector<char>(text.size() + 1, '\0');
    std::memcpy(bytes_.data(), text.data(), text.size());
}

void Online_Text::Wipe() {
    // Unlike a plain memset before a release, explicit_bzero is not optimised away.
    if (!bytes_.empty()) explicit_bzero(bytes_.data(), bytes_.size());
    bytes_ = std::vector<char>();
}

Text_Entry Online_Text::Entry() {
    // Unset and set-but-empty differ: the first gives length 0 and null, the second length 1 and a
    // lone zero.
    if (bytes_.empty()) return Text_Entry{0, nullptr};
    return Text_Entry{static_cast<std::int32_t>(bytes_.size()), bytes_.data()};
}

std::string_view Online_Text::View() const {
    return bytes_.empty() ? std::string_view() : std::string_view(bytes_.data(), bytes_.size() - 1);
}

Online_Client& Get_Online_Client() {
    Online_Client_Slot& slot = Slot();
    // A client destroyed earlier is replaced here by an empty one, so references must not be kept
    // across Online_Client_Destroy.
    if (!slot.Client) slot.Client = std::make_unique<Online_Client>();
    return *slot.Client;
}

void Online_Client_Destroy() { Destroy(Slot().Client); }

void* Online_Owner_Window() { return Get_Online_Client().Owner; }

void Online_Case_Reset(Online_Case& c) {
    c.InputFiles.clear();
    c.PictureFiles.clear();
    c.Library_Record = nullptr;
    c.CaseID = 0;
    c.CaseKind = 0;
    c.Progress = 0;
    c.CaseState = 0;
    c.CaseOption = 1;
    c.CaseName.clear();
    c.StartTime.clear();
    c.EndTime.clear();
    c.Message.clear();
}

int Online_Run_Solver(Online_Case* c) {
    Online_Client& client = Get_Online_Client();
    void* owner = Online_Owner_Window();
    if (owner == nullptr) return 0;
    Online_Case& run = c ? *c : client.Current_Case;
    // The record points into the client's own texts: the library copies what it needs before the
    // conversation starts, so no further copy of the credentials is made here.
    std::vector<Text_Entry> inputs;
    // `info` points into both entry vectors, so they have to live until RunSolver returns.
    std::vector<Text_Entry> pictures;
    DllRunSolverInfo info{};
    info.User = User_Of(client);
    info.CaseKind = run.CaseKind;
    info.CaseName = Entry_Of(run.CaseName);
    info.CaseOption = run.CaseOption;
    info.InputFiles = Array_Of(inputs, run.InputFiles);
    info.PictureFiles = Array_Of(pictures, run.PictureFiles);
    if (Library.RunSolver(&info, owner) == 0) return 0;
    Online_Case_Reset(run);
    return 1;
}

int Online_Get_Case_List() {
    Online_Client& client = Get_Online_Client();
    void* owner = Online_Owner_Window();
    if (owner == nullptr) return 0;
    // The library appends to the array it is given, so the previous records have to leave first.
    Online_Clear_Case_List();
    const DllUserInfo user = User_Of(client);
    if (Library.GetCaseInfoExList(&user, &client.Library_Cases, owner) == 0) {
        Online_Clear_Case_List(); // whatever the library appended before it failed goes back
        return 0;
    }
    const VEQ_Array& list = client.Library_Cases;
    // The count is held to the capacity, and to 0 without a block: count 5 with capacity 4 reads
    // at most four records.
    const int n = list.items && list.count > 0 ? std::min(list.count, list.capacity) : 0;
    auto* const* records = static_cast<DllCaseInfoEx* const*>(list.items);
    // Stopping at a null record instead of skipping it keeps index k the same in Case_List and in
    // the library's array.
    for (int k = 0; k < n && records[k] != nullptr; ++k) {
        DllCaseInfoEx& record = *records[k];
        auto c = std::make_unique<Online_Case>();
        // A borrowed pointer: Case_Operation reads the record through it, so it holds only until
        // the next clear.
        c->Library_Record = &record;
        c->CaseID = record.CaseID;
        c->CaseKind = record.CaseKind;
        c->CaseOption = record.CaseOption;
        c->Progress = record.Progress;
        c->ServerValue = record.ServerValue;
        c->DataSize = record.DataSize;
        c->CaseState = record.CaseState;
        c->CaseName = Entry_Text(record.CaseName);
        c->StartTime = Entry_Text(record.StartTime);
        c->EndTime = Entry_Text(record.EndTime);
        c->Message = Entry_Text(record.Message);
        client.Case_List.push_back(std::move(c));
    }
    return 1;
}

void Online_Clear_Case_List() { Clear_List(Get_Online_Client()); }

Online_Case* Online_Case_At(int index) {
    Online_Client& client = Get_Online_Client();
    if (index < 0 || static_cast<std::size_t>(index) >= client.Case_List.size()) return nullptr;
    return client.Case_List[static_cast<std::size_t>(index)].get();
}

void Online_Set_Owner(void* window) { Get_Online_Client().Owner = window; }

void Online_Set_Download_Folder(std::string_view folder) { Get_Online_Client().Download_Folder.Set(folder); }

int Online_Set_User(std::string_view user_id, std::string_view user_name, std::string_view password) {
    Online_Client& client = Get_Online_Client();
    // Wiped before the checks, so a refusal leaves no mix of old and new credentials. The
    // arguments must therefore not view the client's own texts.
    client.User_ID.Wipe();
    client.User_Name.Wipe();
    client.Password.Wipe();
    if (!Fits(user_id, ONLINE_USER_ID_BYTES) || !Fits(user_name, ONLINE_USER_NAME_BYTES) ||
        !Fits(password, ONLINE_PASSWORD_BYTES))
        return 0;
    client.User_ID.Set(user_id);
    client.User_Name.Set(user_name);
    client.Password.Set(password);
    return 1;
}

int Online_Set_Module_User(const VEQ_Module_Record& module) {
    return Online_Set_User(module.UserID.View(), module.UserName.View(), module.Password.View());
}

int Online_Set_Case_Name(std::string_view name) {
    if (!Fits(name, ONLINE_CASE_NAME_BYTES)) return 0;
    Get_Online_Client().Current_Case.CaseName = std::string(name);
    return 1;
}

void Online_Set_Case_Kind(std::int32_t kind) { Get_Online_Client().Current_Case.CaseKind = kind; }

void Online_Set_Case_Option(std::int32_t option) { Get_Online_Client().Current_Case.CaseOption = option; }

// Paths pile up, duplicates included, until the case is reset; a run that fails leaves them in
// place.
void Online_Add_Input_File(std::string_view path) {
    Get_Online_Client().Current_Case.InputFiles.emplace_back(path);
}

void Online_Add_Picture_File(std::string_view path) {
    Get_Online_Client().Current_Case.PictureFiles.emplace_back(path);
}

int Online_Run() { return Online_Run_Solver(nullptr); }

int Online_Get_Cases() { return Online_Get_Case_List(); }

int Online_Case_Count() { return static_cast<int>(Get_Online_Client().Case_List.size()); }

int Online_Download_Case(int index) {
    return Case_Operation(index, [](const DllUserInfo& user, DllCaseInfo& info, void* owner) {
        // The folder crosses as a plain zero-terminated text, so an unset folder is passed as an
        // empty string instead of null.
        const Text_Entry folder = Get_Online_Client().Download_Folder.Entry();
        return Library.GetFilesInCase(&user, &info, folder.text ? folder.text : "", owner, 1);
    });
}

int Online_Delete_Case(int index) {
    // Only the library is told: the client's list keeps the case until the next fetch.
    return Case_Operation(index, [](const DllUserInfo& user, DllCaseInfo& info, void* owner) {
        return Library.DeleteCaseInfo(&user, &info, owner);
    });
}

int Online_Cancel_Case(int index) {
    return Case_Operation(index, [](const DllUserInfo& user, DllCaseInfo& info, void* owner) {
        return Library.CancelCaseAnalysis(&user, &info, owner);
    });
}

std::int32_t Online_Case_ID(int index) { return Case_Value(index, &Online_Case::CaseID); }
std::int32_t Online_Case_Kind(int index) { return Case_Value(index, &Online_Case::CaseKind); }
std::int32_t Online_Case_Option(int index) { return Case_Value(index, &Online_Case::CaseOption); }
std::int32_t Online_Case_Progress(int index) { return Case_Value(index, &Online_Case::Progress); }
std::int32_t Online_Case_Data_Size(int index) { return Case_Value(index, &Online_Case::DataSize); }
std::int32_t Online_Case_Server_Value(int index) { return Case_Value(index, &Online_Case::ServerValue); }
std::int32_t Online_Case_State(int index) { return Case_Value(index, &Online_Case::CaseState); }

int Online_Case_Name(int index, char* buffer, int capacity) {
    return Case_Text(index, &Online_Case::CaseName, buffer, capacity);
}
int Online_Case_Start_Time(int index, char* buffer, int capacity) {
    return Case_Text(index, &Online_Case::StartTime, buffer, capacity);
}
int Online_Case_End_Time(int index, char* buffer, int capacity) {
    return Case_Text(index, &Online_Case::EndTime, buffer, capacity);
}
int Online_Case_Message(int index, char* buffer, int capacity) {
    return Case_Text(index, &Online_Case::Message, buffer, capacity);
}
