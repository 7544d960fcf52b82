// The library files kept with the program's test data for the first forming project: the material,
// the press and the friction, each picked in its library browser and loaded as a user does, arrive
// whole (a cold-forming material, a press moving the upper die down along Y).
#include "tests/qt_test_app.h"

#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "platform/recorder.h"
#include "ui/libraries/condition_library_dialogs.h"
#include "ui/libraries/library_browser.h"
#include "ui/libraries/material_library_dialog.h"
#include "ui/libraries/press_library_dialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Library_Testdata_Files : ::testing::Test {
    Scoped_Hook_Recorder rec;

    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        LIB_Init(LIB);
        WSP.Info.Unit = 2; // N and mm, the project's system of units
        WSP.Info.Problem = 1;
        Library_Folder[1].Set(QUELM_TESTDATA "/library/material");
        Library_Folder[2].Set(QUELM_TESTDATA "/library/friction");
        Library_Folder[3].Set(QUELM_TESTDATA "/library/press");
    }
    void TearDown() override {
        for (int slot = 1; slot <= 3; ++slot) Library_Folder[slot].Set("");
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
    }

    // Runs a browser modally; once it shows, picks the item of that text with a click and presses Load.
    static int Load(const std::function<int()>& run, const QString& item) {
        QTimer::singleShot(0, [item] {
            auto* d = qobject_cast<Library_Browser*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            const QModelIndexList found =
                d->Tree_Model()->match(d->Tree_Model()->index(0, 0), Qt::DisplayRole, item, 1,
                                       Qt::MatchExactly | Qt::MatchRecursive);
            if (found.isEmpty()) {
                ADD_FAILURE() << item.toStdString() << " is not listed";
                d->reject();
                return;
            }
            d->Tree()->scrollTo(found[0]);
            QTest::mouseClick(d->Tree()->viewport(), Qt::LeftButton, {},
                              d->Tree()->visualRect(found[0]).center());
            d->Load_Button()->click();
            if (d->isVisible()) d->reject();
        });
        return run();
    }
};

TEST_F(Library_Testdata_Files, ThePressMovesDownAlongY) {
    Press work;
    Press_Clear(work);
    ASSERT_EQ(Load([&work] { return Press_Library_Dialog_Run(work, nullptr); }, "hydraulic_y"), 1);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(work.Name.View(), "hydraulic_y");
    EXPECT_EQ(work.PressModel, 1); // tabular motion
    ASSERT_EQ(work.nRow, 2);
    // Rows of time, angular velocity and the velocity's x, y and z: 10 mm/s down Y from 0 to 100 s.
    const double rows[2][5] = {{0, 0, 0, -10, 0}, {100, 0, 0, -10, 0}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(work.PressTable[5 * r + k], rows[r][k]) << r << ", " << k;
}

TEST_F(Library_Testdata_Files, TheFrictionIsAConstantShearOfColdForming) {
    Friction work;
    Friction_Clear(work);
    ASSERT_EQ(Load([&work] { return Friction_Library_Dialog_Run(work, nullptr); }, "cold_shear"), 1);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(work.Name.View(), "cold_shear");
    EXPECT_EQ(work.FrictionModel, 2); // constant shear
    EXPECT_EQ(work.ShearFactor, 0.1);
    EXPECT_EQ(work.Coulomb, 0.05);
    EXPECT_EQ(work.TouchLimit, 0.1); // automatic generation
}

TEST_F(Library_Testdata_Files, TheMaterialIsOfColdForging) {
    Material work;
    Material_Clear(work);
    ASSERT_EQ(Load([&work] { return Material_Library_Dialog_Run(work, nullptr); }, "cold_steel"), 1);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(work.Name.View(), "cold_steel");
    EXPECT_EQ(work.PlasticityModel, 1); // the cold forging form: Y0 (1 + e/b)^a
    EXPECT_EQ(work.FormConstants[0], 300.0);
    EXPECT_EQ(work.FormConstants[1], 0.2);
    EXPECT_EQ(work.FormConstants[2], 0.01);
    EXPECT_EQ(work.YoungsModulus, 2.1e5);
}

} // namespace
