/*
 * Sets the fixed-function state of whichever OpenGL context is current, so one must be current
 * before the call. Mode 0 writes the constants below into it without reading the window table;
 * mode 1 writes only the two light positions, so neither mode stands in for the other.
 */
#include "gl/gl_state.h"

#include "model/shell/display_state.h"
#include "model/shell/window_table.h"

#include <GL/gl.h>

// A reference, not a copy: assigning to it changes Font_Frame.Scale itself.
float& GL_Line_Width = Font_Frame.Scale;

namespace {

constexpr GLfloat LIGHT0_AMBIENT[4] = {0.2f, 0.2f, 0.2f, 1.0f};
constexpr GLfloat LIGHT0_DIFFUSE[4] = {0.65f, 0.65f, 0.65f, 1.0f};
constexpr GLfloat LIGHT0_SPECULAR[4] = {0.2f, 0.2f, 0.2f, 1.0f};
constexpr GLfloat LIGHT1_AMBIENT[4] = {0.15f, 0.15f, 0.15f, 1.0f};
constexpr GLfloat LIGHT1_DIFFUSE[4] = {0.65f, 0.65f, 0.65f, 1.0f};
constexpr GLfloat LIGHT1_SPECULAR[4] = {0.2f, 0.2f, 0.2f, 1.0f};
constexpr GLfloat SHININESS = 32.0f;

void Default_State() {
    glDepthFunc(GL_LESS);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With this off, OpenGL does not rescale normals, so lit vertices need unit normals.
    glDisable(GL_NORMALIZE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glShadeModel(GL_FLAT);
    glPolygonOffset(1.0f, 1.0f);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glLightfv(GL_LIGHT0, GL_AMBIENT, LIGHT0_AMBIENT);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, LIGHT0_DIFFUSE);
    glLightfv(GL_LIGHT0, GL_SPECULAR, LIGHT0_SPECULAR);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT1, GL_AMBIENT, LIGHT1_AMBIENT);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, LIGHT1_DIFFUSE);
    glLightfv(GL_LIGHT1, GL_SPECULAR, LIGHT1_SPECULAR);
    glDisable(GL_LIGHT1);
    // Chosen before GL_COLOR_MATERIAL is enabled, since enabling at once copies the current colour
    // into the tracked parameters.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glMaterialf(GL_FRONT, GL_SHININESS, SHININESS);
    glEnable(GL_COLOR_MATERIAL);
    glLineWidth(GL_Line_Width);
    // A context that has drawn before (a widget's reused context) may have these on: the passes
    // switch them on only around their own drawing.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_LINE_STIPPLE);
}

void Light_Positions(const Window_View& view) {
    GLfloat position[4];
    for (int k = 0; k < 4; ++k) position[k] = static_cast<GLfloat>(view.Light_Position[k]);
    // OpenGL transforms the position by the modelview matrix current at this call, so that must be
    // identity for eye coordinates.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT1, GL_POSITION, position);
}

} // namespace

void GL_Set_Default_State(std::int32_t id, std::int32_t mode) {
    if (mode == 0) {
        Default_State();
    } else if (mode == 1) {
        // Window numbers start at 1; a rejected one leaves both lights where they were.
        if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Count()) return;
        Light_Positions(MDI.MDI_Table(id));
    }
}
