// Pickable drawing of the project, workspace and pre-processing windows: what a selection pass
// (gl/select_render.h) draws there, only faces, each under the three names object code, model number,
// face number (model/records/pick_buffer.h). The hit decoding tells the model and the face from them; a tool
// that works on nodes takes them from the picked face. The triangle, edge and vertex emitters below
// serve the tools that pick those entities themselves; their caller gives the code and model number.
//
// Face codes: project windows 2300 workpieces, 2600 upper dies, 2900 lower dies; pre-processing
// windows 4300, 4600, 4900 and 5200 for symmetry planes; workspace windows 1300.
//
// Every pass comes in two forms: one appends to a frame list (tests read it without a display), the
// other draws that list into the current context, which a selection pass has put in selection mode.
// Each pass turns the depth test on before its faces and off after them.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// The projection a selection pass draws under (pick matrix included, 16 doubles by column as GL keeps
// it; the model-view is the identity). While it is set, the pick emitters leave out faces that lie
// wholly outside the pick region, which changes no hit and keeps the picking of large models fast.
void Pick_Set_Region(const double projection[16]);
// No region: every face is emitted.
void Pick_Clear_Region();

// The faces of one model for selection, under the names (code, number, face): nothing when the model
// has no nodes or lies outside the view box. Options and words are compared with trailing blanks
// ignored; option "S" or "M" (the same drawing) goes on, any other emits nothing. Face word "CULL":
// every active triangle whose facing flag is 1, then every active quadrilateral whose facing flag is 1
// (as two triangles, face number T3.nFace + its ordinal); with another face word every active face.
// Each face is a triangle group with its turned normal.
void GL_Pick_Faces(const Window_View& view, const Model& model, std::string_view option,
                   std::string_view face_word, std::uint32_t code, std::uint32_t number, Frame_List& list);

// The triangle half of GL_Pick_Faces alone, triangle t named (code, number, t).
void GL_Pick_Triangles(const Window_View& view, const Model& model, std::string_view option,
                       std::string_view face_word, std::uint32_t code, std::uint32_t number,
                       Frame_List& list);

// The edges of one model for selection as line groups, in edge order, each named by the first face
// of the edge, E2.Face(2i-1) (0 when the edge has no face on that side or the model keeps no edge-face
// list): GL_Pick_Edges offers the edges of type above 1, GL_Pick_Edges_B those above 0, type 9999
// never. No facing test. An edge goes when the x-y box of its turned ends overlaps the view box.
// Model, option and view tests as GL_Pick_Faces.
void GL_Pick_Edges(const Window_View& view, const Model& model, std::string_view option, std::uint32_t code,
                   std::uint32_t number, Frame_List& list);
void GL_Pick_Edges_B(const Window_View& view, const Model& model, std::string_view option, std::uint32_t code,
                     std::uint32_t number, Frame_List& list);

// As GL_Pick_Edges_B, each edge named by its own number, and with face word "CULL" only the edges
// whose facing flag is 1.
void GL_Pick_Edges_Numbered(const Window_View& view, const Model& model, std::string_view option,
                            std::string_view face_word, std::uint32_t code, std::uint32_t number,
                            Frame_List& list);

// A sphere of radius Symbol_Size at every vertex of type above 0 (9999 included; with face word
// "CULL" only those whose facing flag is 1) whose square x, y +- Symbol_Size overlaps the view box,
// vertex v named (code, number, v). Slices and stacks: the sphere's diameter in pixels
// (2 Symbol_Size / Pixel_Size, rounded) held to 3 .. 64; a diameter that rounds to 0 draws nothing
// (a name with nothing under it could never be hit).
void GL_Pick_Node_Spheres(const Window_View& view, const Model& model, std::string_view option,
                          std::string_view face_word, std::uint32_t code, std::uint32_t number,
                          Frame_List& list);

// A marker sphere of the radius about the view point `point` (the callers take their world point
// through the window's View_Matrix first), as gluSphere lays it out (GL_Sphere_Glyph), with slices and
// stacks both the sphere's diameter in pixels, 2 radius / Pixel_Size rounded half away from zero, held
// to 3 .. 64 (GL_Glyph_Slices); nothing when that diameter rounds to less than 1.
void GL_Sphere_At(const double point[3], double radius, Frame_List& list);

// The shown model of a project window (sub-kinds 30-41) or a workspace window (30-33), unless hidden
// or missing.
void PRJ_Pick_Model_Faces(std::int32_t window, Frame_List& list);
void WSP_Pick_Model_Faces(std::int32_t window, Frame_List& list);

// The models of a pre-processing window's stage (its Index), in list order, of the kinds of the pass:
// workpieces (30-33); upper and lower dies (34-41); all three. Entries hidden by their display word,
// or numbered beyond their array, are skipped; a stage outside PRE.PROC or without entries draws
// nothing.
void PRE_Pick_Workpiece_Faces(std::int32_t window, Frame_List& list);
void PRE_Pick_Die_Faces(std::int32_t window, Frame_List& list);
void PRE_Pick_Model_Faces(std::int32_t window, Frame_List& list);

// Every symmetry plane of the PRE module, named (5200, plane, triangle), both sides pickable: a
// triangle seen from behind goes with its normal negated and its corners reversed, one seen edge-on
// (|normal z in view| <= EPS_R8) is left out.
void PRE_Pick_Symmetry_Planes(std::int32_t window, Frame_List& list);

// The same passes drawn into the current context.
void PRJ_Pick_Model_Faces(std::int32_t window);
void WSP_Pick_Model_Faces(std::int32_t window);
void PRE_Pick_Workpiece_Faces(std::int32_t window);
void PRE_Pick_Die_Faces(std::int32_t window);
void PRE_Pick_Model_Faces(std::int32_t window);
void PRE_Pick_Symmetry_Planes(std::int32_t window);
