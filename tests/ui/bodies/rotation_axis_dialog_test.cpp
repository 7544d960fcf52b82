// The rotation-axis dialog as the user drives it: coordinates typed into the grid and walked with
// Tab, OK storing the axis with the die's rotating kind, Cancel leaving everything as it was, OK
// refusing two equal points, reopening; and the pick dispatcher turning a face hit into the node
// nearest to the click. With QUELM_SCREENSHOTS set to a folder the dialog is also saved there as a
// picture in English and Korean.
#include "model/bodies/rotation_axis_edit.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/records/pick_buffer.h"
#include "model/shell/interaction_state.h"
#include "tests/model/rotation_axis_fixture.h"
#include "ui/bodies/rotation_axis_dialog.h"
#include "ui/tools/pick_hit_dispatch.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace rotation_axis_fixture;

class Axis_Dialog_Test : public Axis_Project {
protected:
    void SetUp() override {
        Test_Application();
        Axis_Project::SetUp();
        Rotation_Axis_Sinks_Install();
        Dialog_Placement.Rect[0] = Dialog_Placement.Rect[1] = 40;
    }
    void TearDown() override {
        if (Rotation_Axis_Dialog* d = Rotation_Axis_Open_Dialog()) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Rotation_Axis_Set_Window_Sinks({}, {}, {});
        Axis_Set_Sinks({}, {}, {});
        Language_Index = LANGUAGE_ENGLISH;
        Axis_Project::TearDown();
    }

    static Rotation_Axis_Dialog* Open_On(std::int32_t kind, std::int32_t item_kind, std::int32_t ordinal) {
        Rotation_Axis_Dialog* d = Rotation_Axis_Open(kind, item_kind, ordinal, nullptr);
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }
    static QLineEdit* Editor(Rotation_Axis_Dialog* d) {
        for (QLineEdit* e : d->Table()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    static void Click_Cell(Rotation_Axis_Dialog* d, int row, int column) {
        QTableView* t = d->Table();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(row, column)).center());
    }
    // Types six coordinates from P1.X on, Tab after each, as a user walks the grid.
    static void Type_Axis(Rotation_Axis_Dialog* d, const std::array<const char*, 6>& texts) {
        Click_Cell(d, 0, AXIS_COL_X);
        for (const char* text : texts) {
            QLineEdit* e = Editor(d);
            ASSERT_NE(e, nullptr);
            e->selectAll();
            QTest::keyClicks(e, text);
            QTest::keyClick(e, Qt::Key_Tab);
        }
    }
    static void Close_Deferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(Axis_Dialog_Test, OkStoresTheTypedAxisAndTheDieTurnsRotating) {
    Rotation_Axis_Dialog* d = Open_On(MDI_KIND_PROJECT, 34, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Tool.Axis_State.Open, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_AXIS);
    Type_Axis(d, {"1", "2", "3", "1", "2", "8abc"});
    // A text that is no number is refused naming the cell; the coordinate keeps its value.
    QCoreApplication::processEvents();
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Z (P2) must be a number.");
    EXPECT_EQ(Tool.Axis_State.P2[2], 0.0);
    rec_.Clear();
    Type_Axis(d, {"1", "2", "3", "1", "2", "8"});
    // The cell shows what was typed.
    EXPECT_EQ(d->Grid()->data(d->Grid()->index(1, 4), Qt::DisplayRole).toString(), "8");
    QTest::mouseClick(d->Button(AXIS_ID_OK), Qt::LeftButton);
    Close_Deferred();
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), nullptr);
    EXPECT_TRUE(rec_.Boxes.empty());
    const Model& die = PRJ_UDIE(1);
    EXPECT_EQ((std::array<double, 6>{die.Ref_P1[0], die.Ref_P1[1], die.Ref_P1[2], die.Ref_P2[0],
                                     die.Ref_P2[1], die.Ref_P2[2]}),
              (std::array<double, 6>{1, 2, 3, 1, 2, 8}));
    EXPECT_EQ(PRE.UDIE(1).Ref_P2[2], 8.0);
    EXPECT_EQ(Tree_Kind_Of(34, 37), 35);
    EXPECT_EQ(MDI.MDI_Table(DOC_UPPER_DIE).Sub_Kind, 35);
    EXPECT_EQ(Tool.Axis_State.Open, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
}

TEST_F(Axis_Dialog_Test, CancelChangesNothing) {
    std::vector<Window_Key> redrawn;
    Rotation_Axis_Set_Window_Sinks([&](Window_Key w) { redrawn.push_back(w); }, {}, {});
    Rotation_Axis_Dialog* d = Open_On(MDI_KIND_PROJECT, 39, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Grid()->data(d->Grid()->index(1, 4), Qt::DisplayRole).toString(), "-90");
    // Esc drops a cell being typed, and only the edit: the dialog stays.
    Click_Cell(d, 0, AXIS_COL_Z);
    ASSERT_NE(Editor(d), nullptr);
    Editor(d)->selectAll();
    QTest::keyClicks(Editor(d), "42");
    QTest::keyClick(Editor(d), Qt::Key_Escape);
    EXPECT_EQ(Tool.Axis_State.P1[2], -100.0);
    EXPECT_EQ(d->Grid()->data(d->Grid()->index(0, 4), Qt::DisplayRole).toString(), "-100");
    EXPECT_TRUE(d->isVisible());
    QTest::mouseClick(d->Button(AXIS_ID_FLIP), Qt::LeftButton);
    EXPECT_EQ(d->Grid()->data(d->Grid()->index(0, 4), Qt::DisplayRole).toString(), "-90");
    QTest::mouseClick(d->Button(AXIS_ID_DELETE), Qt::LeftButton);
    EXPECT_EQ(d->Grid()->data(d->Grid()->index(0, 4), Qt::DisplayRole).toString(), "");
    QTest::mouseClick(d->Button(AXIS_ID_CANCEL), Qt::LeftButton);
    Close_Deferred();
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), nullptr);
    EXPECT_EQ(PRJ_LDIE(1).Ref_P1[2], -100.0);
    EXPECT_EQ(PRJ_LDIE(1).Ref_P2[2], -90.0);
    EXPECT_EQ(Tree_Kind_Of(38, 41), 39);
    EXPECT_EQ(MDI.MDI_Table(DOC_LOWER_DIE).Sub_Kind, 39);
    EXPECT_EQ(Tool.Axis_State.Open, 0);
    ASSERT_FALSE(redrawn.empty());
    EXPECT_EQ(redrawn.back(), WINDOW_BASE + DOC_LOWER_DIE); // the axis disappears from the window
}

// The refusal speaks the interface language.
TEST_F(Axis_Dialog_Test, TooShortAnAxisIsRefusedInTheInterfaceLanguage) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, "两点之间的距离太小...!"},
        {LANGUAGE_JAPANESE, "2点間の距離が小さすぎます...!"},
        {LANGUAGE_KOREAN, "두 점 사이의 거리가 너무 작습니다...!"},
    };
    for (const auto& [language, message] : cases) {
        SCOPED_TRACE(language);
        Language_Index = language;
        rec_.Boxes.clear();
        Rotation_Axis_Dialog* d = Open_On(MDI_KIND_WORKSPACE, 30, 1);
        ASSERT_NE(d, nullptr);
        Type_Axis(d, {"5", "5", "5", "5", "5", "5"});
        QTest::mouseClick(d->Button(AXIS_ID_OK), Qt::LeftButton);
        Close_Deferred();
        ASSERT_EQ(rec_.Boxes.size(), 1u);
        EXPECT_EQ(rec_.Boxes[0].Text, message);
        EXPECT_TRUE(d->isVisible());
        d->close();
        Close_Deferred();
    }
}

TEST_F(Axis_Dialog_Test, OkRefusesTwoEqualPointsAndStaysOpen) {
    Rotation_Axis_Dialog* d = Open_On(MDI_KIND_WORKSPACE, 30, 1);
    ASSERT_NE(d, nullptr);
    Type_Axis(d, {"5", "5", "5", "5", "5", "5"});
    QTest::mouseClick(d->Button(AXIS_ID_OK), Qt::LeftButton);
    Close_Deferred();
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "The distance between two points is too small...!");
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(WSP_Model(1).Ref_P2[2], 0.0);
    EXPECT_EQ(WSP.WSP_List.Kind(2), 30);
    // Corrected, the same dialog stores it.
    Click_Cell(d, 1, AXIS_COL_Z);
    ASSERT_NE(Editor(d), nullptr);
    Editor(d)->selectAll();
    QTest::keyClicks(Editor(d), "6");
    QTest::keyClick(Editor(d), Qt::Key_Return);
    QTest::mouseClick(d->Button(AXIS_ID_OK), Qt::LeftButton);
    Close_Deferred();
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), nullptr);
    EXPECT_EQ(WSP_Model(1).Ref_P2[2], 6.0);
    EXPECT_EQ(WSP.WSP_List.Kind(2), 33);
}

TEST_F(Axis_Dialog_Test, ReopeningTheSameModelKeepsTheDialogAnotherReplacesIt) {
    Rotation_Axis_Dialog* d = Open_On(MDI_KIND_PROJECT, 34, 1);
    EXPECT_EQ(Rotation_Axis_Open(MDI_KIND_PROJECT, 34, 1, nullptr), d);
    // The lower die has the same ordinal but is another model: the dialog binds to it afresh.
    Rotation_Axis_Dialog* e = Open_On(MDI_KIND_PROJECT, 39, 1);
    Close_Deferred();
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), e);
    EXPECT_EQ(Tool.Axis_State.MDI_ID, DOC_LOWER_DIE);
    // No window shows the workpiece of ordinal 5: nothing opens, and the open one is closed.
    EXPECT_EQ(Rotation_Axis_Open(MDI_KIND_PROJECT, 30, 5, nullptr), nullptr);
    Close_Deferred();
    EXPECT_EQ(Rotation_Axis_Open_Dialog(), nullptr);
    EXPECT_EQ(Tool.Axis_State.Open, 0);
}

// In each of the five languages every control lies inside the dialog and its texts are drawn with
// real glyphs; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Axis_Dialog_Test, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        const std::int32_t language = l.Index;
        Language_Index = language;
        Rotation_Axis_Dialog* d = Open_On(MDI_KIND_PROJECT, 39, 1);
        ASSERT_NE(d, nullptr);
        // Every control lies inside the dialog and the grid shows both rows whole.
        for (QWidget* w :
             {static_cast<QWidget*>(d->Tabs()), static_cast<QWidget*>(d->Button(AXIS_ID_CANCEL))})
            EXPECT_TRUE(d->rect().contains(w->geometry())) << language;
        QTableView* t = d->Table();
        EXPECT_LE(t->visualRect(t->model()->index(1, 4)).bottom(), t->viewport()->height()) << language;
        const int coordinate = t->fontMetrics().horizontalAdvance("-1234.56789") + 8;
        for (int c = AXIS_COL_X; c <= AXIS_COL_Z; ++c)
            EXPECT_GE(t->columnWidth(c), coordinate) << language << c;
        // Its own texts read in Korean in Korean and in English in every other language.
        const bool korean = language == LANGUAGE_KOREAN;
        EXPECT_EQ(d->windowTitle(), korean ? QString::fromUtf8("회전축") : QString("Rotation Axis"))
            << language;
        EXPECT_EQ(d->Tabs()->tabText(0), korean ? QString::fromUtf8("축") : QString("Axis")) << language;
        EXPECT_EQ(d->Button(AXIS_ID_CANCEL)->text(),
                  korean ? QString::fromUtf8("취소(&C)") : QString("&Cancel"))
            << language;
        const QStringList kept =
            korean ? QStringList{}
                   : QStringList{"Rotation", "Axis",  "OK", "Cancel", "Flip", "Delete",     "Pick",
                                 "two",      "nodes", "or", "enter",  "the",  "coordinates"};
        shots::Expect_Drawn_Translated(*d, QString("rotation_axis_%1").arg(l.Tag), kept);
        d->close();
        Close_Deferred();
    }
}

// A click on a die face picks the corner nearest to the click: the nearest hit wins, the bound axis
// takes the node.
TEST_F(Axis_Dialog_Test, PickDispatchTakesTheNearestCornerOfTheNearestFace) {
    Window_View& v = MDI.MDI_Table(DOC_UPPER_DIE);
    const std::int32_t viewport[4] = {0, 0, 100, 100};
    const double box[6] = {-20, -20, 20, 20, -200, 200};
    std::copy(viewport, viewport + 4, v.Viewport);
    std::copy(box, box + 6, v.View_Box);
    Open(DOC_UPPER_DIE);

    // Two face hits: lower die face 1 farther away, upper die face 1 (nodes 1, 3, 2) nearer.
    const std::uint32_t records[12] = {3, 900, 950, 2900, 1, 1, 3, 100, 150, 2600, 1, 1};
    Pick.Buffer.Resize(12);
    for (int i = 0; i < 12; ++i) Pick.Buffer(i + 1) = records[i];
    Pick.nBuffer = 12;
    Pick.nHit = 2;
    const struct {
        int X, Y;         // click in viewport pixels, y up
        double Expect[3]; // the node picked
    } clicks[] = {{74, 51, {10, 0, 100}}, {50, 73, {0, 10, 100}}, {52, 52, {0, 0, 100}}};
    for (const auto& c : clicks) {
        Mouse_Drag.P0[0] = Mouse_Drag.P2[0] = c.X;
        Mouse_Drag.P0[1] = Mouse_Drag.P2[1] = c.Y;
        std::int32_t changed = 0;
        Axis_Delete();
        Pick_Hit_Dispatch(DOC_UPPER_DIE, PICK_GESTURE_CLICK, changed);
        EXPECT_EQ(changed, 1);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Tool.Axis_State.P1[j], c.Expect[j]) << c.X << "," << c.Y;
        // A box, or another tool, picks nothing.
        Pick_Hit_Dispatch(DOC_UPPER_DIE, PICK_GESTURE_BOX, changed);
        EXPECT_EQ(changed, 0);
    }
    Select.Pick_Tool = 11;
    std::int32_t changed = 1;
    Pick_Hit_Dispatch(DOC_UPPER_DIE, PICK_GESTURE_CLICK, changed);
    EXPECT_EQ(changed, 0);
    Pick.Buffer.Free();
    Pick.nBuffer = Pick.nHit = 0;
}

} // namespace
