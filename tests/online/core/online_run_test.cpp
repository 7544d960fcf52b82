#include "fake_library.h"

#include "online/core/online_run.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Online_Run_Test : public Fake_Library_Test {
protected:
    void SetUp() override {
        Fake_Library_Test::SetUp();
        Online_Set_Owner(Owner());
        VEQ_Run_Files& f = VEQ_Module.Run_Files;
        for (auto [file, name] :
             {std::pair{&f.Project, "case1.q3dprj"}, std::pair{&f.List, "case1.q3dlst"},
              std::pair{&f.Condition, "case1.q3dscf"}, std::pair{&f.Information, "case1.q3dsif"},
              std::pair{&f.Result, "case1.q3dsrf"}, std::pair{&f.Post, "case1.q3dpst"}}) {
            file->Folder.Set("/work/case1/");
            file->Name.Set(name);
        }
        VEQ_Module.Run_Picture_Folder.Set("/work/case1/pictures");
        VEQ_Module.Run_Kind = 6;
    }
    void List(const char* name, std::int8_t state) {
        VEQ_Resize_Cases(VEQ_Module, VEQ_Module.nCase + 1);
        VEQ_Case& c = VEQ_Module.Case(VEQ_Module.nCase);
        c.CaseName.Set(name);
        c.CaseState = state;
    }
    Scoped_Hook_Recorder hooks_;
};

const std::vector<std::string> CASE1_INPUTS = {"/work/case1/case1.q3dprj", "/work/case1/case1.q3dsif",
                                               "/work/case1/case1.q3dscf", "/work/case1/case1.q3dlst"};
const std::vector<std::string> CASE1_PICTURES = {"/work/case1/pictures/image1.jpg",
                                                 "/work/case1/pictures/image2.jpg"};

TEST_F(Online_Run_Test, TheProjectGoesUpWithItsFilesInUploadOrder) {
    List("other", VEQ_CASE_RUNNING);
    ASSERT_EQ(VEQ_Run_Hand_Over(), 1);
    ASSERT_EQ(Online_Run(), 1);
    ASSERT_EQ(Fake.Runs.size(), 1u);
    const Fake_Run_Call& run = Fake.Runs[0];
    EXPECT_EQ(run.CaseName, "case1");
    EXPECT_EQ(run.CaseKind, 106);
    EXPECT_EQ(run.CaseOption, 1);
    EXPECT_EQ(run.InputFiles, CASE1_INPUTS);
    EXPECT_EQ(run.PictureFiles, CASE1_PICTURES);
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Online_Run_Test, ARetryAfterAFailedRunSendsEachFileOnce) {
    Fake.Result = 0;
    ASSERT_EQ(VEQ_Run_Hand_Over(), 1);
    EXPECT_EQ(Online_Run(), 0);
    Fake.Result = 1;
    ASSERT_EQ(VEQ_Run_Hand_Over(), 1);
    EXPECT_EQ(Online_Run(), 1);
    ASSERT_EQ(Fake.Runs.size(), 2u);
    for (const Fake_Run_Call& run : Fake.Runs) {
        EXPECT_EQ(run.InputFiles, CASE1_INPUTS);
        EXPECT_EQ(run.PictureFiles, CASE1_PICTURES);
    }
}

TEST_F(Online_Run_Test, ACaseNameTheServiceListsIsRefusedIgnoringLetterCase) {
    struct Row {
        const char* Listed;
        std::int8_t State;
        const char* Box; // empty: handed over
    };
    const Row rows[] = {
        {"CASE1", VEQ_CASE_RUNNING, "The same case name 'case1' is running."},
        {"Case1", VEQ_CASE_SUCCESS, "The same case name 'case1' is exists."},
        {"  case1", VEQ_CASE_READY, "The same case name 'case1' is exists."},
        {"case10", VEQ_CASE_RUNNING, ""},
        {"case", VEQ_CASE_RUNNING, ""},
    };
    for (const Row& row : rows) {
        VEQ_Free_Cases(VEQ_Module);
        List("unrelated", VEQ_CASE_RUNNING);
        List(row.Listed, row.State);
        hooks_.Clear();
        Online_Case_Reset(Get_Online_Client().Current_Case);
        const int handed = VEQ_Run_Hand_Over();
        const Online_Case& current = Get_Online_Client().Current_Case;
        if (*row.Box == '\0') {
            EXPECT_EQ(handed, 1) << row.Listed;
            EXPECT_TRUE(hooks_.Boxes.empty()) << row.Listed;
            EXPECT_EQ(current.InputFiles.size(), 4u) << row.Listed;
            continue;
        }
        EXPECT_EQ(handed, 0) << row.Listed;
        ASSERT_EQ(hooks_.Boxes.size(), 1u) << row.Listed;
        EXPECT_EQ(hooks_.Boxes[0].Text, row.Box);
        EXPECT_EQ(hooks_.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR | MB_OK);
        EXPECT_TRUE(current.InputFiles.empty()) << row.Listed;
        EXPECT_TRUE(current.CaseName.empty()) << row.Listed;
    }
    EXPECT_TRUE(Fake.Runs.empty());
}

TEST(Run_Files, CaseNameAndPaths) {
    struct Row {
        const char* Project;
        const char* Case_Name;
    };
    const Row rows[] = {
        {"case1.q3dprj", "case1"}, {"die.v2.q2dprj", "die.v2"}, {"noext", ""}, {".q3dprj", ""}};
    for (const Row& row : rows) {
        VEQ_Run_Files files;
        files.Project.Name.Set(row.Project);
        EXPECT_EQ(VEQ_Run_Case_Name(files), row.Case_Name) << row.Project;
    }
    // A folder without its trailing separator still gives the file's path.
    VEQ_Run_Files files;
    files.Project.Folder.Set("/a/b");
    files.Project.Name.Set("p.q3dprj");
    EXPECT_EQ(VEQ_Run_Input_Files(files)[0], "/a/b/p.q3dprj");
}

} // namespace
