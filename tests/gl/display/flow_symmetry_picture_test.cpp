// The quarter billet of flow_symmetry_fixture.h as its post window draws it with its flow lines, seen
// from -y: the billet's face on the symmetry plane y = 0 light, crossed by the black lines drawn on
// it (it showed an empty white billet, in every view).
#include "flow_line_pixels.h"
#include "flow_symmetry_fixture.h"
#include "post_window_picture.h"
#include "tests/shots.h"

#include "gl/gl_scene_least.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(Flow_Symmetry_Picture, TheLinesCrossTheBilletsFaceOnTheSymmetryPlane) {
    for (const char* file : {"g3_flow_tri.q3dsrf", "g3_flow_quad.q3dsrf"}) {
        SCOPED_TRACE(file);
        std::string path;
        ASSERT_TRUE(flow_symmetry::Read(file, path));
        ASSERT_GE(ISO.nWPCS, 1);
        const ISO_Record& iso = ISO.WPCS(1);
        ASSERT_GT(iso.Segment.nSegment, 0);
        constexpr int size = 360;
        const Post_Window_Picture picture = Post_Window_Draw_View(post_view::WINDOW, size);
        ASSERT_TRUE(picture.Made);
        EXPECT_EQ(picture.Error, static_cast<GLenum>(GL_NO_ERROR));
        const QImage& image = picture.Image;
        shots::Save_Picture(QPixmap::fromImage(image),
                            QString("flow_symmetry_") +
                                (std::string(file).find("quad") != std::string::npos ? "quad" : "tri"));
        // The pixel of a model point, through the view and the box (rows from the top).
        const Window_View& view = MDI.MDI_Table(post_view::WINDOW);
        const auto pixel = [&](const double* p) {
            double v[3];
            View_Transform_Point(view, p, v);
            const double* box = view.View_Box;
            return QPoint(static_cast<int>((v[0] - box[0]) / (box[2] - box[0]) * size),
                          size - 1 - static_cast<int>((v[1] - box[1]) / (box[3] - box[1]) * size));
        };
        // The middles of the segments inside the face, a little clear of its rim, are black, and the
        // face between them light.
        const double lo[3] = {0.5, 0, 0.5}, hi[3] = {11.5, 0, 13.5};
        const QRect face = QRect(pixel(lo), pixel(hi)).normalized();
        const Flow_Line_Pixels seen = Flow_Line_Pixels_In(image, iso, face, pixel);
        ASSERT_GT(seen.Inside, 100);
        EXPECT_GE(seen.Drawn, seen.Inside * 95 / 100)
            << seen.Drawn << " of " << seen.Inside << " segment middles drawn black";
        EXPECT_GT(seen.Face_Light, face.width() * face.height() / 4) << "the billet's face between the lines";
        std::filesystem::remove(path);
    }
    post_view::Reset_Post_Records();
}
