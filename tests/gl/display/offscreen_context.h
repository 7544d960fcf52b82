// A fresh OpenGL context of the program's format, current on an off-screen surface and drawing into
// a frame-buffer object of a given size, for tests that query GL state or read back pixels.
#pragma once

#include "../../qt_test_app.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <memory>

class Offscreen_Context {
public:
    // Makes the context current with a width x height frame buffer bound and a pixel projection
    // (x right, y up, one unit a pixel). False when no context can be made.
    bool Make(int width, int height) {
        Test_Application(); // before any Qt object
        context_ = std::make_unique<QOpenGLContext>();
        surface_ = std::make_unique<QOffscreenSurface>();
        context_->setFormat(QSurfaceFormat::defaultFormat());
        if (!context_->create()) return false;
        surface_->setFormat(context_->format());
        surface_->create();
        if (!surface_->isValid() || !context_->makeCurrent(surface_.get())) return false;
        fbo_ = std::make_unique<QOpenGLFramebufferObject>(width, height,
                                                          QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!fbo_->isValid() || !fbo_->bind()) return false;
        glViewport(0, 0, width, height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, width, 0, height, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        return true;
    }

    // The frame buffer's picture; null when no context was made.
    QImage Image() {
        if (!fbo_) return QImage();
        glFinish();
        return fbo_->toImage(false);
    }

    ~Offscreen_Context() {
        if (context_ && surface_ && context_->makeCurrent(surface_.get())) fbo_.reset();
        if (context_) context_->doneCurrent();
    }

private:
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLFramebufferObject> fbo_;
};
