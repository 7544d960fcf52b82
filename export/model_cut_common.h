// What the cut-away of the hidden-line model shares between its steps: the look-ups of the shown
// step, stage and model entries of the post view, of the section record, iso record and body of an
// entry, the view transform of a window, and the exact growth of the hidden-line lists.
//
// Names of the post records as the cut-away reads them: the shown variable code is the absolute low
// half of PST.Variable; the cutting mode is the low half of PST.Cut_Word; the section plane is
// PST.Cut.Plane (normal 1..3, point 5..7); the contour mode PST.Contour_Display. Of a section record
// (CUT_Section): the section count is IP.nIP (one entry per section vertex), the magnitude of vertex i
// IP.Scal(i), its vector IP.Vect(3i-2 .. 3i), its active mark V3.Type(i), its facing flag V3.Show(i);
// the mark of a section line is E2.Type, the active value of a section face T3.Type and its facing
// flag T3.Show. Of an iso record: the section point base is Point.nPoint and the point count the
// end count Point.nPoint2 (the same for segments); the value of point i is Point.Normal(i), the colour
// of segment s Segment.Value(3s-2 .. 3s) and its mark Segment.List1(s). The vector value range of a
// body is Value_Min .. Value_Max.
#pragma once

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

#include <cstdint>

// Body kinds of a stage model entry: 30 .. 33 workpiece, 34 .. 37 upper die, 38 .. 41 lower die.
enum MODL_Cut_Body_Kind { MODL_CUT_NONE = 0, MODL_CUT_WPCS = 1, MODL_CUT_UDIE = 2, MODL_CUT_LDIE = 3 };

MODL_Cut_Body_Kind MODL_Cut_Kind_Of(std::int32_t kind_code);

// The shown variable code: |low half of PST.Variable|.
int MODL_Cut_Variable_Code();
// The cutting mode: the low half of PST.Cut_Word (1 = cut-away view).
int MODL_Cut_Mode();

// The window record of document window id; nullptr for an id outside MDI_Table.
const Window_View* MODL_Cut_Window(int window);

// The stage of the current step, or 0 when the step count is below 1, the current step lies outside
// 1 .. count, the stage (low half of the step's packed word) outside 1 .. PST.nPROC or the stage has
// no model entry.
int MODL_Cut_Current_Stage();

// Model entry k of a stage; nullptr when the stage or k lies outside the lists.
const PST_Stage_Model* MODL_Cut_Entry(int stage, int k);
// Entries of a stage to walk (nMODL within the list); 0 for a stage outside PST.PROC.
int MODL_Cut_Entry_Count(int stage);

// Section record, iso record and post body of the body `index` of a kind; nullptr when the index is
// below 1 or above the module's count (CUT, ISO or PST) of that kind.
const CUT_Section* MODL_Cut_Section_Of(MODL_Cut_Body_Kind kind, int index);
const ISO_Record* MODL_Cut_Iso_Of(MODL_Cut_Body_Kind kind, int index);
const Model* MODL_Cut_Body_Of(MODL_Cut_Body_Kind kind, int index);

// out = (p, 1) multiplied as a row by the window's view matrix, first three components.
void MODL_Cut_View_Point(const Window_View& view, const double* p, double* out);

// The section faces the viewer: -CUT.Normal . (third column of the view matrix) >= EPS_R8.
bool MODL_Cut_Section_Faces_Viewer(const Window_View& view);

// A colour component in 0 .. 1 as a byte: c * 255 rounded half away from zero, kept within 0 .. 255.
std::uint8_t MODL_Cut_Color_Byte(double c);

// Exact growth of HDN: when n exceeds the capacity, the group's lists take n items (contents kept,
// new entries cleared) and the capacity becomes n. Vertices: XYZ, Vertex_Flag. Edges: Edge,
// Edge_RGB, Edge_Flag. Faces: Face, Face_Range, Face_Flag.
void MODL_Cut_Reserve_Vertices(int n);
void MODL_Cut_Reserve_Edges(int n);
void MODL_Cut_Reserve_Faces(int n);

// Appends one vertex (in use) behind HDN.V3.nXYZ, whose room the caller reserved; returns its number.
int MODL_Cut_Append_Vertex(const double* xyz);
// Appends one edge (in use) with its colour; the room is the caller's.
void MODL_Cut_Append_Edge(int a, int b, const std::uint8_t* rgb);
// Appends one face (in use); the room is the caller's. Face values are not written.
void MODL_Cut_Append_Face(int a, int b, int c);
