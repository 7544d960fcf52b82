// A document window's paint as the program does it: the whole render pipeline (View_Render) in the
// widget's own context, with the screen fonts built for the window's size (the size a picture's
// fonts are built for), read back as the picture on the screen.
#pragma once

#include "gl/bitmap_font.h"
#include "gl/facing_flags.h"
#include "gl/gl_state.h"
#include "gl/view_render.h"
#include "gl_paint_widget.h"
#include "model/shell/display_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <QImage>
#include <QOpenGLWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>

class Document_Window_Frame : public QOpenGLWidget {
public:
    Document_Window_Frame(std::int32_t id, int width, int height) : id_(id) { resize(width, height); }
    ~Document_Window_Frame() override {
        makeCurrent();
        GL_Delete_Font(Font_Frame);
        doneCurrent();
    }
    // Shows the window and returns its picture (null when it could not be shown).
    QImage Picture() { return Show_GL_Window(*this) ? grabFramebuffer() : QImage(); }

protected:
    void initializeGL() override {
        GL_Build_Font(Font_Frame, width(), height());
        GL_Set_Default_State(id_, 0);
    }
    void paintGL() override { View_Render(id_); }

private:
    std::int32_t id_;
};

// A project window (the last record) of width x height pixels, all of it the drawing area, showing
// project workpiece 1 as a shaded cube of side `side` from corner `origin` with its twelve sides
// outlined, in colour `rgb`, seen from `towards`, through a view box `half_width` to each side of the
// centre (its height following the window's shape). Returns the window's id.
inline std::int32_t Document_Window_Cube(int width, int height, double side, fixtures::Point origin,
                                         const std::uint8_t (&rgb)[3], fixtures::Point towards,
                                         double half_width) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    Model& cube = PRJ.WPCS(1) = fixtures::Outlined_Cube(side, origin);
    cube.Display_Word = Model_Word(2, -1);
    cube.Color[0] = rgb[0], cube.Color[1] = rgb[1], cube.Color[2] = rgb[2], cube.Color[3] = 255;
    Window_View& w = fixtures::New_Window(MDI_KIND_PROJECT, 30, 1);
    const auto m = fixtures::View_Towards(towards);
    std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
    const std::int32_t area[4] = {0, 0, width, height};
    std::copy(area, area + 4, w.Client_Area);
    std::copy(area, area + 4, w.Viewport);
    const double h = half_width * height / width;
    const double box[6] = {-half_width, -h, half_width, h, -10, 10};
    std::memcpy(w.View_Box, box, sizeof box);
    Model_Update_Face_Facing(MDI.nMDI, cube);
    View_Pixel_Scale(MDI.nMDI);
    return MDI.nMDI;
}
