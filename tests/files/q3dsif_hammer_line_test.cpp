// The second line of a hammer press in a current-layout 3-D simulation information file: four
// values, then the time interval between blows and the two counts where the line holds them.
#include "files/q3dsif_access.h"
#include "model/assembly/project_conditions_3d.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "platform/recorder.h"
#include "tests/files/q3dsif_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace q3dsif_test;

namespace {

// A forming run with one die (no model block) on a hammer whose second line is `hammer`.
std::string Hammer_File(const std::string& hammer) {
    // The tested line stands directly before the material line. If the reader took one line too
    // many or too few for the hammer, the SKD61 check in the test would fail.
    const std::vector<std::string> lines = {
        "       1       4       0",
        "       1     100     100     100      20      20      20",
        "       1",
        "       1       1       1       1       1",
        "         0.0 0.0 0.0",
        "         1.0 1.0 1.0",
        "       3       1",
        "       1 0.0 0.0 0.0",
        "       2 1.0 0.0 0.0",
        "       3 0.0 1.0 0.0",
        "       1       1       2       3       0",
        "         0.1 0.0 0.0 1.0E+07 1.0E+15        fric",
        "       3        drop hammer",
        "         0.0 -6500.0 0.0",
        hammer,
        "         150.0 210000.0 0.3 1.2E-05        SKD61",
        "       0",
    };
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The reader fills PM3D and the conversion fills PRJ, both global, so they are reset before and
// after each test.
class Q3DSIF_Hammer_Line : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Q3DSIF_Reset();
        Init_Module_PRJ(0);
    }
    Scoped_Hook_Recorder rec;
};

TEST_F(Q3DSIF_Hammer_Line, time_interval_and_counts_by_what_the_line_holds) {
    // The base line has 24 characters, so 235 blanks bring it to 259 and a value appended after
    // them starts at column 260. Dropping one blank with substr(1) moves it to column 259.
    const std::string up_to_259(259 - std::string("         1.0 2.0 3.0 4.0").size(), ' ');
    struct Case {
        const char* what;
        std::string line;
        double interval;
        std::int32_t n1, n2;
    };
    // Missing values become 1.0 for the interval and 10 and 5 for the counts. A written count is
    // truncated first and then checked: 4.9 gives 4, whereas 0.5 gives 0, which is below 1 and
    // becomes 5. In the last case only the digit 9 lies within the 259 columns, which is enough
    // for 9.0.
    const Case cases[] = {
        {"four values (older writers)", "         1.0 2.0 3.0 4.0", 1.0, 10, 5},
        {"all seven", "         1.0 2.0 3.0 4.0 2.5 12 3", 2.5, 12, 3},
        {"interval only", "         1.0 2.0 3.0 4.0 -30.0", -30.0, 10, 5},
        {"interval 0 written is kept", "         1.0 2.0 3.0 4.0 0.0 0 7", 0.0, 10, 7},
        {"counts truncated, below 1 defaulted", "         1.0,2.0,3.0,4.0,6.5,4.9,0.5", 6.5, 4, 5},
        {"fifth value at column 260 is past the line", "         1.0 2.0 3.0 4.0" + up_to_259 + "9.0", 1.0,
         10, 5},
        {"fifth value at column 259 is read", "         1.0 2.0 3.0 4.0" + up_to_259.substr(1) + "9.0", 9.0,
         10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // The text carries no version number, so the layout has to be chosen here before the file
        // is opened.
        PM3D.SCF.Version = 60;
        const std::string path = Temp_File("q3dsif_hammer_line_test.q3dsif", Hammer_File(c.line));
        const bool ok = Open_QUELM3D_Q3DSIF(path, "R");
        // Removed before the assertion, so a failing case leaves no file behind.
        std::filesystem::remove(path);
        ASSERT_TRUE(ok) << (rec.Boxes.empty() ? "" : rec.Boxes[0].Text);
        ASSERT_EQ(PM3D.SIF.nDie, 1);
        const Q3DSIF_Die& d = PM3D.SIF.Die_Data(1);
        EXPECT_EQ(d.Press_Kind, 3);
        EXPECT_EQ(d.Press_Name.View(), "drop hammer");
        EXPECT_EQ(d.Press_A[1], -6500.0);
        EXPECT_EQ(d.Press_B[3], 4.0);
        EXPECT_EQ(d.Press_B[4], c.interval);
        EXPECT_EQ(d.Press_N1, c.n1);
        EXPECT_EQ(d.Press_N2, c.n2);
        EXPECT_EQ(d.Material_Name.View(), "SKD61"); // the line after the hammer is read as such

        // The project's hammer takes the interval as its eighth value.
        PM3D.SCF.Unit = 1;
        // Converts what was just read in PM3D.SIF, so it has to follow the successful open.
        // Press_B[3] and Press_B[4] are expected at table indices 6 and 7.
        Q3DSIF_Presses_To_Project();
        ASSERT_EQ(PRJ.nPress, 1);
        EXPECT_EQ(PRJ.Press(1).PressTable[6], 4.0);
        EXPECT_EQ(PRJ.Press(1).PressTable[7], c.interval);
        EXPECT_EQ(PRJ.Press(1).Hammer_I1, c.n1);
        EXPECT_EQ(PRJ.Press(1).Hammer_I2, c.n2);
    }
}

} // namespace
