// STL and Bulk Data files into the workspace: what one file gives, and that a file that gives nothing,
// cannot be read or stops part way leaves the workspace as it was.
#include "files/workspace_import.h"

#include "mesh/bdf_record.h"
#include "mesh/color_module.h"
#include "mesh/stl_record.h"
#include "model/module_init.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/files/model_file_fixtures.h"
#include "tests/model/import_windows_fixture.h"
#include "tests/model/workspace_rows_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fx = model_file_fixtures;

class WorkspaceImport : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        WSP.Info.Type = 0; // no analysis kind chosen: either dimension joins an empty workspace
        Init_Module_Color(0);
        STL_Clear(STL);
        BDF_Clear(BDF);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        folder_ =
            std::filesystem::temp_directory_path() /
            ("quelm_workspace_import_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        WSP_Set_List_View_Sinks(
            nullptr, [this](std::int32_t row) { selected.push_back(row); }, nullptr);
        WSP_Set_List_Select_More_Sink([this](std::int32_t row) { selected.push_back(1000 + row); });
        import_windows_fixture::Record_Windows(&titles);
    }
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Select_More_Sink(nullptr);
        PRE_Set_Window_Acts({});
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        Init_Module_WSP(0);
        STL_Clear(STL);
        STL.Join = 0;
        BDF_Clear(BDF);
        std::filesystem::remove_all(folder_);
    }
    std::string File(const std::string& name, const std::string& text) {
        return fx::Write_File(folder_ / name, text);
    }
    std::string Two_Solids() {
        return File("two parts.stl", fx::Tetra_Solid("a", 0) + fx::Tetra_Solid("b", 20));
    }
    // An empty workspace without windows, nothing recorded, `answer` the reply to the next question.
    void Empty_Workspace(int answer) {
        Init_Module_WSP(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        titles.clear();
        selected.clear();
        hooks.Clear();
        hooks.Script_Buttons({answer});
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (std::int32_t r = 1; r <= WSP.WSP_List.nList; ++r) rows.emplace_back(WSP.WSP_List.Name(r).View());
        return rows;
    }

    std::filesystem::path folder_;
    Scoped_Hook_Recorder hooks;
    std::vector<std::int32_t> selected;
    std::vector<std::string> titles;
};

// The answer to the reader's question decides how many models the two solids give.
TEST_F(WorkspaceImport, SolidsBecomeNamedModelsWithRowsAndWindows) {
    const std::string path = Two_Solids();
    struct Case {
        int answer;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {IDNO, {"MODL01_two parts.stl", "MODL02_two parts.stl"}},
        {IDYES, {"MODL01_two parts.stl"}},
        {IDCANCEL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Empty_Workspace(c.answer);
        EXPECT_EQ(Import_STL_File(path), !c.rows.empty());
        EXPECT_EQ(Rows(), c.rows);
        ASSERT_EQ(WSP.nModel, static_cast<std::int32_t>(c.rows.size()));
        EXPECT_EQ(hooks.Boxes.size(), 1u); // the reader's question alone
        EXPECT_EQ(MDI.nMDI, WSP.nModel);
        for (std::int32_t i = 1; i <= WSP.nModel; ++i) {
            const Model& m = WSP_Model(i);
            EXPECT_EQ(m.Name.View(), c.rows[static_cast<std::size_t>(i - 1)]);
            EXPECT_EQ(m.Name_Flag, 1);
            EXPECT_EQ(m.Kind, MODEL_KIND_SURFACE);
            EXPECT_EQ(m.Dim, 3);
            EXPECT_GT(m.T3.nFace, 0);
            EXPECT_EQ(WSP.WSP_List.Kind(i), 30);
            EXPECT_EQ(WSP.WSP_List.Index(i), i);
            EXPECT_EQ(WSP.WSP_List.Note(i).View(), "STL File");
            EXPECT_EQ(WSP.WSP_List.Type(i).View(), "Model");
            EXPECT_EQ(titles[static_cast<std::size_t>(i - 1)],
                      "Workspace->Model: " + c.rows[static_cast<std::size_t>(i - 1)]);
        }
        if (c.answer == IDNO) {
            EXPECT_EQ(WSP_Model(2).T3.nFace, 4);
            EXPECT_NEAR(WSP_Model(2).Range[0], 20.0, 1e-9);
            EXPECT_NEAR(WSP_Model(1).Volume, 1000.0 / 6.0, 1e-3);
            const std::vector<std::int32_t> tail(selected.end() - 3, selected.end());
            EXPECT_EQ(tail, (std::vector<std::int32_t>{-1, 1000, 1001}));
        }
        if (c.answer == IDYES) {
            EXPECT_EQ(WSP_Model(1).T3.nFace, 8);
        }
        EXPECT_EQ(STL.nModel, 0); // emptied after an import, none kept at Cancel
    }
}

// However many solids a file holds, each one opens in its own window.
TEST_F(WorkspaceImport, EverySolidOpensInItsOwnWindow) {
    std::string text;
    for (int i = 0; i < 11; ++i) text += fx::Tetra_Solid("s" + std::to_string(i), 20.0 * i);
    const std::string path = File("eleven.stl", text);
    Empty_Workspace(IDNO);
    ASSERT_TRUE(Import_STL_File(path));
    ASSERT_EQ(WSP.nModel, 11);
    EXPECT_EQ(MDI.nMDI, 11);
    ASSERT_EQ(titles.size(), 11u);
    EXPECT_EQ(titles.back(), "Workspace->Model: MODL11_eleven.stl");
}

// 3-D models never join a workspace of 2-D models, nor the empty workspace of a 2-D project: the user
// is told which were left out, and nothing changes.
TEST_F(WorkspaceImport, ModelsOfTheOtherDimensionStayOut) {
    const std::string path = File("part.stl", fx::Tetra_Solid("a", 0));
    struct Case {
        const char* Name;
        std::int32_t Type;  // the workspace's analysis kind
        std::int32_t Holds; // dimension of a model the workspace holds, 0 none
        bool Joins;
    };
    const Case cases[] = {
        {"a workspace of 2-D models", 3, 2, false},
        {"the empty workspace of a 2-D project", 2, 0, false},
        {"the empty workspace of a 2-D die analysis", -2, 0, false},
        {"a workspace of 3-D models", 3, 3, true},
        {"no analysis kind yet", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Init_Module_WSP(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        hooks.Clear();
        WSP.Info.Type = c.Type;
        if (c.Holds != 0) {
            WSP_Resize_Model(WSP_Model, 1);
            WSP_Model(1).Dim = c.Holds;
        }
        const std::int32_t before = WSP.nModel;
        EXPECT_EQ(Import_STL_File(path), c.Joins);
        EXPECT_EQ(WSP.nModel, before + (c.Joins ? 1 : 0));
        if (c.Joins) {
            EXPECT_TRUE(hooks.Boxes.empty());
            continue;
        }
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text,
                  "3-D models cannot join a 2-D workspace (of 2-D models or of a 2-D project); not added: "
                  "\"MODL01_part.stl\"");
    }
    WSP.Info.Type = 0;
}

// With bodies and library rows in the workspace the new body takes the next body place, whatever
// the place of its row; its colour follows its body place.
TEST_F(WorkspaceImport, NewBodyTakesTheNextBodyPlace) {
    using workspace_rows_fixture::Add_Row;
    WSP_Resize_Model(WSP_Model, 2);
    WSP_Model(1).Name.Set("A");
    WSP_Model(2).Name.Set("B");
    Add_Row(30, 1, "A");
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 2);
    Add_Row(70, 1, "f1");
    Add_Row(30, 2, "B");
    Add_Row(70, 2, "f2");
    WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
    Add_Row(60, 1, "p");
    hooks.Script_Buttons({IDYES});
    ASSERT_TRUE(Import_STL_File(Two_Solids()));
    ASSERT_EQ(WSP.WSP_List.nList, 6);
    EXPECT_EQ(WSP.WSP_List.Index(6), 3);
    EXPECT_EQ(WSP_Model(3).Name.View(), "MODL01_two parts.stl");
    EXPECT_EQ(WSP_Model(1).Name.View(), "A");
    std::uint8_t third[4];
    Import_Color_Bytes(3, third);
    EXPECT_EQ(WSP_Model(3).Color[0], third[0]);
    EXPECT_EQ(WSP_Model(3).Color[1], third[1]);
}

// A Bulk Data deck of tetrahedra gives one volume body; importing it again gives a second of the same
// name in the next place.
TEST_F(WorkspaceImport, BulkDataTetrahedraBecomeOneVolumeBody) {
    const std::string path = File("block.bdf", fx::Tetra_Deck());
    for (std::int32_t time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(Import_BDF_File(path));
        ASSERT_EQ(WSP.nModel, time);
        const Model& m = WSP_Model(time);
        EXPECT_EQ(m.Name.View(), "MODL01_block.bdf");
        EXPECT_EQ(m.Kind, MODEL_KIND_VOLUME);
        EXPECT_EQ(m.T4.nPoly, 2);
        EXPECT_EQ(m.T4.Poly.Count(), 8);
        EXPECT_EQ(m.T4.Item_Flag.Count(), 2);
        EXPECT_EQ(m.T3.nFace, 6); // the boundary of the two
        EXPECT_EQ(WSP.WSP_List.Index(time), time);
        EXPECT_EQ(WSP.WSP_List.Note(time).View(), "BDF File");
        EXPECT_EQ(MDI.nMDI, time);
        EXPECT_EQ(BDF.GRID.nGRID, 0); // emptied
    }
    EXPECT_TRUE(hooks.Boxes.empty());
}

// Files that give nothing or cannot be read: the workspace, its windows and selection stay; the reader
// says what is wrong, and so does the import of a file or deck that gives no model.
TEST_F(WorkspaceImport, NothingReadNothingChanged) {
    hooks.Script_Buttons({IDNO});
    ASSERT_TRUE(Import_STL_File(Two_Solids()));
    const std::vector<std::string> before = Rows();
    struct Case {
        const char* file;
        std::string text;
        bool stl;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"bad.stl", "solid x\n  facet normal 0 0 1\n    outer loop\n      vertex 0 zero 0\n", true, 1},
        {"empty.stl", "", true, 1}, // reads as one solid without a triangle, which is said
        {"missing.stl", "", true, 1},
        {"bad.bdf", "GRID,1,,0.,0.,0.\nCTETRA,1,1,1,2,3,4\n", false, 1},
        {"grids.bdf", "GRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\n", false, 1}, // says it holds no element
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path =
            std::string(c.file) == "missing.stl" ? (folder_ / c.file).string() : File(c.file, c.text);
        hooks.Clear();
        selected.clear();
        EXPECT_FALSE(c.stl ? Import_STL_File(path) : Import_BDF_File(path));
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(WSP.nModel, 2);
        EXPECT_EQ(MDI.nMDI, 2);
        EXPECT_TRUE(selected.empty());
        EXPECT_EQ(hooks.Boxes.size(), c.boxes);
        for (const Recorded_Message_Box& box : hooks.Boxes) EXPECT_FALSE(box.Text.empty());
    }
    EXPECT_EQ(BDF.GRID.nGRID, 2); // a deck without faces is left as read
}

// STL files that are read but give no model say so, naming the file; a solid without facets beside
// one with facets gives its model without a word.
TEST_F(WorkspaceImport, STLFilesWithoutAUsableFacetSaySo) {
    const float point[9] = {5, 5, 5, 5, 5, 5, 5, 5, 5};
    const std::string header(80, ' ');
    const std::string facet_text =
        "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
        "endloop\nendfacet\n";
    auto binary_facet = [](const float(&p)[9]) {
        std::string s(12, '\0');
        for (float v : p) {
            char b[4];
            std::memcpy(b, &v, 4);
            s.append(b, 4);
        }
        return s + std::string(2, '\0');
    };
    const std::string one_count("\x01\0\0\0", 4), zero_count(4, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t models;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"binary header only", header, 0},
        {"binary header and a count of none", header + zero_count, 0},
        {"text solid without facets", "solid part\nendsolid part\n", 0},
        {"binary facet of one point", header + one_count + binary_facet(point), 0},
        {"text facets of one point and of corners within the merge distance",
         "solid part\nfacet\nvertex 1 1 1\nvertex 1 1 1\nvertex 1 1 1\nendfacet\n"
         "facet\nvertex -50 7 7\nvertex -50 7 7.00001\nvertex -50 7.00001 7\nendfacet\nendsolid\n",
         0},
        {"an empty solid beside a full one", "solid a\nendsolid a\nsolid b\n" + facet_text + "endsolid b\n",
         1},
    };
    const std::string reason = "The file holds no usable facet: it has none, or the corners of each one fall "
                               "together.";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Empty_Workspace(IDNO);
        const std::string path = File("part.stl", k.bytes);
        EXPECT_EQ(Import_STL_File(path), k.models > 0);
        EXPECT_EQ(WSP.nModel, static_cast<std::int32_t>(k.models));
        std::vector<std::string> texts;
        for (const Recorded_Message_Box& box : hooks.Boxes)
            if (box.Text.rfind("There are Multiple objects", 0) != 0) texts.push_back(box.Text);
        if (k.models > 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], "No model was made of the file.\n" + path + "\n" + reason);
        EXPECT_EQ(STL.nModel, 0);
    }
    // In the user's language.
    hooks.Clear();
    Language_Index = LANGUAGE_JAPANESE;
    const std::string path = File("empty.stl", "");
    EXPECT_FALSE(Import_STL_File(path));
    Language_Index = LANGUAGE_ENGLISH;
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text,
              "このファイルからモデルを作成できませんでした。\n" + path +
                  "\nファイルに使用できるファセットがありません。ファセットがないか、どのファセットも頂点"
                  "が重なっています。");
}

// Coordinates whose volume passes the single-precision range import with that volume, finite.
TEST_F(WorkspaceImport, HugeCoordinatesImportWithAFiniteVolume) {
    const std::string huge_stl = File("huge.stl", [] {
        std::string s = fx::Tetra_Solid("huge", 0);
        for (std::size_t at = s.find(" 10"); at != std::string::npos; at = s.find(" 10", at))
            s.replace(at, 3, " 3e37");
        return s;
    }());
    ASSERT_TRUE(Import_STL_File(huge_stl));
    ASSERT_EQ(WSP.nModel, 1);
    const double edge = static_cast<double>(3e37f);
    EXPECT_DOUBLE_EQ(WSP_Model(1).Volume, edge * edge * edge / 6);
    EXPECT_TRUE(hooks.Boxes.empty());
}

// Stops on an internal check at the n-th progress step of the given caption.
class Stopping_Hooks : public Scoped_Hook_Recorder {
public:
    Stopping_Hooks(std::string caption, int stop_at) : caption_(std::move(caption)), stop_at_(stop_at) {}
    void Progress(int code, const std::string& caption) override {
        Scoped_Hook_Recorder::Progress(code, caption);
        if (caption == caption_ && ++calls_ == stop_at_) Fatal_Stop("stopped in the test");
    }

private:
    std::string caption_;
    int stop_at_;
    int calls_ = 0;
};

// A stop part way through a file (here after the first of two solids was read whole) is shown in one
// error box with the progress closed; the workspace keeps what it had, the reader's record is emptied,
// and the same file goes through afterwards.
TEST_F(WorkspaceImport, AStopPartWayAddsNothing) {
    hooks.Script_Buttons({IDNO});
    ASSERT_TRUE(Import_STL_File(Two_Solids()));
    const struct {
        bool stl;
        const char* caption;
        int stop_at;
    } cases[] = {
        {true, "STL Outline Info. Extracting...", 2},
        {false, "BDF File Reading...", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::string path = c.stl ? Two_Solids() : File("block.bdf", fx::Tetra_Deck());
        const std::vector<std::string> before = Rows();
        const std::int32_t models = WSP.nModel, windows = MDI.nMDI;
        selected.clear();
        {
            Stopping_Hooks stop(c.caption, c.stop_at);
            stop.Script_Buttons({IDNO});
            EXPECT_FALSE(c.stl ? Import_STL_File(path) : Import_BDF_File(path));
            // The stop's own error box comes last (after the reader's question about several solids).
            ASSERT_FALSE(stop.Boxes.empty());
            EXPECT_EQ(stop.Boxes.back().Text, "stopped in the test");
            EXPECT_NE(stop.Boxes.back().Style & MB_ICONERROR, 0u);
            ASSERT_FALSE(stop.Progress_Calls.empty());
            EXPECT_EQ(stop.Progress_Calls.back().Code, PROGRESS_CLOSE);
        }
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(WSP.nModel, models);
        EXPECT_EQ(MDI.nMDI, windows);
        EXPECT_TRUE(selected.empty());
        EXPECT_EQ(c.stl ? STL.nModel : BDF.GRID.nGRID, 0);

        hooks.Script_Buttons({IDNO});
        EXPECT_TRUE(c.stl ? Import_STL_File(path) : Import_BDF_File(path));
    }
    EXPECT_EQ(WSP.nModel, 5);
}

} // namespace
