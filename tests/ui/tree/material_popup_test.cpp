// The project material item's popup as a Qt menu.
#include "ui/tree/material_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "files/friction_library_file.h"
#include "model/records/library_browser.h"
#include "model/shell/shell_settings.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/material_item_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the material item's popup at three depths: the built menu itself, a choice made in the
// shown menu and passed on to the label-editing sink, and the library writer that the install
// connects. The menu takes its texts from Language_Index at build time, so the language is set
// before each build. Sinks, writers and the LIB record are shared by the whole process, and each
// test resets the ones it used.
TEST(Material_Popup, EnglishAndKoreanWithCopyGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language;
        const char* rename;
        const char* properties;
    };
    const Case cases[] = {{LANGUAGE_ENGLISH, "&Rename", "&Properties"},
                          {LANGUAGE_KOREAN, "이름 바꾸기(&R)", "속성(&P)"}};
    for (const Case& c : cases) {
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = PRJ_Material_Popup_Build();
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 7);
        EXPECT_TRUE(items[3]->isSeparator());
        EXPECT_TRUE(items[5]->isSeparator());
        EXPECT_EQ(items[0]->text().toStdString(), c.rename);
        EXPECT_EQ(items[6]->text().toStdString(), c.properties);
        EXPECT_FALSE(items[1]->isEnabled());
        // With separators at 3 and 5 and Copy greyed at 1, these four positions are the remaining
        // commands.
        for (int p : {0, 2, 4, 6}) EXPECT_TRUE(items[p]->isEnabled()) << p;
        EXPECT_EQ(items[4]->data().toInt(), PRJ_MATERIAL_TO_LIBRARY);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Material_Popup, ChosenRenameStartsLabelEditingAndEscapeRunsNothing) {
    Test_Application();
    std::vector<std::int32_t> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    // No tree is built here: the 6 is only carried through the command to the sink, which makes it
    // easy to recognise in the result.
    PRJ_Tree_Target item{0, 6};
    Choose_Popup_Action_Later(0);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Material(nullptr, item, QPoint(100, 100)), PRJ_MATERIAL_RENAME);
    EXPECT_EQ(edited, std::vector<std::int32_t>{6});
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Material(nullptr, item, QPoint(100, 100)), 0);
    // The sink must not have been called again: Esc returns 0 and leaves the one earlier entry.
    EXPECT_EQ(edited.size(), 1u);
    PRJ_Set_Tree_Edit_Label_Sink(nullptr);
}

// Installing the popup connects the friction items' and rows' to-library writes to the friction
// library file.
TEST(Material_Popup, InstallWritesFrictionLibraryFiles) {
    Test_Application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Has to come before the write below, which reaches the file through the writer connected
    // here.
    PRJ_Material_Popup_Install(nullptr);
    Friction_Clear(LIB.Friction);
    LIB.Friction.FrictionModel = 1;
    LIB.Friction.Coulomb = 0.1;
    LIB.Friction.ShearFactor = 0.2;
    LIB.Friction.TouchLimit = 0.5;
    const std::string path = QDir(dir.path()).filePath("dry.q3dlib").toStdString();
    PRJ_Library_Friction_Write(path);
    // Emptying the record between writing and reading means the values compared below can come
    // only from the file.
    Friction_Clear(LIB.Friction);
    ASSERT_TRUE(Open_Library_Friction(path, "R"));
    EXPECT_EQ(LIB.Friction.FrictionModel, 1);
    EXPECT_EQ(LIB.Friction.Coulomb, 0.1);
    EXPECT_EQ(LIB.Friction.TouchLimit, 0.5);
    // Disconnects what the install set up, so that a later test does not write library files
    // through it.
    PRJ_Set_Library_Friction_Writer(nullptr);
    PRJ_Set_Library_Material_Writer(nullptr);
    PRJ_Set_To_Library_Dialog_Hook(nullptr);
    Friction_Clear(LIB.Friction);
}

// In each of the five languages every item is drawn with real glyphs; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder.
TEST(Material_Popup, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::unique_ptr<QMenu> menu = PRJ_Material_Popup_Build();
        Expect_Popup_Drawn(*menu, QString("material_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
