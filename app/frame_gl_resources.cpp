#include "app/frame_gl_resources.h"

#include "gl/bitmap_font.h"
#include "gl/color_textures.h"
#include "gl/view_render.h"
#include "model/shell/display_state.h"
#include "platform/glyph_source.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>

namespace {

bool built = false;
// The font's lists hold the glyphs the glyph source draws: made without one they would stay blank for
// good, so a frame made before the source is installed leaves the font to the next build.
bool font_built = false;
// Made with the resources and deleted with them; never left to static destruction, which runs after
// the windowing system's connection may be gone.
QOffscreenSurface* surface = nullptr;

// Makes the global share context current on its surface; calls `work`; puts back what was current.
template <class Work> bool With_Share_Context(Work work) {
    QOpenGLContext* share = QOpenGLContext::globalShareContext();
    if (!share) return false;
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previous_surface = previous ? previous->surface() : nullptr;
    if (!surface) {
        surface = new QOffscreenSurface;
        surface->setFormat(share->format());
        surface->create();
    }
    if (!surface->isValid() || !share->makeCurrent(surface)) return false;
    work();
    share->doneCurrent();
    if (previous && previous_surface) previous->makeCurrent(previous_surface);
    return true;
}

// The screen's drawing area in device pixels, which the font's scale follows.
QSize Screen_Pixels() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->availableGeometry().size() * screen->devicePixelRatio();
        if (size.width() > 0 && size.height() > 0) return size;
    }
    return {1024, 768};
}

} // namespace

bool Frame_GL_Resources_Build() {
    if (built && !font_built && Glyph_Source_Installed()) {
        const QSize screen = Screen_Pixels();
        font_built = With_Share_Context([&] { GL_Build_Font(Font_Frame, screen.width(), screen.height()); });
    }
    if (built) return true;
    const QSize screen = Screen_Pixels();
    const int width = screen.width(), height = screen.height();
    const bool glyphs = Glyph_Source_Installed();
    const bool done = With_Share_Context([&] {
        if (glyphs) GL_Build_Font(Font_Frame, width, height);
        GL_Build_Contour_Textures(Contour_Textures_Frame);
    });
    font_built = done && glyphs;
    if (!done) {
        Log_Write("Frame_GL_Resources_Build, no share context");
        return false;
    }
    built = true;
    // Deleted while the share context still exists: the application object outlives the event loop.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        static bool connected = false;
        if (!connected) {
            connected = true;
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { Frame_GL_Resources_Delete(); });
        }
    }
    return true;
}

void Frame_GL_Resources_Delete() {
    if (!built) return;
    built = false;
    With_Share_Context([] {
        GL_Clear_All();
        if (font_built) GL_Delete_Font(Font_Frame);
        GL_Delete_Contour_Textures(Contour_Textures_Frame);
    });
    font_built = false;
    delete surface;
    surface = nullptr;
}

bool Frame_GL_Resources_Built() { return built; }
