// Steps of a 2-D result that the reader refuses, read through the step read driver as the post view
// reads them: workpiece coordinates and die outlines that are no finite numbers.
#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_records.h"

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

namespace {

// Step 10 (one quadrilateral) and step 20 (two side by side).
Q2D_Test_File Refusal_Two_Steps() {
    Q2D_Test_File file;
    Q2D_Test_Step bad;
    bad.Number = 10;
    bad.XY = {0, 0, 1, 0, 1, 1, 0, 1};
    bad.Elements = {1, 2, 3, 4};
    Q2D_Test_Step good;
    good.Number = 20;
    good.XY = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1};
    good.Elements = {1, 2, 5, 4, 2, 3, 6, 5};
    file.Steps = {bad, good};
    return file;
}

// Writes the file under `name` and opens it as the post view does: the directory, the newest step
// current, then that step read whole with the effective-strain field.
std::string Refusal_Open(const std::string& name, const Q2D_Test_File& file) {
    const std::string path =
        (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".q2dsrf")).string();
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.Die_Mode = 0; // the real die
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    PST.File.Set(path);
    PST.Kind = Model_Word(2, 2);
    Open_QUELM2D_Q2DSRF(path);
    EXPECT_EQ(PST.Step.nStep, 2);
    PST.Variable = Model_Word(-5, 0);
    Open_QUELM2D_Q2DSRF(path);
    return path;
}

} // namespace

// A coordinate of the workpiece that is no finite number (NaN, +infinity, -infinity) refuses the
// step: the post view keeps the workpiece of the step shown before, and the malformed-file box names
// the step, the workpiece and the node, once per file.
TEST(Q2DSRF_Step_Refusal, CoordinatesThatAreNoFiniteNumbersRefuseTheStep) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* Name;
        int At; // coordinate (from 0) of step 10's workpiece
        double X;
        const char* Told;
    };
    const Case cases[] = {
        {"NaN", 1, std::nan(""), "Step 10, Workpiece: the coordinates of node 1 are not finite numbers."},
        {"+inf", 4, inf, "Step 10, Workpiece: the coordinates of node 3 are not finite numbers."},
        {"-inf", 7, -inf, "Step 10, Workpiece: the coordinates of node 4 are not finite numbers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file = Refusal_Two_Steps();
        file.Steps[0].XY[static_cast<std::size_t>(c.At)] = c.X;
        const std::string path = Refusal_Open("q2dsrf_refusal_", file); // step 20, whole
        ASSERT_EQ(PST.nWPCS, 1);
        ASSERT_EQ(PST.WPCS(1).V3.nXYZ, 6);
        Scoped_Hook_Recorder boxes;
        for (int read = 0; read < 2; ++read) {
            PST.Step.Current = 1;
            Open_QUELM2D_Q2DSRF(path); // step 10, refused
            EXPECT_EQ(PST.nWPCS, 1);
            EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 6);
            EXPECT_EQ(PST.WPCS(1).Q4.nFace, 2);
            for (int i = 1; i <= 3 * PST.WPCS(1).V3.nXYZ; ++i)
                ASSERT_TRUE(std::isfinite(PST.WPCS(1).V3.XYZ(i)));
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        const std::string& text = boxes.Boxes[0].Text;
        EXPECT_NE(text.find(c.Told), std::string::npos) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        std::filesystem::remove(path);
    }
}

// A die outline of step 10 with a value that is no finite number (a segment's real NaN, a point that
// measures the die -infinity), or whose finite words sample a point that is none (an arc of radius
// 1e308 about x = 1.5e308: +infinity), refuses the whole step: the post view keeps the workpiece and
// the die of the step shown before, with no corner left out, and the malformed-file box names the
// step, the die and the node (or the die body and its real), once per file.
TEST(Q2DSRF_Step_Refusal, ADieOutlineThatIsNoFiniteNumberRefusesTheStep) {
    struct Case {
        const char* Name;
        void (*Spoil)(Q2D_Test_Die&);
        const char* Told;
    };
    const Case cases[] = {
        {"segment NaN", [](Q2D_Test_Die& d) { d.Segments[1].Fx = std::nan(""); },
         "Step 10, die body 1: real 1213 is not a finite number."},
        {"arc point +inf",
         [](Q2D_Test_Die& d) {
             d.Segments[1].Kind = 1;
             d.Segments[1].Radius = 1e308;
             d.Segments[1].Cx = 1.5e308;
         },
         "Step 10, Upper Die 1: the coordinates of node 2 are not finite numbers."},
        {"point -inf", [](Q2D_Test_Die& d) { d.Points[0][0] = -std::numeric_limits<double>::infinity(); },
         "Step 10, Upper Die 1: the coordinates of node 1 are not finite numbers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file = Refusal_Two_Steps();
        file.Steps[0].Dies = {Q2D_Test_Rectangle_Die(0, 0, 8, 8)};
        c.Spoil(file.Steps[0].Dies[0]);
        file.Steps[1].Dies = {Q2D_Test_Rectangle_Die(0, 0, 10, 10)};
        const std::string path = Refusal_Open("q2dsrf_die_refusal_", file); // step 20, whole
        ASSERT_EQ(PST.nWPCS, 1);
        ASSERT_EQ(PST.nUDIE, 1);
        ASSERT_EQ(PST.UDIE(1).V3.nXYZ, 4);
        Scoped_Hook_Recorder boxes;
        for (int read = 0; read < 2; ++read) {
            PST.Step.Current = 1;
            Open_QUELM2D_Q2DSRF(path); // step 10, refused
            EXPECT_EQ(PST.nWPCS, 1);
            EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 6);
            ASSERT_EQ(PST.nUDIE, 1);
            const Model& die = PST.UDIE(1);
            ASSERT_EQ(die.V3.nXYZ, 4);
            EXPECT_EQ(die.T3.nFace, 2);
            double most = 0;
            for (int i = 1; i <= 3 * die.V3.nXYZ; ++i) {
                ASSERT_TRUE(std::isfinite(die.V3.XYZ(i)));
                most = std::max(most, die.V3.XYZ(i));
            }
            EXPECT_EQ(most, 10.0); // the die of step 20
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        const std::string& text = boxes.Boxes[0].Text;
        EXPECT_NE(text.find(c.Told), std::string::npos) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        std::filesystem::remove(path);
    }
}
