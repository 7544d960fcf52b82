// Which models of a stage the positioning tools move: the symmetry planes follow a workpiece only in
// the stage that holds them, in the Move page, a drag, the positioner's Drop and the centering tool
// alike.
#include "model/tools/stage_movers.h"

#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/centering_tool.h"
#include "model/tools/model_transform_apply.h"
#include "model/tools/model_transform_drag.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/positioner_runs.h"
#include "platform/recorder.h"
#include "tests/mesh/positioner_oracle.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using positioner_test::Point;

Model Stage_Movers_Box(const Point& lo, const Point& hi) {
    return positioner_test::To_Model(positioner_test::Box_With_Fine_Bottom(lo, hi, 2));
}

// Copies all 3 * nXYZ coordinates by value, counting from 1, so a snapshot taken before a run
// stays as it was while the tool changes the model, and two states compare with one ==.
std::vector<double> Stage_Movers_Vertices(const Model& m) {
    std::vector<double> v;
    for (int i = 1; i <= 3 * m.V3.nXYZ; ++i) v.push_back(m.V3.XYZ(i));
    return v;
}

// Each key is stored twice, as the stage's hMDI and as the hWnd of its document, and the two must
// agree. Neither may be 0, which the first transform sink answers with false.
constexpr Window_Key STAGE_MOVERS_KEY_STAGE_1 = 701, STAGE_MOVERS_KEY_STAGE_2 = 702;

// Two stages, each a workpiece (stage 1 at the origin, stage 2 at x 10) with an upper die 2 above it;
// documents 1 and 2 show them. The symmetry plane belongs to the symmetry item of stage 1.
class Stage_Movers : public ::testing::Test {
protected:
    // The test body calls this again before each run, so it has to rebuild the modules, models,
    // tree and windows without relying on what an earlier run left.
    void SetUp() override {
        Init_Modules(1);
        Tool_Init(Tool);
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};
        Centering_Pick = Centering_Pick_Record{};
        Centering_Window = 0;
        Transform_Undo_Forget();
        Transform_Typed = Transform_Typed_Record{};

        PRE_Resize_Model1(PRE.WPCS, 2);
        PRE_Resize_Model2(PRE.UDIE, 2);
        PRE_Resize_SYMM(PRE.SYMM, 1);
        PRE.WPCS(1) = Stage_Movers_Box({0, 0, 0}, {1, 1, 1});
        PRE.WPCS(2) = Stage_Movers_Box({10, 0, 0}, {11, 1, 1});
        PRE.UDIE(1) = Stage_Movers_Box({0, 3, 0}, {1, 4, 1});
        PRE.UDIE(2) = Stage_Movers_Box({10, 3, 0}, {11, 4, 1});
        // The plane is flat at z 0.5 and reaches from x -5 to 15, across both workpieces (x 0 to 1
        // and x 10 to 11). Its position therefore does not tell which stage holds it.
        PRE.SYMM(1) = Stage_Movers_Box({-5, -5, 0.5}, {15, 5, 0.5});
        PRE_Resize_PROC(PRE.PROC, 2);
        for (std::int32_t s = 1; s <= 2; ++s) {
            PROC& stage = PRE.PROC(s);
            PRE_Resize_Models(stage.Models, 2);
            stage.nMODL = 2;
            // Entry 1 is the workpiece and entry 2 the upper die, both with the stage's own number
            // as index. The plane is not an entry, so Select_Workpiece cannot select it.
            stage.Models(1).Kind = 30, stage.Models(1).Index = s;
            stage.Models(2).Kind = 34, stage.Models(2).Index = s;
            stage.iMDI = s;
            stage.hMDI = s == 1 ? STAGE_MOVERS_KEY_STAGE_1 : STAGE_MOVERS_KEY_STAGE_2;
        }
        PRJ_Resize_WPCS(PRJ.WPCS, 2);
        PRJ_Resize_UDIE(PRJ.UDIE, 2);
        PRJ_Resize_SYMM(PRJ.SYMM, 1);

        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        for (std::int32_t s = 1; s <= 2; ++s) {
            const std::int32_t stage = PRJ_Append_Item(t, PRJ_Label_Text("Stage"), PRJ_ITEM_STAGE, s, 0);
            // Both stages get a symmetry item, but the one under stage 2 has number 0 and so names
            // no plane. The parent is the index that the append of the stage returned.
            PRJ_Append_Item(t, PRJ_Label_Text("Symmetry"), PRJ_ITEM_SYMMETRY, s == 1 ? 1 : 0, stage);
        }

        MDI_Resize(MDI.MDI_Table, 2);
        for (std::int32_t d = 1; d <= 2; ++d) {
            Window_View& v = MDI.MDI_Table(d);
            v.Kind = MDI_KIND_PREPROCESSING;
            v.Index = d;
            v.hWnd = d == 1 ? STAGE_MOVERS_KEY_STAGE_1 : STAGE_MOVERS_KEY_STAGE_2;
            v.Viewport[2] = 400, v.Viewport[3] = 200;
            // A box 40 by 20 units in a viewport of 400 by 200 pixels gives 0.1 units a pixel. The
            // matrix below is the identity, with ones at 0, 5, 10 and 15.
            v.View_Box[0] = -20, v.View_Box[1] = -10, v.View_Box[2] = 20, v.View_Box[3] = 10;
            for (int i = 0; i < 16; ++i) v.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        }
        // The first sink returns the key of stage 1 in the runs for stage 2 as well; the others do
        // nothing or answer false.
        Positioner_Set_Window_Sinks({[] { return STAGE_MOVERS_KEY_STAGE_1; }, [](Window_Key) {},
                                     [](Window_Key) { return false; }, [](Window_Key) { return false; },
                                     [](Window_Key) {}, [](Window_Key) {}, [](std::int32_t) {}});
        Transform_Set_Window_Sinks(
            {[](Window_Key w) { return w != 0; }, [](Window_Key) {}, [](std::int32_t) {}});
        Transform_Set_Page_Sinks({[](std::int32_t, bool) {}, [] {}});
    }
    void TearDown() override {
        Positioner_Set_Window_Sinks({});
        Transform_Set_Window_Sinks({});
        Transform_Set_Page_Sinks({});
        Transform_Undo_Forget();
        Tool_Init(Tool);
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};
        Centering_Pick = Centering_Pick_Record{};
        Centering_Window = 0;
        Init_Modules(1);
    }

    // The workpiece of stage s selected (what the selection-driven tools move).
    static void Select_Workpiece(std::int32_t s) {
        // Writes the flag of every entry in both stages, so a selection made earlier is cleared
        // and exactly one entry stays selected.
        for (std::int32_t k = 1; k <= 2; ++k)
            for (int i = 1; i <= 2; ++i) PRE.PROC(k).Models(i).Select = k == s && i == 1 ? 1 : 0;
    }

    Scoped_Hook_Recorder recorder_;
};

} // namespace

TEST_F(Stage_Movers, PlanesFollowOnlyAWorkpieceOfTheStageThatHoldsThem) {
    struct Case {
        const char* name;
        std::function<void(std::int32_t stage)> run; // the tool on the stage's workpiece and window
    };
    const Case cases[] = {
        {"Move page, displacement",
         [](std::int32_t s) {
             Select_Workpiece(s);
             Tool.Positioner_State.Transform_Mode = Model_Word(TRANSFORM_PAGE_MOVE, 0);
             // The first point takes the displacement (1, 0, 0); coordinates are typed one at a
             // time, with point and axis counted from 0.
             for (int j = 0; j < 3; ++j) Transform_Point_Type_In(0, j, j == 0 ? 1.0 : 0.0);
             Tool.Positioner_State.Drag_Window = {s, s == 1 ? STAGE_MOVERS_KEY_STAGE_1
                                                            : STAGE_MOVERS_KEY_STAGE_2};
             Transform_Apply(TRANSFORM_PAGE_MOVE, "");
         }},
        {"drag along +x",
         [](std::int32_t s) {
             Select_Workpiece(s);
             const double x[3] = {1, 0, 0};
             std::copy(x, x + 3, Tool.Positioner_State.Direction);
             // The mouse goes from (100, 100) to (130, 100): 30 pixels to the right, or 3 units
             // along x at 0.1 units a pixel.
             Mouse_Drag.P1[0] = Mouse_Drag.P1[1] = 100;
             Mouse_Drag.P2[0] = 130, Mouse_Drag.P2[1] = 100;
             std::int32_t redraw = 0;
             Drag_Translate_Models(s, redraw);
         }},
        {"Drop up onto the die",
         [](std::int32_t s) {
             Select_Workpiece(s);
             // The workpiece ends at y 1 and the die above it starts at y 3 over the same x and z,
             // so there is a gap of 2 to close in this direction.
             const double y[3] = {0, 1, 0};
             std::copy(y, y + 3, Tool.Positioner_State.Direction);
             Positioner_Drop_Selected();
         }},
        {"centering, centre to the origin",
         [](std::int32_t s) {
             // Nothing is selected here: the tool gets its stage from the activated window. The
             // vertices are compared after the close, so the move made by the preview has to
             // outlast it.
             Centering_Open(CENTERING_TO_ORIGIN);
             Centering_Activate_Window(s);
             Centering_Preview();
             Centering_Close();
         }},
    };
    for (const Case& c : cases) {
        for (std::int32_t s : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", stage " << s);
            // The framework has already called SetUp once; this pair discards that state or the
            // previous run's, so no move carries over into the next snapshot.
            TearDown();
            SetUp();
            const std::vector<double> workpiece = Stage_Movers_Vertices(PRE.WPCS(s)),
                                      plane = Stage_Movers_Vertices(PRE.SYMM(1));
            c.run(s);
            EXPECT_NE(Stage_Movers_Vertices(PRE.WPCS(s)), workpiece); // the tool moved the workpiece
            // A shift along x or y leaves the plane z = 0.5 geometrically the same, so the
            // vertices are compared. For stage 2 they must match exactly, without a tolerance.
            if (s == 1)
                EXPECT_NE(Stage_Movers_Vertices(PRE.SYMM(1)), plane);
            else
                EXPECT_EQ(Stage_Movers_Vertices(PRE.SYMM(1)), plane);
        }
    }
}
