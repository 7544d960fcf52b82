// The HTML report of a small project whose result the test writers wrote: the whole page against its
// golden file, read back by Python's HTML parser (balanced, UTF-8, CR LF, its picture references
// naming the nine pictures, each decoded by djpeg at 700 x 450); names with markup shown as text;
// the failures that keep the page from being written, each told once with nothing opened and no
// partial page; the pictures of an earlier report removed; and the 2-D report.
#include "export/html_report.h"

#include "jpeg_fixture.h"
#include "table_fixture.h"
#include "tests/post/fake_q2d_solver.h"
#include "tests/post/fake_q3d_solver.h"
#include "tests/post/q3dsrf_writer.h"
#include "tests/run_program.h"

#include "base/message_box.h"
#include "files/project_save.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "platform/offscreen_render_hook.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_entry.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> HTML_TEST_PICTURES = {"noel_numb.jpg", "vol_change.jpg", "load_xx.jpg",
                                                     "load_yy.jpg",   "load_zz.jpg",    "torque.jpg",
                                                     "power.jpg",     "energy.jpg",     "time_step.jpg"};

// Draws every picture in one grey and keeps the history code the graph was asked for.
class Html_Test_Renderer : public Offscreen_Renderer {
public:
    std::int32_t Open(std::int32_t, std::int32_t, std::int32_t width, std::int32_t height) override {
        width_ = width;
        height_ = height;
        return 2;
    }
    void Fit(std::int32_t) override {}
    std::int32_t Render(std::int32_t what, Picture_Buffer& picture) override {
        Codes.push_back(static_cast<std::int16_t>(PST.Variable >> 16));
        Graph_Only = Graph_Only && what == OFFSCREEN_GRAPH;
        if (Answer != OFFSCREEN_DONE) return Answer;
        Picture_Buffer_Make(picture, 24, width_, height_);
        for (std::uint8_t& b : picture.Pixels) b = 128;
        return OFFSCREEN_DONE;
    }
    void Close() override {}

    std::vector<std::int32_t> Codes;
    bool Graph_Only = true;
    std::int32_t Answer = OFFSCREEN_DONE;

private:
    std::int32_t width_ = 0, height_ = 0;
};

// What the reference reader printed, line by line; its status line last when it found a fault.
std::vector<std::string> Html_Read_Back(const fs::path& page) {
    const fs::path out = page.string() + ".read.txt";
    const int rc =
        Test_Run_Program({"/usr/bin/python3",
                          std::string(QUELM_TESTDATA) + "/../tests/export/html_reference.py", page.string()},
                         out.string());
    std::ifstream in(out, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    fs::remove(out);
    if (rc != 0) lines.push_back("status " + std::to_string(rc));
    return lines;
}

std::vector<std::string> Html_Lines_Starting(const std::vector<std::string>& lines, const std::string& head) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) found.push_back(l);
    return found;
}

class Html_Report_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Install_Offscreen_Renderer(&renderer_);
        Set_Html_Report_Open_Hook([this](const std::string& path) { opened_.push_back(path); });
        MsgBox_Set_Text(MsgBox.Caption, CAPTION_OFFLINE_EDITION);
        File_Names.Picture_Width = 320;
        File_Names.Picture_Height = 200;
    }
    void TearDown() override {
        Install_Offscreen_Renderer(nullptr);
        Set_Html_Report_Open_Hook(nullptr);
        Replace_Fail_At(Replace_Step::None, 0);
        Edition = QUELM_EDITION;
        Reset();
    }
    static void Reset() {
        Init_Modules(1);
        MDI_Init(MDI);
        Q3DSRF_Close(Q3DSRF_Reader());
        Q3DSRF_Clear_State(Q3DSRF_Reader());
        Q2DSRF_Close(Q2DSRF_Reader());
        Q2DSRF_Clear_State(Q2DSRF_Reader());
    }

    fs::path Dir() const { return dir_.Path(); }

    // The job as the status poll leaves it, the project's information, the result's entry in the open
    // file-name table and a post-processing window on it.
    void Project(const std::string& result_name, std::int32_t type) {
        JOB.Job.Start_Time.Set("2014/03/01 09:00:00 ");
        JOB.Job.End_Time.Set("2014/03/01 09:42:10 ");
        JOB.Job.Elapsed.Set("   00:42:10");
        JOB.Job.Case.Set("case1");
        JOB.Job.Analysis_Type = 1;
        PRJ.Info.Type = type;
        PRJ.Info.Unit = 2;
        File_Name_Entry_Set(File_Names.Table[PROJECT_OPEN_TABLE][PROJECT_RESULT_ENTRY], result_name,
                            Dir().string() + "/");
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        MDI.MDI_Table(MDI.nMDI).Kind = MDI_KIND_POSTPROCESSING;
        window_ = MDI.nMDI;
    }

    // A 3-D result of two steps of a block of one hexahedron (8 nodes), two dies and a history of
    // three points: loads in N (shown in tons), torque, power and energy, volume, strokes 1, 2, 4
    // (whose differences are the time steps), taken as the post view takes it.
    void Project_3D() {
        Q3D_Test_Load_History h;
        h.Stroke = {1.0, 2.0, 4.0};
        h.Stage = {1, 1, 1};
        const double t = 9810.0; // N a ton
        h.Loads[0] = {{0.0, 152.3 * t, 100.0 * t}, {0.0, 50.0 * t, 20.0 * t}};
        h.Loads[1] = {{0.0, -3.5 * t, 80.0 * t}, {0.0, 0.0, 0.0}};
        h.Loads[2] = {{-40.0 * t, -2.0 * t, -10.0 * t}, {-5.0 * t, -5.0 * t, -5.0 * t}};
        h.Work[0] = {{0.0, 100000.0, 250000.0}, {0.0, 0.0, 0.0}}; // N mm: 0.001 to N m
        h.Work[1] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
        h.Work[2] = {{0.0, 1.0e12, 2.0e16}, {0.0, 0.0, 0.0}};
        h.Volume = {100.0, 99.25, 102.5};
        Q3D_Test_File file = Fake_Q3D_Solver_File(20, 256, 1, 2);
        file.Unit_System = 2;
        file.Grid.Present = true;
        file.Grid.Lead_In = Q3D_Test_Load_Lead_In(20, h);
        const std::string path = (Dir() / "case1.q3dsrf").string();
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        Project("case1.q3dsrf", 3);
        PST.File.Set(path);
        PST.Kind = Model_Word(3, 1);
        Read_QUELM3D_Q3DSRF(path, "R");
        Q3DSRF_Keep_File_Time(path, 0);
        PST.Variable = Model_Word(40, 0);
        PST.nUDIE = 1;
        PST.nLDIE = 1;
    }

    bool Report(const std::string& name) { return Save_Html_Report((Dir() / name).string(), 'W', window_); }

    jpeg_fixture::Jpeg_Temp_Folder dir_{"html_report"};
    Scoped_Hook_Recorder hooks_;
    Html_Test_Renderer renderer_;
    std::vector<std::string> opened_;
    std::int32_t window_ = 0;
};

// The golden page was built from the report's line tables and the fixture's series by hand: the
// title, the Simulation section, one section per picture with its two values, the Simulation
// Information and the tail, every line ended by CR LF.
TEST_F(Html_Report_Test, GoldenPageOfA3DResultWithItsNinePictures) {
    Project_3D();
    // The graph on screen shows a load curve of its own.
    PST.nLoad_Curves = 1;
    PST.Load_History.nRow = 1;
    PST.Load_History.V.Alloc(1);
    PST.Load_History.V(1) = 7.0;
    const std::int32_t variable = PST.Variable;
    const std::int32_t windows = MDI.nMDI;
    ASSERT_TRUE(Report("report.htm"));

    const std::string page = table_fixture::File_Content((Dir() / "report.htm").string());
    const std::string golden =
        table_fixture::File_Content(std::string(QUELM_TESTDATA) + "/export/html_report_3d.htm");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(page, golden);
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_EQ(opened_, std::vector<std::string>{(Dir() / "report.htm").string()});

    // Each picture drawn as the graph of its own series, in the order of the page.
    EXPECT_EQ(renderer_.Codes, (std::vector<std::int32_t>{122, 121, 115, 116, 117, 118, 119, 120, 123}));
    EXPECT_TRUE(renderer_.Graph_Only);
    // What the report borrowed is as it was.
    EXPECT_EQ(PST.Variable, variable);
    EXPECT_EQ(MDI.nMDI, windows);
    EXPECT_EQ(PST.nLoad_Curves, 1);
    ASSERT_EQ(PST.Load_History.V.Count(), 1);
    EXPECT_EQ(PST.Load_History.V(1), 7.0);
    EXPECT_EQ(PST.nTime_Step_Curves, 0);
    EXPECT_EQ(File_Names.Picture_Width, 320);
    EXPECT_EQ(File_Names.Picture_Height, 200);
    // The progress: the caption, a step per picture, 100 and closed.
    std::vector<int> codes;
    for (const Recorded_Progress& p : hooks_.Progress_Calls) codes.push_back(p.Code);
    EXPECT_EQ(codes, (std::vector<int>{999, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, PROGRESS_CLOSE}));
    ASSERT_FALSE(hooks_.Progress_Calls.empty());
    EXPECT_EQ(hooks_.Progress_Calls[0].Caption, "Saving File: HTML...");

    const std::vector<std::string> read = Html_Read_Back(Dir() / "report.htm");
    EXPECT_TRUE(Html_Lines_Starting(read, "status").empty()) << read.back();
    EXPECT_EQ(Html_Lines_Starting(read, "charset"), std::vector<std::string>{"charset utf-8"});
    const std::vector<std::string> images = Html_Lines_Starting(read, "img ");
    ASSERT_EQ(images.size(), 9u);
    for (std::size_t k = 0; k < images.size(); ++k) {
        const fs::path file = Dir() / "report.files" / HTML_TEST_PICTURES[k];
        EXPECT_EQ(images[k], "img ./report.files/" + HTML_TEST_PICTURES[k] + " " + file.string() + " exists");
        const jpeg_fixture::Jpeg_Decoded decoded = jpeg_fixture::Jpeg_Djpeg(file);
        EXPECT_EQ(decoded.Width, 700) << file;
        EXPECT_EQ(decoded.Height, 450) << file;
    }
}

// Texts from the records are shown as the text they are, and the references keep a blank, "#" and
// a quote of the page's name inside the picture path.
TEST_F(Html_Report_Test, NamesWithMarkupShowAsTextAndReferencesFindTheirPictures) {
    Project_3D();
    const std::string name = "<script>alert(\"x\")</script> & 'q'";
    JOB.Job.Case.Set(name);
    MsgBox_Set_Text(MsgBox.Caption, "QUELM <b>");
    const struct {
        const char* Page;
        const char* Folder;
        const char* Reference; // of the first picture
    } cases[] = {
        {"run 7.htm", "run 7.files", "./run%207.files/noel_numb.jpg"},
        {"a.b.htm", "a.b.files", "./a.b.files/noel_numb.jpg"},
        {"x#\"1.htm", "x#\"1.files", "./x%23%221.files/noel_numb.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        ASSERT_TRUE(Report(c.Page));
        EXPECT_TRUE(fs::is_directory(Dir() / c.Folder));
        const std::vector<std::string> read = Html_Read_Back(Dir() / c.Page);
        EXPECT_TRUE(Html_Lines_Starting(read, "status").empty()) << read.back();
        EXPECT_TRUE(Html_Lines_Starting(read, "element").empty());
        EXPECT_EQ(Html_Lines_Starting(read, "text " + name), std::vector<std::string>{"text " + name});
        EXPECT_EQ(Html_Lines_Starting(read, "text QUELM <b>"), std::vector<std::string>{"text QUELM <b>"});
        const std::vector<std::string> images = Html_Lines_Starting(read, "img ");
        ASSERT_EQ(images.size(), 9u);
        EXPECT_EQ(images[0].rfind(std::string("img ") + c.Reference + " ", 0), 0u) << images[0];
        for (const std::string& image : images) EXPECT_EQ(image.substr(image.size() - 7), " exists") << image;
    }
    EXPECT_TRUE(hooks_.Boxes.empty());
}

// Whatever keeps the page from being written is told in one box; nothing is opened, no page or
// temporary file is left where there was none, and an older page of that name stays as it was.
TEST_F(Html_Report_Test, AFailureIsToldOnceOpensNothingAndLeavesNoPartialPage) {
    Project_3D();
    std::ofstream(Dir() / "plain") << "a file";
    const struct {
        const char* What;
        const char* Page; // under the test's folder
        Replace_Step Fail;
        const char* Folder_File; // a file standing where the picture folder goes, or nullptr
        const char* Told;        // a piece of the box's text
    } cases[] = {
        {"page under a regular file", "plain/report.htm", Replace_Step::None, nullptr, "plain/report.htm"},
        {"page cannot be opened", "report.htm", Replace_Step::Open, nullptr, "report.htm"},
        {"page write fails", "report.htm", Replace_Step::Write, nullptr, "report.htm"},
        {"page close fails", "report.htm", Replace_Step::Close, nullptr, "report.htm"},
        {"folder name taken by a file", "report.htm", Replace_Step::None, "report.files", "report.files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Dir() / "report.files");
        std::ofstream(Dir() / "report.htm", std::ios::binary) << "older page";
        if (c.Folder_File) std::ofstream(Dir() / c.Folder_File) << "a file";
        hooks_.Clear();
        opened_.clear();
        // Only the page's own replace fails: the pictures come first.
        const bool page_step = c.Fail == Replace_Step::Write || c.Fail == Replace_Step::Close;
        if (c.Fail == Replace_Step::Open) Replace_Fail_At(c.Fail, EACCES);
        if (page_step) renderer_.Answer = OFFSCREEN_NO_SURFACE; // no picture file: the page's the only write
        if (page_step) Replace_Fail_At(c.Fail, ENOSPC);

        EXPECT_FALSE(Save_Html_Report((Dir() / c.Page).string(), 'W', window_));
        Replace_Fail_At(Replace_Step::None, 0);
        renderer_.Answer = OFFSCREEN_DONE;

        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_NE(hooks_.Boxes[0].Text.find(c.Told), std::string::npos) << hooks_.Boxes[0].Text;
        EXPECT_TRUE(opened_.empty());
        EXPECT_EQ(table_fixture::File_Content((Dir() / "report.htm").string()), "older page");
        for (const fs::directory_entry& e : fs::directory_iterator(Dir()))
            EXPECT_TRUE(e.path().filename() == "report.htm" || e.path().filename() == "case1.q3dsrf" ||
                        e.path().filename() == "plain" || e.path().filename() == "report.files")
                << e.path();
        EXPECT_EQ(File_Names.Picture_Width, 320);
        EXPECT_EQ(File_Names.Picture_Height, 200);
        EXPECT_EQ(hooks_.Progress_Calls.empty() ? PROGRESS_CLOSE : hooks_.Progress_Calls.back().Code,
                  PROGRESS_CLOSE);
        if (!page_step) {
            EXPECT_FALSE(fs::exists(Dir() / "report.files" / "noel_numb.jpg"));
        }
        fs::remove_all(Dir() / "report.files");
    }
}

// The pictures of an earlier report of that name go before anything is drawn: a project that has no
// result since gets a page whose pictures are missing rather than another run's; nothing is told.
// A picture that cannot be drawn is told once, the page still carries every section's values.
TEST_F(Html_Report_Test, OldPicturesGoAndAFailedPictureIsToldOnce) {
    Project_3D();
    fs::create_directories(Dir() / "report.files");
    for (const std::string& p : HTML_TEST_PICTURES) std::ofstream(Dir() / "report.files" / p) << "old";
    std::ofstream(Dir() / "report.files" / "notes.txt") << "the user's";
    fs::remove(Dir() / "case1.q3dsrf");

    EXPECT_FALSE(Report("report.htm"));
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_EQ(opened_.size(), 1u);
    for (const std::string& p : HTML_TEST_PICTURES) EXPECT_FALSE(fs::exists(Dir() / "report.files" / p)) << p;
    EXPECT_TRUE(fs::exists(Dir() / "report.files" / "notes.txt"));
    EXPECT_TRUE(renderer_.Codes.empty());
    const std::vector<std::string> read = Html_Read_Back(Dir() / "report.htm");
    EXPECT_TRUE(Html_Lines_Starting(read, "status").empty()) << read.back();
    EXPECT_EQ(Html_Lines_Starting(read, "img ").size(), 9u);

    // No off-screen drawing at all: one box, not nine, and the series are read all the same.
    Project_3D();
    Install_Offscreen_Renderer(nullptr);
    hooks_.Clear();
    opened_.clear();
    EXPECT_FALSE(Report("report.htm"));
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find("No picture of the window can be made"), std::string::npos);
    EXPECT_EQ(opened_.size(), 1u);
    const std::string page = table_fixture::File_Content((Dir() / "report.htm").string());
    EXPECT_NE(page.find("<th width=80% align=left>1.523000E+02</th>"), std::string::npos);
    EXPECT_NE(page.find("<th width=80% align=left>2</th>"), std::string::npos); // the largest time step
    for (const std::string& p : HTML_TEST_PICTURES) EXPECT_FALSE(fs::exists(Dir() / "report.files" / p)) << p;

    // Any mode but "W" writes nothing.
    fs::remove(Dir() / "other.htm");
    EXPECT_FALSE(Save_Html_Report((Dir() / "other.htm").string(), 'R', window_));
    EXPECT_FALSE(fs::exists(Dir() / "other.htm"));
}

// The 2-D report reads its series with the 2-D readers and shows the 2-D texts whatever the
// analysis kind; in the online edition its Simulation comment stays the offline one.
TEST_F(Html_Report_Test, TwoDimensionalReport) {
    Q2D_Test_File file;
    file.Unit_System = 2;
    for (int s = 1; s <= 3; ++s) file.Steps.push_back(Fake_Q2D_Solver_Step(2, s));
    Q2D_Test_History history;
    history.Count = 3;
    const double volume[] = {50.0, 49.0, 50.5};
    for (int r = 1; r <= 3; ++r) {
        history.Reals[r] = r;
        history.Reals[q2d_test::History_Volume(true, r)] = volume[r - 1];
    }
    file.History = history;
    const std::string path = (Dir() / "ring.q2dsrf").string();
    ASSERT_TRUE(Q2D_Write_Test_File(path, file));
    Project("ring.q2dsrf", 3);
    PST.File.Set(path);
    PST.Kind = Model_Word(2, 1);
    Read_QUELM2D_Q2DSRF(path, "R");
    Q2DSRF_Keep_File_Time(path, 0);
    Edition = 1;
    MsgBox_Set_Text(MsgBox.Caption, CAPTION_ONLINE_EDITION);

    ASSERT_TRUE(Save_Html_Report_2D((Dir() / "ring.htm").string(), 'W', window_));
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_EQ(renderer_.Codes.size(), 9u);
    const std::string page = table_fixture::File_Content((Dir() / "ring.htm").string());
    for (const char* line : {
             "\r\n<!--QUELM Simulation-->\r\n",
             "\r\n                <allign = left>ZOVIvovodu Simulation</allign>\r\n",
             "\r\n            <strong>ZOVIvovodu REPORT</strong>\r\n",
             "\r\n        <th width=80% align=left>ZOVIvovodu_SP3</th>\r\n",
             "\r\n        <th width=80% align=left>6 / 6</th>\r\n", // nodes of the strip
             "\r\n        <th width=80% align=left>2 / 2</th>\r\n", // its elements
             "\r\n        <th width=80% align=left>- 2</th>\r\n",   // the volume change
             "\r\n        <th width=80% align=left>+1</th>\r\n",
             "\r\n        <th width=80% align=left>2D Flow</th>\r\n",
             "\r\n        <th width=80% align=left>Newton</th>\r\n",
         })
        EXPECT_NE(page.find(line), std::string::npos) << line;
    const std::vector<std::string> read = Html_Read_Back(Dir() / "ring.htm");
    EXPECT_TRUE(Html_Lines_Starting(read, "status").empty()) << read.back();
    for (const std::string& image : Html_Lines_Starting(read, "img "))
        EXPECT_EQ(image.substr(image.size() - 7), " exists") << image;
}

} // namespace
