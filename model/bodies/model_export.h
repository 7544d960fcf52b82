// Writing one body to a file, the Export command of the model popups (workspace rows and project
// models): the user chooses the target in the export dialog, a 3-D body goes out as ASCII STL, binary
// STL or Bulk Data, a 2-D body as DXF, and the file joins the recent-file list.
//
// The dialog and the file writers belong to upper layers and are installed as hooks by the program:
// without a dialog hook the dialog counts as cancelled, without a writer nothing is written. Both run
// on the user-interface thread.
#pragma once

#include "mesh/model_record.h"
#include "model/dxf/dxf_module.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// File dialog kinds of the export (entries of the model-out table of model/shell/file_dialog_names.h).
inline constexpr std::int32_t MODEL_EXPORT_KIND_3D = 11;
inline constexpr std::int32_t MODEL_EXPORT_KIND_2D = 12;

// Formats a 3-D export writes, by the filter chosen in its dialog; any other filter means Bulk Data.
inline constexpr std::int32_t MODEL_EXPORT_ASCII_STL = 1;
inline constexpr std::int32_t MODEL_EXPORT_BINARY_STL = 2;
inline constexpr std::int32_t MODEL_EXPORT_BULK_DATA = 3;

// Proposes `label` (without trailing blanks, up to a zero character) as the file name of dialog kind
// 11 (3-D) or 12 (`two_d`), with no folder, and runs the export dialog. A cancelled dialog ends the
// command. Otherwise the writer gets the body, the label, the kind, the chosen filter and the path
// (folder followed by name); when it wrote the file, the file goes to the head of the recent-file
// list. Returns true when a file was written; a failed write has been shown by the writer.
bool Model_Export_Command(const Model& model, std::string_view label, bool two_d);

// The export dialog: reads File_Names.File_Kind (11 or 12) and that entry of the model-out table;
// leaves the choice there with File_Names_Filter, or File_Kind 0 when cancelled.
void Set_Model_Export_Dialog_Hook(std::function<void()> hook);

// Writes `model` to `path` in the format of dialog kind `kind` and filter `filter`; true when the file
// was written.
using Model_Export_Writer = std::function<bool(const Model& model, std::string_view label, std::int32_t kind,
                                               std::int32_t filter, const std::string& path)>;
void Set_Model_Export_Writer(Model_Export_Writer writer);

// Fills the DXF record with the outline of a 2-D body, one LINE entity per boundary segment in the
// x-y plane (z 0): the body's edges in use that border at most one face (type 2 or without a second
// face); without edges, the sides of its triangles and quadrilaterals that only one face uses; with
// neither, the closed chain of its corner list. The record's earlier entities are released first.
void Model_To_DXF(const Model& model, DXF_Record& dxf);
