// The bodies of the post records as a post-processing window draws them, read back as a picture: the
// window looks down the z axis at the box x0..x1, y0..y1 (z -100..100) on a black background.
#pragma once

#include "gl/color_textures.h"
#include "gl/facing_flags.h"
#include "gl/gl_state.h"
#include "gl/post_models.h"
#include "model_fixtures.h"
#include "offscreen_context.h"

#include <QImage>

#include <cstring>

struct Post_Window_Picture {
    bool Made = false; // an OpenGL context was made
    QImage Image;
    GLenum Error = GL_NO_ERROR; // glGetError after the drawing
};

// Draws into a size x size picture through post-processing window `window` as it stands (its View_Box
// and View_Matrix set). With `bands` the frame's contour textures are built in the picture's context
// for the drawing, and deleted after.
inline Post_Window_Picture Post_Window_Draw_View(std::int32_t window, int size = 64, bool bands = false) {
    Post_Window_Picture picture;
    const double* box = MDI.MDI_Table(window).View_Box;
    Offscreen_Context context;
    if (!context.Make(size, size)) return picture;
    picture.Made = true;
    GL_Set_Default_State(0, 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(box[0], box[2], box[1], box[3], box[4], box[5]);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (bands) GL_Build_Contour_Textures(Contour_Textures_Frame);
    PST_Update_Body_Facing(window);
    PST_Update_Flow_Facing(window);
    PST_Draw_Process_Models(window);
    picture.Image = context.Image();
    picture.Error = glGetError();
    if (bands) GL_Delete_Contour_Textures(Contour_Textures_Frame);
    return picture;
}

// The same through a post-processing window made here, looking down the z axis at the box x0..x1,
// y0..y1 (z -100..100).
inline Post_Window_Picture Post_Window_Draw(std::int32_t window, double x0, double y0, double x1, double y1,
                                            int size = 64, bool bands = false) {
    Window_View& w = fixtures::New_Window(MDI_KIND_POSTPROCESSING);
    for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    const double box[6] = {x0, y0, x1, y1, -100, 100};
    std::memcpy(w.View_Box, box, sizeof box);
    return Post_Window_Draw_View(window, size, bands);
}
