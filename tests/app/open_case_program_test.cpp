// A case opened from outside the file dialogs in the running program, through its own start-up: the
// program installs the windows' side of the opening, so the open case gets its caption, the document
// menu and its panes, and closing the program then asks about the case.
#include "../qt_test_app.h"
#include "program_walk.h"
#include "scoped_env.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "files/open_case_files.h"
#include "model/records/online_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/tiny_project_files.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(Open_Case_Program, TheProgramOpensADownloadedCaseIntoItsFrame) {
    QApplication& app = Test_Application();
    char pattern[] = "/tmp/quelm_case_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string scratch = std::string(pattern) + "/";
    Scoped_Env tmpdir("TMPDIR", scratch);
    Scoped_Env config("XDG_CONFIG_HOME", scratch + "config");
    const std::string cases = scratch + "Downloaded Cases/";
    fs::create_directories(cases);
    {
        Scoped_Hook_Recorder writers;
        Write_Tiny_Project_3D(cases);
    }

    struct Seen {
        bool Opened = false;
        std::string Caption;
        bool Project_Menu = false;
        bool Project_Pane = false;
        bool Workspace_Pane = true;
        std::int32_t Type = 0;
        std::string Title;
        std::vector<std::string> Questions;
    } seen;
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The program's own boxes: the save question at the end is answered No.
        if (Program_Walk_Answer_Box(&seen.Questions)) return;
        Frame_Window* frame = Program_Walk_Frame();
        if (done || !frame) return;
        done = true;
        VEQ_Module.Open_Path.Set(cases + "Cup.q3dprj");
        seen.Opened = Open_Case_Files();
        seen.Caption = frame->windowTitle().toStdString();
        seen.Project_Menu = Frame_Project_Menu_Shown();
        seen.Project_Pane = Pane_Visible(WINDOW_PROJECT);
        seen.Workspace_Pane = Pane_Visible(WINDOW_WORKSPACE);
        seen.Type = PRJ.Info.Type;
        seen.Title = std::string(PRJ.Info.Title.View());
        // An edit of the opened case leaves something to save.
        PRJ.Info.Title.Set("tiny 3-D case, edited");
        QTimer::singleShot(0, frame, [frame] { frame->close(); });
    });
    poll.start();
    const int code = Program_Run(app, {"/opt/Quelm/QUELM_2014_SP0"});
    poll.stop();

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(seen.Opened);
    EXPECT_EQ(seen.Caption, "Cup - QUELM_2014_SP0 3D");
    EXPECT_TRUE(seen.Project_Menu);
    EXPECT_TRUE(seen.Project_Pane);
    EXPECT_FALSE(seen.Workspace_Pane);
    EXPECT_EQ(seen.Type, 3);
    EXPECT_EQ(seen.Title, "tiny 3-D case");
    // Closing the program with the edited case open asks about it, once.
    ASSERT_EQ(seen.Questions.size(), 1u);
    EXPECT_EQ(seen.Questions[0].rfind("Save changes to", 0), 0u);
    Log_Close();
    fs::remove_all(scratch);
}

} // namespace
