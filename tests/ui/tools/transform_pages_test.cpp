// The Translation, Rotation and Mirror pages in their host: the start of each page, option changes,
// the page word that picking sets, the texts of the two languages, the point table edited in place
// and the apply and undo buttons on a pre-processing stage.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/shell/shell_settings.h"
#include "tests/model/transform_stage_fixture.h"
#include "ui/tools/transform_pages.h"
#include "ui/tools/transform_point_table.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

class Transform_Pages_Test : public transform_stage::Stage {
protected:
    void SetUp() override {
        Test_Application();
        Stage::SetUp();
        Language_Index = LANGUAGE_ENGLISH;
        Transform_Page_Sinks_Install();
    }
    void TearDown() override {
        host_.reset();
        Language_Index = LANGUAGE_ENGLISH;
        Stage::TearDown();
    }
    Transform_Pages_Host& Host(int tab = 0) {
        host_ = std::make_unique<Transform_Pages_Host>();
        host_->Tabs()->setCurrentIndex(tab);
        host_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        return *host_;
    }
    Transform_Page* Page(int tab) { return host_->Page(tab); }
    static void Click_Cell(Inplace_Grid* grid, int row, int column) {
        const QModelIndex i = grid->model()->index(row, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
    }
    static void Type(Inplace_Grid* grid, const QString& text, Qt::Key key, Qt::KeyboardModifiers m = {}) {
        QLineEdit* e = grid->Editor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key, m);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Transform_Pages_Host> host_;
};

TEST_F(Transform_Pages_Test, PagesStartOnTheirInitialOption) {
    Host();
    const struct {
        int Option;
        int Rows;
        const char* Apply;
        bool Angle;
    } pages[3] = {{1, 2, "&Move", false}, {3, 2, "&Rotation", true}, {3, 3, "&Mirror", false}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Transform_Page* p = Page(k);
        EXPECT_EQ(p->Page(), k + 1);
        EXPECT_EQ(p->Option_Box()->currentIndex(), pages[k].Option);
        EXPECT_EQ(p->Table()->Rows(), pages[k].Rows);
        EXPECT_EQ(p->Apply_Button()->text().toStdString(), pages[k].Apply);
        EXPECT_EQ(p->Undo_Button()->text(), "&Undo");
        EXPECT_FALSE(p->Undo_Button()->isEnabled());
        EXPECT_EQ(p->Angle_Edit()->isVisibleTo(p), pages[k].Angle);
        EXPECT_TRUE(p->Table()->isEnabled());
        EXPECT_EQ(p->Table()->Cell_Text(0, 2), "");
    }
    EXPECT_EQ(Page(1)->Unit_Label()->text(), QString::fromUtf8(" °"));
    // The first page is the one picking: points go to Move "2-Point".
    EXPECT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(1, 1));
    EXPECT_EQ(Select.Pick_Mode, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_TRANSFORM);
    // Another tab: its page and option become the page word, the points start again.
    Type_Point(1, {1, 2, 3});
    host_->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(3, 3));
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 0);
    EXPECT_FALSE(Transform_Point_Defined(1));
}

TEST_F(Transform_Pages_Test, AnotherOptionEmptiesThePointsTheSameOneKeepsThem) {
    Host(1);
    Transform_Page* rotate = Page(1);
    ASSERT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(2, 3));
    Type_Point(1, {1, 2, 3});
    rotate->Option_Box()->setCurrentIndex(3);
    rotate->Option_Changed();
    EXPECT_TRUE(Transform_Point_Defined(1));
    EXPECT_EQ(rotate->Table()->Cell_Text(0, 3), "2.00000");

    rotate->Option_Box()->setCurrentIndex(0); // "X-Axis"
    EXPECT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(2, 0));
    EXPECT_FALSE(Transform_Point_Defined(1));
    EXPECT_EQ(rotate->Table()->Cell_Text(0, 3), "");
    // An axis needs no points: the table shows P1 and P2 but takes no clicks.
    EXPECT_EQ(rotate->Table()->Rows(), 2);
    EXPECT_FALSE(rotate->Table()->isEnabled());
    EXPECT_TRUE(rotate->Angle_Edit()->isVisibleTo(rotate));
    // The Pick button on the Mirror tab makes the Mirror page's option the page word.
    host_->Tabs()->setCurrentIndex(2);
    Tool.Positioner_State.Transform_Mode = Model_Word(1, 0);
    QTest::mouseClick(Page(2)->Pick_Button(), Qt::LeftButton);
    EXPECT_EQ(Tool.Positioner_State.Transform_Mode, Model_Word(3, 3));
}

TEST_F(Transform_Pages_Test, TextsOfTheLanguages) {
    const struct {
        std::int32_t Language;
        const char *Angle, *Axis, *Apply, *Undo, *Tab;
    } cases[] = {
        {LANGUAGE_KOREAN, "각도", "X-축", "회전(&R)", "되돌리기(&U)", "회전"},
        {LANGUAGE_ENGLISH, "Angle", "X-Axis", "&Rotation", "&Undo", "Rotation"},
        // Both Chinese and Japanese show the English texts.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Angle", "X-Axis", "&Rotation", "&Undo", "Rotation"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Angle", "X-Axis", "&Rotation", "&Undo", "Rotation"},
        {LANGUAGE_JAPANESE, "Angle", "X-Axis", "&Rotation", "&Undo", "Rotation"},
        {9, "Angle", "X-Axis", "&Rotation", "&Undo", "Rotation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        Host(1);
        Transform_Page* p = Page(1);
        EXPECT_EQ(p->Angle_Label()->text(), QString::fromUtf8(c.Angle));
        EXPECT_EQ(p->Option_Box()->itemText(0), QString::fromUtf8(c.Axis));
        EXPECT_EQ(p->Apply_Button()->text(), QString::fromUtf8(c.Apply));
        EXPECT_EQ(p->Undo_Button()->text(), QString::fromUtf8(c.Undo));
        EXPECT_EQ(host_->Tabs()->tabText(1), QString::fromUtf8(c.Tab));
        EXPECT_EQ(p->Unit_Label()->text(), QString::fromUtf8(" °"));
    }
}

TEST_F(Transform_Pages_Test, EscapeOnAPageClosesTheHost) {
    Host(2);
    ASSERT_TRUE(host_->isVisible());
    QTest::keyClick(Page(2)->Option_Box(), Qt::Key_Escape);
    EXPECT_FALSE(host_->isVisible());
}

TEST_F(Transform_Pages_Test, PointTableEditsInPlace) {
    Host(1);
    Transform_Point_Table* table = Page(1)->Table();
    Select.Pick_Tool = 0;
    // Typing 1e3 into Y of P2.
    Click_Cell(table, 1, 3);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_TRANSFORM); // an edit begun switches picking on
    Type(table, "1e3", Qt::Key_Return);
    EXPECT_EQ(table->Cell_Text(1, 3), "1000.00000");
    EXPECT_EQ(table->Cell_Text(1, 2), "0.00000");
    EXPECT_EQ(Point(2), (mixed_cube::P3{0, 1000, 0}));
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 2);
    EXPECT_TRUE(Transform_Point_Defined(2));
    EXPECT_FALSE(Transform_Point_Defined(1));
    // Emptied: 0, shown empty, the count kept.
    Click_Cell(table, 1, 3);
    Type(table, "", Qt::Key_Return);
    EXPECT_EQ(table->Cell_Text(1, 3), "");
    EXPECT_EQ(Point(2)[1], 0.0);
    EXPECT_EQ(Tool.Positioner_State.Pick_Count, 2);
    // Esc drops what was typed.
    Click_Cell(table, 0, 2);
    Type(table, "5", Qt::Key_Escape);
    EXPECT_FALSE(Transform_Point_Defined(1));
    EXPECT_EQ(table->Cell_Text(0, 2), "");
    // The label column is no cell to edit.
    Click_Cell(table, 0, 1);
    EXPECT_EQ(table->Editor(), nullptr);

    // The moving keys wrap over X, Y, Z and the rows of each page.
    const struct Case {
        int Tab, Option, Row, Column;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        int To_Row, To_Column;
    } moves[] = {
        {1, 3, 1, 4, Qt::Key_Tab, {}, 0, 2},  {1, 3, 0, 2, Qt::Key_Tab, Qt::ShiftModifier, 1, 4},
        {2, 3, 1, 2, Qt::Key_Down, {}, 2, 2}, {2, 3, 2, 2, Qt::Key_Down, {}, 0, 3},
        {0, 0, 0, 2, Qt::Key_Down, {}, 0, 3},
    };
    for (const Case& c : moves) {
        SCOPED_TRACE(::testing::Message() << "tab " << c.Tab << " from " << c.Row << "," << c.Column);
        host_->Tabs()->setCurrentIndex(c.Tab);
        Transform_Page* p = Page(c.Tab);
        p->Option_Box()->setCurrentIndex(c.Option);
        Transform_Point_Table* t = p->Table();
        ASSERT_TRUE(t->Start_Edit(c.Row, c.Column));
        QTest::keyClick(t->Editor(), c.Key, c.Mods);
        QCoreApplication::processEvents();
        EXPECT_EQ(Cell_Editor.Row, c.To_Row);
        EXPECT_EQ(Cell_Editor.Column, c.To_Column);
        t->Commit_Edit();
    }

    // Rows 0-4: X lavender, Y light yellow, Z light pink; the label column in the button colours;
    // only X, Y and Z can be resized.
    const QAbstractItemModel* m = table->model();
    EXPECT_EQ(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 230, 255));
    EXPECT_EQ(m->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 190));
    EXPECT_EQ(m->index(1, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 230, 230));
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
    EXPECT_TRUE(table->isColumnHidden(0));
}

TEST_F(Transform_Pages_Test, ApplyAndUndoButtonsOnTheStage) {
    Select_Entries({1});
    Host(1);
    Transform_Page* rotate = Page(1);
    rotate->Option_Box()->setCurrentIndex(2); // "Z-Axis"
    rotate->Angle_Edit()->setText("90");
    QTest::mouseClick(rotate->Apply_Button(), Qt::LeftButton);
    const mixed_cube::P3 turned = mixed_cube::Vertex(PRE.WPCS(1), 2);
    EXPECT_NEAR(turned[0], 0, 1e-12);
    EXPECT_NEAR(turned[1], 1, 1e-12);
    EXPECT_TRUE(rotate->Undo_Button()->isEnabled());
    EXPECT_FALSE(Page(0)->Undo_Button()->isEnabled());
    QTest::mouseClick(rotate->Undo_Button(), Qt::LeftButton);
    const mixed_cube::P3 back = mixed_cube::Vertex(PRE.WPCS(1), 2);
    EXPECT_NEAR(back[0], 1, 1e-12);
    EXPECT_NEAR(back[1], 0, 1e-12);
    EXPECT_FALSE(rotate->Undo_Button()->isEnabled());
    // An empty angle box is refused with its message.
    rotate->Angle_Edit()->clear();
    QTest::mouseClick(rotate->Apply_Button(), Qt::LeftButton);
    ASSERT_EQ(recorder_.Boxes.size(), 1u);
    EXPECT_EQ(recorder_.Boxes[0].Text, "Invalid value for angle");
}

// Each page in each of the five languages: a picture that is not blank, its texts drawn whole with real
// glyphs, in Korean in Korean (kept for a person when QUELM_SCREENSHOTS names a folder).
TEST_F(Transform_Pages_Test, PagesDrawInEveryLanguage) {
    for (const shots::Language& l : shots::LANGUAGES) {
        const std::int32_t language = l.Index;
        Language_Index = language;
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(::testing::Message() << "language " << language << ", tab " << tab);
            Host(tab);
            if (tab == 1) Page(1)->Angle_Edit()->setText("90");
            Type_Point(1, {12.5, -0.25, 3});
            Type_Point(2, {100, 20, 0});
            Page(tab)->Table()->Show_Values();
            QCoreApplication::processEvents();
            const QImage shot = host_->grab().toImage();
            ASSERT_FALSE(shot.isNull());
            // The table's lavender X cells are on the picture.
            bool lavender = false;
            for (int y = 0; y < shot.height() && !lavender; ++y)
                for (int x = 0; x < shot.width() && !lavender; ++x)
                    lavender = shot.pixelColor(x, y) == QColor(230, 230, 255);
            EXPECT_TRUE(lavender);
            const QString name = QString("transform_page_%1_%2").arg(tab + 1).arg(l.Tag);
            if (language == LANGUAGE_KOREAN) {
                shots::Expect_Drawn_Translated(*host_, name);
            } else {
                EXPECT_EQ(shots::Texts_Not_Drawn(*host_), "");
                shots::Save_Shot(*host_, name);
            }
        }
    }
}

} // namespace
