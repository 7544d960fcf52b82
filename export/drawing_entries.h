// The File, Export entries of the drawing exports: DXF drawings and STL files of the active document
// window, run through the export frame (export/export_frame.h). A model window gives one file of
// what it shows; a post-processing window showing a history curve one DXF graph, and STL files of
// the bodies of each chosen step; a post-processing window showing a field one file per chosen
// step, each step read first. The 2-D entries read their steps with the 2-D result reader, the 3-D
// ones with the 3-D reader; nothing else tells them apart.
//
// DXF: a model window's drawing gets the window's facing flags first (HDN_Update_Face_Facing); a
// step that was read has its display data and facing flags rebuilt by the frame; then the view's
// hidden-line drawing (HDN) is collected (DXF_Prepare_View) and written (DXF_Export_File). A history
// curve is drawn from the post record alone. HDN is cleared when the export ends, however it ends;
// the writer colour table lives with each file. The DXF record (a drawing the user may have open)
// is not the export's and is left alone.
//
// STL: ASCII or binary by the file type chosen in the export dialog (File_Names_Filter: 1 ASCII,
// 2 binary); while the post view shows the section cut every result body is written cut at the
// plane and closed by its section faces, the sections of each step read first cut anew. A body
// without a facet gives no solid; a file without any facet is not written, the box saying whether
// the cut or the bodies hold nothing (STL_Export_File). A window of another kind gives empty files.
#pragma once

#include <cstdint>
#include <string>

// Called by the export dialog with mode 'W' and the active window's record in MDI.MDI_Table (0: no
// document window, nothing is written). True when every file was written; false after a failure
// (told to the user, the old file kept), when no file was due (no step chosen) or when the window
// is none. Mode 'R' only logs the entry's label; any other mode does nothing. Both answer false.
bool File_QUELM3D_DXF(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM2D_DXF(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM3D_STL(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM2D_STL(const std::string& path, char mode, std::int32_t window_id);
