#include "fake_library.h"

#include "online/core/online_run.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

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
        // The run command has drawn the two preview pictures.
        folder_ = fs::temp_directory_path() / ("veq_run_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* picture : {"image1.jpg", "image2.jpg"}) std::ofstream(folder_ / picture) << "jpeg";
        VEQ_Module.Run_Picture_Folder.Set(folder_.string());
        VEQ_Module.Run_Kind = 6;
    }
    void TearDown() override {
        fs::remove_all(folder_);
        Fake_Library_Test::TearDown();
    }
    std::vector<std::string> Pictures() const {
        return {(folder_ / "image1.jpg").string(), (folder_ / "image2.jpg").string()};
    }
    void List(const char* name, std::int8_t state) {
        VEQ_Resize_Cases(VEQ_Module, VEQ_Module.nCase + 1);
        VEQ_Case& c = VEQ_Module.Case(VEQ_Module.nCase);
        c.CaseName.Set(name);
        c.CaseState = state;
    }
    Scoped_Hook_Recorder hooks_;
    fs::path folder_;
};

const std::vector<std::string> CASE1_INPUTS = {"/work/case1/case1.q3dprj", "/work/case1/case1.q3dsif",
                                               "/work/case1/case1.q3dscf", "/work/case1/case1.q3dlst"};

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
    EXPECT_EQ(run.PictureFiles, Pictures());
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
        EXPECT_EQ(run.PictureFiles, Pictures());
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

// A project without a stage gets no preview pictures, and a picture left by an earlier run shows
// another model: the user is asked before such a case goes up, and only this run's pictures go with it.
TEST_F(Online_Run_Test, ACaseWithoutItsPreviewPicturesGoesUpOnlyWhenTheUserSaysSo) {
    const fs::path project = folder_ / "case1.q3dprj";
    std::ofstream(project) << "project";
    VEQ_Module.Run_Files.Project.Folder.Set(folder_.string() + "/");
    const auto earlier = fs::last_write_time(project) - std::chrono::seconds(60);
    const std::string question = "No preview pictures could be made for 'case1' (a project without a stage "
                                 "has none).\r\rSend the case without them?";
    struct Row {
        const char* What;
        bool First_Old, First_Gone, Second_Gone;
        int Answer;                    // 0: no question expected
        std::vector<std::string> Sent; // the pictures that go up
        int Handed;
    };
    const Row rows[] = {
        {"both drawn for this run", false, false, false, 0, {"image1.jpg", "image2.jpg"}, 1},
        {"none drawn (no stage), sent anyway", false, true, true, IDYES, {}, 1},
        {"none drawn (no stage), kept back", false, true, true, IDNO, {}, 0},
        {"the second not drawn, sent anyway", false, false, true, IDYES, {"image1.jpg"}, 1},
        {"the first left by an earlier run, sent anyway", true, false, false, IDYES, {"image2.jpg"}, 1},
        {"the first left by an earlier run, kept back", true, false, false, IDNO, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        for (const char* picture : {"image1.jpg", "image2.jpg"}) std::ofstream(folder_ / picture) << "jpeg";
        if (row.First_Old) fs::last_write_time(folder_ / "image1.jpg", earlier);
        if (row.First_Gone) fs::remove(folder_ / "image1.jpg");
        if (row.Second_Gone) fs::remove(folder_ / "image2.jpg");
        Online_Case_Reset(Get_Online_Client().Current_Case);
        hooks_.Clear();
        if (row.Answer != 0) hooks_.Script_Buttons({row.Answer});
        EXPECT_EQ(VEQ_Run_Hand_Over(), row.Handed);
        if (row.Answer == 0) {
            EXPECT_TRUE(hooks_.Boxes.empty());
        } else {
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_EQ(hooks_.Boxes[0].Text, question);
            EXPECT_EQ(hooks_.Boxes[0].Style, MB_TASKMODAL | MB_ICONWARNING | MB_YESNO);
        }
        const Online_Case& current = Get_Online_Client().Current_Case;
        std::vector<std::string> sent;
        for (const std::string& name : row.Sent) sent.push_back((folder_ / name).string());
        EXPECT_EQ(current.PictureFiles, sent);
        EXPECT_EQ(current.InputFiles.size(), row.Handed == 1 ? 4u : 0u);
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
