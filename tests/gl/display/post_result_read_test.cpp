// A 3-D result read from a file and drawn: the step the reader leaves in the post records is what a
// post-processing window shows, its contour running with the values of the shown variable.
#include "model/post_view/color_maps.h"
#include "post/q3dsrf_entry.h"
#include "post_window_picture.h"
#include "tests/post/q3dsrf_writer.h"
#include "tests/shots.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t POST_READ_WINDOW = 1;

// A block of 4 x 4 x 4 hexahedra of edge 5 in two steps; the effective stress of step s is s times
// the node's x.
std::string Post_Read_Result() {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("post_result_read_" + std::to_string(::getpid()) + ".q3dsrf"))
                                 .string();
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(4, 4, 4, 5.0);
    for (int s = 1; s <= 2; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.25 * s);
        std::vector<double> stress(7 * static_cast<std::size_t>(mesh.NUMNP), 0.0);
        for (int i = 0; i < mesh.NUMNP; ++i) stress[7 * i + 6] = s * mesh.XYZ[3 * i];
        step.N[17] = stress;
        file.Steps.push_back(step);
    }
    // The run's range of the effective stress (pair 17 of the range table) gives the legend.
    file.Range_Table[32] = 0.0;
    file.Range_Table[33] = 40.0;
    EXPECT_TRUE(Q3D_Test_Write(path, file));
    return path;
}

} // namespace

TEST(Post_Result_Read, TheReadStepIsDrawnWithItsValues) {
    fixtures::Reset_Modules();
    const std::string path = Post_Read_Result();
    PST.File.Set(path);
    ASSERT_TRUE(Q3DSRF_Open_Result(path));
    ASSERT_EQ(PST.Step.nStep, 2);
    EXPECT_EQ(PST.Step.Current, 2);
    // Effective stress of the newest step, bodies read anew.
    PST.Variable = Model_Word(-61, 0);
    Read_QUELM3D_Q3DSRF(path, "R");
    ASSERT_EQ(PST.nWPCS, 1);
    const Model& body = PST.WPCS(1);
    EXPECT_EQ(body.V3.nXYZ, 125);
    EXPECT_EQ(body.Q4.nFace, 6 * 16); // the block's surface only
    EXPECT_EQ(body.R1.nVal, 125);
    EXPECT_DOUBLE_EQ(body.Value_Min, 0.0);
    EXPECT_DOUBLE_EQ(body.Value_Max, 40.0);
    EXPECT_DOUBLE_EQ(PST.Time, 0.5);
    const PST_Stage* stage = PST_Shown_Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_GE(stage->nMODL, 1);
    EXPECT_EQ(stage->Models(1).Kind, 30);

    // The legend of the shown variable as the post display sets it: a map spread over the body's
    // legend range.
    Color_Set_Defaults(0);
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.Stop[1] = body.Range_Min;
    map.Stop[map.nStop] = body.Range_Max;
    Color_Set_Defaults(2);
    EXPECT_DOUBLE_EQ(body.Range_Max, 40.0);

    // The window looks down the z axis at the block's top face, x from 0 to 20 across the middle.
    const Post_Window_Picture picture = Post_Window_Draw(POST_READ_WINDOW, -2, -2, 22, 22);
    ASSERT_TRUE(picture.Made);
    const QImage& image = picture.Image;
    shots::Save_Picture(QPixmap::fromImage(image.scaled(256, 256)), "post_result_read");
    // Inside the block the faces are drawn; outside it the background stays.
    const QColor low = image.pixelColor(10, 32), high = image.pixelColor(54, 32);
    EXPECT_NE(low, QColor(0, 0, 0));
    EXPECT_NE(high, QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(62, 62), QColor(0, 0, 0));
    // The contour runs with x: the low and high ends of the block differ in colour.
    EXPECT_NE(low, high);
    EXPECT_EQ(picture.Error, static_cast<GLenum>(GL_NO_ERROR));
    std::filesystem::remove(path);
    Color_Map_Current = 0;
    Color_Set_Defaults(0);
    fixtures::Reset_Modules();
}
