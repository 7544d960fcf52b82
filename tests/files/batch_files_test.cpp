/*
 * Checks the shell scripts that start the solvers: which launcher a script names, how its words
 * are quoted, and what happens when a name is missing or a write fails. The save functions take
 * their names from global records, so each test fills those first, saves to a scratch folder and
 * compares the file with the whole expected script. One test goes further and runs scripts with a
 * small launcher of its own, to see what the shell makes of the quoting. Message boxes, progress
 * calls and log lines are captured, because they are part of what a save must deliver.
 */
#include "files/batch_files.h"

#include "mesh/analysis_records.h"
#include "model/post_view/t3d_files.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// These two indexes pick the entry of File_Names.Table from which the solver scripts take their
// list name.
constexpr int SAVE_TABLE = 2;
constexpr int LIST_SLOT = 8;

class Batch_Files_Test : public ::testing::Test {
protected:
    void SetUp() override {
        File_Names_Reset(0);
        PRJ_Scratch.Info.Problem = 1;
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The log writes into a member of this fixture, so the capture has to end before the
        // fixture does.
        Log_Capture(nullptr);
        File_Names_Reset(0);
    }
    static void Set_List_Name(const std::string& name) {
        Fixed_Text<FILE_NAME_LENGTH>& field = File_Names.Table[SAVE_TABLE][LIST_SLOT].Name;
        field.Set(name);
        // The name is ended with a NUL only where the field has room for one; a name that fills
        // the field has none.
        if (!name.empty() && name.size() < FILE_NAME_LENGTH) field.C[name.size()] = '\0';
    }
    // The script for a launcher and list name without quotes of their own (the test program's folder
    // has none): each path in single quotes.
    static std::string Script(const std::string& launcher, const std::string& list) {
        return "#!/bin/sh\n/bin/sh '" + Executable_Folder() + launcher + ".sh' < '" + list + "'\n";
    }
    Scratch_Folder dir_{"batch_files"};
    std::vector<std::string> log_;
};

// Runs `/bin/sh script` with `folder` as current folder; the exit status.
int Run_Script(const std::filesystem::path& script, const std::filesystem::path& folder) {
    // The child changes folder and then becomes the shell, so the test program keeps its own
    // current folder. It leaves through _exit, which skips the parent's exit handlers and buffered
    // output; 126 means the folder could not be entered and 127 that the shell did not start.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execl("/bin/sh", "sh", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A script ended by a signal has no exit status and gives -1, which no expected status
    // matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Batch_Files_Test, TheLauncherFollowsTheDimensionAndTheAnalysisKind) {
    // The same problem number leads to different launchers by dimension. In 2-D, 2 and 3 take
    // D2ODE while -1 and 1 take D2ODO; in 3-D, 0 to 2 take Z3IRU while 3 and 4 take R3UVI.
    struct Case {
        int dimension;
        std::int32_t problem;
        const char* launcher;
    };
    const Case cases[] = {
        {3, 2, "Z3IRU_2014_VA0"},  {2, 2, "D2ODE_2014_VO0"}, {3, 0, "Z3IRU_2014_VA0"},
        {2, -1, "D2ODO_2014_VI0"}, {2, 1, "D2ODO_2014_VI0"}, {3, 1, "Z3IRU_2014_VA0"},
        {3, 3, "R3UVI_2014_SP0"},  {3, 4, "R3UVI_2014_SP0"}, {2, 3, "D2ODE_2014_VO0"},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        PRJ_Scratch.Info.Problem = c.problem;
        // Starting from 5 shows that the save itself sets File_Kind to 1.
        File_Names.File_Kind = 5;
        const std::string list = c.dimension == 2 ? "press.q2dslf" : "press.q3dslf";
        Set_List_Name(list);
        const std::string path = dir_.Path("press.sh");
        Write_Raw(path, "old\r\n");
        const bool ok = c.dimension == 2 ? Save_As_QUELM2D_BAT(path, "W") : Save_As_QUELM3D_BAT(path, "W");
        const std::string what = std::to_string(c.dimension) + "-D, Problem " + std::to_string(c.problem);
        ASSERT_TRUE(ok) << what;
        EXPECT_EQ(Read_Raw(path), Script(c.launcher, list)) << what;
        EXPECT_EQ(File_Names.File_Kind, 1) << what;
        ASSERT_FALSE(rec.Progress_Calls.empty()) << what;
        EXPECT_EQ(rec.Progress_Calls.front().Caption, "BAT Writting...") << what;
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE) << what;
        EXPECT_TRUE(rec.Boxes.empty()) << what;
    }
}

TEST_F(Batch_Files_Test, QuotingKeepsEveryNameOneWord) {
    // Inside single quotes the shell takes every character as it stands except the single quote.
    // That one is written by closing the quotes, adding an escaped quote and opening them again,
    // so it's becomes 'it'\''s'. An empty text still gives a pair of quotes, so the word does not
    // vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "'plain'"},
        {"it's", "'it'\\''s'"},
        {"'", "''\\'''"},
        {"", "''"},
        {"a b$c`d`;e\nf", "'a b$c`d`;e\nf'"},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(Batch_Quote(text), quoted) << text;
}

// The script runs the launcher with the list file on its standard input, whatever characters the
// program folder and the list name hold, and runs nothing else.
TEST_F(Batch_Files_Test, NoCharacterOfAFolderOrNameChangesWhatTheScriptDoes) {
    const std::filesystem::path program = dir_.Dir() / "prog dir $(touch pwned) 'q' `touch pwned`;\n&|";
    const std::filesystem::path project = dir_.Dir() / "project";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(project);
    const std::string launcher = (program / "Z3IRU_2014_VA0.sh").string();
    // This launcher copies its standard input to received.txt in the current folder, which shows
    // afterwards which list it was fed.
    Write_Raw(launcher, "cat > received.txt\n");
    const char* names[] = {
        "a b.q3dslf",
        "it's.q3dslf",
        "$(touch pwned).q3dslf",
        "`touch pwned`.q3dslf",
        "x; touch pwned",
        "x\ntouch pwned\n",
        "\"q\" & touch pwned |",
        "-n",
        "*",
        "~",
        "$HOME",
        "'",
        "''\\'",
        "> pwned",
    };
    for (const char* name : names) {
        // Each list file contains its own name, so the received text proves that this very file
        // was opened and not another.
        Write_Raw((project / name).string(), std::string("list of ") + name);
        const std::filesystem::path script = project / "press.sh";
        Write_Raw(script.string(), "#!/bin/sh\n" + Batch_Solver_Line(launcher, name) + "\n");
        // The result of the round before is removed, or it could hide a script that fed the
        // launcher nothing.
        std::filesystem::remove(project / "received.txt");
        EXPECT_EQ(Run_Script(script, project), 0) << name;
        EXPECT_EQ(Read_Raw((project / "received.txt").string()), std::string("list of ") + name) << name;
        // Several of the names, and the program folder's, contain a touch command. If the shell
        // ran one, the file pwned would appear in the current folder, which is the project.
        EXPECT_FALSE(std::filesystem::exists(project / "pwned")) << name;
        EXPECT_FALSE(std::filesystem::exists(dir_.Dir() / "pwned")) << name;
        std::filesystem::remove(project / name);
    }
}

TEST_F(Batch_Files_Test, TheWrittenScriptQuotesTheListNameOfTheTable) {
    Scoped_Hook_Recorder rec;
    PRJ_Scratch.Info.Problem = 3;
    const std::string list = "it's $(x) `y`; z.q3dslf";
    Set_List_Name(list);
    const std::string path = dir_.Path("it's.sh");
    ASSERT_TRUE(Save_As_QUELM3D_BAT(path, "W"));
    EXPECT_EQ(Read_Raw(path), "#!/bin/sh\n/bin/sh '" + Executable_Folder() + "R3UVI_2014_SP0.sh'" +
                                  " < 'it'\\''s $(x) `y`; z.q3dslf'\n");
}

TEST_F(Batch_Files_Test, AFailedWriteReachesTheCallerAndKeepsTheOldScript) {
    const std::string path = dir_.Path("press.sh");
    {
        Scoped_Hook_Recorder rec;
        Write_Raw(path, "old\n");
        Set_List_Name(""); // no list file to feed the solver
        EXPECT_FALSE(Save_As_QUELM3D_BAT(path, "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("BAT", path, 2));
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_EQ(log_[0], " Error at Column(Save_As_QUELM3D_BAT) -2");
        EXPECT_FALSE(Save_As_QUELM2D_BAT(path, "W"));
        ASSERT_EQ(log_.size(), 2u);
        EXPECT_EQ(log_[1], " Error at Column(Save_As_QUELM2D_BAT) -2");
        EXPECT_EQ(Read_Raw(path), "old\n");
    }
    // A new recorder starts the count of boxes again at none.
    Scoped_Hook_Recorder rec;
    Set_List_Name("press.q3dslf");
    EXPECT_TRUE(Save_As_QUELM3D_BAT(path, "R"));
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "BAT Reading...");
    // Only the capital letters W and R are modes. Anything else is refused without a box, since
    // the count below is still 1 after the missing file.
    for (const char* mode : {"w", "r", "X", ""}) EXPECT_FALSE(Save_As_QUELM3D_BAT(path, mode)) << mode;
    EXPECT_EQ(Read_Raw(path), "old\n");
    EXPECT_FALSE(Save_As_QUELM2D_BAT(dir_.Path("missing.sh"), "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u) << "the failed open is explained";
    // From here to the end of the test the write step fails. The save must answer false, add a
    // second box and leave the old script in place.
    Failing_Replace fail(Replace_Step::Write);
    EXPECT_FALSE(Save_As_QUELM3D_BAT(path, "W"));
    EXPECT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(Read_Raw(path), "old\n");
}

// The auxiliary scripts run the analysis launcher beside the program and then the program itself,
// both by absolute path, every word quoted; the die structural case wins over the springback case.
TEST_F(Batch_Files_Test, TheAuxiliaryScriptsRunTheLauncherThenReopenTheResult) {
    // Every case sets the records of all three kinds, and the function called picks its own. With
    // both die1 and ring given, the script must name die1; ring is used when the die name is
    // empty. The conversion's result is the target folder and target name joined.
    struct Case {
        const char* what;
        bool (*save)(std::string_view, std::string_view);
        const char* die_name;
        const char* spring_name;
        const char* launcher;
        std::string list, result;
        bool progress;
    };
    const Case cases[] = {
        {"3-D die", Save_As_QUELM3D_E3DBAT, "die1", "ring", "Q3DEL_2014_SP0", "die1.e3ddlf", "die1.e3ddrf",
         true},
        {"3-D springback", Save_As_QUELM3D_E3DBAT, "", "ring", "Q3DEL_2014_SP0", "ring.e3dslf", "ring.e3dsrf",
         true},
        {"2-D die", Save_As_QUELM2D_E2DBAT, "die1", "ring", "Q2DEL_2014_SP0", "die1.e2ddlf", "die1.e2ddrf",
         false},
        {"2-D springback, a name with blanks and quotes", Save_As_QUELM2D_E2DBAT, "", "it's $(x) a",
         "Q2DEL_2014_SP0", "'it'\\''s $(x) a.e2dslf'", "'it'\\''s $(x) a.e2dsrf'", false},
        {"conversion", Save_As_QUELM2D_T3DBAT, "", "", "Q2D3D_2014_SP0", "ring_2d3d.t3dclf",
         "/jobs/3d/ring_2d3d.q3dsrf", true},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        E3D_Clear(E3D);
        E2D_Clear(E2D);
        T3D_Files_Clear(T3D_Files);
        E3D.Die_Run.File_Name.Set(c.die_name);
        E3D.Spring_Run.File_Name.Set(c.spring_name);
        E2D.Die_Run.File_Name.Set(c.die_name);
        E2D.Spring_Run.File_Name.Set(c.spring_name);
        T3D_Files_Set(T3D_Files.List_Name, "ring_2d3d.t3dclf");
        T3D_Files_Set(T3D_Files.Target_Folder, "/jobs/3d/");
        T3D_Files_Set(T3D_Files.Target_Name, "ring_2d3d.q3dsrf");
        const std::string path = dir_.Path("case.sh");
        Write_Raw(path, "an older script\r\npause\r\n");
        ASSERT_TRUE(c.save(path, "W")) << c.what;
        // A word that already begins with a quote was quoted by hand in the table and is taken as
        // it stands.
        const auto quoted = [](const std::string& word) {
            return word.front() == '\'' ? word : "'" + word + "'";
        };
        EXPECT_EQ(Read_Raw(path), "#!/bin/sh\n/bin/sh '" + Executable_Folder() + c.launcher + ".sh' < " +
                                      quoted(c.list) + "\n'" + Executable_Path() + "' " + quoted(c.result) +
                                      "\n")
            << c.what;
        // The 2-D structural script is the one expected to show no progress; the other two savers
        // do.
        EXPECT_EQ(!rec.Progress_Calls.empty() && rec.Progress_Calls.front().Caption == "BAT Writting...",
                  c.progress)
            << c.what;
        EXPECT_TRUE(rec.Boxes.empty()) << c.what;
    }
    E3D_Clear(E3D);
    E2D_Clear(E2D);
    T3D_Files_Clear(T3D_Files);
}

TEST_F(Batch_Files_Test, AnAuxiliaryScriptWithoutItsNamesFailsAtTheirRow) {
    // The row is again the line of the script that lacks its name: 2 for the list file, 3 for the
    // result. The third case lacks both the list and the target name and must report 2, the
    // earlier line.
    struct Case {
        const char* what;
        bool (*save)(std::string_view, std::string_view);
        const char* routine;
        const char* list_name;
        int row;
    };
    const Case cases[] = {
        {"3-D case without a name", Save_As_QUELM3D_E3DBAT, "Save_As_QUELM3D_E3DBAT", "", 2},
        {"2-D case without a name", Save_As_QUELM2D_E2DBAT, "Save_As_QUELM2D_E2DBAT", "", 2},
        {"conversion without a list", Save_As_QUELM2D_T3DBAT, "Save_As_QUELM2D_T3DBAT", "", 2},
        {"conversion without a target", Save_As_QUELM2D_T3DBAT, "Save_As_QUELM2D_T3DBAT", "a.t3dclf", 3},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        // The log belongs to the fixture and outlives a case, unlike the recorder, so it is
        // emptied to keep the count at one.
        log_.clear();
        E3D_Clear(E3D);
        E2D_Clear(E2D);
        T3D_Files_Clear(T3D_Files);
        T3D_Files_Set(T3D_Files.List_Name, c.list_name);
        T3D_Files_Set(T3D_Files.Target_Folder, "/jobs/3d/");
        const std::string path = dir_.Path("case.sh");
        Write_Raw(path, "old\n");
        EXPECT_FALSE(c.save(path, "W")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("BAT", path, c.row)) << c.what;
        ASSERT_EQ(log_.size(), 1u) << c.what;
        EXPECT_EQ(log_[0], " Error at Column(" + std::string(c.routine) + ") -" + std::to_string(c.row))
            << c.what;
        EXPECT_EQ(Read_Raw(path), "old\n") << c.what;
    }
    T3D_Files_Clear(T3D_Files);
}

} // namespace
