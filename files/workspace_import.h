// Model files imported into the workspace: STL, DXF and Bulk Data files and the workpiece of a
// simulation result. Each reads its file with the file's own reader, which reports a file that
// cannot be read. This build cannot add the models read to the workspace list yet: each says so to
// the user and returns false, so no import is ever reported as done.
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
