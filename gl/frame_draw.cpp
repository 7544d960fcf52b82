#include "gl/frame_draw.h"

#include "gl/bitmap_font.h"
#include "model/display_state.h"

#include <GL/gl.h>

namespace {

GLenum Mode_Of(Frame_Primitive p) {
    switch (p) {
    case Frame_Primitive::Points:
        return GL_POINTS;
    case Frame_Primitive::Lines:
        return GL_LINES;
    case Frame_Primitive::Line_Strip:
        return GL_LINE_STRIP;
    case Frame_Primitive::Triangles:
        return GL_TRIANGLES;
    }
    return GL_POINTS;
}

GLenum Cap_Of(Frame_Cap c) {
    switch (c) {
    case Frame_Cap::Lighting:
        return GL_LIGHTING;
    case Frame_Cap::Line_Stipple:
        return GL_LINE_STIPPLE;
    case Frame_Cap::Texture_1D:
        return GL_TEXTURE_1D;
    case Frame_Cap::Depth_Test:
        return GL_DEPTH_TEST;
    case Frame_Cap::Blend:
        return GL_BLEND;
    case Frame_Cap::Cull_Face:
        return GL_CULL_FACE;
    case Frame_Cap::Polygon_Offset_Fill:
        return GL_POLYGON_OFFSET_FILL;
    }
    return GL_LIGHTING;
}

void Draw_Text(const Frame_List& list, const Frame_Item& item) {
    const std::string& text = list.Texts[static_cast<std::size_t>(item.Text)];
    Font& font = item.Font == Frame_Font::Print ? Font_Offscreen : Font_Frame;
    const GLuint base = Bitmap_Font_Lists(font, item.Font_Size);
    if (base == 0) return;
    glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    // Raster colour is taken from the current colour when the position is set; lighting would
    // replace it.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_1D);
    glColor3ub(item.Color[0], item.Color[1], item.Color[2]);
    glRasterPos3d(item.Position[0], item.Position[1], item.Position[2]);
    Bitmap_Font_Draw(font, item.Font_Size, text);
    glPopAttrib();
}

} // namespace

void Frame_Draw(const Frame_List& list) {
    if (list.Items.empty()) return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (list.Vertex_Count() > 0) {
        glVertexPointer(3, GL_DOUBLE, 0, list.Vertex.data());
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, list.Color.data());
        glNormalPointer(GL_FLOAT, 0, list.Normal.data());
        glTexCoordPointer(2, GL_FLOAT, 0, list.Tex.data());
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const Frame_Item& item : list.Items) {
        switch (item.What) {
        case Frame_Item::Kind::Draw:
            if (item.Normals)
                glEnableClientState(GL_NORMAL_ARRAY);
            else
                glDisableClientState(GL_NORMAL_ARRAY);
            if (item.Tex)
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            else
                glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glDrawArrays(Mode_Of(item.Primitive), item.First, item.Count);
            break;
        case Frame_Item::Kind::Enable:
            glEnable(Cap_Of(item.Cap));
            break;
        case Frame_Item::Kind::Disable:
            glDisable(Cap_Of(item.Cap));
            break;
        case Frame_Item::Kind::Stipple:
            glLineStipple(item.Stipple_Factor, item.Stipple_Pattern);
            break;
        case Frame_Item::Kind::Text:
            Draw_Text(list, item);
            break;
        case Frame_Item::Kind::Shade:
            glShadeModel(item.Smooth ? GL_SMOOTH : GL_FLAT);
            break;
        case Frame_Item::Kind::Texture_1D:
            glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(item.Texture_Name));
            if (item.Texture_List != 0) glCallList(static_cast<GLuint>(item.Texture_List));
            break;
        case Frame_Item::Kind::Depth_Mask:
            glDepthMask(item.Depth_Write ? GL_TRUE : GL_FALSE);
            break;
        case Frame_Item::Kind::Cull_Side:
            glCullFace(item.Cull_Front ? GL_FRONT : GL_BACK);
            break;
        case Frame_Item::Kind::Line_Width:
            glLineWidth(item.Size);
            break;
        case Frame_Item::Kind::Point_Size:
            glPointSize(item.Size);
            break;
        }
    }
    glPopClientAttrib();
}
