// The shared body record. Every body the program shows, edits, positions, meshes or exports (an
// imported surface, a workpiece or die of the project, a symmetry plane, a 2-D profile, a body of a
// result step) is one `Model`, held in the growable arrays of the data modules and deep-copied
// between them, never shared.
//
// Mesh vocabulary, common to every mesh record of the program: a record is made of component groups
// (V3 vertices, E2 edges, T3 triangles, Q4 quadrilaterals, T4 tetrahedra, H8 hexahedra, and the
// point-sequence groups). A group holds flat lists with a fixed stride per item; item i (from 1)
// occupies elements (i - 1) * stride + 1 .. i * stride. A stored item number 0 means "none". The
// used count (n...) says how many items are in use; while it is positive every list of the group
// holds at least n * stride elements. `Type` codes: positive = in use, 0 or below = not in use.
//
// The k words (kXYZ, kEdge, kFace, kPoly, kVal) are the body's kept count: the number of the body's
// own items before mirror copies are appended by the result readers. They are 0 in a new record and
// carried by the copy. The capacity of a group is the length of its lists. The sequence groups'
// kLine, kSet and kLinePt are real capacities.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

// Strides of the lists, per item.
constexpr int MODEL_XYZ_STRIDE = 3;
constexpr int MODEL_NORM_STRIDE = 3;
constexpr int MODEL_LINE_VAL_STRIDE = 3; // x, y of a profile point and its corner radius
constexpr int MODEL_LINE_IDX_STRIDE = 4;

// Result values of the body: the result readers store three values per node and per mirrored copy
// (a scalar field uses one per node); `nVal` is the number of result nodes.
struct Model_Result_Group {
    Array_R8 Val1;
    Array_R8 Val2;
    std::int32_t nVal = 0;
    std::int32_t kVal = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// Vertices: coordinates, one edge and one face at each vertex, a type (positive = in use), an item
// flag and the facing flag.
struct Model_V3 {
    Array_R8 XYZ; // 3 per vertex
    Array_I4 Edge;
    Array_I4 Face;
    Array_I4 Type;      // <= 0 not in use, 1 in use, 2 on the boundary of a 2-D body
    Array_I1 Item_Flag; // cleared when the group is built, carried by copies
    Array_I1 Show;      // facing flag: 1 faces the viewer, -1 faces away
    std::int32_t nXYZ = 0;
    std::int32_t kXYZ = 0;
    std::uint8_t Flag_A = 0; // 1 with Flag_B asks the result import for a vertex merge
    std::uint8_t Flag_B = 0;
};

// Edges: end vertices (smaller first where the builder sorts them), the faces on either side (0 =
// none; triangles when T3 is in use, else quadrilaterals), a per-edge real (the angle between the
// faces: degrees from the folding code, radians from the outline step; each writer reads its own),
// a type (<= 0 deleted, 1 ordinary, 2 feature or boundary, 9001 more than two faces, 9002 beside a
// degenerate face, 9003 open, 9999 skipped by the edge drawing).
struct Model_E2 {
    Array_I4 Edge; // 2 per edge
    Array_I4 Face; // 2 per edge
    Array_R8 Angl;
    Array_I4 Type;
    Array_I1 Item_Flag;
    Array_I1 Show;
    std::int32_t nEdge = 0;
    std::int32_t kEdge = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};

// Triangles (Corners = 3) and quadrilaterals (Corners = 4): corner vertices, unit normal, edges
// (always positive; side k joins corners k and k + 1, the orientation lives in the corner order),
// a face group (positive in use, negative disabled), item and facing flags.
template <int Corners> struct Model_Face_Group {
    static constexpr int CORNERS = Corners;
    Array_I4 Face; // Corners per face
    Array_R8 Norm; // 3 per face
    Array_I4 Edge; // Corners per face
    Array_I4 Type;
    Array_I1 Item_Flag;
    Array_I1 Show;
    std::int32_t nFace = 0;
    std::int32_t kFace = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};
using Model_T3 = Model_Face_Group<3>;
using Model_Q4 = Model_Face_Group<4>;

// Tetrahedra (Corners = 4) and hexahedra (Corners = 8): the corner vertices of each cell.
template <int Corners> struct Model_Cell_Group {
    static constexpr int CORNERS = Corners;
    Array_I4 Poly; // Corners per cell
    Array_I1 Item_Flag;
    std::int32_t nPoly = 0;
    std::int32_t kPoly = 0;
    std::uint8_t Flag_A = 0;
    std::uint8_t Flag_B = 0;
};
using Model_T4 = Model_Cell_Group<4>;
using Model_H8 = Model_Cell_Group<8>;

// Point sequences: flow lines of result bodies, boundary loops of 2-D profiles and outlines. A 2-D
// profile keeps per point (x, y, corner radius) in `Line_Val` and four integers in `Line_Idx`;
// outlines keep the loop ends in `Set_Idx` (cumulative) and the loop entries in `Line_Point`.
struct Model_Line {
    Array_R8 Line_Val; // 3 per point
    Array_I4 Line_Idx; // 4 per point
    std::int32_t nLine = 0;
    std::int32_t kLine = 0;
};
struct Model_Line_Set {
    Array_I4 Set_Idx;
    std::int32_t nSet = 0;
    std::int32_t kSet = 0;
};
// What a DXF profile keeps beside its corner list (Line): a flag per corner (Corner_Flag, with its
// own count), the DXF entities its outline was built from (entity number, kind 2 line or 3 arc, and
// an auxiliary word per segment), and the numbering state of the DXF window.
struct Model_Profile {
    Array_I4 Corner_Flag;
    std::int32_t nCorner_Flag = 0;
    Array_I4 Segment_Entity;
    Array_I4 Segment_Kind;
    Array_I4 Segment_Aux;
    std::int32_t nSegment = 0;
    std::int32_t ID = 0;     // identifier shown in the DXF window (0: not numbered)
    std::uint8_t Picked = 0; // 1 once the identifier was given by a click
    double Offset = 0;       // offset of the profile set in the offset dialog
};
struct Model_Line_Point {
    Array_I4 Point_Vtx; // vertex number in V3
    Array_I4 Point_Aux1;
    Array_I4 Point_Aux2;
    std::int32_t nLinePt = 0;
    std::int32_t kLinePt = 0;
};

// Display modes kept in the low half of `Display_Word`.
enum Model_Display_Mode : std::int16_t {
    MODEL_SHOW_FACES = 1,
    MODEL_SHOW_FACES_EDGES = 2,
    MODEL_SHOW_FACES_VALUE_EDGES = 3,
    MODEL_SHOW_EDGES = 4,
    MODEL_SHOW_VALUE_EDGES = 5,
};

// Body kinds.
constexpr std::int32_t MODEL_KIND_2D = 4;
constexpr std::int32_t MODEL_KIND_SURFACE = 5;
constexpr std::int32_t MODEL_KIND_VOLUME = 6;

struct Model {
    double Ref_P1[3] = {}; // reference points (a die's rotation axis); moved as points
    double Ref_P2[3] = {};
    std::uint8_t Model_Flag = 0; // 1 when a die turns about its own axis; 0 for imported bodies
    // 1 when a row of a symmetry surface's motion table (its fifth column) is not zero; a byte of its
    // own, read from other words of the file than Model_Flag. 0 in a new record, carried by the copy.
    std::uint8_t Table_Flag = 0;
    std::int32_t Kind = 0;      // 4 two-dimensional, 5 triangulated surface, 6 volume mesh
    std::int32_t Layer_Exp = 0; // 2^n layers of the automatic layering of thin plates
    std::int32_t Tag = 0;       // identifier from the simulation information, 0 otherwise
    std::int32_t Dim = 0;       // 3 for 3-D bodies, 2 for 2-D bodies
    // Body frame. Local_A and Local_B also hold shape sizes of generated shapes.
    double Local_A[3] = {};
    double Local_B[3] = {};
    double Local_O[3] = {};
    double Local_U[3] = {};
    double Local_V[3] = {};
    // Grid and flow-line settings (members 1 to 9 of the body's setting list): negative counts mean
    // "User Defined", positive "Automatic".
    std::int32_t Grid_Mode = 0;
    std::int32_t Grid_Count[3] = {};
    std::int32_t Flow_Count[3] = {};
    std::int32_t Grid_Aux[2] = {100, 100}; // the die's two element-count settings
    // Legend range of the shown result (RV.Max_All is Range_Max): the run's range that the result
    // readers write into every body they fill, the legend's global pair and the die-wear arrows' scale.
    double Range_Min = 0;
    double Range_Max = 0;
    // Range of the values in R1 for this body.
    double Value_Min = 0;
    double Value_Max = 0;
    Model_Result_Group R1;
    Model_Result_Group R2; // every builder leaves its count at 0
    Model_V3 V3;
    Model_E2 E2;
    Model_T3 T3;
    Model_Q4 Q4;
    Model_T4 T4;
    Model_H8 H8;
    Model_Line Line;
    Model_Line_Set Line_Set;
    Model_Line_Point Line_Point;
    // DXF profile fields. The corner list is Line (Corner = Line.Line_Val, Corner_Attr =
    // Line.Line_Idx, nCorner = Line.nLine); the stage role is the DXF_Profile_Role word
    // (model/dxf/dxf_profile_roles.h); nHeatElem is Grid_Aux[1] and nHeatSub Grid_Aux[0], the order the
    // simulation files carry them in (model/dxf/autoedit_heat.h).
    Model_Profile Profile;
    std::uint8_t Seq_Flag_A = 0; // the two flags of the point sequences
    std::uint8_t Seq_Flag_B = 0;
    Fixed_Text<80> Name;
    std::uint8_t Name_Flag = 0; // 1 when a name was given (bodies taken from a result step)
    // Low half: display mode (negative = hidden, mode is the absolute value). High half: positive
    // draws the body blended with its alpha, 0 or negative opaque.
    std::int32_t Display_Word = 0;
    // Low half: node number labels, high half: element number labels (1 on, 0 off).
    std::int32_t Label_Word = 0;
    std::uint8_t Color[4] = {}; // red, green, blue, alpha
    // Nonzero: a fixed pattern of the faces (every second one and the multiples of 5 and 7) is drawn
    // in a shade of the body's colour (Face_Hatch_Color, gl/model_faces.h). 0 in a new record, carried
    // by the copy.
    std::uint8_t Hatch = 0;
    double Range[6] = {}; // xmin, xmax, ymin, ymax, zmin, zmax
    double Volume = 0;    // enclosed volume of a closed surface (mm^3); signed area of a 2-D body
    double Measure_2 = 0; // reference length; a tenth of it is a merge tolerance
    // Surface problems found when the edge-to-face references were built and by the outline step.
    // While nMulti and nOpen are 0 the body counts as closed and back faces are skipped.
    std::int32_t nMulti = 0; // edges with more than two faces
    std::int32_t nNull = 0;  // faces with a zero normal
    std::int32_t nOpen = 0;  // open edges
};

// The two 16-bit halves of a display or label word.
std::int16_t Model_Word_Low(std::int32_t word);
std::int16_t Model_Word_High(std::int32_t word);
std::int32_t Model_Word(std::int16_t low, std::int16_t high);

// Brings a record into the state of a newly added array record: every list released, every count 0,
// Grid_Aux 100 and 100, blank name, display mode 1 with the given high half (-1 opaque, 1
// transparent), no labels, the current colour of the Color module.
void Model_Reset(Model& m, std::int16_t display_high = -1);

// Releases every list of every group and sets every count to 0; other fields stay.
void Model_Release(Model& m);

// Deep copy of one record into another: every field that is not a list is copied; then, for each
// group (R1, R2, V3, E2, T3, Q4, T4, H8, Line, Line_Set, Line_Point) whose used count is positive,
// each list of the target becomes a copy of the source list over its whole length (beyond the used
// items too); the lists of a group whose used count is 0 or less are left as the target had them.
void SRF_Copy_Model(const Model& source, Model& target);

// Group list sizing: resize every list of the group to n items times its stride, keeping the
// contents (new elements 0). The counts are the caller's to set. n <= 0 releases the lists.
void Model_Resize_R1(Model& m, int n);
void Model_Resize_R2(Model& m, int n);
void Model_Resize_V3(Model& m, int n);
void Model_Resize_E2(Model& m, int n);
void Model_Resize_T3(Model& m, int n);
void Model_Resize_Q4(Model& m, int n);
void Model_Resize_T4(Model& m, int n);
void Model_Resize_H8(Model& m, int n);
void Model_Resize_Line(Model& m, int n);
void Model_Resize_Line_Set(Model& m, int n);
void Model_Resize_Line_Point(Model& m, int n);

// Fields of a record built by the import converters (STL, Bulk Data, simulation-information die):
// kind, dimension, frame, grid settings, no result or sequence data, no labels, the colour of the
// n-th imported body. Mesh lists, range, volume and problem counters are the converter's to fill.
void Model_Import_Defaults(Model& m, std::int32_t kind, int n);

// Bounding box of the vertices in use (V3.Type positive); six zeros when there is none. One code with
// MODL_Range (mesh/modl_tools.cpp).
void WSP_Range(Model& m);

// Hides (stores minus the mode) or shows (stores the mode) the body; the high half is unchanged.
void Model_Set_Hidden(Model& m, bool hidden);
// Sets the display mode (1..5) and shows the body; the high half is unchanged.
void Model_Set_Display_Mode(Model& m, std::int16_t mode);
// Negates the transparency half and shows the body.
void Model_Toggle_Transparency(Model& m);
bool Model_Is_Hidden(const Model& m);
// Display mode to draw with: the absolute low half, any value outside 1..5 drawn as 1.
int Model_Draw_Mode(const Model& m);
// True while the body counts as closed: no non-manifold and no open edges.
bool Model_Is_Closed(const Model& m);

// Members 2, 3, 5 and 6 of the body's setting list, which the 2-D grid dialog edits as its
// "automatic grid" list (k = 1..4). Returns a reference into the record.
std::int32_t& Model_AutoGrid(Model& m, int k);

// Kinds of a rigid transform, as Model_Transform applies them.
constexpr std::int32_t MODEL_TRANSFORM_MOVE = 1;   // a translation: positions only
constexpr std::int32_t MODEL_TRANSFORM_ROTATE = 2; // a rotation (or a rotation and a shift)
constexpr std::int32_t MODEL_TRANSFORM_MIRROR = 3; // a reflection: orientation reversed as well

// Rigid transform by a 4 x 4 matrix in the layout of the matrix routines (a row point (x, y, z, 1)
// times the matrix, the translation in row 4, see base/matrix_transform.h). Every kind moves the
// vertices (in use or not), the two reference points Ref_P1 and Ref_P2, the frame origin Local_O and
// the first two values of each profile point (Line, taken as a point in the plane z = 0; its third
// value stays). A rotation also turns the triangle and quadrilateral normals and the frame axes
// Local_U and Local_V as directions, without renormalising. A mirror does what a rotation does and
// then keeps the outward sense of the mesh: every triangle's first and third corners change places
// (its first and second edge slots with them, so that side k still joins corners k and k + 1),
// every quadrilateral's second and fourth corners (edge slots reversed); when the profile list is
// not empty its entries (Line_Val with Line_Idx) are reversed and the two ends of every edge
// exchanged. Any other kind changes nothing but the range. A record with neither vertices nor
// profile points is left as it is; otherwise the range is recomputed (WSP_Range).
void Model_Transform(Model& m, const double matrix[16], std::int32_t kind);
