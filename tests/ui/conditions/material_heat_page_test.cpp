// The Heat page as the user drives it: points added (the second opening its temperature for typing)
// up to the limit of 15, rows deleted with the next one selected, cells typed into, and the texts in
// English and Korean. With QUELM_SCREENSHOTS set to a folder the page is saved there in both.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/common/inplace_grid.h"
#include "ui/conditions/material_cell_grid.h"
#include "ui/conditions/material_heat_page.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own record and builds pages on it. The page works directly on work_, so the
// tests read a click's effect straight from the record. A page held in the test body is destroyed
// before this member, so the record outlives it.
class Material_Heat_Page_Test : public testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Material_Clear(work_);
    }
    // The language is global, so it is put back even when a test ends early on a failed ASSERT;
    // later tests expect English texts.
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }

    // The wait matters because the tests then send real mouse clicks and keys, which need a window
    // on screen.
    std::unique_ptr<Material_Heat_Page> Show() {
        auto page = std::make_unique<Material_Heat_Page>(work_);
        page->resize(640, 430);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }
    // Reads the displayed text, so checks through it cover the number format, while checks on
    // work_ cover the stored value.
    static QString Cell(Inplace_Grid* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    // The editor is fetched anew on each call because the closing key may move it to another cell
    // or close it. Selecting all first makes the typed text replace the old one. A missing editor
    // only ends this helper: the calling test runs on.
    static void Type(Inplace_Grid* grid, const QString& text, Qt::Key key) {
        QLineEdit* e = grid->Editor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key);
        QCoreApplication::processEvents();
    }

    Material work_;
};

TEST_F(Material_Heat_Page_Test, AddOpensTheNewTemperatureFromTheSecondPointAndStopsAt15) {
    // Collects the message boxes raised from here on, so the test can count them and check their
    // text and style.
    Scoped_Hook_Recorder hooks;
    auto page = Show();
    Material_Cell_Grid* grid = page->Table(1);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(page->Table(2)->model()->rowCount(), 0);

    QTest::mouseClick(page->Add_Button(1), Qt::LeftButton);
    EXPECT_EQ(work_.nConductivity, 1);
    EXPECT_EQ(Cell(grid, 0, 0), "0");
    EXPECT_EQ(grid->Editor(), nullptr); // the first point opens nothing

    QTest::mouseClick(page->Add_Button(1), Qt::LeftButton);
    ASSERT_NE(grid->Editor(), nullptr);
    // Cell_Editor holds the cell being edited, counted from zero: row 1 is the second point.
    EXPECT_EQ(Cell_Editor.Row, 1);
    EXPECT_EQ(Cell_Editor.Column, 0);
    // Tab stores 25.5 and moves the editor to the value column of the same row, which is why the
    // next Type needs no click.
    Type(grid, "25.5", Qt::Key_Tab);
    EXPECT_EQ(work_.ConductivityTemp[1], 25.5);
    EXPECT_EQ(Cell(grid, 1, 0), "25.5");
    Type(grid, "0.05", Qt::Key_Return);
    EXPECT_EQ(work_.Conductivity[1], 0.05);
    EXPECT_EQ(Cell(grid, 1, 1), "0.050000");

    // Two points exist already, so i = 2 to 14 gives 13 clicks and 2 + 13 = 15. Reaching the limit
    // raises no box; only the sixteenth click does, and it adds nothing.
    for (int i = 2; i < 15; ++i) QTest::mouseClick(page->Add_Button(1), Qt::LeftButton);
    EXPECT_EQ(work_.nConductivity, 15);
    EXPECT_TRUE(hooks.Boxes.empty());
    QTest::mouseClick(page->Add_Button(1), Qt::LeftButton);
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text, "Maximum # of Items should be <= 15...!");
    EXPECT_EQ(hooks.Boxes[0].Style, MB_TASKMODAL | MB_ICONSTOP);
    EXPECT_EQ(work_.nConductivity, 15);
    EXPECT_EQ(grid->model()->rowCount(), 15);
    EXPECT_EQ(work_.nCapacity, 0); // the other table untouched
    // The temperature column of rows 0-4 and 10-14 is light blue, the value column of rows 5-9 yellow.
    EXPECT_EQ(grid->model()->index(10, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 255));
    // The bands are five rows deep: 7 / 5 = 1 is odd, so the value column is tinted, while 10 / 5
    // = 2 is even and tints the temperature. The other column of a band has no background set at
    // all.
    EXPECT_EQ(grid->model()->index(7, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 190));
    EXPECT_FALSE(grid->model()->index(7, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(Material_Heat_Page_Test, DeleteRemovesTheSelectedRowAndSelectsTheNext) {
    work_.nCapacity = 5;
    for (int i = 0; i < 5; ++i) {
        // Gives 500, 400, 300, 200, 100, so each row can be recognised by its temperature after a
        // delete.
        work_.CapacityTemp[i] = 100.0 * (5 - i); // falling temperatures keep their order
        work_.Capacity[i] = 0.001 * (i + 1);
    }
    auto page = Show();
    Material_Cell_Grid* grid = page->Table(2);
    EXPECT_EQ(Cell(grid, 0, 0), "500");
    EXPECT_EQ(Cell(grid, 4, 1), "0.005000");
    QTest::mouseClick(page->Delete_Button(2), Qt::LeftButton); // nothing selected: nothing happens
    EXPECT_EQ(work_.nCapacity, 5);

    // Removing 400 moves 300 up into row 1, so the selection keeps its index and lands on the next
    // point.
    grid->Select_Row(1);
    QTest::mouseClick(page->Delete_Button(2), Qt::LeftButton);
    EXPECT_EQ(work_.nCapacity, 4);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(Cell(grid, 1, 0), "300");
    EXPECT_EQ(grid->Selected_Row(), 1);
    // Row 3 is now the last of four. With no next row to take, the selection falls back to row 2.
    grid->Select_Row(3);
    QTest::mouseClick(page->Delete_Button(2), Qt::LeftButton);
    EXPECT_EQ(grid->Selected_Row(), 2);
    // No row is selected here by hand: the count reaches 0 only if every delete leaves a row
    // selected for the following click.
    for (int n = 3; n > 0; --n) QTest::mouseClick(page->Delete_Button(2), Qt::LeftButton);
    EXPECT_EQ(work_.nCapacity, 0);
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

TEST_F(Material_Heat_Page_Test, ACellInEditIsCommittedByTheReadBack) {
    work_.nConductivity = 1;
    // The many digits make the exact comparison below fail if an untouched cell were stored again
    // from a rounded text.
    work_.ConductivityTemp[0] = 20.0000001;
    auto page = Show();
    Material_Cell_Grid* grid = page->Table(1);
    grid->Start_Edit(0, 0);
    ASSERT_NE(grid->Editor(), nullptr);
    page->Read_Back(); // untouched: the value stays as stored
    EXPECT_EQ(work_.ConductivityTemp[0], 20.0000001);
    grid->Start_Edit(0, 1);
    // setText sends no Tab or Return, so only the read-back can store this value; it must also
    // close the editor.
    grid->Editor()->setText("0.03");
    page->Read_Back();
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(work_.Conductivity[0], 0.03);
}

TEST_F(Material_Heat_Page_Test, TextsInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char *group, *add, *temperature, *capacity, *shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Thermal Conductivity (°C, W/(mm*°C))", "&Add", "Temerature",
         "Volumetric Heat Capacity", "material_heat_en"},
        // Both Chinese and Japanese read the English texts.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Thermal Conductivity (°C, W/(mm*°C))", "&Add", "Temerature",
         "Volumetric Heat Capacity", "material_heat_zh"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Thermal Conductivity (°C, W/(mm*°C))", "&Add", "Temerature",
         "Volumetric Heat Capacity", "material_heat_tw"},
        {LANGUAGE_JAPANESE, "Thermal Conductivity (°C, W/(mm*°C))", "&Add", "Temerature",
         "Volumetric Heat Capacity", "material_heat_ja"},
        {LANGUAGE_KOREAN, "열전도율 (°C, W/(mm*°C))", "추가(&A)", "온도", "체적 열용량", "material_heat_ko"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Must come before Show, because the page is built anew in each pass to take up the
        // language.
        Language_Index = c.language;
        work_.nConductivity = 3;
        work_.nCapacity = 2;
        auto page = Show();
        // The checks alternate between the two tables, so a text missing from either one can show
        // up without testing every text twice.
        EXPECT_EQ(page->Group(1)->title().toStdString(), c.group);
        EXPECT_EQ(page->Add_Button(2)->text().toStdString(), c.add);
        EXPECT_EQ(page->Table(1)->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
                  c.temperature);
        EXPECT_EQ(page->Table(2)->model()->headerData(1, Qt::Horizontal).toString().toStdString(),
                  c.capacity);
        // The column widths are fixed and must not vary with the length of the translated headers.
        EXPECT_EQ(page->Table(1)->horizontalHeader()->sectionSize(0), 150);
        EXPECT_EQ(page->Table(1)->horizontalHeader()->sectionSize(1), 200);
        shots::Expect_Drawn_Translated(*page.get(), c.shot,
                                       kept_words::English_But_Korean_Words(*page.get(), c.language));
    }
}

} // namespace
