// A library browser opened from the workspace's insert command on a folder that also holds a file of
// another library kind, an empty file and a broken file of its own kind: only the broken file's box
// shows while the browser lists its folder, and only the good file is listed.
#include "tests/qt_test_app.h"

#include "app/program_wiring.h"
#include "files/die_heat_library_file.h"
#include "files/die_type_library_file.h"
#include "files/friction_library_file.h"
#include "files/heat_library_file.h"
#include "files/material_library_file.h"
#include "files/press_library_file.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_add_menu.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"
#include "ui/libraries/library_browser.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One library kind: its folder slot, the insert command that opens its browser, its title line and
// a writer of one good file of the kind.
struct Mixed_Kind {
    // Names the kind in the trace of a failed check.
    const char* name;
    // Index into Library_Folder; the test also uses it as the name of the kind's own subfolder.
    int slot;
    std::int32_t command;
    // Written into the broken file, which makes the reader take it for one of its own kind and not
    // for a foreign one.
    const char* title;
    // Fills this kind's record in LIB and saves it in mode "W", returning whether that worked. The
    // record stays filled, so the caller has to reset LIB afterwards.
    std::function<bool(const std::string& path)> write_good;
};

// The order decides which foreign file a kind gets, since the test takes the next entry's writer
// for it.
std::vector<Mixed_Kind> Kinds() {
    return {
        {"material", 1, WSP_INSERT_MATERIAL_LIBRARY, "*MaterialLibrary",
         [](const std::string& path) {
             Material& m = LIB.Material;
             // Like the other writers, this clears the shared record first, so that no value from
             // an earlier write gets into the file.
             Material_Clear(m);
             m.PlasticityModel = 1, m.Unit = 2, m.YoungsModulus = 210000.0;
             const double limits[6] = {10, 900, 0.0001, 3, 20, 1250};
             std::copy(limits, limits + 6, m.Limits);
             m.FormConstants[0] = 700.0, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
             return Open_Library_Material(path, "W");
         }},
        {"friction", 2, WSP_INSERT_FRICTION_LIBRARY, "*FrictionLibrary",
         [](const std::string& path) {
             Friction_Clear(LIB.Friction);
             LIB.Friction.FrictionModel = 1, LIB.Friction.Coulomb = 0.1, LIB.Friction.TouchLimit = -0.5;
             return Open_Library_Friction(path, "W");
         }},
        {"press", 3, WSP_INSERT_PRESS_LIBRARY, "*PressLibrary",
         [](const std::string& path) {
             Press& p = LIB.Press;
             Press_Clear(p);
             p.PressModel = 4, p.Unit = 2;
             const double crank[6] = {60, 300, 900, 300, 0.8, 0.1};
             std::copy(crank, crank + 6, p.PressTable);
             return Open_Library_Press(path, "W");
         }},
        {"workpiece heat", 4, WSP_INSERT_HEATWPCS_LIBRARY, "*HeatWPCSLibrary",
         [](const std::string& path) {
             HeatWPCS_Clear(LIB.HeatWPCS);
             LIB.HeatWPCS.HeatWPCSModel = 1;
             LIB.HeatWPCS.Ambient[0] = LIB.HeatWPCS.Ambient[1] = 80.0;
             return Open_Library_HeatWPCS(path, "W");
         }},
        {"die heat", 5, WSP_INSERT_HEATDIES_LIBRARY, "*HeatDIESLibrary",
         [](const std::string& path) {
             HeatDIES_Clear(LIB.HeatDIES);
             LIB.HeatDIES.HeatDIESModel = 1;
             LIB.HeatDIES.InitialTemp = 150.0, LIB.HeatDIES.ContactCoefficient = 0.03;
             return Open_Library_HeatDIES(path, "W");
         }},
        {"die type", 6, WSP_INSERT_TYPEDIES_LIBRARY, "*TypeDIESLibrary",
         [](const std::string& path) {
             TypeDIES& t = LIB.TypeDIES;
             TypeDIES_Clear(t);
             t.TypeDIESModel = 1, t.Unit = 2;
             t.SpringData[0] = 98.0665, t.SpringData[1] = 980.665, t.SpringData[2] = 12.0;
             return Open_Library_TypeDIES(path, "W");
         }},
    };
}

// Installs the program's own window wiring, because the test opens each browser through the
// workspace's insert command. The wiring is global, so TearDown removes it before resetting the
// modules.
struct Library_Folder_Mixed_Files : ::testing::Test {
    Scoped_Hook_Recorder rec;
    QTemporaryDir scratch;

    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        LIB_Init(LIB);
        Language_Index = LANGUAGE_ENGLISH;
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        Program_Wiring_Remove();
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
    }
};

// The texts of the tree's items below the root, depth first.
std::vector<std::string> Listed(const QStandardItemModel& model) {
    std::vector<std::string> out;
    // A std::function, so that the lambda can call itself through the captured name.
    const std::function<void(const QStandardItem*)> walk = [&](const QStandardItem* item) {
        for (int r = 0; r < item->rowCount(); ++r) {
            out.push_back(item->child(r)->text().toStdString());
            walk(item->child(r));
        }
    };
    // The root is the browser's title and is left out. A model without rows gives an empty list.
    if (model.rowCount() > 0) walk(model.item(0));
    return out;
}

TEST_F(Library_Folder_Mixed_Files, OnlyTheBrokenFileOfTheKindIsReported) {
    const std::vector<Mixed_Kind> kinds = Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const Mixed_Kind& kind = kinds[k];
        // Wraps around at the end: of the six kinds the last, die type, gets its foreign file from
        // the first, material.
        const Mixed_Kind& other = kinds[(k + 1) % kinds.size()];
        SCOPED_TRACE(kind.name);
        // One subfolder for each kind keeps the files of one round out of the next round's
        // listing.
        const fs::path folder = fs::path(scratch.path().toStdString()) / std::to_string(kind.slot);
        fs::create_directories(folder);
        ASSERT_TRUE(kind.write_good((folder / "Good.q3dlib").string()));
        // A file the other kind's writer wrote, dropped into this library.
        ASSERT_TRUE(other.write_good((folder / "Foreign.q3dlib").string()));
        Write_Raw((folder / "Empty.q3dlib").string(), "");
        // Of the kind, but its version is no number.
        const std::string broken = (folder / "Broken.q3dlib").string();
        const std::string stars(80, '*');
        // The header is well formed, three lines with the title between two rows of 80 stars; only
        // the word "one" where the version number belongs makes the file unreadable.
        Write_Raw(broken, stars + "\r\n" + kind.title + "\r\n" + stars + "\r\n\r\n*Version\r\n  one\r\n");
        // The writers above left their values in LIB, so it is reset before the browser opens.
        LIB_Init(LIB);
        Library_Folder[kind.slot].Set(folder.string());
        // From here on only boxes raised by opening the browser are counted.
        rec.Boxes.clear();

        std::vector<std::string> listed;
        std::size_t boxes_while_open = 0;
        bool opened = false;
        QObject this_opening; // takes the timer along when the browser never opens
        // The lambda refers to locals of this round. As `this_opening` ends with the round, a
        // timer that has not fired by then cannot touch them later.
        QTimer::singleShot(0, &this_opening, [&] {
            auto* browser = qobject_cast<Library_Browser*>(QApplication::activeModalWidget());
            if (!browser) return;
            opened = true;
            listed = Listed(*browser->Tree_Model());
            // Counted while the browser is still open, so a box raised on closing would not be
            // included.
            boxes_while_open = rec.Boxes.size();
            browser->reject();
        });
        std::int32_t command = kind.command;
        WSP_Insert_Command(command);

        // Checked first: if no browser came up, the empty list and the zero count below would say
        // nothing.
        ASSERT_TRUE(opened);
        // The foreign and the empty file are dropped without a word, the broken one with a box,
        // and none of the three is listed.
        EXPECT_EQ(listed, std::vector<std::string>{"Good"});
        ASSERT_EQ(boxes_while_open, 1u);
        // The single box must name the broken file by its full path, which shows that it is not
        // about one of the other files.
        EXPECT_NE(rec.Boxes[0].Text.find("file : " + broken), std::string::npos) << rec.Boxes[0].Text;
    }
}

} // namespace
