// The history refresh on 3-D results: the torque and volume curves are read at every call, so the
// points a solver of our own has added since show at once, even while the result time the readers
// keep stands; the node and element counts of an unchanged result switch their abscissa without a
// read.
#include "fake_q3d_solver.h"
#include "q3dsrf_writer.h"

#include "files/result_file_access.h"
#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/history_curves.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/history_refresh.h"
#include "post/q3dsrf_entry.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct History_3D_Refresh_Test : ::testing::Test {
    std::string Path = (std::filesystem::temp_directory_path() /
                        ("history_3d_refresh_" + std::to_string(::getpid()) + ".q3dsrf"))
                           .string();
    void SetUp() override { Clear(); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(Path, ec);
        Clear();
    }
    static void Clear() {
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        PST_Reset(PST);
        Q3DSRF_Close(Q3DSRF_Reader());
        Q3DSRF_Clear_State(Q3DSRF_Reader());
        PST.Node_Element_History.Versus_Time = 1;
    }
    // The fake solver's result after `steps` steps (version 20), its history one point a step: the
    // stroke s, the torque of the one upper die 1000 s N mm, the volume 100 + s.
    void Write(int steps) {
        const std::filesystem::path path(Path);
        const auto before = std::filesystem::exists(path) ? std::filesystem::last_write_time(path)
                                                          : std::filesystem::file_time_type{};
        Q3D_Test_File file = Fake_Q3D_Solver_File(20, 256, 1, steps);
        Q3D_Test_Load_History h;
        h.Work[0].emplace_back();
        for (int s = 1; s <= steps; ++s) {
            h.Stroke.push_back(s);
            h.Stage.push_back(1);
            h.Work[0][0].push_back(1000.0 * s);
            h.Volume.push_back(100.0 + s);
        }
        file.Grid.Present = true;
        file.Grid.Lead_In = Q3D_Test_Load_Lead_In(20, h);
        ASSERT_TRUE(Q3D_Test_Write(Path, file));
        std::error_code ec;
        if (std::filesystem::last_write_time(path, ec) == before)
            std::filesystem::last_write_time(path, before + std::chrono::milliseconds(10), ec);
    }
    // The result as the readers take it (its step list and last-write time), showing history code
    // `code` with one upper die.
    void Take(std::int16_t code) {
        PST.File.Set(Path);
        PST.Kind = Model_Word(3, 1);
        PST.Variable = 0;
        PST.Step.Current = PST.Step.nStep = PST.Step.nStep_Previous = 0;
        Read_QUELM3D_Q3DSRF(Path, "R");
        Q3DSRF_Keep_File_Time(Path, 0);
        PST.Variable = Model_Word(40, code);
        PST.nUDIE = 1;
        PST.nLDIE = 0;
    }
};

} // namespace

TEST_F(History_3D_Refresh_Test, TorqueAndVolumeReadAtEveryCallWhileTheSolverAppends) {
    for (const std::int16_t code : {118, 121}) {
        SCOPED_TRACE(code);
        Clear();
        Write(2);
        Take(code);
        ASSERT_EQ(PST.Step.nStep, 2);
        const PST_File_Time result_time = PST.File_Time;
        PST.Torque_History.Filter = 0;
        PST_Refresh_History();
        const auto rows = [code] { return code == 121 ? PST.Volume_History.nRow : PST.Torque_History.nRow; };
        ASSERT_EQ(rows(), 2);

        Write(3); // the solver appends step 3 and its history point
        ASSERT_NE(Result_File_Write_Time(Path), result_time);
        PST_Refresh_History();
        EXPECT_EQ(PST.File_Time, result_time) << "the readers have not looked since";
        ASSERT_EQ(rows(), 3);
        if (code == 121) {
            EXPECT_NEAR(PST.Volume_History.V(3), 2.0 / 1.01, 1e-9); // 103 against 101
        } else {
            EXPECT_NEAR(PST.Torque_History.V(3), 3.0, 1e-12);
            EXPECT_DOUBLE_EQ(PST.Torque_History.Xmax, 3.0);
        }
        PST.Torque_History.Filter = 1;
    }
}

// An unchanged result: switching "vs. Step" and "vs. Time" rebuilds X from the kept times and the
// step list, though the file no longer holds the step tables.
TEST_F(History_3D_Refresh_Test, NodeElementAbscissaSwitchesWithoutARead) {
    Write(2);
    Take(122);
    PST_Refresh_History();
    const PST_Node_Element_History& h = PST.Node_Element_History;
    ASSERT_EQ(h.nRow, 2);
    ASSERT_EQ(PST.nNode_Element_Curves, 2);
    const PST_File_Time result_time = PST.File_Time;
    std::filesystem::resize_file(Path, 40 * 256); // the directory alone
    PST.File_Time = result_time;
    for (const std::int32_t versus_time : {0, 1, 0}) {
        SCOPED_TRACE(versus_time);
        PST.Node_Element_History.Versus_Time = versus_time;
        Scoped_Hook_Recorder recorder;
        PST_Refresh_History();
        EXPECT_TRUE(recorder.Boxes.empty());
        ASSERT_EQ(h.nRow, 2);
        for (std::int32_t k = 1; k <= 2; ++k) {
            EXPECT_NEAR(h.X(k), versus_time == 1 ? 0.1 * k : k - 0.00001, 1e-12);
            EXPECT_NEAR(h.Nodes(k), 8 - 0.00001, 1e-12);
        }
    }
}
