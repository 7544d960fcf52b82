// The flow-line settings page as the user drives it: a change of seed body keeps the counts just
// typed over the re-read of the flow lines, the count checks with their messages, the family boxes
// and Cancel, the close box, the layout it remembers, and pictures of it for a person to look at.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/dialog_place.h"

#include "mesh/model_record.h"
#include "model/post_view/flow_line_settings.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/post_view/flow_line_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

struct Flow_Line_Page_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    Post_Service_Hooks saved_hooks;
    std::string saved_file = std::string(PST.File.View());
    std::int32_t saved_current = PST.Step.Current;
    std::int32_t saved_steps = PST.Step.nStep;
    std::int32_t saved_variable = PST.Variable;
    std::uint8_t saved_advanced[3] = {PST.Flow3D.Flow_Advanced[0], PST.Flow3D.Flow_Advanced[1],
                                      PST.Flow3D.Flow_Advanced[2]};
    std::filesystem::path folder;
    std::vector<std::string> calls;

    void SetUp() override {
        Test_Application();
        Language_Index = 0;
        folder = std::filesystem::temp_directory_path() / ("flow_line_page_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const std::string result = (folder / "case.q3dsrf").string();
        std::ofstream(result, std::ios::binary) << "result";
        PST.File.Set(result);
        PST.Step.Current = 1;
        PST.Step.nStep = 1;
        PST.Variable = Model_Word(10, 0);
        PST_Flow_3D& f = PST.Flow3D;
        PST_Reset_Flow_Lines_3D(f);
        f.nQuad = 4;
        f.Flow_Advanced[0] = 0;
        f.Flow_Advanced[1] = 1;
        f.Flow_Advanced[2] = 0;
        // The result reader's re-read resets the whole record before it builds the lines.
        Post_Service_Hooks hooks;
        hooks.Read_Flow_Lines = [this](std::int32_t mode) {
            calls.push_back("Read " + std::to_string(mode));
            PST_Reset_Flow_Lines_3D(PST.Flow3D);
            PST.Flow3D.nQuad = 4;
        };
        hooks.Read_Step_Directory = [](std::int32_t, std::int32_t& status) { status = 1; };
        hooks.Mirror_Bodies = [this](std::int32_t, std::int32_t, std::int32_t) { calls.push_back("Mirror"); };
        saved_hooks = Set_Post_Service_Hooks(hooks);
    }
    void TearDown() override {
        Set_Post_Service_Hooks(saved_hooks);
        PST_Reset_Flow_Lines_3D(PST.Flow3D);
        std::copy(saved_advanced, saved_advanced + 3, PST.Flow3D.Flow_Advanced);
        PST.File.Set(saved_file);
        PST.Step.Current = saved_current;
        PST.Step.nStep = saved_steps;
        PST.Variable = saved_variable;
        std::filesystem::remove_all(folder);
        Language_Index = 0;
    }

    // Opens the page as the post panel does and lets `act` drive it once it shows.
    static int Run(const std::function<void(Dialog_PST_Flow&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* page = qobject_cast<Dialog_PST_Flow*>(QApplication::activeModalWidget());
            ASSERT_NE(page, nullptr);
            act(*page);
        });
        return Flow_Line_Page_Run(nullptr);
    }
};

} // namespace

TEST_F(Flow_Line_Page_Test, AShapeChangeKeepsTheCountsAndFamilies) {
    const int result = Run([](Dialog_PST_Flow& d) {
        EXPECT_EQ(PST.Flow3D.State[0], 1);
        EXPECT_EQ(d.Shape_List()->currentIndex(), 0);
        d.Shape_List()->setCurrentIndex(2); // sphere
        d.Direction_Box(2)->click();
        d.Direction_Box(3)->click();
        d.Count_Edit(1)->setText("48");
        d.Count_Edit(2)->setText("20");
        d.Spin_Up(3)->click(); // 32 -> 33
        d.OK_Button()->click();
    });
    EXPECT_EQ(result, 1);
    const PST_Flow_3D& f = PST.Flow3D;
    EXPECT_EQ(calls, (std::vector<std::string>{"Read 1", "Read 0", "Mirror"}));
    EXPECT_EQ(f.List_Choice, 3);
    EXPECT_EQ(f.Horizontal, 1);
    EXPECT_EQ(f.Vertical, 1);
    EXPECT_EQ(f.Rotational, 1);
    EXPECT_EQ(f.nHorizontal, 48);
    EXPECT_EQ(f.nVertical, 20);
    EXPECT_EQ(f.nRotational, 33);
    EXPECT_EQ(f.State[0], 0);
    EXPECT_EQ(f.State[1], 0);
    EXPECT_TRUE(rec.Boxes.empty());
}

// The family boxes show the lines of the chosen seed body: picking another shape gives each box a
// picture of its own, drawn and unlike the other shapes' pictures; back to the first shape, the first
// pictures again.
TEST_F(Flow_Line_Page_Test, TheFamilyPicturesFollowTheShape) {
    Run([](Dialog_PST_Flow& d) {
        QImage shown[3][3];
        for (int shape = 0; shape < 3; ++shape) {
            d.Shape_List()->setCurrentIndex(shape);
            for (int family = 1; family <= 3; ++family) {
                const QCheckBox* box = d.Direction_Box(family);
                EXPECT_EQ(box->iconSize(), QSize(64, 48));
                const QImage picture = box->icon().pixmap(box->iconSize()).toImage();
                int inked = 0;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        if (picture.pixelColor(x, y).alpha() > 128) ++inked;
                EXPECT_GT(inked, 64 * 48 / 10) << shape << " " << family;
                for (int other = 0; other < shape; ++other)
                    EXPECT_NE(picture, shown[other][family - 1]) << shape << " " << family;
                shown[shape][family - 1] = picture;
            }
        }
        d.Shape_List()->setCurrentIndex(0);
        for (int family = 1; family <= 3; ++family)
            EXPECT_EQ(d.Direction_Box(family)->icon().pixmap(QSize(64, 48)).toImage(), shown[0][family - 1]);
        d.Cancel_Button()->click();
    });
}

TEST_F(Flow_Line_Page_Test, CountChecksShowTheirMessages) {
    // A count is taken as its magnitude held to the bounds, the user told of the bound; an empty
    // count and one that is no number keep the page open; the page closes once every field is mended.
    const std::string maximum = "Maximum # of Flow Line is 256";
    const unsigned information = MB_OK | MB_ICONINFORMATION | MB_TASKMODAL;
    const unsigned error = MB_OK | MB_ICONERROR | MB_TASKMODAL;
    const auto shown = [this] {
        std::vector<std::pair<std::string, unsigned>> boxes;
        for (const Recorded_Message_Box& b : rec.Boxes) boxes.emplace_back(b.Text, b.Style);
        rec.Clear();
        return boxes;
    };
    using Boxes = std::vector<std::pair<std::string, unsigned>>;
    const int result = Run([&](Dialog_PST_Flow& d) {
        d.Count_Edit(1)->setText("300");
        d.Count_Edit(2)->clear();
        d.Count_Edit(3)->setText("-20");
        d.OK_Button()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shown(), (Boxes{{maximum, information}, {"Enter # of Flow Line...!", error}}));
        d.Count_Edit(2)->setText("ten");
        d.OK_Button()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shown(), (Boxes{{maximum, information}, {"Enter # of Flow Line...!", error}}));
        d.Count_Edit(2)->setText("0");
        d.User_Radio()->click();
        d.Width_Edit()->setText("25");
        d.OK_Button()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shown(), (Boxes{{maximum, information},
                                  {"Line Width must be a whole number from 1 to 10.", error}}));
        d.Width_Edit()->setText("10");
        d.OK_Button()->click();
        EXPECT_EQ(shown(), (Boxes{{maximum, information}}));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(PST.Flow3D.nHorizontal, 256);
    EXPECT_EQ(PST.Flow3D.nVertical, 0);
    EXPECT_EQ(PST.Flow3D.nRotational, 20);
    EXPECT_EQ(Flow_Line_Width(PST.Flow3D), -10);
    EXPECT_TRUE(calls.empty()); // the seed body did not change
}

TEST_F(Flow_Line_Page_Test, FamilyBoxesTakeEffectAtOnceAndCancelRestoresThem) {
    PST.Flow3D.nQuad = 0; // no four-node items: no rotational lines
    PST.Flow3D.Rotational = 1;
    PST.Flow3D.Flow_Advanced[2] = 1;
    const int result = Run([](Dialog_PST_Flow& d) {
        EXPECT_FALSE(d.Direction_Box(3)->isEnabled());
        EXPECT_FALSE(d.Direction_Box(3)->isChecked());
        EXPECT_FALSE(d.Count_Edit(3)->isEnabled());
        // The pattern from the settings shows checked, but only "&Line" can be chosen.
        EXPECT_TRUE(d.Pattern_Radio(1)->isChecked());
        EXPECT_FALSE(d.Pattern_Radio(1)->isEnabled());
        EXPECT_TRUE(d.Pattern_Radio(0)->isEnabled());
        d.Direction_Box(2)->click();
        EXPECT_EQ(PST.Flow3D.Vertical, 1);
        EXPECT_TRUE(d.Count_Edit(2)->isEnabled());
        d.Direction_Box(1)->click();
        EXPECT_EQ(PST.Flow3D.Horizontal, 0);
        EXPECT_FALSE(d.Spin_Up(1)->isEnabled());
        d.Shape_List()->setCurrentIndex(1);
        d.Cancel_Button()->click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(PST.Flow3D.Horizontal, 1);
    EXPECT_EQ(PST.Flow3D.Vertical, 0);
    EXPECT_EQ(PST.Flow3D.List_Choice, 1);
    EXPECT_EQ(PST.Flow3D.Flow_Advanced[2], 1);
    EXPECT_TRUE(calls.empty());

    // The close box keeps the family changes already made and takes nothing else.
    Run([](Dialog_PST_Flow& d) {
        d.Direction_Box(2)->click();
        d.Shape_List()->setCurrentIndex(2);
        d.Count_Edit(1)->setText("5");
        d.close();
    });
    EXPECT_EQ(PST.Flow3D.Vertical, 1);
    EXPECT_EQ(PST.Flow3D.List_Choice, 1);
    EXPECT_EQ(PST.Flow3D.nHorizontal, 32);
    EXPECT_EQ(PST.Flow3D.State[0], 0);
}

TEST_F(Flow_Line_Page_Test, ReopensInTheLayoutItWasClosedIn) {
    Run([](Dialog_PST_Flow& d) {
        EXPECT_TRUE(d.Advanced_Part()->isVisible()); // no stored layout: Advanced
        EXPECT_EQ(d.Layout_Button()->text(), "&Basic");
        EXPECT_TRUE(d.Automatic_Radio()->isChecked());
        EXPECT_FALSE(d.Width_Edit()->isVisible());
        d.User_Radio()->click();
        EXPECT_TRUE(d.Width_Edit()->isVisible());
        const int advanced_height = d.height();
        d.Layout_Button()->click();
        EXPECT_FALSE(d.Advanced_Part()->isVisible());
        EXPECT_EQ(d.Layout_Button()->text(), "&Advanced");
        QTest::qWait(0);
        EXPECT_LT(d.height(), advanced_height);
        d.Cancel_Button()->click();
    });
    EXPECT_EQ(Flow_Line_Layout(PST.Flow3D), -1);
    Run([](Dialog_PST_Flow& d) {
        EXPECT_FALSE(d.Advanced_Part()->isVisible());
        EXPECT_EQ(d.Layout_Button()->text(), "&Advanced");
        d.Layout_Button()->click();
        d.close();
    });
    EXPECT_EQ(Flow_Line_Layout(PST.Flow3D), 1);
}

// The page's texts in each language: English in Chinese and Japanese, Korean in Korean but for the
// width and pattern groups, which read in English there too (in the terms of the 2-D flow grid
// dialog, which shows the same choices).
TEST_F(Flow_Line_Page_Test, TextsOfEachLanguage) {
    const struct {
        std::int32_t Language;
        const char *Caption, *Cube, *Rotational, *Basic, *Automatic, *Knot;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Customize Flow Line...", "Cube", "Rotational", "&Basic", "&Automatic",
         "Line && &Knot"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Customize Flow Line...", "Cube", "Rotational", "&Basic", "&Automatic",
         "Line && &Knot"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Customize Flow Line...", "Cube", "Rotational", "&Basic", "&Automatic",
         "Line && &Knot"},
        {LANGUAGE_JAPANESE, "Customize Flow Line...", "Cube", "Rotational", "&Basic", "&Automatic",
         "Line && &Knot"},
        {LANGUAGE_KOREAN, "금속유동선 설정", "육면체", "회전방향", "기본(&B)", "&Automatic", "Line && &Knot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        PST_Flow_Lines_Backup(PST.Flow3D, PST_Flow_3D_Backup);
        Dialog_PST_Flow d(PST.Flow3D);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(d.Shape_List()->itemText(1), QString::fromUtf8(c.Cube));
        EXPECT_EQ(d.Family_Group(3)->title(), QString::fromUtf8(c.Rotational));
        EXPECT_EQ(d.Layout_Button()->text(), QString::fromUtf8(c.Basic));
        EXPECT_EQ(d.Automatic_Radio()->text(), QString::fromUtf8(c.Automatic));
        EXPECT_EQ(d.Pattern_Radio(1)->text(), QString::fromUtf8(c.Knot));
        d.reject();
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// In each of the five languages the page's texts are drawn with real glyphs for the three kinds of
// line start, advanced and basic; the pictures are kept for a person when QUELM_SCREENSHOTS names a
// folder.
TEST_F(Flow_Line_Page_Test, EveryLanguageAndChoiceIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (const int shape : {1, 2, 3}) {
            const bool advanced = shape != 2;
            PST.Flow3D.Flow_Advanced[0] = static_cast<std::uint8_t>(advanced ? 0 : -1);
            PST.Flow3D.Flow_Advanced[1] = static_cast<std::uint8_t>(shape == 3 ? -3 : 1);
            PST.Flow3D.List_Choice = shape;
            PST.Flow3D.Vertical = 1;
            PST_Flow_Lines_Backup(PST.Flow3D, PST_Flow_3D_Backup);
            Dialog_PST_Flow page(PST.Flow3D);
            page.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
            QTest::qWait(50);
            shots::Expect_Drawn_Translated(
                page,
                QString("flow_line_%1_%2_%3").arg(l.Tag).arg(shape).arg(advanced ? "advanced" : "basic"),
                {"OK", "Cancel"});
            page.reject();
        }
    }
}

// "Customize..." of the 3-D flow line opens its page over the frame, not at the screen's corner.
TEST_F(Flow_Line_Page_Test, OpensOverItsOwnerThenWhereTheLastDialogStood) {
    Expect_Dialog_Opens_Over_Its_Owner_Then_At_The_Last_Place(&Flow_Line_Page_Run);
}
