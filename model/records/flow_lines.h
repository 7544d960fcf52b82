// Material-flow and tracking displays of the post view: the 3-D flow lines and flow surfaces, the 2-D
// grid (flow) lines, the 2-D grain-flow values and the tracked points. Each is a member of the
// post-processing record (PST.Flow3D, PST.Flow2D, PST.Grain2D, PST.Track); the result readers build
// the geometry, the flow-line and tracking dialogs keep their settings here, the drawing code and
// the drawing export read them.
//
// Lists are growable arrays indexed from 1; entry i of a list with m values per entry occupies
// elements m * (i - 1) + 1 .. m * i.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"
#include "model/shell/text_translations.h"

#include <cstdint>
#include <span>

// Marks a bound or reader value that is not set.
constexpr double FLOW_UNSET = -9999999.0;

// Defaults of the flow-line settings.
constexpr std::int32_t FLOW_LINE_COUNT_DEFAULT = 32;
constexpr std::int32_t FLOW_LINE_COUNT_MIN = 0;
constexpr std::int32_t FLOW_LINE_COUNT_MAX = 256;
constexpr double FLOW_FACTOR_DEFAULT = 2.5;
// The grid dialog's options as a packed word: low half 1, high half 1.
constexpr std::int32_t FLOW2D_OPTIONS_DEFAULT = 0x00010001;

// 3-D flow lines and flow surfaces: the settings of the flow-line page and the geometry that the
// 3-D flow-line reader builds (variable codes 10, flow line, and 11, flow surface). Also known as
// PST.Flow: Kind = List_Choice, Dir(1..3) = Horizontal, Vertical, Rotational, Axis = Reader_Real (the
// sector axis ends A and B), and the flow planes are the triangles: nPlane = nTria, Norm = Tria_Real,
// Facing = Tria_Flag (gl/flow_line_draw.h).
struct PST_Flow_3D {
    // State words of the flow-line display: Page_Open (1 while the flow-line page is open) and
    // Page_Window (the open page's key, 0 none); see model/post_view/flow_line_settings.h.
    std::int32_t State[2] = {};
    // Set by the 3-D flow-line reader: fixed values with fewer than two auxiliary bodies, else
    // computed from them.
    double Reader_Real[6] = {FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET};
    double Reader_Vector[3][3] = {}; // kept by the reader; the reset leaves them
    std::int32_t List_Choice = 1;    // choice of the page's list box, from 1
    std::int32_t Horizontal = 1;     // 1: horizontal lines on
    std::int32_t Vertical = 0;       // 1: vertical lines on
    std::int32_t Rotational = 0;     // 1: rotational lines on
    std::int32_t nHorizontal = FLOW_LINE_COUNT_DEFAULT;
    std::int32_t nVertical = FLOW_LINE_COUNT_DEFAULT;
    std::int32_t nRotational = FLOW_LINE_COUNT_DEFAULT;
    std::int32_t Min_Count = FLOW_LINE_COUNT_MIN; // smallest line count the page accepts
    std::int32_t Max_Count = FLOW_LINE_COUNT_MAX; // largest line count the page accepts
    double Factor = FLOW_FACTOR_DEFAULT;          // saved and restored with the page's settings
    std::uint8_t Flow_Advanced[3] = {};           // option flags kept in the settings; the reset leaves them
    Array_R8 Point;                               // 3 per point (x, y, z); the flow grid (Flow3D.Grid)
    Array_R8 Point2;                              // 3 per entry: the grid at the step (Flow3D.Point)
    Array_I4 Tria;                                // 3 per triangle
    Array_I4 Quad;                                // 4 per quadrilateral
    Array_I4 Tria_Word;                           // 1 per triangle: > 0 active (Flow3D.Tri_Type 1000, 2000)
    Array_I1 Tria_Flag;                           // 1 per triangle: its facing flag
    Array_R8 Tria_Real;                           // 3 per triangle: its unit normal (Flow3D.Tri_Normal)
    // State of the built geometry; with nPoint .. nQuad the ten Result_Counts of the reader.
    std::int32_t Geometry_State[6] = {};
    std::int32_t nPoint = 0;  // entries of Point (Flow3D.nGrid)
    std::int32_t nPoint2 = 0; // entries of Point2 (Flow3D.nPoint)
    std::int32_t nTria = 0;   // triangles (Flow3D.nTri)
    std::int32_t nQuad = 0;   // quadrilaterals
};

// 2-D grid (flow) lines: the settings of the grid-line dialog and the grid geometry that the 2-D
// flow-line reader builds. Also known as PST.Grid; its fields under those names (Mark, Mode, Spacing,
// XYZ, Cell, Seg, Flag_H, Flag_V, Line_Width, Pattern, nI .. kCut) are listed in
// model/post_view/flow_grid_lattice.h.
struct PST_Flow_2D {
    std::int32_t State[2] = {}; // state words of the grid-line display
    // Six pairs of values written by the 2-D flow-line reader.
    double Bound[12] = {FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET,
                        FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET, FLOW_UNSET};
    // Packed word of the grid dialog's choices (PST.Flow2D.Mode): low half 1 Full, 2 Boundary lines;
    // high half 1 horizontal, 2 vertical, 3 both.
    std::int32_t Options = FLOW2D_OPTIONS_DEFAULT;
    // Stretch limit (PST.Flow2D.Stretch, Spacing): an edge stretched to at least this factor times its
    // reference length (Value1, Value2) is clipped at the workpiece outline.
    double Factor = FLOW_FACTOR_DEFAULT;
    std::uint8_t Grid_Advanced[3] = {}; // option flags kept in the settings; the reset leaves them
    Array_R8 Point;                     // 3 per point (XYZ); the cut-segment points follow the net's
    Array_I4 List1;                     // Cell: 4 point numbers per cell (cell form)
    Array_I4 List2;                     // Edge (Seg): 2 point numbers per edge (cell form)
    Array_I1 Flag1;                     // Show1 (Flag_H): 1 per edge of family 1, or of the cell form
    Array_I1 Flag2;                     // Show2 (Flag_V): 1 per edge of family 2
    Array_R8 Value1;                    // Leng1: reference length per edge, indexed like Flag1
    Array_R8 Value2;                    // Leng2: reference length per edge, indexed like Flag2
    // Line counts and switches of the grid dialog; Setting[FLOW2D_POINT_COUNT] is the point count.
    std::int32_t Setting[11] = {};
};
constexpr int FLOW2D_POINT_COUNT = 8;

// Indices of the grid counts in PST_Flow_2D::Setting (record order), with the names PST.Flow2D gives
// them: nI, nJ, nFull1, nFull2, nSide1, nSide2, nEdge, nCell, nXYZ, nCut, kCut.
constexpr int GRID_NI = 0;       // lattice cells along i; also the largest number of horizontal lines
constexpr int GRID_NJ = 1;       // lattice cells along j; also the largest number of vertical lines
constexpr int GRID_NFULL_H = 2;  // Full mode: horizontal line count
constexpr int GRID_NFULL_V = 3;  // Full mode: vertical line count
constexpr int GRID_NBOUND_H = 4; // Boundary mode: horizontal lines next to each edge
constexpr int GRID_NBOUND_V = 5; // Boundary mode: vertical lines next to each edge
constexpr int GRID_NSEG = 6;     // listed segments (cell form)
constexpr int GRID_NCELL = 7;    // cells (cell form)
constexpr int GRID_NXYZ = FLOW2D_POINT_COUNT; // knots (8)
constexpr int GRID_NCUT = 9;                  // cut-segment points after the knots (even)
constexpr int GRID_KCUT = 10;                 // capacity of the cut-segment points
static_assert(GRID_NXYZ == 8);

// Values the 2-D grain-flow reader keeps: 5 per item. Also known as PST.Grain: Ellipse = Value (centre
// x, centre y, half-axis across, half-axis along, angle in radians per grain), nGrain = nItem.
struct PST_Grain_2D {
    Array_R8 Value;
    std::int32_t nItem = 0;
};

// Points the user tracks through the steps. The dialog key and its state outlive a release, so an
// open tracking dialog stays known.
struct PST_Track {
    Window_Key Dialog = 0;             // the open tracking dialog, 0 when none
    std::int32_t Dialog_State[6] = {}; // state of the tracking dialog
    Array_I4 Location;                 // packed word per point: two indices locating it in the shown mesh
    Array_R8 Point_Real;               // 2 per point
    Array_R8 Point;                    // 3 per point (x, y, z)
    Array_I4 Point_Word;               // 1 per point
    Array_R8 Value;                    // 1 per point
    std::int32_t nPoint = 0;           // tracked points
    double Real[6] = {};
    std::int32_t Last_Word = 0;
};

// Back to the page's defaults: display and geometry state 0, horizontal lines only, 32 lines per
// family accepted between 0 and 256, factor 2.5, reader reals unset, every list released and every
// count 0. The reader vectors and Flow_Advanced keep their values.
void PST_Reset_Flow_Lines_3D(PST_Flow_3D& flow);

// Sizes the seven lists to the counts the caller has set (keeping contents, zero-filling the rest, a
// count of 0 or less releasing): Point 3 * nPoint, Point2 3 * nPoint2, Tria 3 * nTria, Quad
// 4 * nQuad, Tria_Word and Tria_Flag nTria, Tria_Real 3 * nTria. The counts are not changed.
void PST_Grow_Flow_Lines_3D(PST_Flow_3D& flow);

// Display state 0, every list released, bounds unset, options (1, 1), factor 2.5, the eleven
// settings 0. Grid_Advanced keeps its values.
void PST_Reset_Flow_Lines_2D(PST_Flow_2D& flow);

// Sizes the lists for n points, keeping contents: Point 3n, Flag1, Flag2, Value1, Value2 n. List1 and
// List2 are left alone; n of 0 or less releases the five lists.
void PST_Grow_Flow_Lines_2D(PST_Flow_2D& flow, std::int32_t n);

// Releases the values; the item count becomes 0.
void PST_Free_Grain_Flow_2D(PST_Grain_2D& grain);

// Resizes the values to 5n keeping contents (new values 0); n of 0 or less releases them. The item
// count is the caller's.
void PST_Grow_Grain_Flow_2D(Array_R8& values, std::int32_t n);

// Releases the five per-point lists; point count, the six reals and the last word become 0. The
// dialog key and the dialog state are kept.
void PST_Free_Tracking(PST_Track& track);

// Takes a line count typed on the flow-line page. The absolute value of the number is taken and held
// to [flow.Min_Count, flow.Max_Count]; a count outside tells the user "Minimum # of Flow Line is" or
// "Maximum # of Flow Line is" with the bound. Returns false, leaving count alone, for an empty entry
// or one that is not a number, after asking "Enter # of Flow Line...!". The texts are in the user's
// language (Language_Index).
bool PST_Flow_Line_Count(const PST_Flow_3D& flow, std::span<const char> typed, std::int32_t& count);

// Those texts in Chinese and Japanese, keyed by the English text ("%1" the bound).
extern const Text_Translation_Table FLOW_LINE_COUNT_TEXTS;
