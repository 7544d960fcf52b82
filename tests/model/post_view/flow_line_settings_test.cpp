// The flow-line page's logic without its widgets: what the controls show when it opens, the count
// and width checks of OK, the re-read after a change of seed body (and that the settings just
// confirmed survive the reader's reset), the backup and the layout it remembers.
#include "model/post_view/flow_line_settings.h"

#include "base/message_box.h"
#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr unsigned ERROR_BOX = MB_OK | MB_ICONERROR | MB_TASKMODAL;             // 8208
constexpr unsigned INFORMATION_BOX = MB_OK | MB_ICONINFORMATION | MB_TASKMODAL; // 8256

// A page record as a 3-D result leaves it: flow-line data with four-node items.
void Page_Record(PST_Flow_3D& f) {
    PST_Reset_Flow_Lines_3D(f);
    f.nQuad = 6;
    f.Flow_Advanced[0] = 0;
    f.Flow_Advanced[1] = 1;
    f.Flow_Advanced[2] = 0;
}

// Keeps the post record's fields the page reads, installs reader hooks that record their calls and
// reset the whole record as the reader's re-read does, and gives the test a result file.
struct Flow_Line_Settings_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    Post_Service_Hooks saved_hooks;
    std::string saved_file = std::string(PST.File.View());
    PST_Step_Directory saved_step;
    std::int32_t saved_variable = PST.Variable;
    std::uint8_t saved_advanced[3] = {PST.Flow3D.Flow_Advanced[0], PST.Flow3D.Flow_Advanced[1],
                                      PST.Flow3D.Flow_Advanced[2]};
    std::filesystem::path folder;
    std::string result_file;
    std::vector<std::string> calls;
    std::int32_t status = 1;

    void SetUp() override {
        saved_step.Current = PST.Step.Current;
        saved_step.nStep = PST.Step.nStep;
        folder = std::filesystem::temp_directory_path() / ("flow_line_settings_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        result_file = (folder / "case.q3dsrf").string();
        std::ofstream(result_file, std::ios::binary) << "result";
        PST.File.Set(result_file);
        PST.Step.Current = 2;
        PST.Step.nStep = 3;
        PST.Variable = Model_Word(10, 0);
        Page_Record(PST.Flow3D);
        Post_Service_Hooks hooks;
        hooks.Read_Flow_Lines = [this](std::int32_t mode) {
            PST_Flow_3D& f = PST.Flow3D;
            calls.push_back("Read " + std::to_string(mode) + " shape " + std::to_string(f.List_Choice));
            PST_Reset_Flow_Lines_3D(f);
            f.nQuad = 9;
        };
        hooks.Step_First_Record = [](std::int32_t step) { return 100 + step; };
        hooks.Read_Step_Directory = [this](std::int32_t record, std::int32_t& s) {
            calls.push_back("Directory " + std::to_string(record));
            s = status;
        };
        hooks.Mirror_Bodies = [this](std::int32_t a, std::int32_t b, std::int32_t c) {
            calls.push_back("Mirror " + std::to_string(a) + std::to_string(b) + std::to_string(c));
        };
        saved_hooks = Set_Post_Service_Hooks(hooks);
    }
    void TearDown() override {
        Set_Post_Service_Hooks(saved_hooks);
        PST_Reset_Flow_Lines_3D(PST.Flow3D);
        std::copy(saved_advanced, saved_advanced + 3, PST.Flow3D.Flow_Advanced);
        PST.File.Set(saved_file);
        PST.Step.Current = saved_step.Current;
        PST.Step.nStep = saved_step.nStep;
        PST.Variable = saved_variable;
        std::filesystem::remove_all(folder);
    }

    // The form as the page shows the record, with the counts and shape typed over it.
    static Flow_Line_Form Typed(PST_Flow_3D& f, int shape_index, std::vector<std::string> counts) {
        Flow_Line_Form form = Flow_Line_Form_Load(f);
        form.Shape_Index = shape_index;
        for (int k = 0; k < 3; ++k) form.Count_Text[k] = counts[k];
        return form;
    }
};

} // namespace

// A count is the magnitude of the typed number held to the bounds, the user told of the bound it was
// held to; OK goes on with it. A count that is no number stops OK, and nothing of it is stored.
TEST_F(Flow_Line_Settings_Test, CountsAreTheTypedMagnitudeHeldToTheBounds) {
    struct Case {
        std::string typed;
        std::int32_t min, max;
        std::int32_t stored; // -1: refused
        std::string box;     // the one box shown, "" none
    };
    const std::vector<Case> cases = {
        {"40", 0, 256, 40, ""},
        {" 256 ", 0, 256, 256, ""},
        {"4", 4, 50, 4, ""},
        {"-20", 0, 256, 20, ""},
        {"300", 0, 256, 256, "Maximum # of Flow Line is 256"},
        {"-300", 0, 256, 256, "Maximum # of Flow Line is 256"},
        {"-2147483648", 0, 256, 256, "Maximum # of Flow Line is 256"},
        {"2", 4, 256, 4, "Minimum # of Flow Line is 4"},
        {"-1", 4, 256, 4, "Minimum # of Flow Line is 4"},
        {"60", 4, 50, 50, "Maximum # of Flow Line is 50"},
        {"abc", 0, 256, -1, "Enter # of Flow Line...!"},
        {"99999999999", 0, 256, -1, "Enter # of Flow Line...!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        rec.Clear();
        PST_Flow_3D& f = PST.Flow3D;
        f.Min_Count = c.min;
        f.Max_Count = c.max;
        f.nHorizontal = 9;
        f.nVertical = 9;
        int refused = -1;
        ASSERT_EQ(Flow_Line_OK(f, Typed(f, 0, {c.typed, "16", "16"}), &refused), c.stored >= 0);
        if (c.box.empty()) {
            EXPECT_TRUE(rec.Boxes.empty());
        } else {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.box);
            EXPECT_EQ(rec.Boxes[0].Style, c.stored >= 0 ? INFORMATION_BOX : ERROR_BOX);
        }
        if (c.stored >= 0) {
            EXPECT_EQ(f.nHorizontal, c.stored);
            EXPECT_EQ(f.nVertical, 16);
        } else {
            EXPECT_EQ(refused, 1);
            EXPECT_EQ(f.nHorizontal, 9);
            EXPECT_EQ(f.nVertical, 9) << "a refused OK stores no other count either";
        }
    }
}

TEST_F(Flow_Line_Settings_Test, AnEmptyCountStopsOKAndTheNextOKStillRereadsForTheNewShape) {
    PST_Flow_3D& f = PST.Flow3D;
    Flow_Line_Form form = Typed(f, 1, {"50", "", "7"});
    form.Checked[1] = true;
    EXPECT_FALSE(Flow_Line_OK(f, form));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Enter # of Flow Line...!");
    EXPECT_EQ(rec.Boxes[0].Style, ERROR_BOX);
    // Nothing is taken; the shape waits for a complete OK.
    EXPECT_EQ(f.Vertical, 0);
    EXPECT_EQ(f.nHorizontal, 32);
    EXPECT_EQ(f.nVertical, 32);
    EXPECT_EQ(f.nRotational, 32);
    EXPECT_EQ(f.List_Choice, 1);
    EXPECT_TRUE(calls.empty());

    form.Count_Text[1] = "60";
    EXPECT_TRUE(Flow_Line_OK(f, form));
    EXPECT_EQ(f.List_Choice, 2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Read 1 shape 2", "Directory 102", "Read 0 shape 2", "Mirror 100"}));
}

TEST_F(Flow_Line_Settings_Test, AShapeChangeKeepsTheSettingsJustConfirmedOverTheReread) {
    PST_Flow_3D& f = PST.Flow3D;
    Flow_Line_Open(f, 1);
    Flow_Line_Form form = Typed(f, 2, {"40", "100", "12"});
    form.Checked[0] = false;
    form.Checked[1] = true;
    form.Checked[2] = true;
    ASSERT_TRUE(Flow_Line_OK(f, form));
    EXPECT_EQ(f.List_Choice, 3);
    EXPECT_EQ(f.Horizontal, 0);
    EXPECT_EQ(f.Vertical, 1);
    EXPECT_EQ(f.Rotational, 1);
    EXPECT_EQ(f.nHorizontal, 40);
    EXPECT_EQ(f.nVertical, 100);
    EXPECT_EQ(f.nRotational, 12);
    EXPECT_EQ(f.State[0], 1); // the page is still open until it closes
    EXPECT_EQ(f.State[1], 1);
    EXPECT_EQ(f.nQuad, 9); // what the reader built stays
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Flow_Line_Settings_Test, TheRereadRunsOnlyForAResultFileItCanOpenAndAStepInRange) {
    struct Case {
        const char* what;
        std::string file; // "" keeps the test's result file
        std::int32_t current, n_step;
        std::int32_t variable;
        std::int32_t status;
        int shape_index;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> all = {"Read 1 shape 2", "Directory 102", "Read 0 shape 2", "Mirror 100"};
    const std::vector<std::string> first = {"Read 1 shape 2", "Directory 102"};
    const std::vector<Case> cases = {
        {"flow lines shown", "", 2, 3, Model_Word(10, 0), 1, 1, all},
        {"flow surface shown", "", 2, 3, Model_Word(11, 4), 1, 1, all},
        {"flow lines marked for refresh", "", 2, 3, Model_Word(-10, 0), 1, 1, all},
        {"another variable", "", 2, 3, Model_Word(12, 0), 1, 1, first},
        {"directory not read", "", 2, 3, Model_Word(10, 0), 0, 1, first},
        {"last step",
         "",
         3,
         3,
         Model_Word(10, 0),
         1,
         1,
         {"Read 1 shape 2", "Directory 103", "Read 0 shape 2", "Mirror 100"}},
        {"step beyond the count", "", 4, 3, Model_Word(10, 0), 1, 1, {}},
        {"negative step", "", -1, 3, Model_Word(10, 0), 1, 1, {}},
        {"no result file", "none", 2, 3, Model_Word(10, 0), 1, 1, {}},
        {"a folder", "folder", 2, 3, Model_Word(10, 0), 1, 1, {}},
        {"path below a regular file", "below", 2, 3, Model_Word(10, 0), 1, 1, {}},
        {"shape unchanged", "", 2, 3, Model_Word(10, 0), 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        Page_Record(PST.Flow3D);
        PST.File.Set(c.file.empty()       ? result_file
                     : c.file == "none"   ? ""
                     : c.file == "folder" ? folder.string()
                                          : result_file + "/inside");
        PST.Step.Current = c.current;
        PST.Step.nStep = c.n_step;
        PST.Variable = c.variable;
        status = c.status;
        ASSERT_TRUE(Flow_Line_OK(PST.Flow3D, Typed(PST.Flow3D, c.shape_index, {"8", "8", "8"})));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(PST.Flow3D.List_Choice, c.shape_index + 1);
        EXPECT_EQ(PST.Flow3D.nVertical, 8);
    }
}

TEST_F(Flow_Line_Settings_Test, WidthIsHeldToOneToTenWithTheSignOfTheWidthChoice) {
    struct Case {
        std::int8_t before;
        bool automatic;
        std::string typed;
        std::int8_t stored;
    };
    // stored 0: refused, the width as it was.
    const std::vector<Case> cases = {
        {1, true, "10", 10}, {1, false, "7", -7}, {3, false, "", -3},  {-4, true, "", 4},
        {0, true, "", 1}, // a zero width would read as user defined
        {1, true, "0", 0},   {1, false, "25", 0}, {1, false, "-7", 0}, {1, true, "x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (c.automatic ? " automatic" : " user"));
        rec.Clear();
        PST_Flow_3D& f = PST.Flow3D;
        f.Flow_Advanced[1] = static_cast<std::uint8_t>(c.before);
        Flow_Line_Form form = Typed(f, 0, {"8", "8", "8"});
        form.Automatic = c.automatic;
        form.Width_Text = c.typed;
        int refused = -1;
        ASSERT_EQ(Flow_Line_OK(f, form, &refused), c.stored != 0);
        EXPECT_EQ(Flow_Line_Width(f), c.stored != 0 ? c.stored : c.before);
        if (c.stored == 0) {
            EXPECT_EQ(refused, 0);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, "Line Width must be a whole number from 1 to 10.");
        }
    }
    // A pattern read from the settings comes back through OK as it was.
    for (const std::uint8_t pattern : {0, 1, 2}) {
        PST.Flow3D.Flow_Advanced[2] = pattern;
        ASSERT_TRUE(Flow_Line_OK(PST.Flow3D, Typed(PST.Flow3D, 0, {"8", "8", "8"})));
        EXPECT_EQ(PST.Flow3D.Flow_Advanced[2], pattern);
    }
}

TEST_F(Flow_Line_Settings_Test, OpeningCorrectsTheRecordAndShowsIt) {
    PST_Flow_3D& f = PST.Flow3D;
    f.nQuad = 0; // no four-node items: the rotational family cannot be shown
    f.Rotational = 1;
    f.Horizontal = 0;
    f.Vertical = 0;
    f.List_Choice = 0;
    f.nVertical = 300;
    f.Flow_Advanced[1] = static_cast<std::uint8_t>(std::int8_t{-25});
    f.Flow_Advanced[2] = 7;
    const Flow_Line_Form form = Flow_Line_Form_Load(f);
    EXPECT_EQ(f.Rotational, 0);
    EXPECT_EQ(f.Horizontal, 1); // with every family off the first comes on
    EXPECT_EQ(f.List_Choice, 1);
    EXPECT_EQ(form.Shape_Index, 0);
    EXPECT_TRUE(form.Checked[0]);
    EXPECT_FALSE(form.Checked[2]);
    EXPECT_FALSE(form.Check_Enabled[2]);
    EXPECT_TRUE(form.Check_Enabled[1]);
    EXPECT_EQ(form.Count_Text[1], "300");
    EXPECT_EQ(form.Count_Pos[1], 256);
    EXPECT_FALSE(form.Automatic);
    EXPECT_EQ(form.Width_Text, "25");
    EXPECT_EQ(form.Width_Pos, 10);
    EXPECT_EQ(form.Pattern, 2);

    // Spins wrap within the bounds; the width spin within 1 to 10.
    Flow_Line_Form spin = form;
    spin.Count_Text[0] = "256";
    Flow_Line_Spin(spin, 1, 1);
    EXPECT_EQ(spin.Count_Text[0], "0");
    Flow_Line_Spin(spin, 1, -1);
    EXPECT_EQ(spin.Count_Text[0], "256");
    Flow_Line_Spin(spin, 0, 1);
    EXPECT_EQ(spin.Width_Text, "1");
}

TEST_F(Flow_Line_Settings_Test, CancelPutsBackTheBackupsFieldsAndClosingRemembersTheLayout) {
    PST_Flow_3D& f = PST.Flow3D;
    f.Horizontal = 1, f.Vertical = 0, f.Rotational = 1;
    f.Flow_Advanced[1] = 3, f.Flow_Advanced[2] = 1;
    f.Factor = 4.5;
    f.Geometry_State[0] = 11;
    PST_Flow_3D backup;
    PST_Flow_Lines_Backup(f, backup);
    PST_Flow_Lines_Backup(f, PST_Flow_3D_Backup);

    EXPECT_TRUE(Flow_Line_Open(f, 1));
    f.Horizontal = 0, f.Vertical = 1, f.Rotational = 0;
    f.Flow_Advanced[1] = static_cast<std::uint8_t>(std::int8_t{-5});
    f.Flow_Advanced[2] = 0;
    f.Factor = 1.0;
    f.List_Choice = 3;
    f.nHorizontal = 64;
    Flow_Line_Cancel(f);
    EXPECT_EQ(f.State[0], 0); // as the backup had it
    EXPECT_EQ(f.Horizontal, 1);
    EXPECT_EQ(f.Vertical, 0);
    EXPECT_EQ(f.Rotational, 1);
    EXPECT_EQ(f.Flow_Advanced[1], 3);
    EXPECT_EQ(f.Flow_Advanced[2], 1);
    EXPECT_EQ(f.Factor, 4.5);
    EXPECT_EQ(f.Geometry_State[0], 11);
    EXPECT_EQ(f.nQuad, 6);
    EXPECT_EQ(f.List_Choice, 3); // not part of the backup
    EXPECT_EQ(f.nHorizontal, 64);

    for (const bool advanced : {false, true}) {
        Flow_Line_Open(f, 1);
        Flow_Line_Close(f, advanced);
        EXPECT_EQ(Flow_Line_Layout(f), advanced ? 1 : -1);
        EXPECT_EQ(Flow_Line_Open(f, 1), advanced);
        Flow_Line_Close(f, advanced);
        EXPECT_EQ(f.State[0], 0);
        EXPECT_EQ(f.State[1], 0);
    }
    EXPECT_EQ(rec.Status_Texts.back(), "");
    // Without a stored entry the settings give 0: the Advanced layout.
    f.Flow_Advanced[0] = 0;
    EXPECT_TRUE(Flow_Line_Open(f, 1));
    PST_Flow_Lines_Restore();
    EXPECT_EQ(f.State[0], 0);
}
