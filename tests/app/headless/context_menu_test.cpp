/*
 * Checks the right-click menu of a document without showing one: Context_Menu_Track is replaced by
 * a function that notes the menu it is given and returns a scripted choice. Document_Context_Menu
 * sets the state of item 2393, calls that function and hands a choice other than 0 to the command
 * dispatcher. The menus, the project type and the axis are global, so the fixture restores them.
 */
#include "app/context_menu.h"
#include "app/shell.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A project window as document 1, the menus created, and the menu's choice scripted.
class Context_Menu_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Menus_Create();
        saved_track_ = Context_Menu_Track;
        Context_Menu_Track = [this](Menu_Handle menu, int x, int y, Window_Key) {
            shown_.push_back(menu);
            EXPECT_EQ(x, 120);
            EXPECT_EQ(y, 80);
            return choice_;
        };
        saved_type_ = PRJ.Info.Type;
        saved_axis_ = MDI.Axis[2];
        MDI_Init(MDI);
        MDI_Resize(MDI.MDI_Table, 1);
        MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    }
    void TearDown() override {
        Context_Menu_Track = saved_track_;
        PRJ.Info.Type = saved_type_;
        MDI.Axis[2] = saved_axis_;
        MDI_Init(MDI);
        Menus_Destroy(); // a later test finds no document menu, as this one found it
    }
    bool Center_Line_Greyed() const { return Menu_Item_State(Menu_MDI, 2393, MENU_BY_COMMAND) & MENU_GRAYED; }

    std::vector<Menu_Handle> shown_;
    std::int32_t choice_ = 0;
    decltype(Context_Menu_Track) saved_track_;
    std::int32_t saved_type_ = 0;
    std::int8_t saved_axis_ = 1;
};

TEST_F(Context_Menu_Test, ShowsTheViewMenuWithCenterLineOnlyIn2D) {
    PRJ.Info.Type = 3;
    Document_Context_Menu(1, 120, 80);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0], Menu_Sub_Menu(Menu_MDI, 2));
    EXPECT_TRUE(Center_Line_Greyed()); // in the menu bar as well
    // 0x00050002 holds 5 in its upper half and 2 in its lower, so the type cannot be compared as a
    // whole; -2 shows that the sign does not matter either.
    for (std::int32_t type : {2, -2, 0x00050002}) {
        PRJ.Info.Type = type;
        Document_Context_Menu(1, 120, 80);
        EXPECT_FALSE(Center_Line_Greyed()) << type;
    }
}

TEST_F(Context_Menu_Test, ChoiceGoesToTheDispatcherForTheClickedWindow) {
    MDI.Axis[2] = 1;
    // choice_ is still 0, which stands for a menu closed without a choice, so the axis must keep
    // its value; 2393 then turns 1 into -1.
    Document_Context_Menu(1, 120, 80); // dismissed
    EXPECT_EQ(MDI.Axis[2], 1);
    choice_ = 2393;
    Document_Context_Menu(1, 120, 80);
    EXPECT_EQ(MDI.Axis[2], -1);
}

TEST_F(Context_Menu_Test, NothingWithoutTheDocumentMenu) {
    Menus_Destroy();
    Document_Context_Menu(1, 120, 80);
    EXPECT_TRUE(shown_.empty());
}

} // namespace
