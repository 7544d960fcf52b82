// The positioner in the frame: command 2810 opens it on the active stage window, Drop moves the
// selected die on screen, Esc puts the project's positions back and closes it.
#include "frame_fixture.h"
#include "platform/hook_registry.h"
#include "tests/shots.h"
#include "tests/ui/button_pictures.h"

#include "app/document_windows.h"
#include "app/message_loop.h"
#include "app/program_wiring.h"
#include "gl/facing_flags.h"
#include "gl/view_navigation.h"
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/tools/model_transform_points.h"
#include "tests/mesh/positioner_oracle.h"
#include "ui/tools/positioner_dialog.h"
#include "ui/tools/transform_pages.h"
#include "ui/tools/transform_point_table.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

Model Positioner_Display_Box(const positioner_test::Point& lo, const positioner_test::Point& hi) {
    return positioner_test::To_Model(positioner_test::Box_With_Fine_Bottom(lo, hi, 2));
}

class Positioner_Frame : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        Tool_Init(Tool);
        Select = Select_Module{};
        saved_language_ = Language_Index;
    }
    void TearDown() override {
        Set_Key_Post_Sink(nullptr);
        Message_Loop_Stop();
        if (Positioner_Dialog* d = Positioner_Dialog_Current()) d->Command(IDCANCEL);
        QCoreApplication::processEvents();
        Language_Index = saved_language_;
        Frame_Fixture::TearDown();
        Hook_Registrations_Empty(); // the program's wiring goes with the test
        Tool_Init(Tool);
        Select = Select_Module{};
        Init_Modules(1);
    }
    // Stage 1 in a pre-processing window: a workpiece box (y 0 to 1) and the selected upper die (y 3
    // to 4) above it; the project holds the same models.
    void Open_Stage() {
        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE_Resize_Model2(PRE.UDIE, 1);
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ_Resize_UDIE(PRJ.UDIE, 1);
        PRE.WPCS(1) = PRJ.WPCS(1) = Positioner_Display_Box({-1, 0, -1}, {1, 1, 1});
        PRE.UDIE(1) = PRJ.UDIE(1) = Positioner_Display_Box({-1, 3, -1}, {1, 4, 1});
        PRE_Resize_PROC(PRE.PROC, 1);
        PROC& stage = PRE.PROC(1);
        PRE_Resize_Models(stage.Models, 2);
        stage.nMODL = 2;
        stage.Models(1).Kind = 30, stage.Models(1).Index = 1;
        stage.Models(2).Kind = 34, stage.Models(2).Index = 1, stage.Models(2).Select = 1;
        const std::int32_t id = Open_Stage_Window();
        Document_Window* window = Document_Window_Of(id);
        ASSERT_NE(window, nullptr) << "the stage window did not open";
        view_ = window->View();
        // The program's sinks, through which the positioner reaches the windows, and the window fitted
        // to its models with their facing known, as a stage window opens in the program.
        Program_Window_Wiring_Install();
        Document_With_Context(id, [id] {
            View_Zoom(id, 2);
            View_Update_Face_Facing(id);
        });
    }
    QImage View_Image() {
        QCoreApplication::processEvents();
        return view_->grabFramebuffer();
    }

    Document_View* view_ = nullptr;
    std::int32_t saved_language_ = 0;
};

} // namespace

TEST_F(Positioner_Frame, CommandOpensItDropMovesTheDieAndEscRestores) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    const QImage before = View_Image(); // both boxes, no marks of the positioner
    Tool_Menu_Command(2810);
    Positioner_Dialog* dialog = Positioner_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Tool.Positioner_State.Active, 1);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_POSITIONER].Open, 1);
    // It opens on +Y with the translation drag armed, in the basic layout.
    EXPECT_TRUE(dialog->Direction_Button(2)->isChecked());
    EXPECT_EQ(Select.Pick_Mode, 8888);
    EXPECT_FALSE(dialog->Advanced_Shown());
    // A second command brings the open one back.
    Tool_Menu_Command(2810);
    EXPECT_EQ(Positioner_Dialog_Current(), dialog);

    const QImage opened = View_Image();
    EXPECT_NE(opened, before) << "the positioner marks the selected die";
    dialog->Direction_Button(5)->click(); // -Y
    dialog->Drop_Button()->click();
    EXPECT_NEAR(PRE.UDIE(1).Range[2], 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(PRJ.UDIE(1).Range[2], 3.0);
    const QImage dropped = View_Image();
    EXPECT_NE(dropped, opened);
    // The fitted view has the die in its top tenth: drawn there before, gone from there after the drop.
    const QPoint die_place(before.width() / 2, before.height() / 10);
    EXPECT_EQ(before.pixelColor(die_place), QColor(0, 255, 0));
    EXPECT_NE(dropped.pixelColor(die_place), QColor(0, 255, 0));

    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Positioner_Dialog_Current(), nullptr);
    EXPECT_EQ(Tool.Positioner_State.Active, 0);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_POSITIONER].Open, 0);
    EXPECT_DOUBLE_EQ(PRE.UDIE(1).Range[2], 3.0);
    EXPECT_EQ(View_Image(), before);
}

// The pictures a user meets: the axes between the six direction buttons, and the pictures of Auto,
// Drop and the two drag buttons, each drawn and unlike the others.
TEST_F(Positioner_Frame, ThePicturesAreDrawnWhereTheyBelong) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    Tool_Menu_Command(2810);
    Positioner_Dialog* dialog = Positioner_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    const QLabel* axes = nullptr;
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        if (!l->pixmap().isNull()) axes = l;
    ASSERT_NE(axes, nullptr);
    EXPECT_TRUE(axes->isVisible());
    const auto centre = [dialog](const QWidget* w) { return w->mapTo(dialog, w->rect().center()); };
    // +Y above it, -Y below, -X to its left and -Z to its right.
    EXPECT_LT(centre(dialog->Direction_Button(2)).y(), centre(axes).y());
    EXPECT_GT(centre(dialog->Direction_Button(5)).y(), centre(axes).y());
    EXPECT_LT(centre(dialog->Direction_Button(4)).x(), centre(axes).x());
    EXPECT_GT(centre(dialog->Direction_Button(6)).x(), centre(axes).x());
    const QImage picture = axes->pixmap().toImage();
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) inked += qAlpha(picture.pixel(x, y)) > 128;
    EXPECT_GT(inked, 100) << "the three axes";
    EXPECT_EQ(Button_Pictures_Faults({dialog->Auto_Button(), dialog->Drop_Button(),
                                      dialog->Translation_Button(), dialog->Rotation_Button()}),
              "");
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// Enter keeps the moves: they reach the project.
TEST_F(Positioner_Frame, EnterAppliesTheMoves) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    Tool_Menu_Command(2810);
    Positioner_Dialog* dialog = Positioner_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    dialog->Direction_Button(5)->click();
    dialog->Drop_Button()->click();
    QTest::keyClick(dialog, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Positioner_Dialog_Current(), nullptr);
    EXPECT_NEAR(PRJ.UDIE(1).Range[2], 1.0, 1e-9);
}

// A pitch typed as no number is refused with a box that names the field, in the user's language,
// both when the field is left and when the drag button is pressed; the pitch in use stays, and a
// number is taken without a word.
TEST_F(Positioner_Frame, APitchThatIsNoNumberIsRefusedWithABox) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    const struct {
        std::int32_t Language;
        bool Rotation;
        bool By_Button; // the drag button pressed; else the field left for another control
        const char* Refusal;
    } cases[] = {
        // The box names the field as its label reads: "Pitch" in traditional Chinese too.
        {LANGUAGE_CHINESE_TRADITIONAL, false, true, "Pitch必須是數。"},
        {LANGUAGE_CHINESE_TRADITIONAL, true, false, "Pitch必須是數。"},
        {LANGUAGE_KOREAN, false, false, "피치 값은 수이어야 합니다."},
        {LANGUAGE_KOREAN, true, true, "피치 값은 수이어야 합니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Language) + (c.Rotation ? " rotation" : " translation"));
        Language_Index = c.Language;
        Tool.Positioner_State.PitchTrans = 2.0;
        Tool.Positioner_State.PitchRotate = 45.0;
        Tool_Menu_Command(2810);
        Positioner_Dialog* dialog = Positioner_Dialog_Current();
        ASSERT_NE(dialog, nullptr);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        if (!dialog->Pitch_Box(c.Rotation)->isChecked()) dialog->Pitch_Box(c.Rotation)->click();
        QLineEdit* edit = dialog->Pitch_Edit(c.Rotation);
        ASSERT_TRUE(edit->isEnabled());
        const double kept = c.Rotation ? Tool.Positioner_State.PitchRotate : Tool.Positioner_State.PitchTrans;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "abc");
        hooks_.Clear();
        if (c.By_Button) {
            // A tool button takes no focus from a click: the field is not left.
            (c.Rotation ? dialog->Rotation_Button() : dialog->Translation_Button())->click();
        } else {
            dialog->Direction_Button(1)->setFocus();
        }
        QCoreApplication::processEvents();
        ASSERT_FALSE(hooks_.Boxes.empty());
        EXPECT_EQ(hooks_.Boxes.back().Text, c.Refusal);
        EXPECT_EQ(hooks_.Boxes.back().Style & MB_ICONMASK, MB_ICONERROR);
        EXPECT_EQ(c.Rotation ? Tool.Positioner_State.PitchRotate : Tool.Positioner_State.PitchTrans, kept);
        EXPECT_TRUE(edit->hasFocus()) << "the focus goes back to the pitch";
        // A number is taken: no box, the drag moves by it.
        edit->selectAll();
        QTest::keyClicks(edit, "2.5");
        hooks_.Clear();
        (c.Rotation ? dialog->Rotation_Button() : dialog->Translation_Button())->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(hooks_.Boxes.empty());
        EXPECT_EQ(c.Rotation ? Tool.Positioner_State.PitchRotate : Tool.Positioner_State.PitchTrans, 2.5);
        EXPECT_EQ(Select.Pick_Mode, c.Rotation ? 9999 : 8888);
        dialog->Command(IDCANCEL);
        QCoreApplication::processEvents();
    }
}

// With the program's key routing running, a cell of the point table in edit takes its keys: Enter
// commits the cell and Esc drops the text, both leaving the positioner open (they are its OK and Cancel
// elsewhere); F2 does not turn the view; Ctrl+X cuts the cell's text.
TEST_F(Positioner_Frame, ACellInEditTakesEnterEscF2AndCut) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    Message_Loop_Start();
    std::vector<std::pair<Key_Post_Target, std::int32_t>> posted;
    Set_Key_Post_Sink([&](Key_Post_Target t, std::int32_t c) { posted.emplace_back(t, c); });
    Tool.Positioner_State.Advanced = 1;
    Tool_Menu_Command(2810);
    Positioner_Dialog* dialog = Positioner_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Advanced_Shown());
    const QPointer<Transform_Point_Table> table =
        dialog->Tabs()->currentWidget()->findChild<Transform_Point_Table*>();
    ASSERT_NE(table, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // A key as the keyboard sends it to the focus, through the routing.
    const auto press = [](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key), mods);
        QCoreApplication::processEvents();
    };
    const auto open_cell = [table](int row, int column) {
        const QModelIndex i = table->model()->index(row, column);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(i).center());
        QCoreApplication::processEvents();
        ASSERT_NE(table->Editor(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), table->Editor());
        table->Editor()->selectAll();
    };

    ASSERT_NO_FATAL_FAILURE(open_cell(0, POINT_TABLE_FIRST_VALUE));
    QTest::keyClicks(table->Editor(), "3.5");
    ASSERT_NO_FATAL_FAILURE(press(Qt::Key_F2));
    ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Return));
    ASSERT_EQ(Positioner_Dialog_Current(), dialog) << "Enter closed the positioner";
    EXPECT_EQ(table->Editor(), nullptr);
    EXPECT_EQ(table->Cell_Text(0, POINT_TABLE_FIRST_VALUE), "3.50000");

    ASSERT_NO_FATAL_FAILURE(open_cell(0, POINT_TABLE_FIRST_VALUE));
    QTest::keyClicks(table->Editor(), "9");
    ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
    ASSERT_EQ(Positioner_Dialog_Current(), dialog) << "Esc closed the positioner";
    EXPECT_EQ(table->Editor(), nullptr);
    EXPECT_EQ(table->Cell_Text(0, POINT_TABLE_FIRST_VALUE), "3.50000");

    ASSERT_NO_FATAL_FAILURE(open_cell(0, POINT_TABLE_FIRST_VALUE));
    QGuiApplication::clipboard()->clear();
    ASSERT_NO_FATAL_FAILURE(press(Qt::Key_X, Qt::ControlModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3.50000");
    ASSERT_NE(table->Editor(), nullptr);
    EXPECT_EQ(table->Editor()->text(), "");
    EXPECT_TRUE(posted.empty()) << posted.front().first << ":" << posted.front().second;

    // Out of the table, on a direction button, Esc is the positioner's Cancel again.
    ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
    dialog->Direction_Button(2)->setFocus();
    ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
    EXPECT_EQ(Positioner_Dialog_Current(), nullptr);
}

// The settings survive closing; the layout button switches and the next opening shows the layout
// last shown.
TEST_F(Positioner_Frame, SettingsAndLayoutSurviveReopening) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    Tool.Positioner_State.Chain = Model_Word(0, 1);
    Tool_Menu_Command(2810);
    Positioner_Dialog* dialog = Positioner_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Chain_Upper()->isChecked());
    EXPECT_FALSE(dialog->Chain_Lower()->isChecked());
    // The tolerance box off: typing keeps the value negative; clearing the edit gives +0.001.
    EXPECT_FALSE(dialog->Tolerance_Box()->isChecked());
    // (The edit is disabled then; its text is set as a program would.)
    EXPECT_FALSE(dialog->Tolerance_Edit()->isEnabled());
    dialog->Tolerance_Edit()->setText("5");
    dialog->Command(Positioner_Dialog::ID_TOLERANCE);
    EXPECT_DOUBLE_EQ(Tool.Positioner_State.Tolerance, -5.0);
    dialog->Tolerance_Edit()->clear();
    dialog->Command(Positioner_Dialog::ID_TOLERANCE);
    EXPECT_DOUBLE_EQ(Tool.Positioner_State.Tolerance, 0.001);
    dialog->Layout_Button()->click();
    EXPECT_TRUE(dialog->Advanced_Shown());
    EXPECT_EQ(Select.Pick_Mode, 1);
    dialog->Command(IDCANCEL);
    QCoreApplication::processEvents();
    EXPECT_EQ(Tool.Positioner_State.Advanced, 1);
    Tool_Menu_Command(2810);
    dialog = Positioner_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Advanced_Shown());
    EXPECT_TRUE(dialog->Chain_Upper()->isChecked());
}

// A drag armed from the advanced layout takes picking over; choosing the option a page shows once
// more in its list gives picking back to the transform points of that page and option.
TEST_F(Positioner_Frame, ChoosingTheShownOptionAgainTakesPickingBackFromADrag) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    Tool_Menu_Command(2810);
    Positioner_Dialog* dialog = Positioner_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    if (!dialog->Advanced_Shown()) dialog->Layout_Button()->click();
    ASSERT_TRUE(dialog->Advanced_Shown());
    const struct {
        int Tab;
        bool Rotation;
        std::int32_t Mode; // the page word the choice gives back
    } cases[] = {{0, false, Model_Word(1, 1)}, {1, true, Model_Word(2, 3)}, {2, false, Model_Word(3, 3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        dialog->Tabs()->setCurrentIndex(c.Tab);
        auto* page = qobject_cast<Transform_Page*>(dialog->Tabs()->widget(c.Tab));
        ASSERT_NE(page, nullptr);
        (c.Rotation ? dialog->Rotation_Button() : dialog->Translation_Button())->click();
        ASSERT_EQ(Select.Pick_Mode, c.Rotation ? 9999 : 8888);
        ASSERT_EQ(Model_Word_Low(Tool.Positioner_State.Transform_Mode), 0);
        // The list opened and its current entry chosen, as a user does with Enter.
        QComboBox* options = page->Option_Box();
        options->showPopup();
        QTest::keyClick(options->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(options->view()->isVisible());
        EXPECT_EQ(Select.Pick_Mode, 1);
        EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_TRANSFORM);
        EXPECT_EQ(Tool.Positioner_State.Transform_Mode, c.Mode);
    }
}

// In each of the five languages the dialog's texts are drawn with real glyphs, basic and advanced
// alike, and only the advanced form shows its extra controls; the pictures are kept for a person when
// QUELM_SCREENSHOTS names a folder. The dialog reads in Korean in Korean and in English in every other
// language, its tooltips in English in every language.
TEST_F(Positioner_Frame, EveryLanguageAndFormIsDrawn) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    const struct {
        std::int32_t Language;
        const char *Caption, *Direction, *Layout, *Tab, *Mirror_Apply;
    } texts[] = {
        {LANGUAGE_ENGLISH, "Positioner", "Direction / Axis set", "&Advanced", "Mirror", "&Mirror"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Positioner", "Direction / Axis set", "&Advanced", "Mirror", "&Mirror"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Positioner", "Direction / Axis set", "&Advanced", "Mirror",
         "&Mirror"},
        {LANGUAGE_JAPANESE, "Positioner", "Direction / Axis set", "&Advanced", "Mirror", "&Mirror"},
        {LANGUAGE_KOREAN, "포지셔너", "방향 / 축 설정", "고급(&A)", "미러", "미러(&M)"},
    };
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (const std::int32_t advanced : {-1, 1}) {
            SCOPED_TRACE(::testing::Message() << "language " << l.Index << ", advanced " << advanced);
            Tool.Positioner_State.Advanced = advanced;
            Tool_Menu_Command(2810);
            Positioner_Dialog* dialog = Positioner_Dialog_Current();
            ASSERT_NE(dialog, nullptr);
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog->Advanced_Shown(), advanced == 1);
            for (const auto& t : texts) {
                if (t.Language != l.Index || advanced != -1) continue;
                EXPECT_EQ(dialog->windowTitle().toStdString(), t.Caption);
                EXPECT_EQ(dialog->Layout_Button()->text().toStdString(), t.Layout);
                EXPECT_EQ(dialog->Tabs()->tabText(2).toStdString(), t.Tab);
                const QList<QGroupBox*> groups = dialog->findChildren<QGroupBox*>();
                EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [&](QGroupBox* g) {
                    return g->title().toStdString() == t.Direction;
                }));
                const QList<QPushButton*> buttons = dialog->Tabs()->widget(2)->findChildren<QPushButton*>();
                EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [&](QPushButton* b) {
                    return b->text().toStdString() == t.Mirror_Apply;
                }));
                EXPECT_EQ(
                    dialog->Drop_Button()->toolTip().toStdString(),
                    "The selected die move along direction set until it has reached its initial contact "
                    "position relative to workpiece");
                EXPECT_EQ(dialog->Tolerance_Box()->toolTip().toStdString(),
                          "The maximum allowable penetration depth of the dies/workpiece");
            }
            if (l.Index == LANGUAGE_KOREAN) {
                // The tooltips are the English the Korean frame keeps.
                QStringList kept;
                for (QWidget* w : dialog->findChildren<QWidget*>())
                    kept += shots::English_Words(w->toolTip());
                shots::Expect_Drawn_Translated(
                    *dialog, QString("positioner_%1_%2").arg(l.Tag, advanced == 1 ? "advanced" : "basic"),
                    kept);
            } else {
                EXPECT_EQ(shots::Texts_Not_Drawn(*dialog), "");
                shots::Save_Shot(
                    *dialog, QString("positioner_%1_%2").arg(l.Tag, advanced == 1 ? "advanced" : "basic"));
            }
            dialog->Command(IDCANCEL);
            QCoreApplication::processEvents();
        }
    }
}
