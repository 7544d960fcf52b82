// The flow-line grid options dialog as the user drives it: the controls show the record, the pattern
// switch, OK, Cancel, the layout it remembers, and pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/dialog_place.h"

#include "mesh/model_record.h"
#include "model/post_view/flow_grid_options.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/post_view/flow_grid_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct Flow_Grid_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    PST_Flow_2D saved;

    void SetUp() override {
        Test_Application();
        Language_Index = 0;
        Flow_Grid_Copy(PST.Flow2D, saved);
        saved.Grid_Advanced[0] = PST.Flow2D.Grid_Advanced[0];
        PST_Flow_2D& g = PST.Flow2D;
        g.Options = Model_Word(1, 1);
        g.Setting[FLOW_GRID_MAX_H] = 256;
        g.Setting[FLOW_GRID_MAX_V] = 128;
        g.Setting[FLOW_GRID_FULL_H] = 32;
        g.Setting[FLOW_GRID_FULL_V] = 16;
        g.Setting[FLOW_GRID_BOUNDARY_H] = 4;
        g.Setting[FLOW_GRID_BOUNDARY_V] = 3;
        g.Setting[FLOW_GRID_FIXED_H] = g.Setting[FLOW_GRID_FIXED_V] = 0;
        Flow_Grid_Set_Line_Width(g, 1);
        Flow_Grid_Set_Advanced(g, 0);
        g.Grid_Advanced[2] = 0;
    }
    void TearDown() override {
        Flow_Grid_Copy(saved, PST.Flow2D);
        PST.Flow2D.Grid_Advanced[0] = saved.Grid_Advanced[0];
        Language_Index = 0;
    }

    // Runs the dialog modally and lets `act` drive it once it shows.
    static int Run(const std::function<void(Flow_Grid_Dialog&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Flow_Grid_Dialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) act(*dialog);
        });
        return Flow_Grid_Dialog_Run(nullptr);
    }
};

} // namespace

TEST_F(Flow_Grid_Dialog_Test, OKStoresWhatTheUserChose) {
    const int result = Run([](Flow_Grid_Dialog& d) {
        EXPECT_EQ(PST.Flow2D.State[0], 1);
        EXPECT_EQ(d.Count_Edit(0)->text(), "32");
        EXPECT_TRUE(d.Direction_Box(0)->isChecked());
        EXPECT_FALSE(d.Count_Edit(1)->isEnabled());
        EXPECT_FALSE(d.Direction_Box(2)->isEnabled());
        d.Direction_Box(1)->click(); // vertical on: its count can be typed
        EXPECT_TRUE(d.Count_Edit(1)->isEnabled());
        d.Count_Edit(0)->setText("100");
        d.Spin_Up(1)->click(); // 16 -> 17
        d.User_Radio()->click();
        d.Width_Edit()->setText("4");
        d.Pattern_Radio(1)->click();
        d.OK_Button()->click();
    });
    EXPECT_EQ(result, 1);
    const PST_Flow_2D& g = PST.Flow2D;
    EXPECT_EQ(g.Options, Model_Word(1, 3));
    EXPECT_EQ(g.Setting[FLOW_GRID_FULL_H], 64);
    EXPECT_EQ(g.Setting[FLOW_GRID_FULL_V], 16);
    EXPECT_EQ(Flow_Grid_Line_Width(g), -4);
    EXPECT_EQ(g.Grid_Advanced[2], 1);
    EXPECT_EQ(g.State[0], 0);
    EXPECT_EQ(g.State[1], 0);
}

// Each direction box shows the lines of the chosen pattern: lines over the whole section for Full,
// fewer, only next to its edges, for Boundary; back to Full, the first pictures again.
TEST_F(Flow_Grid_Dialog_Test, TheDirectionPicturesFollowThePattern) {
    const auto red_ink = [](const QCheckBox* box) {
        const QImage picture = box->icon().pixmap(box->iconSize()).toImage();
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.alpha() > 128 && c.red() > 150 && c.green() < 120) ++red;
            }
        return red;
    };
    Run([&](Flow_Grid_Dialog& d) {
        int full[3];
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(d.Direction_Box(k)->iconSize(), QSize(56, 40)) << k;
            full[k] = red_ink(d.Direction_Box(k));
            EXPECT_GT(full[k], 40) << k;
        }
        d.Pattern_List()->setCurrentIndex(1);
        emit d.Pattern_List()->activated(1);
        for (int k = 0; k < 3; ++k) {
            const int boundary = red_ink(d.Direction_Box(k));
            EXPECT_GT(boundary, 20) << k;
            EXPECT_LT(boundary, full[k] * 3 / 4) << k;
        }
        d.Pattern_List()->setCurrentIndex(0);
        emit d.Pattern_List()->activated(0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(red_ink(d.Direction_Box(k)), full[k]) << k;
        d.Cancel_Button()->click();
    });
}

TEST_F(Flow_Grid_Dialog_Test, AnEmptyCountKeepsTheDialogOpenAndCancelRestoresEverything) {
    const int result = Run([this](Flow_Grid_Dialog& d) {
        d.Pattern_List()->setCurrentIndex(1);
        emit d.Pattern_List()->activated(1);
        EXPECT_EQ(d.Count_Edit(0)->text(), "4");
        d.Count_Edit(0)->setText("");
        d.OK_Button()->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "Enter # of Grid Line...!");
        d.Advanced_Button()->click(); // to the basic layout, which stays after Cancel
        d.Cancel_Button()->click();
    });
    EXPECT_EQ(result, 0);
    const PST_Flow_2D& g = PST.Flow2D;
    EXPECT_EQ(g.Options, Model_Word(1, 1));
    EXPECT_EQ(g.Setting[FLOW_GRID_FULL_H], 32);
    EXPECT_EQ(g.Setting[FLOW_GRID_BOUNDARY_H], 4);
    // Opened next time in the basic layout it was closed in.
    Run([](Flow_Grid_Dialog& d) {
        EXPECT_FALSE(d.Advanced_Part()->isVisible());
        EXPECT_EQ(d.Advanced_Button()->text(), "&Advanced");
        d.Advanced_Button()->click();
        EXPECT_TRUE(d.Advanced_Part()->isVisible());
        EXPECT_EQ(d.Advanced_Button()->text(), "&Basic");
        d.close(); // the close box, in the advanced layout
    });
    Run([](Flow_Grid_Dialog& d) {
        EXPECT_TRUE(d.Advanced_Part()->isVisible());
        d.Cancel_Button()->click();
    });
}

// On the Boundary pattern a direction that has lines keeps at least one: 0 is refused with the
// range and the dialog stays open; a direction that has none may keep none.
TEST_F(Flow_Grid_Dialog_Test, ABoundaryDirectionWithLinesKeepsOne) {
    struct Case {
        std::int32_t Stored;
        bool Closes;
    };
    for (const Case c : {Case{4, false}, Case{0, true}}) {
        SCOPED_TRACE(c.Stored);
        rec.Boxes.clear();
        PST.Flow2D.Setting[FLOW_GRID_BOUNDARY_H] = c.Stored;
        bool open_after_ok = false;
        const int result = Run([&](Flow_Grid_Dialog& d) {
            d.Pattern_List()->setCurrentIndex(1);
            emit d.Pattern_List()->activated(1);
            d.Count_Edit(0)->setText("0");
            d.OK_Button()->click();
            open_after_ok = d.isVisible();
            if (open_after_ok) d.Cancel_Button()->click();
        });
        EXPECT_EQ(result, c.Closes ? 1 : 0);
        EXPECT_EQ(open_after_ok, !c.Closes);
        EXPECT_EQ(PST.Flow2D.Setting[FLOW_GRID_BOUNDARY_H], c.Stored);
        if (c.Closes) {
            EXPECT_TRUE(rec.Boxes.empty());
        } else {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text,
                      "# of Grid Line for Horizontal Direction must be a whole number from 1 to 128.");
        }
    }
}

TEST_F(Flow_Grid_Dialog_Test, AFixedGridShowsFixed) {
    PST.Flow2D.Setting[FLOW_GRID_FIXED_V] = 1;
    Run([](Flow_Grid_Dialog& d) {
        EXPECT_EQ(d.Count_Edit(0)->text(), "Fixed");
        EXPECT_EQ(d.Count_Edit(1)->text(), "Fixed");
        EXPECT_FALSE(d.Pattern_List()->isEnabled());
        EXPECT_FALSE(d.Direction_Box(0)->isEnabled());
        EXPECT_TRUE(d.Automatic_Radio()->isEnabled());
        d.OK_Button()->click();
    });
    EXPECT_EQ(PST.Flow2D.Setting[FLOW_GRID_FULL_H], 32);
}

// In each of the five languages the dialog's texts are drawn with real glyphs, advanced and basic;
// the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Flow_Grid_Dialog_Test, EveryLanguageAndFormIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (const bool advanced : {true, false}) {
            Flow_Grid_Set_Advanced(PST.Flow2D, advanced ? 0 : -1);
            Flow_Grid_Copy(PST.Flow2D, Flow_Grid_Backup);
            Flow_Grid_Dialog dialog(PST.Flow2D);
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            QTest::qWait(50);
            // Its own texts read in Korean in Korean and in English in every other language.
            const bool korean = l.Index == LANGUAGE_KOREAN;
            EXPECT_EQ(dialog.windowTitle(),
                      korean ? QString::fromUtf8("금속유동선 설정") : QString("Customize Flow Line..."));
            const QStringList kept =
                korean ? QStringList{}
                       : QStringList{"Customize",  "Flow",     "Line",       "Full",      "Boundary",
                                     "Horizontal", "Vertical", "Rotational", "Advanced",  "Basic",
                                     "OK",         "Cancel",   "Width",      "Automatic", "User",
                                     "Defined",    "Pattern",  "Knot",       "Banded",    "Fixed"};
            shots::Expect_Drawn_Translated(
                dialog, QString("flow_grid_%1_%2").arg(l.Tag, advanced ? "advanced" : "basic"), kept);
            dialog.reject();
        }
    }
}

// "Customize..." of the 2-D flow line opens the dialog over the frame, not at the screen's corner.
TEST_F(Flow_Grid_Dialog_Test, OpensOverItsOwnerThenWhereTheLastDialogStood) {
    Expect_Dialog_Opens_Over_Its_Owner_Then_At_The_Last_Place(&Flow_Grid_Dialog_Run);
}
