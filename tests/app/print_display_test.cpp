// File, Print and File, Print Preview as a user runs them on a project window: the print dialog
// accepted, the page written to a PDF file, that page as another program (pdftoppm) draws it
// compared with the window's own picture, and the picture the PDF holds (pdfimages): its lines as
// wide as the window asks whatever the page, and halved to the memory budget on a big page; the
// preview with its page, its texts in two languages, and the print popup on its right button (its
// items, and what Exit and Print do). A result window printed on pages of several sizes and both
// orientations carries its legend as the window shows it: the colour bar seen whole, its labels on
// lines of their own as many as on the screen, every text inside the picture.
#include "frame_fixture.h"

#include "../e2e/post_pane_clicks.h"
#include "../post/fake_q2d_solver.h"
#include "../shots.h"
#include "app/context_menu.h"
#include "app/open_dialogs.h"
#include "app/print_commands.h"
#include "app/program_wiring.h"
#include "export/print_page.h"
#include "model/module_init.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"
#include "platform/log.h"
#include "platform/system_report.h"
#include "post/q2dsrf_records.h"
#include "tests/mesh/mixed_cube_fixture.h"
#include "tests/run_program.h"
#include "ui/common/offscreen_context.h"
#include "ui/post_view/post_pane.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int PRINT_TEST_DPI = 96;

// Runs `work` on the first modal dialog of kind T once it shows (polled on the event loop), within
// the modal loop that shows it.
template <class T> void Print_Test_When_Shown(std::function<void(T*)> work) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, work, tries = 0]() mutable {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool shown = dialog && dialog->isVisible();
        if (shown || ++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
        if (shown) work(dialog);
    });
    timer->start();
}

// What a person reads off the legend at the right edge of a window's picture on a flat white
// background: the colour bar (the rightmost tall column of strongly coloured pixels in the picture's
// right quarter, as wide as it stays coloured across its middle), the lines of text right of it and
// up to a quarter of its height above it (runs of rows with dark ink, top to bottom) and the gap between the
// text and the picture's right edge.
struct Legend_Seen {
    QRect Bar;
    int Lines = 0;
    int Right_Gap = 0;
};

Legend_Seen Legend_Of(const QImage& image) {
    Legend_Seen seen;
    const int w = image.width(), h = image.height();
    const auto coloured = [&image](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 120;
    };
    // The coloured pixels of each column, and the first and last row that holds one (the bar's ticks
    // cross it in black).
    std::vector<int> count(static_cast<std::size_t>(w), 0), top(static_cast<std::size_t>(w), h),
        bottom(static_cast<std::size_t>(w), -1);
    for (int x = 3 * w / 4; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (coloured(x, y)) ++count[x], top[x] = std::min(top[x], y), bottom[x] = y;
    const int most = *std::max_element(count.begin(), count.end());
    if (most < 2) return seen;
    int right = w - 1;
    while (count[right] < most / 2) --right;
    int middle = (top[right] + bottom[right]) / 2;
    while (middle < bottom[right] && !coloured(right, middle)) ++middle;
    int left = right;
    while (left > 0 && coloured(left - 1, middle)) --left;
    seen.Bar = QRect(left, top[right], right - left + 1, bottom[right] - top[right] + 1);
    int ink_right = 0;
    bool in_line = false;
    // The rows of the bar and of the range word above it, clear of the axis symbol at the top.
    const int first = std::max(0, seen.Bar.top() - seen.Bar.height() / 4);
    const int last = std::min(h - 1, seen.Bar.bottom() + seen.Bar.height() / 8);
    for (int y = first; y <= last; ++y) {
        bool ink = false;
        for (int x = seen.Bar.right() + 2 + seen.Bar.width() / 4; x < w; ++x)
            if (qGray(image.pixel(x, y)) < 100 && !coloured(x, y)) {
                ink = true;
                ink_right = std::max(ink_right, x);
            }
        seen.Lines += ink && !in_line;
        in_line = ink;
    }
    seen.Right_Gap = w - 1 - ink_right;
    return seen;
}

class Print_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("print_display_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Print = Print_Module(); // A4 landscape, no margins
        Offscreen_Render_Install();
        saved_track_ = Context_Menu_Track;
        saved_language_ = Language_Index;
        QPrinter& printer = Program_Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(PRINT_TEST_DPI);
        printer.setPageSize(QPageSize(QPageSize::A4)); // a test may print on a bigger one
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    void TearDown() override {
        if (result_shown_) {
            if (Pane_Exists(WINDOW_POSTPROCESSING)) Pane_Destroy(WINDOW_POSTPROCESSING);
            QCoreApplication::processEvents();
            Q2DSRF_Clear_State(Q2DSRF_Reader());
            Init_Module_PST(0);
            Color_Set_Defaults(0);
            Hook_Registrations_Empty(); // the program's wiring installed by the test
        }
        if (cube_shown_) {
            Init_Modules(1);
            Tool.Background_Mode = saved_background_mode_;
            std::copy(saved_background_, saved_background_ + 3, Tool.Background_RGB);
        }
        Print = Print_Module();
        Context_Menu_Track = saved_track_;
        Language_Index = saved_language_;
        Offscreen_Render_Remove();
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }

    // The page the printer writes to `name` in the test's folder.
    fs::path Print_To(const char* name) {
        const fs::path pdf = dir_ / name;
        Program_Printer().setOutputFileName(QString::fromStdString(pdf.string()));
        return pdf;
    }

    // The first page of a PDF file as pdftoppm draws it at the printer's resolution.
    QImage Page_Picture(const fs::path& pdf) {
        const fs::path stem = dir_ / (pdf.stem().string() + "_page");
        const int status = Test_Run_Program({"/usr/bin/pdftoppm", "-r", std::to_string(PRINT_TEST_DPI),
                                             "-png", "-singlefile", pdf.string(), stem.string()},
                                            (dir_ / "pdftoppm.txt").string());
        EXPECT_EQ(status, 0) << "pdftoppm could not draw " << pdf;
        return QImage(QString::fromStdString(stem.string() + ".png")).convertToFormat(QImage::Format_RGB32);
    }

    // The pictures a PDF file holds, as pdfimages (poppler-utils) takes them out, in their own pixels.
    std::vector<QImage> Page_Images(const fs::path& pdf) {
        const fs::path stem = dir_ / (pdf.stem().string() + "_image");
        const int status = Test_Run_Program({"/usr/bin/pdfimages", "-j", pdf.string(), stem.string()},
                                            (dir_ / "pdfimages.txt").string());
        EXPECT_EQ(status, 0) << "pdfimages could not read " << pdf;
        std::vector<QImage> images;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind(stem.filename().string(), 0) == 0)
                images.push_back(
                    QImage(QString::fromStdString(e.path().string())).convertToFormat(QImage::Format_RGB32));
        return images;
    }

    // What pdfimages -list (poppler-utils) says of the pictures in a PDF file.
    QString Page_Image_List(const fs::path& pdf) {
        const fs::path out = dir_ / "pdfimages_list.txt";
        const int status = Test_Run_Program({"/usr/bin/pdfimages", "-list", pdf.string()}, out.string());
        EXPECT_EQ(status, 0) << "pdfimages could not read " << pdf;
        QFile file(QString::fromStdString(out.string()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The width and height of the one picture of that list (below its two heading lines).
    static bool Page_Image_Size(const QString& list, int& width, int& height) {
        const QStringList lines = list.split('\n', Qt::SkipEmptyParts);
        if (lines.size() != 3) return false;
        const QStringList fields = lines[2].split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 5 || fields[2] != "image") return false;
        width = fields[3].toInt();
        height = fields[4].toInt();
        return width > 0 && height > 0;
    }

    // Prints the active window to `name` through File, Print with the print dialog accepted.
    fs::path Print_Active_Window(const char* name) {
        const fs::path pdf = Print_To(name);
        Print_Test_When_Shown<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        Choose_Menu_Command(2192);
        EXPECT_TRUE(fs::exists(pdf));
        return pdf;
    }

    // A pre-processing window showing a unit cube face on, yellow with its mesh in black, on a flat
    // white background, the cube 300 of the window's pixels high.
    std::int32_t Open_Cube_Window() {
        cube_shown_ = true;
        saved_background_mode_ = Tool.Background_Mode;
        std::copy(Tool.Background_RGB, Tool.Background_RGB + 3, saved_background_);
        Init_Modules(1);
        Tool.Background_Mode = 1;
        Tool.Background_RGB[0] = Tool.Background_RGB[1] = Tool.Background_RGB[2] = 255;
        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE.WPCS(1) = mixed_cube::Cube({0, 0, 0});
        PRE_Resize_PROC(PRE.PROC, 1);
        PROC& stage = PRE.PROC(1);
        PRE_Resize_Models(stage.Models, 1);
        stage.nMODL = 1;
        PRE_Stage_Model& cube = stage.Models(1);
        cube.Kind = 30, cube.Index = 1;
        cube.Display_Word = 3; // faces with every mesh edge
        const std::uint8_t yellow[4] = {255, 220, 0, 255};
        std::copy(yellow, yellow + 4, cube.Color);
        Make_Frame();
        if (Menu_Frame == 0) Menus_Create();
        const std::int32_t id = Open_Stage_Window();
        Window_View& v = MDI.MDI_Table(id);
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
        QCoreApplication::processEvents();
        EXPECT_EQ(Get_Active_MDI_ID(), id);
        for (int i = 0; i < 16; ++i) v.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        const double w = v.Viewport[2] / 300.0, h = v.Viewport[3] / 300.0;
        v.View_Box[0] = 0.5 - w / 2, v.View_Box[1] = 0.5 - h / 2;
        v.View_Box[2] = 0.5 + w / 2, v.View_Box[3] = 0.5 + h / 2;
        return id;
    }

    // The window's picture on screen.
    static QImage Window_Picture(std::int32_t id) {
        Document_View* view = Document_Window_Of(id)->View();
        view->update();
        QCoreApplication::processEvents();
        return view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    // Checks that `page` holds the window's picture where the print path places it (white around it)
    // and that the picture is the window's own: the same picture scaled, a small mean difference.
    void Expect_Page_Shows_Window(const QImage& page, std::int32_t id) {
        ASSERT_FALSE(page.isNull());
        const QImage shown = Window_Picture(id);
        ASSERT_FALSE(shown.isNull());
        const Window_View& v = MDI.MDI_Table(id);
        // What the window draws: its viewport, counted from the bottom of the drawing area.
        const QRect drawn(v.Viewport[0], shown.height() - v.Viewport[1] - v.Viewport[3], v.Viewport[2],
                          v.Viewport[3]);
        ASSERT_TRUE(shown.rect().contains(drawn))
            << v.Viewport[0] << " " << v.Viewport[1] << " " << v.Viewport[2] << " " << v.Viewport[3];
        const QImage window = shown.copy(drawn);
        const QRect paint = Program_Printer().pageLayout().paintRectPixels(PRINT_TEST_DPI);
        const Print_Picture_Size size = Print_Window_Picture_Size(v.Client_Area[2], v.Client_Area[3],
                                                                  paint.width(), paint.height(), 1LL << 40);
        const Print_Placement p = Print_Fit_Page(size.Width, size.Height, paint.width(), paint.height());
        // The page as drawn may differ from the printer's pixel count by rounding.
        const double sx = double(page.width()) / paint.width(), sy = double(page.height()) / paint.height();
        EXPECT_NEAR(sx, 1.0, 0.01);
        EXPECT_NEAR(sy, 1.0, 0.01);
        const QRect placed(int(std::lround(p.x * sx)) + 1, int(std::lround(p.y * sy)) + 1, int(p.w * sx) - 2,
                           int(p.h * sy) - 2);
        const QImage picture =
            page.copy(placed).scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        double difference = 0, spread = 0, mean_grey = 0;
        const int n = window.width() * window.height();
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x) {
                const QRgb a = picture.pixel(x, y), b = window.pixel(x, y);
                difference += (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                               std::abs(qBlue(a) - qBlue(b))) /
                              3.0;
                mean_grey += qGray(a);
            }
        mean_grey /= n;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x)
                spread += std::abs(qGray(picture.pixel(x, y)) - mean_grey);
        EXPECT_LT(difference / n, 12.0) << "the printed picture is not the window's";
        EXPECT_GT(spread / n, 2.0) << "the printed picture is flat";
        EXPECT_LT(mean_grey, 250.0) << "the printed picture is blank";
        // Outside the picture the paper stays white.
        if (p.x > 2) {
            EXPECT_EQ(page.pixel(1, page.height() / 2), qRgb(255, 255, 255));
        }
        if (p.y > 2) {
            EXPECT_EQ(page.pixel(page.width() / 2, 1), qRgb(255, 255, 255));
        }
    }

    // The print popup as the test's menu tracker saw it, and the command it answers.
    struct Popup_Item {
        std::int32_t Id;
        std::string Text;
        bool Separator, Greyed;
    };
    void Answer_Popup(std::int32_t command) {
        Context_Menu_Track = [this, command](Menu_Handle menu, int, int, Window_Key owner) {
            popup_.clear();
            for (int i = 0; i < Menu_Item_Count(menu); ++i) {
                const Menu_Item* item = Menu_Item_At(menu, i);
                popup_.push_back({item->Id, item->Text, item->Separator, item->Grayed});
            }
            popup_owner_ = owner;
            return command;
        };
    }
    // A right click on the middle of the preview's page, as the window system delivers it.
    static void Right_Click(QPrintPreviewDialog* dialog) {
        auto* view = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        QWidget* target = view->childAt(view->rect().center());
        ASSERT_NE(target, nullptr);
        const QPoint at = target->mapFrom(view, view->rect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    }

    // A 2-D upset result opened as the program opens a file, in a frame of 1000 x 700, and
    // "Effective strain" clicked in the post pane (with `load_curve`, a result with its load history
    // and "YY" of "Load vs. stroke"): its post-processing window, active, with the variable's colour
    // bar or the curve's graph.
    std::int32_t Open_Result_Window(bool load_curve = false) {
        result_shown_ = true;
        Init_Module_PST(0);
        Color_Set_Defaults(0);
        const std::string path = (dir_ / "upset.q2dsrf").string();
        Q2D_Test_File file;
        if (load_curve) file.History = Fake_Q2D_Solver_History(2);
        EXPECT_TRUE(Q2D_Write_Test_File(path, file, 2, [](std::size_t i) {
            return Fake_Q2D_Solver_Upset_Step(2, static_cast<int>(i) + 1);
        }));
        Program_Window_Wiring_Install();
        Make_Frame().resize(1000, 700);
        if (Menu_Frame == 0) Menus_Create();
        Open_Named_File(path);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the open said: " << box.Text;
        std::int32_t id = 0;
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) id = i;
        if (id == 0 || !Document_Window_Of(id)) {
            ADD_FAILURE() << "no post-processing window";
            return 0;
        }
        if (!Post_Pane_Current()) Pane_Create(WINDOW_POSTPROCESSING);
        Pane_Show(WINDOW_POSTPROCESSING, true);
        QCoreApplication::processEvents();
        Post_Pane* pane = Post_Pane_Current();
        if (!pane) {
            ADD_FAILURE() << "no post pane";
            return 0;
        }
        if (load_curve)
            Post_Pane_Click_Row(pane, "YY", "Load vs. stroke");
        else
            Post_Pane_Click_Row(pane, "Effective strain");
        QCoreApplication::processEvents();
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
        QCoreApplication::processEvents();
        EXPECT_EQ(Get_Active_MDI_ID(), id);
        return id;
    }

    // A page of the printer: its size and which way round, and the name its PDF file is kept under.
    struct Page {
        QPageSize::PageSizeId Size;
        QPageLayout::Orientation Orientation;
        const char* Name;
    };
    // The active window printed through File, Print onto `page` at 300 dots an inch without margins,
    // into the PDF file `prefix` and the page's name: the one picture the page holds (a null one,
    // with the test failed, when it holds another number). Every box the print showed fails the test.
    QImage Print_Active_Window_On(const Page& page, const std::string& prefix) {
        QPrinter& printer = Program_Printer();
        printer.setResolution(300);
        printer.setPageSize(QPageSize(page.Size));
        printer.setPageOrientation(page.Orientation);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        const fs::path pdf = Print_Active_Window((prefix + page.Name + ".pdf").c_str());
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the print said: " << box.Text;
        hooks_.Boxes.clear();
        const std::vector<QImage> images = Page_Images(pdf);
        EXPECT_EQ(images.size(), 1u);
        return images.size() == 1 ? images[0] : QImage();
    }

    fs::path dir_;
    bool result_shown_ = false;
    bool cube_shown_ = false;
    std::uint8_t saved_background_mode_ = 0;
    std::uint8_t saved_background_[3] = {};
    std::vector<Popup_Item> popup_;
    Window_Key popup_owner_ = 0;

private:
    std::function<std::int32_t(Menu_Handle, int, int, Window_Key)> saved_track_;
    std::int32_t saved_language_ = LANGUAGE_ENGLISH;
};

} // namespace

TEST_F(Print_Display, FilePrintWritesTheWindowsPictureOnThePage) {
    const std::int32_t id = Open_Project_Window("Project : Part");
    const fs::path pdf = Print_To("print.pdf");
    bool dialog_shown = false;
    Print_Test_When_Shown<QPrintDialog>([&dialog_shown](QPrintDialog* dialog) {
        dialog_shown = true;
        dialog->accept();
    });
    Choose_Menu_Command(2192);
    EXPECT_TRUE(dialog_shown);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    Expect_Page_Shows_Window(Page_Picture(pdf), id);
    EXPECT_EQ(MDI.nMDI, 1); // the picture's record went with it
}

// A window printed on a page of 400 dots per inch: the picture is 4680 pixels wide, whose font scale
// (3.5) other pictures draw their lines with, but a print takes min(w, h) / 1200 of the window's
// viewport, at least 1: the cube's mesh lines are one pixel wide in the picture the PDF holds.
TEST_F(Print_Display, APrintsLinesFollowTheWindowNotThePictureSize) {
    const std::int32_t id = Open_Cube_Window();
    const Window_View& v = MDI.MDI_Table(id);
    ASSERT_LT(std::min(v.Viewport[2], v.Viewport[3]), 1200);
    Program_Printer().setResolution(400);
    const std::vector<QImage> images = Page_Images(Print_Active_Window("fine.pdf"));
    ASSERT_EQ(images.size(), 1u);
    const QImage& picture = images[0];
    ASSERT_GT(picture.width(), 4000); // the whole page's width, not halved
    // The cube's left side crosses the rows of its middle third: dark pixels on white, then yellow.
    const auto dark = [](QRgb c) { return qRed(c) < 128 && qGreen(c) < 128; };
    int rows = 0;
    for (int y = picture.height() * 2 / 5; y < picture.height() * 3 / 5; y += 7) {
        int x = 0;
        while (x < picture.width() && !dark(picture.pixel(x, y))) ++x;
        ASSERT_LT(x, picture.width() / 2) << "no side of the cube on row " << y;
        int width = 0;
        while (x + width < picture.width() && dark(picture.pixel(x + width, y))) ++width;
        EXPECT_LE(width, 2) << "row " << y;
        EXPECT_GE(width, 1) << "row " << y;
        EXPECT_GT(qRed(picture.pixel(x + width + 3, y)), 200) << "no face after the side on row " << y;
        ++rows;
    }
    EXPECT_GT(rows, 50);
}

// An A3 page at 1200 dots per inch would take a picture of 19,844 x 11,743 pixels (699 MB, and wider
// than a renderer's framebuffer goes): it is printed from a picture halved until it fits the
// machine's budget (at most 512 MiB), stretched onto the same place of the page.
TEST_F(Print_Display, ABigPageIsPrintedFromAPictureHalvedToTheMachinesBudget) {
    const std::int32_t id = Open_Project_Window("Project : Part");
    QPrinter& printer = Program_Printer();
    printer.setPageSize(QPageSize(QPageSize::A3));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setResolution(1200);
    const Window_View& v = MDI.MDI_Table(id);
    const QRect paint = printer.pageLayout().paintRectPixels(1200);
    const Print_Picture_Size whole = Print_Window_Picture_Size(v.Client_Area[2], v.Client_Area[3],
                                                               paint.width(), paint.height(), 1LL << 40);
    ASSERT_GT(3 * std::int64_t{whole.Width} * whole.Height, std::int64_t{512} << 20);
    const fs::path pdf = Print_Active_Window("big.pdf");
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    const QString list = Page_Image_List(pdf);
    int width = 0, height = 0;
    ASSERT_TRUE(Page_Image_Size(list, width, height)) << list.toStdString();
    int halvings = 0;
    while (halvings < 8 && height != whole.Height >> halvings) ++halvings;
    EXPECT_GE(halvings, 1) << width << " x " << height;
    EXPECT_NEAR(width, whole.Width >> halvings, 3);
    EXPECT_EQ(width % 4, 0);
    EXPECT_LE(3 * std::int64_t{width} * height, Offscreen_Budget_Bytes());
    // Drawn at 96 dots per inch, the page holds the window's picture where it belongs.
    Expect_Page_Shows_Window(Page_Picture(pdf), id);
}

TEST_F(Print_Display, APrintDialogCancelledPrintsNothing) {
    Open_Project_Window("Project : Part");
    const fs::path pdf = Print_To("cancelled.pdf");
    Print_Test_When_Shown<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    Choose_Menu_Command(2192);
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(Print_Display, APrinterThatCannotBeOpenedIsToldByName) {
    const std::int32_t id = Open_Project_Window("Project : Part");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = (dir_ / "no_folder" / "page.pdf").string();
    printer.setOutputFileName(QString::fromStdString(path));
    EXPECT_FALSE(Print_Document_Window(printer, id));
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find(path), std::string::npos) << hooks_.Boxes[0].Text;
    EXPECT_NE(hooks_.Boxes[0].Text.find("nothing was printed"), std::string::npos) << hooks_.Boxes[0].Text;
}

TEST_F(Print_Display, ThePreviewShowsThePageInTheUsersLanguageAndItsPopupExits) {
    Open_Project_Window("Project : Part");
    const struct Case {
        std::int32_t language;
        const char* tag;
        const char* title;
        const char* exit;
        const char* print;
        const char* zoom_in;
    } cases[] = {{LANGUAGE_ENGLISH, "en", "Print Preview", "Exit", "Print", "Zoom in"},
                 {LANGUAGE_JAPANESE, "ja", "印刷プレビュー", "終了", "印刷", "拡大"},
                 {LANGUAGE_KOREAN, "ko", "인쇄 미리 보기", "끝내기", "인쇄", "확대"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Language_Index = c.language;
        Answer_Popup(PRINTER_POPUP_EXIT);
        int pages = -1;
        QString title;
        std::vector<QString> texts;
        Print_Test_When_Shown<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
            auto* view = dialog->findChild<QPrintPreviewWidget*>();
            view->updatePreview();
            QCoreApplication::processEvents();
            pages = view->pageCount();
            title = dialog->windowTitle();
            for (QAction* a : dialog->findChildren<QAction*>()) texts.push_back(a->text());
            shots::Save_Shot(*dialog, QString("print_preview_%1.png").arg(c.tag));
            QTimer::singleShot(5000, dialog, &QDialog::reject); // not left open when the popup fails
            Right_Click(dialog);                                // Exit closes the preview
        });
        Choose_Menu_Command(2191);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the preview stayed open";
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(title.toStdString(), c.title);
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(c.zoom_in)), texts.end());
        ASSERT_EQ(popup_.size(), 5u);
        const std::vector<std::int32_t> ids = {popup_[0].Id, popup_[1].Id, popup_[3].Id, popup_[4].Id};
        EXPECT_EQ(ids, (std::vector<std::int32_t>{16951, 16952, 16953, 16954}));
        EXPECT_EQ(popup_[0].Text, c.exit);
        EXPECT_EQ(popup_[1].Text, c.print);
        EXPECT_TRUE(popup_[2].Separator);
        EXPECT_FALSE(popup_[0].Greyed);
        EXPECT_FALSE(popup_[1].Greyed);
        EXPECT_TRUE(popup_[3].Greyed); // Pan
        EXPECT_TRUE(popup_[4].Greyed); // Zoom
        EXPECT_NE(popup_owner_, 0u);
    }
}

TEST_F(Print_Display, PrintFromThePreviewsPopupPrintsThePreviewedPage) {
    const std::int32_t id = Open_Project_Window("Project : Part");
    const fs::path pdf = Print_To("from_preview.pdf");
    Answer_Popup(PRINTER_POPUP_PRINT);
    bool print_dialog = false;
    Print_Test_When_Shown<QPrintPreviewDialog>([&print_dialog](QPrintPreviewDialog* dialog) {
        QCoreApplication::processEvents();
        Print_Test_When_Shown<QPrintDialog>([&print_dialog](QPrintDialog* d) {
            print_dialog = true;
            d->accept();
        });
        QTimer::singleShot(5000, dialog, &QDialog::reject); // not left open when the popup fails
        Right_Click(dialog);
    });
    Choose_Menu_Command(2191);
    EXPECT_TRUE(print_dialog);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the preview stayed open";
    ASSERT_TRUE(fs::exists(pdf));
    Expect_Page_Shows_Window(Page_Picture(pdf), id);
}

TEST_F(Print_Display, ThePrintPopupDrawsItsItemsWholeInEachLanguage) {
    for (const shots::Language& l : shots::LANGUAGES) {
        SCOPED_TRACE(l.Tag);
        const Menu_Handle menu = Printer_Popup_Menu_Create(l.Index);
        QMenu shown;
        Qt_Menu_Fill(&shown, Menu_Sub_Menu(menu, 0), [](std::int32_t) {});
        std::vector<bool> enabled;
        for (QAction* a : shown.actions())
            if (!a->isSeparator()) enabled.push_back(a->isEnabled());
        EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false})); // Pan and Zoom greyed
        EXPECT_EQ(shots::Menu_Texts_Not_Drawn(shown, QString("print_popup_%1.png").arg(l.Tag)), "");
        Menu_Destroy(menu);
    }
}

// The start-up print set-up on a printer: the printer turned to the set-up's landscape, its name,
// its printable page in millimetres and offsets in pixels, and from them the set-up's paper size and
// log lines.
TEST_F(Print_Display, TheStartUpSetUpTakesThePrintersNameAndPaper) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    Print_Default_Printer described;
    ASSERT_TRUE(Print_Setup_Describe(printer, PRINT_LANDSCAPE, PRINT_DUPLEX_HORIZONTAL, described));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(described.Name, printer.printerName().toStdString());
    EXPECT_EQ(described.Horz_Size, 277); // 297 less the two margins
    EXPECT_EQ(described.Vert_Size, 190);
    EXPECT_NEAR(described.Offset_X, 118, 1); // 10 mm at 300 dots per inch
    EXPECT_NEAR(described.Offset_Y, 118, 1);
    EXPECT_EQ(described.Dev_Mode, reinterpret_cast<std::intptr_t>(&printer));

    std::vector<std::string> lines;
    Log_Capture(&lines);
    Install_Default_Printer_Query(
        [&printer](std::int32_t orientation, std::int32_t duplex, Print_Default_Printer& p) {
            return Print_Setup_Describe(printer, orientation, duplex, p);
        });
    int mode = 0;
    Setup_Module_Print(mode);
    mode = 1;
    Setup_Module_Print(mode);
    Log_Capture(nullptr);
    EXPECT_EQ(Print.PaperSize.cx, 277 + described.Offset_X / 10 - 2);
    EXPECT_EQ(Print.PaperSize.cy, 190 + described.Offset_Y / 10 - 2);
    EXPECT_EQ(Print.hDevMode, reinterpret_cast<std::intptr_t>(&printer));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "PrinterName " + printer.printerName().toStdString());
    EXPECT_EQ(lines[3], "Print.PaperSize.cx-Print.PaperSize.cy " + std::to_string(Print.PaperSize.cx) + " " +
                            std::to_string(Print.PaperSize.cy));
    EXPECT_EQ(lines[5], " Setup_Module_Print 1");

    // The program's own query asks the system: without a printer (as in CI) it changes nothing and
    // the set-up writes nothing; with one, that printer becomes the session's.
    Install_Default_Printer_Query(Print_Default_Printer_Setup);
    Print = Print_Module();
    lines.clear();
    Log_Capture(&lines);
    Setup_Module_Print(mode);
    Log_Capture(nullptr);
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull()) {
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(Print.hDevMode, 0);
        EXPECT_EQ(Print.PaperSize.cx, 297);
        EXPECT_EQ(Print.PaperSize.cy, 210);
    } else {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "PrinterName " + system.printerName().toStdString());
        EXPECT_EQ(Print.hDevMode, reinterpret_cast<std::intptr_t>(&Program_Printer()));
    }
    Install_Default_Printer_Query(nullptr);
    Print = Print_Module();
}

// A result window printed to a PDF file on pages of several sizes, both ways round, at a printer's
// 300 dots an inch: the picture the page holds shows the legend as the window does, in proportion to
// the picture as the window's is to the window. The bar is seen whole (its height and width against
// the picture's, not hidden under its labels), its labels stand on as many lines of their own as on
// the screen, and the texts keep their gap from the picture's right edge.
TEST_F(Print_Display, AResultWindowsLegendIsPrintedAsTheWindowShowsIt) {
    const std::int32_t id = Open_Result_Window();
    ASSERT_GT(id, 0);
    cube_shown_ = true; // the background comes back at the end
    saved_background_mode_ = Tool.Background_Mode;
    std::copy(Tool.Background_RGB, Tool.Background_RGB + 3, saved_background_);
    Tool.Background_Mode = 1;
    Tool.Background_RGB[0] = Tool.Background_RGB[1] = Tool.Background_RGB[2] = 255;
    ASSERT_GE(Color_Map_Current, 1) << "the result shows no legend";

    const QImage shown = Window_Picture(id);
    const Window_View& v = MDI.MDI_Table(id);
    const QImage window = shown.copy(v.Viewport[0], shown.height() - v.Viewport[1] - v.Viewport[3],
                                     v.Viewport[2], v.Viewport[3]);
    shots::Save_Picture(QPixmap::fromImage(window), "print_legend_window");
    const Legend_Seen screen = Legend_Of(window);
    const int labels = Color_Map[Color_Map_Current].nLevel;
    ASSERT_GE(screen.Lines, labels) << "the window's own legend";
    ASSERT_GT(screen.Bar.height(), 0);

    const Page pages[] = {{QPageSize::A4, QPageLayout::Landscape, "a4_landscape"},
                          {QPageSize::A4, QPageLayout::Portrait, "a4_portrait"},
                          {QPageSize::A3, QPageLayout::Landscape, "a3_landscape"},
                          {QPageSize::Letter, QPageLayout::Portrait, "letter_portrait"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.Name);
        const QImage picture = Print_Active_Window_On(page, "");
        ASSERT_FALSE(picture.isNull());
        ASSERT_GT(picture.width(), 2 * window.width()) << "a picture finer than the window's";
        shots::Save_Picture(QPixmap::fromImage(picture), QString("print_legend_") + page.Name);
        const Legend_Seen printed = Legend_Of(picture);
        EXPECT_EQ(printed.Lines, screen.Lines) << "labels run together or go missing";
        // Proportions: each measure against the picture's as the window's against the window's.
        const double bar_height =
            double(printed.Bar.height()) / picture.height() / (double(screen.Bar.height()) / window.height());
        const double bar_width =
            double(printed.Bar.width()) / picture.width() / (double(screen.Bar.width()) / window.width());
        const double gap =
            double(printed.Right_Gap) / picture.width() / (double(screen.Right_Gap) / window.width());
        EXPECT_GT(bar_height, 0.5) << printed.Bar.height() << " of " << picture.height();
        EXPECT_LT(bar_height, 2.0) << printed.Bar.height() << " of " << picture.height();
        EXPECT_GT(bar_width, 0.5) << printed.Bar.width() << " of " << picture.width();
        EXPECT_LT(bar_width, 2.0) << printed.Bar.width() << " of " << picture.width();
        EXPECT_GT(gap, 0.5) << "the texts pushed to the picture's edge: " << printed.Right_Gap;
        hooks_.Boxes.clear();
    }
}

// Where a person finds the plot rectangle of a history graph in a picture: its outline gives the long
// white lines of the columns left of the legend and of the rows (the grid is stippled, the texts
// short); its left and right side and its top.
QRect Plot_Outline_Of(const QImage& image) {
    const int w = image.width(), h = image.height();
    const auto white = [&image](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 250;
    };
    const auto longest = [&](int n, const std::function<bool(int)>& on) {
        int best = 0, run = 0;
        for (int k = 0; k < n; ++k) best = std::max(best, run = on(k) ? run + 1 : 0);
        return best;
    };
    int left = -1, right = -1, top = -1;
    for (int x = 0; x < 3 * w / 4; ++x)
        if (longest(h, [&](int y) { return white(x, y); }) >= h / 5) {
            if (left < 0) left = x;
            right = x;
        }
    for (int y = 0; y < h && top < 0; ++y)
        if (longest(w, [&](int x) { return white(x, y); }) >= w / 4) top = y;
    return QRect(QPoint(left, top), QPoint(right, top));
}

// A post window showing a load curve printed to a PDF file on a small and a large page: the graph's
// frame keeps the window's proportions, its plot rectangle as far in from the picture's sides and as
// far down from the top as in the window, where the frame was measured from the print's fine line
// width while its texts took the picture font's size, and the title, units and labels ran together.
TEST_F(Print_Display, AHistoryGraphIsPrintedAsTheWindowShowsIt) {
    const std::int32_t id = Open_Result_Window(true);
    ASSERT_GT(id, 0);
    ASSERT_EQ(Model_Word_High(PST.Variable), 116);
    ASSERT_GE(PST.Load_History.nRow, 2);
    const QImage shown = Window_Picture(id);
    const Window_View& v = MDI.MDI_Table(id);
    const QImage window = shown.copy(v.Viewport[0], shown.height() - v.Viewport[1] - v.Viewport[3],
                                     v.Viewport[2], v.Viewport[3]);
    shots::Save_Picture(QPixmap::fromImage(window), "print_graph_window");
    const QRect screen = Plot_Outline_Of(window);
    ASSERT_GT(screen.left(), 0) << "the window's own plot";
    ASSERT_GT(screen.top(), 0) << "the window's own plot";
    const Page pages[] = {{QPageSize::A5, QPageLayout::Portrait, "a5_portrait"},
                          {QPageSize::Legal, QPageLayout::Landscape, "legal_landscape"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.Name);
        const QImage picture = Print_Active_Window_On(page, "graph_");
        ASSERT_FALSE(picture.isNull());
        ASSERT_GT(picture.width(), 2 * window.width()) << "a picture finer than the window's";
        shots::Save_Picture(QPixmap::fromImage(picture), QString("print_graph_") + page.Name);
        const QRect printed = Plot_Outline_Of(picture);
        const double left =
            double(printed.left()) / picture.width() / (double(screen.left()) / window.width());
        const double top =
            double(printed.top()) / picture.height() / (double(screen.top()) / window.height());
        EXPECT_GT(left, 0.8) << printed.left() << " of " << picture.width();
        EXPECT_LT(left, 1.25) << printed.left() << " of " << picture.width();
        const double right =
            double(printed.right()) / picture.width() / (double(screen.right()) / window.width());
        EXPECT_GT(right, 0.8) << printed.right() << " of " << picture.width();
        EXPECT_LT(right, 1.25) << printed.right() << " of " << picture.width();
        EXPECT_GT(top, 0.8) << printed.top() << " of " << picture.height();
        EXPECT_LT(top, 1.25) << printed.top() << " of " << picture.height();
    }
}
