// What the die structural and springback dialog tests share: a shown result with steps of two
// stages, the records as the body popups prepare them, and the whole of a run as bytes, so that a
// test sees any field a dialog changed.
#pragma once

#include "tests/qt_test_app.h"

#include "mesh/analysis_records.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace analysis_dialog_fixture {

template <class T> void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

inline void Put_Setting(std::string& out, const Analysis_Setting& s) {
    for (std::int32_t v :
         {s.Set_Head, s.Set_Flag, s.Run_Kind, s.Step_First, s.Step_Last, s.Step_Third, s.Body_Index_Copy,
          s.Body_Index, s.Body_Flag, s.Elem_Count, s.Elem_Auto, s.Set_Unit, s.State_I1[0], s.State_I1[1]})
        Put(out, v);
    for (double v : {s.Touch_Limit, s.Touch_Auto, s.Set_Max, s.Young, s.Poisson, s.Thermal_Expansion,
                     s.Material_Factor_1, s.Material_Factor_2, s.Material_Factor_3})
        Put(out, v);
}

template <class Run> void Put_Common(std::string& out, const Run& r) {
    out.append(r.File_Name.C, sizeof r.File_Name.C);
    out.append(r.File_Path.C, sizeof r.File_Path.C);
    Put(out, r.File_Count);
    Put_Setting(out, r.Setting);
    for (std::int32_t v : {r.Stage_Number, r.nStep, r.kStep, r.Step_List.Count(), r.Step_List.Lower()})
        Put(out, v);
    for (int i = 0; i < r.Step_List.Count(); ++i) Put(out, r.Step_List(r.Step_List.Lower() + i));
}

// Every field of a run, byte for byte.
inline std::string Bytes(const E3D_Run& r) {
    std::string out;
    Put_Common(out, r);
    Put(out, r.nBody);
    Put(out, r.Body.Count());
    return out;
}

inline std::string Bytes(const E2D_Run& r) {
    std::string out;
    Put_Common(out, r);
    for (double v : {r.Reference_X, r.Reference_Y, r.Young_Modulus, r.Poisson_Ratio, r.Thermal_Expansion,
                     r.Material_Factor_1, r.Material_Factor_2})
        Put(out, v);
    for (double v : r.Material_Value) Put(out, v);
    for (std::int32_t v : {r.Node_Count, r.Nodes.Count(), r.Quad_Count, r.Quads.Count()}) Put(out, v);
    return out;
}

// The shown result /work/cases/forge.q?dsrf: stage 1 has the forming steps 10 and 30 (the directory
// holds the second negated), the dwelling step 20; stage 2 has step 40. The project's file is
// /work/proj/Forge.q3dprj, in MPa.
struct Fixture : ::testing::Test {
    Scoped_Hook_Recorder rec;
    PST_Step_Directory saved_step;
    Fixed_Text<PST_FILE_LENGTH> saved_file;
    PRJ_Info saved_info;
    std::int32_t saved_unit = 0;
    File_Name_Entry saved_project;
    std::int32_t saved_h = Menu_Height, saved_w = Dialog_Placement.W;

    void SetUp() override {
        Test_Application();
        // The layout units the dialogs are laid out by, as the settings leave them by default.
        Menu_Height = 21;
        Dialog_Placement.W = 88;
        Language_Index = LANGUAGE_ENGLISH;
        std::swap(saved_step, PST.Step);
        saved_file = PST.File;
        saved_info = PRJ.Info;
        saved_unit = PST.Unit;
        saved_project = File_Names.Table[1][2];
        const std::int32_t rows[][3] = {{10, 1, 0}, {20, 1, 1}, {-30, 1, 0}, {40, 2, 0}};
        PST_Resize_Step_Directory(PST.Step, 4);
        PST.Step.nStep = 4;
        for (int i = 0; i < 4; ++i) {
            PST.Step.Step_Number(i + 1) = rows[i][0];
            PST.Step.Stage_Word(i + 1) =
                Model_Word(static_cast<std::int16_t>(rows[i][1]), static_cast<std::int16_t>(rows[i][2]));
        }
        PRJ.Info.Unit = 2;
        PST.Unit = 2; // the shown result's unit system
        File_Names.Table[1][2].Name.Set("Forge.q3dprj");
        File_Names.Table[1][2].Folder.Set("/work/proj/");
        E3D_Clear(E3D);
        E2D_Clear(E2D);
    }
    void TearDown() override {
        E3D_Clear(E3D);
        E2D_Clear(E2D);
        std::swap(saved_step, PST.Step);
        PST.File = saved_file;
        PRJ.Info = saved_info;
        PST.Unit = saved_unit;
        File_Names.Table[1][2] = saved_project;
        Menu_Height = saved_h;
        Dialog_Placement.W = saved_w;
        Language_Index = LANGUAGE_ENGLISH;
    }

    // The die run as the die popups prepare it for the upper die 1 of stage 1.
    template <class Run> static void Prepare_Die(Run& r, bool two_d) {
        PST.File.Set(two_d ? "/work/cases/forge.q2dsrf" : "/work/cases/forge.q3dsrf");
        r.File_Name.Set("upper_die01");
        r.Stage_Number = 1;
        r.Setting.Elem_Count = r.Setting.Elem_Auto = 12345;
        r.Setting.Touch_Limit = r.Setting.Touch_Auto = 0.0123456789;
    }
    // The springback run as the workpiece popup prepares it.
    template <class Run> static void Prepare_Springback(Run& r, bool two_d) {
        PST.File.Set(two_d ? "/work/cases/forge.q2dsrf" : "/work/cases/forge.q3dsrf");
        r.File_Name.Set("workpiece");
        r.Stage_Number = 1;
        r.Setting.Touch_Limit = r.Setting.Touch_Auto = 0.01;
    }

    // The texts of the error boxes shown so far.
    std::string Boxes() const {
        std::string all;
        for (const Recorded_Message_Box& b : rec.Boxes) all += b.Text + "\n";
        return all;
    }
};

} // namespace analysis_dialog_fixture
