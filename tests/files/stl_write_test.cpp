#include "files/stl_write.h"

#include "files/stl_file.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/admesh_facets.h"
#include "tests/files/list_file_test_support.h"
#include "tests/files/stl_test_support.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

class STL_Write_Test : public STL_Record_Test {
protected:
    Scratch_Folder dir_{"stl_write"};
};

// Four vertices and three triangles, the second deleted; vertex 4 is used by no kept triangle.
Model Body() {
    Model m;
    const double xyz[] = {0, 0, 0, 1234.5678, 0, 0, 0, -0.001, 100000, 7, 7, 7};
    m.V3.XYZ.Resize(12);
    for (int i = 0; i < 12; ++i) m.V3.XYZ(i + 1) = xyz[i];
    m.V3.nXYZ = 4;
    const int face[] = {1, 2, 3, 1, 2, 4, 3, 2, 1};
    m.T3.Face.Resize(9);
    m.T3.Norm.Resize(9);
    m.T3.Type.Resize(3);
    for (int i = 0; i < 9; ++i) {
        m.T3.Face(i + 1) = face[i];
        m.T3.Norm(i + 1) = (i % 3 == 2) ? (i < 3 ? 1.0 : -1.0) : 0.0;
    }
    m.T3.Type(1) = 1;
    m.T3.Type(2) = 0;
    m.T3.Type(3) = 2;
    m.T3.nFace = 3;
    return m;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t q = text.find("\r\n", p);
        if (q == std::string::npos) q = text.size();
        lines.push_back(text.substr(p, q - p));
        p = q + 2;
    }
    return lines;
}

TEST_F(STL_Write_Test, NumbersAreWrittenInFifteenCharacterFields) {
    const std::vector<std::pair<double, std::string>> cases = {
        {1234.5678, "  1.234568E+003"}, {-0.001, " -1.000000E-003"},
        {0.0, "  0.000000E+000"},       {-0.0, "  0.000000E+000"},
        {100000.0, "  1.000000E+005"},  {-3.4028234663852886e38, " -3.402823E+038"},
        {1.0e-40, "  1.000000E-040"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(STL_Format_Real(value), text) << value;
}

// Every field holds the correctly rounded value, also at the ties the fast scaling cannot decide, in
// the 15-character form of this writer and the 22-character form of the STL export.
TEST_F(STL_Write_Test, FieldsHoldTheCorrectlyRoundedValue) {
    std::vector<double> values;
    std::mt19937_64 random(59);
    for (int i = 0; i < 200000; ++i) {
        double v;
        const std::uint64_t bits = random();
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(
            std::ldexp(static_cast<double>(random() % 1000000) - 500000.0, -static_cast<int>(i % 40)));
    }
    for (int k = -70; k <= 70; ++k) values.push_back(std::ldexp(1.0, k)); // ties such as 2^-21
    for (double v : {0.5, 1.5, 2.5, 9.9999995, 9.99999999999995, 99999.95, 1e-290, 1e290, 4.9e-324, 1.7e308})
        values.push_back(v);
    for (auto [digits, width] : {std::pair{6, std::size_t(15)}, std::pair{13, std::size_t(22)}}) {
        for (double v : values) {
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, v == 0.0 ? 0.0 : v,
                                         std::chars_format::scientific, digits);
            std::string want(buf, r.ptr);
            const std::size_t e = want.find('e');
            want = want.substr(0, e) + "E" + want[e + 1] + std::string(3 - (want.size() - e - 2), '0') +
                   want.substr(e + 2);
            if (want.size() < width) want.insert(0, width - want.size(), ' ');
            std::string got;
            STL_Append_Real(got, v, digits, width);
            ASSERT_EQ(got, want) << std::hexfloat << v;
        }
    }
}

TEST_F(STL_Write_Test, ExportKeepsTheTrianglesInUseAndBuildsTheHeader) {
    const Model body = Body();
    Model_To_STL_Export(std::string(60, 'n') + std::string("\0tail", 5), body, STL);
    ASSERT_EQ(STL.nModel, 1);
    const std::string header(STL.Header.C, 80);
    EXPECT_EQ(header, "QUELM_2014_SP0 STL File: " + std::string(54, 'n') + " ");
    const STL_Model& m = STL.Model(1);
    EXPECT_EQ(m.V3.nXYZ, 4);
    EXPECT_EQ(m.V3.XYZ(12), 7.0f); // copied although no kept triangle uses it
    ASSERT_EQ(m.T3.nFace, 2);
    EXPECT_EQ(m.T3.Face(4), 3); // the third triangle moved up
    EXPECT_EQ(m.T3.Norm(6), -1.0f);

    // Line ends become blanks; a name is not cut inside a character.
    WSP_Model_To_STL_Export("a\nb\r\nc", body, STL);
    EXPECT_EQ(std::string(STL.Header.C, 31), "QUELM_2014_SP0 STL File: a b  c");
    EXPECT_FALSE(STL.Model(1).E2.Edge.Allocated());
    const std::string accented = std::string(53, 'x') + "\xC3\xA9";
    Model_To_STL_Export(accented, body, STL);
    EXPECT_EQ(std::string(STL.Header.C, 80), "QUELM_2014_SP0 STL File: " + std::string(53, 'x') + "  ");

    // A body without triangles gives an empty model.
    Model bare;
    Model_To_STL_Export("bare", bare, STL);
    EXPECT_EQ(STL.Model(1).T3.nFace, 0);
}

TEST_F(STL_Write_Test, TextLayoutOfAModelOfTwoTriangles) {
    Model_To_STL_Export("part", Body(), STL);
    std::string file;
    std::int32_t row = 0;
    STL_Write_Ascii(file, row);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(row, 16);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "solid QUELM_2014_SP0 STL File: part" + std::string(51, ' '));
    EXPECT_EQ(lines[0].size(), 86u);
    EXPECT_EQ(lines[1], "  facet normal  0.000000E+000  0.000000E+000  1.000000E+000");
    EXPECT_EQ(lines[2], "    outer loop");
    EXPECT_EQ(lines[4], "      vertex  1.234568E+003  0.000000E+000  0.000000E+000");
    EXPECT_EQ(lines[5], "      vertex  0.000000E+000 -1.000000E-003  1.000000E+005");
    EXPECT_EQ(lines[6], "    endloop");
    EXPECT_EQ(lines[7], "  endfacet");
    EXPECT_EQ(lines[15], "endsolid QUELM_2014_SP0 STL File: part" + std::string(52, ' '));
    EXPECT_EQ(lines[15].size(), 90u);

    // With no model the text file is empty and the binary file holds the header and the count 0.
    STL_Clear(STL);
    file.clear();
    row = 0;
    STL_Write_Ascii(file, row);
    EXPECT_TRUE(file.empty());
    STL_Write_Binary(file, row);
    EXPECT_EQ(file, std::string(84, '\0'));
}

TEST_F(STL_Write_Test, BinaryLayoutIsLittleEndian) {
    Model_To_STL_Export("part", Body(), STL);
    std::string file;
    std::int32_t row = 0;
    STL_Write_Binary(file, row);
    EXPECT_EQ(row, 2);
    ASSERT_EQ(file.size(), 84u + 2 * 50);
    EXPECT_EQ(file.substr(80, 4), STL_U32(2));
    EXPECT_EQ(file.substr(84, 12), STL_F32(0) + STL_F32(0) + STL_F32(1));
    EXPECT_EQ(file.substr(96 + 12, 4), STL_F32(1234.5678f));
    EXPECT_EQ(file.substr(132, 2), std::string(2, '\0'));
}

TEST_F(STL_Write_Test, WriteThenReadGivesTheTrianglesBackInBothForms) {
    Scoped_Hook_Recorder rec;
    const Model body = Body();
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        const std::string path =
            dir_.Path(mode == 1 ? "text.bin" : "binary.stl"); // the extension says nothing
        Model_To_STL_Export("round trip", body, STL);
        STL.Mode = static_cast<std::uint8_t>(mode);
        Open_STL_File(path, "W");
        EXPECT_TRUE(rec.Boxes.empty());
        STL_Clear(STL);
        const std::string bytes = Read_Raw(path);
        ASSERT_EQ(STL_Read_Passes(bytes), mode == 1 ? 16 : 12);
        EXPECT_EQ(STL.Mode, mode);
        ASSERT_EQ(STL.nModel, 1);
        const STL_Model& m = STL.Model(1);
        ASSERT_EQ(m.T3.nFace, 2);
        const int kept[2] = {1, 3};
        for (int k = 1; k <= 2; ++k)
            for (int j = 1; j <= 3; ++j) {
                const int v = body.T3.Face(3 * kept[k - 1] - 3 + j);
                for (int i = 1; i <= 3; ++i) {
                    const float want = static_cast<float>(body.V3.XYZ(3 * v - 3 + i));
                    const float got = m.V3.XYZ(9 * k - 9 + 3 * j - 3 + i);
                    if (mode == 0)
                        EXPECT_EQ(got, want);
                    else
                        EXPECT_NEAR(got, want, std::fabs(want) * 1e-6f);
                }
            }
    }
}

// A cube of edge 2 with its corner at (10, 20, 30), its twelve triangles running clockwise seen from
// outside (normals inwards), as a body whose surface faces the wrong way.
Model Inward_Cube() {
    const double p[8][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                            {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    const int t[12][3] = {{1, 2, 3}, {1, 3, 4}, {5, 7, 6}, {5, 8, 7}, {1, 6, 2}, {1, 5, 6},
                          {2, 7, 3}, {2, 6, 7}, {3, 8, 4}, {3, 7, 8}, {4, 5, 1}, {4, 8, 5}};
    Model m;
    m.V3.XYZ.Resize(24);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 3; ++j) m.V3.XYZ(3 * i + j + 1) = p[i][j] + 10.0 * (j + 1);
    m.V3.nXYZ = 8;
    m.T3.Face.Resize(36);
    m.T3.Norm.Resize(36);
    m.T3.Type.Resize(12);
    for (int k = 0; k < 12; ++k) {
        for (int j = 0; j < 3; ++j) m.T3.Face(3 * k + j + 1) = t[k][j];
        m.T3.Type(k + 1) = 1;
    }
    m.T3.nFace = 12;
    return m;
}

TEST_F(STL_Write_Test, WrittenBodyImportsAsTheSameClosedOutwardSurface) {
    const Model cube = Inward_Cube();
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("cube.stl");
        WSP_Model_To_STL_Export("cube", cube, STL);
        STL.Mode = static_cast<std::uint8_t>(mode);
        ASSERT_TRUE(Open_STL_File(path, "W"));
        STL_Clear(STL);
        STL.Mode = static_cast<std::uint8_t>(1 - mode);
        ASSERT_TRUE(Open_STL_File(path, "R"));
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_EQ(STL.Mode, mode);
        ASSERT_EQ(STL.nModel, 1);
        const STL_Model& m = STL.Model(1);
        // The shared corners are one vertex again, the surface is closed and faces outwards.
        EXPECT_EQ(m.V3.nXYZ, 8);
        EXPECT_EQ(m.T3.nFace, 12);
        EXPECT_EQ(m.E2.nEdge, 18);
        EXPECT_EQ(m.nMulti + m.nOpen + m.nNull, 0);
        EXPECT_NEAR(m.Volume, 8.0f, 1e-3f);
        const float range[6] = {10, 12, 20, 22, 30, 32};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(m.Range[i], range[i]);
        for (int k = 1; k <= 12; ++k) {
            double out = 0;
            for (int i = 1; i <= 3; ++i) {
                double centre = 0;
                for (int j = 0; j < 3; ++j) centre += m.V3.XYZ(3 * m.T3.Face(3 * k - 2 + j) - 3 + i) / 3.0;
                out += (centre - (10.0 * i + 1)) * m.T3.Norm(3 * k - 3 + i);
            }
            EXPECT_GT(out, 0.0) << "triangle " << k;
        }
    }
}

TEST_F(STL_Write_Test, SeveralModelsGoOutAsSeveralSolidsOrOneStandardBinaryFile) {
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons({IDNO});
    const Model body = Body();
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        Model_To_STL_Export("one", body, STL);
        STL.nModel = 3;
        STL_Resize_Model_List(STL);
        STL_Copy_Model(STL.Model(1), STL.Model(2));
        STL_Copy_Model(STL.Model(1), STL.Model(3));
        STL.Model(2).T3.nFace = 1;
        std::string file;
        std::int32_t row = 0;
        if (mode == 1)
            STL_Write_Ascii(file, row);
        else
            STL_Write_Binary(file, row);
        EXPECT_EQ(row, mode == 1 ? 16 + 9 + 16 : 4);
        STL_Clear(STL);
        if (mode == 0) {
            // One header and one count for the five facets: the file other readers take.
            ASSERT_EQ(file.size(), 84u + 5 * 50);
            EXPECT_EQ(file.substr(80, 4), STL_U32(5));
            const std::string path = dir_.Path("three.stl");
            Write_Raw(path, file);
            std::string report;
            EXPECT_EQ(Admesh_Facets(path, dir_.Path("admesh.txt"), report), 5) << report;
        }
        ASSERT_GE(STL_Read_Passes(file), 0);
        if (mode == 1) {
            ASSERT_EQ(STL.nModel, 3);
            EXPECT_EQ(STL.Model(1).T3.nFace, 2);
            EXPECT_EQ(STL.Model(2).T3.nFace, 1);
        } else {
            ASSERT_EQ(STL.nModel, 1);
            EXPECT_EQ(STL.Model(1).T3.nFace, 5);
        }
    }
    EXPECT_EQ(rec.Boxes.size(), 1u);
}

TEST_F(STL_Write_Test, FailuresAreReportedAndClearTheRecord) {
    // A folder that does not exist: the open fails, the old file is not touched.
    {
        Scoped_Hook_Recorder rec;
        Model_To_STL_Export("x", Body(), STL);
        STL.Mode = 1;
        Open_STL_File(dir_.Path("no/such/folder.stl"), "W");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(STL.nModel, 0);
        EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    }
    // A triangle naming a vertex the model does not have: refused at its line, no file left.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        Scoped_Hook_Recorder rec;
        Model_To_STL_Export("x", Body(), STL);
        STL.Model(1).T3.Face(5) = 9;
        STL.Mode = static_cast<std::uint8_t>(mode);
        const std::string path = dir_.Path("broken.stl");
        EXPECT_FALSE(Open_STL_File(path, "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("STL", path, mode == 1 ? 12 : 2));
        EXPECT_EQ(STL.nModel, 0);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // A failed write leaves the file that was there as it was, and no temporary file beside it.
    {
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("kept.stl");
        Write_Raw(path, "old contents");
        Model_To_STL_Export("x", Body(), STL);
        STL.Model(1).T3.Face(1) = 0;
        STL.Mode = 0;
        EXPECT_FALSE(Open_STL_File(path, "W"));
        EXPECT_EQ(Read_Raw(path), "old contents");
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.Path(""))) ++files;
        EXPECT_EQ(files, 1);
    }
}

} // namespace
