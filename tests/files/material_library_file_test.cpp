/*
 * These tests drive Open_Library_Material, which writes the global record LIB.Material to a file
 * in mode "W" and loads it back in mode "R". Each test fills the record or hand-writes a file,
 * makes the call, then looks at four places: the record, the file bytes, the message boxes and
 * progress calls kept by a hook recorder, and the captured log. Accepted files are checked field
 * by field. Refusals are checked for a single box, often with the row it names, and for a record
 * or an old file that stays as it was.
 */
#include "files/material_library_file.h"

#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The record under test is global, so it is cleared both before and after a test; otherwise values
// left by one test could satisfy the checks of the next.
class Material_Library_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Material_Clear(LIB.Material);
        Log_Capture(&log_);
    }
    // The capture is detached here because log_ is a member and dies with the fixture; a message
    // logged after that would otherwise go to a destroyed vector.
    void TearDown() override {
        Log_Capture(nullptr);
        Material_Clear(LIB.Material);
    }

    // A record of the model with values that the file's eight digits hold exactly.
    static Material Sample(int model) {
        Material m;
        // Several tests compare whole records with memcmp, so the fields not set below must start
        // from the cleared state.
        Material_Clear(m);
        m.PlasticityModel = static_cast<std::int8_t>(model);
        m.Unit = 2;
        m.YoungsModulus = 210000.0;
        m.PoissonsRatio = 0.3;
        m.MassDensity = 7.85e-9;
        m.ThermalExpansion = 1.2e-5;
        // The values all differ, so a limit read into the wrong slot is noticed. The copy takes
        // its size from this array, so Limits must hold at least six doubles.
        const double limits[6] = {10, 900, 0.0001, 3, 20, 1250};
        std::memcpy(m.Limits, limits, sizeof limits);
        // Gives 100.25, 200.25 up to 600.25. None is zero, so a constant that reads back as 0 was
        // not carried by the file.
        for (int k = 0; k < 6; ++k) m.FormConstants[k] = 100.0 * (k + 1) + 0.25;
        m.nConductivity = 2;
        m.ConductivityTemp[0] = 20, m.Conductivity[0] = 0.045;
        m.ConductivityTemp[1] = 800, m.Conductivity[1] = 0.027;
        m.nCapacity = 1;
        m.CapacityTemp[0] = 20, m.Capacity[0] = 0.0035;
        // The number of values in one table row: six for model 6, three for model 8, four for the
        // other table models. Rows lie one after another in FlowTable without gaps.
        const int width = model == 6 ? 6 : model == 8 ? 3 : 4;
        if (model == 6 || model == 7 || model == 8 || model == 13 || model == 16) {
            m.nRow = 3;
            // The product of ME and MT equals nRow in both forms, 1 * 3 or 3 * 1.
            m.ME = model == 7 ? 1 : 3;
            m.MT = model == 7 ? 3 : 1;
            m.FormOption = model == 6 ? 2 : 0;
            // Fills exactly the used part of the table. Model 8 gets nine values, 1.5 to 13.5;
            // model 6 gets eighteen, up to 27.
            for (int i = 0; i < 3 * width; ++i) m.FlowTable[i] = 1.5 * (i + 1);
        }
        // Model 5 sets nine table values, 0.5 to 4.5, but leaves nRow as cleared; the round trip
        // expects 36 rows after reading.
        if (model == 5)
            for (int i = 0; i < 9; ++i) m.FlowTable[i] = 0.5 * (i + 1);
        return m;
    }

    // The folder name holds the process id, so test processes running side by side do not share
    // files. The folder is removed when the fixture is destroyed, after TearDown.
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
        // Adding 10 keeps the minus sign out of the file name: model -4 becomes m6 and model 101
        // becomes m111. No two models of the list share a file.
        const std::string path = dir_.Path("m" + std::to_string(model + 10) + ".q3dlib");
        ASSERT_TRUE(Open_Library_Material(path, "W"));
        EXPECT_EQ(std::memcmp(&LIB.Material, &original, sizeof original), 0) << "writing changed the record";
        // Planted after the write, so that the empty name expected below proves that reading
        // resets the name and does not just leave it alone.
        LIB.Material.Name.Set("stale");
        ASSERT_TRUE(Open_Library_Material(path, "R"));
        EXPECT_TRUE(rec.Boxes.empty());
        const Material& m = LIB.Material;
        const double* c = m.FormConstants;
        const double* oc = original.FormConstants;
        EXPECT_EQ(m.Name.View(), "");
        EXPECT_EQ(m.Unit, 2);
        EXPECT_EQ(m.PlasticityModel, model);
        // Exact comparison works because eight significant digits hold the sample values fully:
        // 210000 is written as 2.1000000E+05 and parses to the same double.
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
        // Models 0 and 11 write no limits, so the sample's 10, 900 and so on are lost and the
        // cleared zeros are read back.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(m.Limits[k], no_model_lines ? 0.0 : original.Limits[k]) << k;
        switch (model) {
        case 1:
        case 2:
        case 3:
        case 4:
            EXPECT_EQ(c[2], oc[2]);
            // The sample held 400.25 and 600.25 in these two slots; zero shows that the file does
            // not carry them for models 1 to 4. The negative models go to the default branch and
            // keep all six.
            EXPECT_EQ(c[3], 0.0);
            EXPECT_EQ(c[5], 0.0);
            break;
        case 5:
            EXPECT_EQ(c[0], oc[0]);
            EXPECT_EQ(c[1], oc[1]);
            EXPECT_EQ(c[4], oc[4]);
            EXPECT_EQ(c[5], oc[5]);
            // Both values replace the sample's 300.25 and 400.25. They come back as the ends of
            // table entries 10 to 15, and the first two constants as the ends of entries 30 to 35.
            EXPECT_EQ(c[2], 800.0);
            EXPECT_EQ(c[3], 1250.0);
            EXPECT_EQ(m.FlowTable[8], 4.5);
            EXPECT_EQ(m.FlowTable[10], 800.0);
            EXPECT_EQ(m.FlowTable[15], 1250.0);
            EXPECT_EQ(m.FlowTable[30], oc[0]);
            // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, where
            // EXPECT_EQ on a double demands the identical value.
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
            // The last value of the third row: index 17 with 27.0 for model 6, index 11 with 18.0
            // for the four-wide models. A wrong row width would shift it.
            EXPECT_EQ(m.FlowTable[3 * (model == 6 ? 6 : 4) - 1],
                      original.FlowTable[3 * (model == 6 ? 6 : 4) - 1]);
            break;
        case 8:
            EXPECT_EQ(c[4], oc[4]);
            EXPECT_EQ(c[5], oc[5]);
            EXPECT_EQ(c[0], 0.0);
            // The sample rows are (1.5, 3, 4.5), (6, 7.5, 9) and (10.5, 12, 13.5), so the first
            // values are 1.5, 6 and 10.5. Reading replaces the sample's 200.25 here, and the third
            // column's 13.5 becomes 500.25.
            EXPECT_EQ(c[1], 10.5); // the largest first value of the rows
            EXPECT_EQ(m.FlowTable[6], 10.5);
            EXPECT_EQ(m.FlowTable[7], 12.0);
            EXPECT_EQ(m.FlowTable[8], oc[4]); // third value of each row: C5
            break;
        case 9:
            for (int k = 0; k < 6; ++k) EXPECT_EQ(c[k], oc[k]) << k;
            // The sample leaves the table of model 9 empty, so these entries are built on reading:
            // 500.25 and 600.25 end one run of six, and 300.25 starts the run at index 30.
            EXPECT_EQ(m.FlowTable[10], oc[4]);
            EXPECT_DOUBLE_EQ(m.FlowTable[15], oc[5]);
            EXPECT_EQ(m.FlowTable[30], oc[2]);
            EXPECT_EQ(m.nRow, 36);
            EXPECT_EQ(m.ME, 6);
            break;
        case 10:
            EXPECT_EQ(c[3], oc[3]);
            EXPECT_EQ(c[5], oc[5]);
            // The sample had 300.25 here and reads back 600.25, so the slot is recomputed and not
            // stored. For the first constant only the sign is checked.
            EXPECT_EQ(c[2], oc[5]); // derived from the strength values
            EXPECT_GT(c[0], 0.0);
            break;
        default:
            if (no_model_lines) {
                EXPECT_EQ(c[0], 0.0);
            } else {
                // Reached by models -1 to -4 and 101, whose lines carry all six constants.
                for (int k = 0; k < 6; ++k) EXPECT_EQ(c[k], oc[k]) << k;
            }
            break;
        }
    }
}

TEST_F(Material_Library_File_Test, WrittenLinesFollowTheColumns) {
    Scoped_Hook_Recorder rec;
    Material m = Sample(1);
    // With no capacity points, the file ends on the count line, which the tail check at the end
    // relies on.
    m.nCapacity = 0;
    m.ConductivityTemp[1] = -2.5e116; // an exponent of three digits takes the place of the letter
    m.Conductivity[1] = 1.25e-100;
    LIB.Material = m;
    const std::string path = dir_.Path("columns.q3dlib");
    ASSERT_TRUE(Open_Library_Material(path, "W"));
    const std::string text = Read_Raw(path);
    const std::string stars(80, '*');
    // Each keyword is padded to 60 characters, so the unit text starts in column 61: 5 + 55 for
    // "*Unit", 14 + 46 for "*YoungsModulus". Lines end in CR LF, which is why the file is read
    // back in binary.
    const std::string expected_head = stars + "\r\n*MaterialLibrary\r\n" + stars + "\r\n\r\n*Version" +
                                      std::string(52, ' ') + "\r\n      1\r\n*Unit" + std::string(55, ' ') +
                                      "(MPa)\r\n      2\r\n*YoungsModulus" + std::string(46, ' ') +
                                      "(MPa)\r\n      1\r\n      2.1000000E+05\r\n";
    EXPECT_EQ(text.substr(0, expected_head.size()), expected_head);
    EXPECT_NE(text.find("*PlasticityModel"), std::string::npos);
    // All six limits share one line: four blanks, then fields of 15 characters with seven
    // decimals.
    EXPECT_NE(
        text.find("\r\n      1.0000000E+01  9.0000000E+02  1.0000000E-04  3.0000000E+00  2.0000000E+01  "
                  "1.2500000E+03\r\n"),
        std::string::npos);
    // "+116" is as long as "E+05", so dropping the letter keeps the field at 15 characters, and
    // the minus sign uses up one of the leading blanks.
    EXPECT_NE(text.find("\r\n     -2.5000000+116  1.2500000-100\r\n"), std::string::npos);
    // Common number parsing would stop at the sign and yield -2.5, so the reader has to accept an
    // exponent without its letter.
    ASSERT_TRUE(Open_Library_Material(path, "R"));
    EXPECT_EQ(LIB.Material.ConductivityTemp[1], -2.5e116);
    EXPECT_EQ(LIB.Material.Conductivity[1], 1.25e-100);
    // A count of 0 writes the keyword and the count only.
    const std::string tail =
        "*VolumetricHeatCapacity" + std::string(37, ' ') + "(C,(W*s)/(mm^3*C))\r\n      0\r\n";
    // The subtraction below is unsigned; for a text shorter than the tail it would wrap and substr
    // would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Hand-made files: what the reader takes and what it passes over.
TEST_F(Material_Library_File_Test, ReadingTable) {
    // The section a whole file ends with, as the record is cleared: every case may leave it out.
    const std::string head = "****\r\n*MaterialLibrary\r\n****\r\n\r\n*VolumetricHeatCapacity\r\n 0\r\n";
    // Expected results after the read: c2 is compared with FormConstants[1] and rows with nRow. A
    // 0 means the field keeps its cleared value.
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int model;
        int unit;
        double young;
        double c2;
        int rows;
    };
    // The model code is kept as a signed 8-bit number: 257 - 256 = 1 and 255 - 256 = -1. A read of
    // several values goes on to the next line until it has enough, then drops the rest of that
    // line: "0,0,0" and "0 0 0 9 9" give six limits, and the two nines are ignored. In the model 8
    // case the first values 0.5, 1.2 and 0.8 give c2 = 1.2. In the model 7 case "2 5 9" gives two
    // rows.
    const std::vector<Case> cases = {
        // Empty files, files of other kinds and files cut short are refused:
        // tests/files/library_other_kind_test.cpp.
        {"unit 1 kept", head + "*Unit\r\n 1\r\n", true, 0, 1, 0, 0, 0},
        {"trailing blanks of a keyword", head + "*Unit    \r\n 1\r\n", true, 0, 1, 0, 0, 0},
        {"comment within 50 columns skips the section", head + "*Unit (MPa)\r\n 1\r\n", true, 0, 0, 0, 0, 0},
        {"last of two values stays", head + "*YoungsModulus\r\n 2\r\n 100.0\r\n 200.0\r\n", true, 0, 0, 200.0,
         0, 0},
        {"values over two lines, commas and surplus",
         head + "*PlasticityModel\r\n 1\r\n 0,0,0\r\n 0 0 0 9 9\r\n 5, 0.5 0.1 7\r\n", true, 1, 0, 0, 0.5, 0},
        {"code 257 is model 1", head + "*PlasticityModel\r\n 257\r\n 0 0 0 0 0 0\r\n 5 0.5 0.1\r\n", true, 1,
         0, 0, 0.5, 0},
        {"code 255 is model -1",
         head + "*PlasticityModel\r\n 255\r\n 0 0 0 0 0 0\r\n 5 0.5 0.1\r\n 1 2 3\r\n", true, -1, 0, 0, 0.5,
         0},
        {"model 8 keeps the largest first value",
         head + "*PlasticityModel\r\n 8\r\n 0 0 0 0 0 0\r\n 7 9\r\n 3\r\n 0.5 1\r\n 1.2 2\r\n 0.8 3\r\n",
         true, 8, 0, 0, 1.2, 3},
        {"model 7 takes the first integer only",
         head + "*PlasticityModel\r\n 7\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 2 5 9\r\n 1 2 3 4\r\n 5 6 7 8\r\n",
         true, 7, 0, 0, 2, 2},
        {"a code without model lines reads none", head + "*PlasticityModel\r\n 12\r\n*Unit\r\n 2\r\n", true,
         12, 2, 0, 0, 0},
        // A value whose exponent has three digits is written without the letter E.
        {"three exponent digits without the letter",
         head + "*YoungsModulus\r\n 1\r\n      2.5000000+116\r\n*PlasticityModel\r\n 1\r\n 0 0 0 0 0 0\r\n" +
             " 5 -1.2500000-100 0.1\r\n",
         true, 1, 0, 2.5e116, -1.25e-100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("read.q3dlib");
        Write_Raw(path, c.text);
        // No case expects 99, so a read that failed to reset the record would show up in the check
        // of this field.
        LIB.Material.YoungsModulus = 99.0; // cleared by every read that is not refused
        EXPECT_EQ(Open_Library_Material(path, "R"), c.ok);
        const Material& m = LIB.Material;
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_EQ(m.PlasticityModel, c.model);
        EXPECT_EQ(m.Unit, c.unit);
        EXPECT_EQ(m.YoungsModulus, c.young);
        EXPECT_EQ(m.FormConstants[1], c.c2);
        EXPECT_EQ(m.nRow, c.rows);
        // Model 7 has one block whose MT equals the row count. Entries 3 and 7 are the last values
        // of two packed rows of four.
        if (c.model == 7) {
            EXPECT_EQ(m.ME, 1);
            EXPECT_EQ(m.MT, c.rows);
            EXPECT_EQ(m.FlowTable[3], 4.0);
            EXPECT_EQ(m.FlowTable[7], 8.0);
        }
        // The reader's defaults of the fields the file does not hold.
        EXPECT_EQ(m.TableExtentAuto, 1);
        EXPECT_EQ(m.LimitsShown[1], 100000.0);
    }
}

// Malformed, truncated and oversized files are refused with the row of the failing read; the record
// keeps what it held before and the log names the routine and the row.
TEST_F(Material_Library_File_Test, RefusedFilesKeepTheRecord) {
    // The heading takes rows 1 to 4, so the first keyword stands on row 5 and its count on row 6.
    const std::string head = "****\r\n*MaterialLibrary\r\n****\r\n\r\n";
    // With this prefix the keyword is row 5, the code row 6, the limits row 7, the constants row 8
    // and the table counts row 9.
    const std::string model = head + "*PlasticityModel\r\n";
    struct Case {
        const char* name;
        std::string text;
        int row;
    };
    // Rows count from 1 at the top of the file. When the text runs out, the row is that of the
    // read that failed: the table announcing five rows has its first on row 10, so the missing
    // second gives 11. A line of values that starts but lacks some is reported where it started:
    // "5 0.5" stands on row 8 and gives 8, though the values could have continued on row 9.
    const std::vector<Case> cases = {
        {"a real where a count stands", head + "*YoungsModulus\r\n 1.0\r\n 5\r\n", 6},
        {"a word where a value stands", head + "*Unit\r\n 2\r\n*PoissonsRatio\r\n 1\r\n abc\r\n", 9},
        {"a unit that is no unit system", head + "*Unit\r\n 3\r\n", 6},
        {"a negative unit", head + "*Unit\r\n -1\r\n", 6},
        {"more table rows than the table holds", model + " 6\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 101 1 1 1\r\n",
         9},
        {"more rows of model 7 than the blocks hold", model + " 7\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 101\r\n",
         9},
        {"a negative row count", model + " 8\r\n 0 0 0 0 0 0\r\n 1 2\r\n -1\r\n", 9},
        {"blocks beyond the table", model + " 13\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 10 11 10\r\n", 9},
        {"more blocks than the plot holds", model + " 16\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 1 101 1\r\n", 9},
        {"more points than the record holds", head + "*ThermalConductivity\r\n 16\r\n", 6},
        {"a negative point count", head + "*VolumetricHeatCapacity\r\n -2\r\n", 6},
        {"a file ending inside a table", model + " 7\r\n 0 0 0 0 0 0\r\n 1 2 3 4\r\n 5\r\n 1 2 3 4\r\n", 11},
        {"a file ending after a keyword", head + "*Unit\r\n 2\r\n*YoungsModulus\r\n", 8},
        {"a file ending inside a line of values", model + " 1\r\n 0 0 0 0 0 0\r\n 5 0.5\r\n", 8},
        {"a file ending inside the points", head + "*ThermalConductivity\r\n 2\r\n 20 0.04\r\n", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        // Emptied for each case, since exactly one message is expected below.
        log_.clear();
        const std::string path = dir_.Path("refused.q3dlib");
        Write_Raw(path, c.text);
        // A filled table and a name make any partial load visible, as the whole record is compared
        // afterwards.
        LIB.Material = Sample(6);
        LIB.Material.Name.Set("held");
        const Material before = LIB.Material;
        EXPECT_FALSE(Open_Library_Material(path, "R"));
        EXPECT_EQ(std::memcmp(&LIB.Material, &before, sizeof before), 0) << "the record changed";
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("Material", path, c.row, " Library is illegal"));
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(" Error at Column(Open_Library_Material) -" + std::to_string(c.row)),
                  std::string::npos);
        // Calling back() on an empty list is undefined, so the test stops here if no progress call
        // was made.
        ASSERT_FALSE(rec.Progress_Calls.empty());
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    }
}

// One model-6 material as the library keeps it, byte for byte; and the same file read back.
TEST_F(Material_Library_File_Test, ModelSixGoldenFile) {
    const std::string golden = Read_Raw(std::string(QUELM_TESTDATA) + "/library/material/model6.q3dlib");
    // Read_Raw returns an empty string for a file it cannot open; stopping here separates a
    // missing test file from a wrong output.
    ASSERT_FALSE(golden.empty());
    Material m;
    Material_Clear(m);
    m.PlasticityModel = 6;
    m.Unit = 2;
    m.YoungsModulus = 210000.0;
    m.PoissonsRatio = 0.3;
    m.MassDensity = 7.85e-9;
    m.ThermalExpansion = 1.2e-5;
    const double limits[6] = {0, 100000, 0.0001, 3, 800, 1200};
    std::copy(limits, limits + 6, m.Limits);
    m.nRow = 2, m.ME = 1, m.MT = 2, m.FormOption = 2;
    // Two rows of six values, matching nRow = 2 and ME * MT = 2. These numbers must agree with the
    // stored file, so change both together.
    const double rows[12] = {0.1, 800, 150.5, 0.12, 0.1, 1, 0.1, 1200, 60.25, -0.05, 0.2, 1};
    std::copy(rows, rows + 12, m.FlowTable);
    m.nConductivity = 1;
    m.ConductivityTemp[0] = 20, m.Conductivity[0] = 0.045;
    LIB.Material = m;
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("model6.q3dlib");
    ASSERT_TRUE(Open_Library_Material(path, "W"));
    EXPECT_EQ(Read_Raw(path), golden);

    // Without this, the values assigned before the write would still be in place and the checks
    // below would pass even if nothing was read.
    Material_Clear(LIB.Material);
    ASSERT_TRUE(Open_Library_Material(std::string(QUELM_TESTDATA) + "/library/material/model6.q3dlib", "R"));
    // Compares the whole table, so the entries after the twelve used ones must also come back as
    // cleared.
    EXPECT_EQ(std::memcmp(LIB.Material.FlowTable, m.FlowTable, sizeof m.FlowTable), 0);
    EXPECT_EQ(std::memcmp(LIB.Material.Limits, m.Limits, sizeof m.Limits), 0);
    EXPECT_EQ(LIB.Material.nRow, 2);
    EXPECT_EQ(LIB.Material.MT, 2);
    EXPECT_EQ(LIB.Material.FormOption, 2);
    EXPECT_EQ(LIB.Material.Conductivity[0], 0.045);
    EXPECT_TRUE(rec.Boxes.empty());
}

// A failed write keeps the old file, for every user; a record the reader would refuse, or a path
// the browsers cannot hold, is not written at all.
TEST_F(Material_Library_File_Test, FailedWritesKeepTheOldFile) {
    const std::string path = dir_.Path("kept.q3dlib");
    Write_Raw(path, "old");
    // Each case spoils either the record, through change, or the file replacement, through step;
    // the other is left neutral so that the cause of the refusal is clear.
    struct Case {
        const char* name;
        std::function<void(Material&)> change;
        Replace_Step step;
        std::string box; // start of the box text
    };
    // Entry 7 lies in the second of the sample's three rows of six, inside the part that is used.
    // For the last case, 20 * 20 makes 400 blocks although nRow is still 3.
    const std::vector<Case> cases = {
        {"a full disk", [](Material&) {}, Replace_Step::Write, "The file could not be written : " + path},
        {"a value that is not finite", [](Material& m) { m.FlowTable[7] = std::nan(""); }, Replace_Step::None,
         "severe : Material file is illegal"},
        {"more rows than a file may carry", [](Material& m) { m.nRow = 101; }, Replace_Step::None,
         "severe : Material file is illegal"},
        {"blocks beyond the table", [](Material& m) { m.ME = 20, m.MT = 20; }, Replace_Step::None,
         "severe : Material file is illegal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Hook_Recorder rec;
        LIB.Material = Sample(6);
        c.change(LIB.Material);
        {
            // The inner braces end the forced failure before the checks and before the next case.
            Failing_Replace failing(c.step);
            EXPECT_FALSE(Open_Library_Material(path, "W"));
        }
        EXPECT_EQ(Read_Raw(path), "old");
        ASSERT_EQ(rec.Boxes.size(), 1u);
        // Only the start is compared, because the rest of the box differs from case to case.
        EXPECT_EQ(rec.Boxes[0].Text.substr(0, c.box.size()), c.box);
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    }
    // The counts refusal names the line of the counts, the 21st from "*Version".
    {
        Scoped_Hook_Recorder rec;
        LIB.Material = Sample(6);
        LIB.Material.nRow = 101;
        EXPECT_FALSE(Open_Library_Material(path, "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        // The heading's four lines are not counted here; seen from the top of the written file,
        // the same line would be row 25.
        EXPECT_NE(rec.Boxes[0].Text.find("Check on 21 row"), std::string::npos);
    }
    // A folder that is a regular file: the open fails, as it does for the superuser too.
    {
        Scoped_Hook_Recorder rec;
        LIB.Material = Sample(1);
        // kept.q3dlib is a regular file, so nothing can be created beneath it, whatever the
        // permissions.
        EXPECT_FALSE(Open_Library_Material(path + "/inner.q3dlib", "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("could not be written"), std::string::npos);
    }
}

// A path longer than the browsers' 260 characters is refused whole, never cut to another file.
TEST_F(Material_Library_File_Test, OverlongPathsAreRefused) {
    const std::string folder = dir_.Path(std::string(200, 'd'));
    std::filesystem::create_directories(folder);
    // Pads the path to exactly 260 characters: the folder, one separator and the rest in f. The
    // folder must stay below 260 characters, since the subtraction is unsigned.
    const std::string fits = folder + "/" + std::string(260 - folder.size() - 1, 'f');
    // Cut to 260 characters, this would be the path of the file that fits, so cutting would hit an
    // existing file.
    const std::string longer = fits + "g";
    ASSERT_EQ(fits.size(), 260u);
    Scoped_Hook_Recorder rec;
    LIB.Material = Sample(1);
    EXPECT_TRUE(Open_Library_Material(fits, "W"));
    EXPECT_TRUE(rec.Boxes.empty());
    for (const char* mode : {"W", "R"}) {
        SCOPED_TRACE(mode);
        rec.Clear();
        // Model 4 differs from the model 1 already stored in the fitting file. A cut path would
        // overwrite that file with 4 when writing, or load 1 into the record when reading.
        LIB.Material = Sample(4);
        const Material before = LIB.Material;
        EXPECT_FALSE(Open_Library_Material(longer, mode));
        EXPECT_FALSE(std::filesystem::exists(longer));
        EXPECT_EQ(std::memcmp(&LIB.Material, &before, sizeof before), 0);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_NE(rec.Boxes[0].Text.find("too long"), std::string::npos);
        EXPECT_EQ(rec.Progress_Calls.back().Code, -999);
    }
    // The file that fits reads back.
    EXPECT_TRUE(Open_Library_Material(fits, "R"));
    // Still model 1, so the refused write did not reach this file.
    EXPECT_EQ(LIB.Material.PlasticityModel, 1);
}

TEST_F(Material_Library_File_Test, OtherModesAndMissingFiles) {
    Scoped_Hook_Recorder rec;
    LIB.Material = Sample(1);
    const std::string path = dir_.Path("none.q3dlib");
    // An unknown mode is turned down silently: it creates no file, shows no box and leaves the
    // record alone.
    EXPECT_FALSE(Open_Library_Material(path, "X"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(LIB.Material.YoungsModulus, 210000.0);
    EXPECT_TRUE(rec.Boxes.empty());
    // A missing file is explained once and leaves the record as it was: nothing is loaded.
    EXPECT_FALSE(Open_Library_Material(path, "R"));
    // The recorder was not cleared after the unknown mode, so this count covers both calls and the
    // one box belongs to the missing file.
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(LIB.Material.YoungsModulus, 210000.0);
}

} // namespace
