// The workspace pane's Note column for the rows the die-type, press and friction dialogs write: the
// interface language on screen, the English text kept in the row for the workspace file.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/conditions/condition_record_copies.h"
#include "model/conditions/die_type_row_texts.h"
#include "model/conditions/press_row_texts.h"
#include "model/records/working_records.h"
#include "model/records/workspace_list.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/workspace/workspace_pane.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes three workspace rows through the text functions of a die, a press and a friction, then
// shows them in a new pane for each of five languages. The Note and Type cells must follow
// Language_Index, while the notes held in WSP.WSP_List must stay English after every pass. The
// fixture starts the Qt application before the project, and puts the language back to English
// afterwards because the loop leaves it at Korean.
class Workspace_Row_Notes : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
    }
    void TearDown() override {
        Language_Index = LANGUAGE_ENGLISH;
        Project::TearDown();
    }
};

TEST_F(Workspace_Row_Notes, NotesShowInTheInterfaceLanguage) {
    // A spring die, a crank press and a shear friction as their dialogs leave their rows.
    TypeDIES die{};
    die.TypeDIESModel = 1;
    die.SpringData[0] = 1500;
    WSP_List_Append_Row("", 90, 1, "", "");
    // The row argument counts from 0 here and in the two calls below, while WSP_List.Note counts
    // from 1: row 0 here is Note(1) at the end.
    TypeDIES_Item_Texts(die, 0);
    // WSP_Press_Row_Text takes only a row, so the press goes in through the shared WSP_Press_Work,
    // which is put back afterwards.
    const Press saved_press = WSP_Press_Work;
    WSP_Press_Work = Press{};
    WSP_Press_Work.PressModel = 4;
    WSP_List_Append_Row("", 64, 1, "", "");
    WSP_Press_Row_Text(1);
    WSP_Press_Work = saved_press;
    Friction friction{};
    friction.FrictionModel = 2;
    friction.ShearFactor = 0.3;
    WSP_List_Append_Row("", 71, 1, "", "");
    Friction_Item_Texts(friction, 2);

    struct Case {
        std::int32_t language;
        std::vector<std::string> notes, types;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, {"with Spring", "Crank Press", "Shear"}, {"Die", "Press", "Friction"}},
        {LANGUAGE_CHINESE_SIMPLIFIED, {"弹簧", "曲柄压力机", "常剪切摩擦"}, {"模具", "压力机", "摩擦"}},
        {LANGUAGE_CHINESE_TRADITIONAL, {"彈簧", "曲柄壓力機", "常剪切摩擦"}, {"模具", "壓力機", "摩擦"}},
        {LANGUAGE_JAPANESE, {"スプリング", "クランクプレス", "一定せん断摩擦"}, {"金型", "プレス", "摩擦"}},
        {LANGUAGE_KOREAN, {"스프링", "크랭크 프레스", "일정전단 마찰"}, {"금형", "프레스", "마찰"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the pane is created, so that the pane is built and drawn in this language.
        Language_Index = c.language;
        auto pane = std::make_unique<QWidget>();
        new QVBoxLayout(pane.get());
        pane->resize(480, 240);
        Workspace_List_View* view = Workspace_Pane_Create(pane.get());
        ASSERT_NE(view, nullptr);
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
        const Workspace_List_Model* model = view->List_Model();
        // Stops the test before the loop asks for cells of rows that are not there.
        ASSERT_EQ(model->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(model->index(r, 1).data().toString().toStdString(), c.notes[static_cast<size_t>(r)]);
            EXPECT_EQ(model->index(r, 2).data().toString().toStdString(), c.types[static_cast<size_t>(r)]);
        }
        // The names are the user's own ("k=1500", "Crank", "m=0.3"); the rows keep their English.
        shots::Expect_Drawn_Translated(
            *pane, std::string("workspace_row_notes_") + std::to_string(c.language), {"Crank"});
        // Checked in every pass, so a pane that wrote its translation back into the row would fail
        // under the language that did it.
        EXPECT_EQ(WSP.WSP_List.Note(1).View(), "with Spring");
        EXPECT_EQ(WSP.WSP_List.Note(2).View(), "Crank Press");
        EXPECT_EQ(WSP.WSP_List.Note(3).View(), "Shear");
    }
}

} // namespace
