// The extract-workpiece dialog as the user drives it: the file and the steps it lists, the row it
// returns for each way of closing it, the note over an empty directory, where it reopens, and
// pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/post_view/extract_step_dialog.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Tests the extract dialog through Extract_WPCS_From_Result, which blocks while the dialog is open
// and returns the chosen row. A test leaves the global step directory PST.Step filled or empty,
// then hands Run a callback that drives the dialog from inside its event loop. What it checks is
// the widgets, the returned row, the recorded status texts or the remembered placement. The
// language, file names and steps are globals shared by the tests, so SetUp and TearDown bring them
// back to known values.
struct Extract_Step_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;

    void SetUp() override {
        Test_Application();
        Language_Index = 0;
        File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_MODEL_IN][4], "Forging.q3dsrf", "/cases/run/");
        File_Names.File_Kind = 4;
    }
    void TearDown() override {
        File_Names_Reset(0);
        // SetUp does not touch the steps, so this reset is what lets a test that never calls
        // Five_Steps start from an empty directory.
        PST_Reset_Step_Directory(PST.Step);
        Language_Index = 0;
    }
    // Five steps 0, 20, 40, 60, 80 of stages 1, 1, 2, 2, 3.
    static void Five_Steps() {
        // The storage must hold five entries before the loop writes them; entries count from 1.
        PST_Resize_Step_Directory(PST.Step, 5);
        for (int i = 1; i <= 5; ++i) {
            PST.Step.Step_Number(i) = 20 * (i - 1);
            // Integer division pairs the steps: i = 1 and 2 give stage 1, i = 5 gives 3. The 9
            // fills the other half of the word, so a list that showed the whole word would not
            // match the plain stage numbers expected.
            PST.Step.Stage_Word(i) = Model_Word(static_cast<std::int16_t>((i + 1) / 2), 9);
        }
        PST.Step.nStep = 5;
    }
    // Runs the dialog through Extract_WPCS_From_Result and lets `act` drive it once it shows.
    static std::int32_t Run(const std::function<void(Extract_Step_Dialog&)>& act) {
        // Queued before the modal call because that call does not return until the dialog closes;
        // the timer fires once an event loop runs.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Extract_Step_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // A dialog that `act` failed to close would block the test.
            if (dialog->isVisible()) {
                // A failed ASSERT inside `act` returns from `act` alone, before its closing click,
                // and ends up here.
                ADD_FAILURE() << "the dialog stayed open";
                dialog->done(-1);
            }
        });
        // The rows are built at this point, so the directory must be filled before Run is called.
        return Extract_WPCS_From_Result(nullptr, Extract_Step_Rows(PST.Step),
                                        {"Forging.q3dsrf", "/cases/run/"});
    }
};

TEST_F(Extract_Step_Dialog_Test, ListsTheFileAndTheSteps) {
    Five_Steps();
    Run([](Extract_Step_Dialog& d) {
        EXPECT_EQ(d.windowTitle(), " Extract workpiece from simulation result file)");
        EXPECT_EQ(d.Name_Field()->text(), "Forging.q3dsrf");
        EXPECT_EQ(d.Path_Field()->text(), "/cases/run/");
        EXPECT_TRUE(d.Name_Field()->isReadOnly());
        QTableWidget* list = d.List();
        // Stops here on a wrong count, since item() gives null for a missing row and is
        // dereferenced below.
        ASSERT_EQ(list->rowCount(), 5);
        const char* headers[3] = {"# ID ", "# Step", "# Stage"};
        for (int c = 0; c < 3; ++c) EXPECT_EQ(list->horizontalHeaderItem(c)->text(), headers[c]);
        const char* rows[5][3] = {
            {"1", "0", "1"}, {"2", "20", "1"}, {"3", "40", "2"}, {"4", "60", "2"}, {"5", "80", "3"}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(list->item(r, c)->text(), rows[r][c]) << r << " " << c;
        EXPECT_FALSE(d.Empty_Note()->isVisible());
        d.Cancel_Button()->click();
    });
}

TEST_F(Extract_Step_Dialog_Test, TheRowItReturnsForEachWayOfClosing) {
    Five_Steps();
    const struct {
        const char* What;
        int Select; // row selected first (from 0), -1 none
        std::function<void(Extract_Step_Dialog&)> Close;
        // Counted from 1, so selecting row 2 returns 3; 0 means nothing was chosen.
        std::int32_t Result;
    } cases[] = {
        {"OK on the third row", 2, [](Extract_Step_Dialog& d) { d.OK_Button()->click(); }, 3},
        {"Enter on the first row", 0,
         [](Extract_Step_Dialog& d) { QTest::keyClick(d.List(), Qt::Key_Return); }, 1},
        {"OK without a selection", -1, [](Extract_Step_Dialog& d) { d.OK_Button()->click(); }, 0},
        {"Cancel after a selection", 1, [](Extract_Step_Dialog& d) { d.Cancel_Button()->click(); }, 0},
        {"Esc after a selection", 1,
         [](Extract_Step_Dialog& d) { QTest::keyClick(d.List(), Qt::Key_Escape); }, 0},
        {"close box after a selection", 3, [](Extract_Step_Dialog& d) { d.close(); }, 0},
    };
    for (const auto& c : cases) {
        // The recorder keeps texts from earlier cases, and the check below wants exactly one,
        // empty.
        rec.Status_Texts.clear();
        const std::int32_t result = Run([&c](Extract_Step_Dialog& d) {
            // With -1 the list stays as it opened, which also shows that no row is preselected.
            if (c.Select >= 0) d.List()->selectRow(c.Select);
            c.Close(d);
        });
        EXPECT_EQ(result, c.Result) << c.What;
        // Closing empties the status bar.
        EXPECT_EQ(rec.Status_Texts, std::vector<std::string>{""}) << c.What;
    }
}

TEST_F(Extract_Step_Dialog_Test, AnEmptyDirectorySaysWhyNothingIsListed) {
    const struct {
        std::int32_t Language;
        const char* Note;
    } cases[] = {
        {0, "The result file holds no step to choose."},
        {LANGUAGE_JAPANESE, "結果ファイルに選択できるステップがありません。"},
        {5, "결과 파일에 선택할 스텝이 없습니다."},
    };
    for (const auto& c : cases) {
        Language_Index = c.Language;
        const std::int32_t result = Run([&c](Extract_Step_Dialog& d) {
            EXPECT_EQ(d.List()->rowCount(), 0);
            EXPECT_TRUE(d.Empty_Note()->isVisible());
            EXPECT_EQ(d.Empty_Note()->text(), QString::fromUtf8(c.Note));
            d.OK_Button()->click();
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(Extract_Step_Dialog_Test, ReopensWhereItWasClosed) {
    Run([](Extract_Step_Dialog& d) {
        d.move(140, 90);
        QCoreApplication::processEvents();
        d.Cancel_Button()->click();
    });
    // Taken from the stored placement instead of 140, 90, as the window system may adjust a
    // requested position.
    const QPoint closed_at(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]);
    Run([closed_at](Extract_Step_Dialog& d) {
        EXPECT_EQ(d.frameGeometry().topLeft(), closed_at);
        d.Cancel_Button()->click();
    });
}

// In each of the five languages the dialog's texts are drawn with real glyphs, with steps to choose
// from and with none; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Extract_Step_Dialog_Test, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (const bool steps : {true, false}) {
            // Both branches write the directory, because the previous pass left it in the opposite
            // state.
            if (steps)
                Five_Steps();
            else
                PST_Reset_Step_Directory(PST.Step);
            const QString name = QString("extract_%1%2").arg(l.Tag, steps ? "" : "_empty");
            Run([name](Extract_Step_Dialog& d) {
                if (d.List()->rowCount() > 2) d.List()->selectRow(2);
                // Runs the event loop for 50 ms so the dialog can paint before its picture is
                // taken.
                QTest::qWait(50);
                shots::Expect_Drawn_Translated(d, name);
                d.Cancel_Button()->click();
            });
        }
    }
}

} // namespace
