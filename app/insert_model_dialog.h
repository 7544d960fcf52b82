// The insert-model dialog, one routine with two uses chosen by File_Names.File_Kind:
// - 1 to 10, "Insert >> Model >> From File": an open dialog for one or more STL, DXF, Bulk Data and
//   simulation result files, each imported into the workspace by its extension. A 3-D caller passes
//   1 (STL files shown first), a 2-D caller 2 (DXF files first). The files go into entry File_Kind
//   of the model-in table (the last one of a selection stays there).
// - 11 (3-D model) and 12 (2-D model), "Export >> File": a save dialog that only chooses the target
//   of a model export. The caller proposes the model's label in entry File_Kind of the model-out
//   table; the choice lands there and File_Names_Filter says the format (11: 1 ASCII STL, 2 binary
//   STL, 3 Bulk Data; 12: DXF).
// File_Kind is 0 afterwards when nothing was chosen.
#pragma once

void Insert_Model_Dialog();
