// The parts of the drawing base and of the scene rendering that the DXF window uses, in the form it
// needs: the faces of a body, the marker sphere and the fit-all zoom. The emitters append to a frame
// list (gl/frame_list.h) and talk to no OpenGL context. The window itself is drawn by the render
// pipeline (View_Render) like every document window.
#pragma once

#include "gl/annotations.h"
#include "gl/bitmap_font.h"
#include "gl/clip_plane.h"
#include "gl/frame_list.h"
#include "gl/model_faces.h"
#include "gl/pick_draw.h" // GL_Sphere_At
#include "gl/view_render.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// p' = (x, y, z, 1) times the window's view matrix (stored by column, points as rows).
void View_Transform_Point(const Window_View& view, const double p[3], double out[3]);

// A sphere of the radius about c (view coordinates) with the given slices and stacks, stacks from
// the +z pole, as triangles with smooth normals: two per slice and stack.
void GL_Sphere_Triangles(const double c[3], double radius, int slices, int stacks, Frame_List& list);

// The zoom of the DXF window (the drawing base's View_Zoom for windows of kind MDI_KIND_DXF; the
// document windows keep theirs). Fit all (mode 2): the view box of the window becomes the extent of
// everything it shows, enlarged by 5 % and widened in one direction to the viewport's shape, its depth
// range (View_Box zmin, zmax) ten times the larger side either side of the drawing plane; then
// View_Pixel_Scale. Other modes and windows of other kinds are not handled here. A window without anything to
// show keeps its box.
void DXF_View_Zoom(std::int32_t window, std::int32_t mode);

// Sets the window's view box to w x h world units around (cx, cy), widened in one direction to the
// shape of its viewport; a viewport without area takes the box as it is.
void View_Box_Around(Window_View& view, double cx, double cy, double w, double h);
