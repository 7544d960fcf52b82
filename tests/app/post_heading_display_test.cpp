// A 2-D result opened through the program, as a user sees its post-processing window: the heading's
// title and time in the upper left, the numbers beside the legend bar and the stippled centre line
// above and below the workpiece, in English and in Korean (the heading in English in both).
#include "frame_fixture.h"

#include "../q2dsrf_import_steps.h"
#include "../shots.h"
#include "app/document_windows.h"
#include "app/open_dialogs.h"
#include "app/program_wiring.h"
#include "gl/gl_scene_least.h"
#include "model/module_init.h"
#include "model/post_view/color_maps.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"
#include "post/q2dsrf_records.h"

#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class Post_Heading_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        saved_services_ = Set_Post_Service_Hooks({});
        Init_Module_PST(0);
        Init_Module_SRF(0);
        Color_Set_Defaults(0); // the legend tables as the program's start leaves them
        type_before_ = PRJ.Info.Type;
    }
    void TearDown() override {
        for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING})
            if (Pane_Exists(pane)) Pane_Destroy(pane);
        QCoreApplication::processEvents();
        Language_Index = LANGUAGE_ENGLISH;
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Init_Module_PST(0);
        Init_Module_SRF(0);
        Set_Post_Service_Hooks(saved_services_);
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        PRJ.Info.Type = type_before_;
        std::filesystem::remove(path_);
        Hook_Registrations_Empty(); // the program's wiring installed here
        Frame_Fixture::TearDown();
    }

    Post_Service_Hooks saved_services_;
    std::int32_t type_before_ = 0;
    std::string path_;
};

// Pixels of exactly this colour in the rectangle x0 <= x < x1, y0 <= y < y1 (from the top).
int Post_Heading_Count(const QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x) n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST_F(Post_Heading_Display, A2DResultShowsItsHeadingLegendNumbersAndCentreLine) {
    Q2D_Test_File file = Import2D_Three_Steps();
    for (Q2D_Test_Step& st : file.Steps) {
        st.N_Sections[18] = {0.0, 0.5, 1.0, 0.0, 0.5, 1.0, 0.0, 0.5, 1.0}; // effective strain along x
        st.Ranges.assign(60, 0.0);
        st.Ranges[1] = 1.0;
        st.Time = {0.25};
    }
    path_ =
        (std::filesystem::temp_directory_path() / ("post_heading_" + std::to_string(::getpid()) + ".q2dsrf"))
            .string();
    ASSERT_TRUE(Q2D_Write_Test_File(path_, file));
    PRJ.Info.Type = 0;
    Program_Window_Wiring_Install();
    Make_Frame().resize(1000, 700);
    Open_Named_File(path_);
    ASSERT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    ASSERT_EQ(Model_Word_Low(PRJ.Info.Type), 2);
    std::int32_t id = 0;
    for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
        if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) id = i;
    Document_Window* window = id > 0 ? Document_Window_Of(id) : nullptr;
    ASSERT_NE(window, nullptr);
    // The effective strain chosen, as the variable tree chooses it.
    PST.Variable_Previous = PST.Variable;
    PST.Variable = 40;
    Pst_Update('R');

    const auto picture = [window](const char* name) {
        window->View()->update();
        QCoreApplication::processEvents();
        const QImage image = window->View()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        shots::Save_Picture(QPixmap::fromImage(image), name);
        return image;
    };
    const QImage english = picture("post_heading_window_en.png");
    ASSERT_FALSE(english.isNull());
    const Window_View& view = MDI.MDI_Table(id);
    const QRgb white = qRgb(255, 255, 255);
    const double s = Font_Frame.Scale, h = english.height(), w = english.width();

    // The title's glyphs from 20 s in, on the baseline 40 s below the top; the time's one line lower.
    EXPECT_GT(Post_Heading_Count(english, 0, int(40 * s - 20 * s), 400, int(40 * s + 2), white), 100);
    EXPECT_GT(Post_Heading_Count(english, 0, int(63 * s - 13 * s), 300, int(63 * s + 2), white), 60);
    // The eleven labels beside the bar, from 1.5 u right of its left side (u = 13 s), the lowest on the
    // baseline p + 20 s - 0.3 u from the bottom, one pitch p = 1.2 u apart; the range word above them
    // left out.
    const double u = 13 * s, p = 1.2 * u, x0 = w - 20 * s - 7 * u, yb = p + 20 * s;
    const int label_left = int(x0 + 1.5 * u), label_top = int(h - (yb + 10 * p + 0.6 * u));
    const int label_bottom = int(h - (yb - 0.3 * u - 3));
    EXPECT_GT(Post_Heading_Count(english, label_left, label_top, int(w), label_bottom, white), 400);

    // The centre line: the axis x = 0 in the window, lit over the margin above the workpiece (0 .. 2
    // high, the tallest model: margin 0.2) where no body covers it, and not beyond.
    const double* box = view.View_Box;
    const double body_top[3] = {0, 2, 0}, line_top[3] = {0, 2.2, 0};
    double a[3], b[3];
    View_Transform_Point(view, body_top, a);
    View_Transform_Point(view, line_top, b);
    const auto column = [&](double x) { return static_cast<int>((x - box[0]) / (box[2] - box[0]) * w); };
    const auto row = [&](double y) { return static_cast<int>((box[3] - y) / (box[3] - box[1]) * h); };
    const int cx = column(a[0]), end = row(b[1]), start = row(a[1]);
    ASSERT_GT(start - end, 10);
    EXPECT_GT(Post_Heading_Count(english, cx - 1, end, cx + 2, start - 1, white), (start - end) / 3);
    EXPECT_EQ(Post_Heading_Count(english, cx - 1, end - 40, cx + 2, end - 2, white), 0);
    EXPECT_EQ(Post_Heading_Count(english, cx + 5, end, cx + 8, start - 1, white), 0);

    // Korean: the heading reads in English as it did, drawn as it was; the view's other texts are
    // Korean.
    Language_Index = LANGUAGE_KOREAN;
    const QImage korean = picture("post_heading_window_ko.png");
    ASSERT_EQ(korean.size(), english.size());
    EXPECT_EQ(korean.copy(0, 0, 400, int(100 * s)), english.copy(0, 0, 400, int(100 * s)));
    QStringList texts;
    for (const shots::View_Text& t : shots::View_Texts(*window->View())) texts << t.Text;
    for (const char* text : {"EFFECTIVE STRAIN", "TIME: 2.500000E-01", "UNIT:  "})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text)))
            << text << " in " << texts.join(" | ").toStdString();
    EXPECT_EQ(shots::Untranslated_Texts(*window->View()), "");
}
