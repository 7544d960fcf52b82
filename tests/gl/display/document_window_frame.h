// A document window's paint as the program does it: the whole render pipeline (View_Render) in the
// widget's own context, with the screen fonts built for the window's size (the size a picture's
// fonts are built for), read back as the picture on the screen.
#pragma once

#include "gl/bitmap_font.h"
#include "gl/gl_state.h"
#include "gl/view_render.h"
#include "gl_paint_widget.h"
#include "model/shell/display_state.h"

#include <QImage>
#include <QOpenGLWidget>

#include <cstdint>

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
