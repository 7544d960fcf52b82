#include "platform/menu.h"
#include "platform/toolbar_buttons.h"

#include <gtest/gtest.h>

namespace {

// File (New, separator, Recent, sub-menu Language with two items), Help (About).
struct Sample_Menu {
    Menu_Handle bar = Menu_Create();
    Menu_Handle file = Menu_Create();
    Menu_Handle language = Menu_Create();
    Menu_Handle help = Menu_Create();
    Sample_Menu() {
        Menu_Append_Item(file, 1110, "&New");
        Menu_Append_Separator(file);
        Menu_Append_Item(file, 1140, "Recent", MENU_GRAYED);
        Menu_Append_Item(language, 1300, "&English", MENU_CHECKED);
        Menu_Append_Item(language, 1302, "Chinese");
        Menu_Append_Popup(file, language, "&Language");
        Menu_Append_Item(help, 1310, "&About");
        Menu_Append_Popup(bar, file, "&File");
        Menu_Append_Popup(bar, help, "&Help");
    }
    ~Sample_Menu() { Menu_Destroy(bar); }
};

TEST(Menu, ItemsAreFoundByPositionAndByCommandThroughSubMenus) {
    Sample_Menu m;
    EXPECT_EQ(Menu_Item_Count(m.bar), 2);
    EXPECT_EQ(Menu_Sub_Menu(m.bar, 0), m.file);
    EXPECT_EQ(Menu_Item_Id(m.file, 0), 1110);
    EXPECT_EQ(Menu_Item_Id(m.file, 3), MENU_NOT_FOUND); // the sub-menu item
    EXPECT_EQ(Menu_Item_State(m.file, 1, MENU_BY_POSITION), static_cast<std::int32_t>(MENU_SEPARATOR));
    EXPECT_EQ(Menu_Item_State(m.bar, 1302, MENU_BY_COMMAND), 0);
    EXPECT_EQ(Menu_Item_State(m.bar, 1300, MENU_BY_COMMAND), static_cast<std::int32_t>(MENU_CHECKED));
    EXPECT_EQ(Menu_Item_Text(m.bar, 1310, MENU_BY_COMMAND), "&About");
    EXPECT_EQ(Menu_Item_State(m.bar, 9999, MENU_BY_COMMAND), MENU_NOT_FOUND);
    EXPECT_EQ(Menu_Item_State(m.file, 7, MENU_BY_POSITION), MENU_NOT_FOUND);
    EXPECT_EQ(Menu_Item_At(m.file, -1), nullptr);
}

TEST(Menu, GreyingAndMarksReturnThePreviousStateAndCountAsChanges) {
    Sample_Menu m;
    const std::uint64_t before = Menu_Changes(m.bar);
    EXPECT_EQ(Menu_Enable_Item(m.bar, 1140, MENU_BY_COMMAND | MENU_ENABLED),
              static_cast<std::int32_t>(MENU_GRAYED));
    EXPECT_EQ(Menu_Enable_Item(m.file, 2, MENU_BY_POSITION | MENU_GRAYED),
              static_cast<std::int32_t>(MENU_ENABLED));
    EXPECT_EQ(Menu_Check_Item(m.language, 1, MENU_BY_POSITION | MENU_CHECKED),
              static_cast<std::int32_t>(MENU_UNCHECKED));
    EXPECT_GT(Menu_Changes(m.bar), before); // a change below the bar counts for the bar
    const std::uint64_t after = Menu_Changes(m.bar);
    Menu_Check_Item(m.language, 1, MENU_BY_POSITION | MENU_CHECKED); // no change
    EXPECT_EQ(Menu_Changes(m.bar), after);
    EXPECT_EQ(Menu_Enable_Item(m.bar, 4242, MENU_BY_COMMAND | MENU_GRAYED), MENU_NOT_FOUND);
}

TEST(Menu, RelabellingEnablesUnchecksAndKeepsTheSubMenu) {
    Sample_Menu m;
    ASSERT_TRUE(Menu_Modify_By_Position(m.file, 2, 1140, "Fichiers"));
    EXPECT_EQ(Menu_Item_State(m.file, 2, MENU_BY_POSITION), 0); // was greyed
    ASSERT_TRUE(Menu_Modify_By_Position(m.language, 0, 1300, "Anglais"));
    EXPECT_EQ(Menu_Item_State(m.language, 0, MENU_BY_POSITION), 0); // was checked
    ASSERT_TRUE(Menu_Modify_By_Position(m.bar, 0, 0, "Fichier"));
    EXPECT_EQ(Menu_Sub_Menu(m.bar, 0), m.file);
    EXPECT_EQ(Menu_Item_Text(m.bar, 0, MENU_BY_POSITION), "Fichier");
    EXPECT_FALSE(Menu_Modify_By_Position(m.file, 9, 1, "x"));
}

TEST(Menu, DestroyingAMenuDestroysItsSubMenus) {
    Menu_Handle bar = Menu_Create(), sub = Menu_Create();
    Menu_Append_Popup(bar, sub, "sub");
    Menu_Destroy(bar);
    EXPECT_FALSE(Menu_Exists(bar));
    EXPECT_FALSE(Menu_Exists(sub));
    EXPECT_FALSE(Menu_Append_Item(bar, 1, "x"));
    EXPECT_EQ(Menu_Item_Count(bar), MENU_NOT_FOUND);
    Menu_Destroy(bar); // twice: ignored
}

TEST(Menu, DeletingAnItemMovesTheOthersUpAndDestroysItsSubMenu) {
    Sample_Menu m;
    const std::uint64_t before = Menu_Changes(m.bar);
    ASSERT_TRUE(Menu_Delete_By_Position(m.file, 3)); // the Language sub-menu
    EXPECT_FALSE(Menu_Exists(m.language));
    EXPECT_EQ(Menu_Item_Count(m.file), 3);
    EXPECT_GT(Menu_Changes(m.bar), before);
    ASSERT_TRUE(Menu_Delete_By_Position(m.file, 0));
    EXPECT_EQ(Menu_Item_State(m.file, 0, MENU_BY_POSITION), static_cast<std::int32_t>(MENU_SEPARATOR));
    EXPECT_EQ(Menu_Item_Id(m.file, 1), 1140);
    EXPECT_FALSE(Menu_Delete_By_Position(m.file, 2));
    EXPECT_FALSE(Menu_Delete_By_Position(m.file, -1));
}

TEST(Toolbar_Buttons, StatesAreReadAndWrittenByIdentifier) {
    Toolbar_Handle t = Toolbar_Create();
    Toolbar_Add_Button(t, {1, 0, BUTTON_ENABLED, BUTTON_STYLE_PLAIN});
    Toolbar_Add_Button(t, {0, 0, 0, BUTTON_STYLE_SEPARATOR});
    Toolbar_Add_Button(t, {3, 2, BUTTON_INDETERMINATE, BUTTON_STYLE_PLAIN});
    EXPECT_EQ(Toolbar_Get_State(t, 3), BUTTON_INDETERMINATE);
    EXPECT_EQ(Toolbar_Get_State(t, 0), -1); // separators carry no command
    EXPECT_EQ(Toolbar_Get_State(t, 7), -1);
    const std::uint64_t before = Toolbar_Changes(t);
    EXPECT_TRUE(Toolbar_Enable_Button(t, 3, true));
    EXPECT_EQ(Toolbar_Get_State(t, 3), BUTTON_ENABLED);
    EXPECT_TRUE(Toolbar_Enable_Button(t, 1, false));
    EXPECT_EQ(Toolbar_Get_State(t, 1), 0);
    EXPECT_GT(Toolbar_Changes(t), before);
    EXPECT_FALSE(Toolbar_Set_State(t, 7, BUTTON_ENABLED));
    Toolbar_Destroy(t);
    EXPECT_FALSE(Toolbar_Exists(t));
}

} // namespace
