#include "export/drawing_entries.h"

#include "base/triangle_measure.h"
#include "export/export_frame.h"
#include "mesh/stl_record.h"
#include "model/post_view/post_services.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "tests/admesh_facets.h"
#include "tests/export/table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A closed tetrahedron with its corner at (x, 0, 0): four outward triangles.
Model Stl_Entry_Tetrahedron(double x) {
    Model m;
    table_fixture::Fill(m.V3.XYZ, {x, 0, 0, x + 1, 0, 0, x, 1, 0, x, 0, 1});
    m.V3.nXYZ = 4;
    table_fixture::Fill(m.V3.Type, {1, 1, 1, 1});
    table_fixture::Fill(m.T3.Face, {1, 3, 2, 1, 2, 4, 2, 3, 4, 3, 1, 4});
    m.T3.Norm.Resize(12);
    for (int k = 0; k < 4; ++k)
        Tri_Unit_Normal(m.V3.XYZ.At(3 * m.T3.Face(3 * k + 1) - 2), m.V3.XYZ.At(3 * m.T3.Face(3 * k + 2) - 2),
                        m.V3.XYZ.At(3 * m.T3.Face(3 * k + 3) - 2), m.T3.Norm.At(3 * k + 1));
    table_fixture::Fill(m.T3.Type, {1, 1, 1, 1});
    m.T3.nFace = 4;
    return m;
}

// The y of every corner of every facet of a binary STL file.
std::vector<float> Stl_Entry_Corner_Ys(const std::string& bytes) {
    std::vector<float> ys;
    for (std::size_t at = 84; at + 50 <= bytes.size(); at += 50)
        for (int j = 0; j < 3; ++j) {
            float y;
            std::memcpy(&y, bytes.data() + at + 12 + 12 * j + 4, 4);
            ys.push_back(y);
        }
    return ys;
}

// A project window (1) of a tetrahedron and a post-processing window (2) over three steps (numbers
// 10, 20, 30, the third shown) whose workpiece is a tetrahedron beyond x = 1, the section plane
// x = 1. The step reader and the section update are recorders: the reader moves the workpiece's
// corner to x = s / 4 for step s, so that the plane leaves a tetrahedron of edge s / 4 of its
// tip; the update gives the workpiece one section triangle at y = 10 times the step it was made for.
class Stl_Entry_Test : public table_fixture::Table_Records {
protected:
    void SetUp() override {
        Table_Records::SetUp();
        dir_ = fs::temp_directory_path() / ("stl_entry_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = Stl_Entry_Tetrahedron(0);
        Open_Window(MDI_KIND_PROJECT, 30, 1);
        Open_Window(MDI_KIND_POSTPROCESSING, 0, 0);
        PST_Resize_Step_Directory(PST.Step, 3);
        PST.Step.nStep = 3;
        for (std::int32_t i = 1; i <= 3; ++i) PST.Step.Step_Number(i) = 10 * i;
        PST.Step.Current = 3;
        PST.File.Set("/results/case.q3dsrf");
        PST.Variable = Model_Word(40, 0);
        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = Stl_Entry_Tetrahedron(2);
        PST.nWPCS = 1;
        const double plane[8] = {1, 0, 0, -1, 1, 0, 0, 0};
        std::copy(plane, plane + 8, PST.Cut.Plane);
        File_Names.Step_Flag.Resize(3);
        for (std::int32_t i = 1; i <= 3; ++i) File_Names.Step_Flag(i) = 0;

        Export_Frame_Services services;
        services.Read_Step = [this](const std::string&, bool) {
            reads_.push_back(PST.Step.Current);
            PST.WPCS(1) = Stl_Entry_Tetrahedron(PST.Step.Current / 4.0);
        };
        services.Face_Facing = [](std::int32_t) {};
        previous_services_ = Export_Frame_Set_Services(std::move(services));
        Post_Service_Hooks hooks;
        hooks.Update_Sections = [this](std::int32_t, char what) {
            if (what == 'C') Make_Section();
        };
        previous_hooks_ = Set_Post_Service_Hooks(std::move(hooks));
        Make_Section();
        cuts_.clear();
    }
    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        Set_Post_Service_Hooks(std::move(previous_hooks_));
        Export_Frame_Set_Services(std::move(previous_services_));
        File_Names.Step_Flag.Resize(0);
        File_Names_Filter = 1;
        PST.Cut_Word = Model_Word(0, 1); // the module reset keeps the view's cut
        CUT_Reset(CUT);
        fs::remove_all(dir_);
        Table_Records::TearDown();
    }
    void Make_Section() {
        const std::int32_t step = PST.Step.Current;
        cuts_.push_back(step);
        CUT_Resize_Array1(CUT.WPCS, 1);
        CUT.nWPCS = 1;
        CUT_Section& s = CUT.WPCS(1);
        s = CUT_Section();
        s.V3.kXYZ = 3;
        CUT_Grow_Section_V3(s.V3, 3);
        s.V3.nXYZ = 3;
        const double xyz[9] = {1, 10.0 * step, 0, 1, 10.0 * step + 1, 0, 1, 10.0 * step, 1};
        for (int k = 0; k < 9; ++k) s.V3.XYZ(k + 1) = xyz[k];
        s.T3.kFace = 1;
        CUT_Grow_Section_T3(s.T3, 1);
        s.T3.nFace = 1;
        for (int k = 0; k < 3; ++k) s.T3.Node(k + 1) = k + 1;
        s.T3.Norm(1) = -1;
        s.T3.Type(1) = 1;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    long long Admesh(const std::string& path) {
        std::string report;
        const long long n = Admesh_Facets(path, Path("admesh.txt"), report);
        EXPECT_GE(n, 0) << report;
        return n;
    }

    fs::path dir_;
    std::vector<std::int32_t> reads_;
    std::vector<std::int32_t> cuts_; // the shown step at each new cut
    Export_Frame_Services previous_services_;
    Post_Service_Hooks previous_hooks_;
};

} // namespace

// The file type chosen in the dialog gives the form, for either entry; the STL module's own mode
// stays; the progress is captioned for the file and then for its body.
TEST_F(Stl_Entry_Test, ChosenFileTypeGivesTheFormOfTheOneFile) {
    using Entry = bool (*)(const std::string&, char, std::int32_t);
    const struct {
        Entry Run;
        std::int32_t Filter;
        bool Ascii;
    } cases[] = {{File_QUELM3D_STL, 1, true},
                 {File_QUELM3D_STL, 2, false},
                 {File_QUELM2D_STL, 1, true},
                 {File_QUELM2D_STL, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Filter) + (c.Run == File_QUELM2D_STL ? " 2-D" : " 3-D"));
        STL.Mode = 1;
        File_Names_Filter = c.Filter;
        const std::string path = Path("part.stl");
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(c.Run(path, 'W', 1));
        const std::string bytes = table_fixture::File_Content(path);
        if (c.Ascii) {
            EXPECT_EQ(bytes.rfind("solid QUELM_2014_SP0Workpiece_01\r\n", 0), 0u);
        } else {
            ASSERT_EQ(bytes.size(), 84u + 4 * 50);
            EXPECT_EQ(bytes.substr(0, 14), "QUELM_2014_SP0");
        }
        EXPECT_EQ(Admesh(path), 4);
        EXPECT_EQ(STL.Mode, 1);
        EXPECT_TRUE(reads_.empty());
        EXPECT_TRUE(rec.Boxes.empty());
        std::vector<std::string> captions;
        for (const Recorded_Progress& p : rec.Progress_Calls)
            if (p.Code == 999) captions.push_back(p.Caption);
        EXPECT_EQ(captions,
                  (std::vector<std::string>{"Saving File: STL...", "Workpiece geometry, Writting..."}));
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
}

// While the view shows the cut, each step read is cut anew before its file: every file is the tip of
// its own step's body, closed. Without the cut no step is cut inside the loop.
TEST_F(Stl_Entry_Test, CutFilesTakeTheSectionOfTheirOwnStep) {
    File_Names_Filter = 2;
    File_Names.Step_Flag(1) = File_Names.Step_Flag(2) = 1;
    PST.Cut_Word = Model_Word(1, 0);
    {
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(File_QUELM3D_STL(Path("part.stl"), 'W', 2));
        EXPECT_TRUE(rec.Boxes.empty());
    }
    EXPECT_EQ(reads_, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(cuts_, (std::vector<std::int32_t>{1, 2, 3}));
    for (int entry : {1, 2}) {
        SCOPED_TRACE(entry);
        const std::string path = Path("part_0000" + std::to_string(10 * entry) + ".stl");
        const std::vector<float> ys = Stl_Entry_Corner_Ys(table_fixture::File_Content(path));
        ASSERT_EQ(ys.size(), 3u * 4); // three faces of the tip and its cap
        EXPECT_FLOAT_EQ(*std::max_element(ys.begin(), ys.end()), entry / 4.0f);
        EXPECT_EQ(Admesh(path), 4);
    }

    reads_.clear();
    cuts_.clear();
    PST.Cut_Word = Model_Word(0, 1);
    ASSERT_TRUE(File_QUELM3D_STL(Path("whole.stl"), 'W', 2));
    EXPECT_EQ(reads_, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(cuts_, (std::vector<std::int32_t>{3})); // the shown step's display, after the loop
    EXPECT_EQ(Stl_Entry_Corner_Ys(table_fixture::File_Content(Path("whole_000010.stl"))).size(), 3u * 4);
}

// A coordinate that is no finite number is never written, in either form, cut or not: the export
// refuses the file in one malformed-file box naming the file, the row (the line, or in a binary file
// the facet), the facet and the coordinate, in the user's language, and the old file stays alone.
TEST_F(Stl_Entry_Test, ANonFiniteCoordinateRefusesTheFileAndKeepsTheOldOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::int32_t Filter;
        std::int32_t Window; // 1 the project's tetrahedron, 2 the post view's, cut
        double Bad;
        std::int32_t Language;
        const char* Box; // after the path
    } cases[] = {
        {1, 1, nan, LANGUAGE_ENGLISH,
         "\r\rCheck on 13 row\r\rFacet 2, vertex 3, y coordinate: expected a finite number, found \"NAN\""},
        {2, 1, -std::numeric_limits<double>::infinity(), LANGUAGE_ENGLISH,
         "\r\rCheck on 2 row\r\rFacet 2, vertex 3, y coordinate: expected a finite number, found \"-INF\""},
        // The cut file writes each facet from its widest corner: node 4 comes first.
        {1, 2, nan, LANGUAGE_ENGLISH,
         "\r\rCheck on 11 row\r\rFacet 2, vertex 1, y coordinate: expected a finite number, found \"NAN\""},
        {2, 2, nan, LANGUAGE_JAPANESE,
         "\r\rCheck on 2 row\r\rファセット 2、頂点 1 の y 座標：有限の数値 が必要ですが \"NAN\" でした"},
    };
    const std::int32_t saved_language = Language_Index;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Filter) + " window " + std::to_string(c.Window));
        File_Names_Filter = c.Filter;
        PST.Cut_Word = Model_Word(1, 0);
        File_Names.Step_Flag(3) = 1; // the step shown: one file under the path, no step read
        Model& body = c.Window == 1 ? PRJ.WPCS(1) : PST.WPCS(1);
        const Model kept = body;
        body.V3.XYZ(11) = c.Bad; // the y of node 4, the third corner of the second facet
        const std::string path = Path("part.stl");
        std::ofstream(path, std::ios::binary) << "old";
        Language_Index = c.Language;
        Scoped_Hook_Recorder rec;
        const bool written = File_QUELM3D_STL(path, 'W', c.Window);
        Language_Index = saved_language;
        body = kept;
        EXPECT_FALSE(written);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "severe : STL file is illegal\r\rfile : " + path + c.Box);
        EXPECT_NE(rec.Boxes[0].Style & MB_ICONERROR, 0u);
        EXPECT_EQ(table_fixture::File_Content(path), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
}

// A file that cannot be written keeps the old one, is told once with its name and makes the entry
// answer false, the progress closed.
TEST_F(Stl_Entry_Test, FailedWriteKeepsTheOldFileAndAnswersFalse) {
    for (const std::int32_t filter : {1, 2}) {
        SCOPED_TRACE(filter);
        File_Names_Filter = filter;
        const std::string path = Path("kept.stl");
        std::ofstream(path, std::ios::binary) << "old";
        Scoped_Hook_Recorder rec;
        Replace_Fail_At(Replace_Step::Write, ENOSPC);
        EXPECT_FALSE(File_QUELM3D_STL(path, 'W', 1));
        Replace_Fail_At(Replace_Step::None, 0);
        EXPECT_EQ(table_fixture::File_Content(path), "old");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find(path), std::string::npos) << rec.Boxes[0].Text;
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
}

// File, Export, STL of the shown step while the view shows the cut. A cut that keeps nothing of any
// body is no file in either form: the box says that the section cut keeps no facet and the old file
// stays. A body the cut leaves nothing of beside one it keeps gives no solid: the ASCII file holds
// the kept body's solid alone, which admesh reads as the one part, and the binary file counts its
// facets alone. A graph window has no bodies: its file is created empty.
TEST_F(Stl_Entry_Test, ACutThatKeepsNothingIsNoFileInEitherForm) {
    File_Names.Step_Flag(3) = 1;
    PST.Cut_Word = Model_Word(1, 0);
    PST.WPCS(1) = Stl_Entry_Tetrahedron(-5); // wholly behind the plane x = 1
    const std::string path = Path("cut.stl");
    for (const std::int32_t filter : {1, 2}) {
        SCOPED_TRACE(filter);
        File_Names_Filter = filter;
        std::ofstream(path, std::ios::binary) << "OLD";
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(File_QUELM3D_STL(path, 'W', 2));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text,
                  "There is nothing to write: the section cut keeps no facet of the bodies "
                  "shown. The file was not written:\r" +
                      path);
        EXPECT_NE(rec.Boxes[0].Style & MB_ICONEXCLAMATION, 0u);
        EXPECT_EQ(table_fixture::File_Content(path), "OLD");
        EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }

    PST_Resize_WPCS(PST.WPCS, 2);
    PST.WPCS(1) = Stl_Entry_Tetrahedron(-5);
    PST.WPCS(2) = Stl_Entry_Tetrahedron(2); // wholly kept
    PST.nWPCS = 2;
    for (const std::int32_t filter : {1, 2}) {
        SCOPED_TRACE(filter);
        File_Names_Filter = filter;
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(File_QUELM3D_STL(path, 'W', 2));
        EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
        const std::string bytes = table_fixture::File_Content(path);
        if (filter == 1) {
            std::vector<std::string> solids;
            for (std::size_t at = bytes.find("solid "); at != std::string::npos;
                 at = bytes.find("solid ", at + 1))
                if (at == 0 || bytes[at - 1] == '\n')
                    solids.push_back(bytes.substr(at, bytes.find('\r', at) - at));
            EXPECT_EQ(solids, std::vector<std::string>{"solid QUELM_2014_SP0Workpiece_02"});
        } else {
            ASSERT_EQ(bytes.size(), 84u + 4 * 50);
        }
        std::string report;
        EXPECT_EQ(Admesh_Facets(path, Path("admesh.txt"), report), 4) << report;
        EXPECT_EQ(Admesh_Count(report, "Number of parts"), 1) << report;
    }

    Open_Window(MDI_KIND_GRAPH_FIRST, 0, 0);
    for (const std::int32_t filter : {1, 2}) {
        File_Names_Filter = filter;
        std::ofstream(path, std::ios::binary) << "OLD";
        Scoped_Hook_Recorder rec;
        EXPECT_TRUE(File_QUELM3D_STL(path, 'W', 3));
        EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
        EXPECT_EQ(table_fixture::File_Content(path), "");
    }
}
