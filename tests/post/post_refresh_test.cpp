// The post display refresh: which reader reads the step, what runs after it and in what form, and
// how the post-processing window is found, brought forward or made, as one table of calls recorded
// from written 2-D and 3-D results.
#include "../q2dsrf_test_file.h"
#include "q3dsrf_writer.h"

#include "post/post_refresh.h"

#include "model/post_view/color_maps.h"
#include "model/post_view/node_readout.h"
#include "model/post_view/post_services.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "post/post_play.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_entry.h"
#include "post/result_records.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Post_Refresh_Test_Path(const std::string& name, const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("post_refresh_" + std::to_string(::getpid()) + "_" + name + extension))
        .string();
}

// A 2-D result of three steps at times 1, 2 and 3, the workpiece moving 0.5 to the right each step,
// its effective strain reaching 0.4 times the step's number, 2 over the run.
std::string Post_Refresh_Test_2D(const std::string& name) {
    const std::string path = Post_Refresh_Test_Path(name, ".q2dsrf");
    Q2D_Test_File file;
    for (int s = 1; s <= 3; ++s) {
        Q2D_Test_Step step;
        step.Number = 10 * s;
        step.Kind = 1;
        const double x = 0.5 * (s - 1);
        step.XY = {x, 0, x + 1, 0, x + 1, 1, x, 1};
        step.Elements = {1, 2, 3, 4};
        step.Time = {static_cast<double>(s)};
        step.N_Sections[18] = {0.1 * s, 0.2 * s, 0.3 * s, 0.4 * s}; // effective strain
        step.Ranges.assign(60, 0.0);
        step.Ranges[1] = 2.0; // the run's effective strain reaches 2
        file.Steps.push_back(step);
    }
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    return path;
}

// What the window system and the section cutting were asked, one line per call.
struct Post_Refresh_Test_Calls {
    std::vector<std::string> Calls;
    int State = 0; // the answer of the state act
    bool Can_Create = true;
    Pst_View_Acts Before_View;
    Post_Service_Hooks Before_Services;

    Post_Refresh_Test_Calls() {
        Pst_View_Acts a;
        a.State = [this](std::int32_t id) {
            Calls.push_back("state " + std::to_string(id));
            return State;
        };
        a.Restore = [this](std::int32_t id) { Calls.push_back("restore " + std::to_string(id)); };
        a.Activate = [this](std::int32_t id) { Calls.push_back("activate " + std::to_string(id)); };
        a.Redraw = [this](std::int32_t id) { Calls.push_back("redraw " + std::to_string(id)); };
        a.Zoom = [this](std::int32_t id, std::int32_t mode) {
            Calls.push_back("zoom " + std::to_string(id) + " " + std::to_string(mode) + " fit " +
                            std::to_string(MDI.MDI_Table(id).Fit_Workpiece_Only));
        };
        a.Face_Facing = [this](std::int32_t id) { Calls.push_back("facing " + std::to_string(id)); };
        a.Orientation = [this](std::int32_t id, std::int32_t code, double, double, double) {
            Calls.push_back("orientation " + std::to_string(id) + " " + std::to_string(code));
        };
        a.Create = [this](std::int32_t id, std::string_view title) {
            Calls.push_back("create " + std::to_string(id) + " " + std::string(title));
            if (Can_Create) MDI.MDI_Table(id).hWnd = 700 + id;
            return Can_Create;
        };
        a.Document_Area = [](std::int32_t& w, std::int32_t& h) { w = 640, h = 480; };
        a.Close = [this](std::int32_t id) { Calls.push_back("close " + std::to_string(id)); };
        Before_View = Pst_Set_View_Acts(std::move(a));
        Post_Service_Hooks h;
        h.Update = [](char mode) { Pst_Refresh(std::string_view(&mode, 1)); };
        h.Update_Sections = [this](std::int32_t, char what) { Calls.push_back(std::string("cut ") + what); };
        Before_Services = Set_Post_Service_Hooks(std::move(h));
    }
    ~Post_Refresh_Test_Calls() {
        Pst_Set_View_Acts(Before_View);
        Set_Post_Service_Hooks(Before_Services);
    }
};

class Post_Refresh : public ::testing::Test {
protected:
    void SetUp() override {
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        PST_Reset(PST);
        MDI_Init(MDI);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        PRJ.Info.Type = 2;
    }
    void TearDown() override {
        for (const std::string& p : paths_) std::filesystem::remove(p);
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        PST_Reset(PST);
        MDI_Init(MDI);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        PRJ.Info.Type = 0;
    }
    // The 2-D result opened as the program opens one: the newest step read, the mesh alone shown.
    void Open_2D(const std::string& name) {
        paths_.push_back(Post_Refresh_Test_2D(name));
        PST.File.Set(paths_.back());
        ASSERT_TRUE(Q2DSRF_Open_Result(paths_.back()));
        ASSERT_EQ(PST.Step.nStep, 3);
    }
    void Add_Windows(std::vector<std::int32_t> kinds) {
        MDI_Resize(MDI.MDI_Table, static_cast<std::int32_t>(kinds.size()));
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i) {
            MDI.MDI_Table(i).Kind = kinds[static_cast<std::size_t>(i - 1)];
            MDI.MDI_Table(i).hWnd = 100 + i;
        }
    }
    std::vector<std::string> paths_;
};

} // namespace

// Per mode, shown variable, variable before and window: whether the step is read (the time of step 1
// arrives, bytes are read; "U" reads none), which section cut and facing update follow, and how the window is
// brought forward.
TEST_F(Post_Refresh, RunsTheReadTheCutsAndTheWindowByModeAndVariable) {
    struct Case {
        const char* Mode;
        std::int32_t Code, Previous; // low halves of PST.Variable and PST.Variable_Previous
        int Window;                  // 0 none open, else the answer of the state act (3: neither)
        bool Read;
        std::int32_t Code_After;
        std::vector<std::string> Calls;
    };
    const std::vector<Case> cases = {
        // A step change: the step read, the sections cut anew, the facing flags recomputed, the
        // window (neither minimised nor active) activated.
        {"R", -40, 40, 3, true, -40, {"cut C", "facing 1", "state 1", "activate 1"}},
        // A variable chosen (positive): cut by "U", flags kept; the active window redrawn.
        {"R", 40, 5, 2, true, 40, {"cut U", "state 1", "redraw 1"}},
        // No variable yet: the effective strain, negated, and the previous word the empty one.
        {"R", 0, 0, 2, true, -40, {"cut C", "facing 1", "state 1", "redraw 1"}},
        // "U" reads nothing and cuts by "U" ...
        {"U", 40, 40, 1, false, 40, {"cut U", "state 1", "restore 1"}},
        // ... unless the variable moves into or out of the die temperatures.
        {"U", 81, 40, 2, false, 81, {"cut C", "facing 1", "state 1", "redraw 1"}},
        {"U", 82, 81, 2, false, 82, {"cut U", "state 1", "redraw 1"}},
        {"R", 40, 82, 2, true, 40, {"cut C", "facing 1", "state 1", "redraw 1"}},
        // Into the flow lines: the flags only.
        {"U", 10, 40, 2, false, 10, {"cut U", "facing 1", "state 1", "redraw 1"}},
        // Another mode letter: no cut.
        {"X", 40, 40, 2, false, 40, {"state 1", "redraw 1"}},
        // No window: one is made over the document area, in view 3, fitted to everything.
        {"R",
         -40,
         40,
         0,
         true,
         -40,
         {"cut C", "orientation 1 3", "create 1 Post Processing", "facing 1", "zoom 1 2 fit 0"}},
    };
    Open_2D("table");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Mode) + " " + std::to_string(c.Code) + " after " +
                     std::to_string(c.Previous));
        Scoped_Hook_Recorder hooks;
        Post_Refresh_Test_Calls calls;
        MDI_Init(MDI);
        if (c.Window != 0) Add_Windows({MDI_KIND_POSTPROCESSING});
        calls.State = c.Window == 3 ? 0 : c.Window;
        PST.Step.Current = 1;
        PST.Time = -1.0;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        PST.Variable_Previous = Model_Word(static_cast<std::int16_t>(c.Previous), 0);
        const std::int64_t bytes = Result_Records_Bytes_Read();
        Pst_Update(c.Mode[0]);
        EXPECT_EQ(PST.Time, c.Read ? 1.0 : -1.0);
        // Only a read touches the file.
        EXPECT_EQ(Result_Records_Bytes_Read() > bytes, c.Read);
        EXPECT_EQ(Model_Word_Low(PST.Variable), c.Code_After);
        if (c.Code == 0) {
            EXPECT_EQ(Model_Word_Low(PST.Variable_Previous), 0);
        }
        EXPECT_EQ(calls.Calls, c.Calls);
        // The window the refresh found or made is the one every stage names.
        ASSERT_GE(PST.nPROC, 1);
        EXPECT_EQ(PST.PROC(1).iMDI, 1);
        EXPECT_EQ(PST.PROC(1).hMDI, MDI.MDI_Table(1).hWnd);
        // The status bar is emptied, then shows the history text: none for a field variable.
        ASSERT_GE(hooks.Status_Texts.size(), 2u);
        EXPECT_EQ(hooks.Status_Texts[0], "");
        EXPECT_EQ(hooks.Status_Texts[1], "");
    }
}

// A click on a row of the step list: an open post window is brought forward first, so clicking the
// row already shown does that alone; another row is read and shown in it; with no window open even
// the row shown is read again and a window made.
TEST_F(Post_Refresh, AStepRowClickBringsTheOpenWindowForward) {
    struct Case {
        const char* Name;
        bool Window;
        std::int32_t Row; // 0-based; step 2 is current
        bool Changed;
        std::vector<std::string> Calls;
    };
    const std::vector<Case> cases = {
        {"the row shown, window behind another", true, 1, false, {"facing 1", "state 1", "activate 1"}},
        {"another row",
         true,
         2,
         true,
         {"facing 1", "state 1", "activate 1", "cut C", "facing 1", "state 1", "activate 1"}},
        {"the row shown, no window",
         false,
         1,
         true,
         {"cut C", "orientation 1 3", "create 1 Post Processing", "facing 1", "zoom 1 2 fit 0"}},
    };
    Open_2D("row_click");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Hook_Recorder hooks;
        Post_Refresh_Test_Calls calls;
        MDI_Init(MDI);
        if (c.Window) Add_Windows({MDI_KIND_POSTPROCESSING});
        calls.State = 0; // neither minimised nor active
        PST.Step.Current = 2;
        PST.Variable = PST.Variable_Previous = Model_Word(-40, 0);
        EXPECT_EQ(Pst_Pick_Step_Row(c.Row), c.Changed);
        EXPECT_EQ(PST.Step.Current, c.Row + 1);
        EXPECT_EQ(calls.Calls, c.Calls);
    }
}

// Nothing at all happens without a current step: no read, no status text, no window.
TEST_F(Post_Refresh, WithoutACurrentStepNothingHappens) {
    Open_2D("none");
    for (const auto& [current, steps] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 3}, {4, 3}, {1, 0}}) {
        Scoped_Hook_Recorder hooks;
        Post_Refresh_Test_Calls calls;
        PST.Step.Current = current;
        const std::int32_t kept = PST.Step.nStep;
        PST.Step.nStep = steps;
        PST.Time = -1.0;
        PST.Variable = Model_Word(-40, 0);
        Pst_Update('R');
        PST.Step.nStep = kept;
        EXPECT_EQ(PST.Time, -1.0);
        EXPECT_TRUE(hooks.Status_Texts.empty());
        EXPECT_TRUE(calls.Calls.empty());
        EXPECT_EQ(MDI.nMDI, 0);
    }
}

// With two post windows only the first is brought forward and named by the stages; a refresh that
// has made a window finds it the next time; a window that cannot be made leaves no record.
TEST_F(Post_Refresh, FindsTheFirstPostWindowAndMakesOneOnlyWhenNoneIsOpen) {
    Open_2D("windows");
    PST.Step.Current = 2;
    {
        Post_Refresh_Test_Calls calls;
        Add_Windows({MDI_KIND_PROJECT, MDI_KIND_POSTPROCESSING, MDI_KIND_POSTPROCESSING});
        calls.State = 0;
        PST.Variable = PST.Variable_Previous = Model_Word(40, 0);
        Pst_Update('U');
        EXPECT_EQ(calls.Calls, (std::vector<std::string>{"cut U", "state 2", "activate 2"}));
        EXPECT_EQ(PST.PROC(1).iMDI, 2);
        EXPECT_EQ(PST.PROC(1).hMDI, 102);
        EXPECT_EQ(MDI.nMDI, 3);
    }
    {
        MDI_Init(MDI);
        Post_Refresh_Test_Calls calls;
        PST.Fit_Mode = 2; // the workpieces only, as Ctrl+F asks while playing
        Pst_Update('U');
        Pst_Update('U');
        EXPECT_EQ(MDI.nMDI, 1);
        EXPECT_EQ(MDI.MDI_Table(1).Kind, MDI_KIND_POSTPROCESSING);
        EXPECT_EQ(MDI.MDI_Table(1).Client_Area[2], 640);
        EXPECT_EQ(MDI.MDI_Table(1).Viewport[3], 480);
        calls.State = 2;
        Pst_Update('U');
        EXPECT_EQ(calls.Calls,
                  (std::vector<std::string>{"cut U", "orientation 1 3", "create 1 Post Processing",
                                            "facing 1", "zoom 1 2 fit 1", "cut U", "state 1", "activate 1",
                                            "cut U", "state 1", "zoom 1 2 fit 1", "redraw 1"}));
        PST.Fit_Mode = 0;
    }
    {
        MDI_Init(MDI);
        Post_Refresh_Test_Calls calls;
        calls.Can_Create = false;
        Pst_Update('U');
        EXPECT_EQ(MDI.nMDI, 0);
        EXPECT_EQ(calls.Calls,
                  (std::vector<std::string>{"cut U", "orientation 1 3", "create 1 Post Processing"}));
    }
}

// The picked node: a step change forgets it; a variable chosen afterwards shows its readout at the
// node of the step now shown.
TEST_F(Post_Refresh, PickForgottenOnAStepChangeAndReadOutForAChosenVariable) {
    Open_2D("readout");
    Post_Refresh_Test_Calls calls;
    Add_Windows({MDI_KIND_POSTPROCESSING});
    const auto pick = [] {
        PST.Pick.Flag = 1;
        PST.Pick.Node = Pst_Readout_Pick_Word(PST_READOUT_WORKPIECE, 1, false);
        PST.Pick.Aux = 3;
    };
    pick();
    {
        Scoped_Hook_Recorder hooks;
        PST.Step.Current = 2;
        PST.Variable = Model_Word(-40, 0);
        Pst_Update('R');
        EXPECT_EQ(PST.Pick.Node, 0);
        EXPECT_EQ(PST.Pick.Aux, 0);
        for (const std::string& text : hooks.Status_Texts)
            EXPECT_EQ(text.find("N3"), std::string::npos) << text;
    }
    pick();
    {
        Scoped_Hook_Recorder hooks;
        PST.Variable_Previous = PST.Variable;
        PST.Variable = Model_Word(40, 0);
        Pst_Update('R');
        ASSERT_FALSE(hooks.Status_Texts.empty());
        const std::string& text = hooks.Status_Texts.back();
        EXPECT_NE(text.find("N3 (1.5000, 1.0000, 0.0000)"), std::string::npos) << text;
        EXPECT_NE(text.find("0.6000"), std::string::npos) << text;
    }
}

// A 3-D project reads the step through the 3-D reader, a 2-D project through the 2-D reader.
TEST_F(Post_Refresh, TheProjectKindChoosesTheReader) {
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
    file.Steps = {Q3D_Test_Mesh_Step(mesh, 5, 0.25), Q3D_Test_Mesh_Step(mesh, 6, 0.75)};
    paths_.push_back(Post_Refresh_Test_Path("three", ".q3dsrf"));
    ASSERT_TRUE(Q3D_Test_Write(paths_.back(), file));
    PRJ.Info.Type = 3;
    PST.File.Set(paths_.back());
    ASSERT_TRUE(Q3DSRF_Open_Result(paths_.back()));
    ASSERT_EQ(PST.Step.nStep, 2);
    Post_Refresh_Test_Calls calls;
    Scoped_Hook_Recorder hooks;
    PST.Step.Current = 1;
    PST.Variable = Model_Word(-5, 0);
    Pst_Update('R');
    EXPECT_DOUBLE_EQ(PST.Time, 0.25);
    EXPECT_GE(PST.nWPCS, 1);
    EXPECT_TRUE(hooks.Boxes.empty());
}

// The first post window brought forward (restored when minimised, activated unless maximised or
// active) or closed; nothing without one.
TEST_F(Post_Refresh, TheFirstPostWindowIsActivatedOrClosed) {
    struct Case {
        int State;
        std::vector<std::string> Calls;
    };
    for (const Case& c : std::vector<Case>{{1, {"state 2", "restore 2"}},
                                           {0, {"state 2", "activate 2"}},
                                           {2, {"state 2"}},
                                           {3, {"state 2"}}}) {
        SCOPED_TRACE(c.State);
        Post_Refresh_Test_Calls calls;
        MDI_Init(MDI);
        Add_Windows({MDI_KIND_PROJECT, MDI_KIND_POSTPROCESSING, MDI_KIND_POSTPROCESSING});
        calls.State = c.State;
        std::int32_t index = -1;
        Pst_Activate_View(index);
        EXPECT_EQ(index, 2);
        EXPECT_EQ(calls.Calls, c.Calls);
    }
    Post_Refresh_Test_Calls calls;
    std::int32_t flag = -1;
    Pst_Close_View(flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(calls.Calls, (std::vector<std::string>{"close 2"}));
    MDI_Init(MDI);
    std::int32_t index = -1;
    Pst_Activate_View(index);
    Pst_Close_View(flag);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(calls.Calls.size(), 1u);
}

// The legend's ends through a step read ("R") and refreshes of what is held ("U"): the run's range in
// the global mode, the step's own in the local one, whichever refresh came before; the bodies keep
// the run's range the reader gave them.
TEST_F(Post_Refresh, TheLegendShowsTheRangeOfItsModeAfterEveryRefresh) {
    // The colour maps as the program starts with them (their level counts), whatever ran before.
    Color_Set_Defaults(0);
    Open_2D("legend");
    Post_Refresh_Test_Calls calls;
    Scoped_Hook_Recorder hooks;
    struct Case {
        const char* What;
        char Mode;
        std::int32_t Range_Mode, Step;
        double High; // the low end is 0 throughout
    };
    const Case cases[] = {
        {"step 1 read, global", 'R', PST_CONTOUR_GLOBAL, 1, 2.0},
        {"step 1 held, global", 'U', PST_CONTOUR_GLOBAL, 1, 2.0},
        {"step 1 held again", 'U', PST_CONTOUR_GLOBAL, 1, 2.0},
        {"step 1 held, local", 'U', PST_CONTOUR_LOCAL, 1, 0.4},
        {"step 2 read, local", 'R', PST_CONTOUR_LOCAL, 2, 0.8},
        {"step 2 held, global", 'U', PST_CONTOUR_GLOBAL, 2, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PST.Contour_Mode[40] = c.Range_Mode;
        PST.Step.Current = c.Step;
        // A step read follows a step change, which the stepping marks by negating the code.
        PST.Variable = Model_Word(c.Mode == 'R' ? -40 : 40, 0);
        Pst_Update(c.Mode);
        EXPECT_EQ(PST.Time, c.Step);
        const Color_Map_Record& map = Color_Map[Color_Map_Current];
        EXPECT_NEAR(map.Level[1], 0.0, 1e-6);
        EXPECT_NEAR(map.Level[map.nLevel], c.High, 1e-6);
        ASSERT_GE(PST.nWPCS, 1);
        EXPECT_DOUBLE_EQ(PST.WPCS(1).Range_Min, 0.0);
        EXPECT_DOUBLE_EQ(PST.WPCS(1).Range_Max, 2.0);
    }
}
