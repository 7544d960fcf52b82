// The material library browser as the user drives it: Load before and after a pick, the material in
// the workspace's units, the double click and the popup onto the project's bodies, Home and Browse,
// the texts of the languages, and pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/libraries/library_frame_texts.h"

#include "files/material_library_file.h"
#include "model/conditions/library_list.h"
#include "model/conditions/record_units.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/folders.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/conditions/material_plot_page.h"
#include "ui/libraries/folder_slot_dialog.h"
#include "ui/libraries/material_library_dialog.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Material_Library_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    QTemporaryDir scratch;
    Material work;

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
        // The library: a cold and a hot material at the top, one more in a folder.
        Write("S45C.q3dlib", 1);
        Write("Hot/SCM440.q3dlib", 6);
        Write("AL6061.q3dlib", 2);
        Library_Folder[1].Set(Folder());
        Material_Clear(work);
        work.Name.Set("untouched");
    }
    void TearDown() override {
        Set_Folder_Browse_Hook(nullptr);
        Language_Index = LANGUAGE_ENGLISH;
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
    }

    std::string Folder() const { return scratch.path().toStdString(); }

    void Write(const std::string& relative, int model, const std::string& below = std::string()) {
        const fs::path path = fs::path(below.empty() ? Folder() : below) / relative;
        fs::create_directories(path.parent_path());
        Material& m = LIB.Material;
        Material_Clear(m);
        m.PlasticityModel = static_cast<std::int8_t>(model);
        m.Unit = 2;
        m.YoungsModulus = 210000.0;
        const double limits[6] = {10, 900, 0.0001, 3, 20, 1250};
        std::copy(limits, limits + 6, m.Limits);
        m.FormConstants[0] = 700.0, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
        if (model == 6) {
            m.nRow = 2, m.ME = 2, m.MT = 1;
            const double rows[12] = {0.1, 800, 120, 0, 0, 0, 0.5, 800, 150, 0, 0, 0};
            std::copy(rows, rows + 12, m.FlowTable);
        }
        ASSERT_TRUE(Open_Library_Material(path.string(), "W")) << relative;
        Material_Clear(m);
    }

    // Runs the browser modally on `work` and lets `act` drive it once it shows.
    int Run(const std::function<void(Material_Library_Dialog&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Material_Library_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // A test that left the browser open closes it.
            if (dialog->isVisible()) dialog->reject();
        });
        return Material_Library_Dialog_Run(work, nullptr);
    }

    // The tree item whose text is `text`, its folders expanded.
    static QModelIndex Item(Material_Library_Dialog& d, const QString& text) {
        const QModelIndexList found = d.Tree_Model()->match(d.Tree_Model()->index(0, 0), Qt::DisplayRole,
                                                            text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) return {};
        for (QModelIndex p = found[0].parent(); p.isValid(); p = p.parent()) d.Tree()->expand(p);
        return found[0];
    }
    static void Click(Material_Library_Dialog& d, const QModelIndex& index) {
        d.Tree()->scrollTo(index);
        QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {}, d.Tree()->visualRect(index).center());
    }
    static void Double_Click(Material_Library_Dialog& d, const QModelIndex& index) {
        // The first click of a double click selects the item.
        const QPoint at = d.Tree()->visualRect(index).center();
        QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(d.Tree()->viewport(), Qt::LeftButton, {}, at);
    }
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> out;
        for (const Recorded_Message_Box& b : rec.Boxes) out.push_back(b.Text);
        return out;
    }
    // The materials under the groups of a kind, as their labels, in table order.
    static std::vector<std::string> Materials_Under(std::int32_t group_kind) {
        std::vector<std::string> out;
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) >= 50 && t.Kind(i) <= 53 && t.Kind(t.Parent_ID(i) + 1) == group_kind)
                out.emplace_back(t.Name(i).View());
        return out;
    }
};

TEST_F(Material_Library_Dialog_Test, LoadWithoutAPickedMaterialSaysSoAndStaysOpen) {
    const int result = Run([this](Material_Library_Dialog& d) {
        EXPECT_EQ(d.Path_Box()->text().toStdString(), Folder());
        EXPECT_TRUE(d.Path_Box()->isReadOnly());
        const QModelIndex root = d.Tree_Model()->index(0, 0);
        EXPECT_EQ(root.data().toString(), "Material Library");
        EXPECT_TRUE(d.Tree()->isExpanded(root));
        EXPECT_EQ(d.Tree()->currentIndex(), root);
        // Folders first, then files, each in natural order.
        QStringList top;
        for (int r = 0; r < d.Tree_Model()->rowCount(root); ++r)
            top << d.Tree_Model()->index(r, 0, root).data().toString();
        EXPECT_EQ(top, (QStringList{"Hot", "AL6061", "S45C"}));
        EXPECT_FALSE(d.Plot_Page()->isVisible());

        struct Step {
            const char* name;
            std::vector<QString> picks; // items selected one after the other before Load
        };
        const Step steps[] = {
            {"right after opening", {}},
            {"a file, then its folder", {"SCM440", "Hot"}},
            {"a file, then the root", {"S45C", "Material Library"}},
        };
        for (const Step& s : steps) {
            rec.Boxes.clear();
            for (const QString& pick : s.picks) Click(d, Item(d, pick));
            d.Load_Button()->click();
            ASSERT_EQ(Box_Texts(), std::vector<std::string>{"Please Pick a Material"}) << s.name;
            EXPECT_EQ(rec.Boxes[0].Style, 8208u) << s.name;
            EXPECT_TRUE(d.isVisible()) << s.name;
            EXPECT_FALSE(d.Plot_Page()->isVisible()) << s.name;
        }
        // Enter is Load as well.
        rec.Boxes.clear();
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_EQ(Box_Texts(), std::vector<std::string>{"Please Pick a Material"});
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(work.Name.View(), "untouched");
    EXPECT_EQ(LIB.nList, 0);
}

TEST_F(Material_Library_Dialog_Test, APickedFileLoadsInTheWorkspaceUnits) {
    WSP.Info.Unit = 1;
    const int result = Run([](Material_Library_Dialog& d) {
        Click(d, Item(d, "SCM440"));
        EXPECT_TRUE(d.Plot_Page()->isVisible());
        EXPECT_EQ(LIB.Material.FromLibrary, 1);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(work.Name.View(), "SCM440");
    EXPECT_EQ(work.FromLibrary, 1);
    EXPECT_EQ(work.PlasticityModel, 6);
    EXPECT_EQ(work.Unit, 1);
    EXPECT_NEAR(work.YoungsModulus, 210000.0 * UNIT_N_TO_KGF, 1e-6);
    EXPECT_NEAR(work.FlowTable[2], 120.0 * UNIT_N_TO_KGF, 1e-9); // the stress column of the table
    EXPECT_TRUE(rec.Boxes.empty());
    // Closing released the list and the browser's record and cleared the status text.
    EXPECT_EQ(LIB.nList, 0);
    EXPECT_EQ(LIB.File.Count(), 0);
    EXPECT_EQ(LIB.Material.FromLibrary, 0);
    ASSERT_FALSE(rec.Status_Texts.empty());
    EXPECT_EQ(rec.Status_Texts.back(), "");
    EXPECT_NE(std::find(rec.Status_Texts.begin(), rec.Status_Texts.end(), "Material Library >> Plot"),
              rec.Status_Texts.end());
}

TEST_F(Material_Library_Dialog_Test, CloseEscAndTheCloseBoxTakeNothing) {
    const std::function<void(Material_Library_Dialog&)> ways[] = {
        [](Material_Library_Dialog& d) { d.Close_Button()->click(); },
        [](Material_Library_Dialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](Material_Library_Dialog& d) { d.close(); },
    };
    bool first = true;
    for (const auto& way : ways) {
        const int result = Run([&way, &first](Material_Library_Dialog& d) {
            // The browser opens where the last one was closed.
            if (!first) {
                EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(140, 90));
            }
            d.move(140, 90);
            first = false;
            Click(d, Item(d, "S45C"));
            ASSERT_EQ(LIB.Material.FromLibrary, 1);
            way(d);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(work.Name.View(), "untouched");
        EXPECT_EQ(LIB.nList, 0);
        EXPECT_EQ(LIB.Material.FromLibrary, 0);
    }
}

TEST_F(Material_Library_Dialog_Test, ADoubleClickAppliesTheFileToEveryWorkpiece) {
    const std::int32_t rows = WSP.WSP_List.nList, materials = WSP.nMaterial;
    const int result = Run([](Material_Library_Dialog& d) {
        // On a folder nothing happens: its selection has cleared the material.
        Double_Click(d, Item(d, "Hot"));
        EXPECT_EQ(PRJ.nMaterial, 0);
        Double_Click(d, Item(d, "AL6061"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Materials_Under(10), (std::vector<std::string>{"AL6061", "AL6061"}));
        EXPECT_TRUE(Materials_Under(12).empty());
        EXPECT_TRUE(Materials_Under(14).empty());
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(PRJ.nMaterial, 2);
    EXPECT_EQ(PRJ.Material(1).PlasticityModel, 2);
    EXPECT_EQ(PRJ.Material(2).Name.View(), "AL6061");
    EXPECT_EQ(WSP.WSP_List.nList, rows);
    EXPECT_EQ(WSP.nMaterial, materials);
}

TEST_F(Material_Library_Dialog_Test, TheRightClickPopupIsGreyedUntilAFileIsPicked) {
    const int result = Run([](Material_Library_Dialog& d) {
        // Below the last item: the selection stays on the root and every target is greyed.
        std::vector<bool> enabled;
        QTimer::singleShot(200, [&enabled] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) enabled.push_back(a->isEnabled());
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        const QPoint empty(10, d.Tree()->viewport()->height() - 5);
        emit d.Tree()->customContextMenuRequested(empty);
        EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(d.Tree()->currentIndex(), d.Tree_Model()->index(0, 0));

        // On a file: it is picked first, then "To Upper && Lower &Dies" applies it to the dies.
        QTimer::singleShot(200, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            menu->setActiveAction(menu->actions().at(2));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QModelIndex file = Item(d, "S45C");
        emit d.Tree()->customContextMenuRequested(d.Tree()->visualRect(file).center());
        EXPECT_EQ(d.Tree()->currentIndex(), file);
        EXPECT_EQ(Materials_Under(12), (std::vector<std::string>{"S45C", "S45C"}));
        EXPECT_EQ(Materials_Under(14), (std::vector<std::string>{"S45C", "S45C"}));
        EXPECT_TRUE(Materials_Under(10).empty());
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(WSP.nMaterial, 0);
    EXPECT_EQ(WSP.WSP_List.nList, 0);
}

TEST_F(Material_Library_Dialog_Test, HomeAndBrowseChangeTheFolder) {
    QTemporaryDir other;
    Write("Other/CU.q3dlib", 4, other.path().toStdString());
    const std::string chosen = other.path().toStdString() + "/Other";
    std::vector<std::string> offered;
    const int result = Run([&](Material_Library_Dialog& d) {
        // A cancelled choice keeps the folder and the material picked.
        Click(d, Item(d, "S45C"));
        Set_Folder_Browse_Hook([&](QWidget*, const QString&, const QString& start) {
            offered.push_back(start.toStdString());
            return QString();
        });
        d.Browse_Button()->click();
        EXPECT_EQ(LIB.Material.FromLibrary, 1);
        EXPECT_EQ(d.Path_Box()->text().toStdString(), Folder());

        // A chosen folder is shown and scanned; nothing is loaded any more.
        Set_Folder_Browse_Hook(
            [&](QWidget*, const QString&, const QString&) { return QString::fromStdString(chosen); });
        d.Browse_Button()->click();
        EXPECT_EQ(d.Path_Box()->text().toStdString(), chosen);
        EXPECT_EQ(LIB.Material.FromLibrary, 0);
        EXPECT_TRUE(Item(d, "CU").isValid());
        EXPECT_FALSE(Item(d, "S45C").isValid());

        // Home: the program's own library folder (none beside the test program: the root alone).
        d.Home_Button()->click();
        EXPECT_EQ(d.Path_Box()->text().toStdString(), Executable_Folder() + "Library_Material/");
        EXPECT_EQ(d.Tree_Model()->rowCount(d.Tree_Model()->index(0, 0)), 0);
        d.Load_Button()->click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(offered, std::vector<std::string>{Folder()});
    EXPECT_EQ(Box_Texts(), std::vector<std::string>{"Please Pick a Material"});
    // The slot keeps the last folder for the next browser.
    EXPECT_EQ(Library_Folder[1].View(), Executable_Folder() + "Library_Material/");
}

// The folder choice Browse opens is titled "Select Folder" in every language.
TEST_F(Material_Library_Dialog_Test, TheFolderChoiceIsTitledAlikeInEveryLanguage) {
    const struct {
        std::int32_t language;
        const char* title;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Select Folder"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Select Folder"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Select Folder"},
        {LANGUAGE_JAPANESE, "Select Folder"},
        {LANGUAGE_KOREAN, "Select Folder"},
        {9, "Select Folder"},
    };
    for (const auto& c : cases) {
        Language_Index = c.language;
        std::vector<std::string> titles;
        Set_Folder_Browse_Hook([&](QWidget*, const QString& title, const QString&) {
            titles.push_back(title.toStdString());
            return QString();
        });
        Material_Library_Dialog d(work);
        d.Browse_Button()->click();
        EXPECT_EQ(titles, std::vector<std::string>{c.title}) << c.language;
        EXPECT_EQ(d.Path_Box()->text().toStdString(), Folder()) << c.language;
        d.reject();
    }
}

// The caption, the buttons and the tab by the browser's own table of five languages, the tree's root
// and the status text in English in every language, and the Load before a pick told in the user's
// language.
TEST_F(Material_Library_Dialog_Test, FrameTextsFollowTheLanguage) {
    const Library_Frame_Texts cases[] = {
        {0, "Material Library", "&Load", "&Close", "Plot", "Material Library >> Plot",
         "Please Pick a Material", "Material Library"},
        {2, "工件库", "导入(&L)", "取消(&C)", "绘图", "Material Library >> Plot", "请选择工件",
         "Material Library"},
        {3, "工件庫", "導入(&L)", "取消(&C)", "繪圖", "Material Library >> Plot", "請選擇工件",
         "Material Library"},
        {4, "材料 ライブラリー", "外部ファイルから取り込む(&L)", "ﾌｧｲﾙを閉じる(&C)", "表示",
         "Material Library >> Plot", "材料を選択してください", "Material Library"},
        {5, "소재 라이브러리", "가져오기(&L)", "닫기(&C)", "그래프", "Material Library >> Plot",
         "소재를 선택하십시오", "Material Library"},
        {1, "Material Library", "&Load", "&Close", "Plot", "Material Library >> Plot",
         "Please Pick a Material", "Material Library"},
    };
    for (const Library_Frame_Texts& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        rec.Status_Texts.clear();
        rec.Boxes.clear();
        Material_Library_Dialog d(work);
        Expect_Library_Frame_Texts(d, c, rec);
        d.reject();
    }
}

// A folder without a library file says so where the preview shows, naming the folder and what to do
// about it (the folder button at the bottom left), in every language; a folder with one shows no
// such note.
TEST_F(Material_Library_Dialog_Test, AnEmptyFolderSaysSoWhereItLookedAndWhatToDo) {
    QTemporaryDir empty;
    fs::create_directories(empty.path().toStdString() + "/Only a folder");
    const std::string folder = empty.path().toStdString();
    const char* english =
        "Choose a folder that holds library files with the folder button at the bottom left.";
    const struct {
        std::int32_t Language;
        const char* Text;
        const char* Then;
    } cases[] = {
        {LANGUAGE_ENGLISH, "The folder holds no library file: ", english},
        {LANGUAGE_CHINESE_SIMPLIFIED, "此文件夹中没有库文件：",
         "请用左下角的文件夹按钮选择一个含有库文件的文件夹。"},
        {LANGUAGE_CHINESE_TRADITIONAL, "此資料夾中沒有庫檔案：",
         "請用左下角的資料夾按鈕選擇一個含有庫檔案的資料夾。"},
        {LANGUAGE_JAPANESE, "このフォルダーにはライブラリ ファイルがありません: ",
         "左下のフォルダー ボタンで、ライブラリ ファイルのあるフォルダーを選んでください。"},
        {LANGUAGE_KOREAN, "이 폴더에는 라이브러리 파일이 없습니다: ",
         "왼쪽 아래의 폴더 단추로 라이브러리 파일이 있는 폴더를 선택하십시오."},
        {1, "The folder holds no library file: ", english}, // no language of its own: English
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        Library_Folder[1].Set(folder);
        Material_Library_Dialog d(work);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QLabel* note = d.Empty_Note();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text().toStdString(), c.Text + folder + "\n" + c.Then);
        // The button the note points at stands at the bottom left of the browser.
        const QPoint button = d.Browse_Button()->mapTo(&d, QPoint(0, 0));
        EXPECT_LT(button.x(), d.width() / 4);
        EXPECT_GT(button.y(), d.height() * 3 / 4);
        // Where the preview shows, inside the tab and clear of the tree and the buttons.
        const QRect at(note->mapTo(&d, QPoint(0, 0)), note->size());
        EXPECT_TRUE(QRect(d.Tabs()->mapTo(&d, QPoint(0, 0)), d.Tabs()->size()).contains(at));
        EXPECT_FALSE(at.intersects(d.Tree()->geometry()));
        EXPECT_GT(at.height(), note->fontMetrics().height());
        shots::Expect_Drawn_Translated(d, QString("library_empty_%1").arg(c.Language), {"Only", "folder"});
        // Browsing to a folder with a file takes the note away.
        Set_Folder_Browse_Hook(
            [this](QWidget*, const QString&, const QString&) { return QString::fromStdString(Folder()); });
        d.Browse_Button()->click();
        EXPECT_FALSE(note->isVisible());
        d.reject();
    }
}

// In each of the five languages the browser's texts are drawn with real glyphs with a material
// picked; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Material_Library_Dialog_Test, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Material_Library_Dialog d(work);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // The frame, with nothing picked, in the language; the plot page is the material dialog's.
        // The names of the library's records and folders are the user's.
        shots::Expect_Drawn_Translated(d, QString("material_library_frame_%1").arg(l.Tag), {"Hot"});
        Click(d, Item(d, "SCM440"));
        QTest::qWait(50);
        shots::Expect_Drawn_Translated(d, QString("material_library_%1").arg(l.Tag), {"Hot"});
        d.reject();
    }
}

} // namespace
