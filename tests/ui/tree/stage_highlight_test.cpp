// Selecting items in the project pane highlights their models in the stage window's list and gives
// their group the marked picture, through the frame's install of the highlight.
#include "ui/tree/project_pane.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "app/program_wiring.h"
#include "model/records/preprocessor_module.h"
#include "model/stages/tree_highlight.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "tests/model/tree_commands_fixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A project of one stage from the stage insert, with a workpiece model and an upper-die model, in the
// pane; the stage's pre-processing list names both models.
class Stage_Highlight_Pane : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
    }
    void Build(std::int32_t language) {
        Language_Index = language;
        Insert_Stage();
        workpiece_group = Entry_Of(10);
        die_group = Entry_Of(12);
        workpiece = Add(30, 1, workpiece_group, "MODL1");
        die = Add(34, 1, die_group, language == LANGUAGE_KOREAN ? "상형1" : "UpperDie1");
        PRE_Resize_PROC(PRE.PROC, 1);
        PRE_Resize_Models(PRE.PROC(1).Models, 2);
        PRE.PROC(1).nMODL = 2;
        PRE.PROC(1).Models(1).Kind = 30, PRE.PROC(1).Models(1).Index = 1;
        PRE.PROC(1).Models(2).Kind = 34, PRE.PROC(1).Models(2).Index = 1;
        pane = std::make_unique<QWidget>();
        new QVBoxLayout(pane.get());
        pane->resize(260, 300);
        Project_Pane_Sinks_Install();
        view = Project_Pane_Create(pane.get());
        Stage_Windows_Install();
        view->expandAll();
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    void TearDown() override {
        pane.reset();
        PRJ_Set_Pane_Selection_Sink(nullptr);
        PRJ_Set_Tree_Caret_Sink(nullptr);
        PRJ_Set_Stage_Window_Sinks({});
        for (int action = 0; action <= 2; ++action) PRJ_Tree_Set_Item_Action(action, 0, 127, nullptr);
        PRJ_Set_Tree_Rebuild_Sink(nullptr);
        PRJ_Set_Tree_Save_Expanded_Sink(nullptr);
        Project::TearDown();
    }
    static std::int32_t Add(std::int32_t kind, std::int32_t ordinal, std::int32_t parent, const char* label) {
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(label), kind, ordinal, parent - 1) + 1;
    }
    void Select(std::int32_t entry) {
        view->setCurrentIndex(view->Tree_Model()->Index_Of(entry));
        QCoreApplication::processEvents();
    }
    // The picture the pane shows for an entry in the given mode.
    QImage Picture(std::int32_t entry, QIcon::Mode mode) const {
        const QModelIndex index = view->Tree_Model()->Index_Of(entry);
        const QIcon icon = view->Tree_Model()->data(index, Qt::DecorationRole).value<QIcon>();
        return icon.pixmap(QSize(16, 16), 1.0, mode).toImage();
    }
    static QImage Kind_Picture(std::int32_t kind) {
        return Project_Kind_Icon(kind).pixmap(QSize(16, 16), 1.0).toImage();
    }
    static int Select_Flag(int e) { return PRE.PROC(1).Models(e).Select; }
    void Shot(const char* name) {
        QTest::qWait(50);
        shots::Expect_Drawn(*pane, name);
    }

    std::unique_ptr<QWidget> pane;
    Project_Tree_View* view = nullptr;
    std::int32_t workpiece_group = 0, die_group = 0, workpiece = 0, die = 0;
};

TEST_F(Stage_Highlight_Pane, SelectingAModelHighlightsItInTheStageList) {
    Build(LANGUAGE_ENGLISH);
    Select(workpiece);
    EXPECT_EQ(Select_Flag(1), 1);
    EXPECT_EQ(Select_Flag(2), 0);
    EXPECT_EQ(PRJ_Tree_Caret_Entry(), workpiece);
    // The model's group shows the marked picture in both states; the other group its normal one.
    EXPECT_EQ(Picture(workpiece_group, QIcon::Normal), Kind_Picture(11));
    EXPECT_EQ(Picture(workpiece_group, QIcon::Selected), Kind_Picture(11));
    EXPECT_EQ(Picture(die_group, QIcon::Normal), Kind_Picture(12));
    EXPECT_EQ(Picture(die_group, QIcon::Selected), Kind_Picture(13));
    Shot("stage_highlight_en.png");

    // The highlight moves with the selection.
    Select(die_group);
    EXPECT_EQ(Select_Flag(1), 0);
    EXPECT_EQ(Select_Flag(2), 1);
    EXPECT_EQ(Picture(workpiece_group, QIcon::Normal), Kind_Picture(10));

    // A rebuild of the tree gives every group its normal picture again.
    Select(die);
    EXPECT_EQ(Picture(die_group, QIcon::Normal), Kind_Picture(13));
    PRJ_Tree_Rebuild();
    EXPECT_EQ(Picture(die_group, QIcon::Normal), Kind_Picture(12));
}

TEST_F(Stage_Highlight_Pane, KoreanPane) {
    Build(LANGUAGE_KOREAN);
    Select(die);
    EXPECT_EQ(Select_Flag(2), 1);
    Shot("stage_highlight_ko.png");
}

} // namespace
