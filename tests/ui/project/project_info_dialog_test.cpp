// The project-information dialog and the units dialog driven as a user does: what opens for a
// record, how the choices move each other, what OK writes, that Cancel writes nothing (also through
// the project root's Properties), and the units dialog behind the "?" button.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"
#include "tests/ui/language_cases.h"

#include "model/project/project_info_properties.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/shell_settings.h"
#include "ui/project/project_info_dialog.h"
#include "ui/project/unit_labels_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

PRJ_Info Record(std::int32_t type, std::int32_t simulation, std::int32_t problem, std::int32_t unit) {
    PRJ_Info info;
    PRJ_Init_Info(info);
    info.Title.Set("Flange");
    info.File_Folder.Set("/work/cases/");
    info.File_Name.Set("Flange.q3dprj");
    info.Class = 1, info.Type = type, info.Zaveduv = 1, info.Problem = problem;
    info.Simulation = simulation, info.Unit = unit, info.Plastic = 1;
    return info;
}

// A click on the indicator of a radio button or check box, where a user clicks: the middle of a
// wide button may lie beyond its text, which is no hit.
void Project_Info_Dialog_Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Once a modal dialog named `name` is up, runs `act` on it: the look repeats while the event loop runs
// until that dialog is the active modal one (a busy machine may take long to show it).
void Project_Info_Dialog_When_Modal(const char* name, std::function<void(QWidget*)> act) {
    auto* look = new QTimer;
    look->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(look, &QTimer::timeout, [look, tries, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == name) {
            look->stop();
            look->deleteLater();
            act(w);
            return;
        }
        if (++*tries < 6000) return;
        look->stop();
        look->deleteLater();
        ADD_FAILURE() << "no modal " << name;
        if (w) QTest::keyClick(w, Qt::Key_Escape);
    });
    look->start();
}

QTreeWidgetItem* Class_Item(PRJ_Info_Dialog& d, int cls) {
    return d.Class_Tree()->topLevelItem(0)->child(cls - 1);
}

class InfoDialog : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_language_ = Language_Index;
        saved_info_ = PRJ.Info, saved_edit_ = PRJ_Info_Edit, saved_accepted_ = PRJ_Info_Accepted;
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        Language_Index = saved_language_;
        PRJ.Info = saved_info_, PRJ_Info_Edit = saved_edit_, PRJ_Info_Accepted = saved_accepted_;
        PRJ_Set_Info_Dialog_Hook(nullptr);
    }
    std::int32_t saved_language_ = 0;
    PRJ_Info saved_info_, saved_edit_, saved_accepted_;
};

TEST_F(InfoDialog, OpensOnTheRecord) {
    PRJ_Info info = Record(2, 2, 2, 2);
    PRJ_Info_Dialog d(info, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), "Process Information");
    EXPECT_EQ(d.Title_Edit()->text(), "Flange");
    EXPECT_EQ(d.File_Edit()->text(), "/work/cases/Flange.q3dprj");
    EXPECT_TRUE(d.File_Edit()->isReadOnly());
    EXPECT_EQ(d.Class_Tree()->currentItem()->text(0), "Forging");
    EXPECT_TRUE(d.Zaveduv_Button(0)->isChecked());
    EXPECT_TRUE(d.Simulation_Button(1)->isChecked());
    EXPECT_TRUE(d.Unit_Button(1)->isChecked());
    // 2-D coupled: workpiece and dies, the workpiece-alone analysis greyed.
    EXPECT_TRUE(d.Problem_Button(2)->isChecked());
    EXPECT_FALSE(d.Problem_Button(1)->isEnabled());
    EXPECT_TRUE(d.Plastic_Button(0)->isChecked());
    EXPECT_FALSE(d.Save_Box()->isChecked());
    d.reject();
}

// The file box only shows the project's file. A new project has none yet: the box says, in the
// dialog's language and drawn whole, that the file is named at the first save; it is painted as a
// box that takes no typing (not in the white of the title box) and Tab passes it by.
TEST_F(InfoDialog, TheFileBoxOfANewProjectSaysWhenItGetsItsFile) {
    const struct {
        std::int32_t language;
        const char* text;
        const char* shot;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Named at the first save (File >> Save)", "project_info_new_en"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "首次保存时指定 (文件 >> 保存)", "project_info_new_zh"},
        {LANGUAGE_CHINESE_TRADITIONAL, "首次保存時指定 (文檔 >> 保存)", nullptr},
        {LANGUAGE_JAPANESE, "最初の保存で指定します (ファイル >> 上書き保存)", "project_info_new_ja"},
        {LANGUAGE_KOREAN, "처음 저장할 때 지정합니다 (파일 >> 저장)", "project_info_new_ko"},
        {9, "Named at the first save (File >> Save)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        PRJ_Info info;
        PRJ_Init_Info(info);
        PRJ_Info_Dialog d(info, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // The keyboard focus is the active window's: wait for it, as a loaded display gives it late.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit* file = d.File_Edit();
        EXPECT_EQ(file->text(), "");
        EXPECT_EQ(file->placeholderText().toStdString(), c.text);
        EXPECT_EQ(shots::Missing_Glyphs(file->font(), file->placeholderText()), "");
        EXPECT_LE(shots::Text_Width(file->font(), file->placeholderText()) + 10, file->width());
        // Typing goes to the title; Tab from the title does not land in the file box, and keys
        // sent to the box change nothing.
        EXPECT_TRUE(d.Title_Edit()->hasFocus());
        QTest::keyClick(d.Title_Edit(), Qt::Key_Tab);
        EXPECT_FALSE(file->hasFocus());
        QTest::keyClicks(file, "/work/cases/upset.q3dprj");
        EXPECT_EQ(file->text(), "");
        // The box is painted in the dialog's colour, the title box in the white of a box to type in.
        const QImage picture = d.grab().toImage();
        const auto inside = [&picture](QWidget* box) {
            const QPoint at = box->mapTo(box->window(), QPoint(box->width() - 4, box->height() / 2));
            return picture.pixelColor(at).rgb();
        };
        EXPECT_EQ(inside(file), d.palette().color(QPalette::Window).rgb());
        EXPECT_NE(inside(file), inside(d.Title_Edit()));
        if (c.shot) shots::Save_Shot(d, c.shot);
        d.reject();
    }
}

TEST_F(InfoDialog, OkCommitsTheChoices) {
    PRJ_Info_Edit = Record(2, 1, 1, 1);
    PRJ_Info_Dialog d(PRJ_Info_Edit, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.Title_Edit()->setText("Hub");
    d.Class_Tree()->setCurrentItem(Class_Item(d, 3));
    Project_Info_Dialog_Click(d.Simulation_Button(3));
    Project_Info_Dialog_Click(d.Zaveduv_Button(1));
    Project_Info_Dialog_Click(d.Unit_Button(1));
    Project_Info_Dialog_Click(d.Problem_Button(1));
    Project_Info_Dialog_Click(d.Plastic_Button(1));
    Project_Info_Dialog_Click(d.Save_Box());
    EXPECT_TRUE(d.Problem_Button(1)->isChecked());
    // Nothing reaches the record before OK.
    EXPECT_EQ(PRJ_Info_Edit, Record(2, 1, 1, 1));
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    const PRJ_Info& w = PRJ_Info_Edit;
    EXPECT_EQ(w.Title.View(), "Hub");
    EXPECT_EQ(w.Class, 3);
    EXPECT_EQ(w.Type, 3);
    EXPECT_EQ(w.Simulation, 4);
    EXPECT_EQ(w.Zaveduv, 2);
    EXPECT_EQ(w.Unit, 2);
    EXPECT_EQ(w.Problem, 2);
    EXPECT_EQ(w.Plastic, 2);
    EXPECT_EQ(w.Save_As_Default, 1);
    EXPECT_EQ(w.File_Name.View(), "Flange.q3dprj");
    EXPECT_EQ(PRJ_Info_Accepted, w);
    EXPECT_EQ(PRJ_Scratch.Zaveduv.Reset_Temperature_Value, 1100.0);
}

TEST_F(InfoDialog, TwoDimensionsGreyTheWorkpieceAnalysisAndTheTypeDropsElastoplastic) {
    PRJ_Info info = Record(3, 3, 2, 1);
    PRJ_Info_Dialog d(info, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ASSERT_TRUE(d.Problem_Button(1)->isChecked());
    Project_Info_Dialog_Click(d.Simulation_Button(0));
    EXPECT_TRUE(d.Problem_Button(0)->isChecked());
    EXPECT_FALSE(d.Problem_Button(1)->isEnabled());
    Project_Info_Dialog_Click(d.Simulation_Button(2));
    EXPECT_TRUE(d.Problem_Button(1)->isEnabled());
    EXPECT_TRUE(d.Problem_Button(0)->isChecked());

    // In 3-D a new process type replaces elastoplastic by rigid-plastic; a later choice stays.
    Project_Info_Dialog_Click(d.Plastic_Button(1));
    d.Class_Tree()->setCurrentItem(Class_Item(d, 2));
    EXPECT_TRUE(d.Plastic_Button(0)->isChecked());
    Project_Info_Dialog_Click(d.Plastic_Button(1));
    QTest::keyClick(&d, Qt::Key_Return); // Enter confirms
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(info.Plastic, 2);
    EXPECT_EQ(info.Class, 2);
    EXPECT_EQ(info.Problem, 1);
}

TEST_F(InfoDialog, CancelLeavesTheRecords) {
    PRJ.Info = Record(2, 2, 1, 1);
    PRJ_Info_Edit = PRJ.Info;
    PRJ_Info_Edit.Class = 0; // a record that the opening would move
    const PRJ_Info info = PRJ.Info, edit = PRJ_Info_Edit, accepted = PRJ_Info_Accepted;
    for (Qt::Key way : {Qt::Key_unknown, Qt::Key_Escape}) {
        PRJ_Info_Dialog d(PRJ_Info_Edit, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.Class_Tree()->setCurrentItem(Class_Item(d, 3));
        Project_Info_Dialog_Click(d.Simulation_Button(2));
        Project_Info_Dialog_Click(d.Unit_Button(1));
        d.Title_Edit()->setText("Changed");
        Project_Info_Dialog_When_Modal("Dialog_Unit", [](QWidget* u) { QTest::keyClick(u, Qt::Key_Return); });
        QTest::mouseClick(d.Units_Button(), Qt::LeftButton);
        if (way == Qt::Key_Escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(PRJ.Info, info);
        EXPECT_EQ(PRJ_Info_Edit, edit);
        EXPECT_EQ(PRJ_Info_Accepted, accepted);
    }
}

TEST_F(InfoDialog, CancelFromTheRootPropertiesLeavesTheRecords) {
    PRJ.Info = Record(2, 1, 1, 1);
    PRJ.Info.Type = 2;
    PRJ_Info_Edit = Record(3, 3, 3, 2); // what the program held before the command
    const PRJ_Info info = PRJ.Info, edit = PRJ_Info_Edit;
    PRJ_Set_Info_Dialog_Hook([](PRJ_Info& working) { return PRJ_Info_Dialog_Run(working, nullptr); });
    Project_Info_Dialog_When_Modal("Dialog_PRJ_INFO", [](QWidget* w) {
        auto* d = static_cast<PRJ_Info_Dialog*>(w);
        Project_Info_Dialog_Click(d->Simulation_Button(3));
        Project_Info_Dialog_Click(d->Unit_Button(1));
        QTest::mouseClick(d->Cancel_Button(), Qt::LeftButton);
    });
    PRJ_Tree_Target root;
    PRJ_Info_Properties(root);
    EXPECT_EQ(PRJ.Info, info);
    EXPECT_EQ(PRJ_Info_Edit, edit);
}

TEST_F(InfoDialog, TheUnitsDialogOpensFromTheQuestionButton) {
    PRJ_Info info = Record(3, 3, 1, 1);
    PRJ_Info_Dialog d(info, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));

    // Newton confirmed there is checked here.
    int rows = -1;
    QString force, stress;
    Project_Info_Dialog_When_Modal("Dialog_Unit", [&](QWidget* w) {
        auto* u = static_cast<Unit_Labels_Dialog*>(w);
        EXPECT_EQ(u->windowTitle(), "Units...");
        EXPECT_EQ(u->System_List()->currentIndex(), 0);
        u->System_List()->setCurrentIndex(1);
        rows = u->Table()->rowCount();
        force = u->Table()->item(0, 1)->text();
        stress = u->Table()->item(1, 1)->text();
        QTest::mouseClick(u->OK_Button(), Qt::LeftButton);
    });
    QTest::mouseClick(d.Units_Button(), Qt::LeftButton);
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(force, "Newton (N)");
    EXPECT_EQ(stress, "MPa");
    EXPECT_TRUE(d.Unit_Button(1)->isChecked());

    // Cancelled there, the choice here stays; it opens on the system checked here.
    Project_Info_Dialog_When_Modal("Dialog_Unit", [](QWidget* w) {
        auto* u = static_cast<Unit_Labels_Dialog*>(w);
        EXPECT_EQ(u->System_List()->currentIndex(), 1);
        u->System_List()->setCurrentIndex(0);
        QTest::keyClick(u, Qt::Key_Escape);
    });
    QTest::mouseClick(d.Units_Button(), Qt::LeftButton);
    EXPECT_TRUE(d.Unit_Button(1)->isChecked());
    d.reject();
    EXPECT_EQ(info.Unit, 1);
}

// The units dialog stands in the middle of the program's frame, also when the information dialog
// that opens it was moved away from there.
TEST_F(InfoDialog, TheUnitsDialogIsCentredOnTheFrame) {
    QWidget frame;
    frame.setGeometry(60, 50, 1000, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    PRJ_Info info = Record(3, 3, 1, 1);
    PRJ_Info_Dialog d(info, &frame);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.move(frame.x() + 10, frame.y() + 10);
    const QPoint middle = frame.frameGeometry().center();
    ASSERT_GT((d.frameGeometry().center() - middle).manhattanLength(), 100);
    QPoint at;
    Project_Info_Dialog_When_Modal("Dialog_Unit", [&](QWidget* w) {
        at = w->frameGeometry().center();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::mouseClick(d.Units_Button(), Qt::LeftButton);
    EXPECT_LE((at - middle).manhattanLength(), 2) << at.x() << "," << at.y();
    d.reject();
}

TEST_F(InfoDialog, UnitsDialogOnItsOwn) {
    const struct {
        std::int32_t unit;
        int index;
        std::int32_t after_ok;
    } cases[] = {{2, 1, 2}, {5, 1, 2}, {1, 0, 1}, {0, 0, 1}, {-1, 0, 1}};
    for (const auto& c : cases) {
        std::int32_t unit = c.unit;
        int index = -1;
        Project_Info_Dialog_When_Modal("Dialog_Unit", [&](QWidget* w) {
            auto* u = static_cast<Unit_Labels_Dialog*>(w);
            index = u->System_List()->currentIndex();
            QTest::keyClick(u, Qt::Key_Return);
        });
        EXPECT_EQ(Unit_Labels_Dialog_Run(unit, nullptr), 1);
        EXPECT_EQ(index, c.index) << c.unit;
        EXPECT_EQ(unit, c.after_ok) << c.unit;
    }
    // Korean: the quantities and the caption are Korean, the units are not.
    Language_Index = LANGUAGE_KOREAN;
    Unit_Labels_Dialog u(2, nullptr);
    EXPECT_EQ(u.windowTitle(), "단위계...");
    EXPECT_EQ(u.Table()->item(0, 0)->text(), "힘");
    EXPECT_EQ(u.Table()->item(0, 1)->text(), "Newton (N)");
    EXPECT_EQ(u.System_List()->itemText(0), "kgf");
}

// The texts as both dialogs show them in each of the five languages (English for an unknown index):
// Korean translates everything, both Chinese the information dialog's caption and group title only,
// Japanese nothing; the unit systems' and units' names are the same in every language.
// Pictures go to the folder QUELM_SCREENSHOTS names.
TEST_F(InfoDialog, TextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char *caption, *group, *cold, *forging, *ok, *unit_caption, *force;
        std::string shot;
    };
    const Case english{
        0, "Process Information", "Title && File Information", "&Cold", "Forging", "&OK", "Units...", "Force",
        {}};
    // Both Chinese translate the caption and the group title only, Japanese nothing; the units dialog
    // reads in English in all three.
    const auto cases = Language_Cases<Case>(
        english, {0, "工艺信息", "标题和文件信息", "&Cold", "Forging", "&OK", "Units...", "Force", {}},
        {0, "製程資訊", "標題和檔案資訊", "&Cold", "Forging", "&OK", "Units...", "Force", {}}, english,
        {0, "공정 정보", "제목 && 파일 정보", "냉간(&C)", "단조", "확인(&O)", "단위계...", "힘", {}}, "");
    // The unit systems and the units are named alike in every language.
    const QStringList units = {"Newton", "mili", "meter", "second", "Degree", "Celsius", "kgm"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        PRJ_Info info = Record(3, 3, 2, 1);
        PRJ_Info_Dialog d(info, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d.Title_Group()->title().toStdString(), c.group);
        EXPECT_EQ(d.Zaveduv_Button(0)->text().toStdString(), c.cold);
        ASSERT_EQ(d.Class_Tree()->topLevelItemCount(), 1);
        EXPECT_EQ(d.Class_Tree()->topLevelItem(0)->child(0)->text(0).toStdString(), c.forging);
        EXPECT_EQ(d.OK_Button()->text().toStdString(), c.ok);
        Unit_Labels_Dialog u(1, &d);
        u.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&u));
        EXPECT_EQ(u.windowTitle().toStdString(), c.unit_caption);
        EXPECT_EQ(u.Table()->item(0, 0)->text().toStdString(), c.force);
        EXPECT_EQ(u.Table()->item(0, 1)->text().toStdString(), "kgf");
        QTest::qWait(50);
        const QString shot = QString::fromStdString(c.shot);
        // Outside Korean the dialogs' own texts read in English (both Chinese captions and group
        // titles aside).
        QStringList kept = units;
        if (c.language != LANGUAGE_KOREAN)
            kept += kept_words::Own_English_Words(d, kept_words::TEXTS) +
                    kept_words::Own_English_Words(u, kept_words::TEXTS);
        shots::Expect_Drawn_Translated(d, "project_info" + shot, kept);
        shots::Expect_Drawn_Translated(u, "unit_labels" + shot, kept);
        u.reject();
        d.reject();
    }
}

} // namespace
