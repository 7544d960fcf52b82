// The popup of the workspace's die-type rows as a Qt menu, and its commands reaching the workspace
// list view.
#include "ui/workspace/die_type_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "model/conditions/die_type_row_texts.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/die_type_list_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/workspace/workspace_rows_view.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the die-type menu in several languages and compares texts, command numbers and pictures,
// then drives the same menu through the workspace pane and reads the rows back. The expected lists
// hold an empty string for a separator, so an index in a list is also the action's position in the
// menu, and the pane test picks Copy by that position. Language_Index is global and decides the
// texts when a menu is built or localised, so it is set first and put back to English at the end.
std::vector<std::string> Die_Type_Popup_Texts(const QMenu& menu) {
    std::vector<std::string> out;
    for (const QAction* a : menu.actions())
        out.push_back(a->isSeparator() ? std::string() : a->text().toStdString());
    return out;
}

// Die_Type_Popup_Texts, separators, commands and enabling in every language, with pictures in English and
// Korean.
TEST(Die_Type_Popup, TextsInEveryLanguage) {
    Test_Application();
    struct Case {
        std::int32_t language;
        std::vector<std::string> texts;
        const char* shot;
    };
    const std::vector<std::string> english = {"&Rename",
                                              "&Copy",
                                              "Dele&te",
                                              "",
                                              "To &Library",
                                              "",
                                              "To Upper && Lower &Dies",
                                              "To &Upper Dies",
                                              "To &Lower Dies",
                                              "",
                                              "&Properties"};
    // Language 1 must show the same list as English. A null shot skips the picture and leaves the
    // comparison of texts and enabling.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, english, "wsp_typedies_popup_en.png"},
        {LANGUAGE_KOREAN,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "",
          "전체금형에 복사(&D)", "상부금형에 복사(&U)", "하부금형에 복사(&L)", "", "속성(&P)"},
         "wsp_typedies_popup_ko.png"},
        {LANGUAGE_JAPANESE,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "", "ライブラリに保存(&L)", "",
          "金型（すべて）に適用(&D)", "上型に適用(&U)", "下型に適用(&L)", "", "タイプ(&P)"},
         nullptr},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "", "保存到库(&L)", "", "施加到上/下模(&D)", "施加到上模(&U)",
          "施加到下模(&L)", "", "类型(&P)"},
         nullptr},
        {1, english, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = WSP_TypeDIES_Popup_Build(nullptr);
        EXPECT_EQ(Die_Type_Popup_Texts(*menu), c.texts);
        for (const QAction* a : menu->actions()) EXPECT_TRUE(a->isEnabled());
        if (c.shot) Expect_Popup_Drawn(*menu, c.shot);
    }
    // Commands by position, kept when the texts are written again in another language.
    Language_Index = LANGUAGE_ENGLISH;
    // Built in English and then localised to Korean in place, so the loop below reads the commands
    // of a menu whose texts were replaced.
    const std::unique_ptr<QMenu> menu = WSP_TypeDIES_Popup_Build(nullptr);
    Language_Index = LANGUAGE_KOREAN;
    Localise_Menu_Popup_WSP_TypeDIES(menu.get());
    EXPECT_EQ(menu->actions()[10]->text().toStdString(), "속성(&P)");
    // Separators read as 0, which is what toInt() gives for an action without data. The numbers
    // are not the position plus a constant: 4087 at position 8 is followed by 4090 at 10.
    const int commands[] = {4081, 4082, 4083, 0, 4084, 0, 4085, 4086, 4087, 0, 4090};
    for (int p = 0; p < WSP_TYPEDIES_POPUP_SIZE; ++p) {
        EXPECT_EQ(menu->actions()[p]->data().toInt(), commands[p]) << p;
        EXPECT_EQ(menu->actions()[p]->isSeparator(), commands[p] == 0) << p;
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// Through the pane: a right click on a die-type row and Copy appends a selected copy; Enter opens the
// die-type dialog, which says it is not available; the Delete key with Yes removes the row.
class DieTypePane : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        // A fatal failure in Pane::SetUp only returns from that function, so this check keeps the
        // rest from running on a half-built pane.
        if (HasFatalFailure()) return;
        WSP_TypeDIES_Popup_Install(nullptr);
        Workspace_Row_Sinks_Install(nullptr); // the list view follows the rows
        WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
        WSP.TypeDIES(1).TypeDIESModel = 1;
        WSP.TypeDIES(1).SpringData[0] = 1500.0;
        Add_Row(90, 1, "");
        // The row was added with an empty name; this call fills it from the record, where
        // SpringData[0] = 1500.0 gives k=1500. It therefore comes after Add_Row.
        TypeDIES_Item_Texts(WSP.TypeDIES(1), 0);
        Show();
    }
    // These hooks are set through free functions and not held by the fixture, so they are cleared
    // here to keep them out of the next test.
    void TearDown() override {
        WSP_Set_TypeDIES_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_TypeDIES_Writer(nullptr);
        Pane::TearDown();
    }
};

TEST_F(DieTypePane, RowsReachTheCommands) {
    const std::int32_t row[] = {0};
    // The choice is scheduled before the command, because the command returns only once the menu
    // is closed. -1 picks nothing.
    Choose_Popup_Action_Later(-1);
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, row, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"k=1500"}));

    Choose_Popup_Action_Later(1); // Copy
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, row, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"k=1500", "Copy-k=1500"}));
    // View rows count from 0 and WSP records from 1, so the copy is row 1 here and TypeDIES(2)
    // below.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{1}));
    ASSERT_EQ(WSP.nTypeDIES, 2);
    EXPECT_EQ(WSP.TypeDIES(2).FromLibrary, 1);

    {
        // The block ends this recorder before the next one is made, so each count of boxes starts
        // from nothing.
        Scoped_Hook_Recorder recorder;
        EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Open, row));
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find("The die type dialog"), std::string::npos);
        EXPECT_EQ(Names(), (std::vector<std::string>{"k=1500", "Copy-k=1500"}));
    }

    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES});
    const std::int32_t copy[] = {1};
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, copy));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Are you sure you want to delete 'Copy-k=1500' ?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"k=1500"}));
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(WSP.nTypeDIES, 1);
}

} // namespace
