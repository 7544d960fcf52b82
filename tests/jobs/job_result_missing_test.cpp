// A job whose status file reports Success while its solver wrote no result file: the post view's
// watch that follows the run, and the opening of the project's result after the job was set up from
// it, tell the user which file was expected and that the solver wrote none, once for the run. A run
// that did not end with Success, or whose result is there, tells nothing of the kind.
#include "job_fixture.h"

#include "files/project_save.h"
#include "files/result_file_access.h"
#include "jobs/job_state.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "post/q2dsrf_entry.h"
#include "post/q3dsrf_entry.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

class Job_Result_Missing_Test : public Job_Test {
protected:
    void SetUp() override {
        Job_Test::SetUp();
        JOB_Set_State_Follow_Sink(JOB_Set_State_Follow);
        PST_Reset(PST);
    }
    void TearDown() override {
        JOB_Set_State_Follow_Sink({});
        File_Names_Reset(0);
        PST_Reset(PST);
        Job_Test::TearDown();
    }
    // The project's result named `name` in the test's folder, as the opening sets it.
    std::string Result(const std::string& name) {
        auto& result = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_RESULT_ENTRY];
        result.Folder.Set(folder);
        result.Name.Set(name);
        return folder + name;
    }
    // The solver's status file: the process, both percentages, three times and its message.
    void Status(const std::string& result, int overall, int current) {
        Write(result.substr(0, result.size() - 3) + "job",
              std::to_string(::getpid()) + " 1\n" + std::to_string(overall) + " " + std::to_string(current) +
                  "\n1\na\nb\nc\nDone\n");
    }
    int Told_Missing() const {
        int n = 0;
        for (const Recorded_Message_Box& box : recorder.Boxes)
            n += box.Text.find("wrote no result file") != std::string::npos;
        return n;
    }
};

// The watch of the post view while the job monitor follows the run: the poll finds Success, the
// next watch steps find no file. 3-D and 2-D results alike.
TEST_F(Job_Result_Missing_Test, TheWatchAfterASuccessTellsOnce) {
    for (const char* name : {"case1.q3dsrf", "case2.q2dsrf"}) {
        SCOPED_TRACE(name);
        recorder.Boxes.clear();
        const std::string path = Result(name);
        JOB_Clear_Record(JOB.Job);
        JOB.Job.InputPath.Set(path);
        JOB_Setup_Record(JOB);
        Status(path, 100, 100);
        Poll();
        ASSERT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS);
        PST.File.Set(path);
        PST.File_Watch_Tick = 0;
        const bool two = std::string(name).ends_with("q2dsrf");
        for (std::uint32_t now : {1000u, 1010u, 1020u}) {
            if (two)
                Q2DSRF_Watch_Step(path, now);
            else
                Q3DSRF_Watch_Step(path, now);
        }
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        const std::string case_name = std::string(name).substr(0, 5);
        EXPECT_EQ(recorder.Boxes[0].Text, "The job " + case_name +
                                              " ended with Success, but its solver wrote no result file.\r\r"
                                              "Expected file : " +
                                              path);
        EXPECT_EQ(recorder.Boxes[0].Style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(PST.Step.nStep, 0);
    }
}

// The opening of the project's result: the job set up from the project is polled once (Success),
// then the result is read. Only a Success without its file is told; in the user's language too.
TEST_F(Job_Result_Missing_Test, TheOpeningOfTheResultTellsOnlyASuccessWithoutItsFile) {
    struct Case {
        const char* Name;
        int Overall, Current;
        bool Result_There;
        std::int32_t Language;
        const char* Head; // before the case's name, then after it; empty: nothing of a missing result
        const char* Tail;
    };
    const Case cases[] = {
        {"Success, no result", 100, 100, false, LANGUAGE_ENGLISH, "The job ",
         " ended with Success, but its solver wrote no result file.\r\rExpected file : "},
        {"Success, no result, Korean", 100, 100, false, LANGUAGE_KOREAN, "작업 ",
         "이(가) Success로 끝났지만 솔버가 결과 파일을 쓰지 않았습니다.\r\r예정된 파일 : "},
        {"Success, the result there", 100, 100, true, LANGUAGE_ENGLISH, "", ""},
        {"ended before completion", 40, 20, false, LANGUAGE_ENGLISH, "", ""},
    };
    // The reader of a result that is there: it reads nothing here.
    int reads = 0;
    const Result_3D_Reader before = Set_Result_3D_Reader([&reads](std::string_view) { ++reads; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        recorder.Boxes.clear();
        reads = 0;
        const std::string case_name = "run" + std::to_string(&c - cases);
        const std::string path = Result(case_name + ".q3dsrf");
        if (c.Result_There) Write(path, "");
        Status(path, c.Overall, c.Current);
        const std::int32_t language = Language_Index;
        Language_Index = c.Language;
        JOB_Set_State(JOB_STATE_AFTER_OPEN);
        PST.File.Set(path);
        Result_File_Read(3);
        Language_Index = language;
        EXPECT_EQ(reads, c.Result_There ? 1 : 0);
        if (std::string(c.Head).empty()) {
            EXPECT_EQ(Told_Missing(), 0);
            EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes.front().Text;
        } else {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, c.Head + case_name + c.Tail + path);
        }
    }
    Set_Result_3D_Reader(before);
}

} // namespace
