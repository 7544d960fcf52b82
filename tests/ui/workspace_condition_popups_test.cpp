// The popups of the workspace's heat and friction rows as Qt menus, and their commands reaching the
// workspace list view: a copy selected in the view, a delete selecting the row above.
#include "ui/workspace_condition_popups.h"

#include "../qt_test_app.h"
#include "popup_test_helpers.h"

#include "model/condition_record_copies.h"
#include "model/shell_settings.h"
#include "model/workspace_commands.h"
#include "model/workspace_condition_commands.h"
#include "model/workspace_rows.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/workspace_pane.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both menus are built afresh in each language and read back action by action, so a missing, extra
// or reordered entry shows as a difference between two text lists. The double ampersand in the
// expected English text is Qt's escape for a literal one.
TEST(Workspace_Condition_Popups, EnglishAndKoreanNothingGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language;
        std::vector<std::string> heat, friction;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "To &Workpieces", "", "&Properties"},
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "To Upper && Lower &Dies", "To &Upper Dies",
          "To &Lower Dies", "", "&Properties"}},
        {LANGUAGE_KOREAN,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "", "소재에 복사(&D)",
          "", "속성(&P)"},
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "",
          "전체금형에 복사(&D)", "상부금형에 복사(&U)", "하부금형에 복사(&L)", "", "속성(&P)"}},
    };
    const char* shots[2][2] = {{"wsp_heat_popup_en.png", "wsp_friction_popup_en.png"},
                               {"wsp_heat_popup_ko.png", "wsp_friction_popup_ko.png"}};
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is a global that the builders read when they write the texts, so it has to
        // be set before the menus are built.
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menus[] = {WSP_HeatWPCS_Popup_Build(nullptr),
                                                WSP_Friction_Popup_Build(nullptr)};
        const std::vector<std::string>* expected[] = {&c.heat, &c.friction};
        for (int m = 0; m < 2; ++m) {
            std::vector<std::string> texts;
            for (const QAction* a : menus[m]->actions()) {
                // A separator is stored as an empty string, which makes its place in the menu part
                // of the comparison.
                texts.push_back(a->isSeparator() ? std::string() : a->text().toStdString());
                EXPECT_TRUE(a->isEnabled());
            }
            EXPECT_EQ(texts, *expected[m]);
            Save_Popup_Shot(*menus[m], shots[k][m]);
        }
        ++k;
    }
    // Commands by position, kept when the texts are written again in another language.
    const std::unique_ptr<QMenu> menu = WSP_Friction_Popup_Build(nullptr);
    // The menu above was built in Korean, the language of the loop's last pass; only its texts are
    // rewritten here, on the same actions.
    Language_Index = LANGUAGE_JAPANESE;
    Menu_Popup_WSP_Friction_Texts(menu.get());
    const QList<QAction*> items = menu->actions();
    // Positions count separators too: Rename, Copy and Delete are 0 to 2, the library entry is 4
    // between separators 3 and 5, so the first die entry is 6.
    EXPECT_EQ(items[6]->text().toStdString(), "金型（すべて）に適用(&D)");
    // The zeros stand at the separators (3, 5 and 9), whose unset data converts to 0.
    const int commands[] = {4041, 4042, 4043, 0, 4044, 0, 4045, 4046, 4047, 0, 4050};
    for (int p = 0; p < 11; ++p) EXPECT_EQ(items[p]->data().toInt(), commands[p]) << p;
    // The global outlives this test, so English is put back for those that follow.
    Language_Index = LANGUAGE_ENGLISH;
}

// The commands through the pane: a right click on a heat row and Copy appends a selected copy; the
// Delete key with Yes removes a friction row and selects the row above; Escape runs nothing.
class WorkspaceConditionPane : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        pane = std::make_unique<QWidget>();
        new QVBoxLayout(pane.get());
        pane->resize(480, 300);
        view = Workspace_Pane_Create(pane.get());
        ASSERT_NE(view, nullptr);
        WSP_Condition_Popups_Install(nullptr, nullptr);
        // Records count from 1. The heat row is added before the friction row, which makes them
        // rows 0 and 1 of the view.
        WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
        // A recognisable value, read back later from the copied record.
        WSP.HeatWPCS(1).Ambient[0] = 300.0;
        Add_Row(80, 1, "HeatWPCS1", "Workpiece");
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        WSP.Friction(1).FrictionModel = 1;
        WSP.Friction(1).Coulomb = 0.1;
        Add_Row(70, 1, "u=0.1", "Coulomb");
        view->List_Model()->Refresh();
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    void TearDown() override {
        // The pane goes first, while the project still exists; the sinks and hooks are then
        // cleared so that none set here carries over into the next test.
        pane.reset();
        WSP_Clear_Commands();
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Edit_Label_Sink(nullptr);
        WSP_Set_Condition_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_HeatWPCS_Writer(nullptr);
        Project::TearDown();
    }
    // Reads column 0 through the view's model, so it tells what the list shows and not what the
    // workspace records hold.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        const Workspace_List_Model* m = view->List_Model();
        for (int r = 0; r < m->rowCount(); ++r) out.push_back(m->index(r, 0).data().toString().toStdString());
        return out;
    }
    std::unique_ptr<QWidget> pane;
    Workspace_List_View* view = nullptr;
};

TEST_F(WorkspaceConditionPane, CopyAndDeleteFollowInTheView) {
    const std::int32_t heat[] = {0};
    // The choice is queued before the call that opens the menu, because the results are checked as
    // soon as that call returns. Here -1 picks no action, and the names must stay as they were.
    Choose_Popup_Action_Later(-1);
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, heat, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"HeatWPCS1", "u=0.1"}));

    Choose_Popup_Action_Later(1); // Copy
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, heat, 100, 100));
    // The copy goes to the end of the whole list, after the friction row, and not beside its
    // source; it is therefore row 2, both selected and current.
    EXPECT_EQ(Names(), (std::vector<std::string>{"HeatWPCS1", "u=0.1", "Copy-HeatWPCS1"}));
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(WSP.HeatWPCS(2).Ambient[0], 300.0);

    // The recorder must be in place with its Yes before the delete, which asks its question during
    // the call.
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES});
    const std::int32_t friction[] = {1};
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, friction));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Are you sure you want to delete 'u=0.1' ?");
    // Removing row 1 moves the copy up from row 2 to row 1, while the selection goes to row 0, the
    // row above the deleted one.
    EXPECT_EQ(Names(), (std::vector<std::string>{"HeatWPCS1", "Copy-HeatWPCS1"}));
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(WSP.nFriction, 0);
}

} // namespace
