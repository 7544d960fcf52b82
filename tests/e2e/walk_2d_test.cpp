// A new user's first 2-D project, the whole road through the program's menus and dialogs with the
// example launchers installed beside the program by their script: File, New as a 2-D axisymmetric
// project; the upsetting drawing (testdata/dxf/upsetting.dxf: billet, upper and lower plate) imported
// with the billet clicked first, the automatic process taken; material, press and friction from
// libraries; Check Simulation Data's Check and Run; the job monitor to the end; the result in the post
// view; a CSV table of every step and the HTML report from the export picker.
#include "forming_3d_project.h"
#include "html_report_page.h"
#include "post_pane_clicks.h"

#include "app/file_toolbar.h"
#include "export/html_report.h"
#include "model/dxf/dxf_module.h"
#include "model/records/post_record.h"
#include "model/records/process_record.h"
#include "post/history_refresh.h"
#include "tests/post/fake_q2d_solver.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"
#include "tests/window_body_rect.h"
#include "ui/common/offscreen_context.h"
#include "ui/dxf/dxf_import_dialog.h"
#include "ui/dxf/dxf_window.h"
#include "ui/post_view/post_pane.h"
#include "ui/project/project_info_dialog.h"

#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace forming_3d;
namespace fs = std::filesystem;

// The drawing's profiles by their place: x from, x to, y from, y to.
struct Walk_2D_Profile {
    const char* Name;
    std::array<double, 4> Range;
};
constexpr Walk_2D_Profile WALK_2D_BILLET = {"billet", {0, 20, 0, 30}};
constexpr Walk_2D_Profile WALK_2D_UPPER = {"upper plate", {0, 40, 30, 40}};
constexpr Walk_2D_Profile WALK_2D_LOWER = {"lower plate", {0, 40, -10, 0}};

// Steps the example solver writes, and the width of its strip in quadrilaterals (its default).
constexpr int WALK_2D_STEPS = 4;
constexpr int WALK_2D_STRIP = 2;

class Walk_2D : public Forming_3D_Project {
protected:
    void SetUp() override {
        Forming_3D_Project::SetUp();
        Offscreen_Render_Install();
        Set_Html_Report_Open_Hook([this](const std::string& path) { shown_reports_.push_back(path); });
    }
    void TearDown() override {
        if (QDialog* picker = Dialog_Toolbar_Export()) delete picker;
        Set_Html_Report_Open_Hook(nullptr);
        Offscreen_Render_Remove();
        for (const char* name :
             {"QUELM_EXAMPLE_SOLVER_STEPS", "QUELM_EXAMPLE_SOLVER_PAUSE_MS", "QUELM_EXAMPLE_SOLVER_OPTIONS"})
            ::unsetenv(name);
        Forming_3D_Project::TearDown();
    }

    // The profile of the import's drawing that lies at `p`, 0 when none does.
    static int Profile_At(const Walk_2D_Profile& p) {
        for (int i = 1; i <= DXF.nModel; ++i) {
            const double* r = DXF.Model(i).Range;
            bool same = true;
            for (int k = 0; k < 4; ++k) same &= std::abs(r[k] - p.Range[k]) < 1e-6;
            if (same) return i;
        }
        return 0;
    }
    // The middle of profile `p` in the DXF window, in its widget's pixels.
    static QPoint Middle_Of(const DXF_Window& w, const Walk_2D_Profile& p) {
        const double* b = MDI.MDI_Table(w.Record()).View_Box;
        const double x = (p.Range[0] + p.Range[1]) / 2, y = (p.Range[2] + p.Range[3]) / 2;
        return QPoint(static_cast<int>((x - b[0]) / (b[2] - b[0]) * w.width()),
                      static_cast<int>((b[3] - y) / (b[3] - b[1]) * w.height()));
    }

    // Runs `act` on the modal dialog of kind T once it is up (within five seconds); `driven` tells
    // whether it was.
    template <class T> static void When_Modal(bool& driven, std::function<void(T*)> act) {
        auto* poll = new QTimer;
        poll->setInterval(50);
        QObject::connect(poll, &QTimer::timeout, [poll, &driven, act, tries = 100]() mutable {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (dialog || --tries == 0) {
                poll->stop();
                poll->deleteLater();
            }
            if (dialog) {
                driven = true;
                act(dialog);
            }
        });
        poll->start();
    }

    // File, New: the project information dialog with a title typed, "2D Axis-symmetric" chosen, OK.
    void New_2D_Project() {
        bool driven = false;
        When_Modal<PRJ_Info_Dialog>(driven, [](PRJ_Info_Dialog* info) {
            if (Language_Index == LANGUAGE_ENGLISH) {
                EXPECT_EQ(info->Simulation_Button(0)->text(), "&2D Axis-symmetric");
            }
            info->Title_Edit()->selectAll();
            QTest::keyClicks(info->Title_Edit(), "Upset 2D");
            QTest::mouseClick(info->Simulation_Button(0), Qt::LeftButton, {},
                              QPoint(8, info->Simulation_Button(0)->height() / 2));
            QTest::mouseClick(info->OK_Button(), Qt::LeftButton);
        });
        Choose_Menu_Command(1110);
        ASSERT_TRUE(driven) << "no Process Information dialog";
        EXPECT_EQ(Model_Word_Low(PRJ.Info.Type), 2);
        EXPECT_EQ(PRJ.Info.Simulation, 1);
        EXPECT_EQ(PRJ.Info.Title.View(), "Upset 2D");
    }

    // Insert, Model, From File with the drawing: in the import preview the billet, then the upper and
    // the lower plate clicked (`look` sees the dialog then), OK; the automatic process answered Yes, its
    // question left in hooks_.
    void Import_Drawing(const std::function<void(DXF_Import_Dialog&)>& look = {}) {
        const std::string drawing = folder_ + "upsetting.dxf";
        fs::copy_file(QUELM_TESTDATA "/dxf/upsetting.dxf", drawing);
        chosen_ = {drawing};
        bool driven = false;
        std::vector<std::int32_t> before, after; // the identifiers of billet, upper and lower plate
        When_Modal<DXF_Import_Dialog>(driven, [&](DXF_Import_Dialog* dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            ASSERT_EQ(DXF.nModel, 3);
            for (const Walk_2D_Profile* p : {&WALK_2D_BILLET, &WALK_2D_UPPER, &WALK_2D_LOWER}) {
                const int i = Profile_At(*p);
                ASSERT_GT(i, 0) << p->Name;
                before.push_back(DXF.Model(i).Profile.ID);
            }
            for (const Walk_2D_Profile* p : {&WALK_2D_BILLET, &WALK_2D_UPPER, &WALK_2D_LOWER})
                QTest::mouseClick(dialog->Window(), Qt::LeftButton, {}, Middle_Of(*dialog->Window(), *p));
            for (const Walk_2D_Profile* p : {&WALK_2D_BILLET, &WALK_2D_UPPER, &WALK_2D_LOWER})
                after.push_back(DXF.Model(Profile_At(*p)).Profile.ID);
            shots::Save_Picture(dialog->grab(), "walk_2d_dxf_import");
            if (look) look(*dialog);
            QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
        });
        hooks_.Clear();
        hooks_.Script_Buttons({IDYES});
        Choose_Menu_Command(2451);
        ASSERT_TRUE(driven) << "no DXF import dialog";
        // The preview numbers the column from the top; the clicks make the billet 0.
        EXPECT_EQ(before, (std::vector<std::int32_t>{1, 0, 2}));
        EXPECT_EQ(after, (std::vector<std::int32_t>{0, 1, 2}));
        ASSERT_EQ(hooks_.Boxes.size(), 1u) << hooks_.Boxes.front().Text;
    }

    // The row `text` of the post pane's variable tree (in `group` when one is named) clicked, and
    // what it shows drawn.
    static void Click_Variable(Post_Pane* pane, const char* text, const char* group = nullptr) {
        ASSERT_NO_FATAL_FAILURE(Post_Pane_Click_Row(pane, text, group));
        QCoreApplication::processEvents();
    }

    // What the run's script printed (its log in the project folder).
    std::string Log_Of_The_Run() const {
        std::ifstream log(folder_ + "Upset.log", std::ios::binary);
        return "the run's log:\n" + std::string(std::istreambuf_iterator<char>(log), {});
    }

    std::vector<std::string> shown_reports_; // the reports handed to the browser
};

TEST_F(Walk_2D, AnUpsettingDrawingRunsThroughTheExampleLaunchersToItsReport) {
    Make_Frame();
    frame_->resize(1100, 800);
    // The frame's menu as the program's start shows it, before any project.
    if (Menu_Frame == 0) Menus_Create();
    Frame_Show_Menu(Menu_Frame);
    ASSERT_NO_FATAL_FAILURE(New_2D_Project());
    ASSERT_NO_FATAL_FAILURE(Import_Drawing());
    EXPECT_EQ(hooks_.Boxes[0].Text, "Do you want to make overall process automatically?");

    // The automatic process: the billet the workpiece, the plates the upper and the lower die of one
    // stage, each where the drawing has it.
    ASSERT_EQ(PRJ.nWPCS, 1);
    ASSERT_EQ(PRJ.nUDIE, 1);
    ASSERT_EQ(PRJ.nLDIE, 1);
    for (const auto& [body, p] :
         {std::pair{&PRJ_UDIE(1), WALK_2D_UPPER}, std::pair{&PRJ_LDIE(1), WALK_2D_LOWER}}) {
        SCOPED_TRACE(p.Name);
        EXPECT_NEAR(body->Range[2], p.Range[2], 1e-6);
        EXPECT_NEAR(body->Range[3], p.Range[3], 1e-6);
    }
    EXPECT_EQ(PRJ_WPCS(1).Name.View(), "Circular Cylinder");
    EXPECT_NEAR(PRJ_WPCS(1).Local_A[2], 20, 1e-9);
    EXPECT_NEAR(PRJ_WPCS(1).Local_B[0], 30, 1e-9);
    ASSERT_GT(Entry_Of(PRJ_ITEM_WORKPIECE), 0);
    ASSERT_GT(Entry_Of(PRJ_ITEM_UPPER_DIE), 0);
    ASSERT_GT(Entry_Of(PRJ_ITEM_LOWER_DIE), 0);
    QCoreApplication::processEvents();
    shots::Save_Picture(frame_->grab(), "walk_2d_process");

    // Check right after the process: the stroke it set is the stage's, no line says that its points
    // are missing (the material, press and friction still are).
    {
        Run_Check_Window* check = Run_Check_Window_Open(frame_.get(), {});
        ASSERT_NE(check, nullptr);
        check->Command(CHK_ID_CHECK);
        EXPECT_GT(CHK.nList, 0);
        for (std::int32_t l = 1; l <= CHK.nList; ++l)
            EXPECT_EQ(std::string(CHK.List(l).Text.View()).find("stroke control"), std::string::npos)
                << CHK.List(l).Text.View();
        check->reject();
        QCoreApplication::processEvents();
    }

    // Material, press and friction from the libraries.
    ASSERT_NO_FATAL_FAILURE(Take_Run_Libraries());
    Expect_Conditions_As_Taken();

    // The forming condition shows the stroke the automatic process filled in: distance control from
    // the upper plate's first point (P1, upper die 1 node 1) to the lower plate's (P2, lower die 1
    // node 1), the height between them. A shorter stroke typed over it, OK; the points stay.
    std::pair<QString, QString> stroke_shown;
    ASSERT_NO_FATAL_FAILURE(Enter_Stroke("9", nullptr, &stroke_shown));
    // The upper plate's first point is (0, 30), the lower plate's (0, -10).
    EXPECT_EQ(stroke_shown, (std::pair<QString, QString>("Distance", "40")));
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Value, 9.0);
    EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Control, 2);
    EXPECT_EQ(
        std::vector<int>(std::begin(PRJ.Zaveduv(1).Stroke_Nodes), std::end(PRJ.Zaveduv(1).Stroke_Nodes)),
        (std::vector<int>{1, 1, -1, 1}));

    // Saved, checked and run from Check Simulation Data with the example launcher beside the program.
    chosen_ = {folder_ + "Upset.q2dprj"};
    ASSERT_EQ(Save_Project(1), SAVE_SAVED);
    ::setenv("QUELM_EXAMPLE_SOLVER_STEPS", std::to_string(WALK_2D_STEPS).c_str(), 1);
    ::setenv("QUELM_EXAMPLE_SOLVER_PAUSE_MS", "100", 1);
    ::unsetenv("QUELM_EXAMPLE_SOLVER_OPTIONS");
    const std::string launcher(Batch_Solver_Name(2, PRJ.Info.Problem));
    ASSERT_NO_FATAL_FAILURE(Install_Example_Launcher(launcher));
    ASSERT_NO_FATAL_FAILURE(Check_Then_Run());

    // The job monitor follows the run to its end.
    std::vector<int> overall;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (JOB.Job.RunState != JOB_RUN_SUCCESS && std::chrono::steady_clock::now() < end) {
        Idle_Work();
        QCoreApplication::processEvents();
        if (overall.empty() || overall.back() != JOB.Job.Overall) overall.push_back(JOB.Job.Overall);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS) << Log_Of_The_Run();
    EXPECT_EQ(JOB.Job.Overall, 100);
    EXPECT_GE(overall.size(), 2u) << "the monitor showed the run only at its end";
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the run said: " << box.Text;

    // The post-processing pane has shown itself with the run's result: every step listed, the last
    // shown.
    const auto shown = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (PST.Step.nStep < WALK_2D_STEPS && std::chrono::steady_clock::now() < shown) {
        Idle_Work();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(PST.Step.nStep, WALK_2D_STEPS);
    EXPECT_EQ(PST.Step.Current, WALK_2D_STEPS);
    for (int s = 1; s <= WALK_2D_STEPS; ++s) EXPECT_EQ(PST.Step.Step_Number(s), 10 * s);
    Post_Pane* pane = Post_Pane_Current();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(Pane_Visible(WINDOW_POSTPROCESSING));
    ASSERT_EQ(pane->Steps()->rowCount(), WALK_2D_STEPS);
    // The tree offers the strain as its current row; the mesh alone is shown until a row is clicked.
    ASSERT_NO_FATAL_FAILURE(Click_Variable(pane, "None"));
    ASSERT_NO_FATAL_FAILURE(Click_Variable(pane, "Effective strain"));
    EXPECT_EQ(PST.Variable, 40);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the post view said: " << box.Text;

    // The contour on the window: the strip in bands from low strain at its left end (green) to high
    // strain at its right end (red), under a legend of the run's strain.
    std::int32_t view = 0;
    for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
        if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) view = i;
    ASSERT_GT(view, 0) << "no post-processing window";
    Document_Window* window = Document_Window_Of(view);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    const QImage image = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    shots::Save_Picture(QPixmap::fromImage(image), "walk_2d_strain");
    ASSERT_EQ(PST.nWPCS, 1);
    const QRect body = Window_Body_Rect(MDI.MDI_Table(view), PST.WPCS(1), image);
    ASSERT_GE(body.width(), 20);
    ASSERT_GE(body.height(), 4);
    const QRgb left = image.pixel(body.left() + 2, body.center().y());
    const QRgb right = image.pixel(body.right() - 2, body.center().y());
    EXPECT_GT(qRed(right), qRed(left) + 100) << std::hex << left << " " << right;
    EXPECT_GT(qGreen(left), qGreen(right) + 100) << std::hex << left << " " << right;

    // "Load vs. stroke", "YY": the upper die's load in tons over the stroke, a row a step (the first
    // and the last as the solver wrote them, whatever the graph's default filter does between).
    ASSERT_NO_FATAL_FAILURE(Click_Variable(pane, "YY", "Load vs. stroke"));
    const PST_Die_History& load = PST.Load_History;
    ASSERT_EQ(load.nRow, WALK_2D_STEPS);
    for (const int s : {1, WALK_2D_STEPS}) {
        EXPECT_NEAR(load.X(s), Fake_Q2D_Solver_Stroke(s), 1e-9) << s;
        EXPECT_NEAR(load.V(s), Fake_Q2D_Solver_Load(s) / 981.0, 1e-9) << s;
    }
    ASSERT_NO_FATAL_FAILURE(Click_Variable(pane, "Effective strain"));

    // File, Export, CSV (Excel) of every step: one table a step, each holding its step's nodes and
    // strains as the solver wrote them.
    fs::create_directories(folder_ + "csv");
    Export_Steps(2183, folder_ + "csv/Upset.csv", {1, 2, 3, 4});
    for (int s = 1; s <= WALK_2D_STEPS; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "csv/Upset_%06d.csv", 10 * s);
        SCOPED_TRACE(name);
        const std::vector<std::array<double, 4>> rows = Forming_3D_Table_Rows(folder_ + name);
        const Q2D_Test_Step written = Fake_Q2D_Solver_Upset_Step(WALK_2D_STRIP, s);
        // The workpiece's zone first: its node rows, then its quadrilaterals' rows of four node
        // numbers; the plates' zones after it.
        const std::size_t nodes = written.XY.size() / 2, quads = written.Elements.size() / 4;
        ASSERT_GT(rows.size(), nodes + quads);
        for (std::size_t e = 0; e < quads; ++e)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(rows[nodes + e][c], written.Elements[4 * e + c]) << e;
        for (std::size_t k = 0; k < nodes; ++k) {
            EXPECT_NEAR(rows[k][0], written.XY[2 * k], 1e-6) << k;
            EXPECT_NEAR(rows[k][1], written.XY[2 * k + 1], 1e-6) << k;
            EXPECT_NEAR(rows[k][3], written.N_Sections.at(18)[k], 1e-6) << k;
        }
    }
    EXPECT_EQ(PST.Step.Current, WALK_2D_STEPS);

    // The HTML report from the export picker's HTML button: the page and its pictures beside it,
    // handed to the browser once, naming the project and its 2-D run.
    fs::create_directories(folder_ + "report");
    const std::string page = folder_ + "report/Upset.htm";
    ASSERT_NO_FATAL_FAILURE(Write_Html_Report(page));
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the report said: " << box.Text;
    EXPECT_EQ(shown_reports_, std::vector<std::string>{page});
    const Html_Report_Page read = Html_Report_Read(page);
    ASSERT_EQ(read.Status, 0) << read.Said;
    for (const std::string& line : read.Faults) ADD_FAILURE() << line;
    std::set<fs::path> in_folder;
    for (const auto& f : fs::directory_iterator(folder_ + "report/Upset.files")) in_folder.insert(f.path());
    EXPECT_FALSE(read.Pictures.empty());
    EXPECT_EQ(read.Pictures, in_folder);
    EXPECT_EQ(read.Value_Of("File Name"), "Upset");
    EXPECT_EQ(read.Value_Of("Simulation Mode"), "2D Flow");
    // The upper die's largest load, as the solver wrote it in kgf, shown in tons.
    const auto yy = std::find(read.Texts.begin(), read.Texts.end(), "Load: YY (ton)");
    ASSERT_NE(yy, read.Texts.end()) << read.Said;
    const auto maximum = std::find(yy, read.Texts.end(), "Maximum");
    ASSERT_GE(std::distance(maximum, read.Texts.end()), 3) << read.Said;
    EXPECT_NEAR(std::stod(*(maximum + 2)), Fake_Q2D_Solver_Load(WALK_2D_STEPS) / 981.0, 1e-3) << read.Said;
}

// The same road in each translated language, every frame checked as a person looks at it (no English
// but the texts the program keeps in that language, no text cut or run together): the import's
// preview, the automatic process's question, the stage's window with the stroke points the process
// set, Check, the forming condition on each of its pages and the result in the post view.
class Walk_2D_Translated : public Walk_2D, public ::testing::WithParamInterface<shots::Language> {
protected:
    void SetUp() override {
        Walk_2D::SetUp();
        Language_Index = GetParam().Index;
    }
    void TearDown() override {
        Language_Index = LANGUAGE_ENGLISH;
        Walk_2D::TearDown();
    }
    // `w` as it stands, checked and kept as `stop`; the names are the user's own (the project's, the
    // libraries' records).
    // `kept` adds words the frame keeps in English in that language.
    void Check_Frame(QWidget& w, const std::string& stop, const QStringList& kept = {}) {
        QCoreApplication::processEvents();
        // The shortcut palette's greyed tips name the process information dialog and its heading as
        // that dialog reads, in English but in Korean.
        QStringList palette;
        if (GetParam().Index != LANGUAGE_KOREAN) palette = {"Process", "Information", "Problem"};
        shots::Expect_Drawn_Translated(w, "walk_2d_" + stop + "_" + GetParam().Tag,
                                       QStringList{"Upset", "Hammer", "Dry", "upsetting"} + palette + kept);
    }
};

TEST_P(Walk_2D_Translated, AnUpsettingDrawingRunsToItsResultWithEveryFrameInTheLanguage) {
    Make_Frame();
    frame_->resize(1100, 800);
    if (Menu_Frame == 0) Menus_Create();
    Frame_Show_Menu(Menu_Frame);
    ASSERT_NO_FATAL_FAILURE(New_2D_Project());
    // The import dialog's OK and Cancel read in English in Chinese and Japanese.
    ASSERT_NO_FATAL_FAILURE(Import_Drawing([this](DXF_Import_Dialog& d) {
        Check_Frame(d, "dxf_import", {"OK", "Cancel"});
    }));
    const QStringList asked = shots::English_Words(QString::fromStdString(hooks_.Boxes[0].Text));
    EXPECT_TRUE(asked.isEmpty()) << "the automatic process asks \"" << hooks_.Boxes[0].Text << "\"";
    ASSERT_EQ(PRJ.nUDIE, 1);
    ASSERT_EQ(PRJ.nLDIE, 1);

    // The stage's window from its popup: the process's bodies and its stroke points P1 and P2.
    ASSERT_NO_FATAL_FAILURE(Open_Stage_Window());
    ASSERT_NO_FATAL_FAILURE(Check_Frame(*frame_, "stage_window"));

    // Check before the libraries: its lines name what is still missing.
    {
        Run_Check_Window* check = Run_Check_Window_Open(frame_.get(), {});
        ASSERT_NE(check, nullptr);
        check->Command(CHK_ID_CHECK);
        EXPECT_GT(CHK.nList, 0);
        // Its caption, column titles and check names read in English but in Korean, Check and Run
        // in every language; its lines in the language.
        QStringList kept = {"Check", "Run"};
        if (GetParam().Index != LANGUAGE_KOREAN)
            kept += kept_words::Own_English_Words(*check->Items(), kept_words::TEXTS) +
                    QStringList{"Simulation", "Data", "List", "Error", "Warning", "Message"};
        ASSERT_NO_FATAL_FAILURE(Check_Frame(*check, "check", kept));
        check->reject();
        QCoreApplication::processEvents();
    }
    ASSERT_NO_FATAL_FAILURE(Take_Run_Libraries());

    // The forming condition, each of its pages; the stroke the process set kept, a shorter one typed.
    std::pair<QString, QString> stroke_shown;
    ASSERT_NO_FATAL_FAILURE(Enter_Stroke("9", nullptr, &stroke_shown, [this](Forming_Dialog& conditions) {
        for (int slot = 1; slot <= 10; ++slot) {
            QTreeWidgetItem* item = conditions.Item_Of(slot);
            if (!item || !conditions.Page_Of(slot)) continue;
            conditions.Tree()->setCurrentItem(item);
            // The dialog's own texts read in English in every language but Korean.
            Check_Frame(conditions, "forming_" + std::to_string(slot),
                        kept_words::English_But_Korean_Words(conditions, GetParam().Index));
        }
        conditions.Tree()->setCurrentItem(conditions.Item_Of(FORMING_SLOT_STROKE));
    }));
    EXPECT_EQ(stroke_shown.second, "40");
    EXPECT_DOUBLE_EQ(PRJ.Zaveduv(1).Stroke_Value, 9.0);

    // Saved, run from Check Simulation Data to its end, the strain and the load curve in the post view.
    chosen_ = {folder_ + "Upset.q2dprj"};
    ASSERT_EQ(Save_Project(1), SAVE_SAVED);
    ::setenv("QUELM_EXAMPLE_SOLVER_STEPS", std::to_string(WALK_2D_STEPS).c_str(), 1);
    ::setenv("QUELM_EXAMPLE_SOLVER_PAUSE_MS", "50", 1);
    ::unsetenv("QUELM_EXAMPLE_SOLVER_OPTIONS");
    ASSERT_NO_FATAL_FAILURE(Install_Example_Launcher(std::string(Batch_Solver_Name(2, PRJ.Info.Problem))));
    ASSERT_NO_FATAL_FAILURE(Check_Then_Run());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((JOB.Job.RunState != JOB_RUN_SUCCESS || PST.Step.nStep < WALK_2D_STEPS) &&
           std::chrono::steady_clock::now() < end) {
        Idle_Work();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(JOB.Job.RunState, JOB_RUN_SUCCESS) << Log_Of_The_Run();
    ASSERT_EQ(PST.Step.nStep, WALK_2D_STEPS);
    Post_Pane* pane = Post_Pane_Current();
    ASSERT_NE(pane, nullptr);
    ASSERT_NO_FATAL_FAILURE(Post_Pane_Click_Variable(pane, 40));
    ASSERT_NO_FATAL_FAILURE(Check_Frame(*frame_, "strain"));
    ASSERT_NO_FATAL_FAILURE(Post_Pane_Click_Variable(pane, 116));
    ASSERT_NO_FATAL_FAILURE(Check_Frame(*frame_, "load"));
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the program said: " << box.Text;
}

INSTANTIATE_TEST_SUITE_P(Languages, Walk_2D_Translated,
                         ::testing::Values(shots::LANGUAGES[1], shots::LANGUAGES[2], shots::LANGUAGES[3],
                                           shots::LANGUAGES[4]),
                         [](const ::testing::TestParamInfo<shots::Language>& info) {
                             return std::string(info.param.Tag);
                         });

} // namespace
