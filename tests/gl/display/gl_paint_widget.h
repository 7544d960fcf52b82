// A window whose paint runs a test's drawing in a pixel projection of its viewport (origin at the
// lower left, one unit a pixel), on a black background, and whose picture the test reads back; and
// the one way a test shows an OpenGL window.
#pragma once

#include "../../qt_test_app.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>

// Shows `w` and waits until it is on the screen. False, with the test failed and the window never
// shown, where no OpenGL context can be made: the toolkit would crash flushing the window.
inline bool Show_GL_Window(QOpenGLWidget& w) {
    Test_Application();
    QOpenGLContext probe;
    probe.setFormat(QSurfaceFormat::defaultFormat());
    if (!probe.create()) {
        ADD_FAILURE() << "no OpenGL context";
        return false;
    }
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

class GL_Paint_Widget : public QOpenGLWidget {
public:
    GL_Paint_Widget(int width, int height, std::function<void(int, int)> paint) : paint_(std::move(paint)) {
        resize(width, height);
    }

    // Shows the window and returns its picture (null when it could not be shown).
    QImage Picture() {
        if (!Show_GL_Window(*this)) return QImage();
        return grabFramebuffer();
    }

    // The colour of pixel (x, y) counted from the lower left.
    static QColor Pixel(const QImage& image, int x, int y) {
        return image.pixelColor(x, image.height() - 1 - y);
    }

protected:
    void paintGL() override {
        const int w = static_cast<int>(width() * devicePixelRatioF());
        const int h = static_cast<int>(height() * devicePixelRatioF());
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, w, 0, h, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glShadeModel(GL_FLAT);
        paint_(w, h);
    }

private:
    std::function<void(int, int)> paint_;
};
