// Shaded faces of the one body a project or workspace window shows, opaque or transparent, alone or
// with its mesh lines over them, and the face emitters they (and the DXF window) use.
//
// The emitters append the body's faces to the open triangle block of a frame list, each corner taken
// through the window's View_Matrix (the point as the row (x, y, z, 1)) and each face's normal through
// its 3 x 3 part. Quadrilaterals go as two triangles (corners 1-2-3 and 1-3-4), after the triangles, so
// a body holding both groups is drawn whole from one block. A body whose turned box lies outside the
// window's View_Box in x and y, or without nodes, emits nothing.
//
// Face mode words: "CULL" emits only the faces whose facing flag is 1 (gl/facing_flags.h); "SAME"
// emits every face, a face whose view-space normal z is below -EPS_R8 with its normal negated and its
// corners reversed, and leaves out faces seen edge-on (|z| <= EPS_R8); "DIFF" is "SAME" with the turned
// faces in grey (140, 140, 140); "NONE" and any other word emit every face as stored. Faces in use are
// those with a positive Type.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/window_table.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Red, green, blue of the mesh lines drawn over shaded faces.
constexpr std::uint8_t Mesh_Line_Color[3] = {2, 0, 0};

// Grey of the faces seen from behind in face mode "DIFF".
constexpr std::uint8_t TURNED_FACE_GREY = 140;

// The face mode words (above) as values: "CULL", "SAME", "DIFF", and None for "NONE" and any other word.
enum class GL_Face_Mode { Cull, Same, Diff, None };
GL_Face_Mode GL_Face_Mode_Of(std::string_view word);

// True when the body has nodes and the x-y box of its stored box's eight corners, taken through the
// view, overlaps the view's View_Box (each side widened by EPS_R8).
bool GL_Model_In_View(const Window_View& view, const Model& model);

// The body's nodes 1..nXYZ taken through the view: 3 doubles per node from out[0] (node k at 3(k-1)).
void View_Transform_Nodes(const Window_View& view, const Model& model, std::vector<double>& out);

// The faces in use with their normals, in the list's current colour, by the face mode word (above).
// Only option 'S' emits. Call between Begin(Frame_Primitive::Triangles, true) and End().
void GL_Model_Faces(const Window_View& view, const Model& model, char option, std::string_view face_mode,
                    Frame_List& list);

// Every face in use with its normal, in the current colour and alpha, for a transparent body.
void GL_Model_Faces_Transparent(const Window_View& view, const Model& model, char option, Frame_List& list);

// The body a project window (kind 1: sub-kind 16 symmetry plane when `symmetry`, 30-33 workpiece,
// 34-37 upper die, 38-41 lower die) or a workspace window (kind 2, sub-kinds 30-33) shows: element
// Index of its array, or nullptr for another kind or sub-kind or an index outside 1..the count.
Model* Window_Shown_Model(std::int32_t window, bool symmetry);

// The body's faces: nothing when hidden (display mode negative). Transparent (high half of the display
// word above 0): depth test on, depth writes off, lighting and blending on, the far side (front faces
// culled) and then the near side (back faces culled) in the body's four colour bytes; then blending,
// lighting and depth test off, depth writes on, back faces culled. Opaque: depth test and lighting
// on, the faces in the body's colour, "DIFF" when the surface is not closed (nMulti or nOpen not 0),
// else "CULL"; lighting and depth test off.
void Model_Draw_Shade(std::int32_t window, const Model& model, Frame_List& list);

// The faces as Model_Draw_Shade, pushed back by polygon offset, then the mesh lines (edge kinds 1 and
// above, not 9999) in Mesh_Line_Color: all of them over a transparent body or an open surface, only
// those facing the viewer ("CULL") over a closed opaque body. The lines are drawn also for a body
// without faces.
void Model_Draw_Shade_Mesh(std::int32_t window, const Model& model, Frame_List& list);

// The window's shown body (Window_Shown_Model with symmetry planes) through the kernels above.
void Window_Model_Draw_Shade(std::int32_t window, Frame_List& list);
void Window_Model_Draw_Shade_Mesh(std::int32_t window, Frame_List& list);
