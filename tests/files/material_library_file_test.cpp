#include "files/material_library_file.h"

#include "model/library_browser.h"
#include "model/library_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class Material_Library_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Material_Clear(LIB.Material);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Material_Clear(LIB.Material);
    }

    // A record of the model with values that the file's eight digits hold exactly.
    static Material Sample(int model) {
        Material m;
        Material_Clear(m);
        m.PlasticityModel = static_cast<std::int8_t>(model);
        m.Unit = 2;
        m.YoungsModulus = 210000.0;
        m.PoissonsRatio = 0.3;
        m.MassDensity = 7.85e-9;
        m.ThermalExpansion = 1.2e-5;
        const double limits[6] = {10, 900, 0.0001, 3, 20, 1250};
        std::memcpy(m.Limits, limits, sizeof limits);
        for (int k = 0; k < 6; ++k) m.FormConstants[k] = 100.0 * (k + 1) + 0.25;
        m.nConductivity = 2;
        m.ConductivityTemp[0] = 20, m.Conductivity[0] = 0.045;
        m.ConductivityTemp[1] = 800, m.Conductivity[1] = 0.027;
        m.nCapacity = 1;
        m.CapacityTemp[0] = 20, m.Capacity[0] = 0.0035;
        const int width = model == 6 ? 6 : model == 8 ? 3 : 4;
        if (model == 6 || model == 7 || model == 8 || model == 13 || model == 16) {
            m.nRow = 3;
            m.ME = model == 7 ? 1 : 3;
            m.MT = model == 7 ? 3 : 1;
            m.FormOption = model == 6 ? 2 : 0;
            for (int i = 0; i < 3 * width; ++i) m.FlowTable[i] = 1.5 * (i + 1);
        }
        if (model == 5)
            for (int i = 0; i < 9; ++i) m.FlowTable[i] = 0.5 * (i + 1);
        return m;
    }

    Scratch_Folder dir_{"material_library_file"};
    std::vector<std::string> log_;
};

// Every model writes and reads back the fields its lines carry; the values a model derives on
// reading are set from what was read.
TEST_F(Material_Library_File_Test, EveryModelReadsBackWhatItWrote) {
    const int models[] = {1, 2, 3, 4, -1, -2, -3, -4, 101, 5, 6, 7, 8, 9, 10, 13, 16, 0, 11};
    for (int model : models) {
        SCOPED_TRACE(model);
        Scoped_Hook_Recorder rec;
        const Material original = Sample(model);
        LIB.Material = original;
        const std::string path = dir_.Path("m" + std::to_string(model + 10) + ".q3dlib");
        ASSERT_TRUE(Open_Library_Material(path, "W"));
        EXPECT_EQ(std::memcmp(&LIB.Material, &original, sizeof original), 0) << "writing changed the record";
        LIB.Material.Name.Set("stale");
        ASSERT_TRUE(Open_Library_Material(path, "R"));
        EXPECT_TRUE(rec.Boxes.empty());
        const Material& m = LIB.Material;
        const double* c = m.FormConstants;
        const double* oc = original.FormConstants;
        EXPECT_EQ(m.Name.View(), "");
        EXPECT_EQ(m.Unit, 2);
        EXPECT_EQ(m.PlasticityModel, model);
        EXPECT_EQ(m.YoungsModulus, 210000.0);
        EXPECT_EQ(m.PoissonsRatio, 0.3);
        EXPECT_EQ(m.MassDensity, 7.85e-9);
        EXPECT_EQ(m.ThermalExpansion, 1.2e-5);
        EXPECT_EQ(m.nConductivity, 2);
        EXPECT_EQ(m.Conductivity[1], 0.027);
        EXPECT_EQ(m.ConductivityTemp[1], 800);
        EXPECT_EQ(m.nCapacity, 1);
        EXPECT_EQ(m.Capacity[0], 0.0035);
        const bool no_model_lines = model == 0 || model == 11;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(m.Limits[k], no_model_lines ? 0.0 : original.Limits[k]) << k;
        switch (model) {
        case 1:
        case 2:
        case 3:
        case 4:
            EXPECT_EQ(c[2], oc[2]);
            EXPECT_EQ(c[3], 0.0);
            EXPECT_EQ(c[5], 0.0);
            break;
        case 5:
            EXPECT_EQ(c[0], oc[0]);
            EXPECT_EQ(c[1], oc[1]);
            EXPECT_EQ(c[4], oc[4]);
            EXPECT_EQ(c[5], oc[5]);
            EXPECT_EQ(c[2], 800.0);
            EXPECT_EQ(c[3], 1250.0);
            EXPECT_EQ(m.FlowTable[8], 4.5);
            EXPECT_EQ(m.FlowTable[10], 800.0);
            EXPECT_EQ(m.FlowTable[15], 1250.0);
            EXPECT_EQ(m.FlowTable[30], oc[0]);
            EXPECT_DOUBLE_EQ(m.FlowTable[35], oc[1]);
            EXPECT_EQ(m.nRow, 36);
            break;
        case 6:
        case 7:
        case 13:
        case 16:
            EXPECT_EQ(c[3], oc[3]);
            EXPECT_EQ(c[4], 0.0);
            EXPECT_EQ(m.nRow, 3);
            EXPECT_EQ(m.ME, original.ME);
            EXPECT_EQ(m.MT, original.MT);
            EXPECT_EQ(m.FormOption, original.FormOption);
            EXPECT_EQ(m.FlowTable[3 * (model == 6 ? 6 : 4) - 1],
                      original.FlowTable[3 * (model == 6 ? 6 : 4) - 1]);
            break;
        case 8:
            EXPECT_EQ(c[4], oc[4]);
            EXPECT_EQ(c[5], oc[5]);
            EXPECT_EQ(c[0], 0.0);
            EXPECT_EQ(c[1], 10.5); // the largest first value of the rows
            EXPECT_EQ(m.FlowTable[6], 10.5);
            EXPECT_EQ(m.FlowTable[7], 12.0);
            EXPECT_EQ(m.FlowTable[8], oc[4]); // third value of each row: C5
            break;
        case 9:
            for (int k = 0; k < 6; ++k) EXPECT_EQ(c[k], oc[k]) << k;
            EXPECT_EQ(m.FlowTable[10], oc[4]);
            EXPECT_DOUBLE_EQ(m.FlowTable[15], oc[5]);
            EXPECT_EQ(m.FlowTable[30], oc[2]);
            EXPECT_EQ(m.nRow, 36);
            EXPECT_EQ(m.ME, 6);
            break;
        case 10:
            EXPECT_EQ(c[3], oc[3]);
            EXPECT_EQ(c[5], oc[5]);
            EXPECT_EQ(c[2], oc[5]); // derived from the strength values
            EXPECT_GT(c[0], 0.0);
            break;
        default:
            if (no_model_lines) {
                EXPECT_EQ(c[0], 0.0);
            } else {
                for (int k = 0; k < 6; ++k) EXPECT_EQ(c[k], oc[k]) << k;
            }
            break;
        }
    }
}

TEST_F(Material_Library_File_Test, WrittenLinesFollowTheColumns) {
    Scoped_Hook_Recorder rec;
    Material m = Sample(1);
    m.nCapacity = 0;
    LIB.Material = m;
    const std::string path = dir_.Path("columns.q3dlib");
    ASSERT_TRUE(Open_Library_Material(path, "W"));
    const std::string text = Read_Raw(path);
    const std::string stars(80, '*');
    const std::string expected_head = stars + "\r\n*MaterialLibrary\r\n" + stars + "\r\n\r\n*Version" +
                                      std::string(52, ' ') + "\r\n      1\r\n*Unit" + std::string(55, ' ') +
                                      "(MPa)\r\n      2\r\n*YoungsModulus" + std::string(46, ' ') +
                                      "(MPa)\r\n      1\r\n      2.1000000E+05\r\n";
    EXPECT_EQ(text.substr(0, expected_head.size()), expected_head);
    EXPECT_NE(text.find("*PlasticityModel"), std::string::npos);
    EXPECT_NE(
        text.find("\r\n      1.0000000E+01  9.0000000E+02  1.0000000E-04  3.0000000E+00  2.0000000E+01  "
                  "1.2500000E+03\r\n"),
        std::string::npos);
    // A count of 0 writes the keyword and the count only.
    const std::string tail =
        "*VolumetricHeatCapacity" + std::string(37, ' ') + "(C,(W*s)/(mm^3*C))\r\n      0\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Hand-made files: what the reader takes, what it passes over, what it refuses.
TEST_F(Material_Library_File_Test, ReadingTable) {
    const std::string head = "****\r\n*MaterialLibrary\r\n****\r\n\r\n";
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int box_row; // 0: no box
        int model;
        int unit;
        double young;
        double c2;
        int rows;
    };
    const std::vector<Case> cases = {
        {"header only", "****\r\n*MaterialLibrary\r\n", true, 0, 0, 0, 0, 0, 0},
        {"empty file", "", true, 0, 0, 0, 0, 0, 0},
        {"one line", "****\r\n", true, 0, 0, 0, 0, 0, 0},
        {"other letter case", "****\r\n*materiallibrary\r\n*Unit\r\n 2\r\n", false, 0, 0, 0, 0, 0, 0},
        {"leading blanks", "****\r\n  *MaterialLibrary\r\n*Unit\r\n 2\r\n", false, 0, 0, 0, 0, 0, 0},
        {"unit 1 kept", head + "*Unit\r\n 1\r\n", true, 0, 0, 1, 0, 0, 0},
        {"comment within 50 columns skips the section", head + "*Unit (MPa)\r\n 1\r\n", true, 0, 0, 0, 0, 0,
         0},
        {"last of two values stays", head + "*YoungsModulus\r\n 2\r\n 100.0\r\n 200.0\r\n", true, 0, 0, 0,
         200.0, 0, 0},
        {"code 257 is model 1", head + "*PlasticityModel\r\n 257\r\n 0 0 0 0 0 0\r\n 5 0.5 0.1\r\n", true, 0,
         1, 0, 0, 0.5, 0},
        {"code 255 is model -1",
         head + "*PlasticityModel\r\n 255\r\n 0 0 0 0 0 0\r\n 5 0.5 0.1\r\n 1 2 3\r\n", true, 0, -1, 0, 0,
         0.5, 0},
        {"model 8 keeps the largest first value",
         head + "*PlasticityModel\r\n 8\r\n 0 0 0 0 0 0\r\n 7 9\r\n 3\r\n 0.5 1\r\n 1.2 2\r\n 0.8 3\r\n",
         true, 0, 8, 0, 0, 1.2, 3},
        {"model 7 takes the first integer only",
         head + "*PlasticityModel\r\n 7\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 2 5 9\r\n 1 2 3 4\r\n 5 6 7 8\r\n",
         true, 0, 7, 0, 0, 2, 2},
        {"a file ending inside a table keeps its rows",
         head + "*PlasticityModel\r\n 7\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 5\r\n 1 2 3 4\r\n", true, 0, 7, 0, 0,
         2, 5},
        {"a real where a count stands", head + "*YoungsModulus\r\n 1.0\r\n 5\r\n", false, 6, 0, 0, 0, 0, 0},
        {"a word where a value stands", head + "*Unit\r\n 2\r\n*PoissonsRatio\r\n 1\r\n abc\r\n", false, 9, 0,
         0, 0, 0, 0},
        {"more rows than the table holds",
         head + "*PlasticityModel\r\n 6\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 101 1 1 1\r\n", false, 9, 0, 0, 0, 0,
         0},
        {"more points than the record holds", head + "*ThermalConductivity\r\n 16\r\n", false, 6, 0, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("read.q3dlib");
        Write_Raw(path, c.text);
        LIB.Material.YoungsModulus = 99.0; // cleared by every read
        EXPECT_EQ(Open_Library_Material(path, "R"), c.ok);
        const Material& m = LIB.Material;
        if (c.box_row == 0) {
            EXPECT_TRUE(rec.Boxes.empty());
        } else {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Material", path, c.box_row, " Library is illegal"));
        }
        EXPECT_EQ(m.PlasticityModel, c.model);
        EXPECT_EQ(m.Unit, c.unit);
        EXPECT_EQ(m.YoungsModulus, c.young);
        EXPECT_EQ(m.FormConstants[1], c.c2);
        EXPECT_EQ(m.nRow, c.rows);
        if (c.model == 7) {
            EXPECT_EQ(m.ME, 1);
            EXPECT_EQ(m.MT, c.rows);
            EXPECT_EQ(m.FlowTable[3], 4.0);
            EXPECT_EQ(m.FlowTable[7], c.rows == 2 ? 8.0 : 0.0);
        }
    }
}

TEST_F(Material_Library_File_Test, OtherModesAndMissingFiles) {
    Scoped_Hook_Recorder rec;
    LIB.Material = Sample(1);
    const std::string path = dir_.Path("none.q3dlib");
    EXPECT_FALSE(Open_Library_Material(path, "X"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(LIB.Material.YoungsModulus, 210000.0);
    EXPECT_TRUE(rec.Boxes.empty());
    // A missing file is explained once and leaves the record cleared.
    EXPECT_FALSE(Open_Library_Material(path, "R"));
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(LIB.Material.YoungsModulus, 0.0);
}

} // namespace
