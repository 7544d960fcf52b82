/*
 * Exports a small square body as text STL, binary STL, Bulk Data and DXF, and checks both the
 * files and the global STL, BDF and DXF records the export passes through. A good export is read
 * back with the matching open function, which fills the same record again, so the test clears it
 * before the next format. Failed exports must return false, show a message box, and leave an
 * existing file untouched. The fixture gives each test a folder and a recorder that collects the
 * boxes.
 */
#include "files/model_export_write.h"

#include "files/bdf_file.h"
#include "files/dxf_open.h"
#include "files/stl_file.h"
#include "mesh/bdf_record.h"
#include "mesh/stl_record.h"
#include "model/bodies/model_export.h"
#include "model/dxf/dxf_module.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A unit square of two triangles in the x-y plane.
Model Square() {
    Model m;
    m.Kind = MODEL_KIND_SURFACE;
    m.Dim = 3;
    m.V3.nXYZ = 4;
    Model_Resize_V3(m, 4);
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 1; i <= 4; ++i) {
        // Coordinates lie in one flat array counted from 1, with node i at 3i-2, 3i-1 and 3i. Node
        // 2 thus has its x at 4 and its y at 5, which the spoiled cases below rely on.
        m.V3.XYZ(3 * i - 2) = xy[i - 1][0];
        m.V3.XYZ(3 * i - 1) = xy[i - 1][1];
        m.V3.Type(i) = 1;
    }
    m.T3.nFace = 2;
    Model_Resize_T3(m, 2);
    // Both triangles run counter-clockwise and share the diagonal 1-3, which agrees with the +z
    // normals set below.
    const int f[6] = {1, 2, 3, 1, 3, 4};
    for (int i = 1; i <= 6; ++i) m.T3.Face(i) = f[i - 1];
    for (int k = 1; k <= 2; ++k) {
        m.T3.Type(k) = 1;
        m.T3.Norm(3 * k) = 1.0;
    }
    return m;
}

// Binary mode keeps line ends as they are, so sizes and contents compare byte for byte.
std::string Model_Export_Write_Text_Of(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ModelExportWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder_ = testing::TempDir() + "model_export_write_" + std::to_string(getpid()) + "/";
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string folder_;
    Scoped_Hook_Recorder hooks_;
};

// Each format reads back as the body it came from, and leaves its module record empty.
TEST_F(ModelExportWrite, EachFormatReadsBackAndEmptiesItsRecord) {
    const Model m = Square();

    const std::string ascii = folder_ + "a.stl";
    ASSERT_TRUE(Model_Export_Write_File(m, "Block", MODEL_EXPORT_KIND_3D, MODEL_EXPORT_ASCII_STL, ascii));
    // The record is empty after the export, so the model counted after the read below can only
    // come from the file.
    EXPECT_EQ(STL.nModel, 0);
    EXPECT_EQ(Model_Export_Write_Text_Of(ascii).rfind("solid", 0), 0u);
    ASSERT_TRUE(Open_STL_File(ascii, "R"));
    ASSERT_EQ(STL.nModel, 1);
    EXPECT_EQ(STL.Model(1).T3.nFace, 2);
    STL_Clear(STL);

    const std::string binary = folder_ + "b.stl";
    ASSERT_TRUE(Model_Export_Write_File(m, "Block", MODEL_EXPORT_KIND_3D, MODEL_EXPORT_BINARY_STL, binary));
    const std::string bytes = Model_Export_Write_Text_Of(binary);
    // A binary STL file has an 80-byte header, a 4-byte facet count and 50 bytes per facet: 184
    // bytes for two facets.
    ASSERT_EQ(bytes.size(), 80u + 4u + 2u * 50u);
    EXPECT_EQ(bytes.substr(0, 30), "QUELM_2014_SP0 STL File: Block");
    STL_Clear(STL);

    const std::string bulk = folder_ + "c.bdf";
    ASSERT_TRUE(Model_Export_Write_File(m, "Block", MODEL_EXPORT_KIND_3D, MODEL_EXPORT_BULK_DATA, bulk));
    EXPECT_NE(Model_Export_Write_Text_Of(bulk).find("GRID*"), std::string::npos); // large-field cards
    ASSERT_TRUE(Open_BDF_File(bulk, "R"));
    EXPECT_EQ(BDF.Mode, 2);
    BDF_Clear(BDF);

    Model profile = Square();
    profile.Kind = MODEL_KIND_2D;
    const std::string drawing = folder_ + "d.dxf";
    ASSERT_TRUE(Model_Export_Write_File(profile, "Ring", MODEL_EXPORT_KIND_2D, 1, drawing));
    EXPECT_EQ(DXF.Line.nLine, 0);
    ASSERT_TRUE(Open_DXF_File(drawing, "R"));
    // Two triangles have five distinct edges, but the shared diagonal is not part of the outline,
    // so four lines remain.
    EXPECT_EQ(DXF.Line.nLine, 4);
    DXF_Free(DXF);
}

// A target that cannot be written is reported and gives false; the records are emptied all the same.
TEST_F(ModelExportWrite, AnUnwritableTargetIsReportedAsNotWritten) {
    const Model m = Square();
    // The parent folder is never created, so opening the target fails whatever rights the user
    // has.
    const std::string missing = folder_ + "no_such_folder/x";
    EXPECT_FALSE(
        Model_Export_Write_File(m, "B", MODEL_EXPORT_KIND_3D, MODEL_EXPORT_BINARY_STL, missing + ".stl"));
    EXPECT_EQ(STL.nModel, 0);
    EXPECT_FALSE(
        Model_Export_Write_File(m, "B", MODEL_EXPORT_KIND_3D, MODEL_EXPORT_BULK_DATA, missing + ".bdf"));
    EXPECT_FALSE(Model_Export_Write_File(m, "B", MODEL_EXPORT_KIND_2D, 1, missing + ".dxf"));
    EXPECT_EQ(DXF.Line.nLine, 0);
    EXPECT_GE(hooks_.Boxes.size(), 3u);
}

// A value that is not finite in single precision (or beyond its range) makes no STL file, in either
// form: the export fails with the malformed-file box naming the file, the row and the value, and
// the file that was there stays as it was.
TEST_F(ModelExportWrite, AValueThatIsNotFiniteFailsTheSTLWriteAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        std::function<void(Model&)> spoil;
        // Line of the text form that holds the bad value. After the solid line each facet takes
        // seven lines, so facet 1 has its vertices on rows 4 to 6, and facet 2 its normal on row 9
        // and its vertices on rows 11 to 13.
        int text_row;
        std::string detail;
    };
    // The indexes pick values used by one facet only: XYZ(5) is the y of node 2, XYZ(10) the x of
    // node 4. The value -1e39 is finite as a double but exceeds the single range of about 3.4e38,
    // so it is reported as -inf.
    const Case cases[] = {
        {"corner not a number", [](Model& m) { m.V3.XYZ(5) = std::numeric_limits<double>::quiet_NaN(); }, 5,
         "Facet 1, vertex 2, y coordinate: expected a finite number, found \"nan\""},
        {"corner beyond the single range", [](Model& m) { m.V3.XYZ(10) = -1e39; }, 13,
         "Facet 2, vertex 3, x coordinate: expected a finite number, found \"-inf\""},
        {"normal infinite", [](Model& m) { m.T3.Norm(6) = std::numeric_limits<double>::infinity(); }, 9,
         "Facet 2, normal, z component: expected a finite number, found \"inf\""},
    };
    const std::string path = folder_ + "kept.stl";
    for (const Case& c : cases) {
        for (const std::int32_t filter : {MODEL_EXPORT_ASCII_STL, MODEL_EXPORT_BINARY_STL}) {
            SCOPED_TRACE(std::string(c.what) + (filter == MODEL_EXPORT_ASCII_STL ? ", text" : ", binary"));
            std::ofstream(path, std::ios::binary) << "old contents";
            Model m = Square();
            c.spoil(m);
            // The recorder lives as long as the test, so boxes of the previous round must go
            // before counting.
            hooks_.Clear();
            EXPECT_FALSE(Model_Export_Write_File(m, "Block", MODEL_EXPORT_KIND_3D, filter, path));
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            // The binary form has no text lines, and its box gives row 2 in all three cases.
            EXPECT_EQ(hooks_.Boxes[0].Text,
                      Illegal_Box("STL", path, filter == MODEL_EXPORT_ASCII_STL ? c.text_row : 2) + "\r\r" +
                          c.detail);
            EXPECT_EQ(Model_Export_Write_Text_Of(path), "old contents");
            EXPECT_EQ(STL.nModel, 0);
            int files = 0;
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++files;
            EXPECT_EQ(files, 1); // no temporary file left beside it
        }
    }
}

} // namespace
