// The popups of the workspace's heat and friction rows as Qt menus, and their commands reaching the
// workspace list view: a copy selected in the view, a delete selecting the row above.
#include "ui/workspace/workspace_condition_popups.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "model/conditions/condition_record_copies.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_condition_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/workspace/workspace_pane.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Compares the heat and friction menus in two languages, then copies and deletes rows through the
// pane. The menu loop keeps its arrays in step: menus and expected texts share the order heat,
// friction, and shots takes the language first and the menu second. The pane test starts from two
// rows, heat at 0 and friction at 1, and follows how rows, selection and records change together.
// Its delete questions are answered by scripted buttons, used up in the order in which the
// questions come.
TEST(Workspace_Condition_Popups, EnglishAndKoreanNothingGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language;
        std::vector<std::string> heat, friction;
    };
    // The heat menu has a single entry for applying its record, To Workpieces, and the friction
    // menu has three for the dies, hence 9 actions against 11.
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
    // Counts the cases by hand to pick the row of shots, so a new case needs its own row there in
    // the same place.
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menus[] = {WSP_HeatWPCS_Popup_Build(nullptr),
                                                WSP_Friction_Popup_Build(nullptr)};
        const std::vector<std::string>* expected[] = {&c.heat, &c.friction};
        for (int m = 0; m < 2; ++m) {
            std::vector<std::string> texts;
            for (const QAction* a : menus[m]->actions()) {
                texts.push_back(a->isSeparator() ? std::string() : a->text().toStdString());
                EXPECT_TRUE(a->isEnabled());
            }
            EXPECT_EQ(texts, *expected[m]);
            Expect_Popup_Drawn(*menus[m], shots[k][m]);
        }
        ++k;
    }
    // Commands by position, kept when the texts are written again in another language.
    const std::unique_ptr<QMenu> menu = WSP_Friction_Popup_Build(nullptr);
    // The menu still has the Korean texts of the last case, so the Japanese text below shows that
    // it was written again.
    Language_Index = LANGUAGE_JAPANESE;
    Menu_Popup_WSP_Friction_Texts(menu.get());
    const QList<QAction*> items = menu->actions();
    EXPECT_EQ(items[6]->text().toStdString(), "金型（すべて）に適用(&D)");
    // Zero marks a separator, as toInt() gives 0 for an action without data. The numbers have a
    // gap before the last entry: 4047 at position 8, 4050 at 10.
    const int commands[] = {4041, 4042, 4043, 0, 4044, 0, 4045, 4046, 4047, 0, 4050};
    for (int p = 0; p < 11; ++p) EXPECT_EQ(items[p]->data().toInt(), commands[p]) << p;
    Language_Index = LANGUAGE_ENGLISH;
}

// The commands through the pane: a right click on a heat row and Copy appends a selected copy; the
// Delete key with Yes removes a friction row and selects the row above; Escape runs nothing.
class WorkspaceConditionPane : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        if (HasFatalFailure()) return;
        WSP_Condition_Popups_Install(nullptr, nullptr);
        WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
        // A value to recognise: the test looks for 300.0 in record 2 to see that the copy took the
        // data along with the name.
        WSP.HeatWPCS(1).Ambient[0] = 300.0;
        Add_Row(80, 1, "HeatWPCS1", "Workpiece");
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        WSP.Friction(1).FrictionModel = 1;
        WSP.Friction(1).Coulomb = 0.1;
        // The name is given here and not computed from Coulomb; the delete question quotes it.
        Add_Row(70, 1, "u=0.1", "Coulomb");
        Show();
    }
    void TearDown() override {
        WSP_Set_Condition_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_HeatWPCS_Writer(nullptr);
        Pane::TearDown();
    }
};

TEST_F(WorkspaceConditionPane, CopyAndDeleteFollowInTheView) {
    const std::int32_t heat[] = {0};
    Choose_Popup_Action_Later(-1);
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, heat, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"HeatWPCS1", "u=0.1"}));

    Choose_Popup_Action_Later(1); // Copy
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, heat, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"HeatWPCS1", "u=0.1", "Copy-HeatWPCS1"}));
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{2}));
    // A Qt view keeps the current index apart from the selection, so both are checked to have
    // moved to the copy.
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(WSP.HeatWPCS(2).Ambient[0], 300.0);

    Scoped_Hook_Recorder recorder;
    // No answers the first Delete and Yes the second. The other way round, the row would be gone
    // before the English question.
    recorder.Script_Buttons({IDNO, IDYES});
    const std::int32_t friction[] = {1};
    // Korean is set for the first question alone, so the two box texts show that the language is
    // taken when the question is asked.
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, friction));
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(Names(), (std::vector<std::string>{"HeatWPCS1", "u=0.1", "Copy-HeatWPCS1"}));
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, friction));
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[0].Text, "'u=0.1'을(를) 삭제하시겠습니까?");
    EXPECT_EQ(recorder.Boxes[1].Text, "Are you sure you want to delete 'u=0.1' ?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"HeatWPCS1", "Copy-HeatWPCS1"}));
    // The copy moves up into row 1, where the friction row was, while the selection goes to row 0
    // above it.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(WSP.nFriction, 0);
}

} // namespace
