// The material property dialog and the limits dialog driven as a user would: OK through a project
// material item's Properties, Cancel, Esc and Enter in a page, the read-back of the page left on a
// tab switch, where the dialog opens again, and the texts in English and Korean.
#include "ui/conditions/material_dialog.h"
#include "ui/conditions/material_plastic_page.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "files/material_library_file.h"
#include "model/conditions/material_limits.h"
#include "model/conditions/material_range.h"
#include "model/conditions/tree_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/project_conditions.h"
#include "model/records/working_records.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/conditions/material_cell_grid.h"
#include "ui/conditions/material_elastic_page.h"
#include "ui/conditions/material_limits_dialog.h"
#include "ui/conditions/material_plastic_page.h"

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double YOUNG = 21000.123456; // shown rounded to 21000.12346
constexpr double POISSON = 0.3;
constexpr double DENSITY = 7.85e-9; // shown as 0
constexpr double EXPANSION = 1.15e-11;

void Material_Dialog_Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

Material Steel() {
    Material m;
    Material_Clear(m);
    m.PlasticityModel = 1;
    m.Unit = 2;
    m.FormConstants[0] = 1000, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
    m.YoungsModulus = YOUNG;
    m.PoissonsRatio = POISSON;
    m.MassDensity = DENSITY;
    m.ThermalExpansion = EXPANSION;
    return m;
}

// A project with one stage and a workpiece material item; the project's unit system is MPa.
class Material_Dialog_Fixture : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        Insert_Stage();
        PRJ.Info.Unit = 2;
        Dialog_Placement.Rect[0] = 40;
        Dialog_Placement.Rect[1] = 30;
        PRJ_Resize_Material(PRJ.Material, 1);
        PRJ.Material(1) = Steel();
        entry = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("x"), 50, 1, Entry_Of(10) - 1) + 1;
        Material_Copy(PRJ.Material(1), LIB.Material);
        PRJ_Material_Label(entry - 1);
        PRJ_Set_Tree_Reactivate_Sink([this](Tree_Node_Key node) { activated.push_back(node); });
        Set_Material_Dialog_Hook([](Material& work) {
            Material_Dialog_Instance instance = Material_Dialog_Project();
            instance.Work = &work;
            return Material_Dialog_Run(instance, nullptr);
        });
    }
    void TearDown() override {
        Set_Material_Dialog_Hook(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        Language_Index = LANGUAGE_ENGLISH;
        Project::TearDown();
    }

    // Runs the item's Properties with the real dialog; `drive` acts on it once it is up.
    void Properties_With(const std::function<void(Material_Property_Dialog&)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Material_Property_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            driven = true;
            drive(*d);
        });
        PRJ_Tree_Target item{33, entry - 1};
        PRJ_Material_Properties(item);
        EXPECT_TRUE(driven);
    }

    static QLineEdit* Elastic_Edit(Material_Property_Dialog& d, int row) {
        return d.Elastic_Page()->Edit(row);
    }

    std::int32_t entry = 0;
    std::vector<Tree_Node_Key> activated;
    Scoped_Hook_Recorder recorder;
};

// OK stores what was typed and keeps exactly what was left alone; the item is relabelled and the
// tree activated on it again.
TEST_F(Material_Dialog_Fixture, Ok_Commits_Typed_Values_And_Keeps_Untouched_Ones) {
    Properties_With([](Material_Property_Dialog& d) {
        EXPECT_EQ(d.Current_Page(), MATERIAL_PAGE_PLASTIC);
        d.Page_Windows()->setCurrentIndex(MATERIAL_PAGE_ELASTIC);
        EXPECT_EQ(Elastic_Edit(d, 0)->text(), QStringLiteral("21000.12346"));
        EXPECT_EQ(Elastic_Edit(d, 2)->text(), QStringLiteral("0"));
        Material_Dialog_Type(Elastic_Edit(d, 1), QStringLiteral("0.28"));
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    });
    const Material& m = PRJ.Material(1);
    EXPECT_EQ(m.PoissonsRatio, 0.28);
    EXPECT_EQ(m.YoungsModulus, YOUNG);
    EXPECT_EQ(m.MassDensity, DENSITY);
    EXPECT_EQ(m.ThermalExpansion, EXPANSION);
    EXPECT_EQ(PRJ.Tree_Item.Kind(entry), 50);
    EXPECT_EQ(std::string(PRJ.Tree_Item.Name(entry).View()).substr(0, 18), "1000(1+e/0.01)^0.2");
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{33}));
    EXPECT_EQ(PRJ.Pending_Item, 0);
    // The status bar named the pages shown and was cleared on closing.
    EXPECT_EQ(recorder.Status_Texts,
              (std::vector<std::string>{"Material >> Plastic", "Material >> Elastic", ""}));
}

// Cancel, the close box and Esc in a page discard what was typed, even after it was read back on a
// tab switch; Enter in a page is OK.
TEST_F(Material_Dialog_Fixture, Cancel_Close_And_Escape_Change_Nothing_Enter_Commits) {
    const std::function<void(Material_Property_Dialog&)> ends[] = {
        [](Material_Property_Dialog& d) { QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton); },
        [](Material_Property_Dialog& d) { d.close(); },
        [](Material_Property_Dialog& d) {
            d.Page_Windows()->setCurrentIndex(MATERIAL_PAGE_ELASTIC);
            QTest::keyClick(Elastic_Edit(d, 3), Qt::Key_Escape);
        },
    };
    int k = 0;
    for (const auto& end : ends) {
        SCOPED_TRACE(k++);
        Properties_With([&](Material_Property_Dialog& d) {
            d.Page_Windows()->setCurrentIndex(MATERIAL_PAGE_ELASTIC);
            Material_Dialog_Type(Elastic_Edit(d, 0), QStringLiteral("5"));
            d.Page_Windows()->setCurrentIndex(MATERIAL_PAGE_HEAT); // read back into the working record
            EXPECT_EQ(PRJ_Material_Work.YoungsModulus, 5.0);
            end(d);
        });
        EXPECT_EQ(PRJ.Material(1).YoungsModulus, YOUNG);
    }
    EXPECT_EQ(activated.size(), 3u);

    Properties_With([](Material_Property_Dialog& d) {
        d.Page_Windows()->setCurrentIndex(MATERIAL_PAGE_ELASTIC);
        Material_Dialog_Type(Elastic_Edit(d, 0), QStringLiteral("2.1e4"));
        QTest::keyClick(Elastic_Edit(d, 0), Qt::Key_Return);
    });
    EXPECT_EQ(PRJ.Material(1).YoungsModulus, 21000.0);
}

// A typed number that is no number or out of its range is refused naming the box and its range: on
// OK and on leaving the page, the page stays in front with the focus on the box, the record as it was.
// A strength coefficient is above 0: -80 and "xyz" never reach the record or its label.
TEST_F(Material_Dialog_Fixture, Typed_Numbers_Out_Of_Range_Are_Refused_Naming_The_Box) {
    PRJ.Material(1).PlasticityModel = 3;
    PRJ.Material(1).FormConstants[0] = 80.123456789;
    PRJ.Material(1).FormConstants[1] = 0.2;
    PRJ.Material(1).FormConstants[2] = 0.02;
    const Material before = PRJ.Material(1);
    Properties_With([&](Material_Property_Dialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit* strength = d.Plastic_Page()->Value_Box(1);
        for (const char* typed : {"-80", "xyz", "2,5"}) {
            SCOPED_TRACE(typed);
            recorder.Clear();
            Material_Dialog_Type(strength, QString::fromUtf8(typed));
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, "Strength Coefficient (a) must be a number above 0.");
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.Current_Page(), MATERIAL_PAGE_PLASTIC);
            EXPECT_EQ(QApplication::focusWidget(), strength);
        }
        // Leaving the page is refused the same way.
        recorder.Clear();
        d.Page_Windows()->setCurrentIndex(MATERIAL_PAGE_HEAT);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(d.Page_Windows()->currentIndex(), MATERIAL_PAGE_PLASTIC);
        EXPECT_EQ(PRJ_Material_Work.FormConstants[0], 80.123456789);
        // The Elastic page refuses as well: Poisson's ratio below 0.5.
        Material_Dialog_Type(strength, QStringLiteral("90"));
        d.Page_Windows()->setCurrentIndex(MATERIAL_PAGE_ELASTIC);
        recorder.Clear();
        Material_Dialog_Type(Elastic_Edit(d, 1), QStringLiteral("0.7"));
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Poisson's Ratio must be a number above -1 and below 0.5.");
        EXPECT_EQ(d.Current_Page(), MATERIAL_PAGE_ELASTIC);
        EXPECT_EQ(QApplication::focusWidget(), Elastic_Edit(d, 1));
        QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
    });
    EXPECT_EQ(std::memcmp(PRJ.Material(1).FormConstants, before.FormConstants, sizeof before.FormConstants),
              0);
    EXPECT_EQ(PRJ.Material(1).PoissonsRatio, before.PoissonsRatio);

    // OK without edits keeps every stored value to the bit, though the boxes show them rounded.
    Properties_With([](Material_Property_Dialog& d) { QTest::mouseClick(d.OK_Button(), Qt::LeftButton); });
    EXPECT_EQ(std::memcmp(PRJ.Material(1).FormConstants, before.FormConstants, sizeof before.FormConstants),
              0);
    EXPECT_EQ(PRJ.Material(1).YoungsModulus, before.YoungsModulus);
    EXPECT_EQ(PRJ.Material(1).PoissonsRatio, before.PoissonsRatio);
}

// Leaving the Elastic page reads it back; leaving the Plot page reads nothing.
TEST_F(Material_Dialog_Fixture, Tab_Switches_Read_Back_The_Page_Left) {
    Material work = Steel();
    Material_Dialog_Instance instance{&work, 2, 21, nullptr};
    Material_Property_Dialog d(instance);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.Page_Windows()->count(), MATERIAL_PAGE_COUNT);
    EXPECT_EQ(d.Page_Windows()->currentIndex(), MATERIAL_PAGE_PLASTIC);
    QTabWidget* tabs = d.Page_Windows();

    tabs->setCurrentIndex(MATERIAL_PAGE_ELASTIC);
    Elastic_Edit(d, 0)->setText(QStringLiteral("5"));
    tabs->setCurrentIndex(MATERIAL_PAGE_PLOT);
    EXPECT_EQ(d.Previous_Page(), MATERIAL_PAGE_ELASTIC);
    EXPECT_EQ(work.YoungsModulus, 5.0);

    Elastic_Edit(d, 0)->setText(QStringLiteral("6"));
    tabs->setCurrentIndex(MATERIAL_PAGE_HEAT);
    EXPECT_EQ(work.YoungsModulus, 5.0);
    tabs->setCurrentIndex(MATERIAL_PAGE_ELASTIC);
    EXPECT_EQ(work.YoungsModulus, 5.0);
    tabs->setCurrentIndex(MATERIAL_PAGE_PLASTIC);
    EXPECT_EQ(work.YoungsModulus, 6.0);
    EXPECT_EQ(work.PoissonsRatio, POISSON);
    EXPECT_EQ(recorder.Status_Texts,
              (std::vector<std::string>{"Material >> Plastic", "Material >> Elastic", "Material >> Plot",
                                        "Material >> Heat", "Material >> Elastic", "Material >> Plastic"}));
    d.reject();
}

// A record in kgf and mm opened in a MPa pool is converted by the opening read-back: the Elastic page
// shows the converted modulus, and an OK without edits keeps it.
TEST_F(Material_Dialog_Fixture, Elastic_Page_Shows_The_Record_In_The_Pools_Units) {
    Material work = Steel();
    work.Unit = 1;
    work.YoungsModulus = 21000.0;
    Material_Dialog_Instance instance{&work, 2, 21, nullptr};
    Material_Property_Dialog d(instance);
    const double opened = work.YoungsModulus;                         // after the opening read-back
    EXPECT_EQ(Elastic_Edit(d, 0)->text().toStdString(), "205939.65"); // 21000 kgf/mm2 times 9.80665
    EXPECT_EQ(d.Elastic_Page()->Unit_List(0)->currentText(), QStringLiteral("MPa"));
    d.accept();
    EXPECT_EQ(work.YoungsModulus, opened);
    EXPECT_EQ(d.result(), 1);
}

// The dialog opens at the corner where the last one closed, kept on the screen.
TEST_F(Material_Dialog_Fixture, Reopens_Where_It_Closed) {
    QPoint closed_at;
    Properties_With([&](Material_Property_Dialog& d) {
        EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(40, 30));
        d.move(230, 140);
        QTest::qWait(20);
        closed_at = d.frameGeometry().topLeft();
        d.reject();
    });
    EXPECT_EQ(QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]), closed_at);
    Properties_With([&](Material_Property_Dialog& d) {
        EXPECT_EQ(d.frameGeometry().topLeft(), closed_at);
        // Far off the screen: the next one comes back onto it.
        d.move(5000, 4000);
        QTest::qWait(20);
        d.reject();
    });
    Properties_With([](Material_Property_Dialog& d) {
        const QRect free = d.screen()->availableGeometry();
        EXPECT_TRUE(free.contains(d.frameGeometry()))
            << d.frameGeometry().x() << "," << d.frameGeometry().y();
        d.reject();
    });
}

// The frame in the five languages; its OK and Cancel are "&OK" and "&Cancel" outside Korean, the
// words its own table gives, so a translated frame may show "Cancel" in English, and its pages' own
// texts, which read in Korean in Korean and in English in the two Chinese and Japanese.
TEST_F(Material_Dialog_Fixture, Texts_In_Every_Language) {
    struct Case {
        std::int32_t language;
        const char *caption, *tab1, *ok, *cancel, *label0, *group, *shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Material Properties", "Plastic", "&OK", "&Cancel", " Young's Modulus",
         "Constants for Elastic Material", "material_dialog_en.png"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "工件特性", "塑性", "&OK", "&Cancel", " Young's Modulus",
         "Constants for Elastic Material", "material_dialog_zh.png"},
        {LANGUAGE_CHINESE_TRADITIONAL, "工件特性", "塑性", "&OK", "&Cancel", " Young's Modulus",
         "Constants for Elastic Material", "material_dialog_tw.png"},
        {LANGUAGE_JAPANESE, "材料物性値", "塑性", "&OK", "&Cancel", " Young's Modulus",
         "Constants for Elastic Material", "material_dialog_ja.png"},
        {LANGUAGE_KOREAN, "재료물성치", "소성", "확인(&O)", "취소(&C)", " 탄성계수", "소재의 탄성 물성치",
         "material_dialog_ko.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Properties_With([&](Material_Property_Dialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
            EXPECT_EQ(d.Page_Windows()->tabText(MATERIAL_PAGE_PLASTIC).toStdString(), c.tab1);
            EXPECT_EQ(d.OK_Button()->text().toStdString(), c.ok);
            EXPECT_EQ(d.Cancel_Button()->text().toStdString(), c.cancel);
            EXPECT_EQ(d.Elastic_Page()->Label(0)->text().toStdString(), c.label0);
            // The project's units; Poisson's ratio has none.
            EXPECT_EQ(d.Elastic_Page()->Unit_List(0)->currentText(), QStringLiteral("MPa"));
            EXPECT_EQ(d.Elastic_Page()->Unit_List(1), nullptr);
            EXPECT_EQ(d.Elastic_Page()->Unit_List(3)->currentText(), QString::fromUtf8("1/°C"));
            const QStringList cancel = c.language == LANGUAGE_KOREAN ? QStringList() : QStringList{"Cancel"};
            for (int page = MATERIAL_PAGE_ELASTIC; page <= MATERIAL_PAGE_PLOT; ++page) {
                d.Page_Windows()->setCurrentIndex(page);
                QCoreApplication::processEvents();
                // The elastic, plastic and heat pages' own texts read in English in every language but
                // Korean; the caption and the tab titles are the frame's own in each language.
                QStringList kept = cancel;
                if (page != MATERIAL_PAGE_PLOT) {
                    const QWidget& shown = *d.Page_Windows()->widget(page);
                    kept += kept_words::English_But_Korean_Words(shown, c.language);
                    EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(shown).join(" | ").toStdString(), "");
                }
                if (page == MATERIAL_PAGE_ELASTIC) {
                    EXPECT_EQ(d.Elastic_Page()->findChild<QGroupBox*>()->title().toStdString(), c.group);
                }
                shots::Expect_Drawn_Translated(
                    d, QString::fromUtf8(c.shot).replace(".png", QString("_%1.png").arg(page)), kept);
            }
            d.reject();
        });
    }
}

std::string File_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Library files with more table rows than a page shows at once: read into a project material as the
// library browser does, opened in the dialog, OK without an edit, saved to the library again. The
// page lists every row (the last one in view once scrolled to) and the file comes back byte for byte.
TEST_F(Material_Dialog_Fixture, Ok_Without_Edits_Keeps_Every_Row_Of_A_Library_File) {
    struct Case {
        const char* file;
        int model, rows, me, mt;
        const char* last_cells[2]; // the first two cells of the last row as the page shows them
    };
    const Case cases[] = {
        {"model8_33_rows.q3dlib", 8, 33, 0, 0, {"1.65000", "824.25000"}},
        {"model6_50_by_2.q3dlib", 6, 100, 50, 2, {"2.50000", "1200.00000"}},
    };
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::filesystem::path out = scratch.path().toStdString();
    Library_Folder[1].Set(out.string() + "/");
    PRJ_Set_Library_Material_Writer([](const std::string& path) { Open_Library_Material(path, "W"); });
    PRJ_Set_To_Library_Dialog_Hook([&] {
        File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_LIBRARY][1], "written", out.string() + "/");
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string original = std::string(QUELM_TESTDATA) + "/library/material/" + c.file;
        ASSERT_TRUE(Open_Library_Material(original, "R"));
        ASSERT_EQ(LIB.Material.nRow, c.rows);
        PRJ.Material(1) = LIB.Material;
        // What the page lists; a failed check still lets the dialog close.
        auto listed = [&](Material_Property_Dialog& d) {
            Material_Cell_Grid* grid = d.Plastic_Page()->Table();
            ASSERT_EQ(grid->model()->rowCount(), c.rows);
            if (c.me > 0) {
                EXPECT_EQ(d.Plastic_Page()->Count_Box(1)->currentText().toInt(), c.me);
                EXPECT_EQ(d.Plastic_Page()->Count_Box(2)->currentText().toInt(), c.mt);
            } else {
                EXPECT_EQ(d.Plastic_Page()->Count_Box(3)->currentText().toInt(), c.rows);
            }
            const QModelIndex last = grid->model()->index(c.rows - 1, 0);
            EXPECT_FALSE(grid->viewport()->rect().contains(grid->visualRect(last)));
            grid->scrollTo(last);
            QApplication::processEvents();
            EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(last)));
            EXPECT_EQ(grid->model()->data(last).toString().toStdString(), c.last_cells[0]);
            EXPECT_EQ(grid->model()->data(last.siblingAtColumn(1)).toString().toStdString(), c.last_cells[1]);
        };
        Properties_With([&](Material_Property_Dialog& d) {
            listed(d);
            QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        });
        EXPECT_EQ(PRJ.Material(1).nRow, c.rows);
        EXPECT_EQ(PRJ.Material(1).ME, c.me);
        EXPECT_EQ(PRJ.Material(1).MT, c.mt);
        PRJ_Tree_Target item{33, entry - 1};
        PRJ_Material_To_Library(item);
        EXPECT_EQ(File_Bytes((out / "written").string()), File_Bytes(original));
    }
    EXPECT_TRUE(recorder.Boxes.empty());
    PRJ_Set_To_Library_Dialog_Hook(nullptr);
    PRJ_Set_Library_Material_Writer(nullptr);
    Library_Folders_Reset(0);
    File_Names_Reset(0);
}

// The limits dialog on a working record: automatic limits shown in disabled fields, user-defined ones
// typed in; only OK changes the record.
class Limits_Dialog_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        work = Steel();
        work.LimitsAuto = 0;
        const double limits[6] = {1.5, 950.123456, 0.00012345678912, 3.5, 20.0, 1200.0};
        std::copy(std::begin(limits), std::end(limits), work.Limits);
        std::copy(std::begin(limits), std::end(limits), work.LimitsShown);
    }
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }

    // Runs the dialog modally; `drive` acts on it once it is up. Returns its result.
    int Run(const std::function<void(Material_Limits_Dialog&)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Material_Limits_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            driven = true;
            drive(*d);
        });
        const int result = Material_Limits_Dialog_Run(work, nullptr);
        EXPECT_TRUE(driven);
        return result;
    }

    Material work;
    Scoped_Hook_Recorder recorder;
};

TEST_F(Limits_Dialog_Fixture, Automatic_Then_Cancel_Changes_Nothing) {
    const Material before = work;
    EXPECT_EQ(Run([](Material_Limits_Dialog& d) {
                  EXPECT_EQ(d.Mode_List()->currentIndex(), MATERIAL_LIMITS_USER);
                  EXPECT_TRUE(d.Edit(0)->isEnabled());
                  EXPECT_EQ(d.Edit(2)->text(), QStringLiteral("0.0001234568"));
                  d.Mode_List()->setCurrentIndex(MATERIAL_LIMITS_AUTOMATIC);
                  EXPECT_FALSE(d.Edit(0)->isEnabled());
                  QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
              }),
              0);
    EXPECT_EQ(work.LimitsAuto, 0);
    EXPECT_TRUE(std::equal(std::begin(work.Limits), std::end(work.Limits), std::begin(before.Limits)));
    EXPECT_TRUE(
        std::equal(std::begin(work.LimitsShown), std::end(work.LimitsShown), std::begin(before.LimitsShown)));
    EXPECT_EQ(recorder.Status_Texts, (std::vector<std::string>{""}));
}

TEST_F(Limits_Dialog_Fixture, Ok_Stores_The_Mode_And_The_Fields) {
    // Automatic, then user defined: the computed values stay in the enabled fields; one is typed over.
    Material computed = work;
    computed.LimitsAuto = 1;
    Material_Axis_Range(computed);
    EXPECT_EQ(Run([](Material_Limits_Dialog& d) {
                  d.Mode_List()->setCurrentIndex(MATERIAL_LIMITS_AUTOMATIC);
                  d.Mode_List()->setCurrentIndex(MATERIAL_LIMITS_USER);
                  EXPECT_TRUE(d.Edit(1)->isEnabled());
                  Material_Dialog_Type(d.Edit(1), QStringLiteral("2.5e2"));
                  QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
              }),
              1);
    EXPECT_EQ(work.LimitsAuto, 0);
    for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row) {
        const double expected = row == 1 ? 250.0 : computed.LimitsShown[row];
        EXPECT_EQ(work.Limits[row], expected) << row;
        EXPECT_EQ(work.LimitsShown[row], expected) << row;
    }

    // Opening on automatic limits: computed, shown disabled; Enter is OK and keeps them automatic.
    work.LimitsAuto = 1;
    EXPECT_EQ(Run([&](Material_Limits_Dialog& d) {
                  EXPECT_EQ(d.Mode_List()->currentIndex(), MATERIAL_LIMITS_AUTOMATIC);
                  for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row) {
                      EXPECT_FALSE(d.Edit(row)->isEnabled()) << row;
                      EXPECT_EQ(d.Edit(row)->text().toStdString(),
                                Material_Limits_Text(row, computed.LimitsShown[row]))
                          << row;
                  }
                  QTest::keyClick(d.Mode_List(), Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(work.LimitsAuto, 1);
    EXPECT_EQ(work.Limits[1], computed.Limits[1]);
}

TEST_F(Limits_Dialog_Fixture, Texts_And_Units_In_Every_Language) {
    struct Case {
        std::int32_t language;
        std::uint8_t unit;
        const char *caption, *group, *row2, *ok, *cancel, *mode0, *stress_unit, *shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 2, "Assign Limits", "Limits", " Minimum Effective Strain", "&OK", "&Cancel",
         "Automatic Update from TABLE", "MPa", "material_limits_en.png"},
        // Both Chinese and Japanese read the English texts, and Cancel reads the same in every
        // language.
        {LANGUAGE_CHINESE_SIMPLIFIED, 1, "Assign Limits", "Limits", " Minimum Effective Strain", "&OK",
         "&Cancel", "Automatic Update from TABLE", "kgf/mm^2", "material_limits_zh.png"},
        {LANGUAGE_CHINESE_TRADITIONAL, 2, "Assign Limits", "Limits", " Minimum Effective Strain", "&OK",
         "&Cancel", "Automatic Update from TABLE", "MPa", "material_limits_tw.png"},
        {LANGUAGE_JAPANESE, 1, "Assign Limits", "Limits", " Minimum Effective Strain", "&OK", "&Cancel",
         "Automatic Update from TABLE", "kgf/mm^2", "material_limits_ja.png"},
        {LANGUAGE_KOREAN, 1, "최소 / 최대치 정의", "최소 / 최대치", " 최소 변형률속도", "확인(&O)", "&Cancel",
         "자동생성", "kgf/mm^2", "material_limits_ko.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        work.Unit = c.unit;
        Run([&](Material_Limits_Dialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
            EXPECT_EQ(d.Group()->title().toStdString(), c.group);
            EXPECT_EQ(d.Label(2)->text().toStdString(), c.row2);
            EXPECT_EQ(d.OK_Button()->text().toStdString(), c.ok);
            EXPECT_EQ(d.Cancel_Button()->text().toStdString(), c.cancel);
            EXPECT_EQ(d.Mode_List()->itemText(0).toStdString(), c.mode0);
            EXPECT_EQ(d.Unit_List(0)->currentText().toStdString(), c.stress_unit);
            EXPECT_EQ(d.Unit_List(5)->currentText(), QString::fromUtf8("°C"));
            EXPECT_TRUE(d.Unit_List(1)->isVisible());
            EXPECT_FALSE(d.Unit_List(2)->isVisible());
            EXPECT_FALSE(d.Unit_List(3)->isVisible());
            shots::Expect_Drawn_Translated(d, c.shot,
                                           c.language == LANGUAGE_KOREAN
                                               ? QStringList{"Cancel"}
                                               : kept_words::Own_English_Words(d, kept_words::TEXTS));
            d.reject();
        });
    }
}

} // namespace
