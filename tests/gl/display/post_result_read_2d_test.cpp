// A 2-D result read from a file and drawn: the step the reader leaves in the post records (the
// workpiece with its contour, the upper and the lower die) is what a post-processing window shows.
#include "model/post_view/color_maps.h"
#include "post/q2dsrf_entry.h"
#include "post_window_picture.h"
#include "tests/q2dsrf_test_file.h"
#include "tests/shots.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t POST_READ_2D_WINDOW = 1;

// A die of four lines around the box x0..x1, y0..y1.
Q2D_Test_Die Post_Read_2D_Die(double x0, double y0, double x1, double y1) {
    return Q2D_Test_Rectangle_Die(x0, y0, x1, y1);
}

// Two steps of a plate of 4 x 2 quadrilaterals of edge 5 (x 0..20, y 0..10) between an upper die
// (y 12..20) and a lower die (y -10..-2); the effective strain of step s is s times the node's x / 20.
std::string Post_Read_2D_Result() {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("post_result_read_2d_" + std::to_string(::getpid()) + ".q2dsrf"))
                                 .string();
    Q2D_Test_File file;
    for (int s = 1; s <= 2; ++s) {
        Q2D_Test_Step step;
        step.Number = 10 * s;
        step.Kind = 1;
        std::vector<std::int32_t> loops;
        std::vector<double> strain;
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 4; ++i) {
                step.XY.push_back(5.0 * i);
                step.XY.push_back(5.0 * j);
                loops.push_back(i == 0 || i == 4 || j == 0 || j == 2 ? 1 : 0);
                strain.push_back(s * 5.0 * i / 20.0);
            }
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 4; ++i) {
                const std::int32_t n = 5 * j + i + 1;
                step.Elements.insert(step.Elements.end(), {n, n + 1, n + 6, n + 5});
            }
        step.C_Sections[2] = loops;
        step.N_Sections[18] = strain;
        step.Time = {0.25 * s, 0.25 * s, 0, 0, 0};
        step.Dies = {Post_Read_2D_Die(0, 12, 20, 20), Post_Read_2D_Die(0, -10, 20, -2)};
        step.Dies[1].Int_Words[6] = 2; // a lower die
        file.Steps.push_back(step);
    }
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    return path;
}

} // namespace

TEST(Post_Result_Read_2D, TheReadStepIsDrawnWithItsDiesAndValues) {
    fixtures::Reset_Modules();
    const std::string path = Post_Read_2D_Result();
    PST.File.Set(path);
    PST.Kind = Model_Word(2, 0);
    ASSERT_TRUE(Q2DSRF_Open_Result(path));
    ASSERT_EQ(PST.Step.nStep, 2);
    EXPECT_EQ(PST.Step.Current, 2);
    EXPECT_EQ(Model_Word_High(PST.Kind), 1); // axisymmetric, from the analysis block
    // Effective strain of the newest step, bodies read anew.
    PST.Variable = Model_Word(-40, 0);
    Read_QUELM2D_Q2DSRF(path, "R");
    ASSERT_EQ(PST.nWPCS, 1);
    const Model& body = PST.WPCS(1);
    EXPECT_EQ(body.V3.nXYZ, 15);
    EXPECT_EQ(body.Q4.nFace, 8);
    EXPECT_EQ(body.R1.nVal, 15);
    EXPECT_DOUBLE_EQ(body.Value_Min, 0.0);
    EXPECT_DOUBLE_EQ(body.Value_Max, 2.0);
    ASSERT_EQ(PST.nUDIE, 1);
    ASSERT_EQ(PST.nLDIE, 1);
    EXPECT_GT(PST.UDIE(1).T3.nFace, 0);
    EXPECT_GT(PST.LDIE(1).T3.nFace, 0);
    const PST_Stage* stage = PST_Shown_Stage();
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->nMODL, 3);
    EXPECT_EQ(stage->Models(1).Kind, 30);
    EXPECT_EQ(stage->Models(2).Kind, 34);
    EXPECT_EQ(stage->Models(3).Kind, 38);

    // The legend of the shown variable: a map spread over the body's range.
    Color_Set_Defaults(0);
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.Stop[1] = body.Value_Min;
    map.Stop[map.nStop] = body.Value_Max;
    Color_Set_Defaults(2);

    // The window looks down the z axis at the section: x from -2 to 22, y from -12 to 22.
    const Post_Window_Picture picture = Post_Window_Draw(POST_READ_2D_WINDOW, -2, -12, 22, 22);
    ASSERT_TRUE(picture.Made);
    const QImage& image = picture.Image;
    shots::Save_Picture(QPixmap::fromImage(image.scaled(256, 256)), "post_result_read_2d");
    // Pixel (px, py) of the point (x, y): 64 pixels over 24 across and 34 up, rows from the top.
    const auto at = [&image](double x, double y) {
        return image.pixelColor(static_cast<int>((x + 2) / 24 * 64), static_cast<int>((22 - y) / 34 * 64));
    };
    const QColor black(0, 0, 0);
    const QColor low = at(2, 5), high = at(18, 5);
    EXPECT_NE(low, black);
    EXPECT_NE(high, black);
    EXPECT_NE(low, high);         // the contour runs with x
    EXPECT_NE(at(10, 16), black); // the upper die
    EXPECT_NE(at(10, -6), black); // the lower die
    EXPECT_EQ(at(10, 11), black); // the gap between the workpiece and the upper die
    EXPECT_EQ(at(-1.5, 21), black);
    EXPECT_EQ(picture.Error, static_cast<GLenum>(GL_NO_ERROR));
    std::filesystem::remove(path);
    Color_Map_Current = 0;
    Color_Set_Defaults(0);
    fixtures::Reset_Modules();
}
