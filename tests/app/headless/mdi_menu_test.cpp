/*
 * Checks that relabelling the document menu in each supported language gives the right texts and
 * leaves the right items greyed and marked. The fixture cases build a menu of their own and
 * compare flattened snapshots taken before and after Localise_Mdi_Menu. The refresh and format
 * cases work on the shared Menu_MDI instead, steered by the globals Language_Index and
 * PRJ.Info.Problem, which they save first and put back before the menus are destroyed. The last
 * case builds a bar by hand with one extra drop-down in front.
 */
#include "app/frame_menu.h"
#include "app/mdi_menu.h"
#include "app/menu_states.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"
#include "platform/hook_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t LANGUAGES[] = {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                      LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN};

// One item of a menu tree, with the path of drop-downs that leads to it.
struct Flat_Item {
    // Positions joined by slashes: "/0/8/4" is position 4 in the drop-down at position 8 of the
    // first bar entry.
    std::string Path;
    std::int32_t Id;
    std::string Text;
    bool Separator, Greyed, Checked, Popup;
    // Compares every field, so two snapshots are equal only if position, id, text and all states
    // agree.
    bool operator==(const Flat_Item&) const = default;
};

// Walks depth first and adds a drop-down's own entry before its children; a popup handle of 0
// marks a leaf and ends the descent.
void Flatten(Menu_Handle menu, const std::string& path, std::vector<Flat_Item>& out) {
    for (int p = 0; p < Menu_Item_Count(menu); ++p) {
        const Menu_Item* item = Menu_Item_At(menu, p);
        const std::string here = path + "/" + std::to_string(p);
        out.push_back(
            {here, item->Id, item->Text, item->Separator, item->Grayed, item->Checked, item->Popup != 0});
        if (item->Popup) Flatten(item->Popup, here, out);
    }
}

std::vector<Flat_Item> Flat(Menu_Handle menu) {
    std::vector<Flat_Item> out;
    Flatten(menu, "", out);
    return out;
}

// GoogleTest makes a new fixture object for each case, so labels and marks set in one case do not
// reach the next.
class Mdi_Menu_Test : public ::testing::Test {
protected:
    void SetUp() override { menu_ = Menu_MDI_Build(); }
    void TearDown() override { Menu_Destroy(menu_); }
    std::string Text(std::int32_t id) const { return Menu_Item_Text(menu_, id, MENU_BY_COMMAND); }
    // The item at a path of positions from the bar.
    const Menu_Item* At(std::initializer_list<int> path) const {
        // Each step goes down through the popup of the item just found. An empty path gives null.
        Menu_Handle m = menu_;
        const Menu_Item* item = nullptr;
        for (int p : path) {
            item = Menu_Item_At(m, p);
            if (!item) return nullptr;
            m = item->Popup;
        }
        return item;
    }
    Menu_Handle menu_ = 0;
};

TEST_F(Mdi_Menu_Test, TableCoversEveryRelabelledItem) {
    EXPECT_EQ(Mdi_Menu_Text_Rows(), 109);
    // Fatal, because the paths below start at bar positions 0 to 6.
    ASSERT_EQ(Menu_Item_Count(menu_), 7);
    // The path {0, 8, 2, 5} goes to bar entry 0, its item 8, that drop-down's item 2 and there
    // item 5, which must be 2176.
    const struct {
        std::initializer_list<int> Path;
        std::int32_t Id;
    } items[] = {
        {{0, 5}, 2150},  {{0, 7, 0}, 2161},  {{0, 8, 2, 5}, 2176},  {{0, 8, 4, 1}, 2180}, {{0, 8, 8}, 2183},
        {{0, 16}, 2200}, {{1, 5}, 2250},     {{2, 3, 3}, 2323},     {{2, 5, 3}, 2344},    {{2, 8, 7}, 2367},
        {{2, 14}, 2393}, {{2, 16, 3}, 2404}, {{3, 10, 1, 1}, 2494}, {{3, 11, 1}, 2520},   {{4, 8, 1}, 2922},
        {{4, 10}, 2930}, {{5, 8}, 3070},     {{6, 4}, 3140},
    };
    for (const auto& item : items) {
        const Menu_Item* found = At(item.Path);
        ASSERT_NE(found, nullptr) << item.Id;
        EXPECT_EQ(found->Id, item.Id);
    }
}

TEST_F(Mdi_Menu_Test, EnglishAfterAnotherLanguageIsTheTemplateWithoutItsMarks) {
    std::vector<Flat_Item> expected = Flat(menu_);
    // Relabelling clears the marks of the items it rewrites, so the template's marks are taken out
    // of the expected snapshot.
    for (Flat_Item& item : expected) item.Checked = false;
    Localise_Mdi_Menu(menu_, LANGUAGE_KOREAN, false);
    // The menu must not match yet, so the equality below is the work of the second call.
    EXPECT_NE(Flat(menu_), expected);
    Localise_Mdi_Menu(menu_, LANGUAGE_ENGLISH, false);
    EXPECT_EQ(Flat(menu_), expected);
    EXPECT_EQ(Text(2381), "Nodes(&N)");
    EXPECT_EQ(Text(2860), "2D3&D Conversion");
    EXPECT_EQ(Text(2440), "Symmetry Plane");
    EXPECT_EQ(Text(3110), "&About QUELM_2014");
}

TEST_F(Mdi_Menu_Test, EveryLanguageGreysTheSameItemsAndKeepsTheEnglishOnes) {
    const std::set<std::int32_t> greyed_ids = {2110, 2120, 2170, 2174, 2175, 2176, 2178, 2193, 2194, 2210,
                                               2220, 2230, 2240, 2250, 2392, 2440, 2830, 2922, 2930, 3120};
    // Import..., Info, and the recent lists while the recent-file list is empty.
    const std::set<std::string> greyed_popups = {"/0/7", "/0/13", "/0/14", "/4/8"};
    const std::vector<Flat_Item> kept = [this] {
        std::vector<Flat_Item> items;
        for (const Flat_Item& item : Flat(menu_))
            if ((item.Id >= 2171 && item.Id <= 2183) || item.Id == 2161 ||
                (item.Id >= 2401 && item.Id <= 2404) || item.Path == "/0/8/4")
                items.push_back(item);
        return items;
    }();
    // Ids 2171 to 2183 give 13, 2161 one, 2401 to 2404 four and the drop-down /0/8/4 one: 19. A
    // changed id or position would otherwise shrink the list and weaken the checks unnoticed.
    ASSERT_EQ(kept.size(), 19u);
    // Item 2402 is not relabelled, so a mark put on it here must last through every pass while all
    // other items stay unmarked.
    Menu_Check_Item(menu_, 2402, MENU_BY_COMMAND | MENU_CHECKED);

    for (std::int32_t language : LANGUAGES) {
        for (bool online : {false, true}) {
            Localise_Mdi_Menu(menu_, language, online);
            for (const Flat_Item& item : Flat(menu_)) {
                if (item.Separator) continue;
                const bool expect_greyed =
                    item.Popup ? greyed_popups.count(item.Path) != 0 : greyed_ids.count(item.Id) != 0;
                EXPECT_EQ(item.Greyed, expect_greyed) << language << " " << item.Path << " " << item.Text;
                EXPECT_EQ(item.Checked, item.Id == 2402) << language << " " << item.Path;
                EXPECT_FALSE(item.Text.empty()) << language << " " << item.Path;
            }
            // A path that has gone yields an empty string here and so fails against the kept text.
            std::map<std::string, std::string> texts;
            for (const Flat_Item& f : Flat(menu_)) texts[f.Path] = f.Text;
            for (const Flat_Item& item : kept)
                EXPECT_EQ(texts[item.Path], item.Text) << language << " " << item.Path;
        }
    }
}

TEST_F(Mdi_Menu_Test, TellingTextsOfEachLanguage) {
    const struct {
        std::int32_t Language;
        bool Online;
        std::int32_t Id;
        const char* Text;
    } cases[] = {
        {LANGUAGE_ENGLISH, false, 2110, "&New Project     \tCtrl+N"},
        {LANGUAGE_ENGLISH, false, 2150, "Save &As\tF12"},
        {LANGUAGE_ENGLISH, false, 2323, "&Extents     \tCtrl+E, Ctrl+F"},
        {LANGUAGE_ENGLISH, false, 3120, "&Contents\tF1"},
        {LANGUAGE_ENGLISH, true, 3110, "&About ZOVIvovodu"},
        {LANGUAGE_CHINESE_SIMPLIFIED, false, 2110, "创建新工程(&N)     \tCtrl+N"},
        {LANGUAGE_CHINESE_SIMPLIFIED, true, 3140, "TOVK 公司网站(&W)"},
        {LANGUAGE_CHINESE_TRADITIONAL, false, 2150, "另存為(&A)\tF12"},
        {LANGUAGE_CHINESE_TRADITIONAL, true, 3110, "關於 QUELM_2014(&A)"},
        {LANGUAGE_JAPANESE, false, 2200, "QUELM_2014 を終了(&X)     \tCtrl+X"},
        {LANGUAGE_JAPANESE, false, 2365, "&Wireframe"},
        {LANGUAGE_JAPANESE, false, 2830, "Co&arsener"},
        {LANGUAGE_JAPANESE, false, 2392, "Axis &Range"},
        {LANGUAGE_JAPANESE, false, 2393, "&Center Line"},
        {LANGUAGE_JAPANESE, true, 3140, "TOVK サイト(&W)"},
        {LANGUAGE_KOREAN, false, 2392, "축 세부정보(&R)"},
        {LANGUAGE_KOREAN, false, 3120, "도움말(&C)\tF1"},
        {LANGUAGE_KOREAN, false, 3140, "TOVK &Website"},
        {LANGUAGE_KOREAN, true, 3140, Web_Site_Label_Online.c_str()},
        {LANGUAGE_KOREAN, true, 3110, "QUELM_2014 정보(&A)"},
    };
    // The cases share one menu, so each text must come out right whatever language the case before
    // left behind. The online flag selects other wording for some items, such as 3110 in English.
    for (const auto& c : cases) {
        Localise_Mdi_Menu(menu_, c.Language, c.Online);
        EXPECT_EQ(Text(c.Id), c.Text) << c.Language << " " << c.Id;
    }
    Localise_Mdi_Menu(menu_, LANGUAGE_JAPANESE, false);
    EXPECT_EQ(Menu_Item_Text(menu_, 6, MENU_BY_POSITION), "コンテンツ(&H)");
    EXPECT_EQ(Menu_Item_Text(Menu_Sub_Menu(menu_, 3), 10, MENU_BY_POSITION), "熱(&H)");
    EXPECT_NE(Menu_Sub_Menu(Menu_Sub_Menu(menu_, 3), 10), 0); // Heat keeps its sub-menu
}

TEST_F(Mdi_Menu_Test, UnknownLanguageShowsEnglish) {
    // Korean goes in first so that index 1 has to write the English texts back, not merely leave
    // them in place.
    Localise_Mdi_Menu(menu_, LANGUAGE_KOREAN, false);
    Localise_Mdi_Menu(menu_, 1, false);
    EXPECT_EQ(Text(2140), "&Save     \tCtrl+S");
    Localise_Mdi_Menu(menu_, 9, false);
    EXPECT_EQ(Menu_Item_Text(menu_, 0, MENU_BY_POSITION), "&File");
}

TEST(Mdi_Menu_Refresh, RelabelsInTheCurrentLanguageThenGreysHeatByProblem) {
    const std::int32_t saved_language = Language_Index;
    const std::int32_t saved_problem = PRJ.Info.Problem;
    Program_Window_Wiring_Install();
    Menus_Create();
    // Fetched once and used after every refresh, which relies on relabelling changing the
    // drop-down in place instead of replacing it.
    const Menu_Handle insert = Menu_Sub_Menu(Menu_MDI, 3);
    auto heat_greyed = [insert] {
        return (Menu_Item_State(insert, 10, MENU_BY_POSITION) & MENU_GRAYED) != 0;
    };

    Language_Index = LANGUAGE_CHINESE_SIMPLIFIED;
    PRJ.Info.Problem = 1;
    MDI_Menu_Refresh();
    EXPECT_EQ(Menu_Item_Text(Menu_MDI, 2140, MENU_BY_COMMAND), "保存(&S)     \tCtrl+S");
    EXPECT_TRUE(heat_greyed());
    PRJ.Info.Problem = 3;
    MDI_Menu_Refresh();
    EXPECT_FALSE(heat_greyed());
    PRJ.Info.Problem = 7; // not a problem type: Heat left as it is
    // Called without a relabelling before it, so the enabled state left by problem type 3 is what
    // must remain.
    MDI_Menu_States();
    EXPECT_FALSE(heat_greyed());
    PRJ.Info.Problem = 0;
    MDI_Menu_States();
    EXPECT_TRUE(heat_greyed());

    Language_Index = saved_language;
    PRJ.Info.Problem = saved_problem;
    Menus_Destroy();
    Hook_Registrations_Empty();
}

// PNG, TIF, WMF and AVI have no writer: greyed from the template on, whatever the menu's updates
// (relabelling in every language, the problem type's Heat item, the tool-window marks) do, each with
// its reason in the five languages.
TEST(Mdi_Menu_Unwritten_Formats, StayGreyedThroughEveryUpdateWithTheirReason) {
    const std::int32_t saved_language = Language_Index;
    const std::int32_t saved_problem = PRJ.Info.Problem;
    Program_Window_Wiring_Install();
    Menus_Create();
    const std::int32_t unwritten[] = {2174, 2175, 2176, 2178};
    const auto greyed = [](std::int32_t id) {
        return (Menu_Item_State(Menu_MDI, id, MENU_BY_COMMAND) & MENU_GRAYED) != 0;
    };
    for (std::int32_t id : unwritten) EXPECT_TRUE(greyed(id)) << "template " << id;
    // Index 9 is no known language and shows English. With the three problem types this makes 18
    // refreshes of the same menu, and greying lost in one pass shows in that pass's checks.
    for (std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                  LANGUAGE_JAPANESE, LANGUAGE_KOREAN, 9}) {
        for (std::int32_t problem : {1, 3, 0}) {
            Language_Index = language;
            PRJ.Info.Problem = problem;
            MDI_Menu_Refresh();
            Check_Tool_Window_Items(Menu_MDI);
            for (std::int32_t id : unwritten)
                EXPECT_TRUE(greyed(id)) << language << " " << problem << " " << id;
            // The formats that are written stay available.
            for (std::int32_t id : {2171, 2172, 2173, 2177, 2179, 2180})
                EXPECT_FALSE(greyed(id)) << language << " " << problem << " " << id;
        }
    }
    Language_Index = saved_language;
    PRJ.Info.Problem = saved_problem;
    Menus_Destroy();
    Hook_Registrations_Empty();

    // The reason is asked for by item id and language, with no menu handle, so it can be checked
    // after the menus are gone. An unknown language gets the English text; written formats and id
    // 0 get an empty one.
    const struct {
        std::int32_t Id, Language;
        const char* Reason;
    } reasons[] = {
        {2174, LANGUAGE_ENGLISH, "This program does not write PNG pictures; use BMP, JPG or GIF."},
        {2175, LANGUAGE_ENGLISH, "This program does not write TIF pictures; use BMP, JPG or GIF."},
        {2176, 9, "This program does not write WMF pictures; use BMP, JPG or GIF."},
        {2178, LANGUAGE_ENGLISH, "This program does not write AVI movies; use GIF for a movie."},
        {2174, LANGUAGE_CHINESE_SIMPLIFIED, "本程序不写出 PNG 图像；请使用 BMP、JPG 或 GIF。"},
        {2175, LANGUAGE_CHINESE_TRADITIONAL, "本程式不寫出 TIF 圖像；請使用 BMP、JPG 或 GIF。"},
        {2176, LANGUAGE_JAPANESE,
         "このプログラムは WMF 画像を書き出しません。BMP、JPG または GIF を使ってください。"},
        {2178, LANGUAGE_JAPANESE,
         "このプログラムは AVI 動画を書き出しません。動画には GIF を使ってください。"},
        {2178, LANGUAGE_KOREAN, "이 프로그램은 AVI 동영상을 쓰지 않습니다. 동영상에는 GIF를 사용하십시오."},
        {2171, LANGUAGE_ENGLISH, ""},
        {2177, LANGUAGE_JAPANESE, ""},
        {0, LANGUAGE_ENGLISH, ""},
    };
    for (const auto& r : reasons)
        EXPECT_EQ(Mdi_Menu_Unwritten_Format_Reason(r.Id, r.Language), r.Reason) << r.Id << " " << r.Language;
}

// A maximised document puts its system drop-down in front of the others, so Insert moves from
// position 3 to 4. MDI_Menu_States must find it there.
TEST(Mdi_Menu_States, FindsInsertBehindTheItemOfAMaximisedDocument) {
    const Menu_Handle bar = Menu_Create();
    const Menu_Handle system = Menu_Create();
    Menu_Append_Item(system, 61728, "&Restore");
    Menu_Append_Popup(bar, system, "");
    const Menu_Handle document = Menu_MDI_Build();
    // The document menu's drop-downs one position further on.
    for (int p = 0; p < 7; ++p) {
        // Copies one level only: id and text, without flags or sub-menus. Heat therefore becomes a
        // plain item that starts enabled, and every item keeps its position.
        const Menu_Handle copy = Menu_Create();
        const Menu_Handle source = Menu_Sub_Menu(document, p);
        for (int i = 0; i < Menu_Item_Count(source); ++i) {
            const Menu_Item* item = Menu_Item_At(source, i);
            Menu_Append_Item(copy, item->Id, item->Text);
        }
        Menu_Append_Popup(bar, copy, Menu_Item_Text(document, p, MENU_BY_POSITION));
    }
    const std::int32_t saved_problem = PRJ.Info.Problem;
    PRJ.Info.Problem = 1;
    MDI_Menu_States(bar);
    EXPECT_TRUE(Menu_Item_State(Menu_Sub_Menu(bar, 4), 10, MENU_BY_POSITION) & MENU_GRAYED);
    // Position 3 on this bar is the drop-down before Insert; greying its item 10 would mean that
    // the fixed position was used.
    EXPECT_FALSE(Menu_Item_State(Menu_Sub_Menu(bar, 3), 10, MENU_BY_POSITION) & MENU_GRAYED);
    PRJ.Info.Problem = saved_problem;
    // The drop-downs on the bar are copies, so the bar and the built menu are separate trees and
    // each is destroyed.
    Menu_Destroy(bar);
    Menu_Destroy(document);
}

} // namespace
