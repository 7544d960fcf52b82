// A document window paints through the render pipeline, in a context that shares the frame's fonts
// and contour textures.
#include "frame_fixture.h"

#include "app/frame_gl_resources.h"
#include "gl/color_textures.h"
#include "gl/view_render.h"
#include "platform/glyph_source.h"
#include "platform/qt/qt_glyphs.h"
#include "model/records/tool_module.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Document_Paint = Frame_Fixture;

std::vector<std::string> document_paint_passes;
int errors_seen = 0;

void Document_Paint_Record_Pass(const char* pass, std::int32_t) {
    document_paint_passes.emplace_back(pass);
    if (glGetError() != GL_NO_ERROR) ++errors_seen;
}

TEST_F(Document_Paint, AProjectWindowPaintsItsFrameWithoutGLErrorsAndSharesTheFrameResources) {
    Make_Frame();
    // Made with the first frame, once per process.
    ASSERT_TRUE(Frame_GL_Resources_Built());
    int size = 0;
    for (int k = 1; k <= Font_Frame.nSize && size == 0; ++k)
        if (Font_Frame.Used(k) != 0 && Font_Frame.Base(k) != 0) size = k;
    ASSERT_GT(size, 0);
    ASSERT_NE(Contour_Textures_Frame.Texture[1], 0);

    const std::uint8_t saved[3] = {Tool.Background_RGB[0], Tool.Background_RGB[1], Tool.Background_RGB[2]};
    Tool.Background_RGB[0] = 40;
    Tool.Background_RGB[1] = 90;
    Tool.Background_RGB[2] = 160;
    const std::uint8_t saved_mode = Tool.Background_Mode;
    Tool.Background_Mode = 1; // the flat background shows the colour
    const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 300, 400), "project");
    Document_View* view = Document_Window_Of(id)->View();
    document_paint_passes.clear();
    errors_seen = 0;
    View_Set_Pass_Recorder(&Document_Paint_Record_Pass);
    const QImage image = view->grabFramebuffer();
    View_Set_Pass_Recorder(nullptr);
    std::copy(saved, saved + 3, Tool.Background_RGB);
    Tool.Background_Mode = saved_mode;

    ASSERT_FALSE(document_paint_passes.empty());
    EXPECT_EQ(document_paint_passes.front(), "GL_Clear_All");
    EXPECT_NE(std::find(document_paint_passes.begin(), document_paint_passes.end(), "PRJ_Draw_Scene"),
              document_paint_passes.end());
    EXPECT_EQ(errors_seen, 0);
    ASSERT_FALSE(image.isNull());
    // The viewport above the panel band shows the background.
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 4);
    EXPECT_EQ(c.red(), 40);
    EXPECT_EQ(c.green(), 90);
    EXPECT_EQ(c.blue(), 160);

    view->makeCurrent();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(glIsList(static_cast<GLuint>(Font_Frame.Base(size))), GL_TRUE);
    EXPECT_EQ(glIsTexture(static_cast<GLuint>(Contour_Textures_Frame.Texture[1])), GL_TRUE);

    // Deleted at exit, fonts then textures; built again on demand, with the window's context still
    // current afterwards.
    Frame_GL_Resources_Delete();
    EXPECT_FALSE(Frame_GL_Resources_Built());
    EXPECT_EQ(Font_Frame.nSize, 0);
    EXPECT_EQ(Contour_Textures_Frame.Texture[1], 0);
    view->makeCurrent();
    EXPECT_TRUE(Frame_GL_Resources_Build());
    EXPECT_EQ(QOpenGLContext::currentContext(), view->context());
    EXPECT_GT(Font_Frame.nSize, 0);
    EXPECT_EQ(glIsTexture(static_cast<GLuint>(Contour_Textures_Frame.Texture[1])), GL_TRUE);

    // Built before any glyph source is installed (a frame made without the program's hooks), the font
    // waits: its lists would stay blank for every later window. The next build with a source makes it.
    Frame_GL_Resources_Delete();
    Install_Glyph_Source(nullptr);
    view->makeCurrent();
    EXPECT_TRUE(Frame_GL_Resources_Build());
    EXPECT_EQ(Font_Frame.nSize, 0);
    EXPECT_EQ(glIsTexture(static_cast<GLuint>(Contour_Textures_Frame.Texture[1])), GL_TRUE);
    Qt_Glyphs_Install();
    EXPECT_TRUE(Frame_GL_Resources_Build());
    EXPECT_GT(Font_Frame.nSize, 0);
    view->doneCurrent();
}

} // namespace
