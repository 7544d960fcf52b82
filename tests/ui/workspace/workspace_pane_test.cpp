// The workspace pane: the table model over WSP_List, the Name header's sort with the selection
// following its rows, F2 renaming through the label editor, and workspace rows dragged onto the
// project tree.
#include "ui/workspace/workspace_pane.h"

#include "tests/drag_cursor_probe.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/dxf/profile_transfer.h"
#include "model/records/workspace_list.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_drop.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/tree/project_pane.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Workspace_Pane_Key takes Windows virtual key codes, not Qt::Key values; the two sets differ, so
// a Qt constant would not do here.
constexpr int WORKSPACE_PANE_KEY_F2 = 0x71;
constexpr int WORKSPACE_PANE_KEY_DELETE = 0x2E;

// Puts a shown workspace pane on top of the project fixture. The tests write to the global WSP
// list and then look at it through the view, so row numbers need care: the view counts from 0,
// WSP_List and WSP_Model from 1.
class WorkspacePane : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is constructed.
        Test_Application();
        Project::SetUp();
        PRJ.Info.Type = 3;
        Insert_Stage();
        PRJ_Set_To_PRE_Sink([](int, std::int32_t, std::int32_t) {});
        // The sort direction is a global. Starting from -1, the first click on the Name header
        // sorts ascending and the second returns to -1, descending; a value left by an earlier
        // test would swap the two.
        WSP_Sort_Direction = -1;
        pane = std::make_unique<QWidget>();
        // A layout constructed with a parent installs itself on that widget and is deleted with
        // it, so the bare new does not leak.
        new QVBoxLayout(pane.get());
        pane->resize(480, 300);
        view = Workspace_Pane_Create(pane.get());
        ASSERT_NE(view, nullptr);
        // Watches the model's signals and checks its consistency as the rows change. In Warning
        // mode a violation is logged and does not fail the test.
        tester = std::make_unique<QAbstractItemModelTester>(
            view->List_Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    void TearDown() override {
        // The tester is attached to the view's model, so it goes before the pane takes the view
        // down.
        tester.reset();
        pane.reset();
        // Drops commands a test has registered. The sort test's lambda holds a reference to a
        // local variable that no longer exists by now, so it must not stay callable.
        WSP_Clear_Commands();
        PRJ_Set_To_PRE_Sink(nullptr);
        WSP_Sort_Direction = -1;
        Project::TearDown();
    }
    // Add_Model_Row returns a row counted from 0, hence the + 1 for the list. The type is written
    // afterwards, over whatever the row was given, so a row can read "Heat" although it was added
    // as a model row.
    void Fill(const std::vector<std::pair<std::string, std::string>>& rows) {
        for (const auto& [name, type] : rows) {
            const std::int32_t r = Add_Model_Row(30, name);
            WSP.WSP_List.Type(r + 1).Set(type);
        }
        // The rows were written straight into the global list, behind the model's back, so the
        // model has to be told to read them again.
        view->List_Model()->Refresh();
    }
    // Reads the display text through the model rather than from WSP_List, so it sees what the user
    // sees, translations included.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> out;
        const Workspace_List_Model* m = view->List_Model();
        for (int r = 0; r < m->rowCount(); ++r)
            out.push_back(m->index(r, column).data().toString().toStdString());
        return out;
    }
    // The Select flag adds to the selection, so the old one is cleared first. The Rows flag widens
    // the cell in column 0 to its whole row.
    void Select(std::initializer_list<int> rows) {
        view->clearSelection();
        for (int r : rows)
            view->selectionModel()->select(view->List_Model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Returns names, not row numbers, so that a check can follow the same rows through a sort that
    // moves them.
    std::vector<std::string> Selected_Names() const {
        std::vector<std::string> out;
        for (std::int32_t r : view->Selected_Rows()) out.emplace_back(WSP.WSP_List.Name(r + 1).View());
        return out;
    }
    void Shot(const char* name) { shots::Expect_Drawn_Translated(*pane, name); }

    std::unique_ptr<QWidget> pane;
    // Not owned here: the view belongs to the pane and is gone after pane.reset().
    Workspace_List_View* view = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(WorkspacePane, ColumnsTitlesAndRowsMirrorTheList) {
    Fill({{"MODL10", "Model"}, {"heat1", "Heat"}});
    const Workspace_List_Model* m = view->List_Model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"MODL10", "heat1"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"STL File", "STL File"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"Model", "Heat"}));
    EXPECT_FALSE(m->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    // The column titles (Korean's own, English in every other language) and the program's own row
    // texts in each language; an unknown index shows the English ones. The user's names stay as they are.
    struct Case {
        std::int32_t language;
        std::vector<std::string> titles;
        // An empty name means no picture is taken.
        std::string shot;
        std::vector<std::string> notes, types;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"Name", "Note", "Type"},
         "workspace_pane_en.png",
         {"STL File", "STL File"},
         {"Model", "Heat"}},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"Name", "Note", "Type"},
         "workspace_pane_zh.png",
         {"STL 文件", "STL 文件"},
         {"模型", "热"}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"Name", "Note", "Type"},
         "workspace_pane_tw.png",
         {"STL 檔案", "STL 檔案"},
         {"模型", "熱"}},
        {LANGUAGE_JAPANESE,
         {"Name", "Note", "Type"},
         "workspace_pane_ja.png",
         {"STL ファイル", "STL ファイル"},
         {"モデル", "熱"}},
        {LANGUAGE_KOREAN,
         {"이름", "노트", "타입"},
         "workspace_pane_ko.png",
         {"STL 파일", "STL 파일"},
         {"모델", "열"}},
        {1, {"Name", "Note", "Type"}, {}, {"STL File", "STL File"}, {"Model", "Heat"}},
        {9, {"Name", "Note", "Type"}, {}, {"STL File", "STL File"}, {"Model", "Heat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The rows are neither refilled nor refreshed between cases. The list keeps its text, and
        // the model translates it at the moment it is read.
        Language_Index = c.language;
        std::vector<std::string> titles;
        for (int col = 0; col < 3; ++col)
            titles.push_back(m->headerData(col, Qt::Horizontal).toString().toStdString());
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(Column(0), (std::vector<std::string>{"MODL10", "heat1"}));
        EXPECT_EQ(Column(1), c.notes);
        EXPECT_EQ(Column(2), c.types);
        if (!c.shot.empty()) {
            // The header and the table body paint on separate viewports, so each needs its own
            // update. An update only schedules the painting; the wait lets the event loop carry it
            // out.
            view->horizontalHeader()->viewport()->update();
            view->viewport()->update();
            QTest::qWait(20);
            Shot(c.shot.c_str());
        }
    }
}

TEST_F(WorkspacePane, NameHeaderSortsAndTheSelectionFollowsItsRows) {
    Fill({{"MODL10", "Model"}, {"hot", "Heat"}, {"MODL2", "Model"}, {"modl3", "Model"}});
    Select({0, 3}); // MODL10 and modl3
    view->Header_Clicked(0);
    // Case is ignored and digits compare as a number: hot comes before the MODL names, which then
    // run 2, 3, 10. A plain text comparison would put MODL10 before MODL2.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"hot", "MODL2", "modl3", "MODL10"}));
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(Selected_Names(), (std::vector<std::string>{"modl3", "MODL10"}));

    // Delete now reaches the rows the user chose, not the rows at the old positions.
    std::vector<std::int32_t> deleted;
    // This handler only records the rows it is given and removes nothing, so all four rows are
    // still there for the next sort.
    WSP_Set_Command(WSP_Command::Multi_Delete, WSP_Row_Family::None,
                    [&deleted](const WSP_Command_Call& call) { deleted = call.Rows; });
    Workspace_Pane_Key(WORKSPACE_PANE_KEY_DELETE, view);
    // MODL10 and modl3 were chosen at rows 0 and 3 and now sit at rows 3 and 2. Rows 0 and 3 here
    // would mean the selection had stayed at its old positions.
    EXPECT_EQ(deleted, (std::vector<std::int32_t>{2, 3}));

    view->Header_Clicked(0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"MODL10", "modl3", "MODL2", "hot"}));
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(Selected_Names(), (std::vector<std::string>{"MODL10", "modl3"}));

    // Note and Type do not sort.
    view->Header_Clicked(2);
    view->Header_Clicked(1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"MODL10", "modl3", "MODL2", "hot"}));
    EXPECT_EQ(WSP_Sort_Direction, -1);
}

TEST_F(WorkspacePane, F2EditsTheNameIntoListAndRecord) {
    Fill({{"billet", "Model"}, {"punch", "Model"}});
    Select({1});
    // With a single row selected the key opens the label editor, which lives as a child of the
    // view and can be found there.
    Workspace_Pane_Key(WORKSPACE_PANE_KEY_F2, view);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "punch");
    editor->setText("punch-2");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20); // the delegate commits through a queued call
    // The name is stored twice, in the list row and in the body's record, and one edit must reach
    // both. View row 1 is entry 2 in each.
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), "punch-2");
    EXPECT_EQ(WSP_Model(2).Name.View(), "punch-2");
    EXPECT_EQ(WSP_Model(2).Name_Flag, 1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"billet", "punch-2"}));
}

TEST_F(WorkspacePane, ModelDraggedOntoTheWorkpieceGroupInsertsACopy) {
    Fill({{"billet", "Model"}, {"punch", "Model"}});
    QWidget tree_pane;
    new QVBoxLayout(&tree_pane);
    Project_Tree_View* tree = Project_Pane_Create(&tree_pane);
    ASSERT_NE(tree, nullptr);
    tree->Tree_Model()->Rebuild();
    tree_pane.resize(300, 300);
    tree_pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree_pane));
    // An item inside a collapsed branch has no visible rectangle, and the drag below needs the
    // group's centre.
    tree->expandAll();

    Select({0});
    // mimeData hands over a new object. No QDrag takes it here, so the unique_ptr deletes it.
    std::unique_ptr<QMimeData> data(view->List_Model()->mimeData(view->selectionModel()->selectedIndexes()));
    ASSERT_NE(data, nullptr);
    // The selected row brings three indexes, one per column, yet the payload names the row once,
    // counted from 0.
    EXPECT_EQ(data->data(QString::fromLatin1(WSP_ROWS_MIME_TYPE)).toStdString(), "0");
    const QModelIndex group = tree->Tree_Model()->Index_Of(Entry_Of(10));
    ASSERT_TRUE(group.isValid());
    // Over the tree the item under the cursor becomes the caret, as it does under a dragged step.
    tree->setCurrentIndex(QModelIndex());
    // visualRect gives viewport coordinates, which is why the events below are sent to the
    // viewport and not to the tree.
    const QPoint over = tree->visualRect(group).center();
    QDragEnterEvent enter(over, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(over, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(tree->viewport(), &move);
    // The current index was cleared beforehand, so finding the group here proves that the drag set
    // it. sendEvent delivers at once, so no wait is needed.
    EXPECT_EQ(tree->currentIndex(), group);
    // Row and column -1 mean a drop on the parent item itself, not between its children.
    ASSERT_TRUE(tree->Tree_Model()->canDropMimeData(data.get(), Qt::CopyAction, -1, -1, group));
    EXPECT_TRUE(tree->Tree_Model()->dropMimeData(data.get(), Qt::CopyAction, -1, -1, group));
    ASSERT_EQ(PRJ.nWPCS, 1);
    EXPECT_EQ(PRJ_WPCS(1).V3.XYZ(1), 7.0);
    // The workspace coordinate is overwritten after the drop. The workpiece must keep its 7.0;
    // storage shared by the two would show 3.0.
    WSP_Model(1).V3.XYZ(1) = 3.0; // a copy: the workspace body is its own
    EXPECT_EQ(PRJ_WPCS(1).V3.XYZ(1), 7.0);
    // The drag copies, so both source rows stay in the list.
    EXPECT_EQ(WSP.WSP_List.nList, 2);
    Expect_Invariant();
}

// Rows dragged out of the list with the mouse show the hand cursor, pointing with its fingertip, until
// the drag ends.
TEST_F(WorkspacePane, ADragOfRowsShowsTheHandCursor) {
    Fill({{"billet", "Model"}});
    const QPoint at = view->visualRect(view->List_Model()->index(0, 0)).center();
    // The first step, one pixel, is below Qt's usual start distance for a drag; the second, 40
    // across and 30 down, is well beyond it.
    const Drag_Cursor_Seen seen = Drag_Cursor_Probe(
        view->viewport(), at, {at + QPoint(1, 0), at + QPoint(40, 30), at + QPoint(60, 40)});
    EXPECT_TRUE(seen.Started);
    EXPECT_TRUE(seen.Hand);
    EXPECT_TRUE(seen.Tip_At_Point);
    EXPECT_TRUE(seen.Restored);
}

} // namespace
