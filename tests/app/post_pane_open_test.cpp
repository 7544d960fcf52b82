// View, Post Processing on the project's result: the pane shows a result the solver had already
// written in full (a run that ended before the user looked) as well as one written only afterwards,
// and of a result that ends inside a step (a solver that crashed) the whole steps, with a box that
// says where the file ends.
#include "frame_fixture.h"

#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "app/tool_commands.h"
#include "files/project_save.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "platform/qt/qt_hooks.h"
#include "tests/post/q3dsrf_writer.h"
#include "tests/shots.h"

#include <QMessageBox>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

class Post_Pane_Open : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        Program_Window_Wiring_Install();
        folder_ =
            (fs::temp_directory_path() / ("quelm_post_pane_open_" + std::to_string(::getpid()))).string() +
            "/";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Make_Frame();
    }
    void TearDown() override {
        if (Pane_Exists(WINDOW_POSTPROCESSING)) Pane_Destroy(WINDOW_POSTPROCESSING);
        Frame_Fixture::TearDown();
        Init_Modules(1);
        fs::remove_all(folder_);
    }

    // A 3-D result of three steps of a small block, as a solver leaves it when it has ended.
    static Q3D_Test_File Result_File() {
        Q3D_Test_File file;
        const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 1, 1, 1.0);
        for (int s = 1; s <= 3; ++s) file.Steps.push_back(Q3D_Test_Mesh_Step(mesh, 10 * s, 0.5 * s));
        return file;
    }
    static bool Write_Result(const std::string& path) { return Q3D_Test_Write(path, Result_File()); }
    // The same file as a solver that crashed in step 30 leaves it: the directory lists the step, the
    // file ends inside its record table.
    static bool Write_Crashed_Result(const std::string& path) {
        const Q3D_Test_File file = Result_File();
        std::vector<char> bytes = Q3D_Test_Bytes(file);
        bytes.resize(static_cast<std::size_t>(Q3D_Test_Table_Record(file, 3) - 1) * 256 + 2000);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    }

    // Opens View, Post Processing on the result at `path` in a new project of the current language
    // and lets the idle work run for two seconds; answers the texts of the boxes the program showed,
    // each checked drawn whole (kept as `shot`) and closed.
    std::vector<std::string> Open_Pane_On(const std::string& path, const char* shot) {
        File_Name_Entry_Store_Path(File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_RESULT_ENTRY], path);
        std::vector<std::string> told;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told.push_back(box->text().toStdString());
                shots::Expect_Drawn_Translated(*box, shot);
                box->accept();
            }
        });
        poll.start();
        Toggle_Tool_Window_Command(3); // View, Post Processing
        EXPECT_TRUE(Pane_Exists(WINDOW_POSTPROCESSING));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        poll.stop();
        return told;
    }

    std::string folder_;
};

TEST_F(Post_Pane_Open, ThePaneShowsTheResultWrittenBeforeOrAfterItOpens) {
    const struct {
        const char* Name;
        bool Written_Before; // the solver had ended before the pane was opened
    } cases[] = {{"Ended.q3dsrf", true}, {"Later.q3dsrf", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (Pane_Exists(WINDOW_POSTPROCESSING)) Pane_Destroy(WINDOW_POSTPROCESSING);
        Init_Modules(1);
        PRJ.Info.Type = 3;
        const std::string path = folder_ + c.Name;
        File_Name_Entry_Store_Path(File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_RESULT_ENTRY], path);
        if (c.Written_Before) {
            ASSERT_TRUE(Write_Result(path));
        }
        Toggle_Tool_Window_Command(3); // View, Post Processing
        ASSERT_TRUE(Pane_Exists(WINDOW_POSTPROCESSING));
        if (!c.Written_Before) {
            ASSERT_TRUE(Write_Result(path));
        }
        // The idle work follows the file at its own half-second pace.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (PST.Step.nStep != 3 && std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(PST.Step.nStep, 3);
        EXPECT_EQ(PST.Step.Current, 3);
        ASSERT_EQ(PST.nWPCS, 1);
        EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 12);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the program said: " << box.Text;
        hooks_.Clear();
    }
}

// The pane of a result whose solver crashed inside step 30 shows steps 10 and 20, the newest of them;
// the program's box says once where the file ends and which steps are shown, in the user's language,
// every character drawn, while the idle work goes on watching the file.
TEST_F(Post_Pane_Open, ACrashedSolversResultShowsItsWholeSteps) {
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    struct Case {
        std::int32_t Language;
        const char* Words; // of the box's text
        const char* Shot;
    };
    for (const Case& c :
         {Case{LANGUAGE_ENGLISH, "ends inside step 30", "post_crashed_result_en"},
          Case{LANGUAGE_JAPANESE, "ステップ 30 の途中で終わっています", "post_crashed_result_ja"}}) {
        SCOPED_TRACE(c.Shot);
        if (Pane_Exists(WINDOW_POSTPROCESSING)) Pane_Destroy(WINDOW_POSTPROCESSING);
        Init_Modules(1);
        Language_Index = c.Language;
        PRJ.Info.Type = 3;
        const std::string path = folder_ + c.Shot + ".q3dsrf";
        ASSERT_TRUE(Write_Crashed_Result(path));
        const std::vector<std::string> told = Open_Pane_On(path, c.Shot);
        EXPECT_EQ(PST.Step.nStep, 2);
        EXPECT_EQ(PST.Step.Current, 2);
        ASSERT_EQ(PST.nWPCS, 1);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.Words), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(path), std::string::npos) << told[0];
        shots::Save_Shot(*frame_, QString::fromUtf8(c.Shot) + "_frame");
    }
    Language_Index = LANGUAGE_ENGLISH;
    Install_Hooks(&hooks_);
}

// The pane of a result whose newest step holds a revolved lower die with finite words that sweep to
// a vertex beyond the largest double (a profile reaching r = 0.9e308 about an axis at x = -1e308)
// refuses that step: the program's box names the step, the die and the node in the user's language,
// every character drawn, and no body of the step is shown.
TEST_F(Post_Pane_Open, ARevolvedDieSweptBeyondTheLargestNumberRefusesTheStep) {
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    struct Case {
        std::int32_t Language;
        const char* Words; // of the box's text
        const char* Shot;
    };
    for (const Case& c :
         {Case{LANGUAGE_ENGLISH, "Step 30, Lower Die 1: the coordinates of node 119 are not finite numbers.",
               "post_profile_refused_en"},
          Case{LANGUAGE_JAPANESE, "ステップ 30、下型 1: 節点 119 の座標が有限の数値ではありません。",
               "post_profile_refused_ja"}}) {
        SCOPED_TRACE(c.Shot);
        if (Pane_Exists(WINDOW_POSTPROCESSING)) Pane_Destroy(WINDOW_POSTPROCESSING);
        Init_Modules(1);
        Language_Index = c.Language;
        PRJ.Info.Type = 3;
        const std::string path = folder_ + c.Shot + ".q3dsrf";
        Q3D_Test_File file = Result_File();
        Q3D_Test_Profile_Die ring = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 0.9e308, 0, 0.9e308});
        ring.Upper = false;
        ring.P1[0] = ring.P2[0] = -1e308;
        Q3D_Test_Add_Die_Surfaces(file.Steps[2], {Q3D_Test_Profile_Block(ring)});
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        const std::vector<std::string> told = Open_Pane_On(path, c.Shot);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.Words), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(path), std::string::npos) << told[0];
        EXPECT_EQ(PST.nLDIE, 0);
    }
    Language_Index = LANGUAGE_ENGLISH;
    Install_Hooks(&hooks_);
}

} // namespace
