// The job's preview pictures: the preview's own record and what the renderer is asked for, the two
// files where the folder names them (with or without a trailing separator) decoded by djpeg, the
// record removed and the progress closed on every path, a failed write that keeps the old file, and
// the online run that writes them.
#include "jobs/job_preview.h"

#include "files/project_save.h"
#include "jobs/solver_run.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/file_names.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "tests/export/jpeg_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using jpeg_fixture::Rgb;

// What the renderer saw of the record it was opened on.
struct Job_Preview_Seen {
    // Keys holds Sub_Kind, Index, Reserved and Item of the window record, in that order; Identity
    // is true only when both matrices of the record are the identity.
    std::int32_t Target = 0, Kind = 0, Keys[4] = {}, Viewport[4] = {};
    bool Identity = false;
};

// Paints a gradient the size it was opened with and records every call; Fit stands for the scaling
// of the picture's copy, which sets the global pixel size.
class Job_Preview_Renderer : public Offscreen_Renderer {
public:
    // Copies the record while it is still in the window table, because the tests find the table
    // back at one window once the call returns. A positive answer means the renderer is open; the
    // tests count on Fit, Render and Close following only then.
    std::int32_t Open(std::int32_t id, std::int32_t bits, std::int32_t width, std::int32_t height) override {
        Calls.push_back("Open " + std::to_string(id) + " " + std::to_string(bits) + " " +
                        std::to_string(width) + "x" + std::to_string(height));
        // The table is indexed from 1 to nMDI; an id outside that range is still recorded in Calls
        // but leaves Seen as it was.
        if (id >= 1 && id <= MDI.nMDI) {
            const Window_View& v = MDI.MDI_Table(id);
            Seen.Target = v.Target;
            Seen.Kind = v.Kind;
            const std::int32_t keys[4] = {v.Sub_Kind, v.Index, v.Reserved, v.Item};
            std::memcpy(Seen.Keys, keys, sizeof keys);
            std::memcpy(Seen.Viewport, v.Viewport, sizeof Seen.Viewport);
            // memcmp compares the bits, so even an entry of -0.0 would count as different from the
            // identity.
            const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            Seen.Identity = std::memcmp(v.View_Matrix, identity, sizeof identity) == 0 &&
                            std::memcmp(v.Step_Matrix, identity, sizeof identity) == 0;
        }
        // Render is given no size, so the one passed to Open is kept for the picture it paints.
        width_ = width;
        height_ = height;
        return Open_Answer;
    }
    void Fit(std::int32_t mode) override {
        Calls.push_back("Fit " + std::to_string(mode));
        // Any value other than the 0.25 of SetUp would do: the tests expect 0.25 afterwards, which
        // holds only if the preview puts the global back after Fit.
        Pixel_Size = 9.0;
    }
    std::int32_t Render(std::int32_t what, Picture_Buffer& picture) override {
        Calls.push_back("Render " + std::to_string(what));
        // The call has already been pushed, so k counts it too: Open is 1, Fit 2, and the two
        // Renders 3 and 4. k is therefore at least 1, and a Render_Fails_At of 0 fails nothing.
        // Clearing Calls starts the count again.
        const std::size_t k = Calls.size();
        const std::int32_t answer = Render_Fails_At == k ? OFFSCREEN_NO_CONTEXT : OFFSCREEN_DONE;
        if (answer == OFFSCREEN_DONE)
            picture = jpeg_fixture::Jpeg_Picture(width_, height_, [](std::int32_t x, std::int32_t y) {
                // For 500x342 each channel stays within a byte: x / 2 runs from 0 to 249, y * 255
                // / 341 from 0 to 255, and 200 - x / 4 from 200 down to 76. The first test repeats
                // this formula for its expected picture, so the two must change together.
                return Rgb{x / 2, y * 255 / 341, 200 - x / 4};
            });
        return answer;
    }
    void Close() override { Calls.push_back("Close"); }

    std::vector<std::string> Calls;
    Job_Preview_Seen Seen;
    std::int32_t Open_Answer = 7;
    std::size_t Render_Fails_At = 0; // the call (counted from 1 over every call) that fails
private:
    std::int32_t width_ = 0, height_ = 0;
};

// The preview works on global state (window table, project tree, current stage, pixel size), so
// SetUp gives each test known values, and TearDown initialises the modules again for whatever test
// runs next.
class Job_Preview : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        Log_Capture(&log_);
        // One window on screen, and a project of one stage whose lists are not built yet.
        MDI_Resize(MDI.MDI_Table, 1);
        MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        PRJ_Append_Item(t, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
        PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
        // Deliberately not 1, so that finding 1 afterwards shows that the preview itself chose the
        // first stage.
        PRE.JD = 3;
        Pixel_Size = 0.25;
        Install_Offscreen_Renderer(&renderer_);
    }
    void TearDown() override {
        // Disarmed here as well, so that a test left early cannot make the file writes of a later
        // one fail.
        Replace_Fail_At(Replace_Step::None, 0);
        // The renderer and the log are members of this fixture; the globals that point to them are
        // cleared before they are destroyed.
        Install_Offscreen_Renderer(nullptr);
        Log_Capture(nullptr);
        Init_Modules(1);
    }
    // True when some captured line contains the text anywhere. Tests that call the preview
    // repeatedly and check the log clear it first, or a line of an earlier pass would answer.
    bool Logged(const std::string& line) const {
        for (const std::string& l : log_)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    Scoped_Hook_Recorder hooks_;
    std::vector<std::string> log_;
    Job_Preview_Renderer renderer_;
    jpeg_fixture::Jpeg_Temp_Folder dir_{"quelm_job_preview"};
};

// Runs the whole preview twice, for the folder without and with a trailing separator, and expects
// the same calls and the same two file paths both times.
TEST_F(Job_Preview, TwoPicturesOfTheFirstStageDrawnFromARecordOfItsOwn) {
    for (const std::string& folder : {dir_.Path().string(), dir_.Path().string() + "/"}) {
        SCOPED_TRACE(folder);
        // Emptied for each pass, so that pictures of the first pass cannot satisfy the checks of
        // the second.
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        renderer_.Calls.clear();
        hooks_.Clear();
        log_.clear();
        Job_Preview_Images(folder, "W");

        // Id 2 follows from the one window of SetUp: the preview's record is added behind it. One
        // Open and one Fit serve both pictures.
        EXPECT_EQ(renderer_.Calls,
                  (std::vector<std::string>{"Open 2 24 500x342", "Fit 2", "Render 0", "Render 0", "Close"}));
        const Job_Preview_Seen& s = renderer_.Seen;
        EXPECT_EQ(s.Target, 1);
        EXPECT_EQ(s.Kind, MDI_KIND_PREPROCESSING);
        // The 1 is the record's Index, which stands for the first stage.
        EXPECT_EQ(std::vector<std::int32_t>(s.Keys, s.Keys + 4), (std::vector<std::int32_t>{0, 1, 0, 0}));
        EXPECT_EQ(std::vector<std::int32_t>(s.Viewport, s.Viewport + 4),
                  (std::vector<std::int32_t>{0, 0, 500, 342}));
        EXPECT_TRUE(s.Identity);
        // The record went, the window on screen stayed, and so did its pixel size.
        EXPECT_EQ(MDI.nMDI, 1);
        EXPECT_EQ(MDI.MDI_Table(1).Kind, MDI_KIND_PROJECT);
        EXPECT_EQ(Pixel_Size, 0.25);
        // The lists were built, and stage 1 is the current one.
        EXPECT_EQ(PRE.nPROC, 1);
        EXPECT_EQ(PRE.JD, 1);

        const fs::path one = dir_.Path() / "image1.jpg", two = dir_.Path() / "image2.jpg";
        EXPECT_TRUE(Logged(" 1 " + one.string()));
        EXPECT_TRUE(Logged(" 2 " + two.string()));
        ASSERT_TRUE(fs::exists(one) && fs::exists(two));
        // The renderer paints the same gradient for both, so the two files must agree byte for
        // byte.
        EXPECT_EQ(jpeg_fixture::Jpeg_Read_Text(one), jpeg_fixture::Jpeg_Read_Text(two));
        // Nothing but the two pictures is left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 2);
        const Picture_Buffer painted =
            jpeg_fixture::Jpeg_Picture(500, 342, [](std::int32_t x, std::int32_t y) {
                return Rgb{x / 2, y * 255 / 341, 200 - x / 4};
            });
        for (const fs::path& file : {one, two}) {
            const jpeg_fixture::Jpeg_Decoded d = jpeg_fixture::Jpeg_Djpeg(file);
            ASSERT_EQ(d.Width, 500);
            ASSERT_EQ(d.Height, 342);
            // JPEG loses detail, so the pixels are compared by signal-to-noise ratio instead of
            // equality. With a peak of 255, 40 dB is a root mean square error of about 2.55
            // levels.
            EXPECT_GT(jpeg_fixture::Jpeg_PSNR(painted, d), 40.0);
        }
        EXPECT_TRUE(hooks_.Boxes.empty());
        // Exactly two calls: the progress is opened once for both pictures and closed once.
        ASSERT_EQ(hooks_.Progress_Calls.size(), 2u);
        EXPECT_EQ(hooks_.Progress_Calls[0].Code, 999);
        EXPECT_EQ(hooks_.Progress_Calls[0].Caption, "Saving File: JPG...");
        EXPECT_EQ(hooks_.Progress_Calls[1].Code, PROGRESS_CLOSE);
        EXPECT_EQ(hooks_.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    }
}

// Each case breaks the sequence at one point and lists the calls made up to there. A failed Open
// ends it without a Close, while any failure after a successful Open still closes the renderer.
TEST_F(Job_Preview, FailuresLeaveNoRecordAndNoFurtherPicture) {
    struct Case {
        const char* what;
        std::int32_t open;
        // Counted together with Open and Fit, so 3 is the first Render and 4 the second.
        std::size_t render_fails_at;
        Replace_Step fail_step;
        std::vector<std::string> calls;
        bool first_written, second_written;
        // Null where the log is not checked.
        const char* logged;
    } cases[] = {
        {"no context",
         OFFSCREEN_NO_CONTEXT,
         0,
         Replace_Step::None,
         {"Open 2 24 500x342"},
         false,
         false,
         "iret -2"},
        {"first render fails",
         7,
         3,
         Replace_Step::None,
         {"Open 2 24 500x342", "Fit 2", "Render 0", "Close"},
         false,
         false,
         "iret -2"},
        {"second render fails",
         7,
         4,
         Replace_Step::None,
         {"Open 2 24 500x342", "Fit 2", "Render 0", "Render 0", "Close"},
         true,
         false,
         "iret -2"},
        {"first write fails",
         7,
         0,
         Replace_Step::Write,
         {"Open 2 24 500x342", "Fit 2", "Render 0", "Close"},
         false,
         false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_.Path());
        fs::create_directories(dir_.Path());
        // An older picture is in place before the run, to show that it survives unless a complete
        // new one replaces it.
        jpeg_fixture::Jpeg_Write_Bytes(dir_.Path() / "image1.jpg", {'o', 'l', 'd'});
        renderer_.Calls.clear();
        renderer_.Open_Answer = c.open;
        renderer_.Render_Fails_At = c.render_fails_at;
        hooks_.Clear();
        log_.clear();
        // Armed only around the call, so that preparing the folder and checking it are not
        // affected.
        Replace_Fail_At(c.fail_step, ENOSPC);
        Job_Preview_Images(dir_.Path().string(), "W");
        Replace_Fail_At(Replace_Step::None, 0);

        EXPECT_EQ(renderer_.Calls, c.calls);
        EXPECT_EQ(MDI.nMDI, 1);
        EXPECT_EQ(Pixel_Size, 0.25);
        // Both sides are truth values: the old text must be there exactly when the first picture
        // was not written.
        EXPECT_EQ(jpeg_fixture::Jpeg_Read_Text(dir_.Path() / "image1.jpg") == "old", !c.first_written);
        EXPECT_EQ(fs::exists(dir_.Path() / "image2.jpg"), c.second_written);
        // No temporary file is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()),
                  c.second_written ? 2 : 1);
        if (c.first_written) {
            jpeg_fixture::Jpeg_Djpeg(dir_.Path() / "image1.jpg");
        }
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
        // A renderer failure is only logged, whereas a failed write is also shown to the user in
        // one box that names the file.
        if (c.fail_step == Replace_Step::None) {
            EXPECT_TRUE(hooks_.Boxes.empty());
        } else {
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            EXPECT_NE(hooks_.Boxes[0].Text.find((dir_.Path() / "image1.jpg").string()), std::string::npos)
                << hooks_.Boxes[0].Text;
        }
        // However it ended, a progress dialog that was opened is closed last.
        if (c.open > 0) {
            // Asserted first because back() on an empty list is undefined.
            ASSERT_FALSE(hooks_.Progress_Calls.empty());
            EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);
        }
    }
}

// In these cases the preview must return before it opens the renderer, so there are no calls, no
// extra window record and no file.
TEST_F(Job_Preview, NothingIsDrawnWithoutAStageOrAWrite) {
    struct Case {
        const char* what;
        const char* mode;
        bool stages;
        bool folder;
    } cases[] = {
        {"mode R", "R", true, true},
        {"no stage", "W", false, true},
        {"no folder", "W", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.stages) PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("Project"));
        renderer_.Calls.clear();
        Job_Preview_Images(c.folder ? dir_.Path().string() : std::string(), c.mode);
        EXPECT_TRUE(renderer_.Calls.empty());
        EXPECT_EQ(MDI.nMDI, 1);
        EXPECT_TRUE(fs::is_empty(dir_.Path()));
        EXPECT_TRUE(hooks_.Boxes.empty());
    }
    // Without a renderer the job goes on: the log tells, the user is not stopped by a box.
    Install_Offscreen_Renderer(nullptr);
    // The "no stage" case emptied the tree. Without a stage the preview would return before it
    // noticed the absent renderer, and the log line would not appear.
    PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
    Job_Preview_Images(dir_.Path().string(), "W");
    EXPECT_TRUE(Logged("iret -5"));
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_TRUE(fs::is_empty(dir_.Path()));
    EXPECT_TRUE(hooks_.Boxes.empty());
}

TEST_F(Job_Preview, TheOnlineRunWritesThePicturesIntoTheProjectFolder) {
    // Edition is a global that this test changes, so its value is kept and put back right after
    // the run.
    const std::int32_t edition = Edition;
    Edition = 1;
    VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
    File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_FILE_ENTRY].Folder.Set(dir_.Path().string() + "/");
    File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_FILE_ENTRY].Name.Set("case1.q3dprj");
    Solver_Run_Acts acts;
    acts.Save_Project = [] { return std::int32_t{1}; };
    int handed = 0;
    acts.Online_Pane_Run = [&handed] { ++handed; };
    // Starts at a value other than the expected 2, so the check proves that the run set it.
    std::int32_t result = -1;
    Solver_Run(0, result, acts);
    Edition = edition;
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(result, 2);
    // Open, Fit, two Renders and Close: the pictures were drawn once.
    EXPECT_EQ(renderer_.Calls.size(), 5u);
    EXPECT_TRUE(fs::exists(dir_.Path() / "image1.jpg"));
    EXPECT_TRUE(fs::exists(dir_.Path() / "image2.jpg"));
    EXPECT_EQ(MDI.nMDI, 1);
}

} // namespace
