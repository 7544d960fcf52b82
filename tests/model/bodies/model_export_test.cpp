#include "model/bodies/model_export.h"

#include "model/records/model_arrays.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Written {
    std::string Label;
    std::int32_t Kind = 0;
    std::int32_t Filter = 0;
    std::string Path;
};

// The dialog as the user answers it: a file in `folder` with the filter given, or cancel.
class ModelExport : public ::testing::Test {
protected:
    void SetUp() override {
        File_Names_Reset(0);
        for (File_Name_Entry& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        folder_ = testing::TempDir() + "model_export_" + std::to_string(getpid()) + "/";
        fs::create_directories(folder_);
        Set_Model_Export_Dialog_Hook([this] {
            ++dialogs_;
            const File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][File_Names.File_Kind];
            proposed_.emplace_back(std::string(e.Name.View()), std::string(e.Folder.View()), e.Flag);
            if (cancel_) {
                File_Names.File_Kind = 0;
                return;
            }
            File_Name_Entry_Store_Path(File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][File_Names.File_Kind],
                                       folder_ + choose_);
            File_Names_Filter = filter_;
        });
        Set_Model_Export_Writer([this](const Model&, std::string_view label, std::int32_t kind,
                                       std::int32_t filter, const std::string& path) {
            written_.push_back({std::string(label), kind, filter, path});
            if (!write_ok_) return false;
            std::ofstream(path) << "x";
            return true;
        });
    }
    void TearDown() override {
        Set_Model_Export_Dialog_Hook(nullptr);
        Set_Model_Export_Writer(nullptr);
        fs::remove_all(folder_);
        for (File_Name_Entry& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
    }
    static std::string Recent(int i) {
        return File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_RECENT][i]);
    }

    Model model_;
    std::string folder_;
    std::string choose_ = "Block.stl";
    std::int32_t filter_ = 2;
    bool cancel_ = false;
    bool write_ok_ = true;
    int dialogs_ = 0;
    std::vector<std::tuple<std::string, std::string, std::int32_t>> proposed_;
    std::vector<Written> written_;
};

TEST_F(ModelExport, ChoosesByDimensionWritesTheChosenFileAndListsIt) {
    struct Case {
        bool two_d;
        std::int32_t filter;
        const char* file;
        std::int32_t kind;
    };
    const Case cases[] = {
        {false, 1, "a.stl", 11},
        {false, 2, "b.stl", 11},
        {false, 3, "c.bdf", 11},
        {true, 1, "d.dxf", 12},
    };
    for (const Case& c : cases) {
        written_.clear();
        proposed_.clear();
        choose_ = c.file;
        filter_ = c.filter;
        EXPECT_TRUE(Model_Export_Command(model_, "Block", c.two_d)) << c.file;
        ASSERT_EQ(written_.size(), 1u) << c.file;
        EXPECT_EQ(written_[0].Kind, c.kind);
        EXPECT_EQ(written_[0].Filter, c.filter);
        EXPECT_EQ(written_[0].Path, folder_ + c.file);
        EXPECT_EQ(written_[0].Label, "Block");
        // The label proposed as the file name, no folder, start from the name.
        ASSERT_EQ(proposed_.size(), 1u);
        EXPECT_EQ(proposed_[0], std::make_tuple(std::string("Block"), std::string(), 1));
        EXPECT_EQ(Recent(0), folder_ + c.file);
    }
}

// A fixed-width name hands in its padding; only the text is proposed.
TEST_F(ModelExport, ProposesTheLabelWithoutPaddingOrZeroTail) {
    Fixed_Text<80> name("Copy-Ring");
    Model_Export_Command(model_, std::string_view(name.C, 80), false);
    std::string with_zero("Die\0junk", 8);
    Model_Export_Command(model_, with_zero, true);
    ASSERT_EQ(proposed_.size(), 2u);
    EXPECT_EQ(std::get<0>(proposed_[0]), "Copy-Ring");
    EXPECT_EQ(std::get<0>(proposed_[1]), "Die");
}

TEST_F(ModelExport, CancelOrMissingPartsWriteNothingAndListNothing) {
    cancel_ = true;
    EXPECT_FALSE(Model_Export_Command(model_, "Block", false));
    EXPECT_TRUE(written_.empty());
    EXPECT_EQ(File_Names.File_Kind, 0);

    // A failed write is not a written file and does not join the recent list.
    cancel_ = false;
    write_ok_ = false;
    EXPECT_FALSE(Model_Export_Command(model_, "Block", false));
    EXPECT_EQ(written_.size(), 1u);

    // Without a dialog the command counts as cancelled.
    Set_Model_Export_Dialog_Hook(nullptr);
    write_ok_ = true;
    EXPECT_FALSE(Model_Export_Command(model_, "Block", false));
    EXPECT_EQ(written_.size(), 1u);
    EXPECT_EQ(Recent(0), "");
}

// --- the outline of a 2-D body as DXF lines --------------------------------------------------------

void Vertices(Model& m, const std::vector<std::pair<double, double>>& xy) {
    m.V3.nXYZ = static_cast<std::int32_t>(xy.size());
    Model_Resize_V3(m, m.V3.nXYZ);
    for (std::int32_t i = 1; i <= m.V3.nXYZ; ++i) {
        m.V3.XYZ(3 * i - 2) = xy[i - 1].first;
        m.V3.XYZ(3 * i - 1) = xy[i - 1].second;
        m.V3.XYZ(3 * i) = 7.0; // z is dropped: the drawing lies in the x-y plane
        m.V3.Type(i) = 2;
    }
}

// Each written line as a set of its two end points, order free.
using Seg = std::set<std::pair<double, double>>;
std::multiset<Seg> Lines(const DXF_Record& d) {
    std::multiset<Seg> out;
    for (std::int32_t i = 1; i <= d.Line.nLine; ++i) {
        const std::int32_t o = 6 * (i - 1);
        EXPECT_EQ(d.Line.Data(o + 3), 0.0);
        EXPECT_EQ(d.Line.Data(o + 6), 0.0);
        out.insert(Seg{{d.Line.Data(o + 1), d.Line.Data(o + 2)}, {d.Line.Data(o + 4), d.Line.Data(o + 5)}});
    }
    return out;
}
Seg S(double x1, double y1, double x2, double y2) { return Seg{{x1, y1}, {x2, y2}}; }

TEST(ModelToDXF, BoundaryOfEachFormOfA2DBody) {
    const std::vector<std::pair<double, double>> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::multiset<Seg> outline = {S(0, 0, 1, 0), S(1, 0, 1, 1), S(1, 1, 0, 1), S(0, 1, 0, 0)};

    // A profile: a closed chain of boundary edges, plus a deleted one and an inner one that must go.
    Model profile;
    Vertices(profile, square);
    const std::int32_t edges[][5] = {
        {1, 2, 2, 1, 0}, {2, 3, 2, 1, 0}, {3, 4, 2, 1, 0}, {4, 1, 2, 1, 0}, {1, 3, 0, 0, 0}, {2, 4, 1, 1, 2},
    };
    profile.E2.nEdge = 6;
    Model_Resize_E2(profile, 6);
    for (int k = 1; k <= 6; ++k) {
        profile.E2.Edge(2 * k - 1) = edges[k - 1][0];
        profile.E2.Edge(2 * k) = edges[k - 1][1];
        profile.E2.Type(k) = edges[k - 1][2];
        profile.E2.Face(2 * k - 1) = edges[k - 1][3];
        profile.E2.Face(2 * k) = edges[k - 1][4];
    }

    // A mesh without edges: two triangles over the square; the shared diagonal is inside.
    Model mesh;
    Vertices(mesh, square);
    mesh.T3.nFace = 2;
    Model_Resize_T3(mesh, 2);
    const std::int32_t tri[] = {1, 2, 3, 1, 3, 4};
    for (int i = 1; i <= 6; ++i) mesh.T3.Face(i) = tri[i - 1];
    mesh.T3.Type(1) = mesh.T3.Type(2) = 1;

    // Only a corner list: the corners joined in order, the last to the first.
    Model corners;
    corners.Line.nLine = 4;
    Model_Resize_Line(corners, 4);
    for (int i = 1; i <= 4; ++i) {
        corners.Line.Line_Val(3 * i - 2) = square[i - 1].first;
        corners.Line.Line_Val(3 * i - 1) = square[i - 1].second;
        corners.Line.Line_Val(3 * i) = 0.5; // the radius is not drawn
    }

    for (const Model* m : {&profile, &mesh, &corners}) {
        DXF_Record dxf;
        dxf.Circle.nCircle = 1; // an earlier drawing's entity is gone afterwards
        DXF_Resize_Circle(dxf.Circle, 1);
        Model_To_DXF(*m, dxf);
        EXPECT_EQ(Lines(dxf), outline);
        EXPECT_EQ(dxf.Circle.nCircle, 0);
        EXPECT_EQ(dxf.Line.Used.Count(), 4);
        DXF_Free(dxf);
    }

    // An empty body gives an empty drawing.
    DXF_Record dxf;
    Model_To_DXF(Model{}, dxf);
    EXPECT_EQ(dxf.Line.nLine, 0);
}

// A body read from a file may count more edges, faces, corners or vertices than its arrays hold: the
// drawing takes what the arrays hold and reads nothing past them.
TEST(ModelToDXF, CountsBeyondTheArraysReadOnlyWhatIsHeld) {
    const std::vector<std::pair<double, double>> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    // Two boundary edges held, ten counted.
    Model edges;
    Vertices(edges, square);
    Model_Resize_E2(edges, 2);
    edges.E2.nEdge = 10;
    for (int k = 1; k <= 2; ++k) {
        edges.E2.Edge(2 * k - 1) = k;
        edges.E2.Edge(2 * k) = k + 1;
        edges.E2.Type(k) = 2;
    }

    // One triangle held, five counted; its sides are the boundary.
    Model mesh;
    Vertices(mesh, square);
    Model_Resize_T3(mesh, 1);
    mesh.T3.nFace = 5;
    mesh.T3.Face(1) = 1;
    mesh.T3.Face(2) = 2;
    mesh.T3.Face(3) = 3;
    mesh.T3.Type(1) = 1;

    // Two corners held, nine counted.
    Model corners;
    Model_Resize_Line(corners, 2);
    corners.Line.nLine = 9;
    corners.Line.Line_Val(4) = 1.0;

    // Edges naming vertices the count claims but the coordinates do not hold.
    Model vertices;
    Vertices(vertices, square);
    vertices.V3.nXYZ = 40;
    Model_Resize_E2(vertices, 2);
    vertices.E2.nEdge = 2;
    const std::int32_t ends[] = {1, 2, 2, 30};
    for (int k = 1; k <= 2; ++k) {
        vertices.E2.Edge(2 * k - 1) = ends[2 * k - 2];
        vertices.E2.Edge(2 * k) = ends[2 * k - 1];
        vertices.E2.Type(k) = 2;
    }

    struct Case {
        const char* Name;
        const Model* Body;
        std::multiset<Seg> Expected;
    };
    const Case cases[] = {
        {"edges", &edges, {S(0, 0, 1, 0), S(1, 0, 1, 1)}},
        {"faces", &mesh, {S(0, 0, 1, 0), S(1, 0, 1, 1), S(1, 1, 0, 0)}},
        {"corners", &corners, {S(0, 0, 1, 0), S(1, 0, 0, 0)}},
        {"vertices", &vertices, {S(0, 0, 1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DXF_Record dxf;
        Model_To_DXF(*c.Body, dxf);
        EXPECT_EQ(Lines(dxf), c.Expected);
        DXF_Free(dxf);
    }
}

} // namespace
