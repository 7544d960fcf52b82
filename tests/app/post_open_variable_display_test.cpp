// File, Open of a saved 3-D project with its result, in the running program in English and in
// traditional Chinese: the post-processing window's heading names what its picture shows, and the
// variable tree highlights that same row. The opening shows the mesh alone, so the heading reads
// "CLEAR STATE VARIABLES", the tree's current row is "None" in its opened group and the billet has
// its plain colour; the user's click on "Effective strain" then brings the strain's heading, row and
// contour together.
#include "../qt_test_app.h"
#include "../shots.h"
#include "../window_body_rect.h"
#include "program_walk.h"
#include "scoped_env.h"

#include "app/document_windows.h"
#include "app/file_dialogs.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "post/post_variable_tree.h"
#include "tests/e2e/post_pane_clicks.h"
#include "tests/files/tiny_project_files.h"
#include "tests/post/q3dsrf_writer.h"
#include "ui/post_view/post_pane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What the post-processing window and the tree showed at one moment.
struct Post_Open_Seen {
    bool Shown = false;
    std::string Title;            // the heading's first line
    std::string Row, Group;       // the tree's current row and its heading
    std::int32_t Code = -1;       // the current row's variable code
    bool Row_Visible = false;     // the row stands open in the tree, highlighted
    std::size_t Body_Colours = 0; // distinct colours inside the billet's rectangle
    std::int32_t Shown_Code = -1; // the field code of PST_Variable_Word
    bool Legend = false;          // the legend's lowest level, 0, is written beside its bar
};

// A 3-D result of two steps of a 4 x 4 x 4 block, the effective strain running from 0 to 1 along x
// over the run's range 0 to 1.
Q3D_Test_File Post_Open_Result() {
    Q3D_Test_File file;
    file.Range_Table[0] = 0.0;
    file.Range_Table[1] = 1.0;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(4, 4, 4, 1.0);
    for (int s = 1; s <= 2; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 10 * s, 0.5 * s);
        std::vector<double>& strain = step.N[18];
        for (std::size_t p = 0; 3 * p < mesh.XYZ.size(); ++p) strain.push_back(mesh.XYZ[3 * p] / 4.0);
        file.Steps.push_back(step);
    }
    return file;
}

Post_Open_Seen Post_Open_Look(const char* shot) {
    Post_Open_Seen seen;
    std::int32_t id = 0;
    for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
        if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) id = i;
    Document_Window* window = id > 0 ? Document_Window_Of(id) : nullptr;
    Post_Pane* pane = Post_Pane_Current();
    if (!window || !pane || PST.nWPCS < 1) return seen;
    seen.Shown = true;
    window->View()->update();
    QCoreApplication::processEvents();
    const QImage image = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    shots::Save_Picture(QPixmap::fromImage(image), QString(shot) + "_view.png");
    shots::Save_Shot(*Frame(), QString(shot) + "_frame");
    // The heading's title is the highest text in the window's upper left.
    double top = image.height();
    for (const shots::View_Text& t : shots::View_Texts(*window->View())) {
        if (t.Box.left() < image.width() / 2 && t.Box.top() < top) {
            top = t.Box.top();
            seen.Title = t.Text.toStdString();
        }
        seen.Legend = seen.Legend || t.Text == "0.000E+0";
    }
    const QRect body = Window_Body_Rect(MDI.MDI_Table(id), PST.WPCS(1), image);
    std::set<QRgb> colours;
    for (int y = body.top(); y <= body.bottom(); ++y)
        for (int x = body.left(); x <= body.right(); ++x) colours.insert(image.pixel(x, y));
    seen.Body_Colours = body.width() >= 40 && body.height() >= 40 ? colours.size() : 0;
    seen.Shown_Code = std::abs(static_cast<int>(static_cast<std::int16_t>(PST.Variable & 0xFFFF)));
    const QTreeWidget* tree = pane->Tree();
    if (const QTreeWidgetItem* row = tree->currentItem()) {
        seen.Row = row->text(0).toStdString();
        seen.Group = row->parent() ? row->parent()->text(0).toStdString() : std::string();
        seen.Code = Pst_Variable_Tree_Code(row->data(0, Qt::UserRole).toInt());
        // The row and its group's heading stand inside the tree's window.
        const QRect inside = tree->viewport()->rect();
        seen.Row_Visible = row->isSelected() && inside.contains(tree->visualItemRect(row)) &&
                           (!row->parent() || (row->parent()->isExpanded() &&
                                               inside.contains(tree->visualItemRect(row->parent()))));
    }
    return seen;
}

struct Post_Open_Run {
    Post_Open_Seen Opened, Strain;
    std::vector<std::string> Boxes;
};

// Starts the program under `locale`; File, Open of Cup.q3dprj in `folder` (with its result beside
// it); looks at the post-processing window; clicks "Effective strain" in the tree and looks again;
// closes the program.
Post_Open_Run Post_Open_Program(const std::string& folder, const char* locale, const char* shot) {
    QApplication& app = Test_Application();
    Scoped_Env tmpdir("TMPDIR", folder);
    Scoped_Env config("XDG_CONFIG_HOME", folder + "config");
    Scoped_Env language("LC_ALL", locale);
    const std::string project = folder + "Cup.q3dprj";
    Program_Walk_Answer_Files(project);
    Post_Open_Run run;
    int state = 0;
    QTimer poll;
    poll.setInterval(50);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (Program_Walk_Answer_Box(&run.Boxes)) return;
        Frame_Window* frame = Program_Walk_Frame();
        if (!frame || QApplication::activeModalWidget()) return;
        if (clock.elapsed() > 60000 && state < 3) {
            ADD_FAILURE() << "the walk stopped in step " << state;
            state = 3;
            QTimer::singleShot(0, frame, [frame] { frame->close(); });
            return;
        }
        if (state == 0) {
            state = 1;
            QTimer::singleShot(0, frame, [] { Frame_Command(1120); }); // File, Open
        } else if (state == 1 && Post_Pane_Current() && PST.Step.nStep == 2) {
            state = 2;
            QTimer::singleShot(0, frame, [&run, shot] {
                run.Opened = Post_Open_Look((std::string(shot) + "_opened").c_str());
                Post_Pane_Click_Variable(Post_Pane_Current(), 40);
                run.Strain = Post_Open_Look((std::string(shot) + "_strain").c_str());
            });
        } else if (state == 2 && run.Strain.Shown) {
            state = 3;
            QTimer::singleShot(0, frame, [frame] { frame->close(); });
        }
    });
    EXPECT_EQ(Program_Walk_Run(app, poll), 0);
    return run;
}

TEST(Post_Open_Variable, AProjectOpenedWithItsResultShowsWhatItsTreeHighlights) {
    const std::int32_t language = Language_Index; // the program's start takes the locale's
    const struct {
        const char* Locale;
        const char* Shot;
        const char* Cleared_Title;
        const char* None;
        const char* Cleared_Group;
        const char* Strain_Title;
        const char* Strain;
    } cases[] = {
        {"en_US.UTF-8", "post_open_en", "CLEAR STATE VARIABLES", "None", "Clear state variables",
         "EFFECTIVE STRAIN", "Effective strain"},
        // The heading reads in English in every language; the tree in the language.
        {"zh_TW.UTF-8", "post_open_zh_tw", "CLEAR STATE VARIABLES", "無", "清除狀態變量", "EFFECTIVE STRAIN",
         "等效應變"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shot);
        char pattern[] = "/tmp/quelm_post_open_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        const std::string folder = std::string(pattern) + "/";
        {
            Scoped_Hook_Recorder writers;
            Write_Tiny_Project_3D(folder);
        }
        ASSERT_TRUE(Q3D_Test_Write(folder + "Cup.q3dsrf", Post_Open_Result()));

        const Post_Open_Run run = Post_Open_Program(folder, c.Locale, c.Shot);
        for (const std::string& box : run.Boxes) ADD_FAILURE() << "the program said: " << box;

        // Opened: the mesh alone, named so by the heading and by the tree's highlighted row.
        const Post_Open_Seen& opened = run.Opened;
        ASSERT_TRUE(opened.Shown) << "no post-processing window after the opening";
        EXPECT_EQ(opened.Shown_Code, 5);
        EXPECT_EQ(opened.Title, c.Cleared_Title);
        EXPECT_EQ(opened.Row, c.None);
        EXPECT_EQ(opened.Group, c.Cleared_Group);
        EXPECT_EQ(opened.Code, 5);
        EXPECT_TRUE(opened.Row_Visible) << "the highlighted row or its group's heading is out of sight";
        EXPECT_FALSE(opened.Legend);
        EXPECT_GT(opened.Body_Colours, 0u);

        // "Effective strain" clicked: its heading, its row and the contour's many colours.
        const Post_Open_Seen& strain = run.Strain;
        ASSERT_TRUE(strain.Shown);
        EXPECT_EQ(strain.Shown_Code, 40);
        EXPECT_EQ(strain.Title, c.Strain_Title);
        EXPECT_EQ(strain.Row, c.Strain);
        EXPECT_EQ(strain.Code, 40);
        EXPECT_TRUE(strain.Row_Visible);
        EXPECT_TRUE(strain.Legend);
        EXPECT_GE(strain.Body_Colours, opened.Body_Colours + 20)
            << opened.Body_Colours << " plain, " << strain.Body_Colours << " in the contour";
        fs::remove_all(folder);
    }
    Language_Index = language;
}

} // namespace
