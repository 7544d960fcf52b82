// The friction, workpiece heat and die heat dialogs driven as a user does: what opens for a record,
// what OK writes (and that an OK without edits writes nothing new), that Cancel writes nothing, the
// friction's touch-limit mode list, the heat dialog's "Advanced..." turning times into steps, and the
// program's hooks opening the dialogs from the workspace's commands. Pictures of every dialog in
// English and Korean go to the folder QUELM_SCREENSHOTS names.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/button_pictures.h"
#include "tests/ui/dialog_place.h"

#include "app/program_wiring.h"
#include "model/records/working_records.h"
#include "model/shell/shell_settings.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/project_heat_commands.h"
#include "model/workspace/die_heat_list_commands.h"
#include "model/workspace/record_openers.h"
#include "model/workspace/workspace_condition_commands.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/conditions/friction_dialog.h"
#include "ui/conditions/heat_dies_dialog.h"
#include "ui/conditions/heat_wpcs_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A click on the indicator of a check box, where a user clicks.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

void Type(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

// Once a modal dialog named `name` is up, runs `act` on it.
void When_Modal(const char* name, std::function<void(QWidget*)> act) {
    QTimer::singleShot(100, [name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name) {
            ADD_FAILURE() << "no modal " << name;
            if (w) QTest::keyClick(w, Qt::Key_Escape);
            return;
        }
        act(w);
    });
}

// Field by field: the records have padding that a byte compare would read.
template <class A> bool Same_Array(const A& x, const A& y) {
    return std::equal(std::begin(x), std::end(x), std::begin(y));
}
bool Same(const Friction& a, const Friction& b) {
    return a.Name.View() == b.Name.View() && a.FromLibrary == b.FromLibrary &&
           a.FrictionModel == b.FrictionModel && a.Unit == b.Unit && a.TouchLimit == b.TouchLimit &&
           a.Coulomb == b.Coulomb && a.ShearFactor == b.ShearFactor;
}
bool Same(const HeatWPCS& a, const HeatWPCS& b) {
    return a.Name.View() == b.Name.View() && a.FromLibrary == b.FromLibrary && a.Unit == b.Unit &&
           Same_Array(a.Ambient, b.Ambient) && Same_Array(a.Convection, b.Convection) &&
           Same_Array(a.Radiation, b.Radiation) && Same_Array(a.PhaseTime, b.PhaseTime) &&
           Same_Array(a.PhaseOn, b.PhaseOn) && Same_Array(a.PhaseDivision, b.PhaseDivision);
}
bool Same(const HeatDIES& a, const HeatDIES& b) {
    return a.Name.View() == b.Name.View() && a.Unit == b.Unit && a.InitialTemp == b.InitialTemp &&
           a.ContactCoefficient == b.ContactCoefficient;
}

Friction Coulomb() {
    Friction f;
    f.FrictionModel = 1, f.TouchLimit = 0.1, f.Coulomb = 0.1, f.ShearFactor = 0.2, f.Unit = 1;
    return f;
}

HeatWPCS Heat() {
    HeatWPCS h;
    for (int p = 0; p < 2; ++p) h.Ambient[p] = 80.0, h.Convection[p] = 2.95e-6, h.Radiation[p] = 3.9683e-14;
    for (int k = 0; k < 4; ++k) h.PhaseTime[k] = 1.0, h.PhaseOn[k] = -1, h.PhaseDivision[k] = 1;
    return h;
}

class ConditionDialogs : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        PRJ.Info.Unit = 1;
        WSP.Info.Unit = 2;
    }
    void TearDown() override {
        Set_Friction_Dialog_Hook(nullptr);
        PRJ_Set_HeatWPCS_Dialog_Hook(nullptr);
        Set_WSP_Friction_Dialog_Hook(nullptr);
        Set_WSP_HeatWPCS_Dialog_Hook(nullptr);
        Set_WSP_HeatDIES_Dialog_Hook(nullptr);
        WSP_Set_New_Friction_Dialog(nullptr);
        WSP_Set_New_HeatWPCS_Dialog(nullptr);
        WSP_Set_New_HeatDIES_Dialog(nullptr);
        Project::TearDown();
    }
};

// Before any property dialog has closed the friction dialog opens over the middle of its owner, not
// at the screen's corner over the menu; afterwards where the last one closed, kept on the screen.
TEST_F(ConditionDialogs, FrictionOpensOverItsOwnerThenWhereTheLastDialogStood) {
    Scoped_Hook_Recorder recorder;
    Friction work = Coulomb();
    Expect_Dialog_Opens_Over_Its_Owner_Then_At_The_Last_Place([&work](QWidget* owner) {
        return Friction_Dialog_Run(work, Condition_Dialog_Use::Workspace, owner);
    });
}

// Constant shear chosen, the factor typed (the hidden coefficient follows), a user-defined touch
// limit: OK writes them all with the workspace's unit.
TEST_F(ConditionDialogs, FrictionOkCommitsTheEdits) {
    Scoped_Hook_Recorder recorder;
    Friction work = Coulomb();
    Friction_Property_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    Friction_Page& p = *d.Page();
    EXPECT_EQ(d.windowTitle(), "Friction / Touch Limit...");
    EXPECT_TRUE(p.Model_Button(1)->isChecked());
    // The four model buttons: Coulomb, constant shear, sticking and hybrid, each its own picture.
    EXPECT_EQ(
        Button_Pictures_Faults({p.Model_Button(1), p.Model_Button(2), p.Model_Button(3), p.Model_Button(4)}),
        "");
    EXPECT_EQ(p.Coulomb_Edit()->text(), "0.1");
    EXPECT_TRUE(p.Coulomb_Edit()->isVisible());
    EXPECT_FALSE(p.Factor_Edit()->isVisible());
    EXPECT_FALSE(p.Touch_Edit()->isVisible()) << "automatic generation hides the limit";

    QTest::mouseClick(p.Model_Button(2), Qt::LeftButton);
    EXPECT_FALSE(p.Coulomb_Edit()->isVisible());
    EXPECT_TRUE(p.Factor_Edit()->isVisible());
    Type(p.Factor_Edit(), "0.4");
    EXPECT_EQ(p.Coulomb_Edit()->text(), "0.2");
    EXPECT_TRUE(p.Touch_Automatic()->isChecked());
    QTest::mouseClick(p.Touch_User(), Qt::LeftButton);
    EXPECT_TRUE(p.Touch_Edit()->isVisible());
    EXPECT_TRUE(p.Touch_Unit()->isVisible());
    Type(p.Touch_Edit(), "2.5");
    EXPECT_TRUE(Same(work, Coulomb())) << "nothing reaches the record before OK";

    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(work.FrictionModel, 2);
    EXPECT_EQ(work.ShearFactor, 0.4);
    EXPECT_EQ(work.Coulomb, 0.2);
    EXPECT_EQ(work.TouchLimit, -2.5);
    EXPECT_EQ(work.Unit, 2);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// The two touch-limit choices are the sign of the touch limit: a user-defined 2 opens as "User Defined"
// showing 2; choosing automatic stores +2; a user-defined 0 is refused and the dialog stays open. In the
// hybrid model typing the factor leaves the coefficient alone.
TEST_F(ConditionDialogs, FrictionTouchModeAndRefusal) {
    Friction stored = Coulomb();
    stored.TouchLimit = -2.0;
    stored.FrictionModel = 4;
    {
        Scoped_Hook_Recorder recorder;
        Friction work = stored;
        Friction_Property_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        Friction_Page& p = *d.Page();
        EXPECT_TRUE(p.Touch_User()->isChecked());
        EXPECT_FALSE(p.Touch_Automatic()->isChecked());
        EXPECT_EQ(p.Touch_User()->text(), "User Defined");
        EXPECT_EQ(p.Touch_Edit()->text(), "2");
        Type(p.Factor_Edit(), "0.9");
        EXPECT_EQ(p.Coulomb_Edit()->text(), "0.1");
        Type(p.Touch_Edit(), "0");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Touch limit is too small...!");
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(Same(work, stored));

        QTest::mouseClick(p.Touch_Automatic(), Qt::LeftButton);
        EXPECT_FALSE(p.Touch_Edit()->isVisible());
        EXPECT_FALSE(p.Touch_Unit()->isVisible());
        QTest::keyClick(p.Coulomb_Edit(), Qt::Key_Return); // Enter is OK
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(work.TouchLimit, 2.0);
        EXPECT_EQ(work.ShearFactor, 0.9);
        EXPECT_EQ(work.Coulomb, 0.1);
        EXPECT_EQ(work.Unit, 1) << "the project's unit";
    }
    for (Qt::Key way : {Qt::Key_unknown, Qt::Key_Escape}) {
        Friction work = stored;
        Friction_Property_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.Page()->Model_Button(3), Qt::LeftButton);
        Type(d.Page()->Touch_Edit(), "7");
        if (way == Qt::Key_Escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(Same(work, stored)) << "Cancel changes nothing";
    }
}

// "Analysis" ticked, "Advanced..." with two phases: their steps are in the working record as soon as
// the sub-dialog's OK has passed; a refused sub-dialog OK writes nothing; the dialog's OK keeps them.
TEST_F(ConditionDialogs, HeatAdvancedSetsTheSteps) {
    Scoped_Hook_Recorder recorder;
    HeatWPCS work = Heat();
    HeatWPCS_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.Tabs()->tabText(0), "Zaveduv");
    EXPECT_EQ(d.Tabs()->tabText(1), "Dwelling / Transfer");
    EXPECT_EQ(d.Forming_Page()->Unit_Box(0)->currentText(), QString::fromUtf8("°C"));
    EXPECT_EQ(d.Forming_Page()->Edit(1)->text(), "2.95000E-06");
    d.Tabs()->setCurrentIndex(1);
    HeatWPCS_Dwelling_Page& page = *d.Dwelling_Page();
    EXPECT_FALSE(page.Analysis_Box()->isChecked());
    EXPECT_FALSE(page.Advanced_Button()->isEnabled());
    Click(page.Analysis_Box());
    ASSERT_TRUE(page.Advanced_Button()->isEnabled());

    // First a time too small: refused, nothing written, the sub-dialog cancelled.
    When_Modal("Dialog_Heat_Advanced", [&](QWidget* w) {
        auto* a = static_cast<HeatWPCS_Advanced_Dialog*>(w);
        EXPECT_FALSE(a->Time_Edit(0)->isEnabled());
        Click(a->Phase_Box(0));
        EXPECT_TRUE(a->Time_Edit(0)->isEnabled());
        Type(a->Time_Edit(0), "0.00001");
        QTest::mouseClick(a->OK_Button(), Qt::LeftButton);
        EXPECT_TRUE(a->isVisible());
        QTest::mouseClick(a->Cancel_Button(), Qt::LeftButton);
    });
    QTest::mouseClick(page.Advanced_Button(), Qt::LeftButton);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "The Dwelling Time before Forging is too small...!");
    EXPECT_TRUE(Same(work, Heat()));

    When_Modal("Dialog_Heat_Advanced", [&](QWidget* w) {
        auto* a = static_cast<HeatWPCS_Advanced_Dialog*>(w);
        EXPECT_EQ(a->windowTitle(), "Advanced...");
        Click(a->Phase_Box(0));
        Type(a->Time_Edit(0), "12");
        Click(a->Phase_Box(1));
        Type(a->Time_Edit(1), "2.5");
        QTest::mouseClick(a->OK_Button(), Qt::LeftButton);
    });
    QTest::mouseClick(page.Advanced_Button(), Qt::LeftButton);
    EXPECT_EQ(work.PhaseOn[0], 100);
    EXPECT_EQ(work.PhaseOn[1], 21);
    EXPECT_EQ(work.PhaseOn[2], 0);
    EXPECT_EQ(work.PhaseDivision[0], 10);
    EXPECT_EQ(work.PhaseDivision[1], 5);

    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(work.PhaseOn[0], 100);
    EXPECT_EQ(work.PhaseTime[1], 2.5);
    EXPECT_EQ(work.Unit, 1);
    EXPECT_EQ(recorder.Boxes.size(), 1u);
}

// OK without an edit keeps every value of both pages exactly; a refused page keeps the dialog open;
// Cancel, Esc and the close box leave the record.
TEST_F(ConditionDialogs, HeatOkWithoutEditsAndCancel) {
    HeatWPCS stored = Heat();
    stored.Ambient[0] = 1100.123456789, stored.Convection[0] = 1.234567891e-5, stored.Ambient[1] = -5.5;
    stored.PhaseOn[0] = 58, stored.PhaseTime[0] = 7.0, stored.PhaseDivision[0] = 8;
    stored.PhaseOn[1] = 0, stored.PhaseTime[1] = 0, stored.PhaseDivision[1] = 0;
    stored.PhaseOn[2] = 0, stored.PhaseTime[2] = 0, stored.PhaseDivision[2] = 0;
    stored.PhaseOn[3] = 0, stored.PhaseTime[3] = 0, stored.PhaseDivision[3] = 0;
    stored.Unit = 2;
    {
        Scoped_Hook_Recorder recorder;
        HeatWPCS work = stored;
        HeatWPCS_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.Forming_Page()->Unit_Box(0)->currentText(), "C");
        EXPECT_TRUE(d.Dwelling_Page()->Analysis_Box()->isChecked());
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 1);
        EXPECT_TRUE(Same(work, stored));
        EXPECT_TRUE(recorder.Boxes.empty());
    }
    {
        Scoped_Hook_Recorder recorder;
        HeatWPCS work = stored;
        HeatWPCS_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        Type(d.Forming_Page()->Edit(0), "");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Enter Ambient Temperature for Zaveduv...!");
        EXPECT_TRUE(d.isVisible());
        Type(d.Forming_Page()->Edit(0), "-40");
        QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(Same(work, stored));
    }
    for (bool close_box : {false, true}) {
        HeatWPCS work = stored;
        HeatWPCS_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        Click(d.Dwelling_Page()->Analysis_Box());
        if (close_box)
            d.close();
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(Same(work, stored));
    }
}

// Enter in a page's edit checks that page alone into the working record and leaves the dialog open:
// the values typed so far are kept, a refusal names the page's own field, and the other page's
// values are not looked at; only OK ends the dialog.
TEST_F(ConditionDialogs, HeatEnterChecksThePageAndKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        int tab;              // 0 Zaveduv, 1 Dwelling / Transfer
        bool analysis;        // "Analysis" ticked before Enter
        const char* typed;    // into the page's first edit
        const char* says;     // the one box, or "" for none
        double ambient_after; // the page's ambient temperature in the working record afterwards
    };
    const Case cases[] = {
        {"a forming temperature is checked in", 0, false, "20", "", 20.0},
        {"the forming page does not look at the dwelling phases", 0, true, "35", "", 35.0},
        {"an empty forming temperature is named", 0, false, "", "Enter Ambient Temperature for Zaveduv...!",
         80.0},
        {"dwelling with every phase off", 1, true, "60",
         "All Items are Turned Off...!\r\rPlease Check A Dwelling/Transfer Time", 80.0},
        {"an empty dwelling temperature is named", 1, true, "",
         "Enter Ambient Temperature for Dwelling & Transfer...!", 80.0},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder recorder;
        HeatWPCS work = Heat();
        HeatWPCS_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        if (c.analysis) {
            d.Tabs()->setCurrentIndex(1);
            Click(d.Dwelling_Page()->Analysis_Box());
            ASSERT_TRUE(d.Dwelling_Page()->Analysis_Box()->isChecked()) << c.name;
        }
        d.Tabs()->setCurrentIndex(c.tab);
        Heat_Condition_Page* page = c.tab == 0 ? static_cast<Heat_Condition_Page*>(d.Forming_Page())
                                               : static_cast<Heat_Condition_Page*>(d.Dwelling_Page());
        Type(page->Edit(0), c.typed);
        QTest::keyClick(page->Edit(0), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << c.name;
        EXPECT_NE(d.result(), 1) << c.name;
        if (*c.says) {
            ASSERT_EQ(recorder.Boxes.size(), 1u) << c.name;
            EXPECT_EQ(recorder.Boxes[0].Text, c.says) << c.name;
        } else {
            EXPECT_TRUE(recorder.Boxes.empty()) << c.name;
        }
        EXPECT_EQ(work.Ambient[c.tab], c.ambient_after) << c.name;
        EXPECT_EQ(page->Edit(0)->text(), c.typed) << c.name;
        QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
    }
}

// The heat pages' pictures: a large one of the workpiece's situation beside the rows (between the
// dies while forming, on the conveyor while dwelling, the dies round the workpiece for the die page)
// and a small one per row, each drawn and unlike the others; the phases of "Advanced..." share one
// picture, three times.
TEST_F(ConditionDialogs, HeatPagesShowTheirPictures) {
    const auto drawn = [](QLabel* l) {
        const QImage shot = l->grab().toImage();
        const QColor back = l->palette().color(QPalette::Window);
        int inked = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) inked += shot.pixelColor(x, y) != back;
        return l->isVisible() && !l->pixmap().isNull() && inked > shot.width() * shot.height() / 10;
    };
    HeatWPCS work = Heat();
    HeatWPCS_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    std::vector<QImage> large;
    for (Heat_Condition_Page* page : {static_cast<Heat_Condition_Page*>(d.Forming_Page()),
                                      static_cast<Heat_Condition_Page*>(d.Dwelling_Page())}) {
        d.Tabs()->setCurrentWidget(page);
        QCoreApplication::processEvents();
        EXPECT_TRUE(drawn(page->Large_Picture()));
        large.push_back(page->Large_Picture()->pixmap().toImage());
        std::vector<QImage> rows;
        for (int r = 0; r < page->Rows(); ++r) {
            EXPECT_TRUE(drawn(page->Picture(r))) << r;
            for (const QImage& other : rows) EXPECT_NE(page->Picture(r)->pixmap().toImage(), other) << r;
            rows.push_back(page->Picture(r)->pixmap().toImage());
        }
    }
    EXPECT_NE(large[0], large[1]) << "forming and dwelling";

    d.Tabs()->setCurrentWidget(d.Dwelling_Page());
    Click(d.Dwelling_Page()->Analysis_Box());
    ASSERT_TRUE(d.Dwelling_Page()->Advanced_Button()->isEnabled());
    bool opened = false;
    When_Modal("Dialog_Heat_Advanced", [&](QWidget* w) {
        opened = true;
        std::vector<QImage> phases;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->pixmap().isNull()) {
                EXPECT_TRUE(drawn(l));
                phases.push_back(l->pixmap().toImage());
            }
        ASSERT_EQ(phases.size(), 3u);
        EXPECT_EQ(phases[0], phases[1]);
        EXPECT_EQ(phases[1], phases[2]);
        static_cast<QDialog*>(w)->reject();
    });
    QTest::mouseClick(d.Dwelling_Page()->Advanced_Button(), Qt::LeftButton);
    EXPECT_TRUE(opened);
    d.reject();

    HeatDIES dies;
    HeatDIES_Dialog die_dialog(dies, Condition_Dialog_Use::Workspace, nullptr);
    die_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&die_dialog));
    HeatDIES_Page* page = die_dialog.Page();
    EXPECT_TRUE(drawn(page->Large_Picture()));
    for (const QImage& other : large) EXPECT_NE(page->Large_Picture()->pixmap().toImage(), other);
    EXPECT_TRUE(drawn(page->Picture(0)));
    EXPECT_TRUE(drawn(page->Picture(1)));
    EXPECT_NE(page->Picture(0)->pixmap().toImage(), page->Picture(1)->pixmap().toImage());
    die_dialog.reject();
}

// A die temperature of -20 C is a temperature; OK writes it with the use's unit; Cancel nothing.
TEST_F(ConditionDialogs, DieHeatOkAndCancel) {
    HeatDIES stored;
    stored.InitialTemp = 150.0, stored.ContactCoefficient = 0.03, stored.Unit = 1;
    {
        Scoped_Hook_Recorder recorder;
        HeatDIES work = stored;
        HeatDIES_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.windowTitle(), "Die Temperature");
        EXPECT_EQ(d.Tabs()->tabText(0), "Condition");
        EXPECT_EQ(d.Page()->Edit(0)->text(), "150");
        EXPECT_EQ(d.Page()->Edit(1)->text(), "0.03");
        EXPECT_EQ(d.Page()->Rows(), 2);
        Type(d.Page()->Edit(0), "-20");
        QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(work.InitialTemp, -20.0);
        EXPECT_EQ(work.ContactCoefficient, 0.03);
        EXPECT_EQ(work.Unit, 2);
        EXPECT_TRUE(recorder.Boxes.empty());
    }
    HeatDIES work = stored;
    HeatDIES_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    Type(d.Page()->Edit(1), "0");
    QTest::mouseClick(d.Cancel_Button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(Same(work, stored));
}

// The program's hooks: a new workspace die heat and a new friction by hand run their dialogs, and the
// records they accept are the workspace's new records.
TEST_F(ConditionDialogs, InstalledHooksOpenTheDialogs) {
    Condition_Dialogs_Install();
    HeatDIES_Clear(WSP_HeatDIES_Work);
    Friction_Clear(WSP_Friction_Work);
    Scoped_Hook_Recorder recorder;
    When_Modal("Dialog_Heat_DIES", [](QWidget* w) {
        auto* d = static_cast<HeatDIES_Dialog*>(w);
        EXPECT_EQ(d->Page()->Edit(0)->text(), "150") << "a new record opens with its defaults";
        Type(d->Page()->Edit(0), "0");
        QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    });
    WSP_New_HeatDIES();
    ASSERT_EQ(WSP.nHeatDIES, 1);
    EXPECT_EQ(WSP.HeatDIES(1).InitialTemp, 0.0);

    When_Modal("Dialog_Friction", [](QWidget* w) {
        auto* d = static_cast<Friction_Property_Dialog*>(w);
        QTest::mouseClick(d->Page()->Model_Button(1), Qt::LeftButton);
        Type(d->Page()->Coulomb_Edit(), "0.25");
        QTest::mouseClick(d->OK_Button(), Qt::LeftButton);
    });
    WSP_New_Friction();
    ASSERT_EQ(WSP.nFriction, 1);
    EXPECT_EQ(WSP.Friction(1).Coulomb, 0.25);
    EXPECT_EQ(WSP.Friction(1).ShearFactor, 0.5);
    EXPECT_EQ(WSP.Friction(1).Unit, 2);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// Every dialog in the five languages: the texts stand whole, a translated text shows no English, and
// the pictures are kept for a person to look at. The friction dialog and the heat dialogs with their
// pages and "Advanced..." read in English in Chinese and Japanese, in Korean in Korean.
TEST_F(ConditionDialogs, EveryLanguageIsDrawnTranslated) {
    struct Texts {
        const char *title, *coulomb, *touch_mode, *heat_title, *dwelling, *ambient, *advanced, *ok,
            *die_title, *initial;
    };
    const Texts english = {
        "Friction / Touch Limit...", "Coulomb Friction",    "Automatic Generation", "Workpiece Temperature",
        "Dwelling / Transfer",       "Ambient Temperature", "Advanced...",          "&OK",
        "Die Temperature",           "Initial Temperature"};
    const std::pair<std::int32_t, Texts> languages[] = {
        {LANGUAGE_ENGLISH, english},
        {LANGUAGE_CHINESE_SIMPLIFIED, english},
        {LANGUAGE_CHINESE_TRADITIONAL, english},
        {LANGUAGE_JAPANESE, english},
        {LANGUAGE_KOREAN,
         {"마찰 / 접촉한계...", "쿨롱 마찰", "자동생성", "소재온도", "체류 / 이송", "주변온도", "고급...",
          "확인(&O)", "금형온도", "초기온도"}},
    };
    // The frames' buttons, which the tables of the other dialogs translate.
    const QStringList buttons = {"OK", "Cancel"};
    for (const auto& [language, texts] : languages) {
        SCOPED_TRACE(language);
        Language_Index = language;
        std::string suffix;
        for (const shots::Language& l : shots::LANGUAGES)
            if (l.Index == language) suffix = std::string("_") + l.Tag;
        {
            Friction work = Coulomb();
            work.FrictionModel = 4, work.TouchLimit = -0.05;
            Friction_Property_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            EXPECT_EQ(d.windowTitle().toStdString(), texts.title);
            EXPECT_EQ(d.Page()->Coulomb_Frame()->title().toStdString(), texts.coulomb);
            EXPECT_EQ(d.Page()->Touch_Automatic()->text().toStdString(), texts.touch_mode);
            EXPECT_EQ(d.OK_Button()->text().toStdString(), texts.ok);
            shots::Expect_Drawn_Translated(d, "friction_dialog" + suffix, buttons);
            d.Page()->Touch_Automatic()->click();
            EXPECT_FALSE(d.Page()->Touch_Edit()->isVisible());
            shots::Expect_Drawn_Translated(d, "friction_dialog_automatic" + suffix, buttons);
            d.reject();
        }
        {
            HeatWPCS work = Heat();
            work.PhaseOn[0] = 10;
            HeatWPCS_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            EXPECT_EQ(d.windowTitle().toStdString(), texts.heat_title);
            EXPECT_EQ(d.Tabs()->tabText(1).toStdString(), texts.dwelling);
            EXPECT_EQ(d.OK_Button()->text().toStdString(), texts.ok);
            EXPECT_EQ(d.findChild<HeatWPCS_Forming_Page*>()->Frame(0)->title().toStdString(), texts.ambient);
            shots::Expect_Drawn_Translated(d, "heat_wpcs_forming" + suffix, buttons);
            d.Tabs()->setCurrentIndex(1);
            shots::Expect_Drawn_Translated(d, "heat_wpcs_dwelling" + suffix, buttons);
            HeatWPCS_Advanced_Dialog a(work, &d);
            a.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
            EXPECT_EQ(a.windowTitle().toStdString(), texts.advanced);
            shots::Expect_Drawn_Translated(a, "heat_advanced" + suffix, buttons);
            a.reject();
            d.reject();
        }
        {
            HeatDIES work;
            work.InitialTemp = 150.0, work.ContactCoefficient = 0.03;
            HeatDIES_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            EXPECT_EQ(d.windowTitle().toStdString(), texts.die_title);
            EXPECT_EQ(d.Page()->Frame(0)->title().toStdString(), texts.initial);
            EXPECT_EQ(d.OK_Button()->text().toStdString(), texts.ok);
            shots::Expect_Drawn_Translated(d, "heat_dies" + suffix, buttons);
            d.reject();
        }
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// Under a Japanese locale the program gets the taller Japanese font: every dialog still shows its texts
// whole, and in Japanese.
TEST_F(ConditionDialogs, EveryDialogStandsWholeInTheJapaneseFont) {
    const QFont saved_font = QApplication::font();
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        SCOPED_TRACE(c.Tag);
        ASSERT_TRUE(shots::Use_Font_Language(c, saved_font)) << c.Font << " is installed";
        const QString tag = QString("_font_") + c.Tag;
        {
            Friction work = Coulomb();
            work.FrictionModel = 4, work.TouchLimit = -0.05;
            Friction_Property_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            shots::Expect_Drawn_Translated(d, "friction_dialog" + tag, {"OK", "Cancel"});
            d.Page()->Touch_Automatic()->click();
            shots::Expect_Drawn_Translated(d, "friction_dialog_automatic" + tag, {"OK", "Cancel"});
            d.reject();
        }
        {
            HeatWPCS work = Heat();
            work.PhaseOn[0] = 10;
            HeatWPCS_Dialog d(work, Condition_Dialog_Use::Project, nullptr);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            shots::Expect_Drawn_Translated(d, "heat_wpcs_forming" + tag, {"OK", "Cancel"});
            d.Tabs()->setCurrentIndex(1);
            shots::Expect_Drawn_Translated(d, "heat_wpcs_dwelling" + tag, {"OK", "Cancel"});
            HeatWPCS_Advanced_Dialog a(work, &d);
            a.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
            shots::Expect_Drawn_Translated(a, "heat_advanced" + tag, {"OK", "Cancel"});
            a.reject();
            d.reject();
        }
        {
            HeatDIES work;
            work.InitialTemp = 150.0, work.ContactCoefficient = 0.03;
            HeatDIES_Dialog d(work, Condition_Dialog_Use::Workspace, nullptr);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            shots::Expect_Drawn_Translated(d, "heat_dies" + tag, {"OK", "Cancel"});
            d.reject();
        }
    }
    QApplication::setFont(saved_font);
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
