#include "export/drawing_entries.h"

#include "dxf_export_fixture.h"
#include "export/export_frame.h"
#include "export/hdn_collect.h"
#include "hdn_fixture.h"
#include "model_cut_fixture.h"

#include "model/dxf/dxf_module.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace dxf_export_fixture;

// Two lines of a tilted quadrilateral of two triangles starting at x = `x`.
Model Dxf_Entry_Body(double x) {
    return hdn_test::Make_Body({{x, 0, 0}, {x + 10, 0, 1}, {x + 10, 10, 2}, {x, 10, 1}},
                               {{{1, 2, 3}, {0, 0, 1}}, {{1, 3, 4}, {0, 0, 1}}}, {{1, 2}, {3, 4}});
}

// The smallest x of the LINE entities of a drawing file.
double Dxf_Entry_Lowest_X(const std::string& text) {
    double lowest = 1e300;
    for (const Dxf_Entity& e : Dxf_Parse(text).Entities)
        if (e.Type == "LINE") lowest = std::min({lowest, e.Real(10), e.Real(11)});
    return lowest;
}

// A post-processing window (1) over three steps (numbers 10, 20, 30, the third shown) whose
// workpiece is drawn from x = 100 times the step's entry, and a project window (2) of an upper die
// drawn from x = -50. The step reader and both facing routines record what happens in turn.
class Dxf_Entry_Test : public ::testing::Test {
protected:
    void SetUp() override {
        cut_test::Reset_All();
        post_view::Set_Up_Post_Window();
        PST.Cut_Word = 0;
        PST.Kind = 3;
        PST_Resize_Step_Directory(PST.Step, 3);
        PST.Step.nStep = 3;
        for (std::int32_t i = 1; i <= 3; ++i) {
            PST.Step.Step_Number(i) = 10 * i;
            PST.Step.Stage_Word(i) = 1;
        }
        PST.Step.Current = 3;
        PST.File.Set("/results/case.q3dsrf");
        PST.Variable = Model_Word(40, 0);
        Load_Step(3);
        PST_Stage& stage = PST.PROC(1);
        PST_Resize_Model_List(stage.Models, 1);
        stage.nMODL = 1;
        stage.Models(1).Kind = 30, stage.Models(1).Index = 1,
        stage.Models(1).Display_Word = Model_Word(2, -1); // opaque: its faces hide
        MDI_Resize(MDI.MDI_Table, 2);
        MDI.nMDI = 2;
        Window_View& project = MDI.MDI_Table(2);
        project = MDI.MDI_Table(1);
        project.Kind = MDI_KIND_PROJECT, project.Sub_Kind = 34, project.Index = 1;
        Model_Array_Resize(PRJ.UDIE, PRJ.nUDIE, 1);
        PRJ.UDIE(1) = Dxf_Entry_Body(-50);
        PRJ.UDIE(1).Display_Word = Model_Word(2, -1); // opaque: its faces hide
        File_Names.Step_Flag.Resize(3);
        for (std::int32_t i = 1; i <= 3; ++i) File_Names.Step_Flag(i) = 0;

        dir_ = fs::temp_directory_path() / ("dxf_entry_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Export_Frame_Services services;
        services.Read_Step = [this](const std::string&, bool two_d) {
            const std::int32_t entry = PST.Step.Current;
            events_.push_back("read " + std::to_string(entry) + (two_d ? " 2-D" : ""));
            if (throw_at_read_) throw std::runtime_error("stopped");
            Load_Step(entry);
        };
        services.Face_Facing = [this](std::int32_t id) {
            events_.push_back("display " + std::to_string(PST.Step.Current) + " window " +
                              std::to_string(id) + Files_Text());
        };
        previous_ = Export_Frame_Set_Services(std::move(services));
        Set_HDN_Face_Facing_Hook(
            [this](std::int32_t id) { events_.push_back("facing window " + std::to_string(id)); });
    }
    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        Set_HDN_Face_Facing_Hook(nullptr);
        Export_Frame_Set_Services(std::move(previous_));
        File_Names.Step_Flag.Resize(0);
        Model_Array_Free(PRJ.UDIE, PRJ.nUDIE);
        PST.Load_History = PST_Die_History();
        PST.nLoad_Curves = 0;
        cut_test::Reset_All();
        MDI_Init(MDI);
        fs::remove_all(dir_);
    }
    static void Load_Step(std::int32_t entry) {
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        PST.WPCS(1) = Dxf_Entry_Body(100.0 * entry);
    }
    // ", files" and the files written so far.
    std::string Files_Text() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string text = ", files";
        for (const std::string& n : names) text += " " + n;
        return text;
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    void Expect_Audit_Passes(const std::string& path) {
        std::string report;
        EXPECT_EQ(Dxf_Ezdxf_Audit(path, report), 0) << path << "\n" << report;
    }

    fs::path dir_;
    std::vector<std::string> events_;
    bool throw_at_read_ = false;
    Export_Frame_Services previous_;
};

} // namespace

// Each step read has its display rebuilt (with the window's facing flags) before its drawing is
// collected and written, so every file draws its own step; the shown step is drawn as it stands.
TEST_F(Dxf_Entry_Test, EachStepIsRebuiltAndDrawnBeforeItsFile) {
    File_Names.Step_Flag(1) = File_Names.Step_Flag(3) = 1;
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM3D_DXF(Path("part.dxf"), 'W', 1));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(events_, (std::vector<std::string>{
                           "read 1", "display 1 window 1, files", "read 3",
                           "display 3 window 1, files part_000010.dxf",
                           "display 3 window 1, files part_000010.dxf part_000030.dxf", // the end's rebuild
                       }));
    EXPECT_DOUBLE_EQ(Dxf_Entry_Lowest_X(Dxf_Read_File(Path("part_000010.dxf"))), 100.0);
    EXPECT_DOUBLE_EQ(Dxf_Entry_Lowest_X(Dxf_Read_File(Path("part_000030.dxf"))), 300.0);
    Expect_Audit_Passes(Path("part_000010.dxf"));
    Expect_Audit_Passes(Path("part_000030.dxf"));
    EXPECT_EQ(PST.Step.Current, 3);
    EXPECT_EQ(HDN.L2.nLine, 0);

    // The 2-D entry reads with the 2-D reader and writes the same drawing.
    events_.clear();
    File_Names.Step_Flag(3) = 0;
    ASSERT_TRUE(File_QUELM2D_DXF(Path("one.dxf"), 'W', 1));
    EXPECT_EQ(events_.front(), "read 1 2-D");
    EXPECT_DOUBLE_EQ(Dxf_Entry_Lowest_X(Dxf_Read_File(Path("one.dxf"))), 100.0);
}

// A model window's one drawing gets its facing flags first; a shown history curve gives one graph
// file under the path whatever steps are chosen, with no step read and no view collected.
TEST_F(Dxf_Entry_Test, ModelWindowAndHistoryCurveGiveOneFile) {
    File_Names.Step_Flag(1) = File_Names.Step_Flag(2) = 1;
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM3D_DXF(Path("die.dxf"), 'W', 2));
    EXPECT_EQ(events_, std::vector<std::string>{"facing window 2"});
    EXPECT_DOUBLE_EQ(Dxf_Entry_Lowest_X(Dxf_Read_File(Path("die.dxf"))), -50.0);
    Expect_Audit_Passes(Path("die.dxf"));

    events_.clear();
    Dxf_Die_History(PST.Load_History, PST.nLoad_Curves, {0, 0.25, 0.53}, {0, 10, 23.4}, 1);
    Dxf_Show(115);
    ASSERT_TRUE(File_QUELM3D_DXF(Path("load.dxf"), 'W', 1));
    EXPECT_TRUE(events_.empty());
    const Dxf_Parsed graph = Dxf_Parse(Dxf_Read_File(Path("load.dxf")));
    EXPECT_FALSE(graph.Entities.empty());
    EXPECT_FALSE(fs::exists(Path("load_000010.dxf")));
    Expect_Audit_Passes(Path("load.dxf"));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
}

// However the export ends, the drawing is released; a failed file keeps the old one, is told once
// and answers false. A DXF drawing the user has open is not the export's and stays.
TEST_F(Dxf_Entry_Test, DrawingIsReleasedOnEveryPath) {
    struct Case {
        const char* Name;
        std::int32_t Window;
        Replace_Step Fail;
        bool Throws;
        bool Written;
    };
    const Case cases[] = {
        {"model window written", 2, Replace_Step::None, false, true},
        {"steps written", 1, Replace_Step::None, false, true},
        {"model window, open fails", 2, Replace_Step::Open, false, false},
        {"model window, write fails", 2, Replace_Step::Write, false, false},
        {"steps, rename fails", 1, Replace_Step::Rename, false, false},
        {"steps, a check stops the read", 1, Replace_Step::None, true, false},
    };
    DXF.Version = 15;
    File_Names.Step_Flag(1) = File_Names.Step_Flag(2) = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Path(c.Window == 2 ? "part.dxf" : "part_000010.dxf");
        std::ofstream(path, std::ios::binary) << "old";
        throw_at_read_ = c.Throws;
        Replace_Fail_At(c.Fail, EIO);
        Scoped_Hook_Recorder rec;
        if (c.Throws) {
            EXPECT_THROW(File_QUELM3D_DXF(Path("part.dxf"), 'W', c.Window), std::runtime_error);
        } else {
            EXPECT_EQ(File_QUELM3D_DXF(Path("part.dxf"), 'W', c.Window), c.Written);
        }
        Replace_Fail_At(Replace_Step::None, 0);
        EXPECT_EQ(HDN.L2.nLine, 0);
        EXPECT_EQ(HDN.V3.nXYZ, 0);
        EXPECT_EQ(HDN.T3.nFace, 0);
        EXPECT_EQ(DXF.Version, 15);
        EXPECT_EQ(PST.Step.Current, 3);
        const std::string text = Dxf_Read_File(path);
        if (c.Written) {
            EXPECT_TRUE(rec.Boxes.empty());
            EXPECT_NE(text, "old");
        } else if (!c.Throws) {
            EXPECT_EQ(text, "old");
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_NE(rec.Boxes[0].Text.find(path), std::string::npos) << rec.Boxes[0].Text;
            EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
        }
    }
    DXF.Version = 0;
}

// The visibility pass fills the file's share of the export's progress: the one drawing of a model
// window the whole bar, under the strip opened before the drawing is prepared; each step's drawing
// its part of the step loop's bar.
TEST_F(Dxf_Entry_Test, VisibilityPassFillsEachFilesShareOfTheProgress) {
    const auto codes = [](const Scoped_Hook_Recorder& rec) {
        std::vector<int> out;
        for (const auto& call : rec.Progress_Calls) out.push_back(call.Code);
        return out;
    };
    {
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(File_QUELM3D_DXF(Path("die.dxf"), 'W', 2));
        ASSERT_GE(rec.Progress_Calls.size(), 3u);
        EXPECT_EQ(rec.Progress_Calls[0].Code, 999);
        EXPECT_EQ(rec.Progress_Calls[0].Caption, "Saving File: DXF...");
        const std::vector<int> seen = codes(rec);
        EXPECT_EQ(std::vector<int>(seen.begin() + 1, seen.begin() + 3), (std::vector<int>{0, 50}));
        EXPECT_EQ(seen.back(), PROGRESS_CLOSE);
    }
    File_Names.Step_Flag(1) = File_Names.Step_Flag(2) = 1;
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(File_QUELM3D_DXF(Path("part.dxf"), 'W', 1));
    const std::vector<int> seen = codes(rec);
    const auto at = [&](int code) { return std::find(seen.begin(), seen.end(), code) - seen.begin(); };
    // Step 1: its caption, the pass's 0 and 25, the step done at 50; step 2: 50, 75, then 100.
    const std::size_t step2 = std::find(seen.begin() + 2, seen.end(), 888) - seen.begin();
    ASSERT_LT(step2, seen.size());
    EXPECT_LT(at(25), static_cast<std::ptrdiff_t>(step2));
    EXPECT_GT(at(75), static_cast<std::ptrdiff_t>(step2));
    EXPECT_LT(at(75), at(100));
}
