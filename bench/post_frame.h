// The first frame of a result step in a post-processing window, for the result read benchmarks: an
// off-screen GLX surface of a 1280 x 1024 window with its context, and post-processing window 1 over
// it. Needs a display (run the benchmarks under xvfb-run). Include it after every other header: the
// X11 headers' macros would spoil ordinary names in headers that follow.
#pragma once

#include "gl/color_textures.h"
#include "gl/facing_flags.h"
#include "gl/gl_state.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "gl/view_render.h"
#include "model/post_view/color_maps.h"
#include "model/shell/window_table.h"
#include "platform/software_renderer.h"

#include <cstring>

#include "gl_offscreen.h"

inline constexpr int Post_Frame_Width = 1280;
inline constexpr int Post_Frame_Height = 1024;

// An off-screen GLX surface of the window's size with its context, current for the whole run, made
// ready as the program makes a document window's context: the default state (without it light 1,
// which lights the contour bands, keeps GL's black colours and the bands come out black) and the
// contour textures of the legends' default colours, which the program builds at start in the
// context every window shares (without them the bands come out untextured, and built before the
// colours exist, grey). The screen's fonts are not built: the X11 headers here clash with the record
// that holds them, so texts draw nothing.
inline bool Post_Frame_Gl_Current() {
    static const bool made = [] {
        Prepare_Drawing_Process(); // as the program does at start, before anything draws
        if (!Gl_Offscreen_Make_Current(Post_Frame_Width, Post_Frame_Height)) return false;
        Color_Set_Defaults(0);
        GL_Build_Contour_Textures(Contour_Textures_Frame);
        GL_Set_Default_State(0, 0);
        return true;
    }();
    return made;
}

// Post-processing window 1 over the whole surface.
inline void Post_Frame_Window() {
    MDI_Init(MDI);
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& w = MDI.MDI_Table(1);
    w.Kind = MDI_KIND_POSTPROCESSING;
    const std::int32_t area[4] = {0, 0, Post_Frame_Width, Post_Frame_Height};
    std::memcpy(w.Client_Area, area, sizeof area);
    std::memcpy(w.Viewport, area, sizeof area);
}
