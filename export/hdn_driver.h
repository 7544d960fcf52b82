// Development drivers of the hidden-line drawing: they show the visible lines without a DXF file and
// time the visibility pass on STL input. Both write the wire file "hidden.wir" into a folder they are
// given; the STL run also opens the log there as "hidden.log", so every log line of the run lands
// in it. No command of the program reaches them; bench/hidden_line_driver.cpp runs them from the
// command line.
//
// Wire file: per visible line three records, CR LF ended: the point count 2 right-aligned in 10
// characters, then x1, y1, 0.0 and x2, y2, 0.0, each number right-aligned in 20 characters with 11
// decimals (wider where a number needs it).
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/stl_record.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class Replacing_File;

// Logs "HDN.L2.nLine " with the segment count and appends the wire records of HDN.L2 to `wire`.
// 0, or the errno of the failed write.
int HDN_Write_Wire(Replacing_File& wire);

// Fills `target` (fresh from HDN_Clear) from one solid, looked at along its z axis in its own
// coordinates: the vertices widened to doubles; the edges, except (while target.Switch, the cull
// switch, is non-zero) those whose two triangles both have a normal of negative z; the triangles
// whose normal z is not negative (all of them without culling), with their ranges, unsorted; the
// extent from the solid's range. Flags 0; the edges carry no colour.
void HDN_From_STL_Solid(const STL_Model& solid, HDN_Module& target);
// The same, except for the edges: one of type 1 or less between two triangles is dropped unless it is
// a silhouette (the product of the normals' z at most the tolerance); one of type above 1 is dropped,
// while culling, when both its triangles face away (normal z negative).
void HDN_From_STL_Solid_Typed(const STL_Model& solid, HDN_Module& target);

// The STL run: log "hidden.log" and wire "hidden.wir" in `folder`; reads `stl_path` (Open_STL_File);
// per solid: its counts and the kept counts to `console`, the grid pass timed in processor time
// (" This includes <t> seconds of user time"), the wire records. With `typed` the edges are taken by
// HDN_From_STL_Solid_Typed. HDN and the STL record are cleared at the end. False (with the reason in
// `error`) when a file could not be opened, read or written.
bool HDN_STL_Test(const std::string& folder, const std::string& stl_path, int cull, bool typed,
                  std::ostream& console, std::string& error);

// The view run: wire "hidden.wir" in `folder` with the drawing of document `window` prepared as the
// DXF export prepares it (graph and plot windows give no lines), after its facing flags were
// refreshed; the cull switch on. HDN is cleared at the end. False (with `error`) when the wire file
// could not be written.
bool HDN_Debug_Wire_Export(const std::string& folder, std::int32_t window, std::string& error);

// The command line of the driver (arguments after the program's name):
//   stl FOLDER FILE [CULL [TYPED]]        CULL 0 or 1 (1), TYPED 0 or 1 (0)
//   view FOLDER FILE AX AY AZ [MODE]      the solids of FILE as the bodies of a pre-processing stage
//                                         seen after turns of AX, AY, AZ degrees (-360 to 360) about
//                                         x, y and z, in display mode MODE (1 to 5, 2)
// An argument that is no number, or lies outside its range, is refused naming it; so is a FOLDER that
// is no folder. Returns the exit status: 0 done, 1 a failed run, 2 refused arguments (usage on `err`).
int HDN_Driver_Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
