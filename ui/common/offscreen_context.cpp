/*
 * Makes an OpenGL context that draws into a framebuffer object instead of a window, and holds the
 * one instance under the program's renderer. Create builds surface, context and framebuffer in
 * that order, each step relying on the ones before; when a step fails, Release takes down what
 * exists before Create returns its status. Create also notes the context that was current and
 * Release puts it back, so a successful Create needs a later Release.
 */
#include "ui/common/offscreen_context.h"

#include "base/message_box.h"
#include "platform/hooks.h"
#include "ui/common/pixel_format.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPointer>

#include <GL/gl.h>

#include <algorithm>

#ifndef GL_MAX_RENDERBUFFER_SIZE
#define GL_MAX_RENDERBUFFER_SIZE 0x84E8
#endif

struct Qt_Offscreen_Context::Parts {
    std::unique_ptr<QOpenGLContext> Context;
    std::unique_ptr<QOffscreenSurface> Surface;
    std::unique_ptr<QOpenGLFramebufferObject> Framebuffer;
    // Goes null by itself when that context is destroyed, and Release then skips the switch back.
    QPointer<QOpenGLContext> Previous;
    QSurface* Previous_Surface = nullptr;
};

namespace {

void Error_Box(const char* text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

// The largest framebuffer side the context can make.
int Largest_Side() {
    // Both limits are read from the current context, so one must be current here. The zero stands
    // for no answer and leaves the viewport limit alone in force.
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    // Empties the error flags, so that a query the context does not know leaves no error for later
    // drawing code to find.
    while (glGetError() != GL_NO_ERROR) {
    }
    int side = std::min(viewport[0], viewport[1]);
    if (renderbuffer > 0) side = std::min<int>(side, renderbuffer);
    return side;
}

} // namespace

Qt_Offscreen_Context::Qt_Offscreen_Context() : parts_(std::make_unique<Parts>()) {}

Qt_Offscreen_Context::~Qt_Offscreen_Context() { Release(); }

std::int32_t Qt_Offscreen_Context::Create(std::int32_t bits_per_pixel, std::int32_t width,
                                          std::int32_t height) {
    // Comes before the current context is noted; otherwise a second Create could record this
    // object's own context as the previous one.
    Release();
    Parts& p = *parts_;
    p.Previous = QOpenGLContext::currentContext();
    p.Previous_Surface = p.Previous ? p.Previous->surface() : nullptr;

    const QSurfaceFormat format = Pixel_Format_Offscreen(bits_per_pixel);
    p.Surface = std::make_unique<QOffscreenSurface>();
    p.Surface->setFormat(format);
    p.Surface->create();
    if (!p.Surface->isValid()) {
        Release();
        Error_Box("CreateCompatibleDC == W32_Null");
        return OFFSCREEN_NO_SURFACE;
    }
    // The format check tells the user itself.
    if (!Pixel_Format_Set_Offscreen(bits_per_pixel)) {
        Release();
        return OFFSCREEN_NO_FORMAT;
    }
    p.Context = std::make_unique<QOpenGLContext>();
    p.Context->setFormat(format);
    // Sharing takes effect in create(), so it has to be set before it.
    if (QOpenGLContext* share = QOpenGLContext::globalShareContext()) p.Context->setShareContext(share);
    if (!p.Context->create() || !p.Context->makeCurrent(p.Surface.get())) {
        Release();
        Error_Box("wglCreateContext == W32_Null");
        return OFFSCREEN_NO_CONTEXT;
    }
    // The limits can be asked only now that the new context is current.
    if (width > Largest_Side() || height > Largest_Side()) {
        Release();
        Error_Box("CreateCompatibleDC == W32_Null");
        return OFFSCREEN_NO_SURFACE;
    }
    QOpenGLFramebufferObjectFormat fbo_format;
    fbo_format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    fbo_format.setInternalTextureFormat(GL_RGBA8);
    p.Framebuffer = std::make_unique<QOpenGLFramebufferObject>(width, height, fbo_format);
    if (!p.Framebuffer->isValid() || !p.Framebuffer->bind()) {
        Release();
        Error_Box("CreateCompatibleDC == W32_Null");
        return OFFSCREEN_NO_SURFACE;
    }
    return OFFSCREEN_DONE;
}

bool Qt_Offscreen_Context::Make_Current() {
    Parts& p = *parts_;
    if (!p.Context || !p.Surface || !p.Framebuffer) return false;
    if (!p.Context->makeCurrent(p.Surface.get())) return false;
    // Bound again so that drawing goes into the picture, not into whatever framebuffer was bound
    // in this context last.
    return p.Framebuffer->bind();
}

void Qt_Offscreen_Context::Release() {
    Parts& p = *parts_;
    if (!p.Context && !p.Surface) return;
    // The framebuffer goes in its own context where it can be made current; otherwise Qt frees it
    // with the context.
    if (p.Framebuffer && p.Context && p.Surface && p.Surface->isValid())
        p.Context->makeCurrent(p.Surface.get());
    p.Framebuffer.reset();
    if (p.Context) p.Context->doneCurrent();
    p.Context.reset();
    p.Surface.reset();
    if (p.Previous && p.Previous_Surface) p.Previous->makeCurrent(p.Previous_Surface);
    p.Previous = nullptr;
    p.Previous_Surface = nullptr;
}

namespace {

std::unique_ptr<Qt_Offscreen_Context> Context_Maker;
std::unique_ptr<GL_Offscreen_Renderer> Renderer;

} // namespace

void Offscreen_Render_Install() {
    // The renderer is built on the maker, so the maker is made first here and destroyed last in
    // Offscreen_Render_Remove. A second call reuses both objects.
    if (!Context_Maker) Context_Maker = std::make_unique<Qt_Offscreen_Context>();
    if (!Renderer) Renderer = std::make_unique<GL_Offscreen_Renderer>(*Context_Maker);
    Install_Offscreen_Renderer(Renderer.get());
}

void Offscreen_Render_Remove() {
    // The core lets go of the renderer before it is destroyed, so it holds no pointer to a dead
    // object.
    Install_Offscreen_Renderer(nullptr);
    Renderer.reset();
    Context_Maker.reset();
}
