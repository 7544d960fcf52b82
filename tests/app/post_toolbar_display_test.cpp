// The shortcut toolbar's post-processing column in the frame, in English and Korean, as a user meets
// it: its buttons enabled while the post-processing pane shows a result and greyed when the pane is
// hidden, each button's picture and tip following its option, a drop-down with the current entry
// checked whose choice switches the option, and the deformation scale dialog: the slider refreshes
// the view at every move, Cancel puts the scale back exactly, "abc" is refused naming the field, and
// OK without edits changes nothing.
#include "frame_fixture.h"

#include "app/frame_layout.h"
#include "app/menu_states.h"
#include "app/post_toolbar_install.h"
#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/project/deformation_scale.h"
#include "model/project/post_toolbar_column.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "model/tools/pick_handlers.h"
#include "model/tree/project_tree_view.h"
#include "tests/shots.h"
#include "ui/post_view/scale_dialog.h"
#include "ui/post_view/section_plane_dialog.h"
#include "ui/post_view/tracking_dialog.h"
#include "ui/project/shortcut_toolbar.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

class Post_Toolbar_Frame : public Frame_Fixture, public ::testing::WithParamInterface<std::int32_t> {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        saved_language_ = Language_Index;
        Language_Index = GetParam();
        Post_Service_Hooks hooks;
        hooks.Update = [this](char mode) {
            updates_.push_back(std::string(1, mode) + " " + std::to_string(Model_Word_Low(PST.Variable)));
        };
        saved_hooks_ = Set_Post_Service_Hooks(hooks);
        saved_acts_ = Pst_Toolbar_Set_Acts({});
        Shortcut_Palette_Sinks_Install();
        Post_Toolbar_Install();
        saved_scale_ = PST.Scale;
        saved_steps_ = PST.Step.nStep;
        PST.Step.nStep = 3;
        PST.Mirror.On = PST.Deformed_Switch = PST.Contour_Display = 0;
        PST.Variable = 40;
    }
    void TearDown() override {
        if (Dialog_PST_Scale* d = Pst_Scale_Dialog()) d->Cancel();
        QCoreApplication::processEvents();
        Toolbar_Set_Show_Changed_Sink(nullptr);
        Toolbar_Set_Show_States_Sink(nullptr);
        if (Dialog_PST_Tracking* d = Tracking_Dialog()) d->close();
        QCoreApplication::processEvents();
        Pst_Toolbar_Set_Acts(saved_acts_);
        Pst_Toolbar_Set_Tracking_Acts({});
        Section_Plane_Set_Sinks({});
        Pst_Readout_Set_Pick_Handler(nullptr);
        Set_Post_Service_Hooks(saved_hooks_);
        PST.Scale = saved_scale_;
        PST.Step.nStep = saved_steps_;
        PST.Mirror.On = PST.Deformed_Switch = PST.Contour_Display = 0;
        Language_Index = saved_language_;
        Frame_Fixture::TearDown();
    }
    void Show_Post_Pane(bool show) {
        Pane_Create(WINDOW_POSTPROCESSING);
        Pane_Show(WINDOW_POSTPROCESSING, show);
        Relayout_Frame();
        QTest::qWait(50);
    }
    Shortcut_Palette& Palette() {
        Shortcut_Palette* palette = Toolbar_Show_Palette_Widget();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    // The drop-down of a button as it would open: its entries, "[x]" before the checked one.
    std::vector<std::string> Menu_Of(std::int32_t command) {
        QMenu* menu = Palette().Button(command)->menu();
        emit menu->aboutToShow();
        std::vector<std::string> items;
        for (QAction* a : menu->actions())
            items.push_back(a->isSeparator() ? "-" : (a->isChecked() ? "[x]" : "") + a->text().toStdString());
        return items;
    }
    void Choose(std::int32_t command, int entry) {
        QMenu* menu = Palette().Button(command)->menu();
        emit menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->data().toInt() == entry) {
                emit menu->triggered(a);
                QTest::qWait(20);
                return;
            }
        ADD_FAILURE() << "no entry " << entry << " in the menu of " << command;
    }
    bool Korean() const { return GetParam() == LANGUAGE_KOREAN; }

    std::vector<std::string> updates_;

private:
    std::int32_t saved_language_ = 0;
    Post_Service_Hooks saved_hooks_;
    Pst_Toolbar_Acts saved_acts_;
    PST_Scale_Group saved_scale_;
    std::int32_t saved_steps_ = 0;
};

TEST_P(Post_Toolbar_Frame, ButtonsFollowThePaneAndTheirTipsAndPicturesTheirOptions) {
    Make_Frame().setGeometry(60, 40, 1000, 700);
    Show_Post_Pane(true);
    Shortcut_Palette& palette = Palette();
    const std::int32_t commands[] = {5240, 5241, 5242, 5243, 5244, 5245, 5246, 5247};
    for (std::int32_t c : commands) {
        ASSERT_NE(palette.Button(c), nullptr) << c;
        EXPECT_TRUE(palette.Button(c)->isEnabled()) << c;
        EXPECT_FALSE(palette.Button(c)->icon().isNull()) << c;
    }
    EXPECT_EQ(palette.Button(5244)->toolTip().toStdString(), Korean() ? "해석금형" : "Analysis Die");
    EXPECT_EQ(palette.Button(5240)->toolTip().toStdString(), Korean() ? "미러: On" : "Mirror: On");
    shots::Expect_Drawn_Translated(palette, std::string("post_toolbar_enabled_") + (Korean() ? "ko" : "en"));
    // A click switches the mirror on: its picture and its tip change with the word.
    const QImage off = palette.Button(5240)->icon().pixmap(16, 16).toImage();
    palette.Button(5240)->click();
    QTest::qWait(20);
    EXPECT_EQ(Model_Word_Low(PST.Mirror.On), 1);
    EXPECT_NE(palette.Button(5240)->icon().pixmap(16, 16).toImage(), off);
    EXPECT_EQ(palette.Button(5240)->toolTip().toStdString(), Korean() ? "미러: Off" : "Mirror: Off");
    EXPECT_EQ(updates_, std::vector<std::string>{"R -40"});
    // The tracking button opens the one point-tracking dialog.
    palette.Button(5243)->click();
    QTest::qWait(20);
    Dialog_PST_Tracking* tracking = Tracking_Dialog();
    ASSERT_NE(tracking, nullptr);
    EXPECT_TRUE(tracking->isVisible());
    palette.Button(5243)->click();
    QTest::qWait(20);
    EXPECT_EQ(Tracking_Dialog(), tracking);
    tracking->close();
    QTest::qWait(20);
    // The pane hidden without a post-processing window: every button greyed.
    Show_Post_Pane(false);
    for (std::int32_t c : commands) EXPECT_FALSE(palette.Button(c)->isEnabled()) << c;
    Show_Post_Pane(true);
    EXPECT_TRUE(palette.Button(5247)->isEnabled());
}

TEST_P(Post_Toolbar_Frame, ADropDownChecksTheCurrentEntryAndItsChoiceSwitchesTheOption) {
    Make_Frame().setGeometry(60, 40, 1000, 700);
    Show_Post_Pane(true);
    Choose(5247, 3); // "ISO &Line"
    EXPECT_EQ(PST.Contour_Display, 2);
    EXPECT_EQ(Menu_Of(5247),
              // The same English texts in every language.
              (std::vector<std::string>{"Continuous Fill", "Banded Fill", "-", "[x]ISO &Line", "ISO &Surface",
                                        "-", "Local Min/Max", "-", "Customize..."}));
    EXPECT_EQ(Menu_Of(5241),
              (Korean() ? std::vector<std::string>{"단면: 보기", "[x]단면: 꺼기", "-", "사용자 정의..."}
                        : std::vector<std::string>{"Slice: On", "[x]Slice: Off", "-", "Customize..."}));
    PST.Mirror.On = 1;
    Pst_Toolbar_Set_Image(5240, 0);
    updates_.clear();
    Choose(5240, 2); // "Mirror: Off"
    EXPECT_EQ(Model_Word_Low(PST.Mirror.On), 0);
    EXPECT_EQ(Pst_Toolbar_Image(5240), 1);
    EXPECT_EQ(updates_, std::vector<std::string>{"R -40"});
    EXPECT_EQ(Menu_Of(5240)[1], "[x]Mirror: Off");
    QMenu* menu = Palette().Button(5241)->menu();
    EXPECT_EQ(
        shots::Menu_Texts_Not_Drawn(*menu, QString("post_toolbar_slice_menu_") + (Korean() ? "ko" : "en")),
        "");
}

TEST_P(Post_Toolbar_Frame, TheScaleDialogRefreshesLiveAndCancelPutsTheScaleBackExactly) {
    Make_Frame().setGeometry(60, 40, 1000, 700);
    Show_Post_Pane(true);
    PST.Scale = {0, 0.1 + 0.2};
    Choose(5246, 3); // "Customize..."
    Dialog_PST_Scale* dialog = Pst_Scale_Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Dialog_PST_Scale_State.Open, 1);
    EXPECT_EQ(dialog->windowTitle().toStdString(),
              Korean() ? "스케일 설정" : "Customize Deformation Scale Factor...");
    EXPECT_EQ(PST.Deformed_Switch, 1);  // switched on at once
    EXPECT_TRUE(Menu_Of(5246).empty()); // no drop-down while the dialog is open
    EXPECT_FALSE(dialog->Value_Box()->isVisible());
    dialog->User_Button()->click();
    EXPECT_TRUE(dialog->Slider()->isVisible());
    EXPECT_EQ(dialog->Value_Box()->text().toStdString(), "0.3");
    shots::Expect_Drawn(*dialog, std::string("post_scale_dialog_") + (Korean() ? "ko" : "en"));
    updates_.clear();
    for (int position : {120, 250}) dialog->Slider()->setValue(position);
    EXPECT_EQ(updates_, (std::vector<std::string>{"R -40", "R -40"}));
    EXPECT_EQ(PST.Scale.Factor, 250);
    EXPECT_EQ(PST.Scale.Mode, 1);
    EXPECT_EQ(dialog->Value_Box()->text().toStdString(), "250");
    dialog->Cancel_Button()->click();
    QTest::qWait(20);
    EXPECT_EQ(PST.Scale.Mode, 0);
    EXPECT_EQ(PST.Scale.Factor, 0.1 + 0.2);
    EXPECT_EQ(PST.Deformed_Switch, 0);
    EXPECT_EQ(Pst_Toolbar_Image(5246), 60);
    EXPECT_EQ(Pst_Scale_Dialog(), nullptr);
    EXPECT_EQ(Dialog_PST_Scale_State.Open, 0);
}

TEST_P(Post_Toolbar_Frame, TheScaleDialogRefusesANonNumberAndOKWithoutEditsChangesNothing) {
    Make_Frame().setGeometry(60, 40, 1000, 700);
    Show_Post_Pane(true);
    PST.Scale = {1, 0.1 + 0.2};
    Choose(5246, 3);
    Dialog_PST_Scale* dialog = Pst_Scale_Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->User_Button()->isChecked());
    dialog->Value_Box()->setText("abc");
    hooks_.Boxes.clear();
    dialog->OK_Button()->click();
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find(Korean() ? "스케일" : "Scale Factor"), std::string::npos)
        << hooks_.Boxes[0].Text;
    EXPECT_EQ(Pst_Scale_Dialog(), dialog); // still open
    EXPECT_EQ(PST.Scale.Factor, 0.1 + 0.2);
    // Esc in the value box shows the factor again; OK then keeps it exactly.
    QTest::keyClick(dialog->Value_Box(), Qt::Key_Escape);
    EXPECT_EQ(dialog->Value_Box()->text().toStdString(), "0.3");
    dialog->OK_Button()->click();
    QTest::qWait(20);
    EXPECT_EQ(Pst_Scale_Dialog(), nullptr);
    EXPECT_EQ(PST.Scale.Mode, 1);
    EXPECT_EQ(PST.Scale.Factor, 0.1 + 0.2);
    // Enter in the value box takes the typed factor and moves the slider.
    Choose(5246, 3);
    dialog = Pst_Scale_Dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Value_Box()->setText("12.5");
    QTest::keyClick(dialog->Value_Box(), Qt::Key_Return);
    EXPECT_EQ(PST.Scale.Factor, 12.5);
    EXPECT_EQ(dialog->Slider()->value(), 13);
    EXPECT_EQ(Pst_Scale_Dialog(), dialog);
}

// The slice button's "Customize..." opens the section dialog over the frame, as the other dialogs
// open, while no dialog has been closed yet; clear of the menu bar, never at the screen's corner.
// Once one has closed, it opens where that one stood.
TEST_P(Post_Toolbar_Frame, TheSectionDialogOpensOverTheFrameThenWhereTheLastDialogStood) {
    Frame_Window& frame = Make_Frame();
    frame.setGeometry(160, 120, 1000, 700);
    QTest::qWait(50);
    Show_Post_Pane(true);
    // A result of one workpiece to cut, its box z from -10 to 40.
    PST_Resize_WPCS(PST.WPCS, 1);
    const double box[6] = {-5, 5, -5, 5, -10, 40};
    std::copy(box, box + 6, PST.WPCS(1).Range);
    PST.WPCS(1).T4.nPoly = 1;
    const std::int32_t saved_kind = PST.Kind;
    const PST_Cut_Settings saved_cut = PST.Cut;
    PST.Kind = 3;
    PST.Cut.Kind = Model_Word(1, 1); // sections across z
    PST.Cut.Option = 1;
    const Dialog_Placement_Record saved_place = Dialog_Placement;
    Dialog_Placement.Rect[0] = Dialog_Placement.Rect[1] = Dialog_Placement.Rect[2] =
        Dialog_Placement.Rect[3] = 0;
    Choose(5241, 3); // "Customize..."
    Dialog_PST_CUT* dialog = Section_Plane_Dialog();
    ASSERT_NE(dialog, nullptr) << (hooks_.Boxes.empty() ? "" : hooks_.Boxes[0].Text);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QTest::qWait(50);
    const QRect over = frame.frameGeometry();
    const QRect place = dialog->frameGeometry();
    EXPECT_TRUE(over.contains(place))
        << "dialog " << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    // Over the middle of the frame (the toolkit allows for a title bar it guesses).
    EXPECT_LE(std::abs(place.center().x() - over.center().x()), 50);
    EXPECT_LE(std::abs(place.center().y() - over.center().y()), 50);
    const QRect menu(frame.menuWidget()->mapToGlobal(QPoint(0, 0)), frame.menuWidget()->size());
    EXPECT_FALSE(place.intersects(menu)) << "over the menu bar";
    if (!qEnvironmentVariableIsEmpty("QUELM_SCREENSHOTS"))
        shots::Save_Picture(frame.screen()->grabWindow(0),
                            QString("post_section_dialog_over_frame_") + (Korean() ? "ko" : "en"));
    // Moved and closed: the next opening stands there.
    dialog->move(place.topLeft() + QPoint(-90, 40));
    QTest::qWait(20);
    const QPoint moved = dialog->frameGeometry().topLeft();
    dialog->Cancel_Button()->click();
    QTest::qWait(20);
    ASSERT_EQ(Section_Plane_Dialog(), nullptr);
    EXPECT_EQ(QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]), moved);
    Choose(5241, 3);
    dialog = Section_Plane_Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QTest::qWait(50);
    EXPECT_EQ(dialog->frameGeometry().topLeft(), moved);
    dialog->Cancel_Button()->click();
    QTest::qWait(20);
    Dialog_Placement = saved_place;
    PST_Free_WPCS(PST.WPCS);
    CUT_Reset(CUT);
    PST.Kind = saved_kind;
    PST.Cut = saved_cut;
    PST.Cut_Word = 0;
}

INSTANTIATE_TEST_SUITE_P(Languages, Post_Toolbar_Frame, ::testing::Values(LANGUAGE_ENGLISH, LANGUAGE_KOREAN),
                         [](const auto& info) {
                             return info.param == LANGUAGE_KOREAN ? "Korean" : "English";
                         });

} // namespace
