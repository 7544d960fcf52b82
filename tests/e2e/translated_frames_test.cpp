// A new user's upsetting in each translated language, the road of the 3-D walk: the project built in
// the tree, its stage window, the run followed by the job monitor, the strain and the load curve in
// the post-processing window with the readout on the status bar, and the HTML report. At each stop
// the whole frame is checked as a person looks at it (no English but the texts the program keeps in
// that language, no text cut or run together) and so is the report's page.
#include "forming_3d_project.h"
#include "html_report_page.h"
#include "post_pane_clicks.h"

#include "app/shell.h"
#include "app/status_bar.h"
#include "export/html_report.h"
#include "tests/shots.h"
#include "ui/common/offscreen_context.h"
#include "ui/post_view/post_pane.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace forming_3d;
namespace fs = std::filesystem;

// The names of the user's own things the frames show: the bodies (their STL solids), the libraries'
// records and the case.
const QStringList USERS_NAMES = {"billet", "upper", "lower", "Hammer", "Dry", "Upset"};

class Translated_Frames : public Forming_3D_Project, public ::testing::WithParamInterface<shots::Language> {
protected:
    void SetUp() override {
        Forming_3D_Project::SetUp();
        Language_Index = GetParam().Index;
        solver_options_ = " --upset"; // a result with its load history
        Offscreen_Render_Install();
        Set_Html_Report_Open_Hook([](const std::string&) {});
    }
    void TearDown() override {
        if (QDialog* picker = Dialog_Toolbar_Export()) delete picker;
        Set_Html_Report_Open_Hook(nullptr);
        Offscreen_Render_Remove();
        Language_Index = LANGUAGE_ENGLISH;
        Forming_3D_Project::TearDown();
    }

    // The frame as it stands, checked and kept as `stop`.
    void Check_Frame(const char* stop) {
        QCoreApplication::processEvents();
        // The shortcut palette's greyed tips name the process information dialog and its heading as
        // that dialog reads, in English but in Korean.
        QStringList kept = USERS_NAMES;
        if (GetParam().Index != LANGUAGE_KOREAN) kept += QStringList{"Process", "Information", "Problem"};
        shots::Expect_Drawn_Translated(*frame_, std::string("translated_") + stop + "_" + GetParam().Tag,
                                       kept);
    }
    // The title of the first document window of `kind`, empty when none is open.
    static std::string Title_Of_Kind(std::int32_t kind) {
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == kind && Document_Window_Of(i))
                return Document_Window_Of(i)->windowTitle().toStdString();
        return {};
    }
    // Runs the idle work until `done` or ten seconds have passed.
    static void Idle_Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Idle_Work();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

TEST_P(Translated_Frames, AnUpsettingRunsToItsReportWithEveryFrameInTheLanguage) {
    // The captions of the stage's window and of the post-processing window, as the stage popup and
    // the toolbar name those windows.
    const struct {
        std::int32_t Language;
        const char* Stage_Window;
        const char* Post_Window;
    } captions[] = {{LANGUAGE_CHINESE_SIMPLIFIED, "前处理窗口: 1工步", "后处理"},
                    {LANGUAGE_CHINESE_TRADITIONAL, "前處理視窗: 1工步", "後處理"},
                    {LANGUAGE_JAPANESE, "プリウィンドウ: 1ステージ", "ポスト処理"},
                    {LANGUAGE_KOREAN, "프리 윈도우: 1단", "후처리"}};
    const auto* caption = std::find_if(std::begin(captions), std::end(captions),
                                       [](const auto& c) { return c.Language == Language_Index; });
    ASSERT_NE(caption, std::end(captions));

    // The program's menus in the language, as the program makes them at its start.
    if (Menu_Frame == 0) Menus_Create();
    ASSERT_NO_FATAL_FAILURE(Build_Project());
    // The document menu on the bar in the language, as a new project's information dialog leaves it.
    Frame_Show_Menu(Menu_MDI);
    MDI_Menu_Refresh();
    Frame_Show_Menu(Menu_MDI);
    EXPECT_EQ(Title_Of_Kind(MDI_KIND_PREPROCESSING), caption->Stage_Window);
    ASSERT_NO_FATAL_FAILURE(Check_Frame("stage_window"));

    ASSERT_NO_FATAL_FAILURE(Check_And_Run());
    ASSERT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS);
    ASSERT_EQ(PST.Step.nStep, RUN_STEPS);
    Toggle_Tool_Window_Command(-4); // View, Tool Windows, Job Manager: shown
    ASSERT_NO_FATAL_FAILURE(Post_Pane_Click_Variable(Post_Pane_Current(), 40));
    EXPECT_EQ(Title_Of_Kind(MDI_KIND_POSTPROCESSING), caption->Post_Window);
    ASSERT_NO_FATAL_FAILURE(Check_Frame("strain"));

    // The load curve of the dies: its readout names the time and each die's load, on the status bar
    // as the program's status sink puts it there (the tests' recorder took it).
    hooks_.Status_Texts.clear();
    ASSERT_NO_FATAL_FAILURE(Post_Pane_Click_Variable(Post_Pane_Current(), 116));
    std::string readout;
    for (const std::string& text : hooks_.Status_Texts)
        if (!text.empty()) readout = text;
    ASSERT_FALSE(readout.empty()) << "no readout of the load curve";
    Status_Bar_Hook_Text(readout);
    ASSERT_NE(Status_Bar_Label(), nullptr);
    EXPECT_EQ(Status_Bar_Label()->text().toStdString(), readout);
    ASSERT_NO_FATAL_FAILURE(Check_Frame("load"));

    // The report in the language: every text of its page but the names, units and codes.
    fs::create_directories(folder_ + "report");
    const std::string page = folder_ + "report/Upset.htm";
    ASSERT_NO_FATAL_FAILURE(Write_Html_Report(page));
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the report said: " << box.Text;
    const Html_Report_Page read = Html_Report_Read(page);
    ASSERT_EQ(read.Status, 0) << read.Said;
    // The run's start time is the solver's own text ("start" from the example solver).
    for (const std::string& text : read.Texts) {
        QStringList words = shots::English_Words(QString::fromStdString(text));
        for (const QString& name : USERS_NAMES + QStringList{"QUELM", "start"}) words.removeAll(name);
        EXPECT_TRUE(words.isEmpty()) << "the report shows \"" << text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated_Frames,
                         ::testing::Values(shots::LANGUAGES[1], shots::LANGUAGES[2], shots::LANGUAGES[3],
                                           shots::LANGUAGES[4]),
                         [](const ::testing::TestParamInfo<shots::Language>& info) {
                             return std::string(info.param.Tag);
                         });

} // namespace
