/*
 * Describes the surface formats for windows and off-screen pictures, and tests each by making a
 * throwaway context of it. The off-screen format is the window format with a few settings changed,
 * so a change to the window format reaches both. Each public check hands Check its own static
 * memory of the last format that worked.
 */
#include "ui/common/pixel_format.h"

#include "platform/hooks.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <map>
#include <optional>

namespace {

// The closest the system offers is taken: at least this many.
constexpr int DEPTH_BITS = 16;

bool Context_Can_Be_Made(const QSurfaceFormat& format, bool offscreen) {
    QOpenGLContext context;
    context.setFormat(format);
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared) context.setShareContext(shared);
    if (!context.create()) return false;
    // create() can succeed without giving the sharing that was asked for, so that is tested
    // separately.
    if (shared && !QOpenGLContext::areSharing(&context, shared)) return false;
    if (offscreen) {
        QOffscreenSurface surface;
        // The surface takes the format the context really got, which may differ from the one
        // requested, so that the two fit together in makeCurrent.
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
        context.doneCurrent();
    }
    return true;
}

// The last format of each kind that a context could be made of is kept; another format is tried.
bool Check(const QSurfaceFormat& format, bool offscreen, std::optional<QSurfaceFormat>& known_good) {
    // Only success is remembered: after a failure the next call makes a context again and, if that
    // fails too, shows the box again.
    if (known_good && *known_good == format) return true;
    if (Context_Can_Be_Made(format, offscreen)) {
        known_good = format;
        return true;
    }
    Hook_Message_Box("SetPixelFormat Failed", "OpenGL Error", MB_OK);
    return false;
}

} // namespace

QSurfaceFormat Pixel_Format_Window() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(DEPTH_BITS);
    format.setStencilBufferSize(0);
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
    static std::optional<QSurfaceFormat> known_good;
    return Check(Pixel_Format_Window(), false, known_good);
}

bool Pixel_Format_Set_Offscreen(int colour_bits) {
    static std::map<bool, std::optional<QSurfaceFormat>> known_good; // by alpha
    // The format depends on colour_bits only through this comparison, so 16 and 24 share one entry
    // and 32 uses the other.
    return Check(Pixel_Format_Offscreen(colour_bits), true, known_good[colour_bits >= 32]);
}
