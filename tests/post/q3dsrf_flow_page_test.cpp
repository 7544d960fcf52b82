// The flow-line setting page's re-read through the services the program installs, on a written
// result with a flow grid: the grid read again and the positions of the step shown (not the newest).
#include "q3dsrf_writer.h"

#include "post/q3dsrf_entry.h"

#include "model/post_view/flow_line_settings.h"
#include "model/post_view/post_services.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

TEST(Flow_Line_Rebuild, TheShownStepsPositionsThroughTheInstalledServices) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("q3dsrf_flow_page_" + std::to_string(::getpid()) + ".q3dsrf"))
                                 .string();
    // Two steps of a 2 x 1 x 1 block; the flow grid of six points lifted by the step number.
    Q3D_Test_File file;
    file.Grid.Present = true;
    file.Grid.XYZ = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
    file.Grid.Cells = {1, 2, 5, 4, 2, 3, 6, 5};
    std::vector<std::vector<double>> positions;
    for (int s = 1; s <= 2; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 1, 1, 1.0), s, 0.5 * s);
        std::vector<double> p = file.Grid.XYZ;
        for (std::size_t i = 2; i < p.size(); i += 3)
            p[i] += s;
        step.N[36] = p;
        positions.push_back(p);
        file.Steps.push_back(step);
    }
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.File.Set(path);
    ASSERT_TRUE(Q3DSRF_Open_Result(path));
    ASSERT_EQ(PST.Step.nStep, 2);
    // Step 1 shown with its flow lines.
    PST.Step.Current = 1;
    PST.Variable = Model_Word(-10, 0);
    Read_QUELM3D_Q3DSRF(path, "R");
    PST.Variable = Model_Word(10, 0);
    ASSERT_EQ(PST.Flow3D.nPoint2, 6);
    PST.Flow3D.Point2.At(1)[0] = -1.0; // so that the re-read shows

    const Post_Service_Hooks before = Set_Post_Service_Hooks(Q3DSRF_Service_Hooks());
    Flow_Line_Rebuild(PST.Flow3D);
    Set_Post_Service_Hooks(before);
    EXPECT_EQ(PST.Flow3D.nPoint, 6);
    ASSERT_EQ(PST.Flow3D.nPoint2, 6);
    EXPECT_EQ(std::vector<double>(PST.Flow3D.Point2.Data(), PST.Flow3D.Point2.Data() + 18), positions[0]);
    EXPECT_EQ(Q3DSRF_Reader().Head.Step, 1);
    std::filesystem::remove(path);
}
