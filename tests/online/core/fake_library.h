// A fake of the network library for the online client: it records what each operation was given,
// answers with scripted results and hands out case records of its own, which only its DeleteMemory
// frees (so a record the client forgets to give back stays counted in Live_Records).
#pragma once

#include "model/records/online_module.h"
#include "online/core/online_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A case as a test writes it down, in plain strings; Fake_Get_Case_List turns it into the
// library's record. Tests also fill it by position in braces, so moving a member would shift their
// values into the wrong fields.
struct Fake_Case {
    std::int32_t CaseID = 0;
    std::int32_t CaseKind = 106;
    std::int32_t DataSize = 0;
    std::int32_t Progress = 0;
    std::string CaseName;
    std::string StartTime;
    std::string EndTime;
    std::int32_t CaseState = 0;
    std::int32_t ServerValue = 0;
    std::int32_t CaseOption = 1;
    std::string Message;
    bool Null = false; // appended as a null record
};

// A 3-D flow case that finished: 1500 kB, from 10:00 to 10:30.
inline Fake_Case Fake_Finished(std::int32_t id, std::string name) {
    Fake_Case c;
    c.CaseID = id;
    c.CaseName = std::move(name);
    c.CaseKind = 106;
    c.CaseState = 3;
    c.Progress = 100;
    c.DataSize = 1500;
    c.StartTime = "2024-01-01 10:00:00";
    c.EndTime = "2024-01-01 10:30:00";
    return c;
}

struct Fake_User {
    std::string User_ID, User_Name, Password;
};

struct Fake_Run_Call {
    Fake_User User;
    std::int32_t CaseKind = 0;
    std::string CaseName;
    std::int32_t CaseOption = 0;
    std::vector<std::string> InputFiles;
    std::vector<std::string> PictureFiles;
};

struct Fake_Case_Call {
    std::string Operation; // "download", "delete" or "cancel"
    Fake_User User;
    std::int32_t CaseID = 0;
    std::string CaseName;
    std::string Folder;
    // Stays -1 for delete and cancel, whose library functions take no such argument.
    std::int32_t Modal = -1;
};

struct Fake_Library_State {
    std::int32_t Result = 1;      // of every conversation
    std::vector<Fake_Case> Cases; // what the next listing appends
    std::vector<std::string> Calls;
    void* Owner = nullptr;
    std::vector<Fake_Run_Call> Runs;
    std::vector<Fake_Case_Call> Case_Calls;
    // Starts at -1, so a listing that was not asked for cannot pass for one that was given an
    // empty array.
    int List_Count_At_Call = -1; // count of the client's array when the listing was asked for
    int Live_Records = 0;        // records handed out and not yet given back
};

// One instance for all sources that include this header; the fixture's SetUp replaces it whole
// before each test.
inline Fake_Library_State Fake;

// The length of a text counts its terminator, so "case1" must come with 6. A null text gives an
// empty string and its length is not looked at; a wrong length fails the test without stopping it.
inline std::string Fake_Text(const Text_Entry& e) {
    if (e.text == nullptr) return {};
    EXPECT_EQ(static_cast<std::size_t>(e.length), std::strlen(e.text) + 1)
        << "length of \"" << e.text << "\"";
    return e.text;
}

inline Fake_User Fake_User_Of(const DllUserInfo* user) {
    return {Fake_Text(user->UserID), Fake_Text(user->UserName), Fake_Text(user->Password)};
}

// The items are Text_Entry values lying side by side, unlike a case list, whose items are pointers
// to records. An empty array may have null items.
inline std::vector<std::string> Fake_Paths(const VEQ_Array& a) {
    std::vector<std::string> paths;
    EXPECT_LE(a.count, a.capacity);
    EXPECT_TRUE(a.count == 0 || a.items != nullptr);
    const auto* entries = static_cast<const Text_Entry*>(a.items);
    for (int k = 0; k < a.count; ++k) paths.push_back(Fake_Text(entries[k]));
    return paths;
}

// Allocates with malloc because Fake_Delete_Memory releases the texts with free. An empty string
// still gets a block of one byte and the length 1.
inline Text_Entry Fake_Entry(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return Text_Entry{static_cast<std::int32_t>(text.size() + 1), copy};
}

// Records the call before answering, so a refused start (Result 0) also adds to Runs.
inline std::int32_t Fake_Run_Solver(const DllRunSolverInfo* info, void* owner) {
    Fake.Calls.push_back("run");
    Fake.Owner = owner;
    Fake.Runs.push_back({Fake_User_Of(&info->User), info->CaseKind, Fake_Text(info->CaseName),
                         info->CaseOption, Fake_Paths(info->InputFiles), Fake_Paths(info->PictureFiles)});
    return Fake.Result;
}

// Appends the scripted cases whatever Result says, so a failed listing also leaves records that
// the client has to give back.
inline std::int32_t Fake_Get_Case_List(const DllUserInfo*, VEQ_Array* list, void* owner) {
    Fake.Calls.push_back("list");
    Fake.Owner = owner;
    Fake.List_Count_At_Call = list->count;
    for (const Fake_Case& f : Fake.Cases) {
        DllCaseInfoEx* record = nullptr;
        // A null record takes up a slot in the array but is not counted as live.
        if (!f.Null) {
            record = new DllCaseInfoEx{f.CaseID,
                                       f.CaseKind,
                                       f.DataSize,
                                       f.Progress,
                                       Fake_Entry(f.CaseName),
                                       Fake_Entry(f.StartTime),
                                       Fake_Entry(f.EndTime),
                                       f.CaseState,
                                       f.ServerValue,
                                       f.CaseOption,
                                       Fake_Entry(f.Message)};
            ++Fake.Live_Records;
        }
        // Grows a full array by hand: from empty the capacity goes 0, 1, 3, 7. The new array comes
        // from new[] because Fake_Delete_Memory uses delete[] on it.
        if (list->count + 1 > list->capacity) {
            const int capacity = 2 * list->count + 1;
            auto** items = new DllCaseInfoEx*[static_cast<std::size_t>(capacity)];
            for (int k = 0; k < list->count; ++k) items[k] = static_cast<DllCaseInfoEx**>(list->items)[k];
            delete[] static_cast<DllCaseInfoEx**>(list->items);
            list->items = items;
            list->capacity = capacity;
        }
        static_cast<DllCaseInfoEx**>(list->items)[list->count++] = record;
    }
    return Fake.Result;
}

// Shared body of the three operations on one case. A null folder is stored as an empty string,
// since a std::string cannot be built from null.
inline std::int32_t Fake_Case_Operation(const char* operation, const DllUserInfo* user, DllCaseInfo* info,
                                        const char* folder, void* owner, std::int32_t modal) {
    Fake.Calls.push_back(operation);
    Fake.Owner = owner;
    Fake.Case_Calls.push_back({operation, Fake_User_Of(user), info->CaseID, Fake_Text(info->CaseName),
                               folder ? folder : "", modal});
    return Fake.Result;
}

inline std::int32_t Fake_Get_Files(const DllUserInfo* user, DllCaseInfo* info, const char* folder,
                                   void* owner, std::int32_t modal) {
    return Fake_Case_Operation("download", user, info, folder, owner, modal);
}
inline std::int32_t Fake_Delete_Case(const DllUserInfo* user, DllCaseInfo* info, void* owner) {
    return Fake_Case_Operation("delete", user, info, nullptr, owner, -1);
}
inline std::int32_t Fake_Cancel_Case(const DllUserInfo* user, DllCaseInfo* info, void* owner) {
    return Fake_Case_Operation("cancel", user, info, nullptr, owner, -1);
}

// Notes the call for every type but frees only a case list. The array is left empty and zeroed, so
// it can be listed into again and a second call frees nothing twice.
inline void Fake_Delete_Memory(void* data, MEMORYDATA_TYPE type) {
    Fake.Calls.push_back("free");
    if (type != MEMORYDATA_CASE_LIST) return;
    auto* list = static_cast<VEQ_Array*>(data);
    auto** items = static_cast<DllCaseInfoEx**>(list->items);
    for (int k = 0; k < list->count; ++k) {
        DllCaseInfoEx* r = items[k];
        if (r == nullptr) continue;
        for (Text_Entry* e : {&r->CaseName, &r->StartTime, &r->EndTime, &r->Message}) std::free(e->text);
        delete r;
        --Fake.Live_Records;
        items[k] = nullptr;
    }
    delete[] items;
    list->items = nullptr;
    list->count = 0;
    list->capacity = 0;
}

// Filled by position: Fake_Delete_Case and Fake_Cancel_Case have the same signature, so swapping
// them would still compile.
constexpr Online_Library FAKE_LIBRARY = {Fake_Run_Solver,  Fake_Get_Case_List, Fake_Get_Files,
                                         Fake_Delete_Case, Fake_Cancel_Case,   Fake_Delete_Memory};

// A fresh client over the fake library and a reset online module; at the end the client is
// destroyed and every record the fake handed out must be back.
class Fake_Library_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the swap, so that records a client still holds go back to the library that
        // made them.
        Online_Client_Destroy();
        previous_ = Online_Set_Library(FAKE_LIBRARY);
        Fake = Fake_Library_State();
        VEQ_Init(VEQ_Module);
    }
    void TearDown() override {
        // Runs while the fake is still installed: records the client holds must go back through
        // its DeleteMemory before they are counted.
        Online_Client_Destroy();
        EXPECT_EQ(Fake.Live_Records, 0) << "case records not given back to the library";
        Online_Set_Library(previous_);
        VEQ_Init(VEQ_Module);
    }
    // An owner window key the fake only passes on.
    void* Owner() { return &owner_; }

private:
    Online_Library previous_{};
    int owner_ = 0;
};
