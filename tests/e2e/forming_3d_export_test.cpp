// The upset run's result exported from the File, Export menu of the running frame, the shown step,
// every step and the step ranges of the export settings dialog, and each file read back by a reader
// of its own: the hidden-line DXF by ezdxf, JPG by djpeg, the GIF pictures and the animated GIF by
// giftext, BMP by PIL, STL by admesh, and the HTML report by Python's HTML parser with its pictures
// decoded by djpeg.
#include "forming_3d_project.h"
#include "html_report_page.h"
#include "post_pane_clicks.h"

#include "app/file_toolbar.h"
#include "export/hdn_model_view.h"
#include "export/html_report.h"
#include "export/html_report_pictures.h"
#include "platform/qt/qt_menu.h"
#include "post/post_play.h"
#include "tests/export/jpeg_fixture.h"
#include "tests/run_program.h"
#include "ui/common/offscreen_context.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <map>
#include <numeric>
#include <regex>
#include <set>

namespace {

using namespace forming_3d;
namespace fs = std::filesystem;

// A decoded picture, top row first, red, green, blue.
using Forming_3D_Export_Picture = jpeg_fixture::Jpeg_Decoded;

// Runs a reader; what it printed, its exit status in `status`.
std::string Forming_3D_Export_Reader(const std::vector<std::string>& args, const fs::path& out, int& status) {
    status = Test_Run_Program(args, out.string());
    return jpeg_fixture::Jpeg_Read_Text(out);
}

// PIL's reading of a BMP file: "format mode width height", the pixels as RGB bytes into argv[2].
constexpr const char* FORMING_3D_EXPORT_PIL_BMP = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1])
im.load()
print(im.format, im.mode, im.size[0], im.size[1])
open(sys.argv[2], 'wb').write(im.convert('RGB').tobytes())
)";

Forming_3D_Export_Picture Forming_3D_Export_Pil_Bmp(const fs::path& file) {
    int status = 0;
    const std::string text = Forming_3D_Export_Reader(
        {"/usr/bin/python3", "-c", FORMING_3D_EXPORT_PIL_BMP, file.string(), file.string() + ".rgb"},
        file.string() + ".pil.txt", status);
    Forming_3D_Export_Picture picture;
    EXPECT_EQ(status, 0) << "PIL could not read " << file << ":\n" << text;
    std::istringstream in(text);
    std::string format, mode;
    in >> format >> mode >> picture.Width >> picture.Height;
    EXPECT_EQ(format, "BMP") << text;
    EXPECT_EQ(mode, "RGB") << text;
    const std::string bytes = jpeg_fixture::Jpeg_Read_Text(file.string() + ".rgb");
    picture.Rgb_Bytes.assign(bytes.begin(), bytes.end());
    return picture;
}

// A GIF file as giftext reads it: the screen, and each image with its colours looked up in its
// own colour map (or the global one), from the pixel indices `giftext -r` dumps.
struct Forming_3D_Export_Gif {
    int Width = 0, Height = 0;
    std::vector<Forming_3D_Export_Picture> Frames;
    std::vector<int> Delays; // of the graphic control blocks, in hundredths of a second
    bool Terminated = false; // giftext read the file to its trailer
};

// The colour map entries ("  0: ffh 00h 00h     1: ...") of the lines from `line` on, up to a
// blank line.
std::vector<std::array<std::uint8_t, 3>> Forming_3D_Export_Gif_Map(std::istringstream& in) {
    std::vector<std::array<std::uint8_t, 3>> map;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) break;
        if (line.find("Sort Flag") != std::string::npos) continue;
        std::istringstream entries(line);
        std::string index, r, g, b;
        while (entries >> index >> r >> g >> b) {
            const std::size_t k = std::stoul(index);
            if (map.size() <= k) map.resize(k + 1);
            map[k] = {static_cast<std::uint8_t>(std::stoul(r, nullptr, 16)),
                      static_cast<std::uint8_t>(std::stoul(g, nullptr, 16)),
                      static_cast<std::uint8_t>(std::stoul(b, nullptr, 16))};
        }
    }
    return map;
}

Forming_3D_Export_Gif Forming_3D_Export_Giftext(const fs::path& file) {
    Forming_3D_Export_Gif gif;
    int status = 0;
    const std::string text =
        Forming_3D_Export_Reader({"/usr/bin/giftext", "-c", file.string()}, file.string() + ".txt", status);
    EXPECT_EQ(status, 0) << "giftext could not read " << file << ":\n" << text;
    const std::string raw =
        Forming_3D_Export_Reader({"/usr/bin/giftext", "-r", file.string()}, file.string() + ".raw", status);
    EXPECT_EQ(status, 0) << "giftext -r could not read " << file;
    gif.Terminated = text.find("GIF file terminated normally.") != std::string::npos;

    std::istringstream in(text);
    std::string line;
    std::vector<std::array<std::uint8_t, 3>> global, local;
    int w = 0, h = 0;
    bool image = false, own_map = false;
    std::size_t at = 0; // next pixel of the raw dump
    const auto finish_image = [&] {
        if (!image) return;
        Forming_3D_Export_Picture frame;
        frame.Width = w;
        frame.Height = h;
        const std::vector<std::array<std::uint8_t, 3>>& map = own_map ? local : global;
        const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        if (at + n > raw.size()) {
            ADD_FAILURE() << "giftext -r gave fewer pixels than the images hold";
            at = raw.size();
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t k = static_cast<std::uint8_t>(raw[at + i]);
                if (k >= map.size()) {
                    ADD_FAILURE() << "pixel index " << k << " beyond the colour map";
                    break;
                }
                frame.Rgb_Bytes.insert(frame.Rgb_Bytes.end(), map[k].begin(), map[k].end());
            }
            at += n;
        }
        gif.Frames.push_back(std::move(frame));
        image = false;
    };
    while (std::getline(in, line)) {
        if (std::sscanf(line.c_str(), " Screen Size - Width = %d, Height = %d", &gif.Width, &gif.Height) == 2)
            continue;
        int delay = 0;
        if (std::sscanf(line.c_str(), " DelayTime: %d", &delay) == 1) gif.Delays.push_back(delay);
        if (line.find("Global Color Map:") != std::string::npos) {
            global = Forming_3D_Export_Gif_Map(in);
        } else if (line.rfind("Image #", 0) == 0) {
            finish_image();
            image = true;
            own_map = false;
            w = h = 0;
        } else if (image && line.find("Image Size") != std::string::npos) {
            int left = 0, top = 0;
            std::sscanf(line.c_str(), " Image Size - Left = %d, Top = %d, Width = %d, Height = %d", &left,
                        &top, &w, &h);
            EXPECT_EQ(left, 0);
            EXPECT_EQ(top, 0);
        } else if (image && line.find("Image Has Color Map.") != std::string::npos) {
            own_map = true;
            local = Forming_3D_Export_Gif_Map(in);
        }
    }
    finish_image();
    EXPECT_EQ(at, raw.size()) << "giftext -r gave more pixels than the images hold";
    return gif;
}

// ezdxf's reading of a DXF file: the audit's errors, then every LINE ("LINE x1 y1 x2 y2") and TEXT
// ("TEXT x y height text"), any other entity by its type, and the extents of the whole drawing as
// ezdxf's bounding box finds them ("EXTENTS xmin ymin xmax ymax").
constexpr const char* FORMING_3D_EXPORT_EZDXF = R"(import sys, ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors: print('ERROR', e.code, e.message)
msp = doc.modelspace()
for e in msp:
    t = e.dxftype()
    if t == 'LINE':
        print('LINE %.9g %.9g %.9g %.9g' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))
    elif t == 'TEXT':
        print('TEXT %.9g %.9g %.9g %s' % (e.dxf.insert.x, e.dxf.insert.y, e.dxf.height, e.dxf.text))
    else:
        print('OTHER', t)
box = bbox.extents(msp)
if box.has_data:
    print('EXTENTS %.9g %.9g %.9g %.9g' % (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y))
sys.exit(1 if auditor.has_errors else 0)
)";

struct Forming_3D_Export_Text {
    double X, Y, Height;
    std::string Text;
};

struct Forming_3D_Export_Drawing {
    std::vector<std::array<double, 4>> Lines;
    std::vector<Forming_3D_Export_Text> Texts;
    std::vector<std::string> Others; // entities of other types, audit errors
    std::array<double, 4> Extents{}; // xmin, ymin, xmax, ymax
    bool Has_Extents = false;
};

Forming_3D_Export_Drawing Forming_3D_Export_Ezdxf(const fs::path& file) {
    int status = 0;
    const std::string text = Forming_3D_Export_Reader(
        {"/usr/bin/python3", "-c", FORMING_3D_EXPORT_EZDXF, file.string()}, file.string() + ".txt", status);
    EXPECT_EQ(status, 0) << "ezdxf: " << file << ":\n" << text.substr(0, 4000);
    Forming_3D_Export_Drawing d;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word == "LINE") {
            std::array<double, 4> l{};
            in >> l[0] >> l[1] >> l[2] >> l[3];
            d.Lines.push_back(l);
        } else if (word == "TEXT") {
            Forming_3D_Export_Text t{};
            in >> t.X >> t.Y >> t.Height;
            std::getline(in, t.Text);
            if (!t.Text.empty() && t.Text[0] == ' ') t.Text.erase(0, 1);
            d.Texts.push_back(t);
        } else if (word == "EXTENTS") {
            in >> d.Extents[0] >> d.Extents[1] >> d.Extents[2] >> d.Extents[3];
            d.Has_Extents = true;
        } else {
            std::string rest;
            std::getline(in, rest);
            d.Others.push_back(word + rest);
        }
    }
    return d;
}

// The fixture of the exports: the run built and followed, its post-processing window active with
// the effective strain shown.
class Forming_3D_Export : public Forming_3D_Project {
protected:
    void SetUp() override {
        Forming_3D_Project::SetUp();
        // The pictures are drawn off screen, as the program's start installs it.
        Offscreen_Render_Install();
        // The caption the program's start gives the boxes, which the report shows as its version.
        caption_ = MsgBox.Caption;
        MsgBox_Set_Text(MsgBox.Caption, CAPTION_OFFLINE_EDITION);
        Set_Html_Report_Open_Hook([this](const std::string& path) { shown_reports_.push_back(path); });
    }
    void TearDown() override {
        if (QDialog* picker = Dialog_Toolbar_Export()) delete picker;
        Set_Html_Report_Open_Hook(nullptr);
        Offscreen_Render_Remove();
        MsgBox.Caption = caption_;
        Forming_3D_Project::TearDown();
    }
    void Run_And_Show() {
        ASSERT_NO_FATAL_FAILURE(Build_Project());
        if (Menu_Frame == 0) Menus_Create();
        ASSERT_NO_FATAL_FAILURE(Check_And_Run());
        ASSERT_EQ(PST.Step.nStep, RUN_STEPS);
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) post_ = i;
        ASSERT_GT(post_, 0);
        ASSERT_EQ(Get_Active_MDI_ID(), post_);
        Show_Effective_Strain();
        Document_Window* window = Document_Window_Of(post_);
        ASSERT_NE(window, nullptr);
        window->View()->update();
        QCoreApplication::processEvents();
        view_ = window->View()->size();
    }
    // A File, Export item as the frame's menu offers it: there and enabled.
    void Expect_Export_Item(std::int32_t command) {
        QAction* item = nullptr;
        for (QMenu* menu : frame_->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (Qt_Menu_Action_Command(a) == command) item = a;
        ASSERT_NE(item, nullptr) << "no File, Export item " << command;
        EXPECT_TRUE(item->isEnabled()) << command;
    }
    // The files an export wrote into `folder`, by name.
    static std::vector<fs::path> Files_In(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // The mesh lines a hidden-line drawing of the billet at step s shows, in the view coordinates of
    // the post-processing window (x, y across the drawing): the edges of the 2 x 2 x 2 hexahedra
    // (nodes one apart along one axis) on the sides that face the viewer (outward normal towards +z
    // of the view), at the nodes the fake solver wrote for the step.
    std::vector<std::array<double, 4>> Visible_Mesh_Lines(int s) const {
        const double* view = MDI.MDI_Table(post_).View_Matrix;
        const Q3D_Test_Mesh start = Q3D_Test_Hex_Block(2, 2, 2, 1.0);
        std::vector<std::array<double, 3>> at;
        for (std::size_t i = 0; i < start.XYZ.size(); i += 3) {
            const double p[3] = {start.XYZ[i], start.XYZ[i + 1], start.XYZ[i + 2] * (1.0 - 0.05 * s)};
            std::array<double, 3> v{};
            HDN_View_Transform(view, p, 1.0, v.data());
            at.push_back(v);
        }
        bool facing[3][2] = {}; // side axis = 0 (false) or 2 (true)
        for (int axis = 0; axis < 3; ++axis)
            for (int high = 0; high < 2; ++high) {
                double normal[3] = {}, n[3] = {};
                normal[axis] = high ? 1.0 : -1.0;
                HDN_View_Transform(view, normal, 0.0, n);
                facing[axis][high] = n[2] > 1e-9;
            }
        std::vector<std::array<double, 4>> lines;
        const std::vector<double>& x = start.XYZ;
        for (std::size_t a = 0; a < at.size(); ++a)
            for (std::size_t b = a + 1; b < at.size(); ++b) {
                int apart = 0, along = -1;
                for (int c = 0; c < 3; ++c) {
                    const double d = std::abs(x[3 * a + c] - x[3 * b + c]);
                    if (d > 0.5) ++apart, along = c, apart += d > 1.5 ? 1 : 0;
                }
                if (apart != 1) continue;
                bool shown = false;
                for (int c = 0; c < 3; ++c)
                    for (int high = 0; high < 2; ++high)
                        shown |= c != along && facing[c][high] &&
                                 std::abs(x[3 * a + c] - 2.0 * high) < 1e-9 &&
                                 std::abs(x[3 * b + c] - 2.0 * high) < 1e-9;
                if (shown) lines.push_back({at[a][0], at[a][1], at[b][0], at[b][1]});
            }
        return lines;
    }
    // A DXF drawing of step s as ezdxf reads it: a clean audit, lines and texts only; the lines
    // exactly the billet's mesh lines that face the viewer at the step's nodes (none hidden behind
    // it, none twice), the legend's levels in a column right of it and the caption with the step's
    // time above it, everything inside the extents ezdxf finds.
    void Expect_Drawing_Of_Step(const fs::path& file, int s) const {
        const Forming_3D_Export_Drawing d = Forming_3D_Export_Ezdxf(file);
        EXPECT_TRUE(d.Others.empty()) << d.Others.front();
        ASSERT_TRUE(d.Has_Extents);
        const std::vector<std::array<double, 4>> want = Visible_Mesh_Lines(s);
        ASSERT_FALSE(want.empty());
        double box[4] = {1e30, 1e30, -1e30, -1e30};
        for (const auto& l : want)
            for (int e = 0; e < 4; e += 2) {
                box[0] = std::min(box[0], l[e]), box[1] = std::min(box[1], l[e + 1]);
                box[2] = std::max(box[2], l[e]), box[3] = std::max(box[3], l[e + 1]);
            }
        const double eps = 1e-6 * (box[2] - box[0] + box[3] - box[1]);
        const auto same = [eps](const std::array<double, 4>& p, const std::array<double, 4>& q) {
            const auto near = [eps](double u, double v) { return std::abs(u - v) <= eps; };
            return (near(p[0], q[0]) && near(p[1], q[1]) && near(p[2], q[2]) && near(p[3], q[3])) ||
                   (near(p[0], q[2]) && near(p[1], q[3]) && near(p[2], q[0]) && near(p[3], q[1]));
        };
        std::vector<bool> drawn(want.size(), false);
        for (const auto& l : d.Lines) {
            std::size_t k = 0;
            while (k < want.size() && (drawn[k] || !same(l, want[k]))) ++k;
            if (k == want.size())
                ADD_FAILURE() << "a line of no visible mesh edge of step " << s << ": " << l[0] << " " << l[1]
                              << " " << l[2] << " " << l[3];
            else
                drawn[k] = true;
            for (int e = 0; e < 4; e += 2) {
                EXPECT_GE(l[e], d.Extents[0] - eps);
                EXPECT_LE(l[e], d.Extents[2] + eps);
                EXPECT_GE(l[e + 1], d.Extents[1] - eps);
                EXPECT_LE(l[e + 1], d.Extents[3] + eps);
            }
        }
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), true), static_cast<long>(want.size()))
            << "visible mesh edges of step " << s << " not drawn";
        // The texts: the legend's levels in a column right of the billet, the caption above it.
        std::vector<std::string> levels, caption;
        for (const Forming_3D_Export_Text& t : d.Texts) {
            EXPECT_GE(t.X, d.Extents[0] - eps) << t.Text;
            EXPECT_LE(t.X, d.Extents[2] + eps) << t.Text;
            EXPECT_GE(t.Y, d.Extents[1] - eps) << t.Text;
            EXPECT_LE(t.Y, d.Extents[3] + eps) << t.Text;
            EXPECT_GT(t.Height, 0.0) << t.Text;
            (t.X > box[2] ? levels : caption).push_back(t.Text);
        }
        std::vector<std::string> want_levels;
        for (int k = 0; k <= 10; ++k)
            want_levels.push_back(k == 10 ? "+1.000E+0" : "+" + std::to_string(k) + ".000E-1");
        want_levels[0] = "+0.000E+0";
        want_levels.push_back("GLOBAL");
        EXPECT_EQ(levels, want_levels);
        char time[40];
        std::snprintf(time, sizeof time, "TIME: %.6E", 0.1 * s);
        EXPECT_EQ(caption, (std::vector<std::string>{"EFFECTIVE STRAIN", time, "UNIT:"}));
    }

    // The picture of a step: the picture size the view gives (its width rounded up to a multiple of
    // 4, as every picture export makes it), more than one colour, and the billet in the legend's
    // colours of the step's strains, in more than a few shades: from the grey blue of the lowest
    // strains to blue, red as green and blue over both, lighting scaling all three (JPEG blurs a
    // little).
    void Expect_Picture_Of_Step(const Forming_3D_Export_Picture& p, int s, int tolerance) const {
        EXPECT_EQ(p.Width, (view_.width() + 3) / 4 * 4);
        EXPECT_EQ(p.Height, view_.height());
        ASSERT_EQ(p.Rgb_Bytes.size(), 3u * p.Width * p.Height);
        const std::vector<double>& strain = written_.Steps[s - 1].N.at(18);
        const auto [low, high] = std::minmax_element(strain.begin(), strain.end());
        double r0, g0, b0, r1, g1, b1, a;
        Result_Value_To_Color(*low, r0, g0, b0, a);
        Result_Value_To_Color(*high, r1, g1, b1, a);
        ASSERT_TRUE(std::abs(r0 - g0) < 0.01 && b0 >= r0 && std::abs(r1 - g1) < 0.01 && b1 > r1 + 0.05);
        std::set<std::uint32_t> colours, shades;
        std::size_t body = 0;
        for (std::size_t i = 0; i < p.Rgb_Bytes.size(); i += 3) {
            const int r = p.Rgb_Bytes[i], g = p.Rgb_Bytes[i + 1], b = p.Rgb_Bytes[i + 2];
            const std::uint32_t rgb = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
            colours.insert(rgb);
            if (std::abs(r - g) <= tolerance && b >= r + 8) {
                ++body;
                shades.insert(rgb);
            }
        }
        EXPECT_GT(colours.size(), 1u) << "a blank picture";
        EXPECT_GT(body, p.Rgb_Bytes.size() / 3 / 20) << "the billet in the legend's colours";
        EXPECT_GT(shades.size(), 3u);
    }

    const Q3D_Test_File written_ = Fake_Q3D_Solver_File(20, 256, 2, RUN_STEPS);
    std::int32_t post_ = 0;
    QSize view_;
    std::vector<std::string> shown_reports_; // the reports handed to the browser
    Fixed_Text<261> caption_;
};

// File, Export, CAD, DXF of the shown step and of every step, the view turned to ISO first (View, 3D
// Views) so that the pressed height shows: each drawing the step's own for ezdxf. File, Export,
// Image, BMP (read by PIL), JPG (djpeg) and GIF (giftext) of the shown step and of every step, and
// Movie, GIF of every step (giftext): each picture of the view's size, not blank, with the billet
// in the legend's colours, the pictures of different steps different; the movie each step in
// order, each frame the step's own GIF picture, the playing time shared out over the frames. After every
// export the window shows the step and variable it showed; a step picked in the step list is the shown step
// of the settings dialog's "Current".
TEST_F(Forming_3D_Export, TheDrawingsAndPicturesOfTheShownAndOfEveryStepReadBackAsTheSteps) {
    ASSERT_NO_FATAL_FAILURE(Run_And_Show());
    Choose_Menu_Command(2344); // View, 3D Views, ISO: the pressed height shows in the drawing
    const double* m = MDI.MDI_Table(post_).View_Matrix;
    ASSERT_GT(std::abs(m[2]) + std::abs(m[6]), 0.1) << "the view shows the billet's height";
    const std::vector<int> every{1, 2, 3, 4};
    const auto exported = [&](std::int32_t command, const std::string& name, const std::vector<int>& steps) {
        Expect_Export_Item(command);
        const fs::path out = folder_ + name + "/";
        fs::create_directories(out);
        Export_Steps(command, (out / ("Upset." + fs::path(name).extension().string().substr(1))).string(),
                     steps);
        const std::vector<fs::path> files = Files_In(out);
        EXPECT_EQ(files.size(), steps.size() > 1 && command != 2177 ? steps.size() : 1u) << name;
        // The window goes on showing the step and the variable it showed.
        EXPECT_EQ(PST.Step.Current, RUN_STEPS) << name;
        EXPECT_EQ(std::abs(static_cast<std::int16_t>(PST.Variable & 0xFFFF)), 40) << name;
        return files;
    };

    // The drawings.
    for (const std::vector<int>& steps : {std::vector<int>{RUN_STEPS}, every}) {
        const std::vector<fs::path> files =
            exported(2179, steps.size() == 1 ? "shown.dxf" : "every.dxf", steps);
        for (std::size_t f = 0; f < files.size() && f < steps.size(); ++f) {
            SCOPED_TRACE(files[f].filename().string());
            Expect_Drawing_Of_Step(files[f], steps[f]);
        }
    }

    // The pictures, each decoded by its reader; the pictures of different steps differ, as the
    // billet is pressed flatter.
    std::map<std::string, std::vector<Forming_3D_Export_Picture>> by_format;
    for (const std::vector<int>& steps : {std::vector<int>{RUN_STEPS}, every}) {
        const struct {
            std::int32_t Command;
            const char* Format;
            int Tolerance; // of red against green in the billet's colours
        } formats[] = {{2171, "bmp", 2}, {2172, "jpg", 8}, {2173, "gif", 2}};
        for (const auto& f : formats) {
            const std::string name = std::string(steps.size() == 1 ? "shown." : "every.") + f.Format;
            const std::vector<fs::path> files = exported(f.Command, name, steps);
            for (std::size_t k = 0; k < files.size() && k < steps.size(); ++k) {
                SCOPED_TRACE(files[k].filename().string());
                Forming_3D_Export_Picture picture;
                if (f.Command == 2171) {
                    picture = Forming_3D_Export_Pil_Bmp(files[k]);
                } else if (f.Command == 2172) {
                    picture = jpeg_fixture::Jpeg_Djpeg(files[k]);
                } else {
                    const Forming_3D_Export_Gif gif = Forming_3D_Export_Giftext(files[k]);
                    EXPECT_TRUE(gif.Terminated);
                    ASSERT_EQ(gif.Frames.size(), 1u);
                    EXPECT_EQ(gif.Width, gif.Frames[0].Width);
                    EXPECT_EQ(gif.Height, gif.Frames[0].Height);
                    picture = gif.Frames[0];
                }
                Expect_Picture_Of_Step(picture, steps[k], f.Tolerance);
                if (steps.size() > 1) by_format[name].push_back(std::move(picture));
            }
        }
    }
    for (const auto& [name, pictures] : by_format)
        for (std::size_t k = 1; k < pictures.size(); ++k)
            EXPECT_NE(pictures[k].Rgb_Bytes, pictures[k - 1].Rgb_Bytes)
                << name << " of steps " << k << ", " << k + 1;

    // The movie: one file, a frame of each step in order, each frame the step's picture.
    const std::vector<fs::path> movie = exported(2177, "movie.gif", every);
    ASSERT_EQ(movie.size(), 1u);
    const Forming_3D_Export_Gif gif = Forming_3D_Export_Giftext(movie[0]);
    EXPECT_TRUE(gif.Terminated);
    EXPECT_EQ(gif.Width, (view_.width() + 3) / 4 * 4);
    EXPECT_EQ(gif.Height, view_.height());
    ASSERT_EQ(gif.Frames.size(), every.size());
    // The playing time of the settings (10 s) shared out over the frames.
    EXPECT_EQ(File_Names.Run_Time, 10);
    EXPECT_EQ(gif.Delays, (std::vector<int>{250, 250, 250, 250}));
    const std::vector<Forming_3D_Export_Picture>& steps = by_format["every.gif"];
    ASSERT_EQ(steps.size(), every.size());
    for (std::size_t k = 0; k < gif.Frames.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        const std::size_t s = k + 1; // the step the frame shows
        Expect_Picture_Of_Step(gif.Frames[k], static_cast<int>(s), 2);
        EXPECT_TRUE(gif.Frames[k].Rgb_Bytes == steps[s - 1].Rgb_Bytes) << "the frame shows step " << s;
    }

    // The shown step is the one the window shows: step 2 picked in the step list, then the export
    // settings dialog itself answered with "Current" and OK. The drawing is step 2's, the picture
    // the same as step 2's of the series, and the window still shows step 2 afterwards.
    ASSERT_TRUE(Pst_Pick_Step_Row(1));
    QCoreApplication::processEvents();
    ASSERT_EQ(PST.Step.Current, 2);
    Set_Export_Config_Runner(nullptr);
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* settings = qobject_cast<Export_Config_Dialog*>(QApplication::activeModalWidget())) {
            QTest::mouseClick(settings->Current, Qt::LeftButton);
            settings->accept();
        }
    });
    answer.start();
    fs::create_directories(folder_ + "picked");
    for (const char* name : {"picked/Upset.dxf", "picked/Upset.bmp"}) {
        SCOPED_TRACE(name);
        chosen_ = {folder_ + name};
        hooks_.Clear();
        Choose_Menu_Command(fs::path(name).extension() == ".dxf" ? 2179 : 2171);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
        EXPECT_EQ(PST.Step.Current, 2);
    }
    answer.stop();
    ASSERT_EQ(Files_In(folder_ + "picked").size(), 2u);
    Expect_Drawing_Of_Step(folder_ + "picked/Upset.dxf", 2);
    const Forming_3D_Export_Picture picked = Forming_3D_Export_Pil_Bmp(folder_ + "picked/Upset.bmp");
    ASSERT_EQ(by_format["every.bmp"].size(), every.size());
    EXPECT_TRUE(picked.Rgb_Bytes == by_format["every.bmp"][1].Rgb_Bytes) << "the picture of step 2";
}

namespace {

// How a user answers the export settings dialog: the step range ("All", "Current", "Step IDs" or
// "Multiple of" with its text) and, for the movie, the runtime typed in seconds.
struct Forming_3D_Export_Steps {
    enum Range { ALL, CURRENT, IDS, MULTIPLE } Range_Choice;
    const char* Text;    // of the step IDs or the multiple
    const char* Runtime; // nullptr: left as the dialog shows it
};

// `command` of File, Export run with the export settings dialog itself answered as `choice` says and
// OK pressed; the file dialog answers the fixture's chosen path.
void Forming_3D_Export_Answering(std::int32_t command, const Forming_3D_Export_Steps& choice) {
    Set_Export_Config_Runner(nullptr);
    int answered = 0;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* settings = qobject_cast<Export_Config_Dialog*>(QApplication::activeModalWidget());
        if (!settings || !settings->isVisible()) return;
        // A user clicks into the dialog once it is on the screen.
        if (!QTest::qWaitForWindowExposed(settings)) return;
        ++answered;
        QRadioButton* radio[] = {settings->All, settings->Current, settings->Step_IDs, settings->Multiple};
        // On its round button: a radio button takes clicks on its button and label only.
        QRadioButton* pick = radio[choice.Range_Choice];
        QTest::mouseClick(pick, Qt::LeftButton, {}, QPoint(pick->height() / 2, pick->height() / 2));
        EXPECT_TRUE(pick->isChecked()) << pick->text().toStdString();
        // The fields typed into, as a user types.
        const auto type = [](QLineEdit* field, const char* text) {
            field->selectAll();
            QTest::keyClicks(field, text);
        };
        if (choice.Range_Choice == Forming_3D_Export_Steps::IDS) type(settings->Step_ID_Field, choice.Text);
        if (choice.Range_Choice == Forming_3D_Export_Steps::MULTIPLE)
            type(settings->Multiple_Field, choice.Text);
        if (choice.Runtime) type(settings->Runtime_Field, choice.Runtime);
        settings->accept();
        if (settings->isVisible()) {
            ADD_FAILURE() << "the settings dialog refused its answer";
            settings->reject();
        }
    });
    answer.start();
    std::int32_t handled = -1;
    Mdi_Menu_Command(0, command, handled);
    QCoreApplication::processEvents();
    answer.stop();
    EXPECT_EQ(answered, 1) << "the settings dialog of " << command;
}

// The history curve `code` chosen where a user chooses it: its row of the post-processing pane's tree
// clicked.
void Forming_3D_Export_Choose_Variable(std::int32_t code) {
    ASSERT_NO_FATAL_FAILURE(Post_Pane_Click_Variable(Post_Pane_Current(), code));
    ASSERT_EQ(std::abs(Model_Word_High(PST.Variable)), code);
}

// admesh's reading of an STL file: its facets, parts and top (the largest y), and whether it found
// the surface closed.
struct Forming_3D_Export_Admesh {
    long long Facets = -1, Parts = -1;
    double Max_Y = 0;
    bool Closed = false; // no edge fixed, no facet removed or added
};

Forming_3D_Export_Admesh Forming_3D_Export_Read_Stl(const fs::path& file) {
    Forming_3D_Export_Admesh read;
    std::string report;
    read.Facets = Admesh_Facets(file.string(), file.string() + ".admesh", report);
    EXPECT_GE(read.Facets, 0) << report;
    const std::size_t y = report.find("Max Y =");
    EXPECT_NE(y, std::string::npos) << report;
    if (y != std::string::npos) read.Max_Y = std::stod(report.substr(y + 7));
    read.Parts = Admesh_Count(report, "Number of parts");
    read.Closed = Admesh_Count(report, "Edges fixed") == 0 && Admesh_Count(report, "Facets removed") == 0 &&
                  Admesh_Count(report, "Facets added") == 0;
    return read;
}

} // namespace

// The step range of the settings dialog as every format of File, Export takes it, in the upset
// with step 3 shown: Image BMP, Excel CSV, CAD DXF and CAD STL, each answered with "All", "Step IDs"
// and "Current", write one file per chosen step (the path itself for one), named alike whatever the
// format; while the load curve is shown the pictures and the STL bodies are written per chosen step
// as well. The window shows step 3 again. Each STL file, read by admesh, holds the billet and the
// two plates of its own step: three closed parts, the upper plate's top at the step's height.
TEST_F(Forming_3D_Export, EveryFormatWritesOneFileForEachStepOfTheChosenRange) {
    solver_options_ = " --upset";
    ASSERT_NO_FATAL_FAILURE(Run_And_Show());
    ASSERT_TRUE(Pst_Pick_Step_Row(2));
    QCoreApplication::processEvents();
    ASSERT_EQ(PST.Step.Current, 3);
    const std::vector<std::pair<std::int32_t, const char*>> every{
        {2171, "bmp"}, {2183, "csv"}, {2179, "dxf"}, {2180, "stl"}};
    const struct {
        std::int32_t Shown; // the variable shown: 40 the effective strain, 116 the load curve
        Forming_3D_Export_Steps Choice;
        const char* Folder;
        std::vector<int> Steps;
        std::vector<std::pair<std::int32_t, const char*>> Formats;
    } ranges[] = {
        {40, {Forming_3D_Export_Steps::ALL, "", nullptr}, "all", {1, 2, 3, 4}, every},
        {40, {Forming_3D_Export_Steps::IDS, "2 4", nullptr}, "ids", {2, 4}, every},
        {40, {Forming_3D_Export_Steps::CURRENT, "", nullptr}, "current", {3}, every},
        {116,
         {Forming_3D_Export_Steps::ALL, "", nullptr},
         "curve",
         {1, 2, 3, 4},
         {{2171, "bmp"}, {2180, "stl"}}}, // the last: the curve stays shown
    };
    long long facets = -1;
    for (const auto& range : ranges) {
        if (range.Shown != 40) {
            ASSERT_NO_FATAL_FAILURE(Forming_3D_Export_Choose_Variable(range.Shown));
        }
        for (const auto& [command, extension] : range.Formats) {
            const std::string folder = folder_ + range.Folder + "_" + extension + "/";
            SCOPED_TRACE(folder);
            fs::create_directories(folder);
            chosen_ = {folder + "Upset." + extension};
            hooks_.Clear();
            Forming_3D_Export_Answering(command, range.Choice);
            for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
            EXPECT_EQ(PST.Step.Current, 3);
            std::vector<fs::path> want;
            for (int s : range.Steps) {
                char name[40];
                std::snprintf(name, sizeof name, "Upset_%06d.%s", s, extension);
                want.push_back(range.Steps.size() == 1 ? chosen_[0] : folder + name);
            }
            EXPECT_EQ(Files_In(folder), want);
            if (std::string(extension) != "stl" || Files_In(folder) != want) continue;
            for (std::size_t k = 0; k < want.size() && k < range.Steps.size(); ++k) {
                SCOPED_TRACE(want[k].filename().string());
                const Forming_3D_Export_Admesh stl = Forming_3D_Export_Read_Stl(want[k]);
                if (facets < 0) facets = stl.Facets;
                EXPECT_EQ(stl.Facets, facets);
                EXPECT_EQ(stl.Parts, 3);
                EXPECT_TRUE(stl.Closed);
                EXPECT_NEAR(stl.Max_Y,
                            FAKE_Q3D_UPSET_EDGE - FAKE_Q3D_UPSET_STROKE * range.Steps[k] +
                                FAKE_Q3D_PLATE_THICK,
                            1e-5);
            }
        }
    }
    EXPECT_GT(facets, 0);
}

// File, Export, Movie, GIF with the settings dialog answered: the movie holds exactly the chosen
// steps in order, whatever step the window shows, each frame the step's own GIF picture (File,
// Export, Image, GIF of every step), and the frames' delays add up to the runtime typed, shared out
// evenly in hundredths of a second; one chosen step is a single GIF picture. The window shows the
// step it showed afterwards.
TEST_F(Forming_3D_Export, TheMovieHoldsTheChosenStepsForTheRuntimeTyped) {
    ASSERT_NO_FATAL_FAILURE(Run_And_Show());
    // The pictures of every step, which the frames are compared with; they differ from step to step.
    fs::create_directories(folder_ + "steps");
    chosen_ = {folder_ + "steps/Upset.gif"};
    hooks_.Clear();
    Forming_3D_Export_Answering(2173, {Forming_3D_Export_Steps::ALL, "", nullptr});
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
    const std::vector<fs::path> step_files = Files_In(folder_ + "steps");
    ASSERT_EQ(step_files.size(), static_cast<std::size_t>(RUN_STEPS));
    std::vector<Forming_3D_Export_Picture> pictures;
    for (const fs::path& file : step_files) {
        const Forming_3D_Export_Gif gif = Forming_3D_Export_Giftext(file);
        ASSERT_EQ(gif.Frames.size(), 1u) << file;
        pictures.push_back(gif.Frames[0]);
        if (pictures.size() > 1) {
            EXPECT_NE(pictures.back().Rgb_Bytes, pictures[pictures.size() - 2].Rgb_Bytes) << file;
        }
    }

    const struct {
        int Shown; // the step the window shows at the export
        Forming_3D_Export_Steps Choice;
        std::vector<int> Steps;  // the frames' steps
        std::vector<int> Delays; // in hundredths of a second
    } cases[] = {
        {4, {Forming_3D_Export_Steps::IDS, "1-4", "2"}, {1, 2, 3, 4}, {50, 50, 50, 50}},
        {4, {Forming_3D_Export_Steps::ALL, "", "10"}, {1, 2, 3, 4}, {250, 250, 250, 250}},
        {2, {Forming_3D_Export_Steps::IDS, "3-4", "1"}, {3, 4}, {50, 50}},
        {4, {Forming_3D_Export_Steps::IDS, "1 2 4", "1"}, {1, 2, 4}, {33, 34, 33}},
        {1, {Forming_3D_Export_Steps::MULTIPLE, "3", "7"}, {1, 3, 4}, {233, 234, 233}},
        {4, {Forming_3D_Export_Steps::IDS, "2", "5"}, {2}, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path movie = folder_ + "movie" + std::to_string(++n) + ".gif";
        SCOPED_TRACE(movie.filename().string());
        if (PST.Step.Current != c.Shown) {
            ASSERT_TRUE(Pst_Pick_Step_Row(c.Shown - 1));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(PST.Step.Current, c.Shown);
        chosen_ = {movie.string()};
        hooks_.Clear();
        Forming_3D_Export_Answering(2177, c.Choice);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the export said: " << box.Text;
        EXPECT_EQ(PST.Step.Current, c.Shown);
        const Forming_3D_Export_Gif gif = Forming_3D_Export_Giftext(movie);
        EXPECT_TRUE(gif.Terminated);
        ASSERT_EQ(gif.Frames.size(), c.Steps.size());
        if (c.Steps.size() > 1) {
            EXPECT_EQ(gif.Delays, c.Delays);
            EXPECT_EQ(std::accumulate(gif.Delays.begin(), gif.Delays.end(), 0),
                      100 * std::atoi(c.Choice.Runtime))
                << "the playing time";
        }
        for (std::size_t k = 0; k < gif.Frames.size(); ++k)
            EXPECT_TRUE(gif.Frames[k].Rgb_Bytes == pictures[c.Steps[k] - 1].Rgb_Bytes)
                << "frame " << k + 1 << " is not the picture of step " << c.Steps[k];
    }
}

// The report from the export toolbar's HTML button (File, Export offers no item of it): the page
// under the chosen name, handed to the browser once; every src and href of it a relative path to a
// file that exists, the nine pictures in the page's picture folder and nothing else there, each
// decoded by djpeg as a 700 x 450 picture that is not blank; the texts the edition, the case's name, the
// job's times as the monitor had them, the billet's node and element counts the solver wrote in every step
// and the 3-D flow analysis.
//
// The run is the upset with its plates and load history, as a solver writes it, so the report reads
// every series it shows without a word.
TEST_F(Forming_3D_Export, TheReportsPicturesAndLinksResolveAndItsTextsNameTheRun) {
    solver_options_ = " --upset";
    ASSERT_NO_FATAL_FAILURE(Run_And_Show());
    fs::create_directories(folder_ + "report");
    const std::string page = folder_ + "report/Upset.htm";
    const std::int32_t variable = PST.Variable, width = File_Names.Picture_Width,
                       height = File_Names.Picture_Height;
    ASSERT_NO_FATAL_FAILURE(Write_Html_Report(page));
    // The window shows what it showed, and the picture size is the one the window gave.
    EXPECT_EQ(PST.Variable, variable);
    EXPECT_EQ(File_Names.Picture_Width, width);
    EXPECT_EQ(File_Names.Picture_Height, height);
    for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the report said: " << box.Text;
    EXPECT_EQ(shown_reports_, std::vector<std::string>{page});

    const Html_Report_Page read = Html_Report_Read(page);
    ASSERT_EQ(read.Status, 0) << read.Said;
    for (const std::string& line : read.Faults) ADD_FAILURE() << line;
    const std::vector<std::string>& texts = read.Texts;
    const std::set<fs::path>& pictures = read.Pictures;
    std::set<fs::path> in_folder;
    for (const fs::path& f : Files_In(folder_ + "report/Upset.files")) in_folder.insert(f);
    EXPECT_EQ(pictures.size(), 9u);
    EXPECT_EQ(pictures, in_folder);
    for (const fs::path& picture : pictures) {
        SCOPED_TRACE(picture.filename().string());
        const Forming_3D_Export_Picture p = jpeg_fixture::Jpeg_Djpeg(picture);
        EXPECT_EQ(p.Width, HTML_PICTURE_WIDTH);
        EXPECT_EQ(p.Height, HTML_PICTURE_HEIGHT);
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 2 < p.Rgb_Bytes.size(); i += 3)
            colours.insert(static_cast<std::uint32_t>(p.Rgb_Bytes[i] << 16 | p.Rgb_Bytes[i + 1] << 8 |
                                                      p.Rgb_Bytes[i + 2]));
        EXPECT_GT(colours.size(), 1u) << "a blank picture";
    }

    const auto value_of = [&read](const std::string& label) { return read.Value_Of(label); };
    const auto trimmed = [](std::string_view field) {
        const std::string t(field.substr(0, field.find('\0')));
        const std::size_t first = t.find_first_not_of(' '), last = t.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
    };
    EXPECT_EQ(value_of("Version No."), CAPTION_OFFLINE_EDITION);
    EXPECT_EQ(value_of("File Name"), "Upset");
    std::string date = trimmed(JOB.Job.Start_Time.View()) + " ~ " + trimmed(JOB.Job.End_Time.View());
    while (!date.empty() && date.back() == ' ') date.pop_back();
    EXPECT_EQ(value_of("Simulation Date"), date);
    // The solver's own start and end times, not placeholders.
    EXPECT_TRUE(std::regex_match(
        date, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d ~ \d{4}/\d\d/\d\d \d\d:\d\d:\d\d)")))
        << date;
    EXPECT_EQ(value_of("Run Time"), trimmed(JOB.Job.Elapsed.View()));
    const std::string nodes = std::to_string(written_.Steps[0].NUMNP),
                      elements = std::to_string(written_.Steps[0].NUMEL);
    EXPECT_EQ(value_of("Nodes"), nodes + " / " + nodes);
    EXPECT_EQ(value_of("Elements"), elements + " / " + elements);
    EXPECT_EQ(value_of("Simulation Mode"), "3D Flow");
    EXPECT_TRUE(std::count(texts.begin(), texts.end(), "Simulation Result: Workpiece")) << read.Said;
    // The plates' largest vertical load, as the solver wrote it in newtons, shown in tons.
    const auto yy = std::find(texts.begin(), texts.end(), "Load: YY (ton)");
    ASSERT_NE(yy, texts.end()) << read.Said;
    const auto maximum = std::find(yy, texts.end(), "Maximum");
    ASSERT_GE(std::distance(maximum, texts.end()), 3) << read.Said;
    EXPECT_NEAR(std::stod(*(maximum + 2)), Fake_Q3D_Upset_Load(RUN_STEPS) / 9810.0, 1e-6) << read.Said;
}

} // namespace
