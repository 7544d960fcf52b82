// STL files of the bodies a document window shows, for File, Export. ASCII STL holds one solid per
// body ("solid QUELM_2014_SP0" and the body's name), seven lines per facet with every number in a
// 22-character field (" -2.5000000000000E-001"), lines ending in CR LF. Binary STL is the 80-byte
// header "QUELM_2014_SP0" and blanks, one little-endian count of all facets of the file and the
// 50-byte facets of every body in turn: one standard file whatever the number of bodies. A triangle
// gives one facet, a quadrilateral two (corners 1, 2, 3 and 1, 3, 4, both with its normal).
//
// While the post view shows the section cut, each result body is written as the part the view keeps
// (the side of the plane where N . (X - P0) >= -EPS_R8) closed by a cap on the plane: one closed,
// outward-facing solid per body (STL_Cut_Body). A body whose cut line no cap closes (an open surface
// cut across its border) takes the section faces of the view instead. A facet whose corners round to one
// point in the file's numbers is left out.
//
// A file is replaced through Replacing_File and streamed to it in chunks, so that a large ASCII file
// is never held whole. A failed open or write shows one error box naming the file, keeps the file that
// was there and returns false.
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <string>
#include <vector>

struct Model;
struct CUT_Section;
class Replacing_File;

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

// The file of `bodies`, cut at `plane` unless it is nullptr. True when written; a failure is shown.
bool STL_Export_File(const std::string& path, STL_Export_Form form,
                     const std::vector<STL_Export_Body>& bodies, const STL_Cut_Plane* plane,
                     bool show_progress);

// Writes the file's content into the open `file` without committing it: 0, or the errno of the failed
// write (EOVERFLOW for a binary file of more facets than its count can hold). Nothing is shown.
int STL_Export_Write(Replacing_File& file, STL_Export_Form form, const std::vector<STL_Export_Body>& bodies,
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

// Cuts the body's faces in use at the plane into `work`: the triangles (or, without triangles, the
// quadrilaterals split in two, corners 1, 2, 3 and 1, 3, 4) in front of the plane stay, a node within
// EPS_R8 of it counting as on it; a triangle across it keeps its part in front, one or two triangles
// of its orientation; a triangle in the plane stays when it faces away from the side kept. Each edge
// across the plane gives one crossing node, shared by the triangles on both sides of it (where none
// can be found, an edge shorter than EPS_R8 or one that does not reach the plane, it is the node in
// front's place). No triangle is dropped for its size. The cut line left open is then closed by a cap
// on the plane, its corners the cut line's own nodes, facing the removed side: a closed surface gives
// a closed solid whose volume is the part in front. A cut line that does not close into loops (an
// open surface cut across its border), or that cannot be capped, is left open (Capped false). The
// body is not changed. A body without nodes or faces gives empty lists.
void STL_Cut_Body(const Model& body, const STL_Cut_Plane& plane, STL_Cut_Work& work);
