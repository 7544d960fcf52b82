/*
 * Builds the frame's menu bar as a menu record, without opening a frame window, and checks its
 * items, labels, greying, check marks and commands, then the button states of the file toolbar.
 * The fixture gives each test a fresh menu, and its helpers look items up by zero-based drop-down
 * and position: 0 is the file menu, 1 the languages, 2 the help menu. The code under test also
 * works on program-wide state (the language in force, the frame menu, the web opener, the recent
 * files, the file toolbar), so a test that swaps a handle or hook puts the old one back itself,
 * while the fixture restores the language.
 */
#include "app/frame_menu.h"
#include "app/recent_menus.h"
#include "app/shell.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

// A frame menu of its own for each test, with the language put back afterwards.
class Frame_Menu_Test : public ::testing::Test {
protected:
    // English must be in force before a test starts: the language tests expect the first check
    // mark at {1, 0} and count on command 1300 being a switch to the language already set.
    void SetUp() override {
        saved_language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
        menu_ = Menu_Frame_Build();
    }
    void TearDown() override {
        Menu_Destroy(menu_);
        Language_Index = saved_language_;
    }
    Menu_Handle Drop_Down(int position) const { return Menu_Sub_Menu(menu_, position); }
    // The text comes back raw, with the & of the mnemonic and the tab before the shortcut, so
    // expected strings must spell out both.
    std::string Text(int drop_down, int position) const {
        return Menu_Item_Text(Drop_Down(drop_down), position, MENU_BY_POSITION);
    }
    bool Checked(int drop_down, int position) const {
        return (Menu_Item_State(Drop_Down(drop_down), position, MENU_BY_POSITION) & MENU_CHECKED) != 0;
    }
    bool Greyed(int drop_down, int position) const {
        return (Menu_Item_State(Drop_Down(drop_down), position, MENU_BY_POSITION) & MENU_GRAYED) != 0;
    }
    // Positions of checked items in every drop-down.
    std::vector<std::pair<int, int>> Checked_Items() const {
        // Returning the whole list, ordered by drop-down and then position, lets a test compare it
        // in one go: a mark left on the previous language fails as surely as a missing one.
        std::vector<std::pair<int, int>> checked;
        for (int d = 0; d < 3; ++d)
            for (int p = 0; p < Menu_Item_Count(Drop_Down(d)); ++p)
                if (Checked(d, p)) checked.emplace_back(d, p);
        return checked;
    }

    Menu_Handle menu_ = 0;
    std::int32_t saved_language_ = 0;
};

TEST_F(Frame_Menu_Test, TemplateHoldsTheItemsAtTheirPositions) {
    // Asserted rather than expected, since the lookups by position below dereference what they
    // find.
    ASSERT_EQ(Menu_Item_Count(menu_), 3);
    // The positions left out here, such as {0, 2} and {1, 1}, are the separators checked at the
    // end. They count as positions, which is why 1302 stands at position 2.
    const struct {
        int Drop_Down, Position;
        std::int32_t Id;
        bool Greyed;
    } items[] = {
        {0, 0, 1110, false}, {0, 1, 1120, false}, {0, 3, 1140, true},  {0, 4, 1150, true},
        {0, 6, 1160, false}, {1, 0, 1300, false}, {1, 2, 1302, false}, {1, 3, 1303, false},
        {1, 4, 1304, false}, {1, 5, 1305, false}, {2, 0, 1310, false}, {2, 1, 1320, true},
        {2, 3, 1330, false},
    };
    for (const auto& item : items) {
        EXPECT_EQ(Menu_Item_At(Drop_Down(item.Drop_Down), item.Position)->Id, item.Id);
        EXPECT_EQ(Greyed(item.Drop_Down, item.Position), item.Greyed) << item.Id;
    }
    // The recent lists open sub-menus, empty until they are filled.
    for (int position : {FRAME_RECENT_FILES, FRAME_RECENT_MODELS}) {
        ASSERT_NE(Menu_Sub_Menu(Drop_Down(0), position), 0);
        EXPECT_EQ(Menu_Item_Count(Menu_Sub_Menu(Drop_Down(0), position)), 0);
    }
    for (auto [d, p] : {std::pair{0, 2}, {0, 5}, {1, 1}, {2, 2}})
        EXPECT_TRUE(Menu_Item_At(Drop_Down(d), p)->Separator) << d << " " << p;
}

// One menu is relabelled again and again without being rebuilt, so each row also proves that the
// previous language's text is gone. Contents, for example, has "\tF1" in Japanese and must lose it
// in the Korean row that follows.
TEST_F(Frame_Menu_Test, RelabelsEveryLanguageWithItsShortcutsAndGreying) {
    const struct {
        std::int32_t Language;
        int Drop_Down; // -1 the bar
        int Position;
        const char* Text;
    } cases[] = {
        {LANGUAGE_ENGLISH, -1, 1, "&Language"},
        {LANGUAGE_ENGLISH, 0, 0, "&New     \tCtrl+N"},
        {LANGUAGE_ENGLISH, 0, 6, "E&xit     \tCtrl+X"},
        {LANGUAGE_ENGLISH, 2, 1, "&Contents"},
        {LANGUAGE_CHINESE_SIMPLIFIED, -1, 0, "文件"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 0, 1, "打开(&O)     \tCtrl+O"},
        {LANGUAGE_CHINESE_TRADITIONAL, 0, 4, "最新型號"},
        {LANGUAGE_CHINESE_TRADITIONAL, 1, 3, "中文 (繁體)"},
        {LANGUAGE_JAPANESE, 2, 0, "QUELM_2014 について(&A)"},
        {LANGUAGE_JAPANESE, 0, 6, "QUELM_2014 を終了(&X)     \tCtrl+X"},
        {LANGUAGE_JAPANESE, 2, 1, "助け(&C)\tF1"},
        {LANGUAGE_JAPANESE, 2, 3, "TOVK サイト(&W)"},
        {LANGUAGE_KOREAN, -1, 2, "도움말(&H)"},
        {LANGUAGE_KOREAN, 1, 5, "한국어"},
        {LANGUAGE_KOREAN, 2, 1, "도움말(&H)"},
    };
    for (const auto& c : cases) {
        Localise_Frame_Menu(menu_, c.Language, false);
        const std::string text = c.Drop_Down < 0 ? Menu_Item_Text(menu_, c.Position, MENU_BY_POSITION)
                                                 : Text(c.Drop_Down, c.Position);
        EXPECT_EQ(text, c.Text) << c.Language;
        // Bar items keep their drop-downs; the recent lists (empty here) and Contents stay greyed.
        EXPECT_NE(Drop_Down(1), 0);
        EXPECT_TRUE(Greyed(0, 3) && Greyed(0, 4) && Greyed(2, 1));
        EXPECT_FALSE(Greyed(0, 0) || Greyed(1, 0) || Greyed(2, 3));
    }
    // Commands are told apart by id, so relabelling may change the text of an item but not its id.
    EXPECT_EQ(Menu_Item_Id(Drop_Down(1), 5), 1305);
}

// The edition and the language decide together: English changes both the program name and the site
// label, Traditional Chinese only the site label, and Japanese keeps its own site label.
TEST_F(Frame_Menu_Test, OnlineEditionNamesItsProgramAndPartnerSite) {
    Localise_Frame_Menu(menu_, LANGUAGE_ENGLISH, true);
    EXPECT_EQ(Text(2, 0), "&About ZOVIvovodu");
    EXPECT_EQ(Text(2, 3), Web_Site_Label_Online);
    Localise_Frame_Menu(menu_, LANGUAGE_CHINESE_TRADITIONAL, true);
    EXPECT_EQ(Text(2, 0), "關於 QUELM_2014(&A)");
    EXPECT_EQ(Text(2, 3), Web_Site_Label_Online);
    Localise_Frame_Menu(menu_, LANGUAGE_JAPANESE, true);
    EXPECT_EQ(Text(2, 3), "TOVK サイト(&W)");
}

TEST_F(Frame_Menu_Test, LanguageSwitchRelabelsAndMovesTheCheckMark) {
    Localise_Frame_Menu(menu_, LANGUAGE_ENGLISH, false);
    Frame_Menu_Check_Language(menu_);
    EXPECT_EQ(Checked_Items(), (std::vector<std::pair<int, int>>{{1, 0}}));

    // The language in force: nothing changes at all.
    const std::uint64_t changes = Menu_Changes(menu_);
    // The change counter would also show labels rewritten with the same text, which comparing
    // texts could not.
    Menu_Frame_Set_Language(menu_, 1300);
    EXPECT_EQ(Menu_Changes(menu_), changes);
    EXPECT_EQ(Checked_Items(), (std::vector<std::pair<int, int>>{{1, 0}}));

    // From position 2 on, a language's position is its id less 1300, so 1304 puts the mark at {1,
    // 4}. By the same sum 1301 falls on the separator.
    Menu_Frame_Set_Language(menu_, 1304);
    EXPECT_EQ(Language_Index, LANGUAGE_JAPANESE);
    EXPECT_EQ(Text(1, 0), "英語");
    EXPECT_EQ(Menu_Item_Text(menu_, 0, MENU_BY_POSITION), "ファイル(&F)");
    EXPECT_EQ(Checked_Items(), (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_TRUE(Greyed(0, 3) && Greyed(0, 4) && Greyed(2, 1));

    // 1301 names no item and selects English; the notification code in the high half is ignored.
    Menu_Frame_Set_Language(menu_, 0x00010000 | 1301);
    // Japanese was in force just before, so the fallback to English shows as a real switch. The
    // low 16 bits of the command are 1301.
    EXPECT_EQ(Language_Index, LANGUAGE_ENGLISH);
    EXPECT_EQ(Checked_Items(), (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(Text(0, 0), "&New     \tCtrl+N");
}

TEST_F(Frame_Menu_Test, CommandsWithoutEffectAreTakenAndUnknownOnesPassed) {
    const Menu_Handle saved = Menu_Frame;
    // Menu_Frame_Command takes no menu handle, so the test's menu has to stand in as the program's
    // frame menu.
    Menu_Frame = menu_;
    std::vector<std::string> opened;
    auto saved_open = Open_Web_Address;
    // The replacement holds a reference to the local list, so it must be taken out before the test
    // ends. The checks here are all EXPECT, which lets a failing one still reach the restoring
    // lines.
    Open_Web_Address = [&opened](const std::string& address) { opened.push_back(address); };

    const std::uint64_t changes = Menu_Changes(menu_);
    // These are the three items greyed in the template. The result starts at -1, so a 0 must have
    // been written by the call.
    for (std::int32_t id : {1140, 1150, 1320}) {
        std::int32_t result = -1;
        Menu_Frame_Command(id, result);
        EXPECT_EQ(result, 0) << id;
    }
    EXPECT_EQ(Menu_Changes(menu_), changes);
    for (std::int32_t id : {1100, 1170, 1399, RECENT_PROJECT_FIRST + RECENT_ENTRIES, 2110}) {
        std::int32_t result = -1;
        Menu_Frame_Command(id, result);
        EXPECT_EQ(result, COMMAND_NOT_HANDLED) << id;
    }
    std::int32_t result = -1;
    Menu_Frame_Command(1330, result);
    EXPECT_EQ(result, 0);
    // Exactly one address also proves that none of the commands before 1330 opened a page.
    EXPECT_EQ(opened, (std::vector<std::string>{Web_Site_Address()}));

    Menu_Frame_Command(1305, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Language_Index, LANGUAGE_KOREAN);
    EXPECT_EQ(Text(1, 5), "한국어");

    Open_Web_Address = saved_open;
    // Put back before TearDown destroys the test's menu, or the global would keep a dead handle.
    Menu_Frame = saved;
}

TEST_F(Frame_Menu_Test, TheRecentListsShowTheFilesThatExistProjectsAlsoAmongTheModels) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/quelm_recent_menu_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    for (const char* name : {"press & die.q3dprj", "plate.stl", "gone.q2dprj"})
        std::ofstream(folder + name) << "x";
    File_Name_Entry* list = File_Names.Table[FILE_NAME_TABLE_RECENT];
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) File_Name_Entry_Clear(list[k]);
    Recent_File_Add("gone.q2dprj", folder);
    Recent_File_Add("plate.stl", folder);
    Recent_File_Add("press & die.q3dprj", folder);
    // Removed only after it was added, so its entry is in the list while the file is gone, and the
    // menus must leave it out.
    std::filesystem::remove(folder + "gone.q2dprj");

    for (std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_KOREAN}) {
        Localise_Frame_Menu(menu_, language, false);
        EXPECT_FALSE(Greyed(0, FRAME_RECENT_FILES));
        EXPECT_FALSE(Greyed(0, FRAME_RECENT_MODELS));
        const Menu_Handle files = Menu_Sub_Menu(Drop_Down(0), FRAME_RECENT_FILES);
        const Menu_Handle models = Menu_Sub_Menu(Drop_Down(0), FRAME_RECENT_MODELS);
        // The second language fills the same sub-menus again, so a count still at 2 shows that old
        // entries are replaced, not added to. The file added last comes first.
        ASSERT_EQ(Menu_Item_Count(files), 2);
        // A single & would be taken as a mnemonic mark, so the menu text doubles it. The path
        // looked up from the item's id below has the single & of the real name.
        EXPECT_EQ(Menu_Item_Text(files, 0, MENU_BY_POSITION), "&1 " + folder + "press && die.q3dprj");
        EXPECT_EQ(Menu_Item_Text(files, 1, MENU_BY_POSITION), "&2 " + folder + "plate.stl");
        EXPECT_EQ(Menu_Item_State(files, 1, MENU_BY_POSITION), 0); // enabled
        ASSERT_EQ(Menu_Item_Count(models), 1);
        EXPECT_EQ(Menu_Item_Text(models, 0, MENU_BY_POSITION), "&1 " + folder + "press && die.q3dprj");
        EXPECT_EQ(Recent_Menu_Path(Menu_Item_Id(files, 1)), folder + "plate.stl");
        EXPECT_EQ(Recent_Menu_Path(Menu_Item_Id(models, 0)), folder + "press & die.q3dprj");
    }
    // Emptied: both greyed again, with no entry.
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) File_Name_Entry_Clear(list[k]);
    Localise_Frame_Menu(menu_, LANGUAGE_ENGLISH, false);
    EXPECT_TRUE(Greyed(0, FRAME_RECENT_FILES) && Greyed(0, FRAME_RECENT_MODELS));
    EXPECT_EQ(Menu_Item_Count(Menu_Sub_Menu(Drop_Down(0), FRAME_RECENT_FILES)), 0);
    // An id with no entry behind it gives an empty path.
    EXPECT_EQ(Recent_Menu_Path(RECENT_FILE_FIRST), "");
    std::filesystem::remove_all(folder);
}

TEST(File_Toolbar_Project_States, GreysNewOpenImportAndEnablesTheRest) {
    const Toolbar_Handle saved = Toolbar_File;
    Toolbar_File = Toolbar_Create();
    for (std::int32_t id = 1; id <= 6; ++id) {
        Toolbar_Button button;
        button.Id = id;
        // Button 2 starts enabled and buttons 3, 4 and 6 indeterminate, so the call has to change
        // states in both directions. Button 4 also carries the checked bit, which must survive.
        button.State = BUTTON_INDETERMINATE | (id == 4 ? BUTTON_CHECKED : 0);
        if (id == 2) button.State = BUTTON_ENABLED;
        Toolbar_Add_Button(Toolbar_File, button);
    }
    File_Toolbar_Project_States();
    for (std::int32_t id : {1, 2, 5})
        EXPECT_EQ(Toolbar_Get_State(Toolbar_File, id), BUTTON_INDETERMINATE) << id;
    EXPECT_EQ(Toolbar_Get_State(Toolbar_File, 3), BUTTON_ENABLED);
    EXPECT_EQ(Toolbar_Get_State(Toolbar_File, 4), BUTTON_ENABLED | BUTTON_CHECKED); // other bits kept
    EXPECT_EQ(Toolbar_Get_State(Toolbar_File, 6), BUTTON_ENABLED);
    Toolbar_Destroy(Toolbar_File);
    Toolbar_File = saved;
}

} // namespace
