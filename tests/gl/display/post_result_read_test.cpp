// A 3-D result read from a file and drawn: the step the reader leaves in the post records is what a
// post-processing window shows, its contour running with the values of the shown variable.
#include "model/post_view/color_maps.h"
#include "model/stages/stage_display_settings.h"
#include "post/q3dsrf_entry.h"
#include "post_window_picture.h"
#include "tests/post/q3dsrf_writer.h"
#include "tests/shots.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t POST_READ_WINDOW = 1;

// A block of 4 x 4 x 4 hexahedra of edge 5 in two steps; the effective stress of step s is s times
// the node's x, but with `no_value` NaN at the top node (5, 10, 20) and `edge` at (20, 10, 20).
std::string Post_Read_Result(bool no_value = false, double edge = HUGE_VAL) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("post_result_read_" + std::to_string(::getpid()) + ".q3dsrf"))
                                 .string();
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(4, 4, 4, 5.0);
    for (int s = 1; s <= 2; ++s) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, s, 0.25 * s);
        std::vector<double> stress(7 * static_cast<std::size_t>(mesh.NUMNP), 0.0);
        for (int i = 0; i < mesh.NUMNP; ++i) {
            const double* p = &mesh.XYZ[3 * static_cast<std::size_t>(i)];
            stress[7 * i + 6] = s * p[0];
            if (no_value && p[1] == 10 && p[2] == 20 && (p[0] == 5 || p[0] == 20))
                stress[7 * i + 6] = p[0] == 5 ? std::nan("") : edge;
        }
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

// A revolved die read from a result faces outward whichever way its profile runs: its volume is
// positive and, seen down the z axis, the ring about the x axis (r 5 to 8, x 0 to 10) shows the lit
// outside of its near mantle in one colour for either profile, a cube die inside it and the
// workpiece beside it.
TEST(Post_Result_Read, ARevolvedDieShowsItsOutsideFaces) {
    std::vector<QColor> seen;
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "profile run the other way" : "profile as written");
        fixtures::Reset_Modules();
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("post_result_ring_" + std::to_string(::getpid()) + ".q3dsrf"))
                                     .string();
        Q3D_Test_File file;
        // The workpiece far from the ring.
        Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
        for (std::size_t i = 0; i < mesh.XYZ.size(); i += 3) mesh.XYZ[i] += 40;
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 1, 0.5);
        Q3D_Test_Profile_Die ring =
            Q3D_Test_Polygon_Profile(reversed ? std::vector<double>{0, 8, 10, 8, 10, 5, 0, 5}
                                              : std::vector<double>{0, 5, 10, 5, 10, 8, 0, 8});
        ring.P2[0] = 1.0, ring.P2[2] = 0.0; // the axis along x
        Q3D_Test_Die_Block cube;
        cube.Upper = false;
        const double corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                     {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (const auto& c : corner)
            cube.Real_XYZ.insert(cube.Real_XYZ.end(), {2 + 2 * c[0], 2 * c[1] - 1, 2 * c[2] - 1});
        const std::int32_t outward[12][3] = {{1, 4, 3}, {1, 3, 2}, {5, 6, 7}, {5, 7, 8},
                                             {1, 2, 6}, {1, 6, 5}, {4, 8, 7}, {4, 7, 3},
                                             {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
        for (const auto& t : outward) cube.Real_Tri.insert(cube.Real_Tri.end(), {t[2], t[1], t[0]});
        cube.XYZ = cube.Real_XYZ;
        cube.Tri = cube.Real_Tri;
        Q3D_Test_Add_Die_Surfaces(step, {Q3D_Test_Profile_Block(ring), cube});
        file.Steps.push_back(step);
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        PST.File.Set(path);
        ASSERT_TRUE(Q3DSRF_Open_Result(path));
        PST.Variable = Model_Word(-5, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        ASSERT_EQ(PST.nUDIE, 1);
        ASSERT_EQ(PST.nLDIE, 1);
        EXPECT_GT(PST.UDIE(1).Volume, 0.0);

        const Post_Window_Picture picture = Post_Window_Draw(POST_READ_WINDOW, -2, -8, 14, 8);
        ASSERT_TRUE(picture.Made);
        const QImage& image = picture.Image;
        shots::Save_Picture(QPixmap::fromImage(image.scaled(256, 256)),
                            reversed ? "post_result_ring_reversed" : "post_result_ring");
        // Along y = 0 from x 5 to 9.5, beyond the cube, the mantle's outside: one lit colour.
        const QColor mantle = image.pixelColor(40, 32);
        EXPECT_NE(mantle, QColor(0, 0, 0));
        for (int px = 28; px <= 46; ++px) EXPECT_EQ(image.pixelColor(px, 32), mantle) << "column " << px;
        EXPECT_EQ(image.pixelColor(60, 32), QColor(0, 0, 0)); // beyond the ring's end
        EXPECT_EQ(picture.Error, static_cast<GLenum>(GL_NO_ERROR));
        seen.push_back(mantle);
        std::filesystem::remove(path);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    fixtures::Reset_Modules();
}

namespace {

// The banded display of the result with the NaN and `edge` at the top face, checked as the test below
// says; `shot` names its picture.
void Post_Read_Expect_No_Value_Bands(double edge, const char* shot) {
    fixtures::Reset_Modules();
    const std::string path = Post_Read_Result(true, edge);
    PST.File.Set(path);
    ASSERT_TRUE(Q3DSRF_Open_Result(path));
    PST.Variable = Model_Word(-61, 0);
    Read_QUELM3D_Q3DSRF(path, "R");
    ASSERT_EQ(PST.nWPCS, 1);
    const Model& body = PST.WPCS(1);
    EXPECT_DOUBLE_EQ(body.Range_Max, 40.0);
    Color_Set_Defaults(0);
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.Stop[1] = body.Range_Min;
    map.Stop[map.nStop] = body.Range_Max;
    Color_Set_Defaults(2);
    PST.Contour_Display = 1;

    // 10 pixels a unit: the point (x, y) of the top face is pixel (10 (x + 2), 10 (y + 2)).
    const Post_Window_Picture picture = Post_Window_Draw(POST_READ_WINDOW, -2, -2, 22, 22, 240, true);
    ASSERT_TRUE(picture.Made);
    const QImage& image = picture.Image;
    shots::Save_Picture(QPixmap::fromImage(image), shot);
    EXPECT_EQ(picture.Error, static_cast<GLenum>(GL_NO_ERROR));
    auto at = [&](double x, double y) {
        return image.pixelColor(static_cast<int>(10 * (x + 2)), static_cast<int>(10 * (y + 2)));
    };
    std::vector<std::uint8_t> texels;
    Contour_Texture_Image(1, 3, texels);
    auto band_colour = [&](const QColor& c) {
        for (std::size_t k = 0; k + 2 < texels.size(); k += 3)
            if (std::abs(c.red() - texels[k]) <= 2 && std::abs(c.green() - texels[k + 1]) <= 2 &&
                std::abs(c.blue() - texels[k + 2]) <= 2)
                return true;
        return false;
    };
    // The middles of the quadrilaterals: those about (5, 10) and (20, 10) grey, the rest in bands.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double x = 5 * i + 2.5, y = 5 * j + 2.5;
            SCOPED_TRACE(testing::Message() << "face at " << x << ", " << y);
            const bool grey = (i <= 1 || i == 3) && (j == 1 || j == 2);
            const QColor c = at(x, y);
            if (grey) {
                EXPECT_NEAR(c.red(), Color_No_Value, 2) << c.name().toStdString();
                EXPECT_EQ(c.green(), c.red()) << c.name().toStdString();
                EXPECT_EQ(c.blue(), c.red()) << c.name().toStdString();
            } else {
                EXPECT_TRUE(band_colour(c)) << c.name().toStdString();
                EXPECT_FALSE(c.red() == c.green() && c.green() == c.blue()) << c.name().toStdString();
            }
        }
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 0));
    std::filesystem::remove(path);
    PST.Contour_Display = 0;
    Color_Map_Current = 0;
    Color_Set_Defaults(0);
    fixtures::Reset_Modules();
}

} // namespace

// The banded display of a result whose file holds no finite value at two nodes of the top face (NaN,
// and +inf or -inf): the quadrilaterals of the top face about them (four about the NaN inside, two
// about the infinity on the edge) show the no-value grey, lit as the bands are, the other faces their
// bands' colours. The -inf is no value as well, not the 0 an effective stress below 0 is shown as.
TEST(Post_Result_Read, BandsShowTheNoValueGreyAboutNodesWithoutAFiniteValue) {
    for (const auto& [edge, shot] : {std::pair{HUGE_VAL, "post_result_bands_no_value"},
                                     std::pair{-HUGE_VAL, "post_result_bands_no_value_minus_inf"}}) {
        SCOPED_TRACE(edge);
        Post_Read_Expect_No_Value_Bands(edge, shot);
    }
}

namespace {

// The old inward orientation of a read die, made by hand: every face's corners run the other way and
// its normal points the other way.
void Post_Read_Turn_Faces_Inward(Model& die) {
    for (int f = 1; f <= die.T3.nFace; ++f) {
        std::swap(die.T3.Face(3 * f - 2), die.T3.Face(3 * f));
        for (int c = 0; c < 3; ++c) die.T3.Norm(3 * f - c) = -die.T3.Norm(3 * f - c);
    }
    for (int f = 1; f <= die.Q4.nFace; ++f) {
        std::swap(die.Q4.Face(4 * f - 3), die.Q4.Face(4 * f));
        std::swap(die.Q4.Face(4 * f - 2), die.Q4.Face(4 * f - 1));
        for (int c = 0; c < 3; ++c) die.Q4.Norm(3 * f - c) = -die.Q4.Norm(3 * f - c);
    }
}

} // namespace

// An opaque closed die read from a result hides what lies inside it: seen down the z axis, the
// workpiece (x 4 to 5, y -0.5 to 0.5, z 6 to 7) inside the wall of a revolved ring about the x axis
// (r 5 to 8, x 0 to 10) whichever way its profile runs, or inside a box die whichever way the file
// turns its triangles, is covered by the
// die's near side, which shows there the lit colour it shows beside the workpiece, that of a face
// turned to the light. The same die with its faces turned inward, as they were read before, shows the
// workpiece through its near side. Dies are drawn transparent as read; the test switches that off as
// the Transparency command does.
TEST(Post_Result_Read, AnOpaqueClosedDieHidesTheWorkpieceInsideIt) {
    struct Case {
        const char* Name;
        bool Revolved;
        bool Other_Way;    // the profile run the other way, or the triangles written turned outward
        int Beside_Column; // a pixel of the die's near side beside the workpiece, on row 32
    };
    const Case cases[] = {{"revolved ring", true, false, 16},
                          {"revolved ring, profile the other way", true, true, 16},
                          {"triangulated box", false, false, 20},
                          {"triangulated box, triangles the other way", false, true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fixtures::Reset_Modules();
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("post_result_opaque_" + std::to_string(::getpid()) + ".q3dsrf"))
                                     .string();
        Q3D_Test_File file;
        Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(1, 1, 1, 1.0);
        for (std::size_t i = 0; i < mesh.XYZ.size(); i += 3) {
            mesh.XYZ[i] += 4;
            mesh.XYZ[i + 1] -= 0.5;
            mesh.XYZ[i + 2] += 6;
        }
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 1, 0.5);
        Q3D_Test_Die_Block die;
        if (c.Revolved) {
            Q3D_Test_Profile_Die ring =
                Q3D_Test_Polygon_Profile(c.Other_Way ? std::vector<double>{0, 8, 10, 8, 10, 5, 0, 5}
                                                     : std::vector<double>{0, 5, 10, 5, 10, 8, 0, 8});
            ring.P2[0] = 1.0, ring.P2[2] = 0.0; // the axis along x
            die = Q3D_Test_Profile_Block(ring);
        } else {
            // The box x 2 to 8, y -3 to 3, z 4 to 9, its triangles written turned inward (or outward).
            const double corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                         {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
            for (const auto& p : corner)
                die.Real_XYZ.insert(die.Real_XYZ.end(), {2 + 6 * p[0], 6 * p[1] - 3, 4 + 5 * p[2]});
            const std::int32_t outward[12][3] = {{1, 4, 3}, {1, 3, 2}, {5, 6, 7}, {5, 7, 8},
                                                 {1, 2, 6}, {1, 6, 5}, {4, 8, 7}, {4, 7, 3},
                                                 {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
            for (const auto& t : outward)
                die.Real_Tri.insert(die.Real_Tri.end(),
                                    c.Other_Way ? std::initializer_list<std::int32_t>{t[0], t[1], t[2]}
                                                : std::initializer_list<std::int32_t>{t[2], t[1], t[0]});
            die.XYZ = die.Real_XYZ;
            die.Tri = die.Real_Tri;
        }
        Q3D_Test_Add_Die_Surfaces(step, {die});
        file.Steps.push_back(step);
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        PST.File.Set(path);
        ASSERT_TRUE(Q3DSRF_Open_Result(path));
        PST.Variable = Model_Word(-5, 0);
        Read_QUELM3D_Q3DSRF(path, "R");
        ASSERT_EQ(PST.nWPCS, 1);
        ASSERT_EQ(PST.nUDIE, 1);
        ASSERT_NE(PST_Shown_Stage(), nullptr);
        PST_Stage& shown = PST.PROC(Model_Word_Low(PST.Step.Stage_Word(PST.Step.Current)));
        bool switched = false;
        for (int e = 1; e <= shown.nMODL; ++e) {
            PST_Stage_Model& entry = shown.Models(e);
            if (entry.Kind != 34) continue;
            ASSERT_GT(Model_Word_High(entry.Display_Word), 0); // read transparent
            entry.Display_Word = Display_Word_For_Mode(entry.Display_Word, 6);
            PST.UDIE(1).Display_Word = entry.Display_Word;
            switched = true;
        }
        ASSERT_TRUE(switched);
        std::vector<QColor> over, beside;
        for (const bool inward : {false, true}) {
            SCOPED_TRACE(inward ? "faces turned inward" : "faces as read");
            if (inward) Post_Read_Turn_Faces_Inward(PST.UDIE(1));
            const Post_Window_Picture picture = Post_Window_Draw(POST_READ_WINDOW, -2, -8, 14, 8);
            ASSERT_TRUE(picture.Made);
            const QImage& image = picture.Image;
            shots::Save_Picture(QPixmap::fromImage(image.scaled(256, 256)),
                                QString("post_result_opaque_") + (c.Revolved ? "ring" : "box") +
                                    (c.Other_Way ? "_other_way" : "") + (inward ? "_inward" : ""));
            EXPECT_EQ(picture.Error, static_cast<GLenum>(GL_NO_ERROR));
            over.push_back(image.pixelColor(26, 32));
            beside.push_back(image.pixelColor(c.Beside_Column, 32));
        }
        ASSERT_EQ(over.size(), 2u);
        // As read: over the workpiece the die's near side, in the colour it has beside it, lit.
        EXPECT_EQ(over[0], beside[0]);
        EXPECT_GT(beside[0].red(), 200) << beside[0].name().toStdString();
        // Turned inward: the near side is not drawn, and the workpiece shows through it.
        EXPECT_NE(over[1], beside[1]);
        EXPECT_NE(over[1], over[0]);
        std::filesystem::remove(path);
    }
    fixtures::Reset_Modules();
}
