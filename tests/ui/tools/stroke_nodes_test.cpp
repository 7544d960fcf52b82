// The two picking dialogs of a stage window driven as the user does: mouse clicks in the window go
// through the gesture machine, the CPU selection pass and the pick dispatcher. The stroke-node dialog
// fills P1 and P2 from clicks on a die and stores them into the working forming record on OK; the
// symmetry-plane dialog adds a plane on a workpiece face, deletes it again and commits on OK.
#include "model/tools/mirror_plane_builder.h"
#include "model/tools/stroke_node_hits.h"
#include "tests/gl/pre_stage_fixture.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "gl/facing_flags.h"
#include "gl/select_render.h"
#include "gl/view_gestures.h"
#include "model/module_init.h"
#include "model/process/stage_counts.h"
#include "model/records/pick_buffer.h"
#include "model/records/project_tree_items.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/tree/symmetry_item_commands.h"
#include "platform/recorder.h"
#include "ui/process/stroke_nodes_window.h"
#include "ui/tools/mirror_planes_window.h"
#include "ui/tools/pick_hit_dispatch.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using pre_fixture::Stage;

// The window side of the gestures without a window: the CPU selection pass and the dispatchers.
class Pick_Acts : public View_Gesture_Acts {
public:
    void Select_Render(std::int32_t id) override { View_Select_Render_CPU(id); }
    std::int32_t Pick_Hit(std::int32_t id, std::int32_t kind) override {
        std::int32_t changed = 0;
        Pick_Hit_Dispatch(id, kind, changed);
        return changed;
    }
    std::int32_t Symmetry_Plane_Delete(std::int32_t id, std::int32_t kind) override {
        std::int32_t changed = 0;
        SYMM_Plane_Pick_Delete(id, kind, changed);
        return changed;
    }
};

// Stage 1 in pre-processing window 1 (200 x 200 pixels over -5 .. 5, seen from +z) showing a cube
// of side 2 about the origin, as upper die 1 ("Punch") or as workpiece 1; the project tree holds the
// stage, the die and the stage's symmetry item.
class Node_Window_Click : public Stage {
protected:
    void SetUp() override {
        Test_Application();
        Stage::SetUp();
        Init_Module_PRJ(0);
        Init_Module_Pick(0);
        Init_Module_Select(0);
        Language_Index = LANGUAGE_ENGLISH;
        Zaveduv_Edit = Zaveduv{};
        PRJ.Info.Type = 3;
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        t.nItem = 1;
        const std::int32_t stage = PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
        t.nItem = stage + 1;
        punch = PRJ_Append_Item(t, PRJ_Label_Text("Punch"), PRJ_ITEM_UDIE_MODEL, 1, stage) + 1;
        t.nItem = punch;
        symmetry = PRJ_Append_Item(t, PRJ_Label_Text("Symm_Plane (0)"), PRJ_ITEM_SYMMETRY, 0, stage) + 1;
        t.nItem = symmetry;

        id = Window(1);
        Window_View& w = MDI.MDI_Table(id);
        const std::int32_t area[4] = {0, 0, 200, 200};
        std::memcpy(w.Client_Area, area, sizeof area);
        std::memcpy(w.Viewport, area, sizeof area);
        View_Set_Gesture_Acts(&acts);
        Select_Pick_Method = Select_Method::CPU;
        Stroke_Nodes_Sinks_Install();
        Mirror_Planes_Sinks_Install();
    }
    void TearDown() override {
        if (Stroke_Nodes_Window* d = Stroke_Nodes_Open_Dialog()) d->close();
        if (Mirror_Planes_Window* d = Mirror_Planes_Open_Dialog()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        View_Set_Gesture_Acts(nullptr);
        Stroke_Set_Changed_Sink(nullptr);
        SYMM_Set_Changed_Sink(nullptr);
        Select_Pick_Method = Select_Method::Auto;
        Init_Module_Select(0);
        Init_Module_Pick(0);
        Init_Module_PRJ(0);
        PRJ_SYMM_Target = {};
        Zaveduv_Edit = Zaveduv{};
        Stage::TearDown();
    }

    void Show_Cube(std::int32_t kind) {
        Model& m = Body(kind, 1, fixtures::Cube(2.0, {-1, -1, -1}));
        Entry(kind, 1);
        Model_Update_Face_Facing(id, m);
    }

    // A left click at the world point (x, y) of the window's view plane.
    void Click(double x, double y) {
        const int px = static_cast<int>((x + 5) * 20), py = 200 - static_cast<int>((y + 5) * 20);
        View_LButton_Down(id, MOUSE_KEY_LEFT, px, py);
        View_LButton_Up(id, 0, px, py);
    }

    static std::string Text(QLineEdit* e) { return e->text().toStdString(); }

    Pick_Acts acts;
    std::int32_t id = 0, punch = 0, symmetry = 0;
};

TEST_F(Node_Window_Click, ClicksOnTheDieFillP1AndP2AndOkStoresThem) {
    Show_Cube(34);
    Stroke_Pick.Window_ID = id;
    QDialog owner;
    owner.show();
    Open_Dialog_Stroke(&owner, 0);
    Stroke_Nodes_Window* d = Stroke_Nodes_Open_Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(owner.isVisible()); // the forming dialog steps aside while nodes are picked
    EXPECT_EQ(Stroke_Pick.Open, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_STROKE);
    for (int p : {1, 2}) EXPECT_EQ(Text(d->Die_Field(p)), "");

    // Near the corner (1, 1, 1) of the front face: node 8 of the die becomes P1.
    Click(0.9, 0.9);
    EXPECT_EQ(Text(d->Die_Field(1)), "Punch");
    EXPECT_EQ(Text(d->Node_Field(1)), "8");
    EXPECT_EQ(Text(d->Node_Field(2)), "");
    // Near the corner (-1, -1, 1): node 5 becomes P2.
    Click(-0.9, -0.8);
    EXPECT_EQ(Text(d->Node_Field(2)), "5");
    // A click beside the die picks nothing.
    Click(3, 3);
    EXPECT_EQ(Stroke_Pick.Count, 2);

    Scoped_Hook_Recorder recorder;
    d->Ok_Button()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(Stroke_Nodes_Open_Dialog(), nullptr);
    const std::int32_t stored[4] = {1, 8, 1, 5};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Zaveduv_Edit.Stroke_Nodes[k], stored[k]) << k;
    EXPECT_TRUE(owner.isVisible());
    EXPECT_EQ(Stroke_Pick.Open, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
    EXPECT_EQ(Select.Pick_Mode, 0);
}

// Opening shows the stored pair; Clear empties it, OK then refuses and the dialog stays; Esc closes
// without storing and brings the forming dialog back.
TEST_F(Node_Window_Click, StoredPairClearRefusalAndEsc) {
    Show_Cube(34);
    Stroke_Pick.Window_ID = id;
    const std::int32_t stored[4] = {1, 3, 1, 6};
    std::memcpy(Zaveduv_Edit.Stroke_Nodes, stored, sizeof stored);
    QDialog owner;
    owner.show();
    Open_Dialog_Stroke(&owner, 0);
    Stroke_Nodes_Window* d = Stroke_Nodes_Open_Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(d->Die_Field(1)), "Punch");
    EXPECT_EQ(Text(d->Node_Field(1)), "3");
    EXPECT_EQ(Text(d->Node_Field(2)), "6");
    EXPECT_EQ(Stroke_Pick.Count, 2);

    d->Clear_Button()->click();
    for (int p : {1, 2}) {
        EXPECT_EQ(Text(d->Die_Field(p)), "");
        EXPECT_EQ(Text(d->Node_Field(p)), "");
    }
    {
        Scoped_Hook_Recorder recorder;
        d->Ok_Button()->click();
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Pick the first node (P1) on punch/die for stroke control...");
    }
    EXPECT_EQ(Stroke_Nodes_Open_Dialog(), d);
    Click(0.9, 0.9);
    EXPECT_EQ(Text(d->Node_Field(1)), "8");
    QTest::keyClick(d, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Stroke_Nodes_Open_Dialog(), nullptr);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Zaveduv_Edit.Stroke_Nodes[k], stored[k]) << k;
    EXPECT_TRUE(owner.isVisible());
    EXPECT_EQ(Select.Pick_Mode, 0);
}

// Add: a click on the workpiece's front face adds a plane; Delete: a click on it removes it again;
// OK commits the planes and labels the symmetry item, and the pick words go back to 0.
TEST_F(Node_Window_Click, PlanesAddedAndDeletedByClicks) {
    Show_Cube(30);
    SYMM_Dialog.Window_ID = id;
    PRJ_SYMM_Target.Item = symmetry;
    Mirror_Planes_Window* d = Mirror_Planes_Open(nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(SYMM_Dialog.Open, 1);
    EXPECT_TRUE(d->Add_Button()->isChecked());
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_SYMMETRY);
    EXPECT_EQ(Select.Pick_Mode, 1);
    EXPECT_EQ(Text(d->Count_Field()), "0");

    Click(0.3, 0.2);
    ASSERT_EQ(PRE.nSYMM, 1);
    EXPECT_EQ(Text(d->Count_Field()), "1");
    EXPECT_DOUBLE_EQ(PRE.SYMM(1).T3.Norm(3), 1.0);
    EXPECT_DOUBLE_EQ(PRE.SYMM(1).Range[4], 1.0);
    {
        Scoped_Hook_Recorder recorder;
        Click(-0.5, 0.5); // the same face again
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "The plane is already defined...");
        // And in the user's language.
        recorder.Clear();
        Language_Index = LANGUAGE_JAPANESE;
        Click(-0.5, 0.5);
        Language_Index = LANGUAGE_ENGLISH;
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "この対称面はすでに定義されています...");
    }
    EXPECT_EQ(PRE.nSYMM, 1);

    d->Delete_Button()->click();
    EXPECT_EQ(Select.Pick_Mode, -1);
    Click(4, 4); // beside the plane
    EXPECT_EQ(PRE.nSYMM, 1);
    Click(0.5, -0.5);
    EXPECT_EQ(PRE.nSYMM, 0);
    EXPECT_EQ(Text(d->Count_Field()), "0");

    d->Add_Button()->click();
    Click(0.3, 0.2);
    d->Delete_Button()->click();
    d->Reset_Button()->click(); // every plane goes, Add is armed again
    EXPECT_EQ(PRE.nSYMM, 0);
    EXPECT_TRUE(d->Add_Button()->isChecked());
    EXPECT_EQ(Select.Pick_Mode, 1);
    Click(0.3, 0.2);

    d->Ok_Button()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Mirror_Planes_Open_Dialog(), nullptr);
    EXPECT_EQ(PRJ.nSYMM, 1);
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(symmetry), 1);
    EXPECT_EQ(std::string(PRJ.Tree_Item.Name(symmetry).View()), "Symm_Plane (1)");
    EXPECT_EQ(SYMM_Dialog.Open, 0);
    EXPECT_EQ(Select.Pick_Mode, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
}

TEST_F(Node_Window_Click, CancelLeavesTheProjectsPlanes) {
    Show_Cube(30);
    SYMM_Dialog.Window_ID = id;
    PRJ_SYMM_Target.Item = symmetry;
    Mirror_Planes_Window* d = Mirror_Planes_Open(nullptr);
    Click(0.3, 0.2);
    ASSERT_EQ(PRE.nSYMM, 1);
    QTest::keyClick(d, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Mirror_Planes_Open_Dialog(), nullptr);
    EXPECT_EQ(PRJ.nSYMM, 0);
    EXPECT_EQ(std::string(PRJ.Tree_Item.Name(symmetry).View()), "Symm_Plane (0)");
    // Closed: a click reaches no plane handler.
    Click(0.3, 0.2);
    EXPECT_EQ(PRE.nSYMM, 1);
}

// Both dialogs in the five languages: every control inside the dialog, the texts whole and drawn
// with real glyphs. The pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Node_Window_Click, EveryLanguageIsDrawn) {
    Show_Cube(34);
    Stroke_Pick.Window_ID = id;
    SYMM_Dialog.Window_ID = id;
    for (const shots::Language& l : shots::LANGUAGES) {
        const std::int32_t language = l.Index;
        Language_Index = language;
        const std::int32_t stored[4] = {1, 3, 1, 6};
        std::memcpy(Zaveduv_Edit.Stroke_Nodes, stored, sizeof stored);
        Open_Dialog_Stroke(nullptr, 0);
        Stroke_Nodes_Window* s = Stroke_Nodes_Open_Dialog();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
        for (QWidget* w :
             {static_cast<QWidget*>(s->Clear_Button()), static_cast<QWidget*>(s->Cancel_Button()),
              static_cast<QWidget*>(s->Node_Field(2))}) {
            const QRect r(w->mapTo(s, QPoint(0, 0)), w->size());
            EXPECT_TRUE(s->rect().contains(r)) << language;
        }
        EXPECT_GE(s->Clear_Button()->width(), s->Clear_Button()->sizeHint().width());
        // The two dialogs' own texts read in English in every language but Korean.
        shots::Expect_Drawn_Translated(*s, QString("stroke_nodes_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(*s, language));
        EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(*s).join(" | ").toStdString(), "");
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Mirror_Planes_Window* m = Mirror_Planes_Open(nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        for (QWidget* w :
             {static_cast<QWidget*>(m->Delete_Button()), static_cast<QWidget*>(m->Cancel_Button()),
              static_cast<QWidget*>(m->Count_Field())}) {
            const QRect r(w->mapTo(m, QPoint(0, 0)), w->size());
            EXPECT_TRUE(m->rect().contains(r)) << language;
        }
        EXPECT_GE(m->Delete_Button()->width(), m->Delete_Button()->sizeHint().width());
        shots::Expect_Drawn_Translated(*m, QString("mirror_planes_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(*m, language));
        EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(*m).join(" | ").toStdString(), "");
        m->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
