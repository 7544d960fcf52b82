#include "model/records/tool_module.h"
#include "tests/model/record_fields.h"

#include <gtest/gtest.h>

#include <vector>

using record_fields::Fill;
using record_fields::Flatten;

namespace {

// The process-wide record as the program starts, taken before any test of this program changes it.
const Tool_Record Tool_At_Start = Tool;

// Every field of each group, in record order.
auto Positioner_Fields = [](auto& s, auto&& f) {
    f(s.Active), f(s.Drag_Window.MDI_ID), f(s.Drag_Window.Window), f(s.Dialog_Window), f(s.Pick_Count);
    f(s.Direction_Code), f(s.Axis_Point), f(s.Direction), f(s.Tolerance), f(s.Pitch), f(s.PitchTrans);
    f(s.PitchRotate), f(s.Chain), f(s.Advanced), f(s.Transform_Mode), f(s.Applied_Mode), f(s.Pick_XYZ);
    f(s.Transform_Matrix), f(s.State_R6), f(s.Pick_Object), f(s.Pick_Node), f(s.List_View);
};
auto Centering_Fields = [](auto& s, auto&& f) {
    f(s.State_R1), f(s.State_R2), f(s.Open), f(s.State_I1), f(s.State_I2), f(s.hDlg), f(s.State_I3);
};
auto Measure_Fields = [](auto& s, auto&& f) {
    f(s.Open), f(s.State_I1), f(s.hDlg), f(s.State_I2), f(s.State_I3);
};
auto Axis_Fields = [](auto& s, auto&& f) {
    f(s.P1), f(s.P2), f(s.Open), f(s.MDI_ID), f(s.Ordinal), f(s.Window), f(s.hDlg), f(s.Last_Point);
    f(s.P1_Set), f(s.P2_Set), f(s.List);
};
auto Background_Fields = [](auto& t, auto&& f) { f(t.Background_Mode), f(t.Background_RGB); };

// A record whose every field differs from its start value.
Tool_Record Dirty_Tool() {
    Tool_Record t;
    Fill(t.Positioner_State, 1, Positioner_Fields);
    Fill(t.Centering_State, 2, Centering_Fields);
    Fill(t.Measure_State, 3, Measure_Fields);
    Fill(t.Axis_State, 4, Axis_Fields);
    t.Background_Mode = 1;
    t.Background_RGB[0] = 10, t.Background_RGB[1] = 20, t.Background_RGB[2] = 30;
    return t;
}

// What a reset must give: the start values with the kept fields of the record before the reset.
Tool_Record Expected_After_Init(const Tool_Record& before) {
    Tool_Record e;
    e.Positioner_State.Drag_Window.Window = before.Positioner_State.Drag_Window.Window;
    for (int i = 0; i < 16; ++i)
        e.Positioner_State.Transform_Matrix[i] = before.Positioner_State.Transform_Matrix[i];
    for (int i = 0; i < 16; ++i) e.Centering_State.State_R2[i] = before.Centering_State.State_R2[i];
    for (int i = 0; i < 3; ++i) e.Axis_State.P1[i] = before.Axis_State.P1[i];
    for (int i = 0; i < 3; ++i) e.Axis_State.P2[i] = before.Axis_State.P2[i];
    e.Background_Mode = before.Background_Mode;
    for (int i = 0; i < 3; ++i) e.Background_RGB[i] = before.Background_RGB[i];
    return e;
}

void Tool_Module_Expect_Same(const Tool_Record& a, const Tool_Record& b) {
    EXPECT_EQ(Flatten(a.Positioner_State, Positioner_Fields), Flatten(b.Positioner_State, Positioner_Fields));
    EXPECT_EQ(Flatten(a.Centering_State, Centering_Fields), Flatten(b.Centering_State, Centering_Fields));
    EXPECT_EQ(Flatten(a.Measure_State, Measure_Fields), Flatten(b.Measure_State, Measure_Fields));
    EXPECT_EQ(Flatten(a.Axis_State, Axis_Fields), Flatten(b.Axis_State, Axis_Fields));
    EXPECT_EQ(Flatten(a, Background_Fields), Flatten(b, Background_Fields));
}

TEST(ToolModule, StartValues) {
    const Tool_Record t;
    const Tool_Positioner& p = t.Positioner_State;
    // Every positioner field in record order: 0 except the direction (+Y, code 2), the tolerance (box
    // off), both pitch and chain halves 1, the rotation pitch and the layout switch.
    std::vector<double> positioner(4, 0.0);
    positioner.insert(positioner.end(), {0, 2, 0, 0, 0, 0, 1, 0, -0.001, 65537, 0, 90, 65537, -1});
    positioner.resize(Flatten(p, Positioner_Fields).size(), 0.0);
    EXPECT_EQ(Flatten(p, Positioner_Fields), positioner);
    EXPECT_EQ(Flatten(t, Background_Fields), (std::vector<double>{0, 255, 255, 255}));
    // Every other field starts at 0.
    for (double v : Flatten(t.Centering_State, Centering_Fields)) ASSERT_EQ(v, 0.0);
    for (double v : Flatten(t.Measure_State, Measure_Fields)) ASSERT_EQ(v, 0.0);
    for (double v : Flatten(t.Axis_State, Axis_Fields)) ASSERT_EQ(v, 0.0);
    // The process-wide record starts the same way.
    Tool_Module_Expect_Same(Tool_At_Start, t);
}

TEST(ToolModule, InitResetsAllButTheKeptFieldsAndTheBackground) {
    Tool_Record t = Dirty_Tool();
    const Tool_Record before = t;
    Tool_Init(t);
    Tool_Module_Expect_Same(t, Expected_After_Init(before));
    EXPECT_EQ(t.Background_Mode, 1);
    EXPECT_EQ(t.Background_RGB[2], 30);
    EXPECT_EQ(t.Positioner_State.Pitch, 65537);

    // A second reset changes nothing more.
    const Tool_Record once = t;
    Tool_Init(t);
    Tool_Module_Expect_Same(t, once);
}

// Each group's reset gives the group as Tool_Init would and leaves the other groups alone.
TEST(ToolModule, GroupResetsTouchOnlyTheirGroup) {
    const Tool_Record dirty = Dirty_Tool();
    const Tool_Record reset = Expected_After_Init(dirty);

    Tool_Record t = dirty;
    Tool_Reset_Positioner(t);
    Tool_Record expected = dirty;
    expected.Positioner_State = reset.Positioner_State;
    Tool_Module_Expect_Same(t, expected);

    t = dirty;
    Tool_Reset_Centering(t.Centering_State);
    expected = dirty;
    expected.Centering_State = reset.Centering_State;
    Tool_Module_Expect_Same(t, expected);

    t = dirty;
    Tool_Reset_Measure(t.Measure_State);
    expected = dirty;
    expected.Measure_State = reset.Measure_State;
    Tool_Module_Expect_Same(t, expected);

    t = dirty;
    Tool_Reset_Axis(t.Axis_State);
    expected = dirty;
    expected.Axis_State = reset.Axis_State;
    Tool_Module_Expect_Same(t, expected);
    EXPECT_EQ(t.Axis_State.P2[2], dirty.Axis_State.P2[2]);
    EXPECT_EQ(t.Axis_State.Open, 0);
    EXPECT_EQ(t.Axis_State.hDlg, 0);
}

} // namespace
