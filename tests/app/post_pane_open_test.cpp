// View, Post Processing on the project's result: the pane shows a result the solver had already
// written in full (a run that ended before the user looked) as well as one written only afterwards.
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
#include "tests/post/q3dsrf_writer.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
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
    static bool Write_Result(const std::string& path) {
        Q3D_Test_File file;
        const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 1, 1, 1.0);
        for (int s = 1; s <= 3; ++s) file.Steps.push_back(Q3D_Test_Mesh_Step(mesh, 10 * s, 0.5 * s));
        return Q3D_Test_Write(path, file);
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

} // namespace
