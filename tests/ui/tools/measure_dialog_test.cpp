// The distance-measuring dialog as the user drives it: picks in a document window show in its
// fields, "&Clear", a click into a field, Esc and Enter, its texts in both languages, and pictures
// of it for a person to look at.
#include "tests/model/pick_hits_fixture.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/tools/application_font_back.h"

#include "model/records/measure_tool.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/tools/distance_measure.h"
#include "model/tools/pick_dispatch.h"
#include "platform/recorder.h"
#include "ui/tools/measure_dialog.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pick_fixture;

class Measure_Dialog_Test : public Pick_Test {
protected:
    Scoped_Hook_Recorder rec;

    void SetUp() override {
        Test_Application();
        Pick_Test::SetUp();
        Language_Index = 0;
        project_ = Window(MDI_KIND_PROJECT);
        MDI.MDI_Table(project_).hWnd = 501;
        Fill(PRJ.WPCS, PRJ.nWPCS, 1, Body({{0, 0, 0}, {3, 4, 0}, {1.25, -2.5, 100}}, {}, {}));
        Measure_Set_Redraw_Sink([this](Window_Key w) { redrawn.push_back(w); });
        Measure_Dialog_Sinks_Install();
    }
    void TearDown() override {
        delete dialog_.data();
        Measure_Set_Redraw_Sink(nullptr);
        Measure_Set_Readout_Sink(nullptr);
        Measure = {};
        Measure_Reset();
        Tool.Measure_State = {};
        Language_Index = 0;
        Pick_Test::TearDown();
    }

    Measure_Dialog& Open() {
        dialog_ = new Measure_Dialog;
        dialog_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.data()));
        return *dialog_;
    }
    void Click_Node(std::uint32_t node) const {
        Set_Hits({{10, 2100, 1, node}});
        std::int32_t found = 0;
        Pick_Route_Hits(project_, PICK_GESTURE_CLICK, found);
        EXPECT_EQ(found, 1);
    }
    static std::vector<std::string> Shown(const Measure_Dialog& d) {
        std::vector<std::string> t;
        for (int k = 1; k <= MEASURE_FIELD_COUNT; ++k) t.push_back(d.Field(k)->text().toStdString());
        return t;
    }

    std::int32_t project_ = 0;
    QPointer<Measure_Dialog> dialog_;
    std::vector<Window_Key> redrawn;
};

using Measure_Dialog_Texts = std::vector<std::string>;

TEST_F(Measure_Dialog_Test, PicksInADocumentWindowShowTheDistance) {
    Measure_Dialog& d = Open();
    EXPECT_EQ(Tool.Measure_State.Open, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_MEASURE);
    Click_Node(1);
    EXPECT_EQ(Shown(d), (Measure_Dialog_Texts{"0", "0", "0", "", "", "", "", "", "", ""}));
    Click_Node(2);
    EXPECT_EQ(Shown(d), (Measure_Dialog_Texts{"0", "0", "0", "3", "4", "0", "-3", "-4", "0", "5"}));
    Click_Node(3);
    EXPECT_EQ(Shown(d), (Measure_Dialog_Texts{"3", "4", "0", "1.25", "-2.5", "100", "1.75", "6.5", "-100",
                                              "100.22631"}));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(d.Field(k)->isReadOnly()) << k;
}

TEST_F(Measure_Dialog_Test, ClearFieldClickEscAndEnter) {
    Measure_Dialog& d = Open();
    Click_Node(1);
    Click_Node(2);

    // A click into a field turns picking back on, the points stay.
    Select.Pick_Mode = Select.Pick_Tool = 0;
    QTest::mouseClick(d.Field(10), Qt::LeftButton);
    EXPECT_EQ(Select.Pick_Mode, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_MEASURE);
    EXPECT_EQ(d.Field(10)->text(), "5");

    // Enter does nothing.
    QTest::keyClick(d.Field(10), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Measure.Count, 2);

    // "&Clear" empties every field and redraws the window without its markers.
    redrawn.clear();
    d.Clear_Button()->click();
    EXPECT_EQ(Shown(d), Measure_Dialog_Texts(10));
    EXPECT_EQ(Measure.Count, 0);
    EXPECT_EQ(redrawn, (std::vector<Window_Key>{501}));

    // Esc closes the tool and ends picking; the window it measured in is redrawn.
    Click_Node(3);
    redrawn.clear();
    bool closed = false;
    QObject::connect(&d, &Measure_Dialog::Closed, [&closed] { closed = true; });
    QTest::keyClick(d.Field(1), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(dialog_.isNull() || !dialog_->isVisible());
    EXPECT_EQ(Tool.Measure_State.Open, 0);
    EXPECT_EQ(Select.Pick_Mode, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
    EXPECT_EQ(redrawn, (std::vector<Window_Key>{501}));
}

TEST_F(Measure_Dialog_Test, LabelsInEveryLanguage) {
    const struct {
        std::int32_t Language;
        const char *Caption, *Group, *Clear, *From, *To, *Distance;
    } cases[] = {
        {0, "Measure the Distance of Two Nodes", "Pick nodes", "&Clear", " From (P1)", " To     (P2)",
         " Distance"},
        // Both Chinese and Japanese read the English texts.
        {2, "Measure the Distance of Two Nodes", "Pick nodes", "&Clear", " From (P1)", " To     (P2)",
         " Distance"},
        {3, "Measure the Distance of Two Nodes", "Pick nodes", "&Clear", " From (P1)", " To     (P2)",
         " Distance"},
        {4, "Measure the Distance of Two Nodes", "Pick nodes", "&Clear", " From (P1)", " To     (P2)",
         " Distance"},
        {5, "두 점간의 거리측정", "점 선택", "비우기(&C)", " 시작 (P1)", " 종료 (P2)", " 거리"},
        {9, "Measure the Distance of Two Nodes", "Pick nodes", "&Clear", " From (P1)", " To     (P2)",
         " Distance"},
    };
    for (const auto& c : cases) {
        Language_Index = c.Language;
        Measure_Dialog d;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.Caption)) << c.Language;
        EXPECT_EQ(d.Group()->title(), QString::fromUtf8(c.Group)) << c.Language;
        EXPECT_EQ(d.Clear_Button()->text(), QString::fromUtf8(c.Clear)) << c.Language;
        EXPECT_EQ(d.Row_Label(0)->text(), QString::fromUtf8(c.From)) << c.Language;
        EXPECT_EQ(d.Row_Label(1)->text(), QString::fromUtf8(c.To)) << c.Language;
        EXPECT_EQ(d.Row_Label(2)->text(), QString::fromUtf8(c.Distance)) << c.Language;
        EXPECT_EQ(d.size(), Measure_Dialog::Client_Size(Menu_Height > 0 ? Menu_Height : 21));
    }
}

// The dialog's own words, which read in English in every language but Korean.
const QStringList MEASURE_ENGLISH_WORDS = {"Measure", "the",   "Distance", "Two", "Nodes",
                                           "Pick",    "nodes", "Clear",    "From"};

// In each of the five languages the dialog's texts are drawn with real glyphs and in the language once
// two nodes are picked; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Measure_Dialog_Test, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Measure_Dialog& d = Open();
        Click_Node(2);
        Click_Node(3);
        QTest::qWait(50);
        shots::Expect_Drawn_Translated(d, QString("measure_%1").arg(l.Tag),
                                       l.Index == LANGUAGE_KOREAN ? QStringList{} : MEASURE_ENGLISH_WORDS);
        delete dialog_.data();
    }
}

// In the Latin font and in the wider Japanese one (what a Japanese locale gets) every text stands whole.
TEST_F(Measure_Dialog_Test, EveryTextStandsWholeInEitherFont) {
    const Application_Font_Back back;
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        ASSERT_TRUE(shots::Use_Font_Language(c, back.Font())) << c.Font << " is installed";
        Measure_Dialog& d = Open();
        Click_Node(2);
        Click_Node(3);
        QTest::qWait(50);
        shots::Expect_Drawn_Translated(d, QString("measure_font_%1").arg(c.Tag), MEASURE_ENGLISH_WORDS);
        delete dialog_.data();
    }
}

} // namespace
