// STL files of the bodies a document window shows, for File, Export. ASCII STL holds one solid per
// body ("solid QUELM_2014_SP0" and the body's name), seven lines per facet with every number in a
// 22-character field (" -2.5000000000000E-001"), lines ending in CR LF. Binary STL is the 80-byte
// header "QUELM_2014_SP0" and blanks, one little-endian count of all facets of the file and the
// 50-byte facets of every body in turn: one standard file whatever the number of bodies. A triangle
// gives one facet, a quadrilateral two (corners 1, 2, 3 and 1, 3, 4, both with its normal).
//
// While the post view shows the section cut, each result body is written as the part the view keeps
// (the side of the plane N . (X - P0) points to) closed by a cap on the plane: one closed,
// outward-facing solid per body (STL_Cut_Body), closed in the numbers the file holds. A body whose
// cut line no cap closes (an open surface cut across its border) takes the section faces of the view
// instead; a body the plane leaves nothing of gives no solid. Each facet of a cut file has the
// normal of its corners in single precision and starts at its widest corner, so that a reader working
// the normal out again in single precision finds the same.
//
// A file is replaced through Replacing_File and streamed to it in chunks, so that a large ASCII file
// is never held whole. A failed open or write shows one error box naming the file, keeps the file that
// was there and returns false; so does a value that is no finite number, which no reader takes: the
// file is refused in the malformed-file box that names its row, facet and value.
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <string>
#include <vector>

struct Model;
struct CUT_Section;
class Table_Sink;

enum class STL_Export_Form { Ascii, Binary };

// The form of the file type chosen in the export dialog (File_Names_Filter: 1 ASCII STL, 2 binary
// STL; any other value binary). The STL module's own mode is not touched.
STL_Export_Form STL_Export_Chosen_Form();

// One body of a file: its solid name (ASCII), the progress caption shown while it is written and,
// when the file is cut, its section record (nullptr: no section faces).
struct STL_Export_Body {
    const Model* Body = nullptr;
    std::string Name;
    const char* Caption = "";
    const CUT_Section* Section = nullptr;
};

// The section plane: a normal (any length) and a point of the plane.
struct STL_Cut_Plane {
    double Normal[3] = {};
    double Point[3] = {};
};

// The plane of the post view (PST.Cut.Plane: normal, offset, point).
STL_Cut_Plane STL_Cut_Plane_Of_View();

// The bodies window `window_id` (its record in MDI.MDI_Table) shows, in the file's order, hidden
// bodies left out: a project window its one model (sub-kind 30 to 33 the workpiece, 34 to 37 the
// upper die, 38 to 41 the lower die at the window's index), a workspace window its model (sub-kind
// 30 to 33), a pre-processing window every model of its stage in list order (hidden by the stage
// entry's display word), a post-processing window every workpiece, upper die and lower die of the
// shown step, with `cut` set while the view shows the section cut. Names are "Workpiece_",
// "Upper_Die_", "Lower_Die_" or "Model_" and the number, at least two digits. False, with no
// bodies, for an id outside the table or a window of another kind.
bool STL_Export_Window_Bodies(std::int32_t window_id, std::vector<STL_Export_Body>& bodies, bool& cut);

// The file of window `window_id` under `path`: what an export entry calls for one window or one
// result step. With `show_progress` each body captions the progress dialog and shows its percentage.
// True when the file was written; false after a failure (shown in one box, old file kept) and,
// without a file or a message, for a window that has no STL file (STL_Export_Window_Bodies).
bool STL_Export_Window(const std::string& path, STL_Export_Form form, std::int32_t window_id,
                       bool show_progress);

// The file of `bodies`, cut at `plane` unless it is nullptr, through Export_Write_Table_File: true
// when written; a failure or a refused value is shown. A file that would hold no facet at all (no
// body with a face in use, or a cut that keeps nothing) is not written: the box says what is missing
// (the section cut, the bodies) and the old file stays (false). `caption`, when not null, captions the
// progress dialog once the file is open.
bool STL_Export_File(const std::string& path, STL_Export_Form form,
                     const std::vector<STL_Export_Body>& bodies, const STL_Cut_Plane* plane,
                     bool show_progress, const char* caption = nullptr);

// Writes the file's content into `sink` and answers the number of facets it holds. A body without a
// facet (no face in use, or nothing kept by the cut) gives no solid in either form, and a file of no
// facet at all gets nothing, not even the binary header. A value that is no finite number refuses the
// file (Table_Sink::Finite: the item is the facet, from 1 in the file, the field its corner's
// coordinate or its normal's component; the row is the line, or in a binary file the facet); a binary
// file of more facets than its count can hold fails the sink with EOVERFLOW. Nothing is shown.
long long STL_Export_Write(Table_Sink& sink, STL_Export_Form form, const std::vector<STL_Export_Body>& bodies,
                           const STL_Cut_Plane* plane, bool show_progress);

// One number as the ASCII form writes it: 22 characters, right-aligned, "d.dddddddddddddE+ddd".
std::string STL_Export_Format_Real(double value);

// Working lists of the section cut of one body, 1-based: node coordinates (3 per node) and side
// marks (1 in front of the plane, 0 on it, -1 behind or not in use), triangles (3 nodes each) and
// their tags (above 0 kept). The counts are those in use, the k words the capacities. The last nCap
// triangles are the cap; Capped tells that the cut line was closed (or that none was left open).
struct STL_Cut_Work {
    Array_R8 XYZ;
    Array_I4 Side;
    Array_I4 Tri;
    Array_I4 Tag;
    std::int32_t nNode = 0;
    std::int32_t kNode = 0;
    std::int32_t nTri = 0;
    std::int32_t kTri = 0;
    std::int32_t nCap = 0;
    bool Capped = false;
};

// Cuts the body's faces in use at the plane into `work`, for a file of `form`: the triangles (or,
// without triangles, the quadrilaterals split in two, corners 1, 2, 3 and 1, 3, 4) in front of the
// plane stay; a triangle across it keeps its part in front, one or two triangles of its orientation;
// a triangle in the plane stays when it faces away from the side kept. Each edge across the plane
// gives one crossing node, shared by the triangles on both sides of it (where none can be found it is
// the node in front's place).
//
// The cut holds in single precision, in which readers of either form take the numbers: a node whose
// distance from the plane lies within EPS_R8 or within two units of the last place of a single
// precision number at the body's largest coordinate is on the plane (and is moved onto it when it lies
// behind it or one of its faces reaches behind it); nodes on the plane that one single precision point
// stands for (and, in an ASCII file, that its 13 digits write alike) are one node, and a triangle left
// with two corners of one node is dropped, so that every facet's edges meet edge to edge in the file's
// own numbers and no part of the cut is thinner than they can hold. The cut line
// left open is then closed by a cap on the plane, a constrained triangulation of its loops (Tess_Region)
// whose corners are the cut line's own nodes, facing the removed side: a closed surface gives a closed solid
// whose volume is the part in front. Of the closed solid, a facet a few units of single precision across
// whose normal those numbers cannot tell (a cut a few bands past a node layer leaves them) is merged
// away along its short side, where that keeps every facet's plane and the surface closed; its
// triangles are dropped (Tag -1). Loops may touch one another at any node. A cut line that does not close
// into loops (an open surface cut across its border) or that no cap fits is left open (Capped false); so is a
// body without a face in use. A body the plane leaves nothing of has no triangle and is Capped. A body with a
// coordinate that is no finite number is not cut: its faces stay as they are, for the writer to
// refuse. The body is not changed.
void STL_Cut_Body(const Model& body, const STL_Cut_Plane& plane, STL_Export_Form form, STL_Cut_Work& work);
