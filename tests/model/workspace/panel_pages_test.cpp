// The automatic-shape page of the model panel: what it loads from a model, the rebuild in place with
// the rename, the pre-processing copy and the view's fit and redraw, and what a cancelled dialog, an
// empty shape or a document without such a model leave alone.
#include "model/workspace/panel_pages.h"

#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/workspace/auto_shape_checks.h"
#include "model/workspace/auto_shape_models.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A model is recognised by Kind, Tag and, for round bodies, the first value of Local_A. The two
// refused cases show that a known dimension is not enough: both have Dim 3 and still give no
// shape.
TEST(PanelAutoShapeLoad, ReadsTheShapeFromTheModel) {
    struct Case {
        const char* what;
        std::int32_t kind, tag, dim;
        double a[3], b[3];
        bool loaded;
        std::int32_t shape;
    };
    // Kind 1 with Tag 1 is a cylinder or a pipe depending on a[0]: 4 gives shape 2, while 0.00005
    // is treated like 0 and gives shape 1. Kind 1 with Tag 7 is refused, so Kind alone does not
    // decide.
    const Case cases[] = {
        {"circular cylinder", 1, 1, 3, {0, 0, 10}, {30, 0, -360}, true, 1},
        {"pipe", 1, 1, 3, {4, 0, 10}, {30, 0, -360}, true, 2},
        {"pipe of inner radius 0.00005", 1, 1, 3, {0.00005, 0, 10}, {30, 0, -360}, true, 1},
        {"box", 1, 2, 3, {0, 0, 10}, {30, 5, 0}, true, 3},
        {"sphere", 2, 0, 2, {6, 6, 6}, {6, 0, 0}, true, 4},
        {"elliptic cylinder", 3, 1, 3, {10, 0, 4}, {30, 0, -180}, true, 5},
        {"imported surface", 5, 0, 3, {1, 2, 3}, {4, 5, 6}, false, 0},
        {"body from the simulation files", 1, 7, 3, {1, 2, 3}, {4, 5, 6}, false, 0},
    };
    // AutoShape is a global, so it is put back after the loop. The checks in between are all
    // EXPECT, which do not leave the function, so a failed check still reaches the restore.
    const AutoShape_Record saved = AutoShape;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset a refused case could show the shape of the case before it, such as 5
        // from the elliptic cylinder, instead of 0.
        AutoShape = AutoShape_Record{};
        Model m;
        m.Kind = c.kind, m.Tag = c.tag, m.Dim = c.dim;
        std::copy(c.a, c.a + 3, m.Local_A);
        std::copy(c.b, c.b + 3, m.Local_B);
        EXPECT_EQ(Panel_AutoShape_Load(m), c.loaded);
        EXPECT_EQ(AutoShape.Shape, c.shape);
        if (!c.loaded) continue;
        EXPECT_EQ(AutoShape.Dimension, c.dim);
        EXPECT_EQ(AutoShape.Mode, c.tag);
        EXPECT_EQ(AutoShape.Sweep1, c.b[1]);
        EXPECT_EQ(AutoShape.Sweep2, c.b[2]);
        // A sphere takes its radius from a[0]. The other shapes read the same slot as X1, with
        // a[2] as X2 and b[0] as Y2: the pipe gives 4, 10 and 30.
        if (c.shape == 4) {
            EXPECT_EQ(AutoShape.Radius, c.a[0]);
        } else {
            EXPECT_EQ(AutoShape.X1, c.a[0]);
            EXPECT_EQ(AutoShape.X2, c.a[2]);
            EXPECT_EQ(AutoShape.Y2, c.b[0]);
        }
    }
    AutoShape = saved;
}

// The hooks, the pre-processing sink and the dialog write to one log, so a single vector
// comparison checks both which steps ran and their order.
class PanelAutoShapeEdit : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Project::SetUp();
        MDI_Init(MDI);
        import_windows_fixture::Record_Windows();
        saved_ = AutoShape;
        Panel_Pages_Set_Services({[this] { calls.push_back("close"); }});
        // The current set is read first and only three acts are replaced, so the others stay as
        // they were installed.
        PRE_Window_Acts acts = PRE_Get_Window_Acts();
        acts.Facing = [this](std::int32_t doc, Model&) { calls.push_back("facing " + std::to_string(doc)); };
        acts.Fit = [this](std::int32_t doc) { calls.push_back("fit " + std::to_string(doc)); };
        acts.Repaint = [this](std::int32_t doc) { calls.push_back("repaint " + std::to_string(doc)); };
        PRE_Set_Window_Acts(acts);
        // An entry holds the kind, then the first and last ordinal: "pre 2 1 1" is the upper die,
        // from 1 to 1.
        PRJ_Set_To_PRE_Sink([this](int kind, std::int32_t first, std::int32_t last) {
            calls.push_back("pre " + std::to_string(kind) + " " + std::to_string(first) + " " +
                            std::to_string(last));
        });
    }
    void TearDown() override {
        // The installed callbacks capture this fixture, so they must be removed before it is
        // destroyed; a later call would otherwise reach a dead object.
        Panel_Pages_Set_Services({});
        PRJ_Set_To_PRE_Sink(nullptr);
        PRE_Set_Window_Acts({});
        MDI_Init(MDI);
        AutoShape = saved_;
        Project::TearDown();
    }

    // A workspace pipe (inner radius 4, outer 10, height 30) with its row and window: document 1.
    void Make_Workspace_Pipe() {
        const std::int32_t mode = 1, dimension = 3;
        const double x1 = 4, y1 = 0, x2 = 10, y2 = 30, sweep1 = 0, sweep2 = -360;
        const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(AutoShape_Add_WSP(x1, y1, x2, y2, mode, dimension, sweep1, sweep2, o, u, v));
        ASSERT_EQ(MDI.nMDI, 1);
        // Drops whatever was logged while the pipe was added, so the expected lists start with the
        // edit itself.
        calls.clear();
    }

    // The dialog as the user confirms it: a sphere of the given radius (0 gives no surface).
    std::function<int()> Sphere_Dialog(double radius, int answer = 1) {
        return [this, radius, answer] {
            // The copy is taken before the fields below are overwritten, so the test can see what
            // the editor loaded for the dialog.
            seen = AutoShape;
            calls.push_back("dialog");
            AutoShape.Shape = AUTOSHAPE_SPHERE;
            AutoShape.Radius = radius;
            AutoShape.Mode = 1;
            AutoShape.Sweep1 = 0;
            AutoShape.Sweep2 = -360;
            for (int i = 0; i < 3; ++i) AutoShape.Origin[i] = 99; // the dialog's frame is not used
            return answer;
        };
    }

    std::vector<std::string> calls;
    AutoShape_Record seen;
    Scoped_Hook_Recorder recorder;

private:
    AutoShape_Record saved_;
};

TEST_F(PanelAutoShapeEdit, WorkspaceModelIsRebuiltRenamedAndFitted) {
    Make_Workspace_Pipe();
    // The reference is taken before the edit and read after it, which relies on the rebuild
    // filling the same array element.
    Model& m = WSP_Model(1);
    // The model's own name and its row's name are separate: after the edit the model is still
    // "Pipe A" while the row reads "Sphere".
    m.Name.Set("Pipe A");
    Panel_AutoShape_Edit(1, Sphere_Dialog(3));
    EXPECT_EQ(seen.Shape, AUTOSHAPE_CYLINDRICAL_PIPE);
    EXPECT_EQ(seen.X1, 4);
    EXPECT_EQ(seen.X2, 10);
    EXPECT_EQ(seen.Y2, 30);
    // The dialog runs before any window act, and there is no "pre" entry because a workspace model
    // has no pre-processing copy to refresh.
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "dialog", "facing 1", "fit 1", "repaint 1"}));
    EXPECT_EQ(m.Kind, 2);
    EXPECT_EQ(m.Local_A[0], 3);
    EXPECT_EQ(m.Name.View(), "Pipe A");
    EXPECT_NEAR(m.Range[1], 3, 1e-9);
    EXPECT_EQ(m.Local_O[0], 0);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Sphere");
    EXPECT_EQ(WSP.WSP_List.Index(1), 1);
    EXPECT_EQ(AutoShape.Origin[0], 0); // the identity frame, not the dialog's
    EXPECT_EQ(WSP.nModel, 1);
}

TEST_F(PanelAutoShapeEdit, CancelOrNoSurfaceLeavesTheModel) {
    struct Case {
        const char* what;
        double radius;
        int answer;
        std::vector<std::string> calls;
        std::size_t boxes;
    };
    // The cancel case has a usable radius of 3, so the answer 0 alone must stop the edit. The
    // other case confirms with radius 0 and must give one message box.
    const Case cases[] = {
        {"cancel", 3, 0, {"close", "dialog"}, 0},
        {"no surface", 0, 1, {"close", "dialog"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty workspace and window table, since the helper expects its pipe
        // to be document 1.
        Init_Module_WSP(0);
        MDI_Init(MDI);
        recorder.Clear();
        Make_Workspace_Pipe();
        const Model& m = WSP_Model(1);
        // The vertex count catches a mesh that was rebuilt even if the other fields were put back.
        const std::int32_t vertices = m.V3.nXYZ;
        Panel_AutoShape_Edit(1, Sphere_Dialog(c.radius, c.answer));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(recorder.Boxes.size(), c.boxes);
        EXPECT_EQ(m.Kind, 1);
        EXPECT_EQ(m.V3.nXYZ, vertices);
        EXPECT_EQ(m.Local_A[0], 4);
        EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Cylindrical Pipe");
    }
}

// A project workpiece or die is rebuilt and its pre-processing copy refreshed; a document that shows
// no model of the lists runs nothing.
TEST_F(PanelAutoShapeEdit, ProjectModelsAndOtherDocuments) {
    struct Case {
        const char* what;
        std::int32_t doc_kind, item_kind, ordinal;
        std::vector<std::string> calls;
    };
    // The item kind picks the array in a project window: 30, 35 and 41 reach the workpiece, upper
    // die and lower die, logged as kinds 1, 2 and 3. The last four cases must stop before "close"
    // and "dialog".
    const Case cases[] = {
        {"workpiece",
         MDI_KIND_PROJECT,
         30,
         1,
         {"close", "dialog", "facing 1", "pre 1 1 1", "fit 1", "repaint 1"}},
        {"upper die",
         MDI_KIND_PROJECT,
         35,
         1,
         {"close", "dialog", "facing 1", "pre 2 1 1", "fit 1", "repaint 1"}},
        {"lower die",
         MDI_KIND_PROJECT,
         41,
         1,
         {"close", "dialog", "facing 1", "pre 3 1 1", "fit 1", "repaint 1"}},
        {"workpiece beyond the array", MDI_KIND_PROJECT, 30, 2, {}},
        {"workspace die item", MDI_KIND_WORKSPACE, 34, 1, {}},
        {"workspace model beyond the count", MDI_KIND_WORKSPACE, 30, 2, {}},
        {"post-processing window", MDI_KIND_POSTPROCESSING, 30, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDI_Init(MDI);
        // Each array gets exactly one element, which puts ordinal 2 in the cases out of range.
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        WSP_Resize_Model(WSP_Model, 1);
        for (Model* m : {&PRJ_WPCS(1), &PRJ_UDIE(1), &PRJ_LDIE(1), &WSP_Model(1)}) {
            Model_Reset(*m);
            m->Kind = 5;
            m->Dim = 3;
        }
        AutoShape.Dimension = 0; // no shape was made yet in this run
        MDI.nMDI = 1;
        MDI_Resize(MDI.MDI_Table, 1);
        MDI.MDI_Table(1).Kind = c.doc_kind;
        MDI.MDI_Table(1).Sub_Kind = c.item_kind;
        MDI.MDI_Table(1).Index = c.ordinal;
        calls.clear();
        Panel_AutoShape_Edit(1, Sphere_Dialog(2));
        EXPECT_EQ(calls, c.calls);
        // With an empty expected list the dialog did not run, so seen would still hold the copy
        // from an earlier case.
        if (c.calls.empty()) continue;
        // An imported body loads no shape; the dialog still opens on its dimension, so that it can
        // be confirmed.
        EXPECT_EQ(seen.Dimension, 3);
        const Model& m = c.item_kind == 30 ? PRJ_WPCS(1) : c.item_kind == 35 ? PRJ_UDIE(1) : PRJ_LDIE(1);
        // These bodies never had a frame (all zero): the sphere is built on the world's axes.
        EXPECT_EQ(m.Kind, 2);
        EXPECT_GT(m.T3.nFace, 0);
        // Radius 2 gives a width of 4 on both axes. Axes left at zero would collapse the points to
        // a width of 0.
        EXPECT_NEAR(m.Range[1] - m.Range[0], 4, 0.01);
        EXPECT_NEAR(m.Range[3] - m.Range[2], 4, 0.01);
    }
}

} // namespace
