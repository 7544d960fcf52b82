// The upset project of the 3-D run: a billet between two plates built through the program's own
// commands, checked, run by a fake solver beside the program and followed into post-processing.
// Shared by the run's test files.
#pragma once

#include "forming_3d_fixture.h"

#include "app/document_windows.h"
#include "app/export_config_dialog.h"
#include "app/file_toolbar.h"
#include "app/mdi_menu_command.h"
#include "app/message_loop.h"
#include "app/open_dialogs.h"
#include "app/save_project.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "base/message_box.h"
#include "files/batch_files.h"
#include "files/friction_library_file.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/post_services.h"
#include "model/process/stage_counts.h"
#include "model/project/data_check.h"
#include "model/records/job_module.h"
#include "model/records/library_browser.h"
#include "model/records/post_record.h"
#include "model/tree/forming_item_commands.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_commands.h"
#include "model/tree/stage_items.h"
#include "model/workspace/workspace_drop.h"
#include "platform/folders.h"
#include "tests/admesh_facets.h"
#include "tests/post/fake_q3d_solver.h"
#include "tests/run_program.h"
#include "ui/process/forming_dialog.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_stroke_tab.h"
#include "ui/project/run_check_window.h"
#include "ui/tools/positioner_dialog.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <sstream>
#include <thread>

namespace forming_3d {

struct Forming_3D_Body {
    const char* Name;
    std::int32_t Group;        // tree kind of the group it is dropped on
    Model_Array* Bodies;       // the project's array that holds it
    std::array<double, 6> Box; // its range once placed
};

// The billet's material on the workpiece, the press and friction on both plates, as the libraries
// hold them.
inline void Expect_Conditions_As_Taken() {
    ASSERT_EQ(PRJ.nMaterial, 1);
    EXPECT_EQ(PRJ.Material(1).Name.View(), "S45C");
    EXPECT_EQ(PRJ.Material(1).PlasticityModel, 6);
    ASSERT_EQ(PRJ.nPress, 2);
    ASSERT_EQ(PRJ.nFriction, 2);
    for (std::int32_t k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PRJ.Press(k).Name.View(), "Hammer");
        EXPECT_EQ(PRJ.Press(k).PressModel, 3);
        EXPECT_EQ(PRJ.Friction(k).Name.View(), "Dry");
        EXPECT_EQ(PRJ.Friction(k).FrictionModel, 2);
        EXPECT_DOUBLE_EQ(PRJ.Friction(k).ShearFactor, 0.3);
    }
}

inline constexpr int RUN_STEPS = 4;

// The stroke-control points as the picks on the plates leave them: upper plate node 5, lower plate
// node 1.
inline constexpr std::int32_t STROKE_POINTS[4] = {1, 5, -1, 1};

class Forming_3D_Project : public Forming_3D {
protected:
    // The upset project of one stage, built through the program's commands.
    void Build_Project() {
        Make_Frame();
        frame_->resize(1100, 800);
        // A 3-D forming project, as the new project's information dialog leaves the analysis kind.
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = PST.Kind = 3;
        std::int32_t parent = 0, own = 0;
        PRJ_Tree_Add_Root(parent, own);
        PRJ_Tree_Target root;
        PRJ_Tree_Insert_Process(root);
        PRJ_Tree_Insert_Stage(root);
        ASSERT_GT(Entry_Of(PRJ_ITEM_WORKPIECE), 0);

        // The billet 10 high; the plates well away above and below it, for the positioner to close in.
        Insert_Model(Write("billet.stl", Box_Stl("billet", {0, 0, 0}, {10, 10, 10})));
        Insert_Model(Write("upper.stl", Box_Stl("upper", {-10, 30, -10}, {20, 32, 20})));
        Insert_Model(Write("lower.stl", Box_Stl("lower", {-10, -25, -10}, {20, -23, 20})));
        ASSERT_EQ(WSP.WSP_List.nList, 3);
        bodies_ = {{
            {"billet", PRJ_ITEM_WORKPIECE, &PRJ_WPCS, {0, 10, 0, 10, 0, 10}},
            {"upper", PRJ_ITEM_UPPER_DIE, &PRJ_UDIE, {-10, 20, 10, 12, -10, 20}},
            {"lower", PRJ_ITEM_LOWER_DIE, &PRJ_LDIE, {-10, 20, -2, 0, -10, 20}},
        }};
        for (std::int32_t row = 0; row < 3; ++row) {
            const std::vector<std::int32_t> rows{row};
            const PRJ_Tree_Target group{0, Entry_Of(bodies_[row].Group) - 1};
            EXPECT_EQ(PRJ_Drop_Workspace_Rows(group, rows), 1) << bodies_[row].Name;
        }
        ASSERT_EQ(PRJ.nWPCS, 1);
        ASSERT_EQ(PRJ.nUDIE, 1);
        ASSERT_EQ(PRJ.nLDIE, 1);

        // The stage's pre-processing window from its popup, the positioner from the Tools menu on it:
        // Auto, then OK.
        ASSERT_NO_FATAL_FAILURE(Open_Stage_Window());
        Tool_Menu_Command(2810);
        Positioner_Dialog* positioner = Positioner_Dialog_Current();
        ASSERT_NE(positioner, nullptr);
        positioner->Auto_Button()->click();
        positioner->Command(Positioner_Dialog::ID_OK);
        QCoreApplication::processEvents();
        EXPECT_EQ(Positioner_Dialog_Current(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Take_Run_Libraries());
        Expect_Conditions_As_Taken();

        ASSERT_NO_FATAL_FAILURE(Enter_Stroke("4", STROKE_POINTS));
        EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Value, 4.0);

        for (const Forming_3D_Body& b : bodies_) {
            SCOPED_TRACE(b.Name);
            const Model& m = (*b.Bodies)(1);
            EXPECT_EQ(m.V3.nXYZ, 8);
            EXPECT_EQ(m.T3.nFace, 12);
            for (int k = 0; k < 6; ++k) EXPECT_NEAR(m.Range[k], b.Box[k], 1e-6) << k;
        }
    }

    // The stage's pre-processing window from the stage's popup, the active document after it.
    static void Open_Stage_Window() {
        PRJ_Tree_Target stage{0, Entry_Of(PRJ_ITEM_STAGE) - 1};
        PRJ_Stage_Popup_Command(stage, PRJ_CMD_STAGE_PRE_WINDOW);
        QCoreApplication::processEvents();
        ASSERT_EQ(MDI.MDI_Table(Get_Active_MDI_ID()).Kind, MDI_KIND_PREPROCESSING);
    }

    std::array<Forming_3D_Body, 3> bodies_;
    // The solver of a run: the example launchers installed beside the program by their script, as a
    // user installs them; the example solver pauses `pause_ms` between steps and passes `options` to
    // the fake 3-D solver.
    void Install_Fake_Solver(int pause_ms, const std::string& options = "") {
        ::setenv("QUELM_EXAMPLE_SOLVER_STEPS", std::to_string(RUN_STEPS).c_str(), 1);
        ::setenv("QUELM_EXAMPLE_SOLVER_PAUSE_MS", std::to_string(pause_ms).c_str(), 1);
        ::setenv("QUELM_EXAMPLE_SOLVER_OPTIONS", options.c_str(), 1);
        ASSERT_NO_FATAL_FAILURE(Install_Example_Launcher(std::string(Batch_Solver_Name(3, 1))));
    }
    // The stage's forming condition from its item: the stroke `typed` on the stroke page, the two
    // stroke-control points as the picks on the plates leave them (`points`: die and node of each;
    // nullptr keeps the points the dialog holds), OK. `shown` gets the stroke page's method and stroke
    // as the dialog opened; `look` sees the dialog before anything is typed.
    static void Enter_Stroke(const char* typed, const std::int32_t* points,
                             std::pair<QString, QString>* shown = nullptr,
                             const std::function<void(Forming_Dialog&)>& look = {}) {
        PRJ_Tree_Target forming{0, Entry_Of(PRJ_ITEM_FORMING) - 1};
        ASSERT_GE(forming.Param, 0);
        PRJ_Forming_Properties(forming);
        QCoreApplication::processEvents();
        auto* conditions = qobject_cast<Forming_Dialog*>(Forming_Dialog_Window.data());
        ASSERT_NE(conditions, nullptr);
        if (look) look(*conditions);
        Forming_Stroke_Tab* stroke = conditions->findChild<Forming_Stroke_Tab*>();
        ASSERT_NE(stroke, nullptr);
        if (shown) *shown = {stroke->Method_List()->currentText(), stroke->Distance_Edit()->text()};
        stroke->Distance_Edit()->selectAll();
        QTest::keyClicks(stroke->Distance_Edit(), typed);
        if (points) std::copy(points, points + 4, Zaveduv_Edit.Stroke_Nodes);
        QTest::mouseClick(conditions->OK_Button(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Forming_Dialog_Window.isNull());
    }
    // The report from the export picker's HTML button (the file toolbar's Export button) with `page`
    // chosen in its file dialog.
    void Write_Html_Report(const std::string& page) {
        chosen_ = {page};
        Toolbar_Export_Show();
        QCoreApplication::processEvents();
        ASSERT_NE(Dialog_Toolbar_Export(), nullptr);
        auto* button = Dialog_Toolbar_Export()->findChild<QToolButton*>("Button_60");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), "HTML");
        hooks_.Clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Check Simulation Data: every check passes; Run from the same dialog starts the job, which the
    // monitor polls.
    void Check_Then_Run() {
        Run_Check_Window* check = Run_Check_Window_Open(frame_.get(), {});
        ASSERT_NE(check, nullptr);
        check->Command(CHK_ID_CHECK);
        ASSERT_GT(CHK.nItem, 0);
        for (std::int32_t i = 1; i <= CHK.nItem; ++i) {
            EXPECT_NE(CHK.Item(i).Status, CHK_STATUS_ERROR) << CHK.Item(i).Label.View();
            for (std::int32_t l = 0; l < CHK.Item(i).nError; ++l)
                ADD_FAILURE() << CHK.List(CHK.Item(i).First + l).Text.View();
        }
        hooks_.Clear();
        check->Command(CHK_ID_RUN);
        QCoreApplication::processEvents();
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the run said: " << box.Text;
        ASSERT_EQ(JOB.Job.State, JOB_STATE_POLLED);
    }
    // The example launcher `name` installed beside the program by its script.
    void Install_Example_Launcher(const std::string& name) {
        const std::string solvers = fs::path(QUELM_FAKE_Q3D_SOLVER).parent_path().string();
        const int status =
            Test_Run_Program({"/bin/bash", QUELM_TESTDATA "/../scripts/install-example-solvers", "--solvers",
                              solvers, Executable_Folder(), name},
                             folder_ + "install.txt");
        std::ifstream said(folder_ + "install.txt");
        ASSERT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(said), {});
        ASSERT_TRUE(fs::exists(Batch_Solver_Path(name)));
    }
    // The material on the workpiece, the press and friction on both dies, each from a library of the
    // run's own chosen in the library window.
    void Take_Run_Libraries() {
        fs::create_directories(folder_ + "lib/material");
        fs::create_directories(folder_ + "lib/press");
        fs::create_directories(folder_ + "lib/friction");
        fs::copy_file(QUELM_TESTDATA "/library/material/model6.q3dlib", folder_ + "lib/material/S45C.q3dlib");
        fs::copy_file(QUELM_TESTDATA "/library/press/hammer.q3dlib", folder_ + "lib/press/Hammer.q3dlib");
        Friction& friction = LIB.Friction;
        Friction_Clear(friction);
        friction.FrictionModel = 2;
        friction.ShearFactor = 0.3;
        friction.Coulomb = 0.15;
        friction.TouchLimit = 1.0;
        ASSERT_TRUE(Open_Library_Friction(folder_ + "lib/friction/Dry.q3dlib", "W"));
        Friction_Clear(friction);
        Library_Folder[1].Set(folder_ + "lib/material");
        Library_Folder[2].Set(folder_ + "lib/friction");
        Library_Folder[3].Set(folder_ + "lib/press");
        Take_From_Library(WSP_INSERT_MATERIAL_LIBRARY, "S45C");
        Take_From_Library(WSP_INSERT_PRESS_LIBRARY, "Hammer");
        Take_From_Library(WSP_INSERT_FRICTION_LIBRARY, "Dry");
    }
    // Saves the project, checks it and runs it from Check Simulation Data, following the run with the
    // idle work until the job has ended and the post-processing shows its last step.
    void Check_And_Run() {
        chosen_ = {folder_ + "Upset.q3dprj"};
        ASSERT_EQ(Save_Project(1), SAVE_SAVED);

        // The solver: the launcher beside the program runs the case folder's fake solver.
        Install_Fake_Solver(400, solver_options_);

        ASSERT_NO_FATAL_FAILURE(Check_Then_Run());

        // The idle work follows the job; the post-processing pane shows itself once the result has its
        // first whole step, while the solver still writes, and the watch brings every later step.
        ASSERT_FALSE(Pane_Exists(WINDOW_POSTPROCESSING));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            if (overall_.empty() || overall_.back() != JOB.Job.Overall) overall_.push_back(JOB.Job.Overall);
            if (!opened_ && Pane_Exists(WINDOW_POSTPROCESSING) && Pane_Visible(WINDOW_POSTPROCESSING)) {
                opened_ = true;
                opened_running_ = JOB.Job.RunState == JOB_RUN_RUNNING;
            }
            if (opened_ && (shown_.empty() || shown_.back() != PST.Step.nStep))
                shown_.push_back(PST.Step.nStep);
            if (JOB.Job.RunState == JOB_RUN_SUCCESS && !shown_.empty() && shown_.back() == RUN_STEPS) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The effective strain chosen, as the variable tree chooses it.
    static void Show_Effective_Strain() {
        PST.Variable_Previous = PST.Variable;
        PST.Variable = 40;
        Pst_Update('R');
    }

    // A File, Export command (`command`) with `steps` chosen in its settings and `path` in its file
    // dialog; what the program said on the way fails the test.
    void Export_Steps(std::int32_t command, const std::string& path, const std::vector<int>& steps) {
        Set_Export_Config_Runner([&steps] {
            File_Names.Step_Flag.Resize(RUN_STEPS);
            for (int s = 1; s <= RUN_STEPS; ++s)
                File_Names.Step_Flag(s) = std::count(steps.begin(), steps.end(), s) ? 1 : 0;
            return true;
        });
        chosen_ = {path};
        hooks_.Clear();
        std::int32_t handled = -1;
        Mdi_Menu_Command(0, command, handled);
        QCoreApplication::processEvents();
        Set_Export_Config_Runner(nullptr);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
    }

    std::string solver_options_;      // given to the fake 3-D solver
    std::vector<int> overall_;        // the job's overall progress as the monitor changed it
    std::vector<std::int32_t> shown_; // the steps of the result post-processing had, as they changed
    bool opened_ = false;             // the post-processing pane showed itself
    bool opened_running_ = false;     // while the job ran
};

// The rows of an exported table (CSV or TECPLOT) that hold four numbers: x, y, z and the value.
inline std::vector<std::array<double, 4>> Forming_3D_Table_Rows(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::array<double, 4>> rows;
    std::string line;
    while (std::getline(in, line)) {
        for (char& c : line)
            if (c == ',') c = ' ';
        std::istringstream fields(line);
        std::array<double, 4> row{};
        std::string rest;
        if (fields >> row[0] >> row[1] >> row[2] >> row[3] && !(fields >> rest)) rows.push_back(row);
    }
    return rows;
}

} // namespace forming_3d
