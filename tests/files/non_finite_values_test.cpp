// A real that is not finite (not a number, an infinity) in a record makes no file: the save fails with
// the malformed-file box naming the field and the file, and the file written before stays.
#include "files/e2ddcf_file.h"
#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "files/heat_library_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "mesh/analysis_records.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "model/records/process_settings.h"
#include "model/records/project_scratch.h"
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

// Quiet, so that storing or copying it raises no floating-point exception.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

std::string Read_All(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test works in a folder named after the process id. PM2D is global, so TearDown frees it and
// no spoiled value reaches the next test.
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
    // Freeing first lets the function be called again and again: each call drops the arrays of the
    // previous model along with any value spoiled in them.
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
    // One outline point takes three reals, x, y and z, so Outline_XYZ(2) in the cases below is its
    // y.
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
    // The box counts elements from 1. Plain C arrays therefore shift by one, Friction[2] being
    // reported as Friction(3) and Press_C[5] as Press_C(6), while the arrays indexed with
    // parentheses already count from 1.
    const Case cases[] = {
        {"workpiece dimension", [] { PM2D.SIF.Workpiece_Data(1).Dim0 = NOT_A_NUMBER; }, "Dim0(1)", 4},
        {"outline point", [] { PM2D.SIF.Die_Data(1).Outline_XYZ(2) = -INFINITE; }, "Outline_XYZ(2)", 14},
        {"friction", [] { PM2D.SIF.Die_Data(1).Friction[2] = INFINITE; }, "Friction(3)", 16},
        {"crank press", [] { PM2D.SIF.Die_Data(1).Press_C[5] = NOT_A_NUMBER; }, "Press_C(6)", 18},
    };
    const fs::path path = folder_ / "case.q2dsif";
    Small_Model();
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path.string(), "W"));
    // This good save is the baseline: after every refused save the file must still hold exactly
    // these bytes.
    const std::string old = Read_All(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is rebuilt for each case because the save names one value only. A Dim0 left
        // spoiled on row 4 would hide the outline point on row 14.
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
        // The folder holds the old file and nothing else, so a refused save leaves no partly
        // written file beside it.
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
    // Index 1 is the second radiation value. The file gives it a field of its own, so the box says
    // Radiation2(1) and not Radiation(2).
    LIB.HeatWPCS.Radiation[1] = NOT_A_NUMBER;
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Open_Library_HeatWPCS(path.string(), "W"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("Radiation2(1) is not a finite number"), std::string::npos)
        << rec.Boxes[0].Text;
    EXPECT_EQ(Read_All(path), old);
    // LIB is global and outlives the fixture, whose TearDown does not touch it.
    HeatWPCS_Clear(LIB.HeatWPCS);
}

// The condition files name the record field of the value, and the stage or place it has there.
TEST_F(Non_Finite_Values, ConditionFilesNameTheField) {
    // Kept so that the global problem setting can be put back after the loop.
    const int problem = PRJ_Scratch.Info.Problem;
    PRJ_Scratch.Info.Problem = 2; // with the heat sections
    struct Case {
        const char* what;
        std::function<void(SCF&)> spoil;
        std::string field;
    };
    // Sizes the array to n and puts v at place i, counted from 1.
    const auto one = [](Array_R8& a, int n, int i, double v) {
        Array_Resize_R8(a, n);
        a(i) = v;
    };
    const Case cases[] = {
        {"solver error", [](SCF& r) { r.FE_Error = NOT_A_NUMBER; }, "FE_Error"},
        {"expert real", [](SCF& r) { r.Expert_R[12] = INFINITE; }, "Expert_R(13)"},
        {"volume compensation", [&](SCF& r) { one(r.Stage_Option_Value, 1, 1, INFINITE); },
         "Stage_Option_Value(1)"},
        {"material constant",
         [&](SCF& r) {
             Array_Resize_I4(r.Material_Model, 1);
             r.Material_Model(1) = 1;
             // Only the second of twelve constants is bad, so the box has to give the place within
             // the array and not just the field.
             one(r.Material_Constant, 12, 2, NOT_A_NUMBER);
         },
         "Material_Constant(2)"},
        {"reset table",
         [&](SCF& r) {
             // The table belongs to a reset entry, so its option and row count are set along with
             // the forty values.
             for (Array_I4* a : {&r.Reset_Option_3, &r.Reset_Table_Count_3}) Array_Resize_I4(*a, 1);
             r.Reset_Option_3(1) = 2;
             r.Reset_Table_Count_3(1) = 1;
             one(r.Reset_Table_3, 40, 2, -INFINITE);
         },
         "Reset_Table_3(2)"},
        {"workpiece heat", [&](SCF& r) { one(r.Heat_Forming_2, 1, 1, NOT_A_NUMBER); }, "Heat_Forming_2(1)"},
    };
    const fs::path path = folder_ / "case.q2dscf";
    PM2D_Free_SCF();
    PM2D.SCF.nStage = PM2D.SCF.Workpiece_Count = 1;
    ASSERT_TRUE(Open_QUELM2D_Q2DSCF(path.string(), "W"));
    const std::string old = Read_All(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PM2D_Free_SCF();
        // Freeing the record also drops the counts, so one stage and one workpiece are set again
        // before each case is spoiled.
        PM2D.SCF.nStage = PM2D.SCF.Workpiece_Count = 1;
        c.spoil(PM2D.SCF);
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Open_QUELM2D_Q2DSCF(path.string(), "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        const std::string& box = rec.Boxes[0].Text;
        EXPECT_NE(box.find("severe : Q2DSCF file is illegal\r\rfile : " + path.string()), std::string::npos)
            << box;
        // The row number is left open here; only the field name right after it is checked.
        EXPECT_NE(box.find(" row\r\r" + c.field + " is not a finite number"), std::string::npos) << box;
        EXPECT_EQ(Read_All(path), old);
    }
    PM2D_Free_SCF();
    PRJ_Scratch.Info.Problem = problem;

    // The die condition file of the 2-D die analysis.
    const fs::path die = folder_ / "die.e2ddcf";
    E2D.Die_Run.Setting.Poisson = 0.3;
    ASSERT_TRUE(Open_QUELM2D_E2DDCF(die.string(), "W"));
    const std::string die_old = Read_All(die);
    // The same field is finite in the save above, so the refusal can only come from this change.
    E2D.Die_Run.Setting.Poisson = NOT_A_NUMBER;
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Open_QUELM2D_E2DDCF(die.string(), "W"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find(" row\r\rPoisson is not a finite number"), std::string::npos)
        << rec.Boxes[0].Text;
    EXPECT_EQ(Read_All(die), die_old);
    // The die settings are global too, so a finite value goes back for later tests.
    E2D.Die_Run.Setting.Poisson = 0.3;
}

TEST(File_Line, NamesTheFirstValueThatIsNotFinite) {
    EXPECT_EQ(File_Line("Dim").E(1.0).E(2.0).Bad_Value(), "");
    // Two values are bad, but only the first is named, by its place on the line.
    EXPECT_EQ(File_Line("Dim").E(1.0).E(NOT_A_NUMBER).E(INFINITE).Bad_Value(), "Dim(2)");
    // A line without a name says "value" and the place. The integer in front is not counted, so
    // the second item on the line is value 1.
    EXPECT_EQ(File_Line().I(3).E(-INFINITE).Bad_Value(), "value 1");
    // A real handed over together with its text is checked by its value as well.
    EXPECT_EQ(File_Line("Time").R(INFINITE, "inf").Bad_Value(), "Time(1)");
    // A value named by the writer is named so.
    EXPECT_EQ(File_Line("Dim").E(1.0, "A").E(INFINITE, "Heat_Real_2").E(NOT_A_NUMBER, "C").Bad_Value(),
              "Heat_Real_2");
}

} // namespace
