// The project pane: the tree model over the item table, expanded states over a rebuild, selection by
// kind and ordinal, label edits by F2 and the key routes, and the delete question.
#include "ui/tree/project_pane.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/records/project_tree_sinks.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/stage_commands.h"
#include "model/tree/tree_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int KEY_RETURN = 0x0D;
constexpr int KEY_ESCAPE = 0x1B;
constexpr int KEY_DELETE = 0x2E;
constexpr int KEY_F2 = 0x71;

class ProjectPane : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        Insert_Stage();
        Insert_Stage();
        material = Add(50, 1, Entry_Of(10, 2), "AISI1045");
        PRJ_Resize_Material(PRJ.Material, 1);
        PRJ.Material(1).Name.Set("AISI1045");
        pane = std::make_unique<QWidget>();
        new QVBoxLayout(pane.get());
        pane->resize(260, 400);
        Project_Pane_Sinks_Install();
        view = Project_Pane_Create(pane.get());
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    void TearDown() override {
        pane.reset();
        for (int action = 0; action <= 2; ++action) PRJ_Tree_Set_Item_Action(action, 0, 127, nullptr);
        PRJ_Set_Tree_Rebuild_Sink(nullptr);
        PRJ_Set_Tree_Save_Expanded_Sink(nullptr);
        Project::TearDown();
    }
    static std::int32_t Add(std::int32_t kind, std::int32_t ordinal, std::int32_t parent, const char* label) {
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(label), kind, ordinal, parent - 1) + 1;
    }
    QModelIndex Index(std::int32_t entry) const { return view->Tree_Model()->Index_Of(entry); }
    std::int32_t Current() const { return Project_Tree_Model::Entry_Of(view->currentIndex()); }
    void Caret(std::int32_t entry) { view->setCurrentIndex(Index(entry)); }
    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(view->Label_Editor()); }

    std::unique_ptr<QWidget> pane;
    Project_Tree_View* view = nullptr;
    std::int32_t material = 0;
};

// Walks the model: every entry with a node once, under the node of its parent entry, with the table's
// node keys; returns how often each entry was met.
void Walk(const Project_Tree_Model& model, const QModelIndex& parent, std::map<std::int32_t, int>& seen) {
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex child = model.index(r, 0, parent);
        const std::int32_t entry = Project_Tree_Model::Entry_Of(child);
        ++seen[entry];
        EXPECT_EQ(Project_Tree_Model::Entry_Of(model.parent(child)),
                  entry == 1 ? 0 : PRJ.Tree_Item.Parent_ID(entry) + 1);
        EXPECT_EQ(PRJ.Tree_Item.Node(entry), entry);
        if (entry > 1) {
            EXPECT_EQ(PRJ.Tree_Item.Parent_Node(entry), PRJ.Tree_Item.Parent_ID(entry) + 1);
        }
        Walk(model, child, seen);
    }
}

TEST_F(ProjectPane, ModelMirrorsTheTableOverRebuilds) {
    QAbstractItemModelTester tester(view->Tree_Model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    const std::int32_t odd = Add(5, 1, Entry_Of(2), "no node");
    PRJ_Tree_Rebuild();
    Insert_Stage(); // rebuilds through the sink
    std::map<std::int32_t, int> seen;
    Walk(*view->Tree_Model(), QModelIndex(), seen);
    for (std::int32_t e = 1; e <= PRJ.Tree_Item.nItem; ++e) EXPECT_EQ(seen[e], e == odd ? 0 : 1) << e;
    EXPECT_EQ(PRJ.Tree_Item.Node(odd), 0);
    EXPECT_EQ(Index(material).data().toString().toStdString(), "AISI1045");
    EXPECT_FALSE(Index(material).data(Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(ProjectPane, ExpandedStatesKeptOverARebuild) {
    const std::int32_t stage1 = Entry_Of(2, 1);
    const std::int32_t group2 = Entry_Of(10, 2);
    const std::int32_t stage2 = Entry_Of(2, 2);
    view->collapse(Index(stage1));
    view->collapse(Index(group2));
    view->collapse(Index(stage2));
    // The item named in the call is recorded expanded whatever its node showed.
    PRJ_Tree_Save_Expanded(stage2 - 1);
    PRJ_Tree_Rebuild();
    EXPECT_FALSE(view->isExpanded(Index(stage1)));
    EXPECT_FALSE(view->isExpanded(Index(group2)));
    EXPECT_TRUE(view->isExpanded(Index(stage2)));
    EXPECT_TRUE(view->isExpanded(Index(1)));
    EXPECT_EQ(PRJ.Tree_Item.Expanded(stage1), 0);
    EXPECT_EQ(PRJ.Tree_Item.Expanded(stage2), 1);
}

TEST_F(ProjectPane, SelectionByKindAndOrdinal) {
    struct Case {
        std::int32_t kind, ordinal, entry;
    };
    const Case cases[] = {
        {11, 2, Entry_Of(10, 2)}, {2, 1, Entry_Of(2, 1)}, {51, 1, material}, {52, 1, 0}, {51, -1, 0}};
    for (const Case& c : cases) {
        Caret(1);
        std::int32_t ordinal = c.ordinal;
        PRJ_Tree_Select_Item(c.kind, ordinal);
        EXPECT_EQ(Current(), c.entry ? c.entry : 1) << c.kind << " " << c.ordinal;
    }
}

// A command that selects the item it made gives the tree the focus on it, so the next Delete or F2
// acts there, and a dialog that closes afterwards does not take the caret back to its own item.
TEST_F(ProjectPane, ACommandsSelectionActivatesTheTree) {
    auto* elsewhere = new QLineEdit(pane.get());
    pane->layout()->addWidget(elsewhere);
    elsewhere->show();
    elsewhere->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(pane->focusWidget(), elsewhere);
    const std::int32_t stage2 = Entry_Of(2, 2);
    PRJ.Pending_Item = PRJ.Tree_Item.Node(Entry_Of(2, 1)); // as a properties dialog of stage 1 left it
    PRJ_Tree_Target stage = {PRJ.Tree_Item.Node(stage2), stage2 - 1};
    PRJ_Stage_Insert_WPCS(stage);
    const std::int32_t group = Entry_Of(10, 3);
    ASSERT_GT(group, 0);
    EXPECT_EQ(Current(), group);
    EXPECT_EQ(pane->focusWidget(), view);
    PRJ_Tree_Reactivate();
    EXPECT_EQ(Current(), group);
}

// F2 opens the label editor only on editable kinds; Enter stores the text in the label and the
// record, Esc drops it and the next edit is stored again.
TEST_F(ProjectPane, F2RenamesEnterStoresEscapeDrops) {
    for (std::int32_t kind : {1, 2, 10, 12, 16, 17}) {
        Caret(Entry_Of(kind));
        Project_Pane_Key(KEY_F2, view);
        EXPECT_EQ(Editor(), nullptr) << kind;
    }
    Caret(material);
    Project_Pane_Key(KEY_F2, view);
    ASSERT_NE(Editor(), nullptr);
    Editor()->setText("Dropped");
    Project_Pane_Key(KEY_ESCAPE, Editor());
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Label(material), "AISI1045");
    EXPECT_EQ(PRJ.Material(1).Name.View(), "AISI1045");

    Project_Pane_Key(KEY_F2, view);
    ASSERT_NE(Editor(), nullptr);
    Editor()->setText("SCM440");
    Project_Pane_Key(KEY_RETURN, Editor());
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Label(material), "SCM440");
    EXPECT_EQ(PRJ.Material(1).Name.View(), "SCM440");
    EXPECT_EQ(PRJ.Material(1).FromLibrary, 1);
    EXPECT_EQ(Index(material).data().toString().toStdString(), "SCM440");
}

TEST_F(ProjectPane, DeleteAsksAndCancelChangesNothing) {
    const std::int32_t items = PRJ.Tree_Item.nItem;
    const int rows = view->Tree_Model()->rowCount(Index(Entry_Of(10, 2)));
    Caret(material);
    {
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons({IDCANCEL});
        Project_Pane_Key(KEY_DELETE, view);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Are you sure you want to delete 'AISI1045' ?");
        EXPECT_EQ(recorder.Boxes[0].Style, 0x2023u); // Yes, No, Cancel; question; task-modal
    }
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    EXPECT_EQ(PRJ.nMaterial, 1);
    EXPECT_EQ(view->Tree_Model()->rowCount(Index(Entry_Of(10, 2))), rows);
    EXPECT_EQ(Current(), material);
    {
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons({IDYES});
        Project_Pane_Key(KEY_DELETE, view);
    }
    EXPECT_EQ(PRJ.Tree_Item.nItem, items - 1);
    EXPECT_EQ(view->Tree_Model()->rowCount(Index(Entry_Of(10, 2))), rows - 1);
    EXPECT_EQ(Current(), Entry_Of(10, 2)); // the former parent
    // No delete on the root, the process control, symmetry or forming items: no question.
    for (std::int32_t kind : {0, 1, 16, 17}) {
        Scoped_Hook_Recorder recorder;
        Caret(Entry_Of(kind));
        Project_Pane_Key(KEY_DELETE, view);
        EXPECT_TRUE(recorder.Boxes.empty()) << kind;
    }
    EXPECT_EQ(PRJ.Tree_Item.nItem, items - 1);
}

// The question stands in the interface language, with the item's label in it; No keeps the item.
TEST_F(ProjectPane, DeleteAsksInTheInterfaceLanguage) {
    const struct {
        std::int32_t language;
        const char* question;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Are you sure you want to delete 'AISI1045' ?"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "确定要删除 'AISI1045' 吗？"},
        {LANGUAGE_CHINESE_TRADITIONAL, "確定要刪除 'AISI1045' 嗎？"},
        {LANGUAGE_JAPANESE, "'AISI1045' を削除してもよろしいですか？"},
        {LANGUAGE_KOREAN, "'AISI1045'을(를) 삭제하시겠습니까?"},
    };
    const std::int32_t items = PRJ.Tree_Item.nItem;
    Caret(material);
    for (const auto& c : cases) {
        Language_Index = c.language;
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons({IDNO});
        Project_Pane_Key(KEY_DELETE, view);
        ASSERT_EQ(recorder.Boxes.size(), 1u) << c.language;
        EXPECT_EQ(recorder.Boxes[0].Text, c.question);
    }
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    EXPECT_EQ(PRJ.nMaterial, 1);
}

// A double click opens the properties of the caret item: the item clicked, or, on the empty space
// below the items, the item selected before; a group neither expands nor collapses.
TEST_F(ProjectPane, DoubleClickOpensPropertiesWithoutToggling) {
    int opened = 0;
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, 10, 11, [&](PRJ_Tree_Target& item) {
        EXPECT_EQ(item.Param + 1, Entry_Of(10, 2));
        ++opened;
    });
    const QModelIndex group = Index(Entry_Of(10, 2));
    view->scrollTo(group);
    const bool expanded = view->isExpanded(group);
    const QPoint on_group = view->visualRect(group).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, on_group);
    ASSERT_EQ(Current(), Entry_Of(10, 2));
    struct Case {
        const char* where;
        QPoint at;
    };
    for (const Case& c : {Case{"on the group", on_group}, Case{"below the items", QPoint()}}) {
        SCOPED_TRACE(c.where);
        opened = 0;
        QPoint at = c.at;
        if (at.isNull()) {
            // Below the lowest shown row, inside the pane.
            QModelIndex bottom = Index(1);
            for (QModelIndex next = view->indexBelow(bottom); next.isValid(); next = view->indexBelow(next))
                bottom = next;
            at = QPoint(on_group.x(), view->visualRect(bottom).bottom() + 20);
            ASSERT_LT(at.y(), view->viewport()->height());
            ASSERT_FALSE(view->indexAt(at).isValid());
        }
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(Current(), Entry_Of(10, 2));
        EXPECT_EQ(view->isExpanded(group), expanded);
    }
}

// In each of the five languages every item of a stage's tree is drawn with real glyphs; the pictures
// are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(ProjectPane, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Init_Module_PRJ(0);
        PRJ_Tree_Rebuild(); // an empty tree, as a new pane has
        PRJ_Tree_Init_Items();
        Insert_Stage();
        Add(50, 1, Entry_Of(10, 1), "AISI1045");
        Add(34, 1, Entry_Of(12, 1), "Upper punch");
        Add(70, 1, Entry_Of(12, 1), "Shear 0.3");
        Add(38, 1, Entry_Of(14, 1), "Lower die");
        for (std::int32_t n = 1; n <= PRJ.Tree_Item.nItem; ++n) PRJ.Tree_Item.Expanded(n) = 1;
        PRJ_Tree_Rebuild();
        QTest::qWait(50);
        shots::Expect_Drawn_Translated(*pane, QString("project_pane_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
