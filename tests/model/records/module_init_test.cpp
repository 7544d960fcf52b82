#include "model/module_init.h"

#include "mesh/analysis_records.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "platform/log.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The label of a log line: the text before its last blank.
std::vector<std::string> Labels(const std::vector<std::string>& lines) {
    std::vector<std::string> labels;
    for (const std::string& line : lines) labels.push_back(line.substr(0, line.rfind(' ')));
    return labels;
}

std::vector<std::string> Run_Logged(int mode) {
    std::vector<std::string> log;
    Log_Capture(&log);
    Init_Modules(mode);
    Log_Capture(nullptr);
    return log;
}

// Something in every kind of data a reset must empty or keep.
void Fill_Session() {
    std::int32_t n = 2;
    PRJ_Resize_WPCS(PRJ_WPCS, n);
    WSP_Resize_Model(WSP_Model, 3);
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 2);
    PRJ_Info_Edit.Title.Set("next project");
    PRJ_Info_Accepted.Title.Set("confirmed");
    E2D.Advanced = 1;
    E3D.Advanced = 1;
    Tool.Positioner_State.Tolerance = -0.5;
    File_Names.Table[1][0].Name.Set("last.prj");
    File_Names.Table[1][1].Name.Set("older.prj");
    JOB.nJob = 1;
    JOB.Job.Case.Set("running");
    Select.Mouse = 0;
}

} // namespace

TEST(Module_Init, LogLinesOfEachMode) {
    Scoped_Settings_Env env;
    const std::vector<std::string> all = {
        " Init_Module_MDI",   " Init_Module_PRJ",    " Init_Module_WSP",    " Init_Module_PRE",
        " Init_Module_PST",   " Init_Module_JOB",    " Init_Module_VEQ",    " Init_Module_ISO",
        " Init_Module_MODL",  " Init_Module_STL",    " Init_Module_BDF",    " Init_Module_SRF",
        " Init_Module_LIB",   " Init_Module_E2D",    " Init_Module_E3D",    " Init_Module_Tool",
        " Init_Module_CUT",   " Init_Module_Option", " Init_Module_Select", " Init_Module_OSnap",
        " Init_Module_Color", " Init_Module_Title",  " Init_Module_Window", " Setup_Module_Font",
        " Init_Module_All"};
    auto without = [&](std::initializer_list<const char*> gone) {
        std::vector<std::string> v;
        for (const std::string& s : all) {
            bool drop = false;
            for (const char* g : gone) drop = drop || s == g;
            if (!drop) v.push_back(s);
        }
        return v;
    };
    // Registry lines may come between the labels (a fresh settings folder has no keys): keep the
    // labels only.
    auto labels_of = [](const std::vector<std::string>& lines) {
        std::vector<std::string> v;
        for (const std::string& l : Labels(lines))
            if (l.rfind(" Init_Module_", 0) == 0 || l.rfind(" Setup_Module_", 0) == 0) v.push_back(l);
        return v;
    };

    std::vector<std::string> log = Run_Logged(0);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Init_Module_MDI 0"); // the table is empty after every reset
    EXPECT_EQ(log[1], "Init_Module_MDI F");
    EXPECT_EQ(labels_of(log), all);
    EXPECT_EQ(log.back(), " Init_Module_All 0");

    EXPECT_EQ(labels_of(Run_Logged(1)), without({" Setup_Module_Font"}));
    EXPECT_EQ(labels_of(Run_Logged(2)), without({" Setup_Module_Font", " Init_Module_JOB"}));
    EXPECT_EQ(Run_Logged(3), std::vector<std::string>{" Init_Module_All 3"});
}

TEST(Module_Init, WhatEachModeEmptiesAndKeeps) {
    Scoped_Settings_Env env;
    Init_Modules(0);
    int list_clears = 0;
    JOB_Set_List_Clear_Sink([&] { ++list_clears; });

    Fill_Session();
    Init_Modules(2); // another case opened
    EXPECT_EQ(list_clears, 0);
    EXPECT_EQ(JOB.nJob, 1);
    EXPECT_EQ(JOB.Job.Case.View(), "running");
    EXPECT_EQ(PRJ.nWPCS, 0);
    EXPECT_FALSE(PRJ_WPCS.Allocated());
    EXPECT_EQ(WSP.nModel, 0);
    EXPECT_EQ(WSP.nMaterial, 0);
    EXPECT_EQ(E2D.Advanced, 1);
    EXPECT_EQ(Model_Word_High(Select.Mouse), SELECT_MOUSE_ROTATE);

    Fill_Session();
    VEQ_Module.Connection[0] = 3;
    VEQ_Module.Connection[1] = 4;
    Init_Modules(1); // project closed
    EXPECT_EQ(VEQ_Module.Connection[0], 0);
    EXPECT_EQ(VEQ_Module.Connection[1], 0);
    EXPECT_EQ(list_clears, 1);
    EXPECT_EQ(JOB.nJob, 0);
    EXPECT_EQ(PRJ_Info_Edit.Title.View(), "next project"); // a new project starts from it
    EXPECT_NE(PRJ_Info_Accepted.Title.View(), "confirmed");
    EXPECT_EQ(E2D.Advanced, 1);
    EXPECT_EQ(E3D.Advanced, 1);
    EXPECT_EQ(Tool.Positioner_State.Tolerance, -0.5);
    EXPECT_EQ(File_Names.Table[1][0].Name.View(), "last.prj");
    EXPECT_EQ(File_Names.Table[1][1].Name.View(), "");
    EXPECT_EQ(Model_Word_High(Select.Mouse), SELECT_MOUSE_ROTATE);
    EXPECT_EQ(MDI.nMDI, 0);

    Fill_Session();
    Init_Modules(0); // end of the program
    EXPECT_EQ(E2D.Advanced, -1);
    EXPECT_EQ(E3D.Advanced, -1);
    EXPECT_EQ(Tool.Positioner_State.Tolerance, -0.001);
    EXPECT_NE(PRJ_Info_Edit.Title.View(), "next project");
    EXPECT_EQ(Model_Word_High(Select.Mouse), SELECT_MOUSE_ROTATE);
    JOB_Set_List_Clear_Sink(nullptr);

    Fill_Session();
    Init_Modules(7); // unknown mode: nothing changes
    EXPECT_EQ(PRJ.nWPCS, 2);
    EXPECT_EQ(E2D.Advanced, 1);
    Init_Modules(0);
}
