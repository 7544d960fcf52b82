// The press library browser as the user drives it: Load before and after a pick, the press in the
// workspace's units, the read-only preview, the double click and the popup onto the project's dies,
// the texts of the languages, and pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/libraries/library_frame_texts.h"

#include "files/press_library_file.h"
#include "model/conditions/library_list.h"
#include "model/conditions/press_pages.h"
#include "model/conditions/record_units.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/conditions/press_hammer_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/conditions/press_motion_page.h"
#include "ui/conditions/press_table_grid.h"
#include "ui/libraries/press_library_dialog.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double HAMMER_LOAD_N = 9806.65; // 1000 kgf

struct Press_Library_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    QTemporaryDir scratch;
    Press work;

    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
        LIB_Init(LIB);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = 3;
        tree_commands_fixture::Add_Process_Tree(2);
        WSP.Info.Unit = 2;
        WSP.Info.Problem = 1;
        // The library: a hammer, a crank and a slave at the top, a turning table motion in a folder.
        Write("Hammer-10.q3dlib", 3);
        Write("Hammer-2.q3dlib", 3);
        Write("Crank.q3dlib", 4);
        Write("Spin/Rotary.q3dlib", 1);
        Library_Folder[3].Set(Folder());
        Press_Clear(work);
        work.Name.Set("untouched");
    }
    void TearDown() override {
        WSP_Set_New_Press_Library_Dialog(nullptr);
        Language_Index = LANGUAGE_ENGLISH;
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
    }

    std::string Folder() const { return scratch.path().toStdString(); }

    // A press of the kind written in N and mm, as the workspace's To Library writes it.
    void Write(const std::string& relative, int kind) {
        const fs::path path = fs::path(Folder()) / relative;
        fs::create_directories(path.parent_path());
        Press& p = LIB.Press;
        Press_Clear(p);
        p.PressModel = static_cast<std::int8_t>(kind);
        p.Unit = 2;
        if (kind == 3) {
            const double hammer[8] = {0, -4000, 0, 500, HAMMER_LOAD_N, 65, 0.5, 0};
            std::copy(hammer, hammer + 8, p.PressTable);
            p.Hammer_I1 = 10, p.Hammer_I2 = 5;
        } else if (kind == 4) {
            const double crank[6] = {60, 300, 900, 300, 0.8, 0.1};
            std::copy(crank, crank + 6, p.PressTable);
        } else {
            p.nRow = 2;
            const double rows[10] = {0, 12.5, 0, -10, 0, 1.5, 12.5, 0, -20, 0};
            std::copy(rows, rows + 10, p.PressTable);
        }
        ASSERT_TRUE(Open_Library_Press(path.string(), "W")) << relative;
        Press_Clear(p);
    }

    // Runs the browser modally on `work` and lets `act` drive it once it shows.
    int Run(const std::function<void(Press_Library_Dialog&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Press_Library_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        return Press_Library_Dialog_Run(work, nullptr);
    }

    static QModelIndex Item(Press_Library_Dialog& d, const QString& text) {
        const QModelIndexList found = d.Tree_Model()->match(d.Tree_Model()->index(0, 0), Qt::DisplayRole,
                                                            text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) return {};
        for (QModelIndex p = found[0].parent(); p.isValid(); p = p.parent()) d.Tree()->expand(p);
        return found[0];
    }
    static void Click(Press_Library_Dialog& d, const QModelIndex& index) {
        d.Tree()->scrollTo(index);
        QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {}, d.Tree()->visualRect(index).center());
    }
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> out;
        for (const Recorded_Message_Box& b : rec.Boxes) out.push_back(b.Text);
        return out;
    }
    // The kinds of the groups holding a press item, ascending.
    static std::vector<std::int32_t> Press_Groups() {
        std::vector<std::int32_t> out;
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) >= 60 && t.Kind(i) <= 65) out.push_back(t.Kind(t.Parent_ID(i) + 1));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Press_Library_Dialog_Test, LoadBeforeAPickSaysPleasePickAPress) {
    const int result = Run([this](Press_Library_Dialog& d) {
        EXPECT_EQ(d.Path_Box()->text().toStdString(), Folder());
        const QModelIndex root = d.Tree_Model()->index(0, 0);
        EXPECT_EQ(root.data().toString(), "Press Library");
        EXPECT_EQ(d.Tree()->currentIndex(), root);
        // Folders first, then files, each in natural order.
        QStringList top;
        for (int r = 0; r < d.Tree_Model()->rowCount(root); ++r)
            top << d.Tree_Model()->index(r, 0, root).data().toString();
        EXPECT_EQ(top, (QStringList{"Spin", "Crank", "Hammer-2", "Hammer-10"}));
        EXPECT_FALSE(d.Host()->isVisible());

        struct Step {
            const char* name;
            std::vector<QString> picks; // items selected one after the other before Load
        };
        const Step steps[] = {
            {"right after opening", {}},
            {"a file, then its folder", {"Rotary", "Spin"}},
            {"a file, then the root", {"Crank", "Press Library"}},
        };
        for (const Step& s : steps) {
            rec.Boxes.clear();
            for (const QString& pick : s.picks) Click(d, Item(d, pick));
            d.Load_Button()->click();
            ASSERT_EQ(Box_Texts(), std::vector<std::string>{"Please Pick a Press"}) << s.name;
            EXPECT_EQ(rec.Boxes[0].Style, 8208u) << s.name;
            EXPECT_TRUE(d.isVisible()) << s.name;
            EXPECT_FALSE(d.Host()->isVisible()) << s.name;
            EXPECT_EQ(LIB.Press.FromLibrary, 0) << s.name;
        }
        // Enter is Load as well; a double click with nothing picked gives nothing to the dies.
        rec.Boxes.clear();
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{"Please Pick a Press"});
        const QPoint at = d.Tree()->visualRect(Item(d, "Spin")).center();
        QTest::mouseDClick(d.Tree()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(PRJ.nPress, 0);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(work.Name.View(), "untouched");
    EXPECT_EQ(LIB.nList, 0);
}

TEST_F(Press_Library_Dialog_Test, APickedHammerLoadsInTheWorkspaceUnits) {
    struct Case {
        const char* name;
        int unit;    // of the workspace
        double load; // the hammer's load after Load
    };
    const Case cases[] = {
        {"kgf workspace: the load read in N converted", 1, 1000.0},
        {"N workspace: the load as read", 2, HAMMER_LOAD_N},
    };
    for (const Case& c : cases) {
        WSP.Info.Unit = c.unit;
        work.Unit = 0;
        rec.Status_Texts.clear();
        const int result = Run([](Press_Library_Dialog& d) {
            Click(d, Item(d, "Hammer-10"));
            EXPECT_TRUE(d.Host()->isVisible());
            EXPECT_EQ(d.Host()->Entry(), PRESS_ENTRY_HAMMER);
            EXPECT_EQ(d.Host()->Shown_Page(), d.Host()->Hammer_Page());
            EXPECT_EQ(LIB.Press.FromLibrary, 1);
            QTest::keyClick(&d, Qt::Key_Return);
        });
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(work.Name.View(), "Hammer-10") << c.name;
        EXPECT_EQ(work.FromLibrary, 1) << c.name;
        EXPECT_EQ(work.PressModel, 3) << c.name;
        EXPECT_EQ(work.Unit, c.unit) << c.name;
        EXPECT_NEAR(work.PressTable[PRESS_HAMMER_LOAD], c.load, 1e-9 * c.load) << c.name;
        EXPECT_EQ(work.PressTable[1], -4000.0) << c.name; // a velocity, the same in both systems
        EXPECT_EQ(work.Hammer_I1, 10) << c.name;
        EXPECT_TRUE(rec.Boxes.empty()) << c.name;
        // Closing released the list and the browser's record and cleared the status text.
        EXPECT_EQ(LIB.nList, 0) << c.name;
        EXPECT_EQ(LIB.Press.FromLibrary, 0) << c.name;
        ASSERT_FALSE(rec.Status_Texts.empty()) << c.name;
        EXPECT_EQ(rec.Status_Texts.back(), "") << c.name;
        EXPECT_NE(std::find(rec.Status_Texts.begin(), rec.Status_Texts.end(), "Press Library >> Press"),
                  rec.Status_Texts.end())
            << c.name;
    }
}

TEST_F(Press_Library_Dialog_Test, ChoosingAnotherKindInThePreviewChangesNothing) {
    const int result = Run([](Press_Library_Dialog& d) {
        Click(d, Item(d, "Rotary"));
        Press_Kind_Host& host = *d.Host();
        ASSERT_EQ(host.Entry(), PRESS_ENTRY_TABULAR);
        EXPECT_EQ(host.Tabular_Page()->Grid()->model()->rowCount(), 2);
        EXPECT_EQ(host.Tabular_Page()->Grid()->Cell_Text(1, 2).toStdString(), "12.5");
        const Press picked = LIB.Press;
        QComboBox* box = host.Kind_Box();
        box->setFocus();
        for (int entry = PRESS_ENTRY_PERIODIC; entry < PRESS_ENTRY_COUNT; ++entry) {
            QTest::keyClick(box, Qt::Key_Down);
            ASSERT_EQ(host.Entry(), entry);
            EXPECT_EQ(host.Shown_Page(), host.Page(entry)) << entry;
            EXPECT_EQ(LIB.Press.PressModel, 1) << entry;
            EXPECT_EQ(LIB.Press.nRow, 2) << entry;
            EXPECT_EQ(std::memcmp(LIB.Press.PressTable, picked.PressTable, sizeof picked.PressTable), 0)
                << entry;
        }
        // The other kinds' pages show no values of this press.
        EXPECT_EQ(host.Periodic_Page()->Grid()->model()->rowCount(), 0);
        EXPECT_EQ(host.Hammer_Page()->Edit(4)->text().toStdString(), "0");
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(work.PressModel, 1);
    EXPECT_EQ(work.nRow, 2);
    EXPECT_EQ(work.PressTable[6], 12.5);
}

TEST_F(Press_Library_Dialog_Test, TheDoubleClickAndThePopupGiveThePressToTheDies) {
    const int result = Run([](Press_Library_Dialog& d) {
        // Before a pick every item is greyed.
        std::vector<bool> enabled;
        QTimer::singleShot(200, [&enabled] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) enabled.push_back(a->isEnabled());
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        emit d.Tree()->customContextMenuRequested(QPoint(10, d.Tree()->viewport()->height() - 5));
        EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false}));

        // On a file: picked first, the workpieces greyed, "To &Lower Dies" chosen.
        enabled.clear();
        QTimer::singleShot(200, [&enabled] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) enabled.push_back(a->isEnabled());
            menu->setActiveAction(menu->actions().at(4));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QModelIndex crank = Item(d, "Crank");
        emit d.Tree()->customContextMenuRequested(d.Tree()->visualRect(crank).center());
        EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, true}));
        EXPECT_EQ(Press_Groups(), (std::vector<std::int32_t>{14, 14}));

        // A double click gives the picked press to the upper and the lower dies.
        const QPoint at = d.Tree()->visualRect(Item(d, "Hammer-2")).center();
        QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(d.Tree()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Press_Groups(), (std::vector<std::int32_t>{12, 12, 14, 14}));
    });
    EXPECT_EQ(result, 0);
    // Each group holds one press: the hammer replaced the crank on the lower dies.
    ASSERT_EQ(PRJ.nPress, 4);
    for (int k = 1; k <= PRJ.nPress; ++k) {
        EXPECT_EQ(PRJ.Press(k).PressModel, 3) << k;
        EXPECT_EQ(PRJ.Press(k).Name.View(), "Hammer-2") << k;
    }
    for (int i = 1; i <= PRJ.Tree_Item.nItem; ++i)
        if (PRJ.Tree_Item.Kind(i) >= 60 && PRJ.Tree_Item.Kind(i) <= 65) {
            EXPECT_EQ(PRJ.Tree_Item.Kind(i), 63) << i;
            EXPECT_EQ(PRJ.Tree_Item.Name(i).View(), "Hammer-2") << i;
        }
    EXPECT_EQ(WSP.nPress, 0);
    EXPECT_EQ(WSP.WSP_List.nList, 0);
}

TEST_F(Press_Library_Dialog_Test, TheWorkspaceOpenerRunsTheBrowser) {
    WSP_Set_New_Press_Library_Dialog([](Press& w) { return Press_Library_Dialog_Run(w, nullptr); });
    WSP.Info.Unit = 1;
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<Press_Library_Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        Click(*d, Item(*d, "Hammer-2"));
        d->Load_Button()->click();
    });
    WSP_New_Press_From_Library();
    ASSERT_EQ(WSP.nPress, 1);
    EXPECT_EQ(WSP.Press(1).Name.View(), "Hammer-2");
    EXPECT_EQ(WSP.Press(1).Unit, 1);
    EXPECT_NEAR(WSP.Press(1).PressTable[PRESS_HAMMER_LOAD], 1000.0, 1e-9);
    ASSERT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Hammer-2");
    EXPECT_EQ(WSP.WSP_List.Kind(1), 63);
}

// The frame's texts, the tree's root, the status text and the message of a Load before a pick, in
// each language; an unknown language shows English.
TEST_F(Press_Library_Dialog_Test, FrameTextsInEveryLanguage) {
    const Library_Frame_Texts cases[] = {
        {LANGUAGE_ENGLISH, "Press Library", "&Load", "&Close", "Press", "Press Library >> Press",
         "Please Pick a Press"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Press Library", "&Load", "&Close", "Press", "压力机库 >> 压力机",
         "请选择压力机"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Press Library", "&Load", "&Close", "Press", "壓力機庫 >> 壓力機",
         "請選擇壓力機"},
        {LANGUAGE_JAPANESE, "Press Library", "&Load", "&Close", "Press", "プレスライブラリ >> プレス",
         "プレスを選択してください"},
        {LANGUAGE_KOREAN, "프레스 라이브러리", "가져오기(&L)", "닫기(&C)", "프레스",
         "프레스 라이브러리 >> 프레스", "프레스를 선택하십시오"},
        {1, "Press Library", "&Load", "&Close", "Press", "Press Library >> Press", "Please Pick a Press"},
    };
    for (const Library_Frame_Texts& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        rec.Status_Texts.clear();
        rec.Boxes.clear();
        Press_Library_Dialog d(work);
        Expect_Library_Frame_Texts(d, c, rec);
        d.reject();
    }
}

// In each of the five languages the browser's texts are drawn with real glyphs, its frame in the
// language with nothing picked, and with a hammer, a table press and a crank picked; the pictures are
// kept for a person when QUELM_SCREENSHOTS names a folder. The kind pages are the press dialog's and
// have their translation checked with it.
TEST_F(Press_Library_Dialog_Test, EveryLanguageAndKindIsDrawn) {
    // The names of the library's records are the user's.
    const QStringList names = {"Spin", "Rotary", "Crank", "Hammer"};
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        {
            Press_Library_Dialog d(work);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            shots::Expect_Drawn_Translated(d, QString("press_library_%1").arg(l.Tag), names);
            d.reject();
        }
        for (const auto& [pick, name] :
             {std::pair{"Hammer-10", "hammer"}, std::pair{"Rotary", "table"}, std::pair{"Crank", "crank"}}) {
            Press_Library_Dialog d(work);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            Click(d, Item(d, pick));
            QTest::qWait(50);
            shots::Expect_Drawn_Translated(d, QString("press_library_%1_%2").arg(name, l.Tag), names);
            d.reject();
        }
    }
}

} // namespace
