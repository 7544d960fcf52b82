// A real that is not finite (not a number, an infinity) in a record makes no file: the save fails with
// the malformed-file box naming the field and the file, and the file written before stays.
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "files/heat_library_file.h"
#include "files/q2dsif_access.h"
#include "model/library_browser.h"
#include "model/library_records.h"
#include "model/process_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

std::string Read_All(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Non_Finite_Values : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("non_finite_values_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        PM2D_Free();
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

// A small 2-D model with one die whose values are all finite.
void Small_Model() {
    PM2D_Free_SIF();
    PM2D_SIF& s = PM2D.SIF;
    s.Problem = 1;
    s.Workpiece_Kind = 2;
    s.Simulation = 2;
    s.nWorkpiece = 1;
    s.Workpiece_Data.Alloc(1);
    s.Workpiece_Data(1).Kind = 2;
    s.Workpiece_Data(1).Dim0 = 10;
    s.nDie = 1;
    s.Die_Data.Alloc(1);
    PM2D_Die& d = s.Die_Data(1);
    d.Index = 1;
    d.nOutline = d.nOutline_ID = 1;
    Array_Alloc_I4(d.Outline_ID, 1);
    Array_Alloc_R8(d.Outline_XYZ, 3);
    d.Press_Kind = 4;
}

TEST_F(Non_Finite_Values, ASaveThatMeetsOneFailsNamingTheFieldAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string field; // as the box names it
        int row;           // the line refused
    };
    const Case cases[] = {
        {"workpiece dimension", [] { PM2D.SIF.Workpiece_Data(1).Dim0 = NOT_A_NUMBER; }, "Dim0(1)", 4},
        {"outline point", [] { PM2D.SIF.Die_Data(1).Outline_XYZ(2) = -INFINITE; }, "Outline_XYZ(2)", 14},
        {"friction", [] { PM2D.SIF.Die_Data(1).Friction[2] = INFINITE; }, "Friction(3)", 16},
        {"crank press", [] { PM2D.SIF.Die_Data(1).Press_C[5] = NOT_A_NUMBER; }, "Press_C(6)", 18},
    };
    const fs::path path = folder_ / "case.q2dsif";
    Small_Model();
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path.string(), "W"));
    const std::string old = Read_All(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Small_Model();
        c.spoil();
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_QUELM2D_Q2DSIF(path.string(), "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        const std::string& box = rec.Boxes[0].Text;
        EXPECT_NE(box.find("severe : Q2DSIF file is illegal"), std::string::npos) << box;
        EXPECT_NE(box.find("file : " + path.string()), std::string::npos) << box;
        EXPECT_NE(box.find("Check on " + std::to_string(c.row) + " row"), std::string::npos) << box;
        EXPECT_NE(box.find(c.field + " is not a finite number"), std::string::npos) << box;
        EXPECT_EQ(Read_All(path), old);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    }
    // The next save that holds only numbers says nothing more.
    Small_Model();
    Scoped_Hook_Recorder rec;
    EXPECT_TRUE(Open_QUELM2D_Q2DSIF(path.string(), "W"));
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(Non_Finite_Values, FieldFormsOfTheLibraryFilesAreCheckedToo) {
    const fs::path path = folder_ / "air.q3dlib";
    HeatWPCS_Clear(LIB.HeatWPCS);
    ASSERT_TRUE(Open_Library_HeatWPCS(path.string(), "W"));
    const std::string old = Read_All(path);
    LIB.HeatWPCS.Radiation[1] = NOT_A_NUMBER;
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Open_Library_HeatWPCS(path.string(), "W"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("Radiation2(1) is not a finite number"), std::string::npos)
        << rec.Boxes[0].Text;
    EXPECT_EQ(Read_All(path), old);
    HeatWPCS_Clear(LIB.HeatWPCS);
}

TEST(File_Line, NamesTheFirstValueThatIsNotFinite) {
    EXPECT_EQ(File_Line("Dim").E(1.0).E(2.0).Bad_Value(), "");
    EXPECT_EQ(File_Line("Dim").E(1.0).E(NOT_A_NUMBER).E(INFINITE).Bad_Value(), "Dim(2)");
    EXPECT_EQ(File_Line().I(3).E(-INFINITE).Bad_Value(), "value 1");
    EXPECT_EQ(File_Line("Time").R(INFINITE, "inf").Bad_Value(), "Time(1)");
}

} // namespace
