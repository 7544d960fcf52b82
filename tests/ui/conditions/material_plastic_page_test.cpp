// The Plastic page as the user drives it: the model choice changes the constants area, the
// flow-stress table is typed into and walked with Tab, Up and Down, a block product above 100 is
// refused with its message, and the read-back stores what was typed, converts the record to the
// pool's unit once and leaves untouched boxes exactly as stored. With QUELM_SCREENSHOTS set to a
// folder the page is saved there in English and Korean.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/conditions/material_cells.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/common/inplace_grid.h"
#include "ui/conditions/material_cell_grid.h"
#include "ui/conditions/material_plastic_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class Material_Plastic_Page_Test : public testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Material_Clear(work_);
        work_.Unit = 1;
    }
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }

    std::unique_ptr<Material_Plastic_Page> Show(int unit_system = 1) {
        auto page = std::make_unique<Material_Plastic_Page>(work_, unit_system);
        page->resize(640, 430);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }
    static void Choose(QComboBox* list, int row) {
        list->setCurrentIndex(row); // as a pick in the list does
        QCoreApplication::processEvents();
    }
    static void Click_Cell(Inplace_Grid* grid, int row, int column) {
        const QModelIndex i = grid->model()->index(row, column);
        grid->scrollTo(i);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
    }
    static void Type(Inplace_Grid* grid, const QString& text, Qt::Key key, Qt::KeyboardModifiers m = {}) {
        QLineEdit* e = grid->Editor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key, m);
        QCoreApplication::processEvents();
    }

    Material work_;
};

TEST_F(Material_Plastic_Page_Test, ChoosingAModelShowsItsFieldsAndKeepsTheRecordsValues) {
    work_.PlasticityModel = 1;
    work_.FormConstants[0] = 10;
    work_.FormConstants[1] = 0.2;
    work_.FormConstants[2] = 0.01;
    auto page = Show();
    EXPECT_EQ(page->Model_List()->count(), 17);
    EXPECT_EQ(page->Model_List()->currentText(), "Cold Forging Material Form ( + 1)");
    EXPECT_EQ(page->Group()->title(), "Constants for Material Form");
    EXPECT_EQ(page->Row_Label(1)->text(), " Minimum Yield Strength (Y0)");
    EXPECT_EQ(page->Value_Box(1)->text(), "10");
    EXPECT_EQ(page->Value_Box(2)->text(), "0.2");
    EXPECT_EQ(page->Unit_Box(1)->currentText(), "kgf/mm^2");
    EXPECT_TRUE(page->Value_Box(3)->isVisible());
    EXPECT_FALSE(page->Value_Box(4)->isVisible());
    EXPECT_FALSE(page->Table()->isVisible());
    EXPECT_FALSE(page->Numbered_Box(1)->isVisible());
    EXPECT_FALSE(page->Picture()->pixmap().isNull());

    // Model 6: the count lists and the table take the place of the value boxes.
    Choose(page->Model_List(), 9);
    EXPECT_EQ(work_.PlasticityModel, 6);
    EXPECT_EQ(work_.FormConstants[0], 10); // nothing converted or cleared by the choice
    EXPECT_FALSE(page->Value_Box(1)->isVisible());
    EXPECT_TRUE(page->Count_Box(1)->isVisible());
    EXPECT_TRUE(page->Count_Box(3)->isVisible());
    EXPECT_TRUE(page->Table()->isVisible());
    EXPECT_TRUE(page->Advanced()->isVisible());
    EXPECT_EQ(page->Count_Label(3)->text(), " Degree of Interpolation Function (LP)");
    EXPECT_EQ(page->Count_Box(1)->count(), 100);
    EXPECT_EQ(page->Count_Box(3)->count(), 3);
    EXPECT_EQ(page->Table()->model()->columnCount(), 6);
    EXPECT_EQ(page->Table()->model()->rowCount(), 1); // ME 1, MT 1 after the lists' clamp
    EXPECT_EQ(page->Table()->model()->headerData(2, Qt::Horizontal).toString(), "Cc");

    // Model -4: three value boxes, two unit lists and the damage factors.
    Choose(page->Model_List(), 7);
    EXPECT_EQ(work_.PlasticityModel, -4);
    EXPECT_FALSE(page->Table()->isVisible());
    EXPECT_TRUE(page->Unit_Box(2)->isVisible());
    EXPECT_TRUE(page->Numbered_Box(3)->isVisible());
    EXPECT_FALSE(page->Numbered_Box(4)->isVisible());
    EXPECT_EQ(page->Numbered_Label(1)->text(), " Damage Factor (delta 1)");
    EXPECT_EQ(page->Value_Box(1)->text(), "10");
}

// The picture beside the list shows the chosen model's formula: each of the sixteen forms its own,
// unlike any other, and the porous form (101) the formula of form 4.
TEST_F(Material_Plastic_Page_Test, ThePictureFollowsTheChosenModel) {
    work_.PlasticityModel = 1;
    auto page = Show();
    std::vector<QImage> shown;
    for (int item = 0; item < 16; ++item) {
        Choose(page->Model_List(), item);
        const QImage picture = page->Picture()->pixmap().toImage();
        ASSERT_FALSE(picture.isNull()) << item;
        for (std::size_t k = 0; k < shown.size(); ++k)
            EXPECT_NE(picture, shown[k]) << page->Model_List()->itemText(item).toStdString() << " looks like "
                                         << page->Model_List()->itemText(static_cast<int>(k)).toStdString();
        shown.push_back(picture);
    }
    Choose(page->Model_List(), 16);
    EXPECT_EQ(page->Model_List()->currentText(), "Porous Forging Material Form (101)");
    EXPECT_EQ(page->Picture()->pixmap().toImage(), shown[6]) << "the picture of form 4";
}

TEST_F(Material_Plastic_Page_Test, ACodeWithoutFlowDataOpensOnTheFirstModel) {
    work_.PlasticityModel = 11;
    auto page = Show();
    EXPECT_EQ(page->Model_List()->currentIndex(), 0);
    EXPECT_EQ(work_.PlasticityModel, 1);
    page->Read_Back();
    EXPECT_EQ(work_.PlasticityModel, 1);
}

TEST_F(Material_Plastic_Page_Test, TableCellsAreTypedAndWalkedWithTabUpAndDown) {
    work_.PlasticityModel = 6;
    work_.ME = 2;
    work_.MT = 2;
    work_.FormOption = 1;
    for (int k = 0; k < 24; ++k) work_.FlowTable[k] = k + 0.5;
    auto page = Show();
    Material_Cell_Grid* grid = page->Table();
    ASSERT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->model()->index(1, 2).data().toString(), "8.50000");
    // Bands of ME rows: the second block tints its second column.
    EXPECT_EQ(grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 255));
    EXPECT_EQ(grid->model()->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 190));

    Click_Cell(grid, 0, 0);
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(grid->Editor()->text(), "0.50000");
    Type(grid, "250", Qt::Key_Tab);
    EXPECT_EQ(work_.FlowTable[0], 250.0);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "250.00000");
    EXPECT_EQ(Cell_Editor.Row, 0);
    EXPECT_EQ(Cell_Editor.Column, 1);
    // Up from the first row goes to the last row of the column before.
    Type(grid, "1e3", Qt::Key_Up);
    EXPECT_EQ(work_.FlowTable[1], 1000.0);
    EXPECT_EQ(Cell_Editor.Row, 3);
    EXPECT_EQ(Cell_Editor.Column, 0);
    // Down from the last row goes on to the first row of the next column, committing as it goes.
    Type(grid, "12", Qt::Key_Down);
    EXPECT_EQ(work_.FlowTable[18], 12.0);
    EXPECT_EQ(Cell_Editor.Row, 0);
    EXPECT_EQ(Cell_Editor.Column, 1);
    // A text that is no number is refused naming the cell; the editor opens on it again.
    {
        Scoped_Hook_Recorder refusals;
        const double strain = work_.FlowTable[1];
        Type(grid, "12abc", Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(refusals.Boxes.size(), 1u);
        EXPECT_EQ(refusals.Boxes[0].Text.rfind("T (1) must be", 0), 0u) << refusals.Boxes[0].Text;
        EXPECT_EQ(work_.FlowTable[1], strain);
        EXPECT_EQ(Cell_Editor.Row, 0);
        EXPECT_EQ(Cell_Editor.Column, 1);
    }
    // Shift+Tab walks back; walking on without typing changes nothing.
    const double kept = work_.FlowTable[0];
    QTest::keyClick(grid->Editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell_Editor.Column, 0);
    QTest::keyClick(grid->Editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(work_.FlowTable[0], kept);
    // Esc leaves the cell and the record as they were.
    Click_Cell(grid, 3, 5);
    Type(grid, "77", Qt::Key_Escape);
    EXPECT_EQ(work_.FlowTable[23], 23.5);
    shots::Expect_Drawn(*page.get(), "material_plastic_table_en");
}

TEST_F(Material_Plastic_Page_Test, ABlockProductAbove100IsRefusedAndTheListGoesBack) {
    Scoped_Hook_Recorder hooks;
    work_.PlasticityModel = 16;
    work_.ME = 10;
    work_.MT = 1;
    auto page = Show();
    Choose(page->Count_Box(2), 10); // MT 11
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text, "Maximum # of ME*MT should be <= 100...!");
    EXPECT_EQ(hooks.Boxes[0].Style, MB_TASKMODAL | MB_ICONSTOP);
    EXPECT_EQ(page->Count_Box(2)->currentIndex(), 0);
    EXPECT_EQ(work_.MT, 1);
    EXPECT_EQ(work_.nRow, 10);
    EXPECT_EQ(page->Table()->model()->rowCount(), 10);
    Choose(page->Count_Box(2), 9); // MT 10: a hundred rows
    EXPECT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(work_.nRow, 100);
    EXPECT_EQ(page->Table()->model()->rowCount(), 100);
    page->Read_Back();
    EXPECT_EQ(work_.ME, 10);
    EXPECT_EQ(work_.MT, 10);
}

TEST_F(Material_Plastic_Page_Test, TheReadBackStoresTypedTextsAndKeepsUntouchedValuesExactly) {
    work_.PlasticityModel = -1;
    work_.FormConstants[0] = 10.123456789;
    work_.FormConstants[1] = 0.2;
    work_.FormConstants[2] = 0.0123456789;
    work_.FormConstants[3] = 0.5;
    work_.FormConstants[4] = 1.00000000004;
    work_.FormConstants[5] = 2;
    const Material before = work_;
    auto page = Show();
    EXPECT_EQ(page->Value_Box(1)->text(), "10.12346");
    page->Read_Back(); // the dialog opens so
    page->Read_Back(); // and OK
    EXPECT_EQ(std::memcmp(work_.FormConstants, before.FormConstants, sizeof work_.FormConstants), 0);

    page->Value_Box(2)->setText("0.25");
    page->Numbered_Box(1)->setText("");
    page->Read_Back();
    EXPECT_EQ(work_.FormConstants[1], 0.25);
    EXPECT_EQ(work_.FormConstants[3], 0.0);
    EXPECT_EQ(work_.FormConstants[0], before.FormConstants[0]);
    EXPECT_EQ(page->Value_Box(2)->text(), "0.25"); // what was typed stays on the page
}

TEST_F(Material_Plastic_Page_Test, ARecordInAnotherUnitIsConvertedOnceAndShownInThePoolsUnit) {
    work_.PlasticityModel = 4;
    work_.FormConstants[0] = 10;
    work_.FormConstants[1] = 20;
    work_.FormConstants[2] = 0.3;
    auto page = Show(2);
    EXPECT_EQ(page->Unit_Box(1)->currentText(), "kgf/mm^2");
    page->Read_Back(); // on opening: converted
    EXPECT_EQ(work_.Unit, 2);
    EXPECT_DOUBLE_EQ(work_.FormConstants[0], 98.0665);
    EXPECT_EQ(page->Unit_Box(1)->currentText(), "MPa");
    EXPECT_EQ(page->Value_Box(1)->text(), "98.0665");
    page->Read_Back(); // OK without edits: not scaled again, nor read back in the old unit
    EXPECT_DOUBLE_EQ(work_.FormConstants[0], 98.0665);
    EXPECT_DOUBLE_EQ(work_.FormConstants[1], 196.133);
}

TEST_F(Material_Plastic_Page_Test, LabelsAndPicturesInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char *carbon, *advanced, *porous;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, " Carbon Content\t\t(0.0-1.2)", "&Advanced", "Porous Forging Material Form (101)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, " Carbon Content\t\t(0.0-1.2)", "&Advanced",
         "Porous Forging Material Form (101)"},
        {LANGUAGE_CHINESE_TRADITIONAL, " Carbon Content\t\t(0.0-1.2)", "&Advanced",
         "Porous Forging Material Form (101)"},
        {LANGUAGE_JAPANESE, " Carbon Content\t\t(0.0-1.2)", "&Advanced",
         "Porous Forging Material Form (101)"},
        {LANGUAGE_KOREAN, " 탄소비\t\t(0.0-1.2)", "고급(&A)", "분말단조 수식모델 (101)"},
    };
    // The symbols of the constants stay as the formulas write them.
    const QStringList symbols = {"delta", "Emin"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        for (int code : {-1, 5, 8, 9}) {
            Material_Clear(work_);
            work_.Unit = 2;
            work_.PlasticityModel = static_cast<std::int8_t>(code);
            work_.nRow = 3;
            auto page = Show(2);
            if (code == 9) {
                EXPECT_EQ(page->Row_Label(1)->text().toStdString(), c.carbon);
            }
            if (code == 8) {
                EXPECT_EQ(page->Advanced()->text().toStdString(), c.advanced);
                EXPECT_EQ(page->Unit_Box(2)->currentText(), "MPa");
            }
            EXPECT_EQ(page->Model_List()->itemText(16).toStdString(), c.porous);
            std::string tag;
            for (const shots::Language& l : shots::LANGUAGES)
                if (l.Index == c.language) tag = l.Tag;
            const std::string name = std::string("material_plastic_") + std::to_string(code) + "_" + tag;
            // The page's own texts read in English in the two Chinese and Japanese, in Korean in Korean.
            EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(*page.get()).join(" | ").toStdString(), "");
            shots::Expect_Drawn_Translated(*page.get(), name.c_str(),
                                           symbols +
                                               kept_words::English_But_Korean_Words(*page.get(), c.language));
        }
    }
    // Every formula picture is drawn: none is blank.
    for (int slot = 1; slot <= 16; ++slot) {
        const QImage picture = Material_Plastic_Page::Formula_Picture(slot).toImage();
        int dark = 0;
        for (int y = 5; y < picture.height() - 5; ++y)
            for (int x = 5; x < picture.width() - 5; ++x) dark += qGray(picture.pixel(x, y)) < 128;
        EXPECT_GT(dark, 50) << slot;
    }
}

} // namespace
