// Every text of the program's tables, in each of the five languages, is drawn with real glyphs by the
// fonts this machine has: the menus, the toolbar tooltips and the box texts and titles. A character
// that no installed font covers would show as an empty box; it fails here instead. The check lays
// the character out as the widgets do, so the toolkit's font fallback counts.
#include "../qt_test_app.h"
#include "tests/shots.h"

#include "app/file_toolbar.h"
#include "app/frame_menu.h"
#include "app/mdi_menu.h"
#include "app/toolbars.h"
#include "model/dxf/autoedit_texts.h"
#include "model/dxf/dxf_spline_dialog.h"
#include "model/dxf/profile_offset.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/menu.h"
#include "ui/dxf/dxf_toolbar.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t LANGUAGES[] = {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                      LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN};

// Texts by the font they are shown in; each text keeps where it came from for the report.
struct Text_Set {
    std::vector<std::pair<std::string, std::string>> Texts; // where, text
    void Add(const std::string& where, const std::string& text) {
        if (!text.empty()) Texts.emplace_back(where, text);
    }
};

void Add_Menu(Text_Set& set, Menu_Handle menu, const std::string& where) {
    for (int k = 0; k < Menu_Item_Count(menu); ++k) {
        const Menu_Item* item = Menu_Item_At(menu, k);
        if (!item || item->Separator) continue;
        set.Add(where, item->Text);
        if (item->Popup) Add_Menu(set, item->Popup, where);
    }
}

// The characters of the texts that the font cannot show, each with a text it stands in.
std::string Missing(const QFont& font, const Text_Set& set) {
    std::map<char32_t, bool> shown;
    std::string report;
    std::set<char32_t> told;
    for (const auto& [where, text] : set.Texts) {
        for (char32_t c : QString::fromStdString(text).toUcs4()) {
            if (c < 0x21 || c == 0x7F) continue; // blanks, tabs and line ends draw nothing
            auto it = shown.find(c);
            if (it == shown.end()) it = shown.emplace(c, shots::Font_Shows(font, c)).first;
            if (it->second || !told.insert(c).second) continue;
            report += "U+" + QString::number(static_cast<uint>(c), 16).toUpper().toStdString() + " in " +
                      where + ": \"" + text + "\"\n";
        }
    }
    return report;
}

} // namespace

TEST(Font_Coverage, EveryTextOfEveryLanguageHasGlyphs) {
    Test_Application();
    const std::int32_t saved_language = Language_Index;
    Text_Set menus, tips, boxes, dialogs;
    const Menu_Handle frame_menu = Menu_Frame_Build();
    const Menu_Handle mdi_menu = Menu_MDI_Build();
    for (std::int32_t language : LANGUAGES) {
        const std::string tag = " (language " + std::to_string(language) + ")";
        for (bool online : {false, true}) {
            Localise_Frame_Menu(frame_menu, language, online);
            Add_Menu(menus, frame_menu, "frame menu" + tag);
            Localise_Mdi_Menu(mdi_menu, language, online);
            Add_Menu(menus, mdi_menu, "document menu" + tag);
        }
        for (std::int32_t id = -100; id <= 100; ++id) {
            tips.Add("display toolbar" + tag, Toolbar_Display_Tip(id, language));
            tips.Add("panel toolbar" + tag, Toolbar_Panel_Tip(id, language));
            tips.Add("file toolbar" + tag, Toolbar_File_Tip(id, language));
        }
        for (int id = 0; id < PROGRAM_TEXT_COUNT; ++id)
            boxes.Add("box text " + std::to_string(id) + tag,
                      std::string(Program_Text(static_cast<Program_Text_Id>(id), language)));
        for (std::int32_t id = -119; id <= -111; ++id)
            tips.Add("DXF window toolbar" + tag, DXF_Toolbar_Tip_Text(id, language).toStdString());
        for (int id = 0; id < SPLINE_TEXT_COUNT; ++id)
            dialogs.Add("spline dialog" + tag,
                        std::string(DXF_Spline_Text(static_cast<DXF_Spline_Text_Id>(id), language)));
        for (int id = 0; id < AUTOEDIT_TEXT_COUNT; ++id)
            dialogs.Add("contour-editing dialog" + tag,
                        std::string(AutoEdit_Text(static_cast<AutoEdit_Text_Id>(id), language)));
        const DXF_Offset_Texts& offset = DXF_Offset_Dialog_Texts(language);
        for (const char* text :
             {offset.Caption, offset.ID_Group, offset.Offset_Group, offset.OK, offset.Cancel})
            dialogs.Add("offset dialog" + tag, text);
    }
    Menu_Destroy(frame_menu);
    Menu_Destroy(mdi_menu);
    Language_Index = saved_language;

    // The tables are all there: a menu of each language, a tooltip and a box text.
    EXPECT_GT(menus.Texts.size(), 5u * 100);
    EXPECT_GT(tips.Texts.size(), 5u * 20);
    EXPECT_EQ(boxes.Texts.size(), 5u * PROGRAM_TEXT_COUNT);

    EXPECT_EQ(Missing(QApplication::font("QMenu"), menus), "") << "menu characters without a glyph";
    EXPECT_EQ(Missing(QApplication::font("QTipLabel"), tips), "") << "tooltip characters without a glyph";
    EXPECT_EQ(Missing(QApplication::font("QMessageBox"), boxes), "") << "box characters without a glyph";
    EXPECT_EQ(Missing(QApplication::font("QDialog"), dialogs), "") << "dialog characters without a glyph";
}
