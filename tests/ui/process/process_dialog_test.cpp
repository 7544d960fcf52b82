// The "Process Control" dialog driven as a user would: its tree of pages, OK through the
// process-control item's Properties, Cancel, a refused step number, and the Enter and Esc keys.
#include "ui/process/process_dialog.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"
#include "tests/ui/language_cases.h"

#include "model/module_init.h"
#include "model/process/process_page_values.h"
#include "model/records/process_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_item_commands.h"
#include "platform/recorder.h"
#include "ui/process/expert_grid_pages.h"
#include "ui/process/remesh_criteria_page.h"
#include "ui/process/solver_options_tab.h"
#include "ui/process/step_range_page.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Each test starts from the same global records: PRJ.Process is the project's copy, Process_Edit
// the one the dialog edits, Process_Accepted the one that takes the defaults. A test either calls
// Open() and works on a shown, non-modal dialog, or calls Properties_With() and goes through the
// tree command, which also carries Process_Edit into the project.
class Process_Pages_Dialog_Fixture : public ::testing::Test {
protected:
    // The application comes first because Qt widgets need one. The record fields are set after
    // Init_Module_PRJ, so the values written here are the ones the tests begin with.
    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = 3;
        PRJ_Process_Default(PRJ.Process, 3, false);
        PRJ.Process.Control.Cores = 2; // a count the page offers on 4 processors
        PRJ.Process.Control.Processors = 4;
        // Copied only after the core and processor counts are set, so the dialog opens on the same
        // record as the project and a later difference comes from the test's own steps.
        Process_Edit = PRJ.Process;
        PRJ_Process_Default(Process_Accepted, 3, false);
        Process_Accepted.Control.Cores = 2;
    }
    // The dialog goes first, while the hook and language it ran with are still in place. Both of
    // those are global and would otherwise reach the next test.
    void TearDown() override {
        dialog.reset();
        Set_Process_Dialog_Hook(nullptr);
        Language_Index = LANGUAGE_ENGLISH;
    }

    // The fixture owns the dialog, so the returned reference holds only until the next Open() or
    // dialog.reset(). The waits use EXPECT because gtest's ASSERT macros work only in functions
    // returning void.
    Process_Pages_Dialog& Open(int language = LANGUAGE_ENGLISH, bool two_d = false) {
        Language_Index = language; // the language the text checks read
        // The record references are bound here, so a test that wants other stored values must
        // write them to Process_Edit before calling Open(). The 4 matches the processor count set
        // in SetUp.
        dialog = std::make_unique<Process_Pages_Dialog>(Process_Edit, Process_Accepted, two_d, 4, language);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // The focus checks need the window active; on a busy display activation comes later.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }

    // Sends real key events rather than setText, so whatever the field does with typed input takes
    // part. Select all and Delete empty the field first; without them "300" would be added to the
    // number already there. The events go straight to the given field, which may sit on a page
    // that is not the one shown.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Runs the process-control item's Properties with the real dialog; `drive` acts on the open
    // dialog once it is up.
    static void Properties_With(const std::function<void(Process_Pages_Dialog&)>& drive) {
        // Process_Dialog_Run blocks until the dialog closes, and the command returns only after
        // that. TearDown takes the hook away again.
        Set_Process_Dialog_Hook([] { return Process_Dialog_Run(nullptr); });
        bool driven = false;
        // The timer is queued before the command starts and fires once the dialog's own event loop
        // runs. Calling drive directly would not work, as there is no dialog before the command
        // and none left after it.
        QTimer::singleShot(0, [&] {
            // The command hands out no pointer, so the dialog is found as the active modal widget.
            // The cast gives null for a widget of another type, and the assertion then leaves the
            // lambda with driven still false.
            auto* d = qobject_cast<Process_Pages_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            driven = true;
            drive(*d);
        });
        PRJ_Tree_Target item;
        // Does not return until the dialog is closed, so every drive function has to end with a
        // button, a closing key or close().
        PRJ_Process_Properties(item);
        // Without this a command that opened no dialog would pass quietly, since the checks and
        // edits inside drive would never have run.
        EXPECT_TRUE(driven);
    }

    // Empty until Open() is called; tests that use Properties_With leave it empty.
    std::unique_ptr<Process_Pages_Dialog> dialog;
    // Collects the message boxes in Boxes, in the order they come. gtest builds a new fixture for
    // each test, so the list starts empty, and an empty list after OK means nothing was refused.
    Scoped_Hook_Recorder recorder;
};

TEST_F(Process_Pages_Dialog_Fixture, Opens_On_The_Step_Page_And_Groups_Keep_The_Page) {
    Process_Pages_Dialog& d = Open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Process Control"));
    EXPECT_EQ(d.OK_Button()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(d.Cancel_Button()->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(d.OK_Button()->isDefault());

    // The seven items in their places, every one expanded, "Step" selected and its page shown.
    const char* texts[] = {"Step",     "Set Default", "I Default", "R Default",
                           "Advanced", "Remeshing",   "Solver"};
    // The slot of each item's parent, with 0 for an item at the top level. Three entries are 0,
    // for "Step", "Set Default" and "Advanced", which gives the count of 3 checked below.
    const int parents[] = {0,
                           0,
                           PROCESS_SLOT_SET_DEFAULT,
                           PROCESS_SLOT_SET_DEFAULT,
                           0,
                           PROCESS_SLOT_ADVANCED,
                           PROCESS_SLOT_ADVANCED};
    EXPECT_EQ(d.Tree()->topLevelItemCount(), 3);
    // Slots count from 1 and the arrays from 0, so slot 3 reads texts[2], "I Default", and
    // parents[2], the "Set Default" group.
    for (int slot = 1; slot <= 7; ++slot) {
        QTreeWidgetItem* item = d.Item_Of(slot);
        ASSERT_NE(item, nullptr) << slot;
        EXPECT_EQ(item->text(0), QString::fromUtf8(texts[slot - 1])) << slot;
        // For a child this compares its real parent with the item in the expected slot. For a
        // top-level item both sides are null, so the number of top-level items is checked
        // separately above.
        EXPECT_EQ(item->parent() ? d.Item_Of(parents[slot - 1]) : nullptr, item->parent()) << slot;
        // Only items with children are asked, because expansion means nothing for a leaf.
        if (item->childCount() > 0) {
            EXPECT_TRUE(item->isExpanded()) << slot;
        }
    }
    EXPECT_EQ(d.Tree()->currentItem(), d.Item_Of(PROCESS_SLOT_STEP));
    EXPECT_EQ(d.Shown_Page(), d.Step_Page());
    EXPECT_TRUE(d.Step_Page()->isVisible());

    // Pages by slot; the groups leave the page shown before.
    const std::pair<int, QWidget*> walk[] = {
        {PROCESS_SLOT_SET_DEFAULT, d.Step_Page()},
        {PROCESS_SLOT_SOLVER, d.Page_Of(PROCESS_SLOT_SOLVER)},
        {PROCESS_SLOT_SET_DEFAULT, d.Page_Of(PROCESS_SLOT_SOLVER)},
        {PROCESS_SLOT_EXPERT_R, d.Page_Of(PROCESS_SLOT_EXPERT_R)},
        {PROCESS_SLOT_ADVANCED, d.Page_Of(PROCESS_SLOT_EXPERT_R)},
        {PROCESS_SLOT_EXPERT_I, d.Page_Of(PROCESS_SLOT_EXPERT_I)},
        {PROCESS_SLOT_REMESHING, d.Page_Of(PROCESS_SLOT_REMESHING)},
        {PROCESS_SLOT_STEP, d.Step_Page()},
    };
    // The groups are clicked with a different page up each time: "Set Default" over Step and then
    // over Solver, "Advanced" over the R page. A group that always fell back to one fixed page
    // would fail at the second click.
    for (const auto& [slot, page] : walk) {
        // Item views take mouse events on their viewport, and visualItemRect gives its rectangle
        // in viewport coordinates, so the click must go there and not to the tree itself.
        QTest::mouseClick(d.Tree()->viewport(), Qt::LeftButton, {},
                          d.Tree()->visualItemRect(d.Item_Of(slot)).center());
        // A clicked group does become the current item, even though the page beside the tree stays
        // as it was.
        EXPECT_EQ(d.Tree()->currentItem(), d.Item_Of(slot));
        EXPECT_EQ(d.Shown_Page(), page) << "after slot " << slot;
        EXPECT_TRUE(page->isVisible()) << "after slot " << slot;
    }
    // The walk ended on "Step", so the picture shows the page the dialog opens with.
    shots::Expect_Drawn_Translated(d, "process_dialog_en.png");
}

// The dialog's texts in each of the five languages, English for any other index. Caption, tree and
// buttons read in Korean in Korean and in English in every other language; the pages' own texts
// follow the language.
TEST_F(Process_Pages_Dialog_Fixture, Texts_By_Language) {
    // The texts are UTF-8, and the ampersand marks the shortcut letter, which Korean puts in
    // brackets after the word. A case with an empty shot name skips the drawing checks.
    struct Case {
        std::int32_t language;
        const char *title, *step, *remeshing, *ok, *cancel, *step_group, *default_label;
        std::string shot;
    };
    const auto cases = Language_Cases<Case>({LANGUAGE_ENGLISH,
                                             "Process Control",
                                             "Step",
                                             "Remeshing",
                                             "&OK",
                                             "&Cancel",
                                             "Step Control",
                                             "Defa&ult",
                                             {}},
                                            {LANGUAGE_CHINESE_SIMPLIFIED,
                                             "Process Control",
                                             "Step",
                                             "Remeshing",
                                             "&OK",
                                             "&Cancel",
                                             "Step Control",
                                             "Defa&ult",
                                             {}},
                                            {LANGUAGE_CHINESE_TRADITIONAL,
                                             "Process Control",
                                             "Step",
                                             "Remeshing",
                                             "&OK",
                                             "&Cancel",
                                             "Step Control",
                                             "Defa&ult",
                                             {}},
                                            {LANGUAGE_JAPANESE,
                                             "Process Control",
                                             "Step",
                                             "Remeshing",
                                             "&OK",
                                             "&Cancel",
                                             "Step Control",
                                             "Defa&ult",
                                             {}},
                                            {LANGUAGE_KOREAN,
                                             "공정 제어",
                                             "스텝",
                                             "리메싱",
                                             "확인(&O)",
                                             "취소(&C)",
                                             "스텝 제어",
                                             "초기화(&U)",
                                             {}},
                                            "process_dialog");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is given to the constructor, so each case needs a new dialog.
        Process_Pages_Dialog& d = Open(c.language);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(d.Item_Of(PROCESS_SLOT_STEP)->text(0), QString::fromUtf8(c.step));
        EXPECT_EQ(d.Item_Of(PROCESS_SLOT_REMESHING)->text(0), QString::fromUtf8(c.remeshing));
        EXPECT_EQ(d.OK_Button()->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(d.Cancel_Button()->text(), QString::fromUtf8(c.cancel));
        QStringList groups;
        // The group box is looked up among all boxes of the page by its title. On failure the
        // titles found are printed, joined with bars, to show what the page had instead.
        for (const QGroupBox* g : d.Step_Page()->findChildren<QGroupBox*>()) groups << g->title();
        EXPECT_TRUE(groups.contains(QString::fromUtf8(c.step_group))) << groups.join(u'|').toStdString();
        EXPECT_EQ(d.Expert_R_Page()->Default_Button()->text(), QString::fromUtf8(c.default_label));
        if (!c.shot.empty()) {
            // The pages' own texts read in English in every language but Korean, their tips in every
            // language.
            const QStringList kept = kept_words::English_But_Korean_Words(
                *d.findChild<QStackedWidget*>(QStringLiteral("Process_Page_Area")), c.language);
            shots::Expect_Drawn_Translated(d, c.shot.c_str(), kept);
            d.Tree()->setCurrentItem(d.Item_Of(PROCESS_SLOT_REMESHING));
            // Cuts the four characters of the extension and adds the page name, so "a.png" becomes
            // "a_remeshing.png" and the second picture does not take the first one's name.
            shots::Expect_Drawn_Translated(
                d, (c.shot.substr(0, c.shot.size() - 4) + "_remeshing.png").c_str(), kept);
        }
        // Closes this language's window before the next one has to become active. The reference d
        // is dead from here on.
        dialog.reset();
    }
    // The loop ran in 3-D only; this last dialog is built for 2-D, where the solver page has other
    // contents.
    Process_Pages_Dialog& d = Open(LANGUAGE_ENGLISH, true);
    d.Tree()->setCurrentItem(d.Item_Of(PROCESS_SLOT_SOLVER));
    shots::Expect_Drawn_Translated(d, "process_dialog_en_2d_solver.png");
}

// OK commits the pages into Process_Edit (and the defaults into Process_Accepted), and the
// Properties command takes Process_Edit into the project.
TEST_F(Process_Pages_Dialog_Fixture, OK_Commits_And_Properties_Takes_It) {
    // Edits are made on two pages before the one OK, so the commit has to gather values from a
    // page that is no longer shown as well as from the current one.
    Properties_With([](Process_Pages_Dialog& d) {
        Type(d.Step_Page()->Last_Step_Edit(), "300");
        d.Step_Page()->Stage_Radio(1)->click();
        d.Tree()->setCurrentItem(d.Item_Of(PROCESS_SLOT_REMESHING));
        // Row 4 is the last criterion, the step count after the last remeshing, and ends up in
        // After_Remeshing.
        Type(d.Remeshing_Page()->Row_Edit(4), "40");
        d.OK_Button()->click();
    });
    // Process_Edit shows that the dialog committed, PRJ.Process that the command then took the
    // record over. Checking both tells which half failed.
    EXPECT_EQ(Process_Edit.Last_Step, 300);
    EXPECT_EQ(PRJ.Process.Last_Step, 300);
    EXPECT_EQ(PRJ.Process.Control.Stage_Control, 1);
    EXPECT_EQ(PRJ.Process.After_Remeshing, 40);
    // Nobody typed this angle: for a 3-D project OK stores the fixed value, whatever the record
    // held.
    EXPECT_DOUBLE_EQ(PRJ.Process.Angle_Max, 179.99999);
    EXPECT_EQ(Process_Accepted.After_Remeshing, 40) << "the remeshing settings are defaults";
    // The same OK wrote 300 to Process_Edit, so 2000 here is the default from SetUp left alone.
    EXPECT_EQ(Process_Accepted.Last_Step, 2000) << "the step range is not";
    EXPECT_TRUE(recorder.Boxes.empty());
}

// OK without edits keeps every stored real to the bit, though the pages show them rounded to eleven
// decimals (1.234567e-6 shows as 0.00000123457).
TEST_F(Process_Pages_Dialog_Fixture, OK_Without_Edits_Keeps_Stored_Reals) {
    Process_Edit.Velocity_Pressure_Error = 1.234567e-6;
    Process_Edit.FE_Error = 0.123456789012345;
    // The sum is 0.30000000000000004 in binary floating point and shows as 0.3. Reading the shown
    // text back would give a different number, which is what this value is here to catch.
    Process_Edit.Distortion = 0.1 + 0.2;
    Process_Edit.Penetration = 1.0 / 3.0;
    Process_Edit.Contact_R1 = 0.0123456789123;
    Process_Edit.Expansion = 2.0 / 3.0 + 2.0;
    // Taken after the edits above and before opening, so the comparison at the end covers every
    // field the record's equality looks at, not just the six reals.
    Process expected = Process_Edit;
    expected.Angle_Max = 179.99999; // the 3-D solver's fixed angle
    Process_Pages_Dialog& d = Open();
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    // A result of 1 is QDialog's Accepted, so the values were kept by a real commit and not
    // because OK was turned down.
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(recorder.Boxes.empty());
    // Compared exactly. Had the shown text been read back, the value would be 1.23457e-6, off by
    // only 3e-12, which a check with a tolerance could let through.
    EXPECT_EQ(Process_Edit.Velocity_Pressure_Error, 1.234567e-6);
    EXPECT_EQ(Process_Edit, expected);
}

// Surface expansion -5 (the page labels 2.0-3.0, the solver takes 1 to 5) is refused naming the field
// and its range, never moved to a bound.
TEST_F(Process_Pages_Dialog_Fixture, Out_Of_Range_Is_Refused_Not_Clamped) {
    Process_Pages_Dialog& d = Open();
    // Taken after opening, so the last check tells that the refused OK wrote nothing, not even the
    // fields that were in range.
    const Process edit = Process_Edit;
    d.Tree()->setCurrentItem(d.Item_Of(PROCESS_SLOT_REMESHING));
    Type(d.Remeshing_Page()->Row_Edit(3), "-5");
    // Leaves the page with the bad value, so that finding it shown again after OK proves the
    // refusal brought it back.
    d.Tree()->setCurrentItem(d.Item_Of(PROCESS_SLOT_STEP));
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    // An assertion and not an expectation, because the next line reads the first box.
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Surface Expansion must be a number from 1 to 5.");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Shown_Page(), d.Remeshing_Page());
    EXPECT_EQ(QApplication::focusWidget(), d.Remeshing_Page()->Row_Edit(3));
    EXPECT_EQ(Process_Edit, edit);
}

TEST_F(Process_Pages_Dialog_Fixture, Cancel_Changes_Nothing) {
    // Both records are kept, since an OK would write to each: the project through the command, the
    // defaults through the dialog.
    const Process project = PRJ.Process, accepted = Process_Accepted;
    Properties_With([](Process_Pages_Dialog& d) {
        Type(d.Step_Page()->Last_Step_Edit(), "300");
        d.Tree()->setCurrentItem(d.Item_Of(PROCESS_SLOT_SOLVER));
        // A change on a second page, so Cancel has to drop edits from more than the page the
        // dialog opened on.
        Type(d.Solver_Page()->FE_Error_Edit(), "2");
        d.Cancel_Button()->click();
    });
    EXPECT_EQ(PRJ.Process, project);
    EXPECT_EQ(Process_Accepted, accepted);
    // The close box is a Cancel too.
    Properties_With([](Process_Pages_Dialog& d) {
        Type(d.Step_Page()->Last_Step_Edit(), "300");
        d.close();
    });
    // The first snapshots still serve, because the first Cancel was just shown to have changed
    // neither record.
    EXPECT_EQ(PRJ.Process, project);
    EXPECT_EQ(Process_Accepted, accepted);
}

// A refused value: the message names the field and its range, the dialog stays open on the field's
// page with the field focused, and nothing is committed until the value is mended.
TEST_F(Process_Pages_Dialog_Fixture, Refused_Values_Keep_The_Dialog_Open) {
    Process_Pages_Dialog& d = Open();
    const Process edit = Process_Edit, accepted = Process_Accepted;
    QLineEdit* is = d.Step_Page()->First_Step_Edit();
    Type(is, "abc");
    // Moves away from the faulty field, so OK has to find it on a page not shown and come back to
    // it.
    d.Tree()->setCurrentItem(d.Item_Of(PROCESS_SLOT_SOLVER));
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "First Step (IS) must be a whole number of 1 or more.");
    EXPECT_TRUE(d.isVisible());
    // A QDialog's result is 0 until it finishes, so together with the visible window this says the
    // dialog has not been closed.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.Shown_Page(), d.Step_Page());
    // Page and tree selection are checked apart: bringing up the page without moving the selection
    // would leave the tree marking "Solver" beside the step page.
    EXPECT_EQ(d.Tree()->currentItem(), d.Item_Of(PROCESS_SLOT_STEP));
    EXPECT_EQ(QApplication::focusWidget(), is);
    EXPECT_EQ(Process_Edit, edit);
    EXPECT_EQ(Process_Accepted, accepted);

    // The next refusal is on another page.
    Type(is, "2");
    // Typed while the step page is still the one shown, so the second refusal has to change the
    // page again.
    Type(d.Remeshing_Page()->Row_Edit(4), "-1");
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    // The recorder keeps the first box, so the second refusal is at index 1.
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[1].Text, "After Last Remeshing must be a whole number of 0 or more.");
    EXPECT_EQ(d.Shown_Page(), d.Remeshing_Page());
    EXPECT_EQ(QApplication::focusWidget(), d.Remeshing_Page()->Row_Edit(4));
    EXPECT_TRUE(d.isVisible());

    Type(d.Remeshing_Page()->Row_Edit(4), "60");
    QTest::mouseClick(d.OK_Button(), Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_FALSE(d.isVisible());
    // The 2 was typed before the second refusal. A refused OK therefore also leaves the corrected
    // texts on the pages for the next try.
    EXPECT_EQ(Process_Edit.First_Step, 2);
    EXPECT_EQ(Process_Edit.After_Remeshing, 60);
}

// A refusal reads in the interface language and names the field as its label reads there.
TEST_F(Process_Pages_Dialog_Fixture, Refusal_In_Each_Language) {
    // In Chinese and Japanese the sentence is translated but the field name stays English, because
    // the page's label reads English there. Only the Korean message has a Korean name in it.
    const struct {
        std::int32_t language;
        const char* message;
    } cases[] = {
        {LANGUAGE_KOREAN, "시작 스텝 (IS) 값은 1 이상의 정수이어야 합니다."},
        {LANGUAGE_CHINESE_SIMPLIFIED, "First Step (IS)必须是不小于 1 的整数。"},
        {LANGUAGE_JAPANESE, "First Step (IS)には1 以上の整数を入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Empties the list so that each language's box is at index 0.
        recorder.Clear();
        Process_Pages_Dialog& d = Open(c.language);
        Type(d.Step_Page()->First_Step_Edit(), "abc");
        // Return in the field stands for a click on OK, the default button, so this path ends in
        // the same refusal as the mouse.
        QTest::keyClick(d.Step_Page()->First_Step_Edit(), Qt::Key_Return);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, c.message);
        EXPECT_TRUE(d.isVisible());
        dialog.reset();
    }
}

// The same number is typed in both runs and only the closing key differs, so the change from the
// stored step to 1234 can come from Enter alone.
TEST_F(Process_Pages_Dialog_Fixture, Enter_Is_OK_And_Esc_Is_Cancel) {
    const Process project = PRJ.Process;
    Properties_With([](Process_Pages_Dialog& d) {
        Type(d.Step_Page()->Last_Step_Edit(), "1234");
        // The key goes to the edit field, not the dialog, as it would for a user still typing. It
        // has to travel up from there to close the window.
        QTest::keyClick(d.Step_Page()->Last_Step_Edit(), Qt::Key_Escape);
    });
    EXPECT_EQ(PRJ.Process, project);
    Properties_With([](Process_Pages_Dialog& d) {
        Type(d.Step_Page()->Last_Step_Edit(), "1234");
        QTest::keyClick(d.Step_Page()->Last_Step_Edit(), Qt::Key_Return);
    });
    EXPECT_EQ(PRJ.Process.Last_Step, 1234);
    EXPECT_EQ(Process_Edit.Last_Step, 1234);
}

} // namespace
