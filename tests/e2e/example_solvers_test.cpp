// The example solver launchers as a user gets them: installed beside a program folder by
// scripts/install-example-solvers, each started as the case's script starts it (the list file, CR LF
// line ends, on its standard input, in the case folder). The 2-D ones write a result the program opens
// step by step and a status file that says the run succeeded; those of the analyses write nothing and
// fail; a list file that names no result fails before anything is written.
#include "../app/frame_fixture.h"
#include "../run_program.h"
#include "app/open_dialogs.h"
#include "app/program_wiring.h"
#include "files/batch_files.h"
#include "jobs/status_poll.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "platform/hook_registry.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every launcher name of the program's solvers.
const char* const EXAMPLE_LAUNCHERS[] = {"Z3IRU_2014_VA0", "R3UVI_2014_SP0", "D2ODO_2014_VI0",
                                         "D2ODE_2014_VO0", "Q3DEL_2014_SP0", "Q2DEL_2014_SP0",
                                         "Q2D3D_2014_SP0"};

std::string Example_Text_Of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Example_Solvers : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("example_solvers_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        program_ = dir_ / "program";
        // The launchers' own defaults, but for the pause between steps.
        ::unsetenv("QUELM_EXAMPLE_SOLVER_STEPS");
        ::unsetenv("QUELM_EXAMPLE_SOLVER_OPTIONS");
        ::setenv("QUELM_EXAMPLE_SOLVER_PAUSE_MS", "0", 1);
        const std::string solvers = fs::path(QUELM_FAKE_Q3D_SOLVER).parent_path().string();
        const int status =
            Test_Run_Program({"/bin/bash", QUELM_TESTDATA "/../scripts/install-example-solvers", "--solvers",
                              solvers, program_.string()},
                             (dir_ / "install.txt").string());
        ASSERT_EQ(status, 0) << Example_Text_Of(dir_ / "install.txt");
        Init_Module_PST(0);
    }
    void TearDown() override {
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Init_Module_PST(0);
        if (wired_) Hook_Registrations_Empty();
        ::unsetenv("QUELM_EXAMPLE_SOLVER_PAUSE_MS");
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }

    // A case folder of its own with the list file `list` (lines joined by CR LF) and the script a save
    // writes, run by /bin/sh there; the exit status, what it printed in `said`.
    int Run_Case(const std::string& launcher, const std::string& folder,
                 const std::vector<std::string>& lines, std::string& said) {
        const fs::path at = dir_ / folder;
        fs::create_directories(at);
        std::string list;
        for (const std::string& line : lines) list += line + "\r\n";
        std::ofstream(at / "case.lst", std::ios::binary) << list;
        std::ofstream(at / "case.sh", std::ios::binary)
            << "#!/bin/sh\n"
            << Batch_Solver_Line((program_ / (launcher + ".sh")).string(), "case.lst") << "\n";
        const fs::path out = dir_ / (folder + ".out");
        const int status = Test_Run_Program(
            {"/bin/sh", "-c", "cd \"$0\" && exec /bin/sh ./case.sh", at.string()}, out.string());
        said = Example_Text_Of(out);
        return status;
    }

    fs::path dir_, program_;
    bool wired_ = false;
};

// Every launcher is installed, and its first line says what it writes: made-up results or none.
TEST_F(Example_Solvers, EveryLauncherIsInstalledSayingItWritesMadeUpResults) {
    for (const char* name : EXAMPLE_LAUNCHERS) {
        SCOPED_TRACE(name);
        const std::string text = Example_Text_Of(program_ / (std::string(name) + ".sh"));
        ASSERT_FALSE(text.empty());
        const std::string first = text.substr(0, text.find('\n'));
        EXPECT_TRUE(first.find("MADE-UP results") != std::string::npos ||
                    first.find("no example solver") != std::string::npos)
            << first;
    }
}

// The 2-D launchers, each in a program of its own: the result holds the fake solver's four steps as
// the program opens it, the strip between its plates, and the status file the job monitor reads says
// the run succeeded at 100 %.
class Example_2D_Launcher : public Example_Solvers, public ::testing::WithParamInterface<const char*> {};

TEST_P(Example_2D_Launcher, WritesAResultTheProgramOpensAndReportsSuccess) {
    const std::string name = GetParam();
    std::string said;
    ASSERT_EQ(Run_Case(name, name,
                       {"1", "f", "press.q2dscf", "press.q2dsif", "press.q2dsrf", "press.q2dspf", "3"}, said),
              0)
        << said;
    EXPECT_NE(said.find("made-up results into press.q2dsrf"), std::string::npos) << said;
    const fs::path at = dir_ / name;
    Job_Status_Values values;
    std::string why;
    ASSERT_EQ(Job_Status_Parse(Example_Text_Of(at / "press.q2djob"), values, why), Job_Status_Read::Complete)
        << why;
    EXPECT_EQ(values.Overall, 100);
    EXPECT_EQ(values.Current, 100);
    EXPECT_EQ(values.Message.View(), "Success...");
    EXPECT_FALSE(fs::exists(at / "press.q2djob.new"));

    Program_Window_Wiring_Install();
    wired_ = true;
    Make_Frame().resize(1000, 700);
    Open_Named_File((at / "press.q2dsrf").string());
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the open said: " << box.Text;
    ASSERT_EQ(PST.Step.nStep, 4);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(PST.Step.Step_Number(s), 10 * s);
    // The strip lies between its two plates.
    EXPECT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.nUDIE, 1);
    EXPECT_EQ(PST.nLDIE, 1);
}

INSTANTIATE_TEST_SUITE_P(Example_Solvers, Example_2D_Launcher,
                         ::testing::Values("D2ODO_2014_VI0", "D2ODE_2014_VO0"));

// The analyses' launchers have no example solver: they say so and fail, writing nothing.
TEST_F(Example_Solvers, TheAnalysisLaunchersSayTheyHaveNoExampleSolverAndFail) {
    for (const char* name : {"Q3DEL_2014_SP0", "Q2DEL_2014_SP0", "Q2D3D_2014_SP0"}) {
        SCOPED_TRACE(name);
        std::string said;
        EXPECT_NE(Run_Case(name, name, {"die1.e3ddcf", "die1.e3ddif", "die1.e3ddrf"}, said), 0);
        EXPECT_NE(said.find(std::string(name) + ".sh: no example solver for this analysis"),
                  std::string::npos)
            << said;
        std::set<std::string> left;
        for (const auto& e : fs::directory_iterator(dir_ / name)) left.insert(e.path().filename().string());
        EXPECT_EQ(left, (std::set<std::string>{"case.lst", "case.sh"}));
    }
}

// A list file that ends before its fifth line names no result: the forming launchers fail saying so,
// and neither a result nor a status file is written.
TEST_F(Example_Solvers, AListFileWithoutItsResultLineFailsBeforeAnythingIsWritten) {
    const struct {
        const char* Launcher;
        std::vector<std::string> Lines;
    } cases[] = {
        {"Z3IRU_2014_VA0", {"1", "f", "press.q3dfcf", "press.q3dsif"}},
        {"D2ODO_2014_VI0", {"1", "f", "press.q2dscf", "press.q2dsif"}},
        {"R3UVI_2014_SP0", {"1", "c", "a", "b", "/tmp/elsewhere.q3dsrf", "d", "0"}},
        {"D2ODE_2014_VO0", {"1", "c", "a", "b", "", "d", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Launcher);
        std::string said;
        EXPECT_EQ(Run_Case(c.Launcher, c.Launcher, c.Lines, said), 1);
        EXPECT_NE(said.find("names no result file on its line 5"), std::string::npos) << said;
        std::set<std::string> left;
        for (const auto& e : fs::directory_iterator(dir_ / c.Launcher))
            left.insert(e.path().filename().string());
        EXPECT_EQ(left, (std::set<std::string>{"case.lst", "case.sh"}));
    }
}

} // namespace
