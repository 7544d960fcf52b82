// The die-type library browser as the user drives it: Load before a pick, a picked die type loaded in
// the workspace's units, the read-only page, a file gone since the scan, the workspace's opener, and
// pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/libraries/library_frame_texts.h"

#include "app/program_wiring.h"
#include "files/die_type_library_file.h"
#include "model/conditions/die_type_checks.h"
#include "model/conditions/library_list.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/tree/condition_item_commands.h"
#include "model/workspace/die_type_list_commands.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/common/inplace_grid.h"
#include "ui/conditions/binder_spring_dialog.h"
#include "ui/conditions/die_type_page.h"
#include "ui/libraries/die_type_library_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every test starts from the same three library files in a temporary folder and drives the real
// dialog with mouse and key events. The dialog reads and writes the globals LIB, WSP, PRJ and
// Language_Index, so SetUp and TearDown both reset them. Message boxes end up in `rec`, where a
// test can read them, and the loaded record ends up in `work`.
struct TypeDIES_Library_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    QTemporaryDir scratch;
    // The record the dialog fills. A Load overwrites it; closing without one must leave it as
    // SetUp made it.
    TypeDIES work;

    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
        LIB_Init(LIB);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = 3;
        tree_commands_fixture::Add_Process_Tree(1);
        // In these tests 2 stands for N and 1 for kgf. The files are written while N is set, and a
        // test that wants kgf changes the unit afterwards, so the values on disk are the same for
        // every test.
        WSP.Info.Unit = 2;
        // Library files hold N and mm.
        Write("Soft_Spring.q3dlib", 1);
        Write("Back/Ejector.q3dlib", 2);
        Write("Binder.q3dlib", 8);
        // Slot 6 is the folder the die-type browser lists. It has to be set before a dialog is
        // opened.
        Library_Folder[6].Set(Folder());
        TypeDIES_Clear(work);
        // A marker name: tests that expect no load check that it is still there.
        work.Name.Set("untouched");
    }
    void TearDown() override {
        // The openers are global hooks. Clearing all four here keeps one installed by
        // TheWorkspaceOpenerRunsTheBrowser from being called in a later test.
        Set_TypeDIES_Dialog_Hook(nullptr);
        Set_WSP_TypeDIES_Dialog_Hook(nullptr);
        WSP_Set_New_TypeDIES_Dialog(nullptr);
        WSP_Set_New_TypeDIES_Library_Dialog(nullptr);
        // The language tests leave Language_Index at their last case, for instance 9, so it goes
        // back to English here.
        Language_Index = LANGUAGE_ENGLISH;
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
    }

    std::string Folder() const { return scratch.path().toStdString(); }

    // Builds a record in the shared LIB.TypeDIES, saves it in mode "W" and clears it again, so
    // that no test begins with a die type that looks picked. `relative` may name a subfolder.
    void Write(const std::string& relative, int kind) {
        const fs::path path = fs::path(Folder()) / relative;
        // "Back/Ejector.q3dlib" needs its folder first; that folder becomes the "Back" node the
        // tests click as an item that is no file.
        fs::create_directories(path.parent_path());
        TypeDIES& t = LIB.TypeDIES;
        TypeDIES_Clear(t);
        t.TypeDIESModel = static_cast<std::int8_t>(kind);
        t.Unit = 2;
        // Chosen for round kgf figures: 98.0665 / 9.80665 = 10 and 980.665 / 9.80665 = 100.
        t.SpringData[TYPEDIES_SPRING_CONSTANT] = 98.0665;
        t.SpringData[TYPEDIES_FORCE] = 980.665;
        t.SpringData[TYPEDIES_STROKE] = 12.0;
        // Only kinds other than 1 get a force table and contact data. The middle row's 9806.65 N
        // is 1000 kgf. The two contact values are stored negative, while the page shows them
        // without the sign, as 0.5 and, in kgf, 10.
        if (kind != 1) {
            t.nRow = 3;
            const double rows[3][2] = {{0, 0}, {12.5, 9806.65}, {8, 350}};
            for (int r = 0; r < 3; ++r) t.ForceTable[r][0] = rows[r][0], t.ForceTable[r][1] = rows[r][1];
            t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = -0.5;
            t.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] = -98.0665;
        }
        ASSERT_TRUE(Open_Library_TypeDIES(path.string(), "W")) << relative;
        TypeDIES_Clear(t);
    }

    // Runs the browser modally on `work` and lets `act` drive it once it shows.
    int Run(const std::function<void(TypeDIES_Library_Dialog&)>& act) {
        // The timer is queued before the modal call and fires inside the dialog's own event loop,
        // which is the one place where the test can act while the call below is blocked. A failed
        // ASSERT leaves this lambda only, so the caller still gets a result to check.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<TypeDIES_Library_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // Without this an `act` that leaves the dialog open would block the test forever. It
            // also gives the result 0 that tests without a Load expect.
            if (dialog->isVisible()) dialog->reject();
        });
        return TypeDIES_Library_Dialog_Run(work, nullptr);
    }

    // Finds the first item at any depth whose text is exactly `text` and opens the folders above
    // it. The index is invalid when nothing matches.
    static QModelIndex Item(TypeDIES_Library_Dialog& d, const QString& text) {
        const QModelIndexList found = d.Tree_Model()->match(d.Tree_Model()->index(0, 0), Qt::DisplayRole,
                                                            text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) return {};
        // An item under a collapsed parent has no visible rectangle, so a click aimed at it would
        // miss.
        for (QModelIndex p = found[0].parent(); p.isValid(); p = p.parent()) d.Tree()->expand(p);
        return found[0];
    }
    static void Click(TypeDIES_Library_Dialog& d, const QModelIndex& index) {
        // The click is given in viewport coordinates, so the item must be scrolled into view
        // before its rectangle is taken.
        d.Tree()->scrollTo(index);
        QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {}, d.Tree()->visualRect(index).center());
    }
    // Comparing the whole list checks the number of boxes as well as their texts.
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> out;
        for (const Recorded_Message_Box& b : rec.Boxes) out.push_back(b.Text);
        return out;
    }
};

TEST_F(TypeDIES_Library_Dialog_Test, LoadBeforeAPickSaysPleasePickATypeDIES) {
    const int result = Run([this](TypeDIES_Library_Dialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "TypeDIES Library");
        EXPECT_EQ(d.Tabs()->tabText(0).toStdString(), "TypeDIES");
        const QModelIndex root = d.Tree_Model()->index(0, 0);
        EXPECT_EQ(root.data().toString(), "TypeDIES Library");
        EXPECT_FALSE(d.Page()->isVisible());
        // The root and a folder are both items that can be selected but are no die types. Each
        // must lead to one message, with the dialog still open and the page still hidden.
        for (const QString& pick : {QString("TypeDIES Library"), QString("Back")}) {
            rec.Boxes.clear();
            Click(d, Item(d, pick));
            d.Load_Button()->click();
            EXPECT_EQ(Box_Texts(), std::vector<std::string>{"Please Pick a TypeDIES"}) << pick.toStdString();
            EXPECT_EQ(rec.Boxes[0].Style, 8208u);
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.Page()->isVisible());
        }
        // Each kind's file shows the picture of its kind.
        const QIcon spring = Item(d, "Soft_Spring").data(Qt::DecorationRole).value<QIcon>();
        const QIcon binder = Item(d, "Binder").data(Qt::DecorationRole).value<QIcon>();
        EXPECT_FALSE(spring.isNull());
        EXPECT_FALSE(binder.isNull());
        // QIcon has no equality operator, so the two icons are rendered at 16 pixels and compared
        // as images.
        EXPECT_NE(spring.pixmap(16).toImage(), binder.pixmap(16).toImage());
    });
    // Run had to reject the dialog itself, since no Load went through.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(work.Name.View(), "untouched");
}

// The page shows the file in the workspace's units and Load hands it over so: from a kgf workspace
// the forces divided by 9.80665, from an N workspace as read; lengths never change.
TEST_F(TypeDIES_Library_Dialog_Test, APickedDieTypeLoadsInTheWorkspaceUnits) {
    // One workspace unit with the texts the page must show and the number Load must store. `k` and
    // `f` are compared with edits 1 and 2.
    struct Case {
        const char* name;
        int unit;
        const char *k, *f; // as the page shows them
        double force;      // after Load
    };
    const Case cases[] = {
        {"kgf workspace", 1, "10", "100", 100.0},
        {"N workspace", 2, "98.0665", "980.665", 980.665},
    };
    // Both cases read the same file, which holds 980.665 N. In kgf the page shows 980.665 /
    // 9.80665 = 100 and Load stores 100; in N both stay 980.665.
    for (const Case& c : cases) {
        WSP.Info.Unit = c.unit;
        TypeDIES_Clear(work);
        const int result = Run([&c](TypeDIES_Library_Dialog& d) {
            Click(d, Item(d, "Soft_Spring"));
            TypeDIES_Page& p = *d.Page();
            EXPECT_TRUE(p.isVisible()) << c.name;
            EXPECT_EQ(p.Shown_Kind(), 1) << c.name;
            EXPECT_EQ(p.Edit(1)->text().toStdString(), c.k) << c.name;
            EXPECT_EQ(p.Edit(2)->text().toStdString(), c.f) << c.name;
            EXPECT_EQ(p.Edit(3)->text().toStdString(), "12") << c.name;
            EXPECT_EQ(p.Unit_Box(2)->currentText().toStdString(), c.unit == 1 ? "kgf" : "N") << c.name;
            // Return loads the picked die type just as the Load button does in the other tests,
            // and ends the dialog with 1.
            QTest::keyClick(&d, Qt::Key_Return);
        });
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(work.Name.View(), "Soft_Spring") << c.name;
        EXPECT_EQ(work.FromLibrary, 1) << c.name;
        EXPECT_EQ(work.TypeDIESModel, 1) << c.name;
        EXPECT_EQ(work.Unit, c.unit) << c.name;
        // The force may have gone through a division, so it gets a relative tolerance, 1e-10 for
        // 100. The stroke below is a length, is not converted and must match exactly.
        EXPECT_NEAR(work.SpringData[TYPEDIES_FORCE], c.force, 1e-12 * c.force) << c.name;
        EXPECT_EQ(work.SpringData[TYPEDIES_STROKE], 12.0) << c.name;
        EXPECT_TRUE(rec.Boxes.empty()) << c.name;
        // Once the dialog is done the library's list is empty and its record no longer counts as
        // picked, while the copy in `work` keeps FromLibrary at 1.
        EXPECT_EQ(LIB.nList, 0) << c.name;
        EXPECT_EQ(LIB.TypeDIES.FromLibrary, 0) << c.name;
    }
}

// The preview edits nothing: cells open nothing, Add does nothing, another kind only shows its layout.
TEST_F(TypeDIES_Library_Dialog_Test, ThePageIsReadOnly) {
    // With kgf set the page has to convert, so the texts below also show that the preview displays
    // converted values.
    WSP.Info.Unit = 1;
    const int result = Run([](TypeDIES_Library_Dialog& d) {
        Click(d, Item(d, "Binder"));
        TypeDIES_Page& p = *d.Page();
        ASSERT_EQ(p.Shown_Kind(), 8);
        EXPECT_TRUE(p.User_Defined_Button()->isChecked());
        // The file holds -0.5; the page shows the depth without its sign.
        EXPECT_EQ(p.Edit(4)->text().toStdString(), "0.5");
        EXPECT_EQ(p.Edit(5)->text().toStdString(), "10"); // 98.0665 MPa in kgf/mm^2
        // Column 2 of grid row 1 is ForceTable[1][1]: 9806.65 / 9.80665 = 1000.
        EXPECT_EQ(p.Cell_Text(1, 2).toStdString(), "1000");
        // A copy taken before the clicks, to compare the row count with afterwards.
        const TypeDIES picked = LIB.TypeDIES;
        Inplace_Grid* grid = p.Table();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, 0)).center());
        // In an editable grid a click would open an in-place editor; here there must be none.
        EXPECT_EQ(grid->Editor(), nullptr);
        QTest::mouseClick(p.Add_Button(), Qt::LeftButton);
        EXPECT_EQ(grid->model()->rowCount(), 3);
        // The binder spring dialog shows the library's values and stores nothing.
        LIB.TypeDIES.ContactData[TYPEDIES_BINDER_PRELOAD] = 3.0;
        // The Advanced button below opens a modal dialog and its click does not return until that
        // closes, so the code that fills in and closes the dialog has to be queued first.
        QTimer::singleShot(50, [] {
            auto* spring = qobject_cast<TypeDIES_Advanced_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(spring, nullptr);
            EXPECT_EQ(spring->Edit(2)->text().toStdString(), "3");
            // Types a new value and confirms with OK, the one way it could be stored. The spring
            // constant must still be 0 afterwards and the preload still 3.
            spring->Edit(1)->setText("50");
            QTest::mouseClick(spring->OK_Button(), Qt::LeftButton);
        });
        QTest::mouseClick(p.Advanced_Button(), Qt::LeftButton);
        EXPECT_EQ(LIB.TypeDIES.ContactData[TYPEDIES_BINDER_PRELOAD], 3.0);
        EXPECT_EQ(LIB.TypeDIES.ContactData[TYPEDIES_BINDER_SPRING_CONSTANT], 0.0);
        // Choosing another kind switches the layout to 2, but the record stays kind 8 with its
        // three rows.
        p.Select_Kind(2);
        EXPECT_EQ(p.Shown_Kind(), 2);
        EXPECT_EQ(LIB.TypeDIES.TypeDIESModel, 8);
        EXPECT_EQ(LIB.TypeDIES.nRow, picked.nRow);
        // Loading while the page shows layout 2 must still hand over kind 8, as `work` is checked
        // for below.
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(work.TypeDIESModel, 8);
    EXPECT_EQ(work.nRow, 3);
    EXPECT_NEAR(work.ForceTable[1][1], 1000.0, 1e-9);
}

// A file removed after the scan is reported when picked and leaves nothing to load.
TEST_F(TypeDIES_Library_Dialog_Test, AFileGoneSinceTheScanIsNotPicked) {
    const int result = Run([this](TypeDIES_Library_Dialog& d) {
        // A good pick comes first, so that the failed one has a shown page and a filled record to
        // take back.
        Click(d, Item(d, "Binder"));
        EXPECT_TRUE(d.Page()->isVisible());
        // The tree was filled when the dialog was built, so the item is still there to click
        // although its file is gone.
        fs::remove(fs::path(Folder()) / "Soft_Spring.q3dlib");
        rec.Boxes.clear();
        Click(d, Item(d, "Soft_Spring"));
        EXPECT_EQ(rec.Boxes.size(), 1u); // the reader's explanation
        EXPECT_FALSE(d.Page()->isVisible());
        EXPECT_EQ(LIB.TypeDIES.FromLibrary, 0);
        rec.Boxes.clear();
        // Load must answer as it does before a pick and not fall back to Binder, which was picked
        // earlier.
        d.Load_Button()->click();
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{"Please Pick a TypeDIES"});
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(work.Name.View(), "untouched");
}

// Goes through the workspace command and not through Run: the opener creates the dialog itself and
// the result lands in WSP, not in `work`.
TEST_F(TypeDIES_Library_Dialog_Test, TheWorkspaceOpenerRunsTheBrowser) {
    Condition_Dialogs_Install();
    WSP.Info.Unit = 1;
    // Queued before the command, which blocks until its dialog closes.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TypeDIES_Library_Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Click(*d, Item(*d, "Ejector"));
        d->Load_Button()->click();
    });
    WSP_New_TypeDIES_From_Library();
    ASSERT_EQ(WSP.nTypeDIES, 1);
    // The record is named after the file alone, without its folder "Back". Records and list
    // entries are counted from 1.
    EXPECT_EQ(WSP.TypeDIES(1).Name.View(), "Ejector");
    EXPECT_EQ(WSP.TypeDIES(1).Unit, 1);
    // The workspace is in kgf, so the 9806.65 N of the file arrive as 1000.
    EXPECT_NEAR(WSP.TypeDIES(1).ForceTable[1][1], 1000.0, 1e-9);
    ASSERT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Ejector");
    EXPECT_EQ(WSP.WSP_List.Kind(1), 91);
}

// The frame's texts, the tree's root, the status text and the message of a Load before a pick, in
// each language; an unknown language shows English.
TEST_F(TypeDIES_Library_Dialog_Test, FrameTextsInEveryLanguage) {
    const Library_Frame_Texts cases[] = {
        {LANGUAGE_ENGLISH, "TypeDIES Library", "&Load", "&Close", "TypeDIES", "TypeDIES Library >> TypeDIES",
         "Please Pick a TypeDIES"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "TypeDIES Library", "&Load", "&Close", "TypeDIES",
         "TypeDIES Library >> TypeDIES", "请选择模具类型"},
        {LANGUAGE_CHINESE_TRADITIONAL, "TypeDIES Library", "&Load", "&Close", "TypeDIES",
         "TypeDIES Library >> TypeDIES", "請選擇模具類型"},
        {LANGUAGE_JAPANESE, "TypeDIES Library", "&Load", "&Close", "TypeDIES", "TypeDIES Library >> TypeDIES",
         "金型タイプを選択してください"},
        {LANGUAGE_KOREAN, "금형속성 라이브러리", "가져오기(&L)", "닫기(&C)", "금형속성",
         "TypeDIES Library >> TypeDIES", "금형속성을 선택하십시오"},
        {9, "TypeDIES Library", "&Load", "&Close", "TypeDIES", "TypeDIES Library >> TypeDIES",
         "Please Pick a TypeDIES"},
    };
    for (const Library_Frame_Texts& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        // Cleared before the dialog is built, so that the helper sees only status texts and boxes
        // of this language.
        rec.Status_Texts.clear();
        rec.Boxes.clear();
        TypeDIES_Library_Dialog d(work);
        Expect_Library_Frame_Texts(d, c, rec);
        d.reject();
    }
}

// In each of the five languages the browser's texts are drawn with real glyphs, its frame in the
// language with nothing picked, and with a binder and a spring picked; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder. The die-type page is the die-type dialog's and has its
// translation checked with it.
TEST_F(TypeDIES_Library_Dialog_Test, EveryLanguageAndKindIsDrawn) {
    // The names of the library's records are the user's.
    const QStringList names = {"Back", "Ejector", "Binder", "Soft", "Spring"};
    for (const shots::Language& l : shots::LANGUAGES) {
        // The language has to be set before the dialogs below are built.
        Language_Index = l.Index;
        {
            TypeDIES_Library_Dialog d(work);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            shots::Expect_Drawn_Translated(d, QString("die_type_library_%1").arg(l.Tag), names);
            d.reject();
        }
        for (const auto& [pick, name] : {std::pair{"Binder", "binder"}, std::pair{"Soft_Spring", "spring"}}) {
            TypeDIES_Library_Dialog d(work);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            // Called only for its side effect: it opens the "Back" folder, so the picture shows a
            // nested item too.
            Item(d, "Ejector");
            Click(d, Item(d, pick));
            // Gives the window time to handle the click and repaint before it is drawn.
            QTest::qWait(50);
            shots::Expect_Drawn_Translated(d, QString("die_type_library_%1_%2").arg(name, l.Tag), names);
            d.reject();
        }
    }
}

} // namespace
