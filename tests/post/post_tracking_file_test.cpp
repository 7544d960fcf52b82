// Point tracking on a written 2-D result that grows while it is shown: the Tracking command reads the
// shown step's flow net from the file and attaches the points, and every step the solver adds and the
// post view then reads carries them along with the material.
#include "../q2dsrf_test_file.h"

#include "post/post_tracking.h"

#include "model/post_view/post_services.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "platform/recorder.h"
#include "post/post_refresh.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_flow_lines.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A plate 4 wide and 4 high of 2 x 2 quadrilaterals with a flow grid of 4 x 4 intervals over it;
// in step s both are squeezed to a height of 4 (1 - 0.1 s).
double Tracking_File_Height(int s) { return 4.0 * (1.0 - 0.1 * s); }

void Tracking_File_Grid(int s, std::vector<double>& xy) {
    xy.clear();
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i) {
            xy.push_back(i);
            xy.push_back(j * Tracking_File_Height(s) / 4.0);
        }
}

Q2D_Test_Step Tracking_File_Step(int s) {
    Q2D_Test_Step st;
    st.Number = 10 * s;
    st.Kind = 1;
    st.Time = {0.1 * s, 0, 0, 0, 0};
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) {
            st.XY.push_back(2.0 * i);
            st.XY.push_back(j * Tracking_File_Height(s) / 2.0);
        }
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const std::int32_t a = 3 * j + i + 1;
            st.Elements.insert(st.Elements.end(), {a, a + 1, a + 4, a + 3});
        }
    st.C_Sections[2] = q2d_test::Loop_Codes(9, {{1, 2, 3, 6, 9, 8, 7, 4}});
    st.N_Sections[18].assign(9, 0.1 * s);
    Tracking_File_Grid(s, st.N_Sections[35]);
    return st;
}

bool Tracking_File_Write(const std::string& path, std::size_t steps) {
    Q2D_Test_File file;
    Q2D_Test_Flow_Net net;
    net.Kind = 2;
    net.nI = net.nJ = 4;
    Tracking_File_Grid(0, net.XY);
    file.Flow_Net = net;
    return Q2D_Write_Test_File(path, file, steps,
                               [](std::size_t i) { return Tracking_File_Step(static_cast<int>(i) + 1); });
}

} // namespace

TEST(Tracking_File, PointsAttachedInTheShownStepRideThroughTheStepsTheSolverAdds) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tracking_file_" + std::to_string(::getpid()) + ".q2dsrf"))
            .string();
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    // A 2-D forming result, as the opening sets it.
    PRJ.Info.Type = PST.Kind = 2;
    // The flow lines, the tracking and the refresh as the program installs them.
    Q2DSRF_Later_Readers later;
    later.Flow_Lines = Q2DSRF_Flow_Lines_Of_Step;
    later.Tracking_Update = [] { Tracking_Move_Points(PST.Flow2D, PST.Track); };
    const Q2DSRF_Later_Readers before = Q2DSRF_Set_Later_Readers(later);
    Post_Service_Hooks hooks;
    hooks.Update = [](char mode) { Pst_Refresh(std::string_view(&mode, 1)); };
    const Post_Service_Hooks before_services = Set_Post_Service_Hooks(hooks);
    Scoped_Hook_Recorder recorder;

    ASSERT_TRUE(Tracking_File_Write(path, 1));
    PST.File.Set(path);
    ASSERT_TRUE(Q2DSRF_Open_Result(path));
    ASSERT_EQ(PST.Step.nStep, 1);
    PST.Step.Current = 1;

    // Two points of the material picked in step 1 (height 3.6) and one far outside the plate; the
    // dialog is open.
    PST_Track& t = PST.Track;
    t.Dialog_State[TRACKING_STATE_OPEN] = 1;
    const double picked[3][3] = {{1.5, 0.9, 0}, {3.0, 2.7, 0}, {50.0, 50.0, 0}};
    t.nPoint = 3;
    Array_Resize_R8(t.Point, 9);
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k) t.Point(3 * p + k + 1) = picked[p][k];
    std::int32_t removed = -1;
    EXPECT_EQ(Tracking_Run(removed), Tracking_Run_Result::Located);
    // On a lattice a point outside is moved onto the nearest cell, not removed.
    EXPECT_EQ(removed, 0);
    ASSERT_EQ(t.nPoint, 3);
    EXPECT_NEAR(t.Point(1), 1.5, 1e-12);
    EXPECT_NEAR(t.Point(2), 0.9, 1e-12);

    // The solver adds steps 2 and 3; the view shows each in turn.
    ASSERT_TRUE(Tracking_File_Write(path, 3));
    PST.Variable = Model_Word(-40, 0);
    Q2DSRF_Watch_Step(path, 1000000);
    ASSERT_EQ(PST.Step.nStep, 3);
    for (int s = 2; s <= 3; ++s) {
        SCOPED_TRACE(s);
        PST.Step.Current = s;
        PST.Variable_Previous = PST.Variable;
        PST.Variable = Model_Word(-40, 0);
        Pst_Update('R');
        // Each point keeps its place in the material: x unchanged, y squeezed with the plate.
        const double squeeze = Tracking_File_Height(s) / Tracking_File_Height(1);
        EXPECT_NEAR(t.Point(1), 1.5, 1e-9);
        EXPECT_NEAR(t.Point(2), 0.9 * squeeze, 1e-9);
        EXPECT_NEAR(t.Point(4), 3.0, 1e-9);
        EXPECT_NEAR(t.Point(5), 2.7 * squeeze, 1e-9);
    }
    EXPECT_TRUE(recorder.Boxes.empty()) << recorder.Boxes.front().Text;

    Set_Post_Service_Hooks(before_services);
    Q2DSRF_Set_Later_Readers(before);
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    PRJ.Info.Type = 0;
    std::filesystem::remove(path);
}
