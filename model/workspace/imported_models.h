// The last steps that every model import shares, whatever the source (STL, Bulk Data, DXF, a result
// file or the shown result step): the bodies, already converted, join the end of the workspace's body
// array together, each gets its row of kind 30, the new rows end selected (the last one focused), the
// bodies open in their own workspace windows, one each, and the status text says how many were added.
//
// An import converts every body before it calls this, so a failure on the way leaves the workspace
// as it was.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// "MODL", "WPCS", "UDIE" or "LDIE", the number in at least two digits, "_" and the file name (with its
// extension, without its folder); cut to the 80 bytes of a body's name at a character boundary.
std::string WSP_Imported_Model_Name(std::string_view prefix, std::int32_t number, std::string_view file_name);
// The same with the number written in as many digits as `count` has (at least two), so that the
// names of one import line up: 1 of 120 gives "MODL001_".
std::string WSP_Imported_Model_Name(std::string_view prefix, std::int32_t number, std::int32_t count,
                                    std::string_view file_name);

// The first value of a body that is not a finite number, named for the user in the current language
// ("the y coordinate of vertex 12", "the volume", "the area" of a 2-D body, "the range", "the x
// coordinate of profile point 3"); empty when every value is finite. Checked: the coordinates of the
// vertices 1 to V3.nXYZ and of the profile points 1 to Line.nLine, the range and the volume.
std::string Model_Non_Finite_Value(const Model& m);

// Refuses an import when one of its bodies holds a value that is not finite (Model_Non_Finite_Value):
// one error box names the file (`path`), the body and the value, and the result is false; true, with
// nothing shown, when every value of every body is finite. Every model import calls it after its
// conversion and before anything joins the workspace or the project changes, so that such a body
// never reaches a save that would have to refuse it.
bool WSP_Imported_Models_Finite(const std::vector<Model>& models, std::string_view path);

// Appends the bodies (moved out of `models`) with one row each and opens each in its own window: Name
// the body's name, or the row name given for it in `row_names` (one per body; a result file's rows
// number the bodies within their group where the bodies number across the groups), Kind 30, Index its
// position in the body array, Note `note` ("STL File", "BDF File", ...), Type "Model". A body of the
// other dimension than the workspace's (model/stages/model_dimension.h) is left out, and the user told
// which. Returns the number of bodies appended; none changes nothing.
std::int32_t WSP_Append_Imported_Models(std::vector<Model>& models, std::string_view note,
                                        std::vector<std::string> row_names = {});
