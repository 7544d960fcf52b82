// Steps of a 2-D result that the reader refuses, read through the step read driver as the post view
// reads them: workpiece coordinates that are no finite numbers.
#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_records.h"

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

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
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q2dsrf_refusal_" + std::to_string(::getpid()) + ".q2dsrf"))
                                     .string();
        Q2D_Test_File file;
        Q2D_Test_Step bad;
        bad.Number = 10;
        bad.XY = {0, 0, 1, 0, 1, 1, 0, 1};
        bad.Elements = {1, 2, 3, 4};
        bad.XY[static_cast<std::size_t>(c.At)] = c.X;
        Q2D_Test_Step good;
        good.Number = 20;
        good.XY = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1};
        good.Elements = {1, 2, 5, 4, 2, 3, 6, 5};
        file.Steps = {bad, good};
        ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        PST_Reset(PST);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        PST.File.Set(path);
        PST.Kind = Model_Word(2, 2);
        Open_QUELM2D_Q2DSRF(path); // the directory: the newest step current
        ASSERT_EQ(PST.Step.nStep, 2);
        PST.Variable = Model_Word(-5, 0);
        Open_QUELM2D_Q2DSRF(path); // step 20, whole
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
