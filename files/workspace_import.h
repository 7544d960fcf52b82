// Model files imported into the workspace: STL, DXF and Bulk Data files and the workpiece of a
// simulation result. Each reads its file with the file's own reader, which reports a file that
// cannot be read, converts every body it keeps and only then appends them all to the workspace with
// their rows and windows (model/workspace/imported_models.h): a failure on the way, also an internal check
// that stops the conversion (shown in an error box), leaves the workspace as it was. Each returns true when
// models were added.
//
// STL: one model per solid that the reader keeps (it asks whether several solids are combined) and
// that has a triangle, named "MODL", its number in as many digits as there are such solids (at least
// two), "_" and the file name; Note "STL File". Bulk Data: the whole file is one model (kind 6 with
// the file's tetrahedra, else 5) named "MODL01_" and the file name, Note "BDF File"; a deck whose mesh
// has no vertex or no triangle adds nothing and says why (element kinds that are not read, no element
// card, or elements that make no face), and element cards that make no face are named after a model
// is added.
#pragma once

#include <cstdint>
#include <string_view>

bool Import_STL_File(std::string_view path);
bool Import_DXF_File(std::string_view path);
bool Import_BDF_File(std::string_view path);
// `dimension` 2 or 3: the result file's dimension.
bool Import_SRF_File(std::string_view path, std::int32_t dimension);

// Which importer a chosen file goes to, by the last three characters of its path (any case): stl,
// dxf, bdf, or srf (q2dsrf and any other srf 2-D, q3dsrf 3-D). `kind` is the analysis kind the file
// gives a project that has none yet: 3 for STL and Bulk Data, 2 for DXF, the result's dimension for
// srf; 0 for a file that no importer takes.
enum class Import_Kind { None, STL, DXF, BDF, SRF };
Import_Kind Import_Kind_Of(std::string_view path, std::int32_t& kind);
// Imports one chosen file into the workspace: when no analysis kind is chosen yet, the file's kind
// becomes the project's first (with the process defaults of its dimension); then its importer runs.
// A file that no importer takes is skipped without a message. False when nothing was imported.
bool Import_Model_File(std::string_view path);
