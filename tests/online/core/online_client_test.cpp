/*
 * Drives the online client through its public functions and checks both what they answer and what
 * reached the fake library. Each test first sets an owner window, because without one the client
 * does not call the library, then scripts Fake, calls the client and compares the results.
 * Operations on a listed case need a fetch before them, since they take an index into the list.
 * The client and Fake are shared global state, which the fixture renews around each test; within a
 * test the recorded calls are cleared where those of the set-up would disturb the count.
 */
#include "fake_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Online_Client_Test = Fake_Library_Test;

// The paths are added to the client's current case, which a refused run keeps, so filling again
// after one would double the lists.
void Fill_Run_Case() {
    Online_Set_Case_Name("case1");
    Online_Set_Case_Kind(106);
    Online_Set_Case_Option(1);
    for (const char* path : {"/p/case1.q3dprj", "/p/case1.q3dsif", "/p/case1.q3dscf", "/p/case1.q3dlst"})
        Online_Add_Input_File(path);
    Online_Add_Picture_File("/p/pic/image1.jpg");
    Online_Add_Picture_File("/p/pic/image2.jpg");
}

struct Library_Operation {
    const char* Name;
    std::function<int()> Run;
};

const std::vector<Library_Operation>& Operations() {
    static const std::vector<Library_Operation> operations = {
        {"Online_Get_Cases", [] { return Online_Get_Cases(); }},
        {"Online_Run", [] { return Online_Run(); }},
        {"Online_Download_Case", [] { return Online_Download_Case(0); }},
        {"Online_Delete_Case", [] { return Online_Delete_Case(0); }},
        {"Online_Cancel_Case", [] { return Online_Cancel_Case(0); }},
    };
    return operations;
}

TEST_F(Online_Client_Test, WithoutAnOwnerWindowNothingReachesTheLibrary) {
    // Lists a case while the owner is set, which makes index 0 valid, and fills a run below, so
    // that the missing owner is the one thing left to refuse the operations.
    Online_Set_Owner(Owner());
    Fake.Cases = {Fake_Finished(7, "a")};
    ASSERT_EQ(Online_Get_Cases(), 1);
    Online_Set_Owner(nullptr);
    Fill_Run_Case();
    Fake.Calls.clear();
    for (const Library_Operation& op : Operations()) {
        EXPECT_EQ(op.Run(), 0) << op.Name;
        EXPECT_TRUE(Fake.Calls.empty()) << op.Name << " called the library";
    }
    EXPECT_EQ(Online_Case_Count(), 1); // the failed fetch did not touch the list
    EXPECT_EQ(Get_Online_Client().Current_Case.InputFiles.size(), 4u);
}

// Two cases are listed, so 0 and 1 are valid and -1 and 2 are the nearest indexes outside on
// either side.
TEST_F(Online_Client_Test, AnIndexOutOfRangeGivesZeroEverywhere) {
    Online_Set_Owner(Owner());
    Fake.Cases = {Fake_Finished(7, "a"), Fake_Finished(8, "b")};
    ASSERT_EQ(Online_Get_Cases(), 1);
    Fake.Calls.clear();
    using Getter = std::int32_t (*)(int);
    using Text_Getter = int (*)(int, char*, int);
    for (int index : {-1, 2}) {
        for (Getter get : {Online_Case_ID, Online_Case_Kind, Online_Case_Option, Online_Case_Progress,
                           Online_Case_Data_Size, Online_Case_Server_Value, Online_Case_State})
            EXPECT_EQ(get(index), 0) << "index " << index;
        for (Text_Getter get :
             {Online_Case_Name, Online_Case_Start_Time, Online_Case_End_Time, Online_Case_Message}) {
            // The marker text shows whether a getter wrote to the buffer although it answered 0.
            char buffer[8] = "XYZ";
            EXPECT_EQ(get(index, buffer, sizeof buffer), 0) << "index " << index;
            EXPECT_STREQ(buffer, "XYZ");
        }
        EXPECT_EQ(Online_Download_Case(index), 0);
        EXPECT_EQ(Online_Delete_Case(index), 0);
        EXPECT_EQ(Online_Cancel_Case(index), 0);
    }
    EXPECT_TRUE(Fake.Calls.empty());
    EXPECT_EQ(Online_Case_ID(1), 8); // the last valid index still answers
}

// Four entries come in and two are kept: the null at the third place ends the copy, and case 504
// behind it is dropped. The fake still counts three live records, so TearDown fails unless the one
// behind the null goes back too.
TEST_F(Online_Client_Test, AListingIsCopiedUpToItsFirstNullRecord) {
    Online_Set_Owner(Owner());
    // The numbers all differ, so two fields mixed up in the copy would show. The leading spaces of
    // the name have to survive, and -3 checks that the sign does.
    Fake_Case full{501, 107, 2500, 40,         "  die forging", "2024-01-01 10:00:00", "2024-01-01 11:00:00",
                   5,   -3,  1,    "disk full"};
    Fake_Case null_record;
    null_record.Null = true;
    Fake.Cases = {full, Fake_Finished(502, "second"), null_record, Fake_Finished(504, "after the null")};
    ASSERT_EQ(Online_Get_Cases(), 1);
    EXPECT_EQ(Fake.Owner, Owner());
    ASSERT_EQ(Online_Case_Count(), 2);
    EXPECT_EQ(Online_Case_ID(0), 501);
    EXPECT_EQ(Online_Case_Kind(0), 107);
    EXPECT_EQ(Online_Case_Data_Size(0), 2500);
    EXPECT_EQ(Online_Case_Progress(0), 40);
    EXPECT_EQ(Online_Case_State(0), 5);
    EXPECT_EQ(Online_Case_Server_Value(0), -3);
    EXPECT_EQ(Online_Case_Option(0), 1);
    const std::vector<std::pair<int (*)(int, char*, int), const char*>> texts = {
        {Online_Case_Name, "  die forging"},
        {Online_Case_Start_Time, "2024-01-01 10:00:00"},
        {Online_Case_End_Time, "2024-01-01 11:00:00"},
        {Online_Case_Message, "disk full"}};
    for (const auto& [get, expected] : texts) {
        char buffer[64];
        ASSERT_EQ(get(0, buffer, sizeof buffer), 1);
        EXPECT_STREQ(buffer, expected);
    }
    EXPECT_EQ(Online_Case_ID(1), 502);
}

TEST_F(Online_Client_Test, EachFetchGivesTheEarlierRecordsBackFirst) {
    Online_Set_Owner(Owner());
    Fake.Cases = {Fake_Finished(1, "a"), Fake_Finished(2, "b"), Fake_Finished(3, "c")};
    ASSERT_EQ(Online_Get_Cases(), 1);
    EXPECT_EQ(Fake.Live_Records, 3);
    Fake.Cases = {Fake_Finished(4, "d")};
    ASSERT_EQ(Online_Get_Cases(), 1);
    // The first fetch has nothing to give back, so the one "free" stands between the two listings.
    EXPECT_EQ((std::vector<std::string>{"list", "free", "list"}), Fake.Calls);
    // The array goes out empty the second time; otherwise the fake would append behind the old
    // entries.
    EXPECT_EQ(Fake.List_Count_At_Call, 0);
    EXPECT_EQ(Fake.Live_Records, 1);
    ASSERT_EQ(Online_Case_Count(), 1);
    EXPECT_EQ(Online_Case_ID(0), 4);

    // A listing that fails after appending leaves the client empty and the records given back.
    Fake.Cases = {Fake_Finished(5, "e"), Fake_Finished(6, "f")};
    // The fake appends both records before it answers 0, so the client has to free them on the
    // failing path as well. Case 4 from the fetch before is gone too: a failure does not bring the
    // old list back.
    Fake.Result = 0;
    EXPECT_EQ(Online_Get_Cases(), 0);
    EXPECT_EQ(Online_Case_Count(), 0);
    EXPECT_EQ(Fake.Live_Records, 0);
    EXPECT_EQ(Online_Case_ID(0), 0);

    // The client's end gives back what it still holds.
    Fake.Result = 1;
    ASSERT_EQ(Online_Get_Cases(), 1);
    // TearDown destroys the client again, so a second destruction has to be harmless.
    Online_Client_Destroy();
    EXPECT_EQ(Fake.Calls.back(), "free");
    EXPECT_EQ(Fake.Live_Records, 0);
}

TEST_F(Online_Client_Test, ARunHandsOverTheCaseAndResetsItOnlyWhenStarted) {
    Online_Set_Owner(Owner());
    ASSERT_EQ(Online_Set_User("user-7", "Kim", "pw-11-bytes"), 1);
    Fill_Run_Case();
    Fake.Result = 0;
    EXPECT_EQ(Online_Run(), 0);
    const Online_Case& kept = Get_Online_Client().Current_Case;
    EXPECT_EQ(kept.InputFiles.size(), 4u);
    EXPECT_EQ(kept.PictureFiles.size(), 2u);
    EXPECT_EQ(kept.CaseName, "case1");

    Fake.Result = 1;
    EXPECT_EQ(Online_Run(), 1);
    // Two, because the fake records the refused attempt as well.
    ASSERT_EQ(Fake.Runs.size(), 2u);
    const Fake_Run_Call& run = Fake.Runs.back();
    EXPECT_EQ(run.User.User_ID, "user-7");
    EXPECT_EQ(run.User.User_Name, "Kim");
    EXPECT_EQ(run.User.Password, "pw-11-bytes");
    EXPECT_EQ(run.CaseKind, 106);
    EXPECT_EQ(run.CaseName, "case1");
    EXPECT_EQ(run.CaseOption, 1);
    EXPECT_EQ(run.InputFiles, (std::vector<std::string>{"/p/case1.q3dprj", "/p/case1.q3dsif",
                                                        "/p/case1.q3dscf", "/p/case1.q3dlst"}));
    EXPECT_EQ(run.PictureFiles, (std::vector<std::string>{"/p/pic/image1.jpg", "/p/pic/image2.jpg"}));
    const Online_Case& reset = Get_Online_Client().Current_Case;
    EXPECT_TRUE(reset.InputFiles.empty());
    EXPECT_TRUE(reset.PictureFiles.empty());
    EXPECT_TRUE(reset.CaseName.empty());
    EXPECT_EQ(reset.CaseKind, 0);
    EXPECT_EQ(reset.CaseOption, 1);

    // A run without pictures passes an empty list.
    Online_Set_Case_Name("case2");
    Online_Add_Input_File("/p/case2.q3dprj");
    EXPECT_EQ(Online_Run(), 1);
    EXPECT_TRUE(Fake.Runs.back().PictureFiles.empty());
    // One file and not five: nothing of the first case is left over.
    EXPECT_EQ(Fake.Runs.back().InputFiles.size(), 1u);
}

TEST_F(Online_Client_Test, CaseOperationsGiveTheLibraryTheListedCase) {
    Online_Set_Owner(Owner());
    ASSERT_EQ(Online_Set_User("u", "n", "p"), 1);
    Online_Set_Download_Folder("/home/u/results/");
    Fake.Cases = {Fake_Finished(11, "first"), Fake_Finished(12, "second")};
    ASSERT_EQ(Online_Get_Cases(), 1);
    struct Row {
        const char* Operation;
        int (*Call)(int);
        std::int32_t Modal;
        const char* Folder;
    };
    // Download passes the folder and a modal value of 1; the -1 of the other rows is the fake's
    // mark for an argument those functions do not have.
    const Row rows[] = {{"download", Online_Download_Case, 1, "/home/u/results/"},
                        {"delete", Online_Delete_Case, -1, ""},
                        {"cancel", Online_Cancel_Case, -1, ""}};
    for (const Row& row : rows) {
        // The library's answer comes back unchanged, and a refusal is still exactly one call,
        // without a retry.
        for (std::int32_t result : {1, 0}) {
            Fake.Result = result;
            Fake.Case_Calls.clear();
            EXPECT_EQ(row.Call(1), result) << row.Operation;
            ASSERT_EQ(Fake.Case_Calls.size(), 1u) << row.Operation;
            const Fake_Case_Call& call = Fake.Case_Calls[0];
            EXPECT_EQ(call.Operation, row.Operation);
            EXPECT_EQ(call.CaseID, 12);
            EXPECT_EQ(call.CaseName, "second");
            EXPECT_EQ(call.User.User_ID, "u");
            EXPECT_EQ(call.User.Password, "p");
            EXPECT_EQ(call.Folder, row.Folder);
            EXPECT_EQ(call.Modal, row.Modal);
        }
    }
    EXPECT_EQ(Online_Case_Count(), 2); // the operations leave the list to the next fetch
}

TEST_F(Online_Client_Test, ATextIsCutToTheBufferAtACharacterBoundary) {
    Online_Set_Owner(Owner());
    Fake_Case c = Fake_Finished(1, "ab\xED\x95\x9C"); // "ab" and a three-byte character
    Fake.Cases = {c};
    ASSERT_EQ(Online_Get_Cases(), 1);
    struct Row {
        int Capacity;
        int Result;
        const char* Expected;
    };
    // The name is 5 bytes and needs 6 with its terminator. Capacity 5 has room for 4 bytes, which
    // would split the last character, so the cut falls back to "ab". Capacity 1 holds just the
    // terminator and still answers 1; capacity 0 has no room even for that, answers 0 and leaves
    // the buffer alone.
    const Row rows[] = {
        {6, 1, "ab\xED\x95\x9C"}, {5, 1, "ab"}, {3, 1, "ab"}, {2, 1, "a"}, {1, 1, ""}, {0, 0, "XYZ"}};
    for (const Row& row : rows) {
        char buffer[8] = "XYZ";
        EXPECT_EQ(Online_Case_Name(0, buffer, row.Capacity), row.Result) << "capacity " << row.Capacity;
        EXPECT_STREQ(buffer, row.Expected) << "capacity " << row.Capacity;
    }
}

TEST_F(Online_Client_Test, TextsLongerThanTheirFieldAreRefusedNotCut) {
    Online_Set_Owner(Owner());
    std::string name_14;
    for (int k = 0; k < 14; ++k) name_14 += "\xEA\xB9\x80";
    struct Row {
        std::string User_ID, User_Name, Password;
        int Result;
    };
    // The limits count bytes: 19, 39 and 11 fit, and one more is refused in each field by itself.
    // The last row builds its password with an explicit length, since a plain literal would end at
    // the embedded zero, and a text with a zero inside is refused.
    const Row rows[] = {
        {std::string(19, 'i'), std::string(39, 'n'), std::string(11, 'p'), 1},
        {std::string(20, 'i'), "n", "p", 0},
        {"i", std::string(40, 'n'), "p", 0},
        {"i", "n", std::string(12, 'p'), 0},
        {"i", name_14, "p", 0}, // 14 characters are 42 bytes
        {"i", "n", std::string("p\0q", 3), 0},
    };
    for (const Row& row : rows) {
        // Valid credentials go in first, so that a refusal which merely kept them would be noticed
        // below.
        ASSERT_EQ(Online_Set_User("old-id", "old-name", "old-pw"), 1);
        EXPECT_EQ(Online_Set_User(row.User_ID, row.User_Name, row.Password), row.Result)
            << row.User_ID.size() << " " << row.User_Name.size() << " " << row.Password.size();
        Fill_Run_Case();
        ASSERT_EQ(Online_Run(), 1);
        const Fake_User& sent = Fake.Runs.back().User;
        if (row.Result == 1) {
            EXPECT_EQ(sent.User_ID, row.User_ID);
            EXPECT_EQ(sent.User_Name, row.User_Name);
            EXPECT_EQ(sent.Password, row.Password);
        } else {
            // Neither the refused texts nor the ones they were to replace go out.
            EXPECT_EQ(sent.User_ID, "");
            EXPECT_EQ(sent.User_Name, "");
            EXPECT_EQ(sent.Password, "");
        }
    }

    EXPECT_EQ(Online_Set_Case_Name(std::string(255, 'c')), 1);
    EXPECT_EQ(Online_Set_Case_Name(std::string(256, 'd')), 0);
    // A refused case name leaves the earlier one standing, unlike refused credentials, which blank
    // all three texts.
    EXPECT_EQ(Get_Online_Client().Current_Case.CaseName, std::string(255, 'c'));
}

TEST_F(Online_Client_Test, TheModuleUserGoesOverAsItStands) {
    Online_Set_Owner(Owner());
    VEQ_Module.UserID.Set("kim01");
    VEQ_Module.UserName.Set("Kim Minsu");
    VEQ_Module.Password.Set("s3cret");
    ASSERT_EQ(Online_Set_Module_User(VEQ_Module), 1);
    ASSERT_EQ(Online_Get_Cases(), 1);
    EXPECT_EQ(Get_Online_Client().User_ID.View(), "kim01");
    EXPECT_EQ(Get_Online_Client().User_Name.View(), "Kim Minsu");
    EXPECT_EQ(Get_Online_Client().Password.View(), "s3cret");

    Online_Client_Destroy(); // the credentials go with the client
    // Get_Online_Client still answers after the destruction, with an empty client.
    EXPECT_EQ(Get_Online_Client().Password.View(), "");
    EXPECT_EQ(Get_Online_Client().Owner, nullptr);
}

} // namespace
