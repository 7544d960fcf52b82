/*
 * Builds the OpenGL formats for windows and offscreen surfaces and tests each by making a
 * throwaway context. The offscreen format starts from the window one, so a change there reaches
 * both unless it is overridden. A success is remembered per format for the rest of the run, while
 * a failure shows the message box and is tried again at the next call.
 */
#include "app/pixel_format.h"

#include "platform/hooks.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <algorithm>

namespace {

constexpr int DEPTH_BITS_MINIMUM = 16;

bool Context_Can_Be_Made(const QSurfaceFormat& format, bool offscreen) {
    QOpenGLContext context;
    context.setFormat(format);
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared) context.setShareContext(shared);
    if (!context.create()) return false;
    // create() can succeed without the sharing that was asked for, so this is tested separately.
    if (shared && !QOpenGLContext::areSharing(&context, shared)) return false;
    if (offscreen) {
        QOffscreenSurface surface;
        // The surface takes the format the context really got, which may differ from the one
        // requested.
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
        context.doneCurrent();
    }
    return true;
}

bool Check(const QSurfaceFormat& format, bool offscreen, bool& known_good) {
    if (known_good) return true;
    if (Context_Can_Be_Made(format, offscreen)) {
        known_good = true;
        return true;
    }
    Hook_Message_Box("SetPixelFormat Failed", "OpenGL Error", MB_OK);
    return false;
}

} // namespace

QSurfaceFormat Pixel_Format_Window() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    // Raises a smaller or unset depth: Qt's unset -1 becomes 16, while 24 stays 24.
    format.setDepthBufferSize(std::max(format.depthBufferSize(), DEPTH_BITS_MINIMUM));
    return format;
}

QSurfaceFormat Pixel_Format_Offscreen(int colour_bits) {
    QSurfaceFormat format = Pixel_Format_Window();
    format.setSwapBehavior(QSurfaceFormat::SingleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(colour_bits >= 32 ? 8 : 0);
    return format;
}

bool Pixel_Format_Set() {
    static bool known_good = false;
    return Check(Pixel_Format_Window(), false, known_good);
}

bool Pixel_Format_Set_Offscreen(int colour_bits) {
    static bool known_good_24 = false;
    static bool known_good_32 = false;
    return Check(Pixel_Format_Offscreen(colour_bits), true,
                 colour_bits >= 32 ? known_good_32 : known_good_24);
}
